// Message boxes: the modal box of a language key with its $file, $item and $amount placeholders filled.
#pragma once
#include <string>

// Shows the box of the key and waits for the user: 1 for yes, 0 for no (an Ok box gives 0).
int ShowMessage(const std::string& key, const std::string& file = "", const std::string& item = "", int amount = 0);

// Until the boxes are drawn, a box is written to the log and answered with this value (0 at start), so that
// the game runs on without a window and a question can be decided beforehand.
void SetMessageBoxAnswer(int answer);
