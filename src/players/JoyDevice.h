// Controller devices: the global input device the user plays with.
#pragma once

// Copies the matchoptions row's control settings into the global input device.
void UpdateGlobalJoyDevice();
