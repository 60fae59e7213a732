// The key-name table: the name of each key code in the user's language, for the match controls.
#pragma once
#include <array>
#include <string>

// Names by key code 0 to 299 (virtual-key codes, the backslash at 226); "" for a code without a name.
extern std::array<std::string, 300> gKeyNames;

// Fills gKeyNames from the language file loaded at start-up. Returns 0.
int SetUpKeyNames();
