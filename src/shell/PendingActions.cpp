// The least forms of the actions of screens built beside the shell: one log line each, the neutral answer.
#include "shell/PendingActions.h"

#include "platform/Log.h"
#include "shell/ScreenMessage.h"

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

KORVANE_PENDING_HOOK(DrawTacticsDisplay)

