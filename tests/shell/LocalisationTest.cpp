// Localisation: loading language files, the lookup with its fallback, values, and the built-in language list.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "platform/Embedded.h"
#include "platform/Files.h"

namespace {

// Writes a language file into the test's folder and loads it.
std::string LoadLanguageFile(const TTempFolder& folder, const std::string& name, const std::string& body)
{
    // The XML declaration is added here, so each test passes only what follows it, whether a root
    // element or a DOCTYPE.
    std::string path = folder / name;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_TRUE(WriteFileBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body));
    LoadLocaleFile(path);
    return path;
}

bool Contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

TEST(Localisation, ATextFallsBackFromTheRequestedLanguageToTheDefaultThenToTheTag)
{
    TTempFolder folder;
    // The two tags differ in coverage: one has both languages, the other lacks a text in the
    // file's default language. That gap is what lets the last step of the fallback show.
    LoadLanguageFile(folder, "fallback.blf",
                     "<blf default=\"de\">\n"
                     "  <tag name=\"Fallback_Greeting\"><trans lang=\"de\">Hallo</trans><trans lang=\"en\">Hello</trans></tag>\n"
                     "  <tag name=\"Fallback_OnlyEnglish\"><trans lang=\"en\">Only</trans></tag>\n"
                     "</blf>\n");
    // The default attribute sets two things on loading: the language to fall back to and the
    // current language. No SetLocale call has been made in this test at this point.
    EXPECT_EQ(GetLocaleDefault(), "de");
    EXPECT_EQ(GetLocale(), "de");

    SetLocale("en");
    EXPECT_EQ(GetLocaleText("Fallback_Greeting"), "Hello");
    EXPECT_EQ(GetLocaleText("Fallback_OnlyEnglish"), "Only");
    // No text is in French, so the lookup goes on to the default "de". That gives "Hallo" for the
    // first tag, but the second has neither "fr" nor "de" and comes back as its own name behind an
    // "@". The English text is not tried.
    SetLocale("fr");
    EXPECT_EQ(GetLocaleText("Fallback_Greeting"), "Hallo");
    EXPECT_EQ(GetLocaleText("Fallback_OnlyEnglish"), "@Fallback_OnlyEnglish");
    // A language given in the call takes the place of the current one, which is still "fr" here.
    EXPECT_EQ(GetLocaleText("Fallback_Greeting", "en"), "Hello");
    EXPECT_EQ(GetLocaleText("Fallback_NeverLoaded"), "@Fallback_NeverLoaded");

    // The language settings outlive a test, and later tests expect "en" as the default, so both
    // are put back by hand.
    SetLocaleDefault("en");
    SetLocale("en");
}

TEST(Localisation, TranslationsWithoutALanguageTakeTheDefaultInForceAndLaterOnesWin)
{
    TTempFolder folder;
    // The root is called "texts" here and "blf" in the other tests, so loading may not depend on
    // the name of the root element.
    LoadLanguageFile(folder, "rules.blf",
                     "<texts default=\"de\">\n"
                     "  <!-- comments and other elements are skipped -->\n"
                     "  <note name=\"Rules_Skipped\"><trans>never</trans></note>\n"
                     "  <tag name=\"Rules_NoLang\"><trans>Ohne</trans><other>x</other></tag>\n"
                     "  <tag name=\"Rules_Twice\"><trans lang=\"de\">first</trans><trans lang=\"de\">second</trans></tag>\n"
                     "  <tag name=\"Rules_Tom &amp; Jerry &#233;\"><trans lang=\"de\">named</trans></tag>\n"
                     "  <tag name=\"yes\"><trans lang=\"de\">ja</trans></tag>\n"
                     "  <tag name=\"Yes\"><trans lang=\"de\">Ja</trans></tag>\n"
                     "  <tag name=\"Rules_Text\"><trans lang=\"de\">Caf\xC3\xA9 &amp; <![CDATA[<b>]]> \xC2\xA3" "5</trans></tag>\n"
                     "</texts>\n");
    // The trans element has no lang attribute, so it is filed under the default "de" that the root
    // of this file declares. Asking for "de" by name proves where it went.
    EXPECT_EQ(GetLocaleText("Rules_NoLang", "de"), "Ohne");
    // With two texts for the same tag and language, the later one in the file replaces the
    // earlier.
    EXPECT_EQ(GetLocaleText("Rules_Twice"), "second");
    // Names are compared after XML decoding: &amp; becomes a plain ampersand and &#233; becomes
    // the two UTF-8 bytes C3 A9.
    EXPECT_EQ(GetLocaleText("Rules_Tom & Jerry \xC3\xA9"), "named");
    // Tag names are case-sensitive: "yes" and "Yes" are two entries, and neither may overwrite the
    // other.
    EXPECT_EQ(GetLocaleText("yes"), "ja");
    EXPECT_EQ(GetLocaleText("Yes"), "Ja");
    EXPECT_EQ(GetLocaleText("Rules_Skipped"), "@Rules_Skipped");
    // CDATA content joins the text around it with its angle brackets intact. The literal is split
    // before the 5 because a hex escape takes in all hex digits that follow, so A35 would be read
    // as one character.
    EXPECT_EQ(GetLocaleText("Rules_Text"), "Caf\xC3\xA9 & <b> \xC2\xA3" "5");

    SetLocaleDefault("en");
    SetLocale("en");
}

TEST(Localisation, ValuesFollowTheSameFallbackAndReadZeroWhenMissingOrNotNumbers)
{
    TTempFolder folder;
    LoadLanguageFile(folder, "values.blf",
                     "<blf default=\"en\">\n"
                     "  <tag name=\"Values_NationId\"><trans lang=\"en\" value=\"44\">44</trans>"
                     "<trans lang=\"de\" value=\"49\">49</trans></tag>\n"
                     "  <tag name=\"Values_Empty\"><trans lang=\"en\" value=\"\">x</trans></tag>\n"
                     "  <tag name=\"Values_Letters\"><trans lang=\"en\" value=\"abc\">x</trans></tag>\n"
                     "</blf>\n");
    // The number comes from the value attribute, which is stored beside the text of each language.
    EXPECT_EQ(GetLocaleValue("Values_NationId"), 44);
    EXPECT_EQ(GetLocaleValue("Values_NationId", "de"), 49);
    // There is no French entry, so the value of the default language is used: 44 from "en", not 49
    // from "de".
    EXPECT_EQ(GetLocaleValue("Values_NationId", "fr"), 44);
    // Here the tag exists and has a text, yet its value does not form a number. The result is the
    // same 0 that a tag never loaded gives, so a caller can't tell the cases apart by value.
    EXPECT_EQ(GetLocaleValue("Values_Empty"), 0);
    EXPECT_EQ(GetLocaleValue("Values_Letters"), 0);
    EXPECT_EQ(GetLocaleValue("Values_NeverLoaded"), 0);

    // Texts added from code are read back through the same lookups as loaded ones, and a negative
    // value keeps its sign.
    AddLocaleText("Values_Added", "Added", "", -7);
    EXPECT_EQ(GetLocaleText("Values_Added"), "Added");
    EXPECT_EQ(GetLocaleValue("Values_Added"), -7);
}

TEST(Localisation, TheLanguagesSeenAreListedAscendingAndAlwaysHoldEnglish)
{
    TTempFolder folder;
    // This file declares no default and holds no English text, so it can't be the source of the
    // "en" expected in the list.
    LoadLanguageFile(folder, "seen.blf",
                     "<blf>\n"
                     "  <tag name=\"Seen_A\"><trans lang=\"fr\">Bonjour</trans><trans lang=\"de\">Hallo</trans></tag>\n"
                     "</blf>\n");
    std::vector<std::string> list = GetLocaleList();
    // Only membership is checked, not the whole list, because languages seen in earlier tests of
    // the same process may be in it too.
    EXPECT_TRUE(Contains(list, "de") && Contains(list, "en") && Contains(list, "fr"));
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    // Looking at neighbours is enough to find duplicates only because the list is sorted, so this
    // check depends on the one before it.
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
}

TEST(Localisation, TheGenerationGrowsWhenTextsOrTheLanguageChange)
{
    // Only growth is compared, never an exact step, so one change may raise the counter by more
    // than one.
    int before = LocaleGeneration();
    AddLocaleText("Generation_Key", "text", "en", 0);
    int afterText = LocaleGeneration();
    EXPECT_GT(afterText, before);
    SetLocale("de");
    EXPECT_GT(LocaleGeneration(), afterText);
    SetLocale("en");
}

TEST(Localisation, AMissingLanguageFileEndsTheProgram)
{
    TTempFolder folder;
    std::string path = folder / "Languages/Missing.blf";
    // The call runs in a child process, so its exit doesn't end the test run. The pattern starts
    // the path with ".*" because the temporary folder has a different name each time.
    EXPECT_EXIT(LoadLocaleFile(path), ::testing::ExitedWithCode(255), "blf file '.*Missing.blf' not found");
}

TEST(Localisation, ADamagedOrAbsentEmbeddedFileLoadsNothing)
{
    TTempFolder folder;
    // The trans element is never closed, so the file is not well-formed. The tag and the default
    // "xx" both stand before the damage, and neither may take effect: a file loads as a whole or
    // not at all.
    LoadLanguageFile(folder, "broken.blf", "<blf default=\"xx\"><tag name=\"Broken_Key\"><trans>oops</tag>");
    EXPECT_EQ(GetLocaleText("Broken_Key"), "@Broken_Key");
    EXPECT_EQ(GetLocaleDefault(), "en");

    // An embedded file that can't be found is passed over and the program goes on, while a missing
    // file on disk ends it.
    LoadLocaleFile(std::string(kEmbeddedPrefix) + "Inc/KRV2010.blf");
    EXPECT_EQ(GetLocaleDefault(), "en");
}

TEST(Localisation, EntitiesAreNeitherExpandedNorFetched)
{
    TTempFolder folder;
    // ASSERT, because the file must really be there: if it were missing, an empty result for the
    // outside entity would prove nothing.
    ASSERT_TRUE(WriteFileBytes(folder / "secret.txt", "SECRET"));
    LoadLanguageFile(folder, "entities.blf",
                     "<!DOCTYPE blf [\n"
                     "  <!ENTITY inner \"expanded\">\n"
                     "  <!ENTITY outside SYSTEM \"file://" + folder.Path() + "/secret.txt\">\n"
                     "]>\n"
                     "<blf default=\"en\">\n"
                     "  <tag name=\"Entities_Inner\"><trans>[&inner;]</trans></tag>\n"
                     "  <tag name=\"Entities_Outside\"><trans>[&outside;]</trans></tag>\n"
                     "  <tag name=\"Entities_Value\"><trans value=\"4&inner;2\">x</trans></tag>\n"
                     "</blf>\n");
    // The reference disappears and the text around it stays. The brackets show that the text
    // itself was loaded and not dropped as a whole.
    EXPECT_EQ(GetLocaleText("Entities_Inner"), "[]");
    EXPECT_EQ(GetLocaleText("Entities_Outside"), "[]");
    // Attributes follow the same rule: with the reference gone from between the digits, 4 and 2
    // join to 42.
    EXPECT_EQ(GetLocaleValue("Entities_Value"), 42);
}

TEST(Localisation, TheBuiltInListNamesEveryLanguageInEnglishAndInItsOwnWords)
{
    std::vector<std::string> codes = GetLanguageCodes();
    EXPECT_EQ(codes.size(), 190u);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // The list uses "jp" for Japanese, not the ISO 639-1 code "ja", so codes from elsewhere may
    // not match.
    EXPECT_TRUE(Contains(codes, "jp"));
    EXPECT_FALSE(Contains(codes, "ja"));

    struct Case {
        const char* code;
        int native;
        const char* name;
    };
    // Besides plain pairs, the table covers languages whose own name is given in English ("ae",
    // "wal"), a three-letter code, and an unknown code, which comes back unchanged.
    const Case cases[] = {
        {"en", 0, "English"},        {"en", 1, "English"}, {"de", 0, "German"},
        {"de", 1, "Deutsch"},        {"ae", 1, "Avestan"}, {"jp", 1, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"wal", 1, "Walamo"},        {"hsb", 0, "Upper Sorbian"}, {"xx", 0, "xx"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetLanguageName(c.code, c.native), c.name) << c.code;
}

TEST(Localisation, TheGamesLanguageFileHasEnglishForEveryKeyInUse)
{
    // This loads the game's real language file from the source tree, so a key removed from that
    // file fails here.
    LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
    EXPECT_EQ(GetLocaleDefault(), "en");
    SetLocale("en");

    std::vector<std::string> keys = {"sla_Left", "sla_Right", "sla_Center", "GK", "SW", "D", "DM", "M", "AM", "F",
                                     "S", "None", "Transfer", "Free", "Youth"};
    // Each month, and each weekday below, is needed twice: under its full name and under the short
    // form with "tla_" in front.
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"}) {
        keys.push_back(month);
        keys.push_back(std::string("tla_") + month);
    }
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
        keys.push_back(day);
        keys.push_back(std::string("tla_") + day);
    }
    // Both the current and the default language are English here, so a key without an English text
    // comes back as "@" and its name. The first character is therefore enough to spot a gap.
    for (const std::string& key : keys) {
        std::string text = GetLocaleText(key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_NE(text[0], '@') << key;
    }
    EXPECT_EQ(GetLocaleText("tla_January"), "Jan");
    EXPECT_EQ(GetLocaleText("Saturday"), "Saturday");
    // The wizard's last notice comes once every field is filled: it says the career is being set up.
    EXPECT_EQ(GetLocaleText("CMESSAGE_NEWPLAYER_SETUP").find("fill in"), std::string::npos);
    EXPECT_NE(GetLocaleText("CMESSAGE_NEWPLAYER_SETUP").find("set up"), std::string::npos);
}
