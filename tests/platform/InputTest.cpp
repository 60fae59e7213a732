// Polled input built from window events: held keys, hits, typed characters, the mouse wheel and flushes.
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace {

// The tests poll straight after posting, with no pump call between, so a posted event has to take
// effect at once.
void Key(int code, bool down)
{
    TWindowEvent event;
    event.m_Kind = down ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
    event.m_Code = code;
    PostWindowEvent(event);
}

// Characters travel as events of their own, apart from key presses: typing one here holds no key
// and counts no hit.
void Type(int character)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::CHARACTER;
    event.m_Code = character;
    PostWindowEvent(event);
}

// The position goes with every kind of mouse event, so a button press also moves the mouse. Moves
// and wheel steps pass 0 as the button.
void Mouse(TWindowEvent::TKind kind, int button, int x, int y, float wheel = 0)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = button;
    event.m_X = x;
    event.m_Y = y;
    event.m_Wheel = wheel;
    PostWindowEvent(event);
}

// Input state is global, so it is cleared before each test and again after it, lest a key still
// held leak into the next.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { ResetInput(); }
    void TearDown() override { ResetInput(); }
};

} // namespace

// A hit is counted when a key goes from up to down. The six KEYDOWN events in a row therefore make
// one hit, while down, up, down makes two.
TEST_F(InputTest, AHeldKeyWithAutoRepeatIsOneHitUntilItIsReleased)
{
    Key(KEY_ENTER, true);
    for (int repeat = 0; repeat < 5; ++repeat) Key(KEY_ENTER, true);
    EXPECT_EQ(KeyDown(KEY_ENTER), 1);
    EXPECT_EQ(KeyHit(KEY_ENTER), 1);
    EXPECT_EQ(KeyHit(KEY_ENTER), 0) << "asking takes the hits";
    Key(KEY_ENTER, false);
    EXPECT_EQ(KeyDown(KEY_ENTER), 0);
    Key(KEY_ENTER, true);
    Key(KEY_ENTER, false);
    Key(KEY_ENTER, true);
    EXPECT_EQ(KeyHit(KEY_ENTER), 2) << "two presses between polls count twice";
}

TEST_F(InputTest, ModifierKeysAlsoHoldAndHitTheirGenericCodes)
{
    struct TCase {
        int m_Side, m_Generic, m_Other;
    };
    const TCase cases[] = {{KEY_LSHIFT, KEY_SHIFT, KEY_RSHIFT}, {KEY_RSHIFT, KEY_SHIFT, KEY_LSHIFT},
                           {KEY_LCONTROL, KEY_CONTROL, KEY_RCONTROL}, {KEY_RCONTROL, KEY_CONTROL, KEY_LCONTROL},
                           {KEY_LALT, KEY_ALT, KEY_RALT}, {KEY_RALT, KEY_ALT, KEY_LALT}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_Side);
        // The same keys come back in the next case with their sides swapped, so hits and held keys
        // left from this one would spoil its counts.
        ResetInput();
        Key(c.m_Side, true);
        EXPECT_EQ(KeyDown(c.m_Side), 1);
        EXPECT_EQ(KeyDown(c.m_Generic), 1);
        EXPECT_EQ(KeyDown(c.m_Other), 0);
        EXPECT_EQ(KeyHit(c.m_Side), 1);
        EXPECT_EQ(KeyHit(c.m_Generic), 1);
        // The other side joining in is no new press of the generic key.
        Key(c.m_Other, true);
        // The first side is released while the other is still down, so the generic key must stay
        // held until both are up. Its one hit was taken by the poll above, which is why 0 is
        // expected here.
        Key(c.m_Side, false);
        EXPECT_EQ(KeyDown(c.m_Generic), 1);
        EXPECT_EQ(KeyHit(c.m_Generic), 0);
        Key(c.m_Other, false);
        EXPECT_EQ(KeyDown(c.m_Generic), 0);
    }
}

// Characters queue first in, first out, and control codes such as 8 and 13 pass through like
// letters. An empty queue gives 0.
TEST_F(InputTest, TypedCharactersComeOutInTheOrderTheyWereTyped)
{
    const int typed[] = {'G', 'o', 'a', 'l', 0xA3, 8, 13};
    for (int character : typed) Type(character);
    for (int character : typed) EXPECT_EQ(GetChar(), character);
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, FlushingKeysForgetsHitsAndCharactersButNotHeldKeys)
{
    // Pressing left control also counts a hit for the generic control key, so the flush has to
    // clear both.
    Key(KEY_LCONTROL, true);
    Key('F', true);
    Type('f');
    FlushKeys();
    EXPECT_EQ(KeyHit('F'), 0);
    EXPECT_EQ(KeyHit(KEY_CONTROL), 0);
    EXPECT_EQ(GetChar(), 0);
    EXPECT_EQ(KeyDown(KEY_LCONTROL), 1);
    EXPECT_EQ(KeyDown('F'), 1);
}

TEST_F(InputTest, TheMouseKeepsItsPositionButtonsAndARunningWheelCount)
{
    Mouse(TWindowEvent::MOUSEMOVE, 0, 120, 45);
    EXPECT_EQ(MouseX(), 120);
    EXPECT_EQ(MouseY(), 45);
    Mouse(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, 130, 50);
    EXPECT_EQ(MouseDown(MOUSE_LEFT), 1);
    EXPECT_EQ(MouseDown(MOUSE_RIGHT), 0);
    EXPECT_EQ(MouseX(), 130);
    Mouse(TWindowEvent::MOUSEUP, MOUSE_LEFT, 130, 50);
    // The second press of the left button, with a release between, brings the count to 2, as
    // nothing has polled the hits yet.
    Mouse(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, 130, 50);
    EXPECT_EQ(MouseHit(MOUSE_LEFT), 2);
    for (int step = 0; step < 3; ++step) Mouse(TWindowEvent::MOUSEWHEEL, 0, 130, 50, 1.0f);
    // Three steps up and one down leave 3 - 1 = 2.
    Mouse(TWindowEvent::MOUSEWHEEL, 0, 130, 50, -1.0f);
    EXPECT_EQ(MouseZ(), 2);
    EXPECT_EQ(MouseZ(), 2) << "the wheel is a running count, not a hit";
    Mouse(TWindowEvent::MOUSEUP, MOUSE_LEFT, 130, 50);
    Mouse(TWindowEvent::MOUSEDOWN, MOUSE_RIGHT, 130, 50);
    // The right button is still down at the flush: its pending hit is lost, but it goes on reading
    // as held.
    FlushMouse();
    EXPECT_EQ(MouseHit(MOUSE_RIGHT), 0);
    EXPECT_EQ(MouseDown(MOUSE_RIGHT), 1);
}

TEST_F(InputTest, JoysticksOnBothPortsReportAxesAndButtonPresses)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::JOYSTICK;
    event.m_Port = 1;
    event.m_Axes[0] = -1.0f;
    event.m_Axes[1] = 2.0f;
    // Bits 0 and 2 are set, so buttons 0 and 2 are down and button 1 is up. The same report is
    // posted twice to show that only a change from up to down counts as a press.
    event.m_Buttons = 0b101;
    PostWindowEvent(event);
    PostWindowEvent(event);
    EXPECT_FLOAT_EQ(JoyX(1), -1.0f);
    EXPECT_FLOAT_EQ(JoyY(1), 1.0f) << "axes stay within -1..1";
    EXPECT_FLOAT_EQ(JoyX(0), 0.0f);
    EXPECT_EQ(JoyDown(0, 1), 1);
    EXPECT_EQ(JoyDown(1, 1), 0);
    EXPECT_EQ(JoyHit(2, 1), 1) << "a button held over two reports is one press";
    // The event still carries buttons 0b101, so a 0 for port 5 shows that the report was dropped,
    // not that no button was down.
    event.m_Port = 5;
    PostWindowEvent(event);
    EXPECT_EQ(JoyDown(0, 5), 0);
}

// Valid codes run from 0 to kKeyCodes - 1. The two tried here are a negative one and the first
// past the end; both posting and polling them must do nothing and give 0.
TEST_F(InputTest, CodesOutsideTheKeyTableAreIgnored)
{
    Key(-4, true);
    Key(kKeyCodes, true);
    EXPECT_EQ(KeyDown(-4), 0);
    EXPECT_EQ(KeyHit(kKeyCodes), 0);
}
