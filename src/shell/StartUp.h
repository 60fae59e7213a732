// Program-wide values of the start-up: the size of the game window and the sound levels the options and
// saves keep.
#pragma once

// Settings.ini screenw and screenh.
extern int gScreenWidth;
extern int gScreenHeight;
// Music and effects volumes, 0 to 100.
extern int gMusicVolume;
extern int gEffectsVolume;
