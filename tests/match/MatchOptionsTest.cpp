// The match options headless: the device button, the bindings by posted key and pad presses (and the waits
// that end without one), the camera sliders and views, the radar and name cycles and the assistance switches,
// each in matchoptions row 1 at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "data/NewCareerDatabase.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/CheckBox.h"
#include "gui/Slider.h"
#include "match/MatchOptions.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Scene3D.h"
#include "players/TJoyDevice.h"
#include "shell/GadgetHandles.h"

namespace {

// Reads the column back from row 1 through the database, so an expectation on it fails if a change
// reached the engine or the device but was not stored.
int Stored(const char* column) { return GetDbInt(column, "matchoptions", 1); }

// A whole press: the same event goes out first as KEYDOWN and then as KEYUP with the same code, so
// the key is not left down for a later wait.
void PostKey(int code)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::KEYDOWN;
    event.m_Code = code;
    PostWindowEvent(event);
    event.m_Kind = TWindowEvent::KEYUP;
    PostWindowEvent(event);
}

// The pad on port 0 with these buttons down (a bit a button).
void PostPad(uint32_t buttons)
{
    // A post with no buttons is also how the tests connect a pad: once PollSystem has taken it,
    // the device button offers type 1.
    TWindowEvent event;
    event.m_Kind = TWindowEvent::JOYSTICK;
    event.m_Buttons = buttons;
    PostWindowEvent(event);
}

// Gives each test an engine that has loaded its options from a fresh in-memory database. The
// option functions work on globals (gDB, the gadget handles, the input state), so the fixture sets
// these up and puts them back.
class MatchOptionsTest : public TMatchSceneTest {
protected:
    void SetUp() override
    {
        TMatchSceneTest::SetUp();
        // A failed ASSERT in the base only leaves the base's SetUp; without this return the lines
        // below would go on with a half-built scene.
        if (HasFatalFailure()) return;
        ResetInput();
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        CreateOptionsTables();
        gCamera = CreateCamera();
        m_Engine->matchstatus = 3;
        // Comes after the tables are created, because it reads the matchoptions row.
        m_Engine->LoadMatchOptions();
    }
    void TearDown() override
    {
        // The hook, the stepped clock and the slider and check box handles are globals that
        // outlive the fixture; left set, they would leak into the next test.
        SetModalPassHook(nullptr);
        SetSteppedClock(false);
        gh_matchoptionscampanel_sld_camheight.reset();
        gh_matchoptionscampanel_sld_camangle.reset();
        gh_matchoptionscampanel_chk_camplayer.reset();
        ResetInput();
        gDB.Close();
        TMatchSceneTest::TearDown();
    }
    // Runs the control's redefinition with the hook acting the user while it waits; the passes it waited.
    int Redefine(int control, const std::function<void(int pass)>& user)
    {
        int passes = 0;
        // The count is raised before the user acts, so the first pass is 1, and a result of 0
        // means the control never waited. The lambda refers to locals of this call, which is why
        // the hook is taken off again before returning.
        SetModalPassHook([&] { user(++passes); });
        RedefineControl(control);
        SetModalPassHook(nullptr);
        return passes;
    }
};

TEST_F(MatchOptionsTest, TheDeviceButtonOffersTheJoypadOnlyWhileOneIsConnected)
{
    ASSERT_EQ(JoyAttached(), 0) << "no pad on the test machine";
    std::vector<int> types;
    // The type moves on by one and wraps after 3: 0 is the keyboard, 1 the joypad, 2 the mouse, 3
    // keyboard and mouse. With no pad, 1 is skipped, so the step after 0 is 2.
    for (int press = 0; press < 4; ++press) RedefineControl(0), types.push_back(Stored("joytype"));
    EXPECT_EQ(types, (std::vector<int>{2, 3, 0, 2})) << "keyboard, mouse, keyboard and mouse, keyboard";

    // The presses above ended on type 2; back at 0, the second round starts from the keyboard and
    // shows 1 coming in between 0 and 2.
    gDB.Query("UPDATE matchoptions SET joytype = 0 WHERE id = 1");
    PostPad(0);
    PollSystem();
    types.clear();
    for (int press = 0; press < 4; ++press) RedefineControl(0), types.push_back(Stored("joytype"));
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(gGlobalJoyDevice->DeviceType, 0) << "the global device follows every change";
}

TEST_F(MatchOptionsTest, EachBindingTakesThePressOfItsDeviceAndNoneWhereTheDeviceBindsNothing)
{
    PostPad(0);
    PollSystem();
    struct TCase {
        int type, control;
        int key;          // posted key, 0 for none
        uint32_t pad;     // posted pad buttons, 0 for none
        const char* column;
        int expected;     // the column after the press
        bool waited;
    };
    // Controls 1 to 4 are up, right, down and left, then 5 shoot, 6 pass, 7 lob, 8 call and 9
    // sprint. Where waited is false, the expected number is what a new row holds (38 for up, 67
    // for lob, 88 for pass), so the posted key must not turn up there.
    const std::vector<TCase> cases = {
        {0, 1, 87, 0, "btn_up", 87, true},          {0, 4, 65, 0, "btn_left", 65, true},
        {0, 5, 74, 0, "btn_shoot", 74, true},        {0, 9, KEY_RSHIFT, 0, "btn_sprint", KEY_RSHIFT, true},
        {3, 2, 68, 0, "btn_right", 68, true},        {3, 8, 77, 0, "btn_call", 77, true},
        {3, 6, 75, 0, "btn_pass", 88, false},        {2, 1, 87, 0, "btn_up", 38, false},
        {2, 7, 76, 0, "btn_lob", 67, false},         {1, 1, 87, 0, "btn_up", 38, false},
        // The highest button down is taken.
        {1, 5, 0, (1u << 4) | (1u << 9), "jbtn_shoot", 9, true}, {1, 8, 0, 1u << 14, "jbtn_call", 14, true},
    };
    for (const TCase& test : cases) {
        // A new row for each case, so that a binding stored by one case cannot pass for the result
        // of the next.
        gDB.Query("DELETE FROM matchoptions");
        CreateOptionsTables();
        gDB.Query("UPDATE matchoptions SET joytype = " + std::to_string(test.type) + " WHERE id = 1");
        // Releases the buttons an earlier pad case left down, which the next wait could otherwise
        // take for its press, and keeps the pad connected.
        PostPad(0);
        PollSystem();
        bool asked = false;
        // The hook runs only while the control waits, so asked stays false for a binding the
        // device does not have. The press comes in pass 2, when the wait is under way, and the
        // close request after pass 100 ends a wait that missed its press instead of hanging the
        // run.
        Redefine(test.control, [&](int pass) {
            asked = true;
            if (pass == 2 && test.key) PostKey(test.key);
            if (pass == 2 && test.pad) PostPad(test.pad);
            if (pass > 100) PostCloseRequest();
        });
        const std::string what = std::to_string(test.type) + "/" + std::to_string(test.control);
        EXPECT_EQ(Stored(test.column), test.expected) << what;
        EXPECT_EQ(asked, test.waited) << what << ": a binding the device has not waits for a press";
    }
    // The last case bound call to button 14, and the global device has to carry it as well as the
    // row.
    EXPECT_EQ(gGlobalJoyDevice->jbtn_call, 14);
}

TEST_F(MatchOptionsTest, APadButtonNotPressedInTenSecondsIsStoredAsUnbound)
{
    PostPad(0);
    PollSystem();
    gDB.Query("UPDATE matchoptions SET joytype = 1 WHERE id = 1");
    SetSteppedClock(true);
    // Each pass moves the clock on by 500 ms, so ten seconds take 10000 / 500 = 20 passes; the
    // bounds leave one pass either way.
    const int passes = Redefine(6, [](int) { StepClock(500); });
    EXPECT_EQ(Stored("jbtn_pass"), -1);
    EXPECT_GE(passes, 19);
    EXPECT_LE(passes, 21);
    EXPECT_EQ(gGlobalJoyDevice->jbtn_pass, -1);
}

TEST_F(MatchOptionsTest, ClosingTheWindowWhileAKeyIsAwaitedLeavesTheBindingAsItWas)
{
    Redefine(3, [](int pass) {
        if (pass == 3) PostCloseRequest();
    });
    // 40 is the down key of a new row.
    EXPECT_EQ(Stored("btn_down"), 40);
    EXPECT_EQ(AppTerminate(), 1) << "the close request stays for the match loop";
}

TEST_F(MatchOptionsTest, TheCameraSlidersSetDistanceAndElevationAndAreStoredAtOnce)
{
    // ApplyCameraSliders takes no arguments and reads the global handles, so the sliders must
    // exist before it is called. Their ranges end at 10 for the height and 9 for the angle.
    gh_matchoptionscampanel_sld_camheight = CreateSlider("sld_camheight", 0, 0, 200, 1, 1, 10, 1, nullptr);
    gh_matchoptionscampanel_sld_camangle = CreateSlider("sld_camangle", 0, 0, 200, 1, 1, 9, 1, nullptr);
    struct TCase {
        int height, angle;
        float dist, rot;
    };
    // The distances fit 1100 + 400 * height and the elevations 10 * angle: height 5 gives 1100 +
    // 2000 = 3100 and angle 4 gives 40 degrees.
    for (const TCase& test : {TCase{10, 9, 5100, 90}, TCase{1, 1, 1500, 10}, TCase{5, 4, 3100, 40}}) {
        gh_matchoptionscampanel_sld_camheight->SetValue(test.height);
        gh_matchoptionscampanel_sld_camangle->SetValue(test.angle);
        ApplyCameraSliders();
        EXPECT_FLOAT_EQ(m_Engine->camdist, test.dist);
        EXPECT_FLOAT_EQ(m_Engine->camrot, test.rot);
        EXPECT_EQ(Stored("camheight"), test.height);
        EXPECT_EQ(Stored("camangle"), test.angle);
    }
}

TEST_F(MatchOptionsTest, TheViewsCycleAndTheWholeTeamNeverGetsThePlayerView)
{
    gh_matchoptionscampanel_chk_camplayer = CreateCheckBox("chk_camplayer", "", 0, 0, 0, nullptr);
    for (int teamMode : {0, 1}) {
        m_Engine->teammode = teamMode;
        m_Engine->camdirection = 0;
        std::vector<int> views;
        for (int press = 0; press < 5; ++press) CycleCameraDirection(), views.push_back(Stored("camposition"));
        // View 4 is the player's. With team mode off the cycle runs through it before wrapping to
        // 0; with team mode on it wraps after 3.
        const std::vector<int> expected = teamMode ? std::vector<int>{1, 2, 3, 0, 1} : std::vector<int>{1, 2, 3, 4, 0};
        EXPECT_EQ(views, expected) << teamMode;
        EXPECT_EQ(gh_matchoptionscampanel_chk_camplayer->gHidden != 0, teamMode != 0) << teamMode;
    }
    // A stored player view is not taken into a whole-team match either.
    gDB.Query("UPDATE matchoptions SET camposition = 4 WHERE id = 1");
    // Team mode is still 1 from the loop's last round, so loading the stored 4 must put both the
    // engine and the row back to 0.
    m_Engine->LoadMatchOptions();
    EXPECT_EQ(m_Engine->camdirection, 0);
    EXPECT_EQ(Stored("camposition"), 0);
}

TEST_F(MatchOptionsTest, RadarNamesAndTheAssistanceSwitchesAreStoredAtOnce)
{
    std::vector<int> radar, names;
    // Both cycles start at their highest value, 2 for the radar and 3 for the names, so the first
    // press wraps to 0 and the last returns to the start.
    for (int press = 0; press < 3; ++press) CycleRadarSize(), radar.push_back(Stored("radarsize"));
    for (int press = 0; press < 4; ++press) CyclePlayerNames(), names.push_back(Stored("playernames"));
    EXPECT_EQ(radar, (std::vector<int>{0, 1, 2})) << "from the new career's large radar";
    EXPECT_EQ(names, (std::vector<int>{0, 1, 2, 3})) << "from the new career's panel";

    // A pointer to the function and one to the engine's field let a single loop check each switch
    // against its own column.
    struct TCase {
        int (*toggle)();
        int TMatchEngine::*field;
        const char* column;
    };
    for (const TCase& test : {TCase{ToggleAutoSelect, &TMatchEngine::receiverassistance, "autoselect"},
                              TCase{ToggleAutoPass, &TMatchEngine::autopass, "autopass"},
                              TCase{ToggleManualMovement, &TMatchEngine::manualmovement, "manualmovement"},
                              TCase{ToggleManualKicks, &TMatchEngine::manualkicks, "manualkicks"},
                              TCase{ToggleDribblingAdvanced, &TMatchEngine::cDribblingAdvanced, "dribblingadvanced"}}) {
        // The switches hold 0 or 1, so 1 - before is the other state whatever the default is. The
        // second toggle checks the way back.
        const int before = (*m_Engine).*test.field;
        test.toggle();
        EXPECT_EQ((*m_Engine).*test.field, 1 - before) << test.column;
        EXPECT_EQ(Stored(test.column), 1 - before) << test.column;
        test.toggle();
        EXPECT_EQ(Stored(test.column), before) << test.column;
    }
}

} // namespace
