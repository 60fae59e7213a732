// Developer tools for the master database, reached by hot keys of the main loop when debug is 1.
#pragma once

// Left Ctrl + F: resets the master database.
void ResetMasterDatabase();
// Left Ctrl + A: the automatic statistics tool.
void AutoStat();
