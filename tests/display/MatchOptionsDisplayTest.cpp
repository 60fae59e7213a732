// The match options screen in the real window: a halted whole-team match opens it, every choice is made with
// posted clicks, keys and pad presses and is in matchoptions row 1 at once, the screen is grabbed, Play
// returns to the match, F2 cycles the views in play without the player view, and the choices come back
// after the career is saved and loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Slider.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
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

const char* const kColumns[] = {"camposition", "camheight",    "camangle",   "camplayer",      "joytype",
                                "btn_up",      "btn_shoot",    "jbtn_shoot", "opmatchballcursor",
                                "opmatchteammatecursor",       "radarsize",  "playernames",    "autoselect",
                                "autopass",    "manualmovement", "manualkicks", "dribblingadvanced"};

std::map<std::string, int> StoredRow()
{
    std::map<std::string, int> row;
    for (const char* column : kColumns) row[column] = GetDbInt(column, "matchoptions", 1);
    return row;
}

void Post(TWindowEvent::TKind kind, int code, int x = 0, int y = 0)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void PostPad(uint32_t buttons)
{
    TWindowEvent pad;
    pad.m_Kind = TWindowEvent::JOYSTICK;
    pad.m_Buttons = buttons;
    PostWindowEvent(pad);
}

// The user's actions, one step a pass of whichever loop runs (the match's or a wait for a binding). A step
// that returns false is run again on the next pass.
class TScript {
public:
    using TStep = std::function<bool()>;
    void Add(TStep step) { m_Steps.push_back(std::move(step)); }
    void Do(std::function<void()> action) { Add([action] { return action(), true; }); }
    // A click at a point of the gadget: (fx, fy) from its top-left corner as fractions of its size.
    template <class T>
    void Click(const std::shared_ptr<T>* gadget, float fx = 0.5f, float fy = 0.5f)
    {
        auto point = std::make_shared<std::pair<int, int>>();
        Do([=] {
            const vex_TGadgetPtr g = *gadget;
            if (!g) return;
            *point = {g->AbsoluteX() + int(g->gW * fx), g->AbsoluteY() + int(g->gH * fy)};
            Post(TWindowEvent::MOUSEMOVE, 0, point->first, point->second);
        });
        Do([=] { Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, point->first, point->second); });
        Do([=] { Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, point->first, point->second); });
        Idle(1);
    }
    void Idle(int passes)
    {
        for (int i = 0; i < passes; ++i) Do([] {});
    }
    // Runs one step; true once every step has run.
    bool Pass()
    {
        if (m_Next >= m_Steps.size()) return true;
        if (m_Steps[m_Next]()) ++m_Next;
        return m_Next >= m_Steps.size();
    }
    size_t Left() const { return m_Steps.size() - m_Next; }

private:
    std::vector<TStep> m_Steps;
    size_t m_Next = 0;
};

// Repeats a press until the option shows it: the first ones may come before the wait for it has begun.
TScript::TStep PressUntil(std::function<void()> press, std::function<void()> release, const char* column, int value)
{
    auto pass = std::make_shared<int>(0);
    return [=] {
        if (GetDbInt(column, "matchoptions", 1) == value) return true;
        const int n = (*pass)++;
        if (n % 6 == 0) press();
        if (n % 6 == 2) release();
        return n > 600;
    };
}

// Between two readings the match clock counts for 100 ms at most, so a slow frame on a busy machine leaves
// no ever longer catch-up of steps behind it.
void BoundedMatchClock()
{
    auto last = std::make_shared<std::pair<int64_t, int64_t>>(MilliSecs(), MilliSecs());  // program, shown
    SetMatchClock([last] {
        const int64_t now = MilliSecs();
        last->second += std::min<int64_t>(now - last->first, 100);
        last->first = now;
        return last->second;
    });
}

std::string Text(const std::shared_ptr<vex_TLabel>& label) { return label ? label->GetText() : "<none>"; }
std::string Text(const std::shared_ptr<vex_TButton>& button) { return button ? Text(button->gLabel) : "<none>"; }

} // namespace

TEST(MatchOptionsDisplay, EveryChoiceIsStoredAtOnceComesBackAfterALoadAndF2CyclesTheViewsInPlay)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "MatchOptionsDisplay", {"1"}), 0);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(MainLoopPass());
    const std::map<std::string, int> before = StoredRow();
    ASSERT_EQ(before.at("joytype"), 0);
    ASSERT_EQ(JoyAttached(), 0) << "no pad on the test machine";

    TFixture fixture;
    fixture.m_HomeTeam = kMyClub;
    fixture.m_AwayTeam = kMyClub + 1;
    fixture.m_CompetitionId = GetDbInt("division", "club", kMyClub);
    fixture.m_MatchType = 1;

    TScript script;
    std::map<std::string, int> shown;  // what the screen holds just before Play
    std::map<std::string, std::string> captions;
    bool opened = false, grabbed = false;
    std::vector<int> viewsInPlay;
    // The screen opened from the halted match by Escape and the Options button.
    script.Add([] { return gMatchEngine && gMatchEngine->matchstatus == 2; });
    script.Do([] { Post(TWindowEvent::KEYDOWN, KEY_ESCAPE); });
    script.Do([] { Post(TWindowEvent::KEYUP, KEY_ESCAPE); });
    script.Add([] { return gMatchEngine && gMatchEngine->matchstatus == 3 && CurrentScreenName() == "matchscreen"; });
    script.Idle(2);
    script.Click(&gh_navpanelmatch_btn_matchoptions);
    script.Add([&, waited = 0]() mutable {
        opened = CurrentScreenName() == "matchoptionsscreen";
        return opened || ++waited > 50;
    });
    script.Idle(3);
    script.Click(&gh_matchoptionscampanel_btn_camposition);
    script.Click(&gh_matchoptionscampanel_sld_camheight, 0.97f);
    script.Click(&gh_matchoptionscampanel_sld_camangle, 0.02f);
    script.Click(&gh_matchoptionscursorspanel_sld_ballcursor, 0.97f);
    script.Click(&gh_matchoptionscursorspanel_sld_teammatecursor, 0.02f);
    script.Click(&gh_matchoptionscursorspanel_btn_radar);
    script.Click(&gh_matchoptionscursorspanel_btn_playernames);
    for (const auto* box : {&gh_matchoptionscontrolpanel_chk_receiverassist, &gh_matchoptionscontrolpanel_chk_autopass,
                            &gh_matchoptionscontrolpanel_chk_manualmovement, &gh_matchoptionscontrolpanel_chk_manualkicks,
                            &gh_matchoptionscontrolpanel_chk_dribblingadvanced})
        script.Click(box, 0.05f);
    // Up bound to W on the keyboard.
    script.Click(&gh_matchoptionscontrolpanel_btn_up);
    script.Add(PressUntil([] { Post(TWindowEvent::KEYDOWN, 87); }, [] { Post(TWindowEvent::KEYUP, 87); }, "btn_up", 87));
    script.Idle(3);
    script.Do([&] { captions["keyboard up"] = Text(gh_matchoptionscontrolpanel_lbl_up); });
    // A pad connected: the device button goes on to it, and shoot is bound to button 6.
    script.Do([] { PostPad(0); });
    script.Click(&gh_matchoptionscontrolpanel_btn_controls);
    script.Do([&] {
        captions["pad device"] = Text(gh_matchoptionscontrolpanel_btn_controls);
        captions["pad up"] = Text(gh_matchoptionscontrolpanel_lbl_up);
    });
    script.Click(&gh_matchoptionscontrolpanel_btn_shoot);
    script.Add(PressUntil([] { PostPad(1u << 6); }, [] { PostPad(0); }, "jbtn_shoot", 6));
    script.Idle(3);
    script.Do([&] { captions["pad shoot"] = Text(gh_matchoptionscontrolpanel_lbl_shoot); });
    // On to the mouse, then keyboard and mouse, where shoot is the mouse's.
    script.Click(&gh_matchoptionscontrolpanel_btn_controls);
    script.Click(&gh_matchoptionscontrolpanel_btn_controls);
    script.Do([&] {
        captions["both device"] = Text(gh_matchoptionscontrolpanel_btn_controls);
        captions["both shoot"] = Text(gh_matchoptionscontrolpanel_lbl_shoot);
        captions["both up"] = Text(gh_matchoptionscontrolpanel_lbl_up);
        captions["radar"] = Text(gh_matchoptionscursorspanel_btn_radar);
        captions["view"] = Text(gh_matchoptionscampanel_btn_camposition);
        shown = StoredRow();
        shown["slider camheight"] = gh_matchoptionscampanel_sld_camheight->GetValue();
        shown["slider camangle"] = gh_matchoptionscampanel_sld_camangle->GetValue();
        shown["slider ball"] = gh_matchoptionscursorspanel_sld_ballcursor->GetValue();
        shown["slider mates"] = gh_matchoptionscursorspanel_sld_teammatecursor->GetValue();
        shown["engine view"] = gMatchEngine->camdirection;
        shown["engine radar"] = gMatchEngine->radarsize;
        shown["engine autopass"] = gMatchEngine->autopass;
        shown["camplayer hidden"] = gh_matchoptionscampanel_chk_camplayer->gHidden;
        GrabPixmapAtFlip(0, 0, 800, 600, [&grabbed](const TPixmapPtr& pixmap) {
            if (pixmap) grabbed = SavePixmapPNG(*pixmap, BinaryPath("MatchOptionsScreen.png"), 5);
        });
    });
    script.Idle(3);
    // Play closes the options onto the match screen, and Play there goes back into play.
    script.Click(&gh_navpanelmatch_btn_matchplay);
    script.Add([] { return CurrentScreenName() == "matchscreen"; });
    script.Idle(2);
    script.Click(&gh_navpanelmatch_btn_matchplay);
    // In play F2 goes through the views; the whole team is never given the player view.
    for (int press = 0; press < 6; ++press) {
        script.Add([] { return gMatchEngine && gMatchEngine->matchstatus == 2; });
        script.Do([] { Post(TWindowEvent::KEYDOWN, 113); });
        script.Do([] { Post(TWindowEvent::KEYUP, 113); });
        script.Idle(2);
        script.Do([&] { viewsInPlay.push_back(gMatchEngine->camdirection); });
    }
    script.Do([] { gMatchEngine->matchstatus = 0; });

    int passes = 0;
    bool kickedOff = false;
    SetModalPassHook([&] {
        if (++passes > 20000 && gMatchEngine) gMatchEngine->matchstatus = 0;
        // Play on the kit screen, the team sheet and at the kick-off, until the match first runs.
        if (gMatchEngine && gMatchEngine->matchstatus == 2) kickedOff = true;
        if (!kickedOff) PressPlayOnMatchScreens();
        script.Pass();
    });
    BoundedMatchClock();
    StartMatchScreen(fixture, 1, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);

    ASSERT_TRUE(opened);
    ASSERT_EQ(script.Left(), 0u) << "every step ran";
    EXPECT_TRUE(grabbed);
    EXPECT_TRUE(FileExists(BinaryPath("MatchOptionsScreen.png")));

    // Every choice is in the row at once, as the screen shows it.
    EXPECT_EQ(shown["camposition"], shown["engine view"]);
    EXPECT_NE(shown["camposition"], before.at("camposition"));
    EXPECT_NE(shown["camposition"], 4);
    EXPECT_EQ(shown["camplayer hidden"], 1) << "no player tracking for the whole team";
    EXPECT_EQ(shown["camheight"], shown["slider camheight"]);
    EXPECT_GT(shown["camheight"], before.at("camheight"));
    EXPECT_EQ(shown["camangle"], shown["slider camangle"]);
    EXPECT_LT(shown["camangle"], before.at("camangle"));
    EXPECT_EQ(shown["opmatchballcursor"], shown["slider ball"]);
    EXPECT_GT(shown["opmatchballcursor"], before.at("opmatchballcursor"));
    EXPECT_EQ(shown["opmatchteammatecursor"], shown["slider mates"]);
    EXPECT_LT(shown["opmatchteammatecursor"], before.at("opmatchteammatecursor"));
    EXPECT_EQ(shown["radarsize"], (before.at("radarsize") + 1) % 3);
    EXPECT_EQ(shown["radarsize"], shown["engine radar"]);
    EXPECT_EQ(shown["playernames"], (before.at("playernames") + 1) % 4);
    for (const char* column : {"autoselect", "autopass", "manualmovement", "manualkicks", "dribblingadvanced"})
        EXPECT_EQ(shown[column], 1 - before.at(column)) << column;
    EXPECT_EQ(shown["engine autopass"], shown["autopass"]);
    EXPECT_EQ(shown["btn_up"], 87);
    EXPECT_EQ(shown["jbtn_shoot"], 6);
    EXPECT_EQ(shown["joytype"], 3);
    EXPECT_EQ(captions["keyboard up"], "W");
    EXPECT_EQ(captions["pad device"], "Joypad");
    EXPECT_EQ(captions["pad up"], "");
    EXPECT_EQ(captions["pad shoot"], "Button 6");
    EXPECT_EQ(captions["both device"], "Keyboard+Mouse");
    EXPECT_EQ(captions["both shoot"], "Mouse 1 + Mouse 2");
    EXPECT_EQ(captions["both up"], "W");
    EXPECT_EQ(captions["radar"], std::vector<std::string>({"Off", "Small", "Large"})[size_t(shown["radarsize"])]);

    ASSERT_EQ(viewsInPlay.size(), 6u);
    for (size_t i = 0; i < viewsInPlay.size(); ++i) {
        const int previous = i == 0 ? shown["camposition"] : viewsInPlay[i - 1];
        EXPECT_EQ(viewsInPlay[i], previous == 3 ? 0 : previous + 1) << i;
    }

    // Play saved the career: what the screen chose comes back from the file.
    std::map<std::string, int> expected = StoredRow();
    for (const char* column : kColumns) {
        if (std::string(column) != "camposition") {
            EXPECT_EQ(expected[column], shown[column]) << column;
        }
    }
    // A career saved mid-match holds substitutes' match-time numbers; the load gives them squad numbers.
    const auto squadNumbers = [] {
        std::multiset<int> numbers;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT selectionno FROM person WHERE club = " + std::to_string(kMyClub));
        while (gDB.StepQuery(stmt) == CSQL_ROW) numbers.insert(gDB.PInt(stmt, "selectionno"));
        gDB.FinalizeQuery(stmt);
        return numbers;
    };
    std::multiset<int> numbersBefore = squadNumbers();
    ASSERT_EQ(numbersBefore.count(11), 1u);
    ASSERT_EQ(numbersBefore.count(12), 1u);
    numbersBefore.erase(11);
    numbersBefore.erase(12);
    // The two lowest numbers from 16 that nobody else holds.
    std::multiset<int> numbersExpected = numbersBefore;
    for (int number = 16, given = 0; given < 2; ++number) {
        if (!numbersBefore.count(number)) numbersExpected.insert(number), ++given;
    }
    gDB.Query("UPDATE person SET selectionno = 101 WHERE id = (SELECT id FROM person WHERE club = " +
              std::to_string(kMyClub) + " AND selectionno = 11)");
    gDB.Query("UPDATE person SET selectionno = 102 WHERE id = (SELECT id FROM person WHERE club = " +
              std::to_string(kMyClub) + " AND selectionno = 12)");
    SaveGame();
    gDB.Query("UPDATE matchoptions SET camheight = 2, radarsize = 0, autopass = 7, btn_up = 1, jbtn_shoot = 1 WHERE id = 1");
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(StoredRow(), expected);
    EXPECT_EQ(squadNumbers(), numbersExpected);
    gRunning = 0;
    ShutDown();
}
