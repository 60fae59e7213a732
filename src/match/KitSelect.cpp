// The kit and controller selection screen before a match. Not built yet: each action logs and does nothing.
#include "match/KitSelect.h"

#include <string>

#include "data/Log.h"

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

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
