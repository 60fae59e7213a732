// Panels: skin, drawing, and which panel takes the mouse in a frame.
#include "gui/Panel.h"

#include "gui/GuiManager.h"

namespace {

vex_TSkinTiles& PanelSkin()
{
    static vex_TSkinTiles tiles;
    return tiles;
}

const int kTile = 10;

// True when the active gadget lies in this panel's tree, nested panels included.
bool HoldsActiveGadget(const vex_TPanel* panel)
{
    vex_TGadgetPtr active = vex_GUI::GetActiveGadget();
    for (vex_TPanelPtr holder = active ? active->GetPanel() : nullptr; holder; holder = holder->GetPanel())
        if (holder.get() == panel) return true;
    return false;
}

}  // namespace

int vex_TPanel::Render(float x, float y)
{
    if (gHidden) return 0;
    const float bx = float(int(x + gX)), by = float(int(y + gY));
    if (gBackground) {
        ::SetColour(gColour[0], gColour[1], gColour[2]);
        ::SetAlpha(gAlpha);
        const vex_TSkinTiles& tiles = PanelSkin();
        if (gBorder) DrawNineSlice(tiles, kTile, bx, by, gW, gH);
        else if (tiles[4]) DrawImageRect(tiles[4], bx, by, gW, gH);
    }
    return vex_TGadget::Render(x, y);
}

int vex_TPanel::Update(int x, int y)
{
    if (gHidden) return 0;
    bool takesPart;
    if (vex_GUI::GetActiveGadget()) {
        // Also a panel that holds the active gadget's panel: otherwise a press in a nested panel would never
        // see its release and the whole GUI would stay deaf.
        takesPart = HoldsActiveGadget(this);
    } else {
        takesPart = vex_GUI::FocusPanel(this) && MouseInRect(int(x + gX), int(y + gY), int(gW), int(gH));
    }
    if (takesPart) {
        vex_GUI::SetFocusPanel(std::static_pointer_cast<vex_TPanel>(Self()));
        const std::vector<vex_TGadgetPtr> children = gChildren;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            (*child)->Update(int(x + gX), int(y + gY));
    }
    gState = IDLE_STATE;
    return 0;
}

int vex_TPanel::BackgroundOn()
{
    gBackground = 1;
    return 0;
}

int vex_TPanel::BackgroundOff()
{
    gBackground = 0;
    return 0;
}

int vex_TPanel::BorderOn()
{
    gBorder = 1;
    return 0;
}

int vex_TPanel::BorderOff()
{
    gBorder = 0;
    return 0;
}

std::shared_ptr<vex_TPanel> vex_TPanel::Create(const std::string& name, int x, int y, int w, int h,
                                               const vex_TGadgetPtr& parent)
{
    auto panel = std::make_shared<vex_TPanel>();
    panel->PopulateGadget(name, x, y, w, h, parent);
    vex_GUI::AddPanel(panel);
    return panel;
}

int vex_TPanel::RefreshSkin()
{
    PanelSkin() = CutSkinTiles(SkinPath("/graphics/panel.png"), kTile);
    return 0;
}

const vex_TSkinTiles& vex_TPanel::Skin() { return PanelSkin(); }

vex_TPanelPtr CreatePanel(const std::string& name, int x, int y, int w, int h, const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TPanel::Create(name, x, y, w, h, parent);
}
