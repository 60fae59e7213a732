// A screen layout file over a fixed panel: the screen is made, set and drawn, or refused with a log line.
#include "FuzzSupport.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "gui/Screen.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

namespace {

void Mouse(TWindowEvent::TKind kind, int x, int y)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = MOUSE_LEFT;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

// A few frames with the mouse pressed and released on the screen.
void PlayFrames()
{
    for (int frame = 0; frame < 3; ++frame) {
        Mouse(frame == 0 ? TWindowEvent::MOUSEMOVE : frame == 1 ? TWindowEvent::MOUSEDOWN : TWindowEvent::MOUSEUP,
              100 + 150 * frame, 80 + 100 * frame);
        ClearDrawCommands();
        RefreshGui();
    }
    while (PollGuiEvent() != 0) {
    }
}

void FreshKit()
{
    static const bool ready = [] {
        FuzzFolder();
        Graphics(800, 600, false);
        return true;
    }();
    (void)ready;
    ResetInput();
    ResetDrawState();
    ResetGuiKit();
    ResetGuiLayouts();
    InitGuiLayoutModule();
    SetGuiRes(800, 600, 0);
    RegisterGadgetTypes();
}

} // namespace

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
