// Temporary bodies until the daily career checks are built.
#include "career/DailyChecks.h"
#include "data/Log.h"

int DoTransferWindowNews() { return 0; }
int SetUpIntCompSquads() { return 0; }
int CheckPlayerAwards() { return 0; }
