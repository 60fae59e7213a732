// Developer tools for the master database. Not there yet: each only says so in the log.
#include "shell/DevTools.h"

#include "data/Log.h"

void ResetMasterDatabase() { WriteLog("ResetMasterDatabase: not available"); }

void AutoStat() { WriteLog("AutoStat: not available"); }
