// The program's run-time error: the few conditions that end the game at once with a message.
#pragma once
#include <string>

// Logs the text as an error, writes it to the standard error stream and ends the program with exit status -1.
// Nothing catches it.
[[noreturn]] void RuntimeError(const std::string& text);
