// On-screen messages. Messages are not drawn yet: each is only logged.
#include "shell/ScreenMessage.h"

#include "data/Log.h"

int TScreenMessage::Create(const std::string& message, int seconds, int size, int x, int y, int xalign, int shadow,
                           int direction)
{
    (void)seconds, (void)size, (void)x, (void)y, (void)xalign, (void)shadow, (void)direction;
    WriteLog("ScreenMessage: " + message);
    return 0;
}

void TScreenMessage::UpdateAll() {}
