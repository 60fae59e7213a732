// A screen layout file over a fixed panel: the screen is made, set and drawn, or refused with a log line.
#include "FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FreshKit();
    static const std::string panel = [] {
        const std::string xml = "<panel name=\"pan_a\" x=\"10\" y=\"10\" w=\"300\" h=\"200\">"
                                "<button name=\"btn_a\" x=\"10\" y=\"10\" w=\"80\" h=\"25\" text=\"A\" "
                                "link=\"startscreen\"/></panel>";
        return WriteFuzzInput(reinterpret_cast<const uint8_t*>(xml.data()), xml.size(), "Skin/Panels/pan_a.xml");
    }();
    LoadGuiPanelFile(panel);
    LoadGuiScreenFile(WriteFuzzInput(data, size, "Skin/Screens/screen.xml"));
    vex_Link::CreateAll();
    for (const vex_TScreenPtr& screen : vex_GUI::Screens()) {
        SetGuiScreen(screen, 1);
        PlayFrames();
    }
    return 0;
}
