// The news feed: texts filled from language keys, stored as written, purged as they age and listed by view.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "base/Localisation.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/SQLiter.h"

namespace {

// Creates news items in a database held in memory and checks the stored text or the lists built
// from it. SetUp needs its order: language, database, the tables that names are looked up in, the
// news table, then a fixed current date. LastContent reads the newest row directly, while Listed
// goes through ListNewsItems, which drops aged items and refills the global gNewsLines. Closing
// the database in TearDown discards everything stored, so no test sees another's news.
class NewsItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLocaleDefault("en");
        SetLocale("en");
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        // Person 5 has no known name and an apostrophe in his surname, doubled here as SQL
        // requires; person 6 has a known name. Between them they cover both ways of naming a
        // person.
        gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, firstname TEXT, lastname TEXT, knownname TEXT, "
                  "nationality INTEGER);"
                  "INSERT INTO person VALUES (5, 'Sean', 'O''Hara', '', 44);"
                  "INSERT INTO person VALUES (6, 'Ray', 'Lamb', 'Razor', 45);"
                  "CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT);"
                  "INSERT INTO club VALUES (1, 'Harbour Town'); INSERT INTO club VALUES (2, 'Ridge United');"
                  "CREATE TABLE nation (id INTEGER PRIMARY KEY, name TEXT);"
                  "INSERT INTO nation VALUES (44, 'Northland');"
                  "CREATE TABLE competition (id INTEGER PRIMARY KEY, name TEXT);"
                  "INSERT INTO competition VALUES (8, 'Northland League');"
                  "CREATE TABLE horse (id INTEGER PRIMARY KEY, name TEXT);"
                  "INSERT INTO horse VALUES (3, 'Quick Silver');");
        TNewsItem::SetUpNewsDatabase();
        // Ages and listed dates are measured from this day, so the results don't depend on the
        // real clock.
        gGameDate.Set_DateSerial(2008, 9, 20);
    }
    void TearDown() override { gDB.Close(); }

    std::string LastContent()
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT content FROM news ORDER BY id DESC LIMIT 1");
        // Returned when the table has no row, which tells that case from an item with empty text.
        std::string content = "<none>";
        if (gDB.StepQuery(stmt) == CSQL_ROW) content = gDB.P(stmt, "content");
        gDB.FinalizeQuery(stmt);
        return content;
    }

    std::vector<std::string> Listed(int view)
    {
        TNewsItem::ListNewsItems(view);
        std::vector<std::string> texts;
        for (const TNewsLine& line : gNewsLines) texts.push_back(line.m_Content);
        return texts;
    }

    // A news item of the type made the given number of days before the current date.
    void CreateDaysAgo(int days, int type, const std::string& text)
    {
        // An item is dated by the global game date, so the date is moved back for the call and
        // restored after it; otherwise later items would be dated wrongly.
        const TDateTime today = gGameDate;
        gGameDate = TDateTime::Add("D", -days, today);
        // With an empty key the text given is stored as it stands.
        TNewsItem::Create(type, "", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, text);
        gGameDate = today;
    }
};

TEST_F(NewsItemTest, EveryPlaceholderIsFilledFromItsArgument)
{
    AddLocaleText("CNEWS_TEST_ALL",
                  "$personname of $clubname beat $oppclubname in the $competition on $date: $number goals, "
                  "$horsename, $float, $text, $money",
                  "en", 0);
    TDateTime date;
    date.Set_DateSerial(2008, 9, 13);
    // Person 6 appears as Razor, not Ray Lamb. The number and the horse are both 3, giving "3
    // goals" and Quick Silver, and $money stays as written.
    TNewsItem::Create(1, "CNEWS_TEST_ALL", 6, 1, 2, 8, date, 0, 3, 3, 0, 2.5f, "well played");
    EXPECT_EQ(LastContent(), "Razor of Harbour Town beat Ridge United in the Northland League on " +
                                 TDateTime::Get_String(date, "DD-MMM-YY") +
                                 ": 3 goals, Quick Silver, +2.5, well played, $money");
}

TEST_F(NewsItemTest, PlaceholdersWithoutTheirArgumentStayAsWritten)
{
    AddLocaleText("CNEWS_TEST_BARE", "$personname $oppclubname $competition $date $money $number $horsename "
                                     "$float $text", "en", 0);
    // Every argument after the key is left at its default, and none of those defaults may show up
    // as a 0 or a blank.
    TNewsItem::Create(1, "CNEWS_TEST_BARE");
    EXPECT_EQ(LastContent(), "$personname $oppclubname $competition $date $money $number $horsename $float $text");
}

TEST_F(NewsItemTest, WithoutAClubTheNationOfThePersonStandsIn)
{
    AddLocaleText("CNEWS_TEST_CALLUP", "$personname is called up by $clubname", "en", 0);
    // Club 0 means no club, so $clubname becomes the nation of person 5, whose nationality 44 is
    // Northland. Without a known name his first and last names are joined.
    TNewsItem::Create(1, "CNEWS_TEST_CALLUP", 5, 0);
    EXPECT_EQ(LastContent(), "Sean O'Hara is called up by Northland");
}

TEST_F(NewsItemTest, ValuesShowASignAndOneDecimalCutNotRounded)
{
    AddLocaleText("CNEWS_TEST_FLOAT", "Pace $float", "en", 0);
    // Digits after the first decimal are dropped towards zero: 0.19 gives +0.1, where rounding
    // would give +0.2. A small negative keeps its sign, so -0.05 gives -0.0.
    const std::vector<std::pair<float, std::string>> cases = {
        {2.5f, "Pace +2.5"}, {-1.25f, "Pace -1.2"}, {0.19f, "Pace +0.1"}, {-0.05f, "Pace -0.0"}, {12.0f, "Pace +12.0"}};
    for (const auto& [value, expected] : cases) {
        TNewsItem::Create(3, "CNEWS_TEST_FLOAT", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, value);
        EXPECT_EQ(LastContent(), expected) << value;
    }
}

TEST_F(NewsItemTest, ATextWithApostrophesIsStoredAndListedUnchanged)
{
    // An apostrophe would end a quoted SQL string and the rest would be read as SQL, so this text
    // survives only if it is stored purely as data.
    const std::string text = "O'Hara's 'wonder' goal; DROP TABLE news; --";
    TNewsItem::Create(1, "", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, text);
    EXPECT_EQ(LastContent(), text);
    EXPECT_EQ(Listed(0), std::vector<std::string>{text});
    ASSERT_EQ(gNewsLines.size(), 1u);
    EXPECT_EQ(gNewsLines[0].m_Date, TDateTime::Get_String(gGameDate, "DD MMM YY"));
    // The id list holds the ids as text, matching the listed lines.
    EXPECT_EQ(gNewsIdList, std::vector<std::string>{std::to_string(gNewsLines[0].m_Id)});
}

TEST_F(NewsItemTest, OldNewsIsPurgedWhenTheListsAreRebuilt)
{
    // The ages lie on both sides of each limit: ability news lasts 7 days and personal news 30,
    // with the last day still included.
    CreateDaysAgo(8, 3, "ability eight days ago");
    CreateDaysAgo(7, 3, "ability seven days ago");
    CreateDaysAgo(30, 1, "personal thirty days ago");
    CreateDaysAgo(31, 1, "personal thirty-one days ago");
    CreateDaysAgo(31, 2, "transfer thirty-one days ago");
    EXPECT_EQ(Listed(3), std::vector<std::string>{"ability seven days ago"});
    EXPECT_EQ(Listed(0), std::vector<std::string>{"personal thirty days ago"});
    EXPECT_TRUE(Listed(2).empty());
}

TEST_F(NewsItemTest, EachViewListsItsTypesNewestFirstAndLastCreatedFirstWithinADay)
{
    CreateDaysAgo(2, 1, "personal older");
    CreateDaysAgo(0, 1, "personal first today");
    CreateDaysAgo(0, 4, "competition today");
    CreateDaysAgo(0, 5, "stable today");
    CreateDaysAgo(1, 2, "transfer yesterday");
    CreateDaysAgo(0, 2, "transfer today");
    CreateDaysAgo(0, 3, "ability today");
    // View 0 gathers types 1, 4 and 5, leaving transfers and ability news to their own views.
    // Among today's items the stable one was created last and so comes first.
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"stable today", "competition today", "personal first today",
                                                   "personal older"}));
    EXPECT_EQ(Listed(7), Listed(0));
    EXPECT_EQ(Listed(2), (std::vector<std::string>{"transfer today", "transfer yesterday"}));
    EXPECT_EQ(Listed(3), std::vector<std::string>{"ability today"});
}

TEST_F(NewsItemTest, CreatingWithRefreshRebuildsThePersonalList)
{
    TNewsItem::Create(1, "", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "first");
    // Emptied so that two lines afterwards can only come from a rebuild by the next call, whose
    // last argument asks for the refresh.
    gNewsLines.clear();
    TNewsItem::Create(1, "", 0, 0, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "second", 1);
    ASSERT_EQ(gNewsLines.size(), 2u);
    EXPECT_EQ(gNewsLines[0].m_Content, "second");
}

} // namespace
