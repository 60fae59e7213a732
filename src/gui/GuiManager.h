// The GUI manager as the game code reaches it: which screen is showing.
#pragma once
#include <string>

// The name of the screen showing ("loadingscreen", "homescreen", ...).
std::string CurrentScreenName();
