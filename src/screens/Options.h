// The options screen's sound side: the music fade and the volumes of the four sound channels.
#pragma once

// Moves the music volume toward gMusicVolume and sets the channel volumes; once per UpdateMusic.
void UpdateVolumeFade();
