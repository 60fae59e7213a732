// What the layout fuzz targets share: a fresh gadget kit on the null back-end and a few frames of it with the
// mouse moved, pressed and released.
#pragma once
#include "FuzzSupport.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "gui/Screen.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

inline void Mouse(TWindowEvent::TKind kind, int x, int y)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = MOUSE_LEFT;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

// A few frames with the mouse pressed and released on the screen.
inline void PlayFrames()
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

inline void FreshKit()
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
