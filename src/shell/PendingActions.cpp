// Functions of screens still to come: one log line on the first call, nothing drawn or changed.
#include "shell/PendingActions.h"

#include <string>

#include "data/Log.h"

namespace {

int NotYet(const char* name, bool& logged)
{
    if (!logged) WriteLog(std::string(name) + ": not built yet");
    logged = true;
    return 0;
}

} // namespace

#define KORVANE_PENDING_HOOK(name)      \
    int name()                          \
    {                                   \
        static bool logged = false;     \
        return NotYet(#name, logged);   \
    }

KORVANE_PENDING_HOOK(DrawGlobeStadiumImage)
KORVANE_PENDING_HOOK(DrawClubImage)
KORVANE_PENDING_HOOK(DrawManagerImage)
KORVANE_PENDING_HOOK(DrawPlayerImage)
KORVANE_PENDING_HOOK(DrawOptionColour)
KORVANE_PENDING_HOOK(DrawTacticsDisplay)
KORVANE_PENDING_HOOK(DrawTrainingImage1)
KORVANE_PENDING_HOOK(DrawTrainingImage2)
KORVANE_PENDING_HOOK(DrawTrainingImage3)
KORVANE_PENDING_HOOK(DrawRelationImage1)
KORVANE_PENDING_HOOK(DrawRelationImage2)
KORVANE_PENDING_HOOK(DrawRelationImage3)
KORVANE_PENDING_HOOK(DrawRelationImage4)
KORVANE_PENDING_HOOK(DrawRelationImage5)
KORVANE_PENDING_HOOK(DrawRelationImage6)
KORVANE_PENDING_HOOK(DrawRelationImage7)
KORVANE_PENDING_HOOK(DrawRelationImage8)

int THelpPage::DrawHelp()
{
    static bool logged = false;
    return NotYet("THelpPage::DrawHelp", logged);
}

void SetUpKeyNames()
{
    static bool logged = false;
    NotYet("SetUpKeyNames", logged);
}

int UpdateMenuBar()
{
    static bool logged = false;
    return NotYet("UpdateMenuBar", logged);
}

int ChooseControlPlayer(const TClub&)
{
    static bool logged = false;
    return NotYet("ChooseControlPlayer", logged);
}
