// Polled input: key down and hit counts by virtual-key code, the typed-character queue, the mouse and the
// joysticks, built from the window's events so that the game asks for state instead of handling events.
#pragma once
#include <cstdint>

// Virtual-key codes the game names.
enum {
    KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_SHIFT = 16, KEY_CONTROL = 17, KEY_ALT = 18,
    KEY_ESCAPE = 27, KEY_SPACE = 32, KEY_END = 35, KEY_HOME = 36, KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39,
    KEY_DOWN = 40, KEY_DELETE = 46, KEY_F1 = 112, KEY_F5 = 116, KEY_F10 = 121,
    KEY_LSHIFT = 160, KEY_RSHIFT = 161, KEY_LCONTROL = 162, KEY_RCONTROL = 163, KEY_LALT = 164, KEY_RALT = 165,
};
enum { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };
const int kKeyCodes = 300;
const int kJoyPorts = 2;
const int kJoyButtons = 32;
const int kJoyAxes = 6;

// One event of the window in the game's own terms; the window layer turns its library's events into these,
// and tests post them directly.
struct TWindowEvent {
    enum TKind { KEYDOWN, KEYUP, CHARACTER, MOUSEMOVE, MOUSEDOWN, MOUSEUP, MOUSEWHEEL, JOYSTICK };
    TKind m_Kind = KEYDOWN;
    int m_Code = 0;          // key code, character code or mouse button
    int m_X = 0, m_Y = 0;    // mouse position in frame pixels
    float m_Wheel = 0;       // wheel steps, positive away from the user
    int m_Port = 0;          // joystick port
    float m_Axes[kJoyAxes] = {};  // -1..1
    uint32_t m_Buttons = 0;  // one bit a joystick button
};

void PostWindowEvent(const TWindowEvent& event);

// 1 while the key is held. Codes 16, 17 and 18 are held while either of their left and right keys is.
int KeyDown(int code);
// Up-to-down changes of the key since the last call for it (or the last flush); the call resets the count.
int KeyHit(int code);
// The next typed character, or 0 when none waits.
int GetChar();
// Forgets every key hit and typed character still waiting; keys held stay held.
void FlushKeys();

int MouseX();
int MouseY();
int MouseDown(int button);
int MouseHit(int button);
// The wheel as a running count of steps since the program started.
int MouseZ();
// Forgets every mouse-button hit still waiting.
void FlushMouse();

// Attached joysticks, counted afresh on every call (cheap enough to poll every second or so).
int JoyCount();
float JoyX(int port = 0);
float JoyY(int port = 0);
float JoyAxis(int axis, int port = 0);
int JoyDown(int button, int port = 0);
int JoyHit(int button, int port = 0);
// 1 when a joystick is attached or a port has had joystick events (a test's posted pad counts).
int JoyAttached();

// Back to the state of a fresh start: nothing held, nothing waiting, the mouse at (0, 0).
void ResetInput();
