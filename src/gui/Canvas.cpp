// Canvases: the clipped drawing around the game's hook, and the press and release events with local positions.
#include "gui/Canvas.h"

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

// Gives the game a clipped rectangle to paint in and reports presses and releases inside it.
// Render moves the origin to the canvas corner, clears the background if asked and calls the hook,
// all between a push and a pop of the drawing state, so the base then draws with the caller's
// state. The flag gEvents governs the cursor and the posted events alone; the base handlers run
// either way.
int vex_TCanvas::Render(float x, float y)
{
    if (gHidden) return 0;
    vex_State::Push();
    SetClippedViewport(int(x + gX), int(y + gY), int(gW), int(gH));
    SetOrigin(x + gX, y + gY);
    ::SetAlpha(gAlpha);
    if (gBackground) {
        SetClsColour(gColour[0], gColour[1], gColour[2]);
        Cls();
    }
    // Without a hook the canvas shows just its background, if that is on.
    if (fDraw) fDraw();
    // The hook may have changed any drawing state; the pop puts it back.
    vex_State::Pop();
    return vex_TGadget::Render(x, y);
}

int vex_TCanvas::UpdateMouseOver(int x, int y)
{
    if (gEvents) vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    return vex_TGadget::UpdateMouseOver(x, y);
}

int vex_TCanvas::UpdateMouseDown(int x, int y)
{
    if (gEvents) vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    vex_TGadget::UpdateMouseDown(x, y);
    // The parent's position and the canvas's own are taken off the pointer's: pointer 250, parent
    // 200 and gX 30 give 20.
    if (gEvents)
        PostGuiEvent(EVENT_GADGETACTION, Self(), 0, int(float(MouseX()) - (gX + float(x))),
                     int(float(MouseY()) - (gY + float(y))));
    return 0;
}

int vex_TCanvas::UpdateMouseRelease(int x, int y)
{
    vex_TGadget::UpdateMouseRelease(x, y);
    // The position is not clamped, so a pointer left of or above the canvas gives negative values.
    if (gEvents)
        PostGuiEvent(EVENT_GADGETSELECT, Self(), 0, int(float(MouseX()) - (gX + float(x))),
                     int(float(MouseY()) - (gY + float(y))));
    return 0;
}

int vex_TCanvas::SetBackground(int flag)
{
    gBackground = flag;
    return 0;
}

int vex_TCanvas::SetDraw(const vex_TDrawHook& hook)
{
    fDraw = hook;
    return 0;
}

int vex_TCanvas::SetEvents(int flag)
{
    gEvents = flag;
    return 0;
}

std::shared_ptr<vex_TCanvas> vex_TCanvas::Create(const std::string& name, int x, int y, int w, int h,
                                                 const vex_TGadgetPtr& parent)
{
    auto canvas = std::make_shared<vex_TCanvas>();
    canvas->PopulateGadget(name, x, y, w, h, parent);
    return canvas;
}

vex_TCanvasPtr CreateCanvas(const std::string& name, int x, int y, int w, int h, const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TCanvas::Create(name, x, y, w, h, parent);
}

vex_TGadgetPtr CreateCanvasElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                   const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TCanvasPtr canvas = CreateCanvas(name, x, y, w, h, parent);
    if (!canvas) return nullptr;
    // Only the exact word "false" turns the clearing off; a missing attribute or another word
    // keeps the default. Events work the other way round and need "true".
    if (element.Attribute("background") == "false") canvas->SetBackground(0);
    if (element.Attribute("events") == "true") canvas->SetEvents(1);
    return canvas;
}
