// Polled input state fed by window events.
#include "platform/Input.h"

#include <algorithm>
#include <deque>
#include <dirent.h>
#include <cstring>

namespace {

// Each member has an initialiser, so assigning a fresh TInputState clears the lot; ResetInput
// relies on this, and a new member needs one too.
struct TInputState {
    bool m_Down[kKeyCodes] = {};
    int m_Hits[kKeyCodes] = {};
    std::deque<int> m_Chars;
    int m_MouseX = 0, m_MouseY = 0;
    // Four slots let buttons 1 to 3 index directly; slot 0 stays unused.
    bool m_MouseDown[4] = {};
    int m_MouseHits[4] = {};
    float m_Wheel = 0;
    float m_Axes[kJoyPorts][kJoyAxes] = {};
    uint32_t m_JoyButtons[kJoyPorts] = {};
    int m_JoyHits[kJoyPorts][kJoyButtons] = {};
    bool m_JoyPosted[kJoyPorts] = {};
};

TInputState gInput;

// Typed characters wait at most this long a queue; a game that never reads them loses the oldest.
const size_t kMaxChars = 256;

// Code 0 is refused as well, since GenericOf uses 0 to mean that a key has no generic code.
bool ValidKey(int code) { return code > 0 && code < kKeyCodes; }

// The generic code of a left or right modifier, or 0.
int GenericOf(int code)
{
    switch (code) {
    case KEY_LSHIFT: case KEY_RSHIFT: return KEY_SHIFT;
    case KEY_LCONTROL: case KEY_RCONTROL: return KEY_CONTROL;
    case KEY_LALT: case KEY_RALT: return KEY_ALT;
    default: return 0;
    }
}

bool GenericHeld(int generic)
{
    // Depends on the key codes' order: each left and right pair follows the order of the generic
    // codes. KEY_CONTROL is 17, so left is 160 + 1 * 2 = 162 and left + 1 is 163.
    int left = KEY_LSHIFT + (generic - KEY_SHIFT) * 2;
    return gInput.m_Down[generic] || gInput.m_Down[left] || gInput.m_Down[left + 1];
}

void SetKey(int code, bool down)
{
    if (!ValidKey(code)) return;
    int generic = GenericOf(code);
    // Must be read before m_Down changes, or the comparison below would never see a change. With
    // left shift held, pressing right shift adds a hit for KEY_RSHIFT but none for KEY_SHIFT.
    bool genericBefore = generic && GenericHeld(generic);
    // X11 auto-repeat sends further downs without ups; only an up-to-down change is a hit.
    if (down && !gInput.m_Down[code]) ++gInput.m_Hits[code];
    gInput.m_Down[code] = down;
    if (generic) {
        bool genericAfter = GenericHeld(generic);
        if (genericAfter && !genericBefore) ++gInput.m_Hits[generic];
    }
}

void SetMouse(int button, bool down)
{
    if (button < 1 || button > 3) return;
    if (down && !gInput.m_MouseDown[button]) ++gInput.m_MouseHits[button];
    gInput.m_MouseDown[button] = down;
}

void SetJoystick(const TWindowEvent& event)
{
    if (event.m_Port < 0 || event.m_Port >= kJoyPorts) return;
    int port = event.m_Port;
    gInput.m_JoyPosted[port] = true;
    for (int axis = 0; axis < kJoyAxes; ++axis)
        gInput.m_Axes[port][axis] = std::clamp(event.m_Axes[axis], -1.0f, 1.0f);
    // Bits set now that were clear in the last event: with old buttons 0b0010 and new 0b0110 this
    // leaves 0b0100, one hit for button 2. The stored mask may be replaced only after this.
    uint32_t pressed = event.m_Buttons & ~gInput.m_JoyButtons[port];
    for (int button = 0; button < kJoyButtons; ++button)
        if (pressed & (1u << button)) ++gInput.m_JoyHits[port][button];
    gInput.m_JoyButtons[port] = event.m_Buttons;
}

} // namespace

void PostWindowEvent(const TWindowEvent& event)
{
    switch (event.m_Kind) {
    case TWindowEvent::KEYDOWN: SetKey(event.m_Code, true); break;
    case TWindowEvent::KEYUP: SetKey(event.m_Code, false); break;
    case TWindowEvent::CHARACTER:
        if (event.m_Code <= 0) break;
        if (gInput.m_Chars.size() >= kMaxChars) gInput.m_Chars.pop_front();
        gInput.m_Chars.push_back(event.m_Code);
        break;
    case TWindowEvent::MOUSEMOVE:
        gInput.m_MouseX = event.m_X;
        gInput.m_MouseY = event.m_Y;
        break;
    case TWindowEvent::MOUSEDOWN:
    case TWindowEvent::MOUSEUP:
        // Button events carry a position too, so a click is placed correctly even when no move
        // event came before it.
        gInput.m_MouseX = event.m_X;
        gInput.m_MouseY = event.m_Y;
        SetMouse(event.m_Code, event.m_Kind == TWindowEvent::MOUSEDOWN);
        break;
    case TWindowEvent::MOUSEWHEEL: gInput.m_Wheel += event.m_Wheel; break;
    case TWindowEvent::JOYSTICK: SetJoystick(event); break;
    }
}

int KeyDown(int code)
{
    if (!ValidKey(code)) return 0;
    // The three generic codes are consecutive, 16 to 18, and count as held through either side key
    // even if no event named them directly.
    if (code >= KEY_SHIFT && code <= KEY_ALT) return GenericHeld(code) ? 1 : 0;
    return gInput.m_Down[code] ? 1 : 0;
}

int KeyHit(int code)
{
    if (!ValidKey(code)) return 0;
    int hits = gInput.m_Hits[code];
    // Reading uses up the count, so a second caller asking for the same key gets 0. Generic and
    // side keys have separate counts: reading KEY_SHIFT leaves the hits of KEY_LSHIFT waiting.
    gInput.m_Hits[code] = 0;
    return hits;
}

int GetChar()
{
    if (gInput.m_Chars.empty()) return 0;
    int character = gInput.m_Chars.front();
    gInput.m_Chars.pop_front();
    return character;
}

void FlushKeys()
{
    // m_Down is left alone, so auto-repeat of a key still held does not count as a new hit after
    // the flush.
    std::memset(gInput.m_Hits, 0, sizeof gInput.m_Hits);
    gInput.m_Chars.clear();
}

int MouseX() { return gInput.m_MouseX; }
int MouseY() { return gInput.m_MouseY; }

int MouseDown(int button)
{
    return button >= 1 && button <= 3 && gInput.m_MouseDown[button] ? 1 : 0;
}

int MouseHit(int button)
{
    if (button < 1 || button > 3) return 0;
    int hits = gInput.m_MouseHits[button];
    gInput.m_MouseHits[button] = 0;
    return hits;
}

// Fractional steps add up in the float and are cut toward zero only here: two steps of 0.5 read as
// 1, a single -0.5 as 0. FlushMouse does not reset the sum.
int MouseZ() { return int(gInput.m_Wheel); }

void FlushMouse()
{
    std::memset(gInput.m_MouseHits, 0, sizeof gInput.m_MouseHits);
}

int JoyCount()
{
    DIR* dir = ::opendir("/dev/input");
    if (!dir) return 0;
    int count = 0;
    while (dirent* entry = ::readdir(dir))
        if (std::strncmp(entry->d_name, "js", 2) == 0) ++count;
    ::closedir(dir);
    return count;
}

float JoyAxis(int axis, int port)
{
    if (port < 0 || port >= kJoyPorts || axis < 0 || axis >= kJoyAxes) return 0;
    return gInput.m_Axes[port][axis];
}

float JoyX(int port) { return JoyAxis(0, port); }
float JoyY(int port) { return JoyAxis(1, port); }

int JoyDown(int button, int port)
{
    if (port < 0 || port >= kJoyPorts || button < 0 || button >= kJoyButtons) return 0;
    // The range check above keeps the shift within 0 to 31, the width of the mask.
    return (gInput.m_JoyButtons[port] >> button) & 1u;
}

int JoyHit(int button, int port)
{
    if (port < 0 || port >= kJoyPorts || button < 0 || button >= kJoyButtons) return 0;
    int hits = gInput.m_JoyHits[port][button];
    gInput.m_JoyHits[port][button] = 0;
    return hits;
}

int JoyAttached()
{
    // A port that has posted stays marked until ResetInput, and answering from it avoids reading
    // the device directory.
    for (bool posted : gInput.m_JoyPosted)
        if (posted) return 1;
    return JoyCount() > 0 ? 1 : 0;
}

void ResetInput()
{
    gInput = TInputState();
}
