// The platform's modal notify box.
#pragma once
#include <string>

// Writes the text to standard error and, when a display is reachable, shows it in a modal window box (an
// error box when serious) and waits for it to close.
void Notify(const std::string& text, bool serious = false);
// Off: the text goes to standard error only (tests that run without anyone to close a box).
void SetNotifyWindows(bool on);
