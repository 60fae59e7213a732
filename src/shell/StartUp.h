// Start-up and the main loop: the program-wide sound levels the options and saves keep.
#pragma once

// Music and effects volumes, 0 to 100.
extern int gMusicVolume;
extern int gEffectsVolume;
