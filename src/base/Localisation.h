// Localisation: every text the user sees, looked up by its key (tag) in the language file, in the current
// language with a fallback to the file's default language; and the built-in list of language names.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

// One translation of a tag, with an optional number attached to it.
class TLocalePart {
public:
    std::string text;
    int value = 0;

    static std::shared_ptr<TLocalePart> Create(const std::string& text, int value);
};

// A tag and its translations by language code.
class TLocalizedText {
public:
    std::string tag;
    std::map<std::string, std::shared_ptr<TLocalePart>> locales;

    static std::shared_ptr<TLocalizedText> create(const std::string& tag, const std::string& text,
                                                  const std::string& lang, int value);
    // Stores the translation under lang, replacing one already there.
    int addLocale(const std::string& text, const std::string& lang, int value);
    // The translation in lang, else in the default language, else "@" and the tag.
    std::string getText(const std::string& lang) const;
    // The number in lang, else in the default language, else 0.
    int getValue(const std::string& lang) const;
};

// One entry of the built-in list of languages.
class TLanguage {
public:
    std::string iso;
    std::string language;  // the English name
    std::string native;    // the language's name for itself, may be empty

    static std::shared_ptr<TLanguage> Create(const std::string& iso, const std::string& language,
                                             const std::string& native);
    // native when it is not empty, else language.
    std::string getNative() const;
};

// The text table, the default and current language and the languages met in language files.
class TLocale {
public:
    // Loads a language file (a disk path, or an embedded one). A missing disk file ends the program;
    // a file that is not well-formed loads nothing. Always 0.
    static int LoadFromBLF(const std::string& path);
    static int addText(const std::string& tag, const std::string& text, const std::string& lang,
                       const std::string& value);
    // An empty lang means the current language.
    static std::string getText(const std::string& tag, const std::string& lang);
    static int getValue(const std::string& tag, const std::string& lang);
    static void SetDefaultLocale(const std::string& code);
    static std::string GetDefaultLocale();
    static void SetCurrentLocale(const std::string& code);
    static std::string GetCurrentLocale();
    // A new set of languages seen that holds the default language.
    static std::map<std::string, std::string> initLanguages();
    static int addLanguage(const std::string& code);
    // The languages seen, ascending.
    static std::vector<std::string> getLocales();
};

// The built-in list of languages (the embedded "languages.xml").
class TLanguages {
public:
    static std::map<std::string, std::shared_ptr<TLanguage>> loadLanguages();
    // nativeFlag 0: the English name; otherwise the native name, or the English one when it has none.
    // The code itself for a code the list lacks, so a menu still has something to show.
    static std::string GetLanguage(const std::string& code, int nativeFlag);
    // Every code of the list, ascending.
    static std::vector<std::string> getLocales();
};

void LoadLocaleFile(const std::string& path);
// The key's text in lang (empty: the current language), else in the file's default language; a key with
// neither reads "@" followed by the key. Every caller of the game passes an empty lang.
std::string GetLocaleText(const std::string& key, const std::string& lang = "");
int GetLocaleValue(const std::string& key, const std::string& lang = "");
void AddLocaleText(const std::string& tag, const std::string& text, const std::string& lang, int value);
void SetLocale(const std::string& code);
std::string GetLocale();
void SetLocaleDefault(const std::string& code);
std::string GetLocaleDefault();
// The language codes met in the loaded files, with the initial default "en", ascending.
std::vector<std::string> GetLocaleList();
// The codes of the built-in list of languages, ascending.
std::vector<std::string> GetLanguageCodes();
std::string GetLanguageName(const std::string& code, int nativeFlag);

// Grows each time the text table or the current or default language changes, so callers may cache texts.
int LocaleGeneration();
// Forgets every loaded text (the fuzz targets' fresh start between inputs).
void ClearLocaleTexts();
