// Screens of the GUI kit: drawing and updating their panels, and finding a panel by name.
#include "gui/Screen.h"

#include <cctype>

#include "gui/GuiManager.h"

namespace {

std::string Lower(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int vex_TScreen::Render()
{
    const std::vector<vex_TPanelPtr> panels = gPanels;
    for (const vex_TPanelPtr& panel : panels) panel->Render(0, 0);
    return 0;
}

int vex_TScreen::Update()
{
    // Topmost panel first, so it claims the pointer before the panels beneath it.
    const std::vector<vex_TPanelPtr> panels = gPanels;
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) (*panel)->Update(0, 0);
    return 0;
}

int vex_TScreen::AddPanel(const vex_TPanelPtr& panel)
{
    if (panel) gPanels.push_back(panel);
    return 0;
}

vex_TPanelPtr vex_TScreen::GetPanel(const std::string& name)
{
    if (name.empty()) return nullptr;
    const std::string wanted = Lower(name);
    for (const vex_TPanelPtr& panel : gPanels)
        if (Lower(panel->gName) == wanted) return panel;
    return nullptr;
}

std::string vex_TScreen::GetName() { return gName; }

std::string vex_TScreen::GetFamily() { return gFamily; }

std::shared_ptr<vex_TScreen> vex_TScreen::Create(const std::string& name, const std::string& family)
{
    auto screen = std::make_shared<vex_TScreen>();
    screen->gName = name;
    screen->gFamily = family;
    vex_GUI::AddScreen(screen);
    return screen;
}

vex_TScreenPtr CreateScreen(const std::string& name, const std::string& family)
{
    if (name.empty()) return nullptr;
    return vex_TScreen::Create(name, family);
}
