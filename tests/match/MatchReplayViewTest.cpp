// The replay viewer on the null back-end: the pad's stick and buttons step the recorded frames at each
// speed and direction, turn, zoom and tilt the replay camera within its limits, and Escape leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "MatchSceneFixture.h"
#include "match/ReplayFile.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "players/TJoyDevice.h"

namespace {

constexpr int kFrames = 300;

// Pad buttons as the device binds them from 0: pass 0, lob 1, sprint 5.
constexpr uint32_t kPass = 1u << 0, kLob = 1u << 1, kSprint = 1u << 5;

void Pad(float x, float y, uint32_t buttons)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::JOYSTICK;
    event.m_Axes[0] = x;
    event.m_Axes[1] = y;
    event.m_Buttons = buttons;
    PostWindowEvent(event);
}

class ReplayViewTest : public TMatchSceneTest {
protected:
    void SetUp() override
    {
        TMatchSceneTest::SetUp();
        ResetInput();
        m_Engine->cReplayLength = 10000;
        // The ball's recorded frames lie one unit apart along x: its x is the frame's number.
        for (int frame = 0; frame < kFrames; ++frame) {
            PositionEntity(m_Ball->mesh, float(frame), 10, 0);
            m_Ball->AddReplayFrame(frame);
        }
        m_Device = std::make_shared<TJoyDevice>();
        m_Device->DeviceType = 1;
        gGlobalJoyDevice = m_Device;
        TGameObject::ResetReplayFramesAll();
        m_Engine->matchstatus = 7;
        // The last replay step's time outlives each test: every test starts later than any before it.
        static int start = 100000000;
        m_Clock = start += 10000000;
    }
    void TearDown() override
    {
        gGlobalJoyDevice.reset();
        ResetInput();
        TMatchSceneTest::TearDown();
    }

    // Moves the cursor to the middle of the frames, the last step at the clock's time.
    void Middle()
    {
        gMillisecs = std::max(gMillisecs, m_Clock);
        do {
            gMillisecs += 1000;
            TGameObject::ReplayStepAll(Frame() < kFrames / 2 ? 1.0f : -1.0f);
        } while (Frame() != kFrames / 2);
        m_Clock = gMillisecs;
    }
    // Input read once playback is due again.
    void InputLater()
    {
        m_Clock = std::max(gMillisecs, m_Clock) + 1000;
        InputAfter(0);
    }
    int Frame() const { return int(std::lround(m_Ball->GetX())); }
    // Input read after elapsed milliseconds since the last step: its result and the frames moved.
    std::pair<int, int> InputAfter(int elapsedMs)
    {
        const int before = Frame();
        gMillisecs = m_Clock + elapsedMs;
        const int result = m_Engine->ReplayInput();
        return {result, Frame() - before};
    }

    std::shared_ptr<TJoyDevice> m_Device;
    int m_Clock = 0;
};

} // namespace

TEST_F(ReplayViewTest, TheStickAndButtonsPlayAtEachSpeedInEachDirection)
{
    // With a step of 10 ms: normal speed moves a frame a step, fast three frames each tenth of a step, slow
    // motion forward one frame in two steps at full stick, backward one in six.
    struct TCase {
        const char* what;
        float x;
        uint32_t buttons;
        int tooSoonMs, dueMs, frames;
    } cases[] = {
        {"normal speed", 0, 0, 9, 10, 1},
        {"fast forward", 1, 0, 0, 1, 3},
        {"fast backward", -1, 0, 0, 1, -3},
        {"slow motion forward", 1, kPass, 19, 20, 1},
        {"slow motion backward", -1, kPass, 59, 60, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Middle();
        Pad(c.x, 0, c.buttons);
        const auto early = InputAfter(c.tooSoonMs);
        EXPECT_EQ(early.first, 0);
        EXPECT_EQ(early.second, 0);
        const auto due = InputAfter(c.dueMs);
        EXPECT_EQ(due.first, 1);
        EXPECT_EQ(due.second, c.frames);
    }
    // Frozen: pass with the stick centred, or lob whatever the stick does; a frame is due all the same.
    for (const auto& [x, buttons] : {std::pair{0.0f, kPass}, std::pair{1.0f, kLob}, std::pair{-1.0f, kLob | kPass}}) {
        Middle();
        Pad(x, 0, buttons);
        const auto frozen = InputAfter(1000);
        EXPECT_EQ(frozen.first, 1);
        EXPECT_EQ(frozen.second, 0);
    }
}

TEST_F(ReplayViewTest, TheCameraTurnsZoomsAndTiltsWithinItsLimits)
{
    // Lob with the stick right turns the camera 3 degrees a step at a time factor of 1, past 360 to 1.
    m_Engine->replaycamdirection = 356;
    Pad(1, 0, kLob);
    InputAfter(0);
    EXPECT_FLOAT_EQ(m_Engine->replaycamdirection, 359);
    InputAfter(0);
    EXPECT_FLOAT_EQ(m_Engine->replaycamdirection, 1);
    Pad(-1, 0, kLob);
    InputAfter(0);
    EXPECT_FLOAT_EQ(m_Engine->replaycamdirection, 360);

    // Lob with the stick down zooms out 50 a step up to 5500, up zooms in down to 1500.
    m_Engine->replaycamdist = 5480;
    Pad(0, 1, kLob);
    for (int step = 0; step < 3; ++step) InputAfter(0);
    EXPECT_FLOAT_EQ(m_Engine->replaycamdist, 5500);
    m_Engine->replaycamdist = 1530;
    Pad(0, -1, kLob);
    for (int step = 0; step < 3; ++step) InputAfter(0);
    EXPECT_FLOAT_EQ(m_Engine->replaycamdist, 1500);

    // Sprint tilts a degree a step between 10 and 90, whatever the time factor; playback goes on meanwhile.
    m_Engine->replaycamrot = 88;
    Pad(0, 1, kSprint);
    for (int step = 0; step < 4; ++step) InputLater();
    EXPECT_FLOAT_EQ(m_Engine->replaycamrot, 90);
    m_Engine->replaycamrot = 11;
    Pad(0, -1, kSprint);
    for (int step = 0; step < 4; ++step) InputLater();
    EXPECT_FLOAT_EQ(m_Engine->replaycamrot, 10);
    EXPECT_FLOAT_EQ(m_Engine->replaycamdist, 1500) << "the sprint button leaves the distance";
}

TEST_F(ReplayViewTest, EscapeReturnsAnInstantReplayToThePausedMatchAndEndsAFileReplay)
{
    Middle();
    Pad(0, 0, 0);
    InputLater();
    ASSERT_EQ(m_Engine->matchstatus, 7);
    TWindowEvent escape;
    escape.m_Kind = TWindowEvent::KEYDOWN;
    escape.m_Code = KEY_ESCAPE;
    PostWindowEvent(escape);
    m_Engine->ReplayInput();
    EXPECT_EQ(m_Engine->matchstatus, 3);
    EXPECT_EQ(Frame(), kFrames - 1) << "the scene is back where the match stopped";

    // The call button leaves too; a replay file's viewer ends.
    m_Engine->replayfile = std::make_shared<TReplay>();
    m_Engine->matchstatus = 7;
    TGameObject::ResetReplayFramesAll();
    Pad(0, 0, 1u << 3);
    InputAfter(0);
    EXPECT_EQ(m_Engine->matchstatus, 0);
    EXPECT_EQ(m_Device->b_calling, 0);
}

TEST_F(ReplayViewTest, EnteringAReplayStartsItsCameraWithoutMovingTheMatchsGenerator)
{
    SeedRnd(77);
    const int expected = Rand(1, 1000000);
    SeedRnd(77);
    for (int replay = 0; replay < 5; ++replay) {
        m_Engine->matchstatus = 3;
        StartReplayViewer();
        EXPECT_EQ(m_Engine->matchstatus, 7);
        EXPECT_GE(m_Engine->replaycamdist, 1500);
        EXPECT_LE(m_Engine->replaycamdist, 3000);
        EXPECT_FLOAT_EQ(m_Engine->replaycamrot, 20);
        EXPECT_GE(m_Engine->replaycamdirection, 1);
        EXPECT_LE(m_Engine->replaycamdirection, 360);
    }
    EXPECT_EQ(Rand(1, 1000000), expected);
}
