// The loading-bar call: every floor may show the loading screen while a long job runs; the career's day
// loop (career/MainGameFunctions.cpp) implements it with the GUI kit's progress bar.
#pragma once
#include <string>

// Shows the loading screen with its progress bar at percent and the caption; 0 or above 99 returns to
// the screen that was showing. Returns 0.
int UpdateLoadingScreen(int percent, const std::string& caption);
