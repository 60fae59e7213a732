// Controller devices: one controller's sticks, buttons and bindings, for human and computer players alike.
// The local human's device is read from the keyboard, a joypad or the mouse once a step; the computer writes
// the same fields for the players it runs. And the global input device the user plays with.
#pragma once

class TJoyDevice {
public:
    int DeviceType = 0;  // 0 keyboard, 1 joypad, 2 mouse, 3 keyboard and mouse
    float axis_x = 0, axis_y = 0;  // running stick, -1..1 (x to the right, y down the screen)
    float axis_u = 0, axis_r = 0;  // aiming stick, -1..1
    float inputvectorlength = 0;   // length of (axis_x, axis_y)
    float inputvectorlength2 = 0;  // length of (axis_u, axis_r)
    float direction = 0;           // running heading, degrees 0..360
    float direction2 = 0;          // aiming heading, degrees 0..360
    int pfacing = 0;               // the player's facing, given to Update
    int playerx = 0, playery = 0;  // the player on the screen, pixels
    float mousedir = 0;            // kept for the mouse; not read
    // Key codes of the four directions (the arrow keys).
    int btn_up = 38, btn_down = 40, btn_left = 37, btn_right = 39;
    // Key codes: Z, C, X, space, left shift.
    int btn_shoot = 90, btn_lob = 67, btn_pass = 88, btn_call = 32, btn_sprint = 160;
    // Joypad buttons, from 0.
    int jbtn_shoot = 2, jbtn_lob = 1, jbtn_pass = 0, jbtn_call = 3, jbtn_sprint = 5;
    int b_shooting = 0, b_lobbing = 0, b_passing = 0;  // kick control held
    int b_chasing = 0;      // any kick or call control held
    int b_calling = 0;      // game time of the last call for the ball, 0 for none
    int b_sprinting = 0;
    int b_knocking = 0;     // knock the ball on, for the one step after a short sprint tap
    int knockingcount = 0;  // steps the sprint control has been held
    float inc = 0.2f;       // keyboard stick step
    int cKeyboardResponse = 0;  // ms the running stick waits after the direction keys are let go

    // Reads cKeyboardResponse from Settings/Engine.ini.
    TJoyDevice();
    virtual ~TJoyDevice() = default;

    // One step of the local human's device: facing and the player's place on the screen in pixels.
    int Update(int facing, int screenX, int screenY);
    int UpdateJoyX();
    int UpdateJoyY();
    int UpdateJoyU();
    int UpdateJoyR();
    int JoyPass();
    int JoyLob();
    int JoyShoot();
    int JoySprint();
    int JoyCall();
    int UpdateInputVectorLength();
    int UpdateDirection(int applyCamera);
    int UpdateDirection2(int applyCamera);
    // 1 shoot, 2 pass, 3 lob, 4 knock, else 0.
    int Kicking() const;
    // The device type and the fourteen bindings; nothing else.
    int CopyDevice(const TJoyDevice& source);
    int ResetKicks();
    // Snaps a heading to the nearest multiple of 45 degrees.
    static int EightWayDirection(float& heading);

    // The game time at which a direction key was last seen held, shared by every device.
    static int s_LastDirectionKeyTime;
};

// Copies the matchoptions row's control settings into the global input device.
void UpdateGlobalJoyDevice();
