// The match options screen: camera, cursors, radar and controls. Not built yet: each action logs and does nothing.
#include "match/MatchOptions.h"

#include <string>

#include "platform/Log.h"

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int SetUpScreen_MatchOptions()
{
    return LeastBody("SetUpScreen_MatchOptions");
}

int CycleCameraDirection()
{
    return LeastBody("CycleCameraDirection");
}

int CycleRadarSize()
{
    return LeastBody("CycleRadarSize");
}

int CyclePlayerNames()
{
    return LeastBody("CyclePlayerNames");
}

int RedefineControl(int control)
{
    (void)control; return LeastBody("RedefineControl");
}

int ApplyCameraSliders()
{
    return LeastBody("ApplyCameraSliders");
}

int SaveCursorOptions()
{
    return LeastBody("SaveCursorOptions");
}

int ToggleAutoSelect()
{
    return LeastBody("ToggleAutoSelect");
}

int ToggleAutoPass()
{
    return LeastBody("ToggleAutoPass");
}

int ToggleManualMovement()
{
    return LeastBody("ToggleManualMovement");
}

int ToggleManualKicks()
{
    return LeastBody("ToggleManualKicks");
}

int ToggleDribblingAdvanced()
{
    return LeastBody("ToggleDribblingAdvanced");
}

int ApplyReplayCameraSliders()
{
    return LeastBody("ApplyReplayCameraSliders");
}
