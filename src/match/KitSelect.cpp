// The kit and controller selection screen before a match. Not built yet: each action logs and does nothing.
#include "match/KitSelect.h"

#include <string>

#include "match/MatchEngine.h"
#include "platform/Log.h"
#include "shell/KRVGlobe.h"

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name) { return MatchLeastBody(name); }

} // namespace

int SetUpScreenKit()
{
    // The kit screen itself is not built yet; the globe still goes, so the match's camera is the only one.
    if (gGlobe) gGlobe->ShowGlobeEntities(0);
    return LeastBody("SetUpScreenKit");
}

int TurnKitModels()
{
    return LeastBody("TurnKitModels");
}

int FreeKitScreenStart()
{
    return LeastBody("FreeKitScreenStart");
}

int ButtonChangeKits()
{
    return LeastBody("ButtonChangeKits");
}

int ButtonJoyControl1()
{
    return LeastBody("ButtonJoyControl1");
}

int ButtonJoyControl2()
{
    return LeastBody("ButtonJoyControl2");
}

int ButtonControls1()
{
    return LeastBody("ButtonControls1");
}

int ButtonControls2()
{
    return LeastBody("ButtonControls2");
}
