// The options screen. Without the fade yet, the channels take their volumes at once; the check boxes wait
// for the gadget kit.
#include "screens/Options.h"

#include <string>

#include "data/Log.h"
#include "platform/Audio.h"
#include "shell/WindowHome.h"

int gPlaySecondPosition = 0;
int gPreferredSideOption = 0;

void UpdateVolumeFade()
{
    SetChannelVolume(gMusicChannel, gMusicVolume / 100.0f);
    SetChannelVolume(gInterfaceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gAmbienceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gGameSoundChannel, gEffectsVolume / 100.0f);
}

void SetOptionsCheckBoxes(int training3D, int buttonTips, int globe)
{
    WriteLog("SetOptionsCheckBoxes: " + std::to_string(training3D) + " " + std::to_string(buttonTips) + " " +
             std::to_string(globe));
}
