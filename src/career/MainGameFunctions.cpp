// The day loop's shared switches, the loading screen, the refresh of the user's objects and the run-once
// list. The run-once list stays empty until the career code reads it.
#include "career/MainGameFunctions.h"

#include "data/Log.h"

int gFixtureSwitch = 1;
int bFixturesToday = 0;
std::vector<std::string> gRunOnceComps;

// Until the screens exist the loading screen is only a log line.
int UpdateLoadingScreen(int percent, const std::string& caption)
{
    WriteLog("UpdateLoadingScreen: " + std::to_string(percent) + " " + caption);
    return 0;
}

// The user's TPerson and TClub are not loaded objects yet: nothing to refresh.
int RefreshCurrentPersonAndClub()
{
    WriteLog("RefreshCurrentPersonAndClub");
    return 0;
}

void SetUpRunOnceComps() { WriteLog("Set Up listRunOnceComps:" + std::to_string(gRunOnceComps.size())); }
