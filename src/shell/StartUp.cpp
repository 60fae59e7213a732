// Program-wide values of the start-up.
#include "shell/StartUp.h"

int gScreenWidth = 800;
int gScreenHeight = 600;
int gMusicVolume = 50;
int gEffectsVolume = 50;
