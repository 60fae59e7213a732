// Localisation.
#include "shell/Localisation.h"

// Answers a lookup with the caller's default text, or "@key" without one.
std::string GetLocaleText(const std::string& key, const std::string& defaultText)
{
    if (!defaultText.empty()) return defaultText;
    return "@" + key;
}

int LocaleGeneration() { return 0; }
