// A panel layout file: its gadgets are made, hovered, clicked and drawn whatever numbers it gives.
#include "FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FreshKit();
    LoadGuiPanelFile(WriteFuzzInput(data, size, "Skin/Panels/panel.xml"));
    vex_TScreenPtr screen = CreateScreen("fuzzscreen", "");
    for (const vex_TPanelPtr& panel : vex_GUI::Panels()) screen->AddPanel(panel);
    SetGuiScreen(screen, 0);
    PlayFrames();
    return 0;
}
