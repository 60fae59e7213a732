// A player-manager's career match day of the small world in the real window with the shipped settings: the kit
// screen, the team selection, the match screen at "Kick Off", play, a pause with Escape, half time with a
// substitution made on the club screen's team sheet and confirmed by Play, the second half, Skip to full time,
// and Play back to the fixture screen with the result written. Frames of the kit screen, the match screen
// before kick-off, at half time and after the substitution go to PNGs under the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <vector>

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
#include "platform/Draw2D.h"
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
// A new career's pass and call keys: X and space.
constexpr int kPassKey = 88, kCallKey = 32;
const char* const kLongName = "Featherstonehaughson";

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
    std::string kickOffState, pausedState, halfTimeState, finishedState;
    int kitsBefore = -1, kitsAfter = -1;
    std::vector<int> devices;           // the global device type after each press of the user's device icon
    std::vector<bool> iconsChanged;     // whether the icon changed with each press
    int squadRows1 = 0, squadRows2 = 0, statRows = 0, halfTimeEvents = 0, eventsAfterSub = 0;
    bool subOnPitch = false, offStillPlays = true;
    std::string subName, offName, loggedOn, loggedOff;
    // At half time, from both squad tables: the names (with their marks) cut by their column, the captains'
    // names, and the energies above 100.
    std::vector<std::string> cutNames, captains, energiesAbove100;
    int64_t lead = 0;

    void Pass()
    {
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        if (!m_Posted.empty()) {
            const std::function<void()> action = std::move(m_Posted.front());
            m_Posted.erase(m_Posted.begin());
            action();
            return;
        }
        if (e.matchstatus == 2) lead += 200;
        // A set piece the user's player is to take waits for him: he passes. At half time he skips the walk
        // to the tunnel with the call key.
        m_Waiting = e.matchstatus == 2 && e.PlayStatus != 1 && e.PlayStatus == m_LastPlayStatus ? m_Waiting + 1 : 0;
        m_LastPlayStatus = e.PlayStatus;
        if (m_Waiting > 40) {
            m_Waiting = 0;
            const int key = e.PlayStatus == 9 ? kCallKey : kPassKey;
            Later([key] { Post(TWindowEvent::KEYDOWN, key); });
            Later([] {});
            Later([] {});
            Later([key] { Post(TWindowEvent::KEYUP, key); });
            return;
        }
        const std::string screen = CurrentScreenName();
        // The match clock at its fastest: a match second each game millisecond.
        e.cClockSpeed = 1;
        const std::string last = seen.empty() ? "" : seen.back();
        if (e.matchstatus == 9 && Once("kit")) {
            m_Side = e.fixture && e.fixture->m_AwayTeam == gMyClubId ? 2 : 1;
            Grab("MatchScreenKit.png");
            kitsBefore = gKitCombination;
            ClickLater(gh_kitselectpanel_btn_changekits);
            Later([this] { kitsAfter = gKitCombination; });
            // Keyboard, mouse, keyboard and mouse, and round to the keyboard: no joypad is connected here.
            const vex_TButtonPtr icon =
                m_Side == 1 ? gh_kitselectpanel_btn_joycontrol1 : gh_kitselectpanel_btn_joycontrol2;
            for (int press = 0; press < 3; ++press) {
                Later([this, icon] { m_Icon = icon->gButtonImage; });
                ClickLater(icon);
                Later([this, icon] {
                    devices.push_back(gGlobalJoyDevice ? gGlobalJoyDevice->DeviceType : -1);
                    iconsChanged.push_back(icon->gButtonImage != m_Icon);
                });
            }
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 1 && screen == "clubscreen" && Once("team")) {
            // The player-manager has the computer pick his team, then confirms it.
            ClickLater(gh_clubsquad_btn_pickteam);
            ClickLater(gh_navpanel_btn_play);
        } else if (e.matchstatus == 3 && e.half == 1 && e.matchmin == 0 && Once("kickoff")) {
            kickOffState = StateText();
            squadRows1 = gh_matchsquad1_tbl_squad ? gh_matchsquad1_tbl_squad->CountItems() : 0;
            squadRows2 = gh_matchsquad2_tbl_squad ? gh_matchsquad2_tbl_squad->CountItems() : 0;
            statRows = gh_matchdata_tbl_matchdata ? gh_matchdata_tbl_matchdata->CountItems() : 0;
            // A captain gets a name of 20 letters: with his mark it is the longest a squad shows. (The side the
            // user picks on the team sheet has none.)
            for (const auto& club : {e.Club1, e.Club2})
                if (club && club->l_Squad)
                    for (const TPersonPtr& p : *club->l_Squad)
                        if (p->m_MatchCaptain) p->m_KnownName = kLongName;
            Grab("MatchScreenKickOff.png");
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 2 && e.half == 1 && e.matchmin >= 20 && Once("escape")) {
            PressEscapeLater();
        } else if (e.matchstatus == 3 && e.half == 1 && last == "escape" && Once("paused")) {
            pausedState = StateText();
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 3 && e.half == 2 && e.matchmin == 45 && screen == "matchscreen" &&
                   Once("halftime")) {
            halfTimeState = StateText();
            halfTimeEvents = gh_matchinfo_tbl_matchinfo ? gh_matchinfo_tbl_matchinfo->CountItems() : 0;
            ReadSquadCells(gh_matchsquad1_tbl_squad);
            ReadSquadCells(gh_matchsquad2_tbl_squad);
            Grab("MatchScreenHalfTime.png");
            // The team sheet of the user's side, home or away as the fixture list fell: his number 9 off, the
            // first substitute on, Play to confirm.
            ClickLater(m_Side == 1 ? gh_matchsquad1_btn_viewsquad : gh_matchsquad2_btn_viewsquad);
            Later([this] { ClickSquadRow(9, offName); });
            Later([this] { ClickSquadRow(11, subName); });
            ClickLater(gh_navpanel_btn_play);
            Later([this] {
                const auto& log = gh_matchinfo_tbl_matchinfo;
                eventsAfterSub = log ? log->CountItems() : 0;
                if (log && eventsAfterSub >= 2) {
                    loggedOn = log->GetText(eventsAfterSub - 2, 1);
                    loggedOff = log->GetText(eventsAfterSub - 1, 1);
                }
                Grab("MatchScreenSubstitution.png");
            });
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 2 && e.half == 2 && last == "halftime" && Once("second")) {
            offStillPlays = false;
            for (const TGameObjectPtr& object : *gGameObjects)
                if (auto player = std::dynamic_pointer_cast<TPlayer>(object); player && player->m_Person) {
                    const std::string name = player->m_Person->GetKnownName();
                    if (name == subName && player->GetX() >= float(e.SideLineL)) subOnPitch = true;
                    if (name == offName && player->GetX() >= float(e.SideLineL)) offStillPlays = true;
                }
        } else if (e.matchstatus == 2 && e.half == 2 && e.matchmin >= 60 && Once("escape2")) {
            PressEscapeLater();
        } else if (e.matchstatus == 3 && e.half == 2 && last == "escape2" && Once("skip")) {
            // Skip, answered Yes: the simulation plays the rest and full time writes the match.
            ClickLater(gh_navpanelmatch_btn_matchquit);
        } else if (e.matchstatus == 3 && e.half == 0 && last == "skip" && Once("fulltime")) {
            finishedState = StateText();
            ClickLater(gh_navpanelmatch_btn_matchplay);
        } else if (e.matchstatus == 3 && !m_Posted.size() && ++m_Stuck > 400) {
            // A halt this script does not know: resume it as Play would.
            m_Stuck = 0;
            ClickLater(gh_navpanelmatch_btn_matchplay);
        }
    }

private:
    std::vector<std::function<void()>> m_Posted;
    int m_Stuck = 0, m_Waiting = 0, m_LastPlayStatus = -1;
    int m_Side = 1;  // the user's side in the fixture
    TImagePtr m_Icon;

    void ReadSquadCells(const vex_TTablePtr& table)
    {
        if (!table || table->gColumns.size() < 3) return (void)(ADD_FAILURE() << "a squad table is missing");
        const vex_TTableColumn& names = *table->gColumns[1];
        SetImageFont(table->gFont);
        for (const vex_TTableItemPtr& row : table->gItems) {
            const std::string name = row->GetText(1);
            // A cell's text starts 3 pixels in, after the icon and a gap of 3 when there is one.
            const int room = names.GetWidth() - 3 - (row->GetImage(1) ? names.gImageWidth + 3 : 0);
            if (TextWidth(name) > room) cutNames.push_back(name + " " + std::to_string(TextWidth(name)));
            if (name.size() > 4 && name.compare(name.size() - 4, 4, " (C)") == 0) captains.push_back(name);
            if (std::atoi(row->GetText(2).c_str()) > 100) energiesAbove100.push_back(name + " " + row->GetText(2));
        }
        SetImageFont(nullptr);
    }
    static std::string StateText()
    {
        return gh_matchtimepanel_lbl_state ? gh_matchtimepanel_lbl_state->GetText() : "";
    }
    bool Once(const std::string& step)
    {
        if (std::find(seen.begin(), seen.end(), step) != seen.end()) return false;
        seen.push_back(step);
        return true;
    }
    void Later(std::function<void()> action) { m_Posted.push_back(std::move(action)); }
    void ClickAtLater(int x, int y)
    {
        Later([x, y] { Post(TWindowEvent::MOUSEMOVE, 0, x, y); });
        Later([x, y] { Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y); });
        Later([x, y] { Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x, y); });
        Later([] {});
        Later([] {});
    }
    void ClickLater(const vex_TGadgetPtr& gadget)
    {
        if (!gadget) {
            ADD_FAILURE() << "a gadget to click is missing";
            return;
        }
        ClickAtLater(gadget->AbsoluteX() + int(gadget->gW) / 2, gadget->AbsoluteY() + int(gadget->gH) / 2);
    }
    void PressEscapeLater()
    {
        Later([] { Post(TWindowEvent::KEYDOWN, KEY_ESCAPE); });
        Later([] { Post(TWindowEvent::KEYUP, KEY_ESCAPE); });
    }
    // A click on the club screen's team sheet row of the user's club's player with this selection number; the
    // clicks run next, before the steps already waiting.
    void ClickSquadRow(int selectionNo, std::string& name)
    {
        const auto& table = gh_clubsquad_tbl_squad;
        const std::shared_ptr<TClub> club = m_Side == 1 ? gMatchEngine->Club1 : gMatchEngine->Club2;
        TPersonPtr person;
        for (const TPersonPtr& p : *club->l_Squad)
            if (p->m_SelectionNo == selectionNo) person = p;
        if (!table || !person) return (void)(ADD_FAILURE() << "no team sheet row " << selectionNo);
        name = person->GetKnownName();
        int row = -1;
        for (size_t i = 0; i < table->gItems.size(); ++i)
            if (table->gItems[i]->GetData() == person->m_Id) row = int(i);
        if (row < 0) return (void)(ADD_FAILURE() << name << " is not on the team sheet");
        const int step = table->gIH + 2;
        const int x = table->AbsoluteX() + 60, y = table->AbsoluteY() + step + row * step + table->gOY + step / 2;
        std::vector<std::function<void()>> rest = std::move(m_Posted);
        m_Posted.clear();
        ClickAtLater(x, y);
        m_Posted.insert(m_Posted.end(), rest.begin(), rest.end());
    }
    static void Grab(const std::string& name)
    {
        const std::string path = BinaryPath("screens/" + name);
        GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
            if (pixmap) SavePixmapPNG(*pixmap, path, 5);
        });
    }
};

} // namespace

TEST(MatchScreenDisplay, ACareerMatchGoesFromTheKitScreenThroughPauseHalfTimeSubstitutionAndSkipToTheFixtureScreen)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(BinaryPath("screens"));
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchScreenDisplay", {"1"}), 0);
    // A player-manager picks his own team.
    gMyClassification = 1;
    SetDbInt("person", "classification", 1, gMyPersonId);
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

    const std::vector<std::string> road = {"kit",    "team",   "kickoff", "escape",  "paused",
                                           "halftime", "second", "escape2", "skip", "fulltime"};
    EXPECT_EQ(driver.seen, road);
    EXPECT_NE(driver.kitsAfter, driver.kitsBefore) << "the kit button moved on to the next combination";
    EXPECT_EQ(driver.devices, (std::vector<int>{2, 3, 0})) << "the device icon cycles the devices";
    EXPECT_EQ(driver.iconsChanged, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(driver.kickOffState, "Kick Off");
    EXPECT_GE(driver.squadRows1, 11);
    EXPECT_GE(driver.squadRows2, 11);
    EXPECT_EQ(driver.statRows, 14);
    EXPECT_EQ(driver.pausedState, "Paused");
    EXPECT_EQ(driver.halfTimeState, "Paused");
    EXPECT_TRUE(driver.cutNames.empty()) << ::testing::PrintToString(driver.cutNames);
    EXPECT_FALSE(driver.captains.empty());
    for (const std::string& captain : driver.captains) EXPECT_EQ(captain, std::string(kLongName) + " (C)");
    EXPECT_TRUE(driver.energiesAbove100.empty()) << ::testing::PrintToString(driver.energiesAbove100);
    EXPECT_EQ(driver.eventsAfterSub, driver.halfTimeEvents + 2) << "who came on and who went off";
    EXPECT_NE(driver.loggedOn.find(driver.subName), std::string::npos) << driver.loggedOn;
    EXPECT_NE(driver.loggedOff.find(driver.offName), std::string::npos) << driver.loggedOff;
    EXPECT_TRUE(driver.subOnPitch) << driver.subName;
    EXPECT_FALSE(driver.offStillPlays) << driver.offName;
    EXPECT_EQ(driver.finishedState, "Finished");
    EXPECT_FALSE(gMatchEngine);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    EXPECT_NE(table->GetText(table->SelectedItem(), 4), before) << "full time wrote the fixture's score";
    gRunning = 0;
    ShutDown();
}
