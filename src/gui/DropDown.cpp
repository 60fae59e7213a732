// Drop-down gadgets: the box's cursor and opening, the pop-up's frame, its opening as the active gadget and
// the press outside it that closes it.
#include "gui/DropDown.h"

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

int vex_TDropDownBox::UpdateMouseOver(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    return vex_TGadget::UpdateMouseOver(x, y);
}

int vex_TDropDownBox::UpdateMouseDown(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    return vex_TGadget::UpdateMouseDown(x, y);
}

int vex_TDropDownBox::UpdateMouseRelease(int x, int y)
{
    const int bx = int(float(x) + gX), by = int(float(y) + gY);
    const std::shared_ptr<vex_TDropDownPopup> popup = Popup();
    Open(bx, DropDownY(by, gH, popup ? popup->gH : 0));
    return vex_TGadget::UpdateMouseRelease(x, y);
}

int vex_TDropDownBox::Open(int x, int y)
{
    const std::shared_ptr<vex_TDropDownPopup> popup = Popup();
    if (!popup) return 0;
    popup->Activate(x, y);
    PostGuiEvent(EVENT_GADGETOPEN, Self(), 1, 0, 0, vex_TObject(vex_TGadgetPtr(popup)));
    return 0;
}

int vex_TDropDownBox::Close()
{
    const std::shared_ptr<vex_TDropDownPopup> popup = Popup();
    if (!popup) return 0;
    popup->Hide();
    return popup->Deactivate();
}

int vex_TDropDownPopup::Update(int x, int y)
{
    vex_TGadget::Update(x, y);
    ProcessEvents();
    // A press that no child took closes the pop-up without a choice.
    if (vex_GUI::ActiveGadget(this) && MouseDown(MOUSE_LEFT) && !gHidden) UpdateMouseDown(x, y);
    return 0;
}

int vex_TDropDownPopup::UpdateMouseDown(int x, int y)
{
    vex_TGadget::UpdateMouseDown(x, y);
    // Held on, the press comes back every frame; only the first one closes the pop-up.
    if (gHidden) return 0;
    PostGuiEvent(EVENT_GADGETCLOSE, Self(), 0, 0, 0, vex_TObject(Self()));
    return Hide();
}

int vex_TDropDownPopup::Activate(int x, int y)
{
    gX = float(x);
    gY = float(y);
    Show();
    vex_GUI::SetActiveGadget(Self());
    PostGuiEvent(EVENT_GADGETOPEN, Self(), 1, 0, 0);
    return 0;
}

void vex_TDropDownPopup::DrawFrame(const vex_TSkinTiles& tiles, int tile, float x, float y) const
{
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    DrawNineSlice(tiles, tile, float(int(x + gX)), float(int(y + gY)), gW, gH);
}
