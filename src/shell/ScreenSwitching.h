// Screen switching: the newspaper page opened over the current screen and closed back to it.
#pragma once
#include <string>

// Opens the newspaper screen with the text as its story, or returns to the screen before it when it shows.
void ToggleNewspaperScreen(const std::string& text);
