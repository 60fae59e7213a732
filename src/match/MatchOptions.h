// The match options screen: camera, cursors, radar and controls; and the replay screen's camera sliders.
// Every choice goes at once into row 1 of the save's matchoptions table and into the engine.
#pragma once

// What WaitForControlInput gives when the window is closed while it waits: the binding stays as it is.
constexpr int kNoControlInput = -2;

// Each returns 0.
int SetUpScreen_MatchOptions();
// Play on the options screen: the match screen's buttons put back, the options and the career saved.
int CloseMatchOptions();
// Views 0 to 4 in turn (the button and F2).
int CycleCameraDirection();
int CycleRadarSize();
int CyclePlayerNames();
// 0 the device type, 1 to 9 the binding of up, right, down, left, shoot, pass, lob, call, sprint.
int RedefineControl(int control);
// The key code (device type 0 or 3) or the pad button (1; -1 after 10 s without one) the user presses next;
// 0 for the mouse, kNoControlInput when the window is closed meanwhile.
int WaitForControlInput(int deviceType);
int ApplyCameraSliders();
int SaveCursorOptions();
int ToggleAutoSelect();
int ToggleAutoPass();
int ToggleManualMovement();
int ToggleManualKicks();
int ToggleDribblingAdvanced();
int ApplyReplayCameraSliders();

// The camera controls that suit the view (the player view is not offered in whole-team mode); saves.
int CheckCamControls();
// Captions from the engine's values.
int UpdateCameraButton();
int UpdateRadarButton();
int UpdatePlayerNameButton();
// The five assistance check boxes from the engine's values.
int SetAutoSelectCheck();
int SetAutoPassCheck();
int SetManualMovementCheck();
int SetManualKicksCheck();
int SetDribblingAdvancedCheck();
// Captions and dimmed look of the control panel by the stored device type.
int RefreshControlGadgets();
