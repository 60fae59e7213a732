// Start-up and the main loop.
#include "shell/StartUp.h"

int gMusicVolume = 50;
int gEffectsVolume = 50;
