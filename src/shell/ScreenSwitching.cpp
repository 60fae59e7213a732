// Screen switching: the newspaper page opened over the current screen and closed back to it.
#include "shell/ScreenSwitching.h"

#include "data/Log.h"

void ToggleNewspaperScreen(const std::string& text)
{
    // The newspaper page comes with the career screens.
    WriteLog("ToggleNewspaperScreen: " + text);
}
