// Localisation: the text table loaded from language files, the lookup with its fallback, and the
// built-in list of languages.
#include "base/Localisation.h"

#include <cctype>
#include <climits>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "base/XmlDocument.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RuntimeError.h"

namespace {

// Maps are ordered by byte, which for UTF-8 keys is the order of their code points; tags and language codes
// are case-sensitive.
struct TLocaleState {
    std::map<std::string, std::shared_ptr<TLocalizedText>> texts;
    std::string defaultLanguage = "en";
    std::string currentLanguage = "en";
    std::map<std::string, std::string> languagesSeen;
    std::map<std::string, std::shared_ptr<TLanguage>> languageList;
    // Raised by each change that can alter a looked-up text, so a cached text is current while
    // this number is unchanged.
    int generation = 0;
};

const char* const kLanguageListName = "Inc/languages.xml";

// The single table behind the whole interface, filled on first use. Loading and setting write to
// it, and lookups go from the tag to its translations by language.
TLocaleState& State()
{
    static TLocaleState state;
    static bool started = false;
    if (!started) {
        // Must be set before the next line: initLanguages asks for the default language, which
        // calls State again. That inner call then returns the state with its initial "en" instead
        // of starting the filling over without end.
        started = true;
        state.languagesSeen = TLocale::initLanguages();
        state.languageList = TLanguages::loadLanguages();
    }
    return state;
}

// The whole number at the start of the text (after blanks); 0 when there is none.
int LeadingInteger(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        value = value * 10 + (text[pos] - '0');
        // Capping at one above INT_MAX stops long digit strings from overflowing, yet leaves room
        // for INT_MIN once the sign is applied. "99999999999" ends as 2147483647, and "-12px" as
        // -12.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

std::vector<std::string> Keys(const auto& map)
{
    std::vector<std::string> keys;
    keys.reserve(map.size());
    // Walking a std::map yields its keys in ascending order, which the language lists rely on.
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

} // namespace

std::shared_ptr<TLocalePart> TLocalePart::Create(const std::string& text, int value)
{
    auto part = std::make_shared<TLocalePart>();
    part->text = text;
    part->value = value;
    return part;
}

std::shared_ptr<TLocalizedText> TLocalizedText::create(const std::string& tag, const std::string& text,
                                                       const std::string& lang, int value)
{
    auto entry = std::make_shared<TLocalizedText>();
    entry->tag = tag;
    entry->locales[lang] = TLocalePart::Create(text, value);
    return entry;
}

int TLocalizedText::addLocale(const std::string& text, const std::string& lang, int value)
{
    locales[lang] = TLocalePart::Create(text, value);
    return 0;
}

std::string TLocalizedText::getText(const std::string& lang) const
{
    if (auto found = locales.find(lang); found != locales.end()) return found->second->text;
    // The default is asked for at each lookup, so changing it also affects entries already loaded.
    // The fallback calls this method once more with the default language; if that is missing too,
    // the comparison below ends the recursion with the marked tag.
    std::string defaultLanguage = TLocale::GetDefaultLocale();
    if (lang == defaultLanguage) return "@" + tag;
    return getText(defaultLanguage);
}

int TLocalizedText::getValue(const std::string& lang) const
{
    // A translation found here decides the number even when it is 0; the default language is asked
    // only when lang has no translation at all.
    if (auto found = locales.find(lang); found != locales.end()) return found->second->value;
    std::string defaultLanguage = TLocale::GetDefaultLocale();
    if (lang == defaultLanguage) return 0;
    return getValue(defaultLanguage);
}

std::shared_ptr<TLanguage> TLanguage::Create(const std::string& iso, const std::string& language,
                                             const std::string& native)
{
    auto entry = std::make_shared<TLanguage>();
    entry->iso = iso;
    entry->language = language;
    entry->native = native;
    return entry;
}

std::string TLanguage::getNative() const { return native.empty() ? language : native; }

int TLocale::LoadFromBLF(const std::string& path)
{
    // Owns the contents of a disk file while view points into it, so it must live until parsing is
    // done. Embedded files are viewed in place.
    std::string bytes;
    std::string_view view;
    if (IsEmbeddedPath(path)) {
        if (!FindEmbeddedFile(path, view)) return 0;
    } else {
        if (!FileExists(path)) RuntimeError("blf file '" + path + "' not found");
        if (!ReadFileBytes(path, bytes)) {
            WriteLog("Could not read language file: " + path, LOG_ERROR);
            return 0;
        }
        view = bytes;
    }
    // Parsing comes before any change to the state, so a malformed file leaves the earlier texts
    // and languages as they were.
    xmlDocPtr document = ParseXml(view, path);
    if (!document) {
        WriteLog("Language file is not well-formed XML: " + path, LOG_ERROR);
        return 0;
    }
    TLocaleState& state = State();
    xmlNodePtr root = xmlDocGetRootElement(document);
    if (root) {
        std::string defaultLanguage = Attribute(root, "default");
        // This has to happen before the tags are read, because translations without a language are
        // stored under the default. It also switches the current language, so a user's choice of
        // language must be set after loading, not before.
        if (!defaultLanguage.empty()) {
            state.defaultLanguage = defaultLanguage;
            state.currentLanguage = defaultLanguage;
            ++state.generation;
        }
        for (xmlNodePtr tag = root->children; tag; tag = tag->next) {
            // The child list also holds the blanks and comments between elements, which are
            // skipped here and in the inner loop.
            if (!IsElement(tag, "tag")) continue;
            std::string name = Attribute(tag, "name");
            for (xmlNodePtr trans = tag->children; trans; trans = trans->next) {
                if (!IsElement(trans, "trans")) continue;
                addText(name, ElementText(trans), Attribute(trans, "lang"), Attribute(trans, "value"));
            }
        }
    }
    // Names and texts were taken as std::string copies, so nothing in the table points into the
    // document.
    xmlFreeDoc(document);
    return 0;
}

int TLocale::addText(const std::string& tag, const std::string& text, const std::string& lang,
                     const std::string& value)
{
    TLocaleState& state = State();
    int number = value.empty() ? 0 : LeadingInteger(value);
    const std::string& language = lang.empty() ? state.defaultLanguage : lang;
    // A tag seen before keeps its entry and gains or replaces one translation. Several files can
    // therefore build up one table, and for the same tag and language the last one loaded wins.
    if (auto found = state.texts.find(tag); found != state.texts.end())
        found->second->addLocale(text, language, number);
    else
        state.texts.emplace(tag, TLocalizedText::create(tag, text, language, number));
    // Only a language named explicitly joins the languages seen; a translation that falls to the
    // default adds none.
    if (!lang.empty()) addLanguage(lang);
    ++state.generation;
    return 0;
}

std::string TLocale::getText(const std::string& tag, const std::string& lang)
{
    TLocaleState& state = State();
    auto found = state.texts.find(tag);
    if (found == state.texts.end()) return "@" + tag;
    // The current language is filled in here, so the entry below always receives the language to
    // try first.
    return found->second->getText(lang.empty() ? state.currentLanguage : lang);
}

int TLocale::getValue(const std::string& tag, const std::string& lang)
{
    TLocaleState& state = State();
    auto found = state.texts.find(tag);
    if (found == state.texts.end()) return 0;
    return found->second->getValue(lang.empty() ? state.currentLanguage : lang);
}

void TLocale::SetDefaultLocale(const std::string& code)
{
    State().defaultLanguage = code;
    ++State().generation;
}

std::string TLocale::GetDefaultLocale() { return State().defaultLanguage; }

void TLocale::SetCurrentLocale(const std::string& code)
{
    // The code is not compared with the loaded languages; one without translations simply makes
    // each lookup fall back to the default.
    State().currentLanguage = code;
    ++State().generation;
}

std::string TLocale::GetCurrentLocale() { return State().currentLanguage; }

std::map<std::string, std::string> TLocale::initLanguages()
{
    std::string defaultLanguage = GetDefaultLocale();
    return {{defaultLanguage, defaultLanguage}};
}

int TLocale::addLanguage(const std::string& code)
{
    // emplace keeps an existing entry, so meeting a language again changes nothing.
    State().languagesSeen.emplace(code, code);
    return 0;
}

std::vector<std::string> TLocale::getLocales() { return Keys(State().languagesSeen); }

// Runs while State is being filled, so it returns its map instead of writing to the state. If the
// embedded list is absent or does not parse, the map is empty and GetLanguage answers with the
// codes themselves.
std::map<std::string, std::shared_ptr<TLanguage>> TLanguages::loadLanguages()
{
    std::map<std::string, std::shared_ptr<TLanguage>> languages;
    std::string_view bytes;
    if (!FindEmbeddedFile(kLanguageListName, bytes)) return languages;
    xmlDocPtr document = ParseXml(bytes, kLanguageListName);
    if (!document) return languages;
    if (xmlNodePtr root = xmlDocGetRootElement(document)) {
        for (xmlNodePtr node = root->children; node; node = node->next) {
            if (!IsElement(node, "lang")) continue;
            std::string iso = Attribute(node, "iso");
            // When an iso code occurs twice, the later entry replaces the earlier one.
            languages[iso] = TLanguage::Create(iso, Attribute(node, "language"), Attribute(node, "native"));
        }
    }
    xmlFreeDoc(document);
    return languages;
}

std::string TLanguages::GetLanguage(const std::string& code, int nativeFlag)
{
    const auto& languages = State().languageList;
    auto found = languages.find(code);
    if (found == languages.end()) return code;
    return nativeFlag == 0 ? found->second->language : found->second->getNative();
}

std::vector<std::string> TLanguages::getLocales() { return Keys(State().languageList); }

void LoadLocaleFile(const std::string& path) { TLocale::LoadFromBLF(path); }

std::string GetLocaleText(const std::string& key, const std::string& lang) { return TLocale::getText(key, lang); }

int GetLocaleValue(const std::string& key, const std::string& lang) { return TLocale::getValue(key, lang); }

void AddLocaleText(const std::string& tag, const std::string& text, const std::string& lang, int value)
{
    // The number travels as text because addText takes file attributes; LeadingInteger restores
    // each int exactly, INT_MIN included.
    TLocale::addText(tag, text, lang, std::to_string(value));
}

void SetLocale(const std::string& code) { TLocale::SetCurrentLocale(code); }

std::string GetLocale() { return TLocale::GetCurrentLocale(); }

void SetLocaleDefault(const std::string& code) { TLocale::SetDefaultLocale(code); }

std::string GetLocaleDefault() { return TLocale::GetDefaultLocale(); }

std::vector<std::string> GetLocaleList() { return TLocale::getLocales(); }

std::vector<std::string> GetLanguageCodes() { return TLanguages::getLocales(); }

std::string GetLanguageName(const std::string& code, int nativeFlag)
{
    return TLanguages::GetLanguage(code, nativeFlag);
}

int LocaleGeneration() { return State().generation; }

void ClearLocaleTexts()
{
    // Only the texts go; the default and current language, the languages seen and the built-in
    // list stay.
    State().texts.clear();
    ++State().generation;
}
