// The GUI manager as the game code reaches it. No screen exists yet, so none is showing.
#include "gui/GuiManager.h"

#include "data/Log.h"

std::string CurrentScreenName()
{
    WriteLog("CurrentScreenName: no screens yet");
    return "";
}
