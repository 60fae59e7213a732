// What the career-screen tests share: a fresh GUI kit on the null back-end, and the panels of chosen screens
// built in code from the start-up wiring's look-up table (every looked-up gadget of its kind), so that the
// gadget handles are filled as the real start-up fills them.
#pragma once
#include "../gui/GuiTestSupport.h"

#include <set>
#include <string>
#include <vector>

#include "base/Localisation.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "shell/GadgetHandles.h"

// The game's English texts, loaded once for the whole test program.
inline void LoadGameTexts()
{
    static const bool loaded = [] {
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        return true;
    }();
    (void)loaded;
}

class ScreenTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ClearGadgetHandles();
        LoadGameTexts();
        WriteTestSkin(skinFolder / "Skin");
        LoadGuiSkin(skinFolder / "Skin");
    }
    void TearDown() override
    {
        ClearGadgetHandles();
        GuiTest::TearDown();
    }

    // The panels named (and every gadget the wiring looks up under them) on the screens named; then every
    // handle is looked up.
    void BuildPanels(const std::vector<std::string>& panels, const std::vector<std::string>& screens)
    {
        const std::set<std::string> wanted(panels.begin(), panels.end());
        std::vector<vex_TScreenPtr> made;
        for (const auto& name : screens) made.push_back(CreateScreen(name, ""));
        for (const TGadgetLookUp& lookUp : GadgetLookUps()) {
            const std::string path = lookUp.path;
            const size_t slash = path.find('/');
            const std::string panelName = path.substr(0, slash);
            if (!wanted.count(panelName)) continue;
            vex_TPanelPtr panel = vex_GUI::GetPanel(panelName);
            if (!panel) {
                panel = CreatePanel(panelName, 0, 0, 760, 560, nullptr);
                for (const auto& screen : made) screen->AddPanel(panel);
            }
            if (slash == std::string::npos) continue;
            const std::string rest = path.substr(slash + 1);
            if (rest.find('/') != std::string::npos || GetGadgetByPath(path)) continue;
            Make(GadgetKindName(lookUp.kind), rest, panel);
        }
        for (const TGadgetLookUp& lookUp : GadgetLookUps()) lookUp.LookUp();
        if (!made.empty()) SetGuiScreen(made.front(), 0);
    }

    static void Make(const std::string& kind, const std::string& name, const vex_TPanelPtr& parent)
    {
        if (kind == "label") CreateLabel(name, "", 10, 10, 200, 20, 0, 0, parent);
        else if (kind == "button") CreateButton(name, name, 10, 10, 80, 20, parent);
        else if (kind == "combo box") CreateComboBox(name, "", 10, 10, 150, 20, 0, 0, 0, parent);
        else if (kind == "table") {
            // Six columns: the widest table of the career screens.
            const auto table = CreateTable(name, 10, 10, 300, name, 100, nullptr, 0, 0, 1, parent);
            for (int j = 1; j < 6; ++j) table->AddColumn(100, "", nullptr, 0, 0);
        }
        else if (kind == "progress bar") CreateProgressBar(name, "", 10, 10, 100, 15, parent);
        else if (kind == "slider") CreateSlider(name, 10, 10, 100, 0, 1, 100, 1, parent);
        else if (kind == "check box") CreateCheckBox(name, "", 10, 10, 0, parent);
        else if (kind == "text field") CreateTextField(name, "", 10, 10, 150, 20, 0, parent);
        else if (kind == "panel") CreatePanel(name, 0, 0, 100, 100, parent);
        else if (kind == "canvas") CreateCanvas(name, 0, 0, 100, 100, parent);
    }

    static void DrainEvents()
    {
        while (PollGuiEvent() != 0) {
        }
    }

    TTempFolder skinFolder;
};
