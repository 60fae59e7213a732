// The online leaderboard of career statistics. Not built yet: each action logs and does nothing.
#include "screens/Leaderboard.h"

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

int SetUpScreen_Leaderboard()
{
    return LeastBody("SetUpScreen_Leaderboard");
}

int ButtonOnline()
{
    return LeastBody("ButtonOnline");
}

int RetrieveLeaderboard()
{
    return LeastBody("RetrieveLeaderboard");
}
