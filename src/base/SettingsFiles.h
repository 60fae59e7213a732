// Settings files: the key and value lines of Settings/Engine.ini and Settings/Settings.ini, and the credits
// text read into a list.
#pragma once
#include <string>
#include <vector>

// The user data folder, ending with a separator; start-up sets it. Paths of user data begin with it.
extern std::string gUserFolder;
// The credits, one string a line, for the start screen's scroller.
extern std::vector<std::string> gCreditLines;

// A line matches when it begins with the key (both lower-cased); the value starts one separator character
// after the key, and the last matching line wins. Files open read-only.

// The key's number clamped into [min, max]; a missing file or key reads 0, clamped, and is logged.
float LoadVariable(const std::string& path, const std::string& key, float min, float max);
// The key's text in lower case; ends the program when the file or the key is missing.
std::string LoadVariableString(const std::string& path, const std::string& key);
// The key's text in lower case, "" when the key is missing; ends the program when the file is missing.
// keepCase leaves the text as the file has it: a folder name (SaveLoc) on a file system that tells cases apart.
std::string LoadVariableStringQuiet(const std::string& path, const std::string& key, bool keepCase = false);

// Creates or replaces gUserFolder + "Settings/Settings.ini" with the six default lines; writes nothing when
// the file cannot be created.
void WriteDefaultSettingsFile();
// Appends every line of the embedded Inc/Credits.txt to gCreditLines; ends the program when it is missing.
void LoadCredits();
