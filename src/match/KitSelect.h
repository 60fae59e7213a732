// The kit and controller selection screen before a match.
#pragma once

// Each returns 0.
int SetUpScreenKit();
int TurnKitModels();
int FreeKitScreenStart();
int ButtonChangeKits();
int ButtonJoyControl1();
int ButtonJoyControl2();
int ButtonControls1();
int ButtonControls2();
