// A career match day of the small world in the real window with the shipped settings: the kit screen, the team
// selection, the match screen at "Kick Off", play, a pause with Escape, a substitution confirmed by Play, the
// rest skipped to full time, and Play back to the fixture screen with the result written. Frames of the kit
// screen, the match screen before kick-off and paused with its event log go to PNGs under the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <string>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/ReplayFile.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "screens/NewPlayer.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;

void Post(TWindowEvent::TKind kind, int code, int x = 0, int y = 0)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void Passes(int count)
{
    for (int i = 0; i < count; ++i) ASSERT_TRUE(MainLoopPass());
}

void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_TRUE(gadget);
    const int x = gadget->AbsoluteX() + static_cast<int>(gadget->gW) / 2;
    const int y = gadget->AbsoluteY() + static_cast<int>(gadget->gH) / 2;
    Post(TWindowEvent::MOUSEMOVE, 0, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x, y);
    Passes(2);
}

// The match's passes, driven from the modal pass hook: each step waits for its moment, then posts what the
// user does over the next passes.
class TMatchDriver {
public:
    std::vector<std::string> seen;  // the steps reached, in order
    std::string kickOffState, pausedState;
    int kitsBefore = -1, kitsAfter = -1;
    int squadRows1 = 0, squadRows2 = 0, statRows = 0, pausedEvents = 0, eventsBeforeSub = 0, eventsAfterSub = 0;
    bool subOnPitch = false;
    std::string subName;
    int64_t lead = 0;

    void Pass()
    {
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        if (!m_Posted.empty()) {
            m_Posted.front()();
            m_Posted.erase(m_Posted.begin());
            return;
        }
        if (e.matchstatus == 2) lead += 200;
        const std::string screen = CurrentScreenName();
        // The match clock at its fastest: a match second each game millisecond.
        e.cClockSpeed = 1;
        if (e.matchstatus == 9 && Once("kit")) {
            Grab("MatchScreenKit.png");
            kitsBefore = gKitCombination;
            ClickLater(gh_kitselectpanel_btn_changekits);
            Later([this] { kitsAfter = gKitCombination; });
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 1 && screen == "clubscreen" && Once("team")) {
            ClickLater(gh_navpanel_btn_play);
        } else if (e.matchstatus == 3 && e.half == 1 && e.matchmin == 0 && Once("kickoff")) {
            kickOffState = gh_matchtimepanel_lbl_state ? gh_matchtimepanel_lbl_state->GetText() : "";
            squadRows1 = gh_matchsquad1_tbl_squad ? gh_matchsquad1_tbl_squad->CountItems() : 0;
            squadRows2 = gh_matchsquad2_tbl_squad ? gh_matchsquad2_tbl_squad->CountItems() : 0;
            statRows = gh_matchdata_tbl_matchdata ? gh_matchdata_tbl_matchdata->CountItems() : 0;
            Grab("MatchScreenKickOff.png");
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 2 && e.matchmin >= 20 && Once("escape")) {
            Later([] { Post(TWindowEvent::KEYDOWN, KEY_ESCAPE); });
            Later([] { Post(TWindowEvent::KEYUP, KEY_ESCAPE); });
        } else if (e.matchstatus == 3 && e.half == 1 && e.matchmin > 0 && seen.back() == "escape" && Once("paused")) {
            eventsBeforeSub = gh_matchinfo_tbl_matchinfo ? gh_matchinfo_tbl_matchinfo->CountItems() : 0;
            pausedState = gh_matchtimepanel_lbl_state ? gh_matchtimepanel_lbl_state->GetText() : "";
            ClickLater(gh_matchsquad1_btn_viewsquad);
            Later([this] { Substitute(); });
            ClickLater(gh_navpanel_btn_play);
            Later([this] {
                eventsAfterSub = gh_matchinfo_tbl_matchinfo ? gh_matchinfo_tbl_matchinfo->CountItems() : 0;
                for (const TGameObjectPtr& object : *gGameObjects)
                    if (auto player = std::dynamic_pointer_cast<TPlayer>(object))
                        if (player->m_Person && player->m_Person->GetKnownName() == subName) subOnPitch = true;
                pausedEvents = gh_matchinfo_tbl_matchinfo ? gh_matchinfo_tbl_matchinfo->CountItems() : 0;
                Grab("MatchScreenPaused.png");
            });
            // The rest is skipped as the skip button does: the simulation plays it and full time writes the match.
            Later([] {
                gMatchEngine->FullTime(0);
                gMatchEngine->matchstatus = 0;
            });
        } else if (e.matchstatus == 3 && !m_Posted.size() && ++m_Stuck > 400) {
            // A halt this script does not know: resume it as Play would.
            m_Stuck = 0;
            ClickLater(gh_navpanelmatch_btn_matchplay);
        }
    }

private:
    std::vector<std::function<void()>> m_Posted;
    int m_Stuck = 0;

    bool Once(const std::string& step)
    {
        if (std::find(seen.begin(), seen.end(), step) != seen.end()) return false;
        seen.push_back(step);
        return true;
    }
    void Later(std::function<void()> action) { m_Posted.push_back(std::move(action)); }
    void ClickLater(const vex_TGadgetPtr& gadget)
    {
        if (!gadget) {
            ADD_FAILURE() << "a gadget to click is missing";
            return;
        }
        const int x = gadget->AbsoluteX() + int(gadget->gW) / 2, y = gadget->AbsoluteY() + int(gadget->gH) / 2;
        Later([x, y] { Post(TWindowEvent::MOUSEMOVE, 0, x, y); });
        Later([x, y] { Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y); });
        Later([x, y] { Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x, y); });
        Later([] {});
        Later([] {});
    }
    static void Grab(const std::string& name)
    {
        const std::string path = BinaryPath("screens/" + name);
        GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
            if (pixmap) SavePixmapPNG(*pixmap, path, 5);
        });
    }
    // The first substitute of the home side for its number 9, as the club screen's line-up swaps them.
    void Substitute()
    {
        const std::shared_ptr<TClub> club = gMatchEngine->Club1;
        TPersonPtr off, on;
        for (const TPersonPtr& p : *club->l_Squad) {
            if (p->m_SelectionNo == 9) off = p;
            if (p->m_SelectionNo == 11) on = p;
        }
        if (!off || !on) return ADD_FAILURE() << "no number 9 or first substitute";
        subName = on->GetKnownName();
        ++club->m_SubsUsed;
        on->m_SelectionNo = 9;
        off->m_SelectionNo = 100 + club->m_SubsUsed;
        off->m_MatchSubbedOff = gMatchEngine->matchmin;
        on->m_MatchSubbedOn = gMatchEngine->matchmin;
        on->m_MatchAppearance = 1;
    }
};

} // namespace

TEST(MatchScreenDisplay, ACareerMatchGoesFromTheKitScreenThroughAPauseAndASubstitutionToTheFixtureScreen)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(BinaryPath("screens"));
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchScreenDisplay", {"1"}), 0);
    GoToHomeScreen();
    Passes(3);
    for (int press = 0; press < 80 && !(CurrentScreenName() == "fixturescreen" && bFixturesToday); ++press)
        Click(gh_navpanel_btn_play);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    const auto& table = gh_fixturespanel_tbl_fixtures;
    const int mine = table->SelectedItem();
    ASSERT_GE(mine, 0);
    const std::string before = table->GetText(mine, 4);

    // The shipped settings play the match in 3D; the match clock runs well ahead of the program's.
    cMatchIn3D = 1;
    SeedRnd(35);
    TMatchDriver driver;
    const std::shared_ptr<TMatchDriver> shared(&driver, [](TMatchDriver*) {});
    struct TReading {
        int64_t program = 0, shown = 0, lead = 0;
    };
    auto last = std::make_shared<TReading>();
    last->program = last->shown = MilliSecs();
    SetMatchClock([last, shared] {
        const int64_t now = MilliSecs();
        last->shown += std::min<int64_t>(now - last->program, 100) + (shared->lead - last->lead);
        last->program = now;
        last->lead = shared->lead;
        return last->shown;
    });
    SetModalPassHook([&driver] { driver.Pass(); });
    Click(gh_navpanel_btn_play);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    SetMessageBoxAnswer(1);
    cMatchIn3D = 0;

    const std::vector<std::string> road = {"kit", "team", "kickoff", "escape", "paused"};
    EXPECT_EQ(driver.seen, road);
    EXPECT_NE(driver.kitsAfter, driver.kitsBefore) << "the kit button moved on to the next combination";
    EXPECT_EQ(driver.kickOffState, "Kick Off");
    EXPECT_GE(driver.squadRows1, 11);
    EXPECT_GE(driver.squadRows2, 11);
    EXPECT_EQ(driver.statRows, 14);
    EXPECT_EQ(driver.eventsAfterSub, driver.eventsBeforeSub + 2) << "who came on and who went off";
    EXPECT_TRUE(driver.subOnPitch) << driver.subName;
    EXPECT_EQ(driver.pausedState, "Paused");
    EXPECT_FALSE(gMatchEngine);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    EXPECT_NE(table->GetText(table->SelectedItem(), 4), before) << "full time wrote the fixture's score";
    gRunning = 0;
    ShutDown();
}
