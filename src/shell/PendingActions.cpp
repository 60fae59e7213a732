// The least forms of the actions of screens built beside the shell: one log line each, the neutral answer.
#include "shell/PendingActions.h"

#include "platform/Log.h"
#include "shell/ScreenMessage.h"

namespace {

int Pending(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int ToggleFixturesLocalGlobal()
{
    return Pending("ToggleFixturesLocalGlobal");
}

