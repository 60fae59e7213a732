// Controller devices: the keyboard, joypad and mouse read into a device's sticks and buttons, and the global
// device loaded from the match options.

#include <algorithm>
#include <cmath>

#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"

// Turns raw keyboard, joypad or mouse input into a device's stick axes, headings and kick flags,
// once per call of Update. Update clears the chase and sprint flags, reads the running stick and
// then the aiming stick, derives lengths and headings from them, and last reads the kick, sprint
// and call controls. DeviceType picks the source in each stage, and the stages share the device's
// fields, so their order matters. The time a direction key was last held is shared by all devices
// and lets the running stick linger after release. UpdateGlobalJoyDevice loads the type and
// bindings from the database and hands them to the players already in the match.
int TJoyDevice::s_LastDirectionKeyTime = 0;

namespace {

const double kPi = 3.14159265358979323846;
// The joypad stick's and the aiming stick's dead zone.
const float kDeadZone = 0.2f;
// Steps of a held sprint control below which letting go knocks the ball on.
const int kKnockTapSteps = 50;
// Pixels from a screen edge at which the mouse pushes the stick full out.
const int kMouseEdge = 10;

// A binding outside the key range is never held.
bool Held(int key) { return key >= 0 && key < kKeyCodes && KeyDown(key); }
// A binding outside the key range counts as not hit, so KeyHit is not called with it.
bool Hit(int key) { return key >= 0 && key < kKeyCodes && KeyHit(key) > 0; }
bool ButtonHeld(int button) { return button >= 0 && button < kJoyButtons && JoyDown(button, 0); }
bool ButtonHit(int button) { return button >= 0 && button < kJoyButtons && JoyHit(button, 0) > 0; }

void DeadZone(float& axis, float zone)
{
    if (axis > -zone && axis < zone) axis = 0;
}

// Without an engine the status is 0, so UpdateInputVectorLength lets a released keyboard stick
// fall at once instead of waiting.
int PlayStatus() { return gMatchEngine ? gMatchEngine->PlayStatus : 0; }

// Type 3 belongs to both modes: its running stick comes from the keys, its aiming stick and kicks
// from the mouse. Code that must treat the plain keyboard or plain mouse differently compares
// DeviceType itself.
bool KeyboardMode(int type) { return type == 0 || type == 3; }
bool MouseMode(int type) { return type == 2 || type == 3; }

// The stick length the mouse gives along one axis: the pointer's distance from the player over a fifth of the
// screen height, at most 1 (which also means sprint).
float MouseAxis(int pointer, int player, int& sprint)
{
    // At least 1, so that a screen height below 5 cannot cause a division by zero. With a height
    // of 1000, h is 200: a pointer 50 pixels away gives 0.25, and one 300 pixels away gives 1 and
    // sprints.
    const int h = std::max(1, gScreenHeight / 5);
    int distance = std::abs(pointer - player);
    if (distance > h) {
        distance = h;
        sprint = 1;
    }
    return float(distance) / float(h);
}

// The mouse as a stick into (u, v): length from the player, full out at the screen edges.
void MouseStick(TJoyDevice& device, float& u, float& v)
{
    // Both axes write the same sprint flag and neither clears it, so distance along one axis is
    // enough to sprint. Update has to zero the flag before the sticks are read.
    u = MouseAxis(MouseX(), device.playerx, device.b_sprinting);
    v = MouseAxis(MouseY(), device.playery, device.b_sprinting);
    if (MouseX() < kMouseEdge) u = 1, device.b_sprinting = 1;
    if (MouseX() > gScreenWidth - kMouseEdge) u = -1, device.b_sprinting = 1;
    if (MouseY() < kMouseEdge) v = 1, device.b_sprinting = 1;
    if (MouseY() > gScreenHeight - kMouseEdge) v = -1, device.b_sprinting = 1;
}

// One axis of the keyboard stick: minus and plus keys step it, and while only the other axis's keys are held
// it falls back by half a step.
void KeyboardAxis(float& axis, float inc, bool minus, bool plus, bool otherHeld)
{
    // Opposite keys held together cancel out, but both still refresh the shared key time, so the
    // stick counts as in use.
    if (minus) {
        axis -= inc;
        TJoyDevice::s_LastDirectionKeyTime = gMatchMillisecs;
    }
    if (plus) {
        axis += inc;
        TJoyDevice::s_LastDirectionKeyTime = gMatchMillisecs;
    }
    // With no direction key held at all the axis is left alone here; UpdateInputVectorLength
    // decides when it falls. With inc at 0.2, an axis at 0.25 drops to 0.15 and the dead zone
    // below then clears it.
    if (!minus && !plus && otherHeld) {
        if (axis < -inc) axis += inc / 2;
        else if (axis > inc) axis -= inc / 2;
    }
    axis = std::clamp(axis, -1.0f, 1.0f);
    // The dead zone is as wide as one step and excludes its own edge, so a first step from 0 to
    // inc survives.
    DeadZone(axis, inc);
}

// One axis of the aiming stick on the keyboard.
void KeyboardAim(float& axis, bool minus, bool plus)
{
    // Unlike the running stick, this one falls back whenever its own two keys are up, whatever the
    // other axis does: 0.1 a step until it is within the dead zone's width.
    if (minus) axis -= kDeadZone;
    if (plus) axis += kDeadZone;
    if (!minus && !plus) {
        if (axis < -kDeadZone) axis += kDeadZone / 2;
        else if (axis > kDeadZone) axis -= kDeadZone / 2;
    }
    axis = std::clamp(axis, -1.0f, 1.0f);
}

float Degrees(double radians) { return float(radians * 180.0 / kPi); }

// The camera view the local player steers by, or -1 when none applies.
int CameraView(int applyCamera)
{
    // With -1 the callers' switches match no case, and the heading stays in screen terms.
    if (!applyCamera || !gMatchEngine || !gMatchEngine->localPlayer) return -1;
    return gMatchEngine->GetCamDirection();
}

bool LocalPlayerHasBall()
{
    // Every link may be missing, in a preview or before kick-off for instance; any gap means he
    // does not have the ball. Possession is matched by person id, not by player object.
    if (!gMatchEngine || !gMatchEngine->localPlayer || !gMatchEngine->localPlayer->m_Person) return false;
    std::shared_ptr<TBall> ball = TBall::SelectActiveBall();
    return ball && ball->m_iControlledBy == gMatchEngine->localPlayer->m_Person->m_Id;
}

} // namespace

TJoyDevice::TJoyDevice()
{
    cKeyboardResponse = int(LoadVariable("Settings/Engine.ini", "cKeyboardResponse", 0, 2000));
}

int TJoyDevice::Update(int facing, int screenX, int screenY)
{
    // The control readers only ever raise these two flags, so they must be cleared here, before
    // the first stick is read.
    b_chasing = 0;
    b_sprinting = 0;
    pfacing = facing;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    playerx = std::clamp(screenX, 0, std::max(0, gScreenWidth));
    playery = std::clamp(screenY, 0, std::max(0, gScreenHeight));
    // X and Y come before U and R, because a mouse device copies its aiming stick from the running
    // one. Lengths come before UpdateDirection, which tests inputvectorlength, and direction comes
    // before direction2, which may start from it.
    UpdateJoyX();
    UpdateJoyY();
    UpdateJoyU();
    UpdateJoyR();
    UpdateInputVectorLength();
    UpdateDirection(1);
    UpdateDirection2(1);
    JoyPass();
    JoyShoot();
    JoyLob();
    // Has to follow the stick readers: a mouse device's sprint flag is raised there, and JoySprint
    // takes a flag still at 0 as the control being released.
    JoySprint();
    JoyCall();
    return 0;
}

int TJoyDevice::UpdateJoyX()
{
    if (KeyboardMode(DeviceType)) {
        KeyboardAxis(axis_x, inc, Held(btn_left), Held(btn_right), Held(btn_up) || Held(btn_down));
    } else if (DeviceType == 1) {
        axis_x = JoyX(0);
        DeadZone(axis_x, kDeadZone);
    } else if (DeviceType == 2) {
        // The other axis's length is thrown away, but its effect on b_sprinting stays.
        float unusedV = 0;
        MouseStick(*this, axis_x, unusedV);
        DeadZone(axis_x, kDeadZone);
    }
    return 0;
}

int TJoyDevice::UpdateJoyY()
{
    if (KeyboardMode(DeviceType)) {
        KeyboardAxis(axis_y, inc, Held(btn_up), Held(btn_down), Held(btn_left) || Held(btn_right));
    } else if (DeviceType == 1) {
        axis_y = JoyY(0);
        DeadZone(axis_y, kDeadZone);
    } else if (DeviceType == 2) {
        float unusedU = 0;
        MouseStick(*this, unusedU, axis_y);
        DeadZone(axis_y, kDeadZone);
    }
    return 0;
}

int TJoyDevice::UpdateJoyU()
{
    if (DeviceType == 0) {
        // Under manual movement the direction keys do not drive the aiming stick, which keeps its
        // value apart from the dead zone.
        if (!gMatchEngine || !gMatchEngine->manualmovement) KeyboardAim(axis_u, Held(btn_left), Held(btn_right));
    } else if (DeviceType == 2) {
        axis_u = axis_x;
    } else if (DeviceType == 3) {
        float unusedV = 0;
        MouseStick(*this, axis_u, unusedV);
    }
    DeadZone(axis_u, kDeadZone);
    return 0;
}

int TJoyDevice::UpdateJoyR()
{
    if (DeviceType == 0) {
        if (!gMatchEngine || !gMatchEngine->manualmovement) KeyboardAim(axis_r, Held(btn_up), Held(btn_down));
    } else if (DeviceType == 2) {
        axis_r = axis_y;
    } else if (DeviceType == 3) {
        float unusedU = 0;
        MouseStick(*this, unusedU, axis_r);
    }
    DeadZone(axis_r, kDeadZone);
    return 0;
}

int TJoyDevice::UpdateInputVectorLength()
{
    if (KeyboardMode(DeviceType)) {
        const bool anyHeld = Held(btn_up) || Held(btn_down) || Held(btn_left) || Held(btn_right);
        // With a response of 200 ms and a key last held at 1000, the stick keeps its value up to
        // 1200 and falls from 1201. The wait applies only in play status 1; in any other status
        // the fall is immediate.
        const bool graceOver = gMatchMillisecs - s_LastDirectionKeyTime > cKeyboardResponse;
        // The heading stays while the length falls to almost nothing; the next step's dead zone clears it.
        if ((PlayStatus() != 1 || graceOver) && !anyHeld) {
            // Scaling both axes alike leaves atan2's angle unchanged, so this step still steers
            // the old way although its length is nearly 0.
            axis_x *= 0.0005f;
            axis_y *= 0.0005f;
        }
    }
    inputvectorlength = std::sqrt(axis_x * axis_x + axis_y * axis_y);
    inputvectorlength2 = std::sqrt(axis_u * axis_u + axis_r * axis_r);
    return 0;
}

int TJoyDevice::UpdateDirection(int applyCamera)
{
    // The mouse heading is the bearing from player to pointer; the other types take the angle of
    // the running stick, where 0 is right and 90 is down the screen.
    float d = DeviceType == 2 ? GetBearing(float(playerx), float(playery), float(MouseX()), float(MouseY()))
                              : Degrees(std::atan2(double(axis_y), double(axis_x)));
    const int view = CameraView(applyCamera);
    switch (view) {
    case 1: d -= 90; break;
    case 2: d -= 45; break;
    case 3: d -= 135; break;
    case 4: d += 90; break;
    default: break;
    }
    NormaliseAngle(d);
    // In view 4 a stick pulled straight down gives 90, turned to 180 above, and the wedge moves it
    // to 135. A heading of 200 goes to 235 instead. For challenges 9 to 12 this applies only while
    // the local player has the ball.
    if (view == 4 && gMatchEngine) {
        const int challenge = gMatchEngine->challenge_type;
        const bool wedge = challenge == 7 || challenge == 8 || (challenge >= 9 && challenge <= 12 && LocalPlayerHasBall());
        // Keep the run out of the wedge behind the player, toward the camera.
        if (wedge && inputvectorlength > 0.2f) {
            if (d > 135 && d <= 180) d = 135;
            else if (d >= 180 && d < 235) d = 235;
        }
    }
    // View 4 takes the new heading at once. The other views turn by a cTurningCircle share of the
    // angle still to go, so direction carries over from step to step and must not be reset between
    // them.
    if (view == 4) {
        direction = d;
    } else {
        const float turning = gMatchEngine ? gMatchEngine->cTurningCircle : 1.0f;
        direction += GetAngleBetween(direction, d, 0) * turning;
    }
    // A centred stick gives no usable angle, so the heading returns to the player's facing and the
    // next turn starts from there.
    if (axis_x == 0 && axis_y == 0) direction = float(pfacing);
    NormaliseAngle(direction);
    return 0;
}

int TJoyDevice::UpdateDirection2(int applyCamera)
{
    direction2 = MouseMode(DeviceType) ? GetBearing(float(playerx), float(playery), float(MouseX()), float(MouseY()))
                                       : direction;
    if (axis_u == 0 && axis_r == 0) return 0;
    switch (CameraView(applyCamera)) {
    case 1: direction2 -= 90; break;
    case 2: direction2 -= 45; break;
    case 3: direction2 -= 135; break;
    default: break;
    }
    NormaliseAngle(direction2);
    return 0;
}

int TJoyDevice::JoyPass()
{
    b_passing = 0;
    bool held = false;
    // On the mouse, the left button alone passes, the right alone lobs and both together shoot, so
    // each test also requires the other button to be up.
    if (DeviceType == 0) held = Held(btn_pass);
    else if (DeviceType == 1) held = ButtonHeld(jbtn_pass);
    else if (MouseMode(DeviceType)) held = MouseDown(MOUSE_LEFT) && !MouseDown(MOUSE_RIGHT);
    if (held) b_passing = 1, b_chasing = 1;
    return 0;
}

int TJoyDevice::JoyLob()
{
    b_lobbing = 0;
    bool held = false;
    if (DeviceType == 0) held = Held(btn_lob);
    else if (DeviceType == 1) held = ButtonHeld(jbtn_lob);
    else if (MouseMode(DeviceType)) held = MouseDown(MOUSE_RIGHT) && !MouseDown(MOUSE_LEFT);
    if (held) b_lobbing = 1, b_chasing = 1;
    return 0;
}

int TJoyDevice::JoyShoot()
{
    if (MouseMode(DeviceType)) {
        // A shot begun with both buttons stays held while one of them is still down.
        const bool left = MouseDown(MOUSE_LEFT), right = MouseDown(MOUSE_RIGHT);
        // The flag is cleared only when both buttons are up, which is why it is not zeroed on
        // entry as the other kick flags are.
        if (!left && !right) b_shooting = 0;
        if (left && right) b_shooting = 1, b_chasing = 1;
        return 0;
    }
    b_shooting = 0;
    bool held = false;
    if (DeviceType == 0) held = Held(btn_shoot);
    else if (DeviceType == 1) held = ButtonHeld(jbtn_shoot);
    if (held) b_shooting = 1, b_chasing = 1;
    return 0;
}

int TJoyDevice::JoySprint()
{
    b_knocking = 0;
    bool held = false;
    if (DeviceType == 0) held = Held(btn_sprint);
    else if (DeviceType == 1) held = ButtonHeld(jbtn_sprint);
    // Only keys and joypad buttons are counted, so a sprint raised by the mouse does not lead to a
    // knock.
    if (held) {
        b_sprinting = 1;
        knockingcount += 1;
    }
    if (!b_sprinting) {
        // A control held for 10 steps and let go knocks on the first step without it; the count
        // then returns to 0, so the next step clears the flag. Held for 50 steps or more, it was a
        // real sprint and letting go does nothing.
        if (knockingcount >= 1 && knockingcount < kKnockTapSteps) b_knocking = 1;
        knockingcount = 0;
    }
    return 0;
}

int TJoyDevice::JoyCall()
{
    const int callWait = gMatchEngine ? gMatchEngine->cCallWait : 500;
    // Expiry comes before the press is read, so a press after a lapsed call starts a new one
    // rather than cancelling it. With a wait of 500, a call made at 1000 lapses on the first step
    // past 1500.
    if (b_calling + callWait < gMatchMillisecs) b_calling = 0;
    if (DeviceType == 0 || DeviceType == 1) {
        const bool held = DeviceType == 0 ? Held(btn_call) : ButtonHeld(jbtn_call);
        const bool hit = DeviceType == 0 ? Hit(btn_call) : ButtonHit(jbtn_call);
        if (held) b_chasing = 1;
        // A second press while the call is still running withdraws it.
        if (hit) b_calling = b_calling ? 0 : gMatchMillisecs;
    } else if (MouseMode(DeviceType)) {
        if (MouseDown(MOUSE_MIDDLE) || Held(btn_call)) {
            b_chasing = 1;
            // The time is renewed on every step the control is held, so a mouse player's call
            // lasts until release instead of running out.
            b_calling = gMatchMillisecs;
        } else {
            b_calling = 0;
        }
    }
    return 0;
}

int TJoyDevice::Kicking() const
{
    // The order settles overlaps. When one mouse button of a shot is let go first, the other alone
    // also sets passing or lobbing, and testing the shot first keeps it a shot.
    if (b_shooting) return 1;
    if (b_passing) return 2;
    if (b_lobbing) return 3;
    if (b_knocking) return 4;
    return 0;
}

int TJoyDevice::CopyDevice(const TJoyDevice& source)
{
    // Sticks, headings and held flags stay the target's own, so bindings can be changed during a
    // match without disturbing its current movement.
    DeviceType = source.DeviceType;
    btn_up = source.btn_up;
    btn_down = source.btn_down;
    btn_left = source.btn_left;
    btn_right = source.btn_right;
    btn_shoot = source.btn_shoot;
    btn_lob = source.btn_lob;
    btn_pass = source.btn_pass;
    btn_call = source.btn_call;
    btn_sprint = source.btn_sprint;
    jbtn_shoot = source.jbtn_shoot;
    jbtn_lob = source.jbtn_lob;
    jbtn_pass = source.jbtn_pass;
    jbtn_call = source.jbtn_call;
    jbtn_sprint = source.jbtn_sprint;
    return 0;
}

int TJoyDevice::ResetKicks()
{
    b_shooting = 0;
    b_lobbing = 0;
    b_passing = 0;
    b_knocking = 0;
    // Without this, letting go of a sprint begun before the reset could still knock the ball on.
    knockingcount = 0;
    return 0;
}

// Halves round up: 67.5 becomes 90, while 100 also gives 90. From 337.5 on the result is 0 rather
// than 360, so there are just eight possible values.
int TJoyDevice::EightWayDirection(float& heading)
{
    // Headings outside 22.5..337.5, also those beyond a turn either way, snap to 0.
    heading = heading < 22.5f || heading >= 337.5f ? 0.0f : 45.0f * std::floor((heading + 22.5f) / 45.0f);
    return 0;
}

void UpdateGlobalJoyDevice()
{
    WriteLog("UpdateGlobalJoyDevice");
    // Created once and then refilled in place, so anyone already holding the shared pointer sees
    // the new settings.
    if (!gGlobalJoyDevice) gGlobalJoyDevice = std::make_shared<TJoyDevice>();
    TJoyDevice& device = *gGlobalJoyDevice;
    device.DeviceType = GetDbInt("joytype", "matchoptions", 1);
    WriteLog("Check joystick is available");
    // Without a joypad the keyboard takes over, and the choice is written back, so the stored
    // option matches the device in use.
    if (device.DeviceType == 1 && !JoyAttached()) {
        device.DeviceType = 0;
        SetDbInt("matchoptions", "joytype", 0, 1);
    }
    WriteLog("Loading Controls");
    device.jbtn_shoot = GetDbInt("jbtn_shoot", "matchoptions", 1);
    device.jbtn_pass = GetDbInt("jbtn_pass", "matchoptions", 1);
    device.jbtn_lob = GetDbInt("jbtn_lob", "matchoptions", 1);
    device.jbtn_call = GetDbInt("jbtn_call", "matchoptions", 1);
    device.jbtn_sprint = GetDbInt("jbtn_sprint", "matchoptions", 1);
    device.btn_up = GetDbInt("btn_up", "matchoptions", 1);
    device.btn_down = GetDbInt("btn_down", "matchoptions", 1);
    device.btn_left = GetDbInt("btn_left", "matchoptions", 1);
    device.btn_right = GetDbInt("btn_right", "matchoptions", 1);
    device.btn_shoot = GetDbInt("btn_shoot", "matchoptions", 1);
    device.btn_pass = GetDbInt("btn_pass", "matchoptions", 1);
    device.btn_lob = GetDbInt("btn_lob", "matchoptions", 1);
    device.btn_call = GetDbInt("btn_call", "matchoptions", 1);
    device.btn_sprint = GetDbInt("btn_sprint", "matchoptions", 1);
    WriteLog("Start Joydevice Copy");
    // New players copy the global device when they are created; those already in the object list
    // need the new settings pushed to them. Objects that are not players, or have no device, are
    // passed over.
    if (gMatchEngine && gGameObjects) {
        for (const TGameObjectPtr& object : *gGameObjects) {
            auto* player = dynamic_cast<TPlayer*>(object.get());
            if (player && player->joydevice) player->joydevice->CopyDevice(device);
        }
    }
    WriteLog("UpdateGlobalJoyDeviceDone");
}
