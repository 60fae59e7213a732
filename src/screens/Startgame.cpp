// The start screen. Until its panels exist it is only switched to, so the frame knows which screen is up.
#include "screens/Startgame.h"

#include "data/Log.h"
#include "gui/GuiManager.h"

void SetUpScreen_StartGame()
{
    WriteLog("SetUpScreen_StartGame");
    SetGuiScreen("startscreen");
}
