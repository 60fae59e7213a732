// A panel layout file: its gadgets are made, hovered, clicked and drawn whatever numbers it gives.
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
    LoadGuiPanelFile(WriteFuzzInput(data, size, "Skin/Panels/panel.xml"));
    vex_TScreenPtr screen = CreateScreen("fuzzscreen", "");
    for (const vex_TPanelPtr& panel : vex_GUI::Panels()) screen->AddPanel(panel);
    SetGuiScreen(screen, 0);
    PlayFrames();
    return 0;
}
