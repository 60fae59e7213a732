// Gadgets of the GUI kit: the base every gadget kind derives from (geometry relative to the parent, clipped
// drawing of the children, the mouse-state machine, colours, alpha, font, hiding, child look-up by name and
// the children's events), and the look-up of a gadget by its path of names.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"

class vex_TGadget;
class vex_TPanel;
class vex_TEvent;
using vex_TGadgetPtr = std::shared_ptr<vex_TGadget>;
using vex_TEventPtr = std::shared_ptr<vex_TEvent>;
using vex_TColour = std::array<int, 3>;

class vex_TGadget : public std::enable_shared_from_this<vex_TGadget> {
public:
    static constexpr int IDLE_STATE = 0;
    static constexpr int MOUSEOVER_STATE = 1;
    static constexpr int MOUSEDOWN_STATE = 2;
    static constexpr int MOUSERELEASE_STATE = 3;
    static constexpr int BOUNDARY = 2;
    static constexpr int DOUBLEBOUNDARY = 4;

    virtual ~vex_TGadget() = default;

    std::string gName;
    float gX = 0.0f;  // top-left corner relative to the parent's (a panel: to the screen origin)
    float gY = 0.0f;
    float gW = 0.0f;
    float gH = 0.0f;
    std::weak_ptr<vex_TGadget> gParent;  // weak: the parent already holds its children
    std::vector<vex_TGadgetPtr> gChildren;
    vex_TColour gColour{255, 255, 255};
    vex_TColour gTextColour{0, 0, 0};
    float gAlpha = 1.0f;
    float gTextAlpha = 1.0f;
    TImageFontPtr gFont;
    int gHidden = 0;
    int gState = IDLE_STATE;
    std::vector<vex_TEventPtr> gChildEvents;
    int gHasChildEvents = 0;
    int gRenderBoundaries = 1;

    // x, y passed to Render, Update and the mouse operations are the absolute top-left corner of the parent.
    virtual int PopulateGadget(const std::string& name, int x, int y, int w, int h, const vex_TGadgetPtr& parent);
    virtual int Render(float x, float y);
    virtual int Update(int x, int y);
    virtual int UpdateMouseOver(int x, int y);
    virtual int UpdateMouseDown(int x, int y);
    virtual int UpdateMouseRelease(int x, int y);
    virtual int AbsoluteX();
    virtual int AbsoluteY();
    virtual int PositionGadget(int x, int y);
    virtual int SetTopLeft(int x, int y);
    virtual int MoveGadget(int dx, int dy);
    virtual int SetDimensions(int w, int h);
    virtual int ChangeDimensions(int dw, int dh);
    // i and j pick a part of the gadget in kinds that have several colours (tables, progress bars).
    virtual int SetColour(int r, int g, int b, int i = 0, int j = 0);
    virtual int HexColour(const std::string& hex, int i = 0, int j = 0);
    virtual int SetTextColour(int r, int g, int b, int i = 0, int j = 0);
    virtual int HexTextColour(const std::string& hex, int i = 0, int j = 0);
    virtual int SetAlpha(float a, int i = 0, int j = 0);
    virtual int SetTextAlpha(float a, int i = 0, int j = 0);
    virtual int SetFont(const std::string& name);
    virtual int Hide();
    virtual int Show();
    virtual int ToggleDisplay();
    virtual std::shared_ptr<vex_TPanel> GetPanel();
    virtual int AddChild(const vex_TGadgetPtr& child);
    virtual vex_TGadgetPtr GetChild(const std::string& name);
    virtual int Refresh();
    virtual int AddChildEvent(const vex_TEventPtr& event);
    virtual int SetChildEvents(int flag);
    // The colour scheme's colours for a gadget below a panel or an extra: gadget colour and text colour.
    // Kinds with colours of their own (progress bar, table) take only what fits them.
    virtual int ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour, float panelAlpha);

    vex_TGadgetPtr GetParent() const { return gParent.lock(); }
    // This gadget as a shared pointer; null while no shared pointer owns it yet.
    vex_TGadgetPtr Self() { return weak_from_this().lock(); }

protected:
    // The base update, with the two things kinds vary: whether the children's events are emptied first
    // (buttons keep them) and how the pointer is tested against the gadget (circle buttons).
    void UpdateStates(int x, int y, bool emptyChildEvents, const std::function<bool(int, int)>& pointerInside);
};

// The gadget named by a panel's name and child names joined by "/"; null when a part is missing.
vex_TGadgetPtr GetGadgetByPath(const std::string& path);

// x <= mouse x <= x + w and y <= mouse y <= y + h.
bool MouseInRect(int x, int y, int w, int h);
// The pointer strictly closer than r to (x, y).
int MouseInCircle(int x, int y, int r);
// Narrows the viewport in force to (x, y, w, h): the rectangle is moved inside and trimmed at the far edges.
void SetClippedViewport(int x, int y, int w, int h);

// The kit's start-up: the platform's 2D and input layers and the kit's global state. A second call does
// nothing.
void InitGuiKitModule();
