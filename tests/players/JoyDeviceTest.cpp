// Controller devices: the keyboard stick's steps, grace time and fall-back, the joypad's posted axes and
// buttons, the mouse stick, the sprint tap that knocks the ball on, the call toggle, kick priority, the
// eight-way snap, bindings out of range, and the global device loaded from the match options.
#include <gtest/gtest.h>

#include <cmath>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Input.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"

namespace {

// The event is only posted; the tests look at its effect after the next Step. A key stays down
// until its KEYUP is posted.
void Key(int code, bool down)
{
    TWindowEvent event;
    event.m_Kind = down ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
    event.m_Code = code;
    PostWindowEvent(event);
}

// Each event carries the whole state of the pad, with button n as bit n, so Pad(0, 0) centres the
// stick and lets go of every button.
void Pad(float x, float y, uint32_t buttons = 0)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::JOYSTICK;
    event.m_Port = 0;
    event.m_Axes[0] = x;
    event.m_Axes[1] = y;
    event.m_Buttons = buttons;
    PostWindowEvent(event);
}

// The position is in screen pixels. Step puts the player at (400, 300), so the stick follows from
// the offset to that point.
void MouseAt(int x, int y)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::MOUSEMOVE;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

// Input, clock, screen size and match engine are globals that the device reads, so each test sets
// them up afresh and drops the engine and game objects afterwards.
class JoyDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetInput();
        gScreenWidth = 800;
        gScreenHeight = 600;
        // With the last direction key at 0, a clock at 10000 is far beyond the 300 ms grace time,
        // so no earlier press still counts.
        gMatchMillisecs = 10000;
        TJoyDevice::s_LastDirectionKeyTime = 0;
        gMatchEngine = std::make_shared<TMatchEngine>();
        // Status 1 is open play, where a released keyboard stick is held for the grace time.
        gMatchEngine->PlayStatus = 1;
        gMatchEngine->cCallWait = 1000;
        gMatchEngine->cTurningCircle = 1;
        gMatchEngine->manualmovement = 1;
        m_Device.cKeyboardResponse = 300;
    }
    void TearDown() override
    {
        ResetInput();
        gMatchEngine.reset();
        gGameObjects.reset();
    }
    // One step of the device, the game clock moved on by 20 ms first.
    void Step(int facing = 0)
    {
        // The clock moves before the update, so the device sees the new time.
        gMatchMillisecs += 20;
        m_Device.Update(facing, 400, 300);
    }
    TJoyDevice m_Device;
};

} // namespace

TEST_F(JoyDeviceTest, TheKeyboardStickStepsOutWaitsItsGraceTimeThenCollapsesToTheFacing)
{
    Key(KEY_RIGHT, true);
    // Each step adds 0.2, so three give 0.6.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_NEAR(m_Device.axis_x, 0.6f, 1e-5);
    EXPECT_NEAR(m_Device.direction, 0, 1e-3);
    Key(KEY_RIGHT, false);
    // Released in open play: held for the grace time after the last press.
    const int released = gMatchMillisecs;
    // The condition looks at the time the coming Step will set. It allows 15 steps, from 20 to 300
    // ms after the release; the one after the loop comes at 320 ms and collapses the stick.
    while (gMatchMillisecs + 20 - released <= 300) {
        Step(123);
        ASSERT_NEAR(m_Device.axis_x, 0.6f, 1e-5) << gMatchMillisecs - released;
    }
    Step(123);
    EXPECT_LT(m_Device.axis_x, 0.001f);
    Step(123);
    EXPECT_EQ(m_Device.axis_x, 0);
    EXPECT_EQ(m_Device.inputvectorlength, 0);
    // With the stick at rest the heading is the facing passed to Step.
    EXPECT_FLOAT_EQ(m_Device.direction, 123);
}

TEST_F(JoyDeviceTest, OutsideOpenPlayTheKeyboardStickCollapsesAtOnce)
{
    gMatchEngine->PlayStatus = 5;
    Key(KEY_DOWN, true);
    Step();
    Step();
    EXPECT_NEAR(m_Device.axis_y, 0.4f, 1e-5);
    EXPECT_NEAR(m_Device.direction, 90, 1e-3);
    Key(KEY_DOWN, false);
    // Two steps are only 40 ms, well inside the grace time, so the zero shows that no grace
    // applies here.
    Step();
    Step();
    EXPECT_EQ(m_Device.axis_y, 0);
}

TEST_F(JoyDeviceTest, LettingGoOfOneAxisWhileHoldingTheOtherFallsBackByHalfASteps)
{
    Key(KEY_RIGHT, true);
    Key(KEY_UP, true);
    // Five steps of 0.2 bring each axis to its full 1; the diagonal does not shorten them.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_NEAR(m_Device.axis_x, 1.0f, 1e-5);
    EXPECT_NEAR(m_Device.axis_y, -1.0f, 1e-5);
    Key(KEY_RIGHT, false);
    // The released axis falls by 0.1 a step while the held one stays full.
    for (float x : {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f}) {
        Step();
        EXPECT_NEAR(m_Device.axis_x, x, 1e-4);
        EXPECT_NEAR(m_Device.axis_y, -1.0f, 1e-5);
    }
    // No further than the step: what is left stays.
    Step();
    // Rounding decides where near 0.2 the fall ends, so the value reached is compared with itself
    // after one more step.
    const float left = m_Device.axis_x;
    EXPECT_LE(left, 0.2f + 1e-4);
    Step();
    EXPECT_EQ(m_Device.axis_x, left);
}

TEST_F(JoyDeviceTest, ThePostedJoypadDrivesTheSticksAndButtonsWithItsDeadZone)
{
    m_Device.DeviceType = 1;
    // 0.15 lies inside the dead zone and reads as 0, while -0.5 comes through unscaled.
    Pad(0.15f, -0.5f);
    Step();
    EXPECT_EQ(m_Device.axis_x, 0);
    EXPECT_FLOAT_EQ(m_Device.axis_y, -0.5f);
    EXPECT_NEAR(m_Device.direction, 270, 1e-3);
    // Pass, shoot and sprint buttons by their bindings.
    Pad(1, 0, 1u << m_Device.jbtn_pass | 1u << m_Device.jbtn_shoot | 1u << m_Device.jbtn_sprint);
    Step();
    EXPECT_FLOAT_EQ(m_Device.axis_x, 1);
    EXPECT_EQ(m_Device.b_passing, 1);
    EXPECT_EQ(m_Device.b_shooting, 1);
    EXPECT_EQ(m_Device.b_lobbing, 0);
    EXPECT_EQ(m_Device.b_chasing, 1);
    EXPECT_EQ(m_Device.b_sprinting, 1);
    // Pass and shoot are both down, and the shot wins.
    EXPECT_EQ(m_Device.Kicking(), 1);
    // The joypad never reads the keyboard.
    Pad(0, 0);
    Key(m_Device.btn_shoot, true);
    Step();
    EXPECT_EQ(m_Device.b_shooting, 0);
    EXPECT_EQ(m_Device.inputvectorlength, 0);
}

TEST_F(JoyDeviceTest, ACallTogglesThenExpiresAfterTheCallWait)
{
    m_Device.DeviceType = 1;
    const uint32_t call = 1u << m_Device.jbtn_call;
    Pad(0, 0, call);
    Step();
    const int called = gMatchMillisecs;
    // The field keeps the clock time of the call rather than a 1, so its age can be measured.
    EXPECT_EQ(m_Device.b_calling, called);
    EXPECT_EQ(m_Device.b_chasing, 1);
    // A second press takes the call back.
    Pad(0, 0);
    // A step with the button up separates the two presses, so the second counts as a new one.
    Step();
    Pad(0, 0, call);
    Step();
    EXPECT_EQ(m_Device.b_calling, 0);
    Pad(0, 0);
    Step();
    Pad(0, 0, call);
    Step();
    EXPECT_NE(m_Device.b_calling, 0);
    // Step adds another 20 ms, so the call is 1021 ms old, past the wait of 1000.
    gMatchMillisecs += 1001;
    Pad(0, 0);
    Step();
    EXPECT_EQ(m_Device.b_calling, 0);
}

TEST_F(JoyDeviceTest, ATapOfSprintKnocksTheBallOnForOneStepButAHoldDoesNot)
{
    struct TCase {
        int heldSteps;
        bool knocks;
    };
    // At 20 ms a step the limit lies between 49 steps (980 ms) and 50 (1000 ms).
    for (const TCase& test : {TCase{1, true}, TCase{10, true}, TCase{49, true}, TCase{50, false}, TCase{80, false}}) {
        // The device itself is carried from case to case, so the last step of each case also has
        // to leave the knock and its count at zero.
        ResetInput();
        Key(m_Device.btn_sprint, true);
        for (int i = 0; i < test.heldSteps; ++i) Step();
        EXPECT_EQ(m_Device.b_sprinting, 1);
        EXPECT_EQ(m_Device.b_knocking, 0);
        Key(m_Device.btn_sprint, false);
        Step();
        // The knock appears in the step that sees the release, since only then is the length of
        // the press known.
        EXPECT_EQ(m_Device.b_knocking, test.knocks ? 1 : 0) << test.heldSteps;
        EXPECT_EQ(m_Device.Kicking(), test.knocks ? 4 : 0);
        Step();
        EXPECT_EQ(m_Device.b_knocking, 0);
        EXPECT_EQ(m_Device.knockingcount, 0);
    }
}

TEST_F(JoyDeviceTest, TheMouseStickIsTheDistanceFromThePlayerAndFullAtTheEdges)
{
    m_Device.DeviceType = 2;
    // h = 600 / 5 = 120 pixels.
    MouseAt(400 + 60, 300);
    Step();
    // 60 of 120 pixels is half a stick, not enough to sprint.
    EXPECT_FLOAT_EQ(m_Device.axis_x, 0.5f);
    EXPECT_EQ(m_Device.axis_y, 0);
    EXPECT_EQ(m_Device.b_sprinting, 0);
    // 360 pixels would be three full sticks; the length is capped at 1.
    MouseAt(400 + 360, 300);
    Step();
    EXPECT_FLOAT_EQ(m_Device.inputvectorlength, 1);
    EXPECT_EQ(m_Device.b_sprinting, 1);
    EXPECT_NEAR(m_Device.direction, 0, 1e-3);
    MouseAt(5, 300);
    Step();
    // The pointer is left of the player, yet the axis is +1: near the edge it tells how far the
    // stick is pushed, not which way.
    EXPECT_FLOAT_EQ(m_Device.axis_x, 1);
    EXPECT_EQ(m_Device.b_sprinting, 1);
    // The heading comes from the pointer: straight down the screen.
    MouseAt(400, 500);
    Step();
    EXPECT_NEAR(m_Device.direction, 90, 1e-3);
}

TEST_F(JoyDeviceTest, MouseButtonsPassLobAndShootAndAShotStaysWhileOneButtonIsDown)
{
    m_Device.DeviceType = 2;
    // Button events carry a position too. Placing it on the player keeps the stick at rest.
    auto button = [](int which, bool down) {
        TWindowEvent event;
        event.m_Kind = down ? TWindowEvent::MOUSEDOWN : TWindowEvent::MOUSEUP;
        event.m_Code = which;
        event.m_X = 400;
        event.m_Y = 300;
        PostWindowEvent(event);
    };
    button(MOUSE_LEFT, true);
    Step();
    EXPECT_EQ(m_Device.Kicking(), 2);
    button(MOUSE_RIGHT, true);
    Step();
    // With both buttons down the two kicks become one shot, and the pass already begun is cleared.
    EXPECT_EQ(m_Device.Kicking(), 1);
    EXPECT_EQ(m_Device.b_passing, 0);
    button(MOUSE_LEFT, false);
    Step();
    // The right button alone would be a lob, and that flag is set, but the shot holds until both
    // buttons are up.
    EXPECT_EQ(m_Device.b_shooting, 1);
    EXPECT_EQ(m_Device.b_lobbing, 1);
    button(MOUSE_RIGHT, false);
    Step();
    EXPECT_EQ(m_Device.Kicking(), 0);
}

TEST_F(JoyDeviceTest, TheArrowsAimWhileTheComputerRunsAndTheMouseAimsWithTheKeyboardRunning)
{
    gMatchEngine->manualmovement = 0;
    Key(KEY_LEFT, true);
    Step();
    Step();
    EXPECT_NEAR(m_Device.axis_u, -0.4f, 1e-5);
    Key(KEY_LEFT, false);
    Step();
    // The aim falls back by half a step, from -0.4 to -0.3, as the running stick does.
    EXPECT_NEAR(m_Device.axis_u, -0.3f, 1e-5);
    // With manual movement on the arrows leave the aim alone.
    gMatchEngine->manualmovement = 1;
    Key(KEY_LEFT, true);
    Step();
    EXPECT_NEAR(m_Device.axis_u, -0.3f, 1e-5);
    Key(KEY_LEFT, false);
    // Keyboard and mouse: the keys run, the pointer aims.
    m_Device.DeviceType = 3;
    // The aim left by the arrows is cleared so that the values below come from the pointer alone.
    m_Device.axis_u = m_Device.axis_r = 0;
    Key(KEY_UP, true);
    MouseAt(400, 300 + 60);
    Step();
    EXPECT_NEAR(m_Device.axis_y, -0.2f, 1e-5);
    EXPECT_FLOAT_EQ(m_Device.axis_r, 0.5f);
    EXPECT_NEAR(m_Device.direction2, 90, 1e-3);
}

TEST_F(JoyDeviceTest, BindingsOutsideTheKeyAndButtonRangesAreNeverHeld)
{
    // kKeyCodes is the first value past the key range; the negative ones lie below it.
    for (int binding : {-1, -200, kKeyCodes, 100000}) {
        m_Device.DeviceType = 0;
        m_Device.btn_shoot = binding;
        m_Device.btn_sprint = binding;
        Step();
        EXPECT_EQ(m_Device.b_shooting, 0) << binding;
        EXPECT_EQ(m_Device.b_sprinting, 0) << binding;
        m_Device.DeviceType = 1;
        m_Device.jbtn_pass = binding;
        // All 32 buttons are down, so a binding wrapped into the valid range would read as held.
        Pad(0, 0, 0xFFFFFFFFu);
        Step();
        EXPECT_EQ(m_Device.b_passing, 0) << binding;
    }
}

TEST_F(JoyDeviceTest, KickingAnswersByPriorityAndTheHeadingSnapsToEightWays)
{
    m_Device.b_passing = 1;
    m_Device.b_shooting = 1;
    EXPECT_EQ(m_Device.Kicking(), 1);
    m_Device.ResetKicks();
    EXPECT_EQ(m_Device.Kicking(), 0);
    struct TCase {
        float heading, snapped;
    };
    // Each of the eight ways takes in its lower bound: 22.5 gives 45 and 22.4 gives 0. Headings
    // outside the circle are not wrapped first, as 400 would then be 40 and snap to 45.
    for (const TCase& test : {TCase{22.5f, 45}, TCase{22.4f, 0}, TCase{67.4f, 45}, TCase{67.5f, 90},
                              TCase{200, 180}, TCase{292.5f, 315}, TCase{337.4f, 315}, TCase{337.5f, 0},
                              TCase{400, 0}, TCase{-10, 0}}) {
        // The heading is changed in place, so a copy is passed and the original stays for the
        // message.
        float heading = test.heading;
        TJoyDevice::EightWayDirection(heading);
        EXPECT_FLOAT_EQ(heading, test.snapped) << test.heading;
    }
}

TEST_F(JoyDeviceTest, TheCameraViewTurnsTheRunningHeading)
{
    gMatchEngine->matchstatus = 3;
    gMatchEngine->localPlayer = std::make_shared<TPlayer>();
    struct TCase {
        int view;
        float heading;
    };
    // The key stays down through all cases. The stick grows from 0.2 to 1 meanwhile, but its
    // heading before the turn remains 0.
    Key(KEY_RIGHT, true);
    for (const TCase& test : {TCase{0, 0}, TCase{1, 270}, TCase{2, 315}, TCase{3, 225}, TCase{4, 90}}) {
        gMatchEngine->camdirection = test.view;
        Step();
        EXPECT_NEAR(m_Device.direction, test.heading, 0.5) << test.view;
    }
}

TEST_F(JoyDeviceTest, TheGlobalDeviceTakesTheStoredControlsAndHandsThemToEveryPlayer)
{
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    gDB.Query("CREATE TABLE matchoptions (id INTEGER PRIMARY KEY, joytype INTEGER, btn_up INTEGER, btn_right INTEGER, "
              "btn_down INTEGER, btn_left INTEGER, btn_shoot INTEGER, btn_pass INTEGER, btn_lob INTEGER, "
              "btn_call INTEGER, btn_sprint INTEGER, jbtn_shoot INTEGER, jbtn_pass INTEGER, jbtn_lob INTEGER, "
              "jbtn_call INTEGER, jbtn_sprint INTEGER)");
    // Each binding has a number of its own, so a mixed-up column would show.
    gDB.Query("INSERT INTO matchoptions VALUES(1, 1, 87, 68, 83, 65, 74, 75, 76, 77, 78, 7, 8, 9, 10, 11)");
    auto player = std::make_shared<TPlayer>();
    player->joydevice = std::make_shared<TJoyDevice>();
    // A value the update must leave alone, checked after the bindings are copied.
    player->joydevice->axis_x = 0.4f;
    // The update reaches players through the registered game objects, so this has to come before
    // it.
    TGameObject::Register(player);

    // A pad that has posted events counts as attached.
    Pad(0, 0);
    UpdateGlobalJoyDevice();
    ASSERT_TRUE(gGlobalJoyDevice);
    EXPECT_EQ(gGlobalJoyDevice->DeviceType, 1);
    EXPECT_EQ(gGlobalJoyDevice->btn_up, 87);
    EXPECT_EQ(gGlobalJoyDevice->btn_left, 65);
    EXPECT_EQ(gGlobalJoyDevice->btn_call, 77);
    EXPECT_EQ(gGlobalJoyDevice->jbtn_sprint, 11);
    const TJoyDevice& copy = *player->joydevice;
    EXPECT_EQ(copy.DeviceType, 1);
    EXPECT_EQ(copy.btn_sprint, 78);
    EXPECT_EQ(copy.jbtn_pass, 8);
    // Only the type and the bindings are copied.
    EXPECT_FLOAT_EQ(copy.axis_x, 0.4f);

    // Without a pad the joypad type falls back to the keyboard, and that is stored.
    ResetInput();
    // A real pad may be attached to the machine running the tests, so the fall-back is checked
    // only when none is found.
    if (JoyAttached() == 0) {
        UpdateGlobalJoyDevice();
        EXPECT_EQ(gGlobalJoyDevice->DeviceType, 0);
        EXPECT_EQ(GetDbInt("joytype", "matchoptions", 1), 0);
    }
    gGameObjects.reset();
    gDB.Close();
}
