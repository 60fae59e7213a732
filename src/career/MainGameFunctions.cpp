// The day loop's shared switches, the loading screen and the refresh of the user's objects.
#include "career/MainGameFunctions.h"

#include "data/Log.h"

int gFixtureSwitch = 1;
int bFixturesToday = 0;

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
