// The message-box call: every floor may ask the user through a modal box of a language key; the shell's
// box (shell/MessageBox.cpp) implements it, as the platform's null back-end does for drawing.
#pragma once
#include <functional>
#include <string>

// Shows the box of the key and waits for the user: 1 for yes (Yes, Ok, Enter), 0 for no (No, "Tips Off",
// Escape, a close request). amount is a money value in the base currency.
int ShowMessage(const std::string& key, const std::string& file = "", const std::string& item = "",
                double amount = 0);
// Called once a pass of every box's and picker's loop after the window was polled; tests act the user here.
void SetModalPassHook(std::function<void()> hook);
void RunModalPassHook();
