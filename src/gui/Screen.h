// Screens of the GUI kit: a named list of panels drawn in list order; one panel may be listed by several.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/Panel.h"

class vex_TScreen {
public:
    std::string gName;
    std::string gFamily;  // a second label from the layout file; stored and returned, nothing more
    std::vector<vex_TPanelPtr> gPanels;

    virtual ~vex_TScreen() = default;
    virtual int Render();
    virtual int Update();
    virtual int AddPanel(const vex_TPanelPtr& panel);
    virtual vex_TPanelPtr GetPanel(const std::string& name);
    virtual std::string GetName();
    virtual std::string GetFamily();

    // A screen registered with the kit.
    static std::shared_ptr<vex_TScreen> Create(const std::string& name, const std::string& family);
};

using vex_TScreenPtr = std::shared_ptr<vex_TScreen>;

// Null for an empty name.
vex_TScreenPtr CreateScreen(const std::string& name, const std::string& family);
