// Controller devices.
#include "players/JoyDevice.h"

#include "data/Log.h"

// Writes its own name to the log and changes nothing else.
void UpdateGlobalJoyDevice() { WriteLog("UpdateGlobalJoyDevice"); }
