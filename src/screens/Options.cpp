// The options screen.
#include "screens/Options.h"

#include <string>

#include "data/Log.h"

int gPlaySecondPosition = 0;
int gPreferredSideOption = 0;

void UpdateVolumeFade() { WriteLog("UpdateVolumeFade"); }

void SetOptionsCheckBoxes(int training3D, int buttonTips, int globe)
{
    WriteLog("SetOptionsCheckBoxes: " + std::to_string(training3D) + " " + std::to_string(buttonTips) + " " +
             std::to_string(globe));
}
