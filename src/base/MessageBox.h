// The message-box call: every floor may ask the user through a modal box of a language key, or through the
// pickers of a squad number and a second position; the shell's boxes (shell/MessageBox.cpp,
// shell/SquadNumberBox.cpp) implement them, as the platform's null back-end does for drawing.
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

// Offers the numbers 1 to 50 (all 1) or those no other player of the club wears (all 0, going on above 50
// when every one is taken) and gives the number chosen. Without an answer from the user (the window
// closed), his preferred number when free at the club, else a free number for his position.
int ChooseSquadNumber(int clubId, int all);
// The user picks a second playing position other than his own; it is stored in his person row.
void ChooseSecondPosition();
