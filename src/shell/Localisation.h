// Localisation: every text the user sees, looked up by its key in the language file.
#pragma once
#include <string>

// The key's text in the current language, else in the file's default language; a key with neither reads
// "@" followed by the key.
std::string GetLocaleText(const std::string& key, const std::string& defaultText = "");
// Grows each time the table or the current language changes, so callers may cache looked-up texts.
int LocaleGeneration();
