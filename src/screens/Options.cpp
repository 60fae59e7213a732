// The options screen's sound side. Without the fade yet, the channels take their volumes at once.
#include "screens/Options.h"

#include "platform/Audio.h"
#include "shell/WindowHome.h"

void UpdateVolumeFade()
{
    SetChannelVolume(gMusicChannel, gMusicVolume / 100.0f);
    SetChannelVolume(gInterfaceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gAmbienceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gGameSoundChannel, gEffectsVolume / 100.0f);
}
