// Scroll boxes: children drawn and updated at the offset the scroll bars give, clipped to the box.
#include "gui/ScrollBox.h"

#include "gui/GuiManager.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

// Draws a box's children shifted by gOX and gOY, and hands them the mouse under the same shift, so
// that a child is hit where it is seen. Update rereads the bars at its end, so a moved bar shows
// in the next Render and reaches the children's hit tests one Update later. Create makes the bars
// beside the box and shrinks the box to leave them room.
int vex_TScrollBox::Render(float x, float y)
{
    if (gHidden) return 0;
    const float bx = x + gX;
    const float by = y + gY;
    vex_State::Push();
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    if (gBackground == 1) DrawRectLines(bx - 1, by - 1, gW + 2, gH + 2);
    else if (gBackground == 2) DrawRect(bx - 1, by - 1, gW + 2, gH + 2);
    // The clip lies 2 pixels inside the box on each side, while the outline or fill above reaches
    // 1 pixel outside it; the border must be drawn before the clip is set.
    SetClippedViewport(int(bx + 2), int(by + 2), int(gW - 4), int(gH - 4));
    // A copy: a child's drawing hook may add gadgets.
    const std::vector<vex_TGadgetPtr> children = gChildren;
    for (const vex_TGadgetPtr& child : children) child->Render(bx + float(gOX), by + float(gOY));
    vex_State::Pop();
    return 0;
}

int vex_TScrollBox::Update(int x, int y)
{
    gChildEvents.clear();
    // A press that began on the box keeps the mouse until the button is up, even outside the
    // rectangle; the children get no updates meanwhile.
    if (gState == MOUSEDOWN_STATE) {
        if (MouseDown(MOUSE_LEFT)) UpdateMouseDown(x, y);
        else UpdateMouseRelease(x, y);
    } else if (!gHidden) {
        const std::vector<vex_TGadgetPtr> children = gChildren;
        // Last to first, the reverse of the drawing order, so the child drawn on top sees the
        // mouse first. The copy keeps the iterators valid if a child's update changes gChildren.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            (*child)->Update(int(float(x) + gX) + gOX, int(float(y) + gY) + gOY);
        gState = IDLE_STATE;
        if (vex_GUI::ActiveGadget(this) && MouseInRect(int(float(x) + gX), int(float(y) + gY), int(gW), int(gH))) {
            UpdateMouseOver(x, y);
            if (MouseDown(MOUSE_LEFT)) UpdateMouseDown(x, y);
        }
    }
    // Runs for a hidden or pressed box too; an axis without a bar stays at 0.
    gOY = gVScroll ? -gVScroll->GetValue() : 0;
    gOX = gHScroll ? -gHScroll->GetValue() : 0;
    return 0;
}

int vex_TScrollBox::SetBackground(int mode)
{
    gBackground = mode;
    return 0;
}

namespace {

// Any nonzero value picks the horizontal bar. The result is null when the box lacks that bar,
// which the setters below test for.
vex_TScrollBarPtr ChosenBar(const vex_TScrollBox& box, int horizontal)
{
    return horizontal ? box.gHScroll : box.gVScroll;
}

}  // namespace

int vex_TScrollBox::SetScrollColour(int r, int g, int b, int horizontal)
{
    if (vex_TScrollBarPtr bar = ChosenBar(*this, horizontal)) bar->SetColour(r, g, b);
    return 0;
}

int vex_TScrollBox::HexScrollColour(const std::string& hex, int horizontal)
{
    if (vex_TScrollBarPtr bar = ChosenBar(*this, horizontal)) bar->HexColour(hex);
    return 0;
}

int vex_TScrollBox::SetScrollAlpha(float alpha, int horizontal)
{
    if (vex_TScrollBarPtr bar = ChosenBar(*this, horizontal)) bar->SetAlpha(alpha);
    return 0;
}

std::shared_ptr<vex_TScrollBox> vex_TScrollBox::Create(const std::string& name, int x, int y, int w, int h, int type,
                                                       int contentWidth, int contentHeight,
                                                       const vex_TGadgetPtr& parent)
{
    auto box = std::make_shared<vex_TScrollBox>();
    box->PopulateGadget(name, x, y, w, h, parent);
    const bool both = type == B_SCROLL;
    // Each bar takes 15 pixels plus a gap of 3. With both bars a box asked for as 200 by 100
    // becomes 182 by 82; the vertical bar is 85 long, leaving the corner free, and has a range of
    // 82.
    if (type == V_SCROLL || both) {
        box->gVScroll = CreateScrollBar(name + ":VScroll", x + w - 15, y, both ? h - 15 : h,
                                        vex_TScrollBar::VERT_ALIGN, contentHeight, h - 18, parent);
        box->gW = float(w - 18);
    }
    if (type == H_SCROLL || both) {
        box->gHScroll = CreateScrollBar(name + ":HScroll", x, y + h - 15, both ? w - 15 : w,
                                        vex_TScrollBar::HORIZ_ALIGN, contentWidth, w - 18, parent);
        box->gH = float(h - 18);
    }
    return box;
}

vex_TScrollBoxPtr CreateScrollBox(const std::string& name, int x, int y, int w, int h, int type, int contentWidth,
                                  int contentHeight, const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TScrollBox::Create(name, x, y, w, h, type, contentWidth, contentHeight, parent);
}
