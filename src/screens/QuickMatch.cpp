// The start screen's quick-match and replay panels, empty until the quick match and the replays exist.
#include "screens/QuickMatch.h"

#include "data/Log.h"

void SetUpQuickMatchPanel() { WriteLog("SetUpQuickMatchPanel"); }

void FillReplaysTable() { WriteLog("FillReplaysTable"); }
