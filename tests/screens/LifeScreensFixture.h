// What the training and finance screen tests share: the club screens' small-world career, every log line
// of the test kept, and the panels of the screens named built in code from the start-up wiring's look-up
// table and its gadgets made in code, so that the handles are filled as the real start-up fills them.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "ClubScreensFixture.h"
#include "gui/CheckBox.h"
#include "gui/Screen.h"
#include "gui/Slider.h"

class LifeScreensTest : public ClubScreensTest {
protected:
    std::vector<std::string> log;

    void SetUp() override
    {
        ClubScreensTest::SetUp();
        SetLogging(1, [this](const std::string& line) {
            const std::string text = line.substr(0, line.find('\r'));
            log.push_back(text);
            if (text.rfind("ShowMessage:", 0) == 0) messages.push_back(text.substr(12, text.find(' ') - 12));
        });
    }
    void TearDown() override
    {
        ClearGadgetHandles();
        ClubScreensTest::TearDown();
    }

    // The panels named, with every gadget the wiring looks up or makes under them, on one screen of that name.
    void BuildScreen(const std::string& screenName, const std::vector<std::string>& panels)
    {
        const std::set<std::string> wanted(panels.begin(), panels.end());
        const vex_TScreenPtr screen = CreateScreen(screenName, "");
        const auto panelOf = [&](const std::string& name) {
            vex_TPanelPtr panel = vex_GUI::GetPanel(name);
            if (!panel) {
                panel = CreatePanel(name, 0, 0, 760, 560, nullptr);
                screen->AddPanel(panel);
            }
            return panel;
        };
        for (const TGadgetLookUp& lookUp : GadgetLookUps()) {
            const std::string path = lookUp.path;
            const size_t slash = path.find('/');
            if (!wanted.count(path.substr(0, slash))) continue;
            const vex_TPanelPtr panel = panelOf(path.substr(0, slash));
            if (slash == std::string::npos) continue;
            const std::string rest = path.substr(slash + 1);
            if (rest.find('/') != std::string::npos || GetGadgetByPath(path)) continue;
            Make(lookUp.kind, rest, panel);
        }
        for (const TGadgetLookUp& lookUp : GadgetLookUps()) lookUp.LookUp();
        for (const TMadeGadget& made : MadeGadgets()) {
            if (!wanted.count(made.parent)) continue;
            const vex_TPanelPtr panel = panelOf(made.parent);
            if (made.kind == GADGET_BUTTON)
                *static_cast<vex_TButtonPtr*>(made.slot) = CreateButton(made.name, "", 10, 10, 32, 32, panel);
            else if (made.kind == GADGET_CANVAS)
                *static_cast<vex_TCanvasPtr*>(made.slot) = CreateCanvas(made.name, 10, 10, 62, 82, panel);
        }
        SetGuiScreen(screen, 0);
        DrainEvents();
    }

    static void Make(TGadgetKind kind, const std::string& name, const vex_TPanelPtr& parent)
    {
        switch (kind) {
        case GADGET_LABEL: CreateLabel(name, "", 10, 10, 200, 20, 0, 0, parent); break;
        case GADGET_BUTTON: CreateButton(name, name, 10, 10, 80, 20, parent); break;
        case GADGET_TABLE: {
            const auto table = CreateTable(name, 10, 10, 300, name, 100, nullptr, 0, 0, 1, parent);
            for (int j = 1; j < 3; ++j) table->AddColumn(100, "", nullptr, 0, 0);
            break;
        }
        case GADGET_PROGRESSBAR: CreateProgressBar(name, "", 10, 10, 100, 15, parent); break;
        case GADGET_SLIDER: CreateSlider(name, 10, 10, 100, 0, 1, 100, 1, parent); break;
        case GADGET_CHECKBOX: CreateCheckBox(name, "", 10, 10, 0, parent); break;
        case GADGET_PANEL: CreatePanel(name, 0, 0, 100, 100, parent); break;
        case GADGET_CANVAS: CreateCanvas(name, 0, 0, 100, 100, parent); break;
        default: break;
        }
    }

    static void DrainEvents()
    {
        while (PollGuiEvent() != 0) {
        }
    }

    // The log lines that begin with the text, in order.
    std::vector<std::string> Logged(const std::string& start) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.rfind(start, 0) == 0) lines.push_back(line);
        return lines;
    }
    float Health(const char* column) const { return GetDbFloat(column, "personhealth", gMyPersonId); }
    void SetHealth(const char* column, float value) const { SetDbFloat("personhealth", column, value, gMyPersonId); }
};
