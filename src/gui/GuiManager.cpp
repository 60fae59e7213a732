// The GUI manager. Until the gadget kit arrives it only remembers the screen shown and draws its name where
// the panels would be, so a frame still shows which screen is up.
#include "gui/GuiManager.h"

#include "data/Log.h"
#include "platform/Draw2D.h"

namespace {

std::string gScreenName;

} // namespace

void SetGuiResolution(int width, int height)
{
    WriteLog("SetGuiResolution: " + std::to_string(width) + " x " + std::to_string(height) + " (no gadget kit yet)");
}

void SetGuiColourScheme(const std::string& panel, const std::string& popup, const std::string& text, float alpha,
                        const std::string& highlight)
{
    (void)alpha;
    WriteLog("SetGuiColourScheme: " + panel + " " + popup + " " + text + " " + highlight + " (no gadget kit yet)");
}

void SetGuiScreen(const std::string& name)
{
    WriteLog("SetGuiScreen: " + name);
    gScreenName = name;
}

std::string CurrentScreenName() { return gScreenName; }

void RefreshGui()
{
    if (gScreenName.empty()) return;
    DrawText("Korvane 2010 - " + gScreenName, 20, 20);
}
