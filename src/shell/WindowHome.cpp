// The home screen.
#include "shell/WindowHome.h"

#include "data/Log.h"

void ShowNewsItem() { WriteLog("ShowNewsItem"); }
