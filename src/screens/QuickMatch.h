// The start screen's quick-match and replay panels.
#pragma once

// Fill the quick-match panel's team choosers and the replay list; the panels open empty until the quick match
// and the replays are in the game.
void SetUpQuickMatchPanel();
void FillReplaysTable();
