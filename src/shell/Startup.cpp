// Program-wide values of the start-up.
#include "shell/Startup.h"

int gScreenWidth = 800;
int gScreenHeight = 600;
