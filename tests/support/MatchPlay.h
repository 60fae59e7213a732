// Play pressed for a test at every screen of a match: the kit screen, the team selection and each halt, as a
// user who only ever presses Play would; call it from a modal pass hook.
#pragma once

#include "match/MatchEngine.h"
#include "match/MatchScreen.h"

inline void PressPlayOnMatchScreens()
{
    if (!gMatchEngine) return;
    const int status = gMatchEngine->matchstatus;
    if (status == 9 || status == 1 || status == 3) ButtonPlayDuringMatch(gMatchEngine->fixture);
}
