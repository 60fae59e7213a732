// The platform's modal notify box.
#pragma once
#include <string>

// Shows the text in a modal box (an error box when serious) and waits for it to close.
void Notify(const std::string& text, bool serious = false);
