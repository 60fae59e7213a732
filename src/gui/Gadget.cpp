// Gadgets of the GUI kit as the game code reaches them. No gadget tree is loaded yet, so no path finds one.
#include "gui/Gadget.h"

#include "data/Log.h"

void vex_TGadget::Hide() { gHidden = 1; }

void vex_TGadget::Show() { gHidden = 0; }

void vex_TGadget::PositionGadget(int x, int y)
{
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
}

void vex_TGadget::SetText(const std::string& text) { gText = text; }

vex_TGadgetPtr GetGadgetByPath(const std::string& path)
{
    WriteLog("GetGadgetByPath: no gadget tree for " + path);
    return nullptr;
}
