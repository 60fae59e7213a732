// The options screen: the career options kept in memory, and the sound side: the music fade and the
// volumes of the four sound channels.
#pragma once

// 1 when the user plays in his second position.
extern int gPlaySecondPosition;
// The user's side: 0 his own sides, 1 left, 2 right, 3 centre.
extern int gPreferredSideOption;

// Moves the music volume toward gMusicVolume and sets the channel volumes; once per UpdateMusic.
void UpdateVolumeFade();
// Sets the options screen's check boxes for training in 3D, button tips (and the GUI kit's button-tips
// switch) and the globe.
void SetOptionsCheckBoxes(int training3D, int buttonTips, int globe);
