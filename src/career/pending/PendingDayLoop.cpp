// Temporary bodies until the day loop and season set-up are built.
#include "career/DayLoop.h"
#include "career/SeasonSetUp.h"
#include "data/Log.h"

int ContinueGame(int) { WriteLog("ContinueGame"); return 0; }
int DoDailyUpdates() { return 0; }
int CheckSeasonStart(int) { WriteLog("CheckSeasonStart"); return 0; }
int SetUpInternationals() { return 0; }
int SetUpContinentals() { return 0; }
int SetUpNationals() { return 0; }
