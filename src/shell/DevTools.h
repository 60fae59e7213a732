// Developer tools for the master database, reached by hot keys of the main loop when debug is 1. Each first
// copies Database/KRV4.db to KRV4.db.bak before changing it, and changes nothing when that fails.
#pragma once

// Left Ctrl + F: deletes every person of the master database and generates the squads anew. Only logs while
// a career is open.
void ResetMasterDatabase();
// Left Ctrl + A: managers' intelligence from their clubs' strength, every person's abilities and the
// managers' traits regenerated (the user's own abilities stay), then the overall ratings.
void AutoStat();
// The managers' step of AutoStat.
void AutoStatManagers();
