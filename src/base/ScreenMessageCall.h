// The screen-message call: every floor may put a passing text on the screen; the shell's screen messages
// (shell/ScreenMessage.cpp) implement it.
#pragma once
#include <string>

// Shows the text for seconds at size (font), x and y (both 0: the centre), with its alignment, shadow and
// drift direction, as TScreenMessage::Create does.
int ShowScreenMessage(const std::string& text, int seconds, int size, int x, int y, int xalign, int shadow,
                      int direction);
