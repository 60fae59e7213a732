// The match options screen: camera, cursors, radar and controls.
#pragma once

// Each returns 0.
int SetUpScreen_MatchOptions();
int CycleCameraDirection();
int CycleRadarSize();
int CyclePlayerNames();
int RedefineControl(int control);
int ApplyCameraSliders();
int SaveCursorOptions();
int ToggleAutoSelect();
int ToggleAutoPass();
int ToggleManualMovement();
int ToggleManualKicks();
int ToggleDribblingAdvanced();
int ApplyReplayCameraSliders();
