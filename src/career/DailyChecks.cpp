// Daily career checks.
#include "career/DailyChecks.h"

#include <string>

#include "data/Log.h"

int CheckNewspaperButton()
{
    WriteLog("CheckNewspaperButton");
    return 0;
}

int PlayGuiSound(int sound)
{
    WriteLog("PlayGuiSound: " + std::to_string(sound));
    return 0;
}
