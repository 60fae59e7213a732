// Gadgets of the GUI kit: the base behaviour every kind refines, the path look-up and the pointer and
// viewport tests the kinds share.
#include "gui/Gadget.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/KitColours.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/KitUtils.h"
#include "gui/Panel.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

namespace {

std::string Lower(std::string text)
{
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for bytes above 127.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Makes a bare object usable: it stores name and geometry, takes the font and joins the parent's
// list. The object must already be owned by a shared pointer, because Self() is null before that
// and AddChild quietly ignores a null child.
int vex_TGadget::PopulateGadget(const std::string& name, int x, int y, int w, int h, const vex_TGadgetPtr& parent)
{
    gName = name;
    gX = float(x);
    gY = float(y);
    gW = float(w);
    gH = float(h);
    // Looked up once, here. With no font of that name added yet gFont stays null, and adding one
    // later does not change this gadget until SetFont is called.
    gFont = vex_GUI::GetFont("default");
    if (parent) parent->AddChild(Self());
    return 0;
}

int vex_TGadget::Render(float x, float y)
{
    // Saves the viewport, which the lines below narrow. Without the matching Pop the next sibling
    // would be clipped to this gadget's rectangle.
    vex_State::Push();
    if (gRenderBoundaries)
        SetClippedViewport(int(x + gX + BOUNDARY), int(y + gY + BOUNDARY), int(gW - DOUBLEBOUNDARY),
                           int(gH - DOUBLEBOUNDARY));
    else
        SetClippedViewport(int(x + gX), int(y + gY), int(gW), int(gH));
    // A copy: a child's drawing hook may add gadgets.
    const std::vector<vex_TGadgetPtr> children = gChildren;
    // Children are placed from the gadget's own corner, not from the inset one: with boundaries
    // on, a gadget at 10 that is 100 wide clips to 12..108, yet a child at 0 still starts at 10.
    for (const vex_TGadgetPtr& child : children) child->Render(x + gX, y + gY);
    vex_State::Pop();
    return 0;
}

// One step of the mouse-state machine. A pressed gadget handles just its hold or release;
// otherwise the children go first, then the gadget falls back to idle and claims hover and press
// if the pointer is its own.
void vex_TGadget::UpdateStates(int x, int y, bool emptyChildEvents,
                               const std::function<bool(int, int)>& pointerInside)
{
    // Emptied before the children run, so what they post during this update is still there when
    // the call returns.
    if (emptyChildEvents) gChildEvents.clear();
    if (gState == MOUSEDOWN_STATE) {
        // Runs even while hidden, so a gadget hidden under a held button still lets go of the mouse.
        if (MouseDown(MOUSE_LEFT)) UpdateMouseDown(x, y);
        else UpdateMouseRelease(x, y);
        return;
    }
    if (gHidden) return;
    const std::vector<vex_TGadgetPtr> children = gChildren;
    // Backwards, because Render draws the last child on top: the topmost one gets the first chance
    // to claim the pointer.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->Update(int(x + gX), int(y + gY));
    // Ends a hover or release left from the previous update, so MOUSERELEASE_STATE can be seen
    // between two updates of a visible gadget.
    gState = IDLE_STATE;
    // Tested after the children on purpose: a child that was just pressed is now the active
    // gadget, so its parent fails here and does not take the press as well.
    if (vex_GUI::ActiveGadget(this) && pointerInside(x, y)) {
        UpdateMouseOver(x, y);
        if (MouseDown(MOUSE_LEFT)) UpdateMouseDown(x, y);
    }
}

int vex_TGadget::Update(int x, int y)
{
    UpdateStates(x, y, true, [this](int px, int py) {
        return MouseInRect(int(px + gX), int(py + gY), int(gW), int(gH));
    });
    return 0;
}

int vex_TGadget::UpdateMouseOver(int x, int y)
{
    gState = MOUSEOVER_STATE;
    // The position is handed on relative to the gadget's corner: mouse x 130, parent at 100 and gX
    // 20 give 10.
    vex_GUI::SetMouseOver(Self(), int(MouseX() - (x + gX)), int(MouseY() - (y + gY)));
    return 0;
}

// Holding the active slot shuts other gadgets out of hover and press until UpdateMouseRelease
// frees it. It runs again at each update while the button is held, which changes nothing further.
int vex_TGadget::UpdateMouseDown(int, int)
{
    vex_GUI::SetActiveGadget(Self());
    gState = MOUSEDOWN_STATE;
    return 0;
}

int vex_TGadget::UpdateMouseRelease(int, int)
{
    vex_GUI::ClearActiveGadget();
    gState = MOUSERELEASE_STATE;
    return 0;
}

// Climbs the parents by recursion and cuts to a whole number at each level: 10.5 inside a parent
// at 20 gives 30. A gadget without a living parent counts from 0.
int vex_TGadget::AbsoluteX()
{
    vex_TGadgetPtr parent = GetParent();
    return parent ? int(gX + parent->AbsoluteX()) : int(gX);
}

int vex_TGadget::AbsoluteY()
{
    vex_TGadgetPtr parent = GetParent();
    return parent ? int(gY + parent->AbsoluteY()) : int(gY);
}

int vex_TGadget::PositionGadget(int x, int y)
{
    gX = float(x);
    gY = float(y);
    // Gives kinds that arrange their children, such as groups, the chance to do so again. The
    // children's own coordinates are relative and need no change.
    Refresh();
    return 0;
}

int vex_TGadget::SetTopLeft(int x, int y) { return PositionGadget(x, y); }

// Unlike PositionGadget this does not call Refresh, so no layout is run again.
int vex_TGadget::MoveGadget(int dx, int dy)
{
    gX += float(dx);
    gY += float(dy);
    return 0;
}

int vex_TGadget::SetDimensions(int w, int h)
{
    gW = float(w);
    gH = float(h);
    Refresh();
    return 0;
}

int vex_TGadget::ChangeDimensions(int dw, int dh)
{
    gW += float(dw);
    gH += float(dh);
    Refresh();
    return 0;
}

int vex_TGadget::SetColour(int r, int g, int b, int, int)
{
    gColour = {r, g, b};
    return 0;
}

int vex_TGadget::HexColour(const std::string& hex, int, int)
{
    int r = 0, g = 0, b = 0;
    ParseHexColour(hex, r, g, b);
    // Goes through the virtual SetColour, so a kind that overrides it also receives colours given
    // as hex text.
    return SetColour(r, g, b, 0, 0);
}

int vex_TGadget::SetTextColour(int r, int g, int b, int, int)
{
    gTextColour = {r, g, b};
    return 0;
}

int vex_TGadget::HexTextColour(const std::string& hex, int, int)
{
    int r = 0, g = 0, b = 0;
    ParseHexColour(hex, r, g, b);
    return SetTextColour(r, g, b, 0, 0);
}

int vex_TGadget::SetAlpha(float a, int, int)
{
    gAlpha = a;
    return 0;
}

int vex_TGadget::SetTextAlpha(float a, int, int)
{
    gTextAlpha = a;
    return 0;
}

int vex_TGadget::SetFont(const std::string& name)
{
    // An unknown name leaves gFont null rather than keeping the previous font.
    gFont = vex_GUI::GetFont(name);
    Refresh();
    return 0;
}

// Posts its event at every call, even if the gadget was hidden already; the event also reaches a
// parent that collects child events.
int vex_TGadget::Hide()
{
    gHidden = 1;
    PostGuiEvent(EVENT_HIDE, Self());
    return 0;
}

int vex_TGadget::Show()
{
    gHidden = 0;
    PostGuiEvent(EVENT_SHOW, Self());
    return 0;
}

int vex_TGadget::ToggleDisplay() { return gHidden ? Show() : Hide(); }

// Finds the nearest panel above. The search starts at the parent, so a panel gets the one
// enclosing it, not itself.
std::shared_ptr<vex_TPanel> vex_TGadget::GetPanel()
{
    vex_TGadgetPtr parent = GetParent();
    if (!parent) return nullptr;
    if (auto panel = std::dynamic_pointer_cast<vex_TPanel>(parent)) return panel;
    return parent->GetPanel();
}

// The list order is the drawing order, so a new child lands on top. The child is not taken out of
// a former parent's list, and adding it twice would draw and update it twice.
int vex_TGadget::AddChild(const vex_TGadgetPtr& child)
{
    if (!child) return 0;
    gChildren.push_back(child);
    child->gParent = Self();
    return 0;
}

// Searches direct children only, ignoring case; of two with the same name the one added first is
// found.
vex_TGadgetPtr vex_TGadget::GetChild(const std::string& name)
{
    if (name.empty()) return nullptr;
    const std::string wanted = Lower(name);
    for (const vex_TGadgetPtr& child : gChildren)
        if (Lower(child->gName) == wanted) return child;
    return nullptr;
}

int vex_TGadget::Refresh() { return 0; }

int vex_TGadget::AddChildEvent(const vex_TEventPtr& event)
{
    if (gHasChildEvents) gChildEvents.push_back(event);
    return 0;
}

int vex_TGadget::SetChildEvents(int flag)
{
    gHasChildEvents = flag;
    return 0;
}

int vex_TGadget::ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour, float)
{
    HexColour(gadgetColour, 0, 0);
    HexTextColour(textColour, 0, 0);
    return 0;
}

vex_TGadgetPtr GetGadgetByPath(const std::string& path)
{
    if (path.empty()) return nullptr;
    const std::vector<std::string> parts = SplitAtSeparator(path, "/");
    vex_TGadgetPtr gadget = vex_GUI::GetPanel(parts[0]);
    // For "menu/list/ok" this asks panel "menu" for "list" and that gadget for "ok"; the first
    // missing name makes gadget null and ends the loop.
    for (size_t i = 1; i < parts.size() && gadget; ++i) gadget = gadget->GetChild(parts[i]);
    return gadget;
}

bool MouseInRect(int x, int y, int w, int h)
{
    const int mx = MouseX(), my = MouseY();
    // Both edges count, so touching rectangles share a line: with one at 0 and one at 20, both 20
    // wide, mouse x 20 lies in both.
    return mx >= x && mx <= x + w && my >= y && my <= y + h;
}

int MouseInCircle(int x, int y, int r)
{
    const int dx = MouseX() - x, dy = MouseY() - y;
    // The products are taken as double, so large distances cannot overflow an int.
    return std::sqrt(double(dx) * dx + double(dy) * dy) < double(r) ? 1 : 0;
}

void SetClippedViewport(int x, int y, int w, int h)
{
    int vx = 0, vy = 0, vw = 0, vh = 0;
    GetViewport(vx, vy, vw, vh);
    // The corner is settled first because the trimming below measures from it. In a viewport
    // spanning 100 to 300, a request at 50 with width 100 moves to 100 and keeps its width; one at
    // 250 is cut to 50.
    x = std::min(std::max(x, vx), vx + vw);
    if (x + w > vx + vw) w = vx + vw - x;
    y = std::min(std::max(y, vy), vy + vh);
    if (y + h > vy + vh) h = vy + vh - y;
    // A negative size, possible when the caller subtracts its boundaries from a tiny gadget,
    // becomes an empty viewport.
    SetViewport(x, y, std::max(w, 0), std::max(h, 0));
}

void InitGuiKitModule()
{
    // The platform layers and the kit's state start on first use; nothing more is needed once.
    static bool started = false;
    if (started) return;
    started = true;
    // Called for its side effect: asking for the depth builds the kit's state object.
    vex_State::Depth();
    ResetGuiEvents();
}
