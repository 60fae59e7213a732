// The trophy cabinet: the achievements file read line by line, achievements awarded once with news, the
// award screen's four tables, trophies and player awards recorded, and swapped shirts sold to collectors.
#include <fstream>
#include <map>

#include "../data/PersonFixture.h"
#include "CareerTables.h"
#include "data/Person.h"
#include "shell/Cash.h"

namespace {

// Tests TAchievement through the career tables. CreateCareerTables fills the achievements table
// from a file found relative to the working folder, so a test with its own file, or with none,
// changes folder first; the others run on the game's file. Results are read back from the table,
// the news, the log and the award screen's content. ShirtSaleTest builds on this with players in a
// world, a starting sum of cash and message box answers set in advance.
class AchievementTest : public CareerTablesTest {
protected:
    struct TRow {
        int id;
        int type;
        std::string description;
        // Compares the members one by one, which lets EXPECT_EQ compare whole vectors of rows.
        bool operator==(const TRow&) const = default;
    };
    std::vector<TRow> Rows() const
    {
        std::vector<TRow> rows;
        // Sorted by id, so that with ids running from 1 the row of an id stands at index id - 1.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM achievements ORDER BY id");
        while (gDB.StepQuery(stmt) == CSQL_ROW)
            rows.push_back({gDB.PInt(stmt, "id"), gDB.PInt(stmt, "type"), gDB.P(stmt, "description")});
        gDB.FinalizeQuery(stmt);
        return rows;
    }
    // A program folder whose achievements file holds the text, made current.
    void UseAchievementsFile(const std::string& text)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, and needs a
        // function returning void.
        ASSERT_TRUE(CreateDir(m_Folder / "Languages/en/Achievements"));
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before CreateCareerTables reads it. Binary mode keeps the line ends as written.
        std::ofstream(m_Folder / "Languages/en/Achievements/Achievements.ini", std::ios::binary) << text;
        ASSERT_TRUE(ChangeDir(m_Folder.Path()));
    }
};

TEST_F(AchievementTest, TheGameFileHoldsEveryAwardedNumberOnItsLine)
{
    CreateCareerTables();
    const std::vector<TRow> rows = Rows();
    // An ASSERT, not an EXPECT, because the loop below indexes rows by id and would read past the
    // end of a shorter table.
    ASSERT_EQ(rows.size(), 54u);
    // The program awards by number, for example 54 for reaching a million, and the number is the
    // line's place in the file. A line inserted or removed would shift the ones after it, which
    // these samples catch.
    const std::map<int, std::string> expected = {
        {1, "Score a goal"},
        {2, "Score a hat-trick"},
        {4, "Be named man of the match"},
        {9, "Win the top division title"},
        {12, "Win an international tournament"},
        {13, "Young Player of the Year"},
        {16, "Win a match by five goals or more"},
        {27, "Be named man of the match 50 times"},
        {36, "Score 100 international goals"},
        {40, "Become the sponsors' favourite"},
        {47, "Start a family"},
        {50, "Play on any side of the pitch"},
        {51, "Sign a professional contract"},
        {53, "Hold all eleven sponsorship deals"},
        {54, "Become a millionaire"},
    };
    for (const auto& [id, description] : expected) EXPECT_EQ(rows[id - 1].description, description) << id;
    for (const TRow& row : rows) {
        // Type 0 is what a line without a readable digit gets, so the lower bound also catches
        // badly formed lines.
        EXPECT_GE(row.type, 1) << row.id;
        EXPECT_LE(row.type, 9) << row.id;
    }
}

TEST_F(AchievementTest, EachLineSplitsIntoTypeAndDescriptionAndEveryLineTakesAnId)
{
    // The sample has seven lines, and the empty third one takes id 3 as well, so later ids do not
    // move up. "12," gives type 2, and the fifth line is cut at its first comma only, keeping the
    // second one and the apostrophe. The closing line end adds no eighth row.
    UseAchievementsFile("1,First goal\n12,Only the digit before the comma counts\n\nNo comma here\n"
                        "3,Dad's day, with a comma\nx,A letter reads as 0\n,Nothing before the comma\n");
    CreateCareerTables();
    EXPECT_EQ(Rows(), (std::vector<TRow>{
                          {1, 1, "First goal"},
                          {2, 2, "Only the digit before the comma counts"},
                          {3, 0, ""},
                          {4, 0, "No comma here"},
                          {5, 3, "Dad's day, with a comma"},
                          {6, 0, "A letter reads as 0"},
                          {7, 0, "Nothing before the comma"},
                      }));
    EXPECT_TRUE(Logged("Dad's day, with a comma Type:3"));
}

TEST_F(AchievementTest, WithoutTheFileNoAchievementCanBeAwarded)
{
    // The test folder holds no Languages folder, so the achievements file cannot be found from
    // here.
    ASSERT_TRUE(ChangeDir(m_Folder.Path()));
    CreateCareerTables();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Logged("File doesn't exist:Languages/en/Achievements/Achievements.ini"));
    // An unknown id must leave just a log line: no news and no new row.
    TAchievement::CheckAchievement(54);
    EXPECT_TRUE(Logged("No achievement of id 54"));
    EXPECT_TRUE(News().empty());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(AchievementTest, AnAchievementIsAwardedOnceAndKeepsItsFirstDate)
{
    CreateCareerTables();
    // Kept before the date moves, to compare with after the second award.
    const int firstDay = Today();
    TAchievement::CheckAchievement(2);
    EXPECT_EQ(Awarded(2), firstDay);
    EXPECT_TRUE(Logged("ButtonColour:btn_Awards 255,255,0"));
    EXPECT_TRUE(Logged("ButtonColour:btn_Home 255,255,0"));

    // Ten days on, a second award would store a different date, so an unchanged one proves that
    // the first was kept.
    gGameDate = TDateTime::Add("D", 10, gGameDate);
    TAchievement::CheckAchievement(2);
    EXPECT_EQ(Awarded(2), firstDay);
    EXPECT_EQ(News(), std::vector<std::string>{"Achievement: Score a hat-trick"});
    // Others stay to be won.
    EXPECT_EQ(Awarded(1), 0);
    EXPECT_EQ(Awarded(3), 0);
}

TEST_F(AchievementTest, TheAwardScreenMarksTodaysAchievementAndSortsTrophiesAndShirtsIntoTheirTables)
{
    CreateCareerTables();
    // Two award dates are needed: the one of 1 March must show without a star, the one of 10 May,
    // the current day at the end, with it.
    gGameDate.Set_DateSerial(2009, 3, 1);
    TAchievement::CheckAchievement(5);
    const TDateTime earlier = gGameDate;
    gGameDate.Set_DateSerial(2009, 5, 10);
    TAchievement::CheckAchievement(9);
    // The level decides the table: 0 goes to the club awards, 1 to the international ones, and the
    // trophy of level 2 ends up among the achievements.
    gDB.Query("CREATE TABLE competition (id INTEGER PRIMARY KEY, name TEXT, level INTEGER);"
              "INSERT INTO competition VALUES (8, 'Northland League', 0);"
              "INSERT INTO competition VALUES (9, 'World Cup', 1);"
              "INSERT INTO competition VALUES (10, 'Odd Trophy', 2);");
    TAchievement::AddAward(8, "Harbour Town");
    TAchievement::AddAward(9, "Northland");
    TAchievement::AddAward(10, "Harbour Town");
    TAchievement::AddPlayerAward("Young Player of the Year", "Northland", 2);
    TAchievement::AddShirt("Shirt of Ray Lamb", "Ridge United", 6);

    const TAwardScreenContent& screen = AwardScreenContent();
    EXPECT_EQ(screen.m_ClubAwards, std::vector<std::string>{"2009 Northland League winner (Harbour Town)"});
    EXPECT_EQ(screen.m_InternationalAwards, std::vector<std::string>{"2009 World Cup winner (Northland)"});
    EXPECT_EQ(screen.m_Shirts, std::vector<std::string>{"2009 Shirt of Ray Lamb (Ridge United)"});
    EXPECT_FLOAT_EQ(screen.m_SellAlpha, 1.0f);
    // 54 achievements, the trophy of a competition of no level and the player award.
    ASSERT_EQ(screen.m_Achievements.size(), 56u);

    const std::string today = TDateTime::Get_String(gGameDate, "DD-MMM-YYYY");
    // Sorted by type: the trophy of type 0 first, then the match achievements of type 1.
    EXPECT_EQ(screen.m_Achievements[0].m_Text, "* 2009 Odd Trophy winner (Harbour Town) (" + today + ")");
    ASSERT_EQ(screen.m_SelectedAchievement, 0);
    EXPECT_EQ(screen.m_Description, screen.m_Achievements[0].m_Text);
    // The checks inside the loop run only for rows that are found; the flags make the test fail
    // when such a row is missing altogether.
    bool sawWinMatch = false, sawTitle = false, sawPlayerAward = false, sawGoal = false;
    for (const TAchievementRow& row : screen.m_Achievements) {
        // rfind with position 0 tests for a beginning. That works for this row because it is not
        // from today; today's rows begin with "* " and are looked up with find.
        if (row.m_Text.rfind("Win a league match", 0) == 0) {
            sawWinMatch = true;
            EXPECT_EQ(row.m_Text, "Win a league match (" + TDateTime::Get_String(earlier, "DD-MMM-YYYY") + ")");
            EXPECT_EQ(row.m_Image, "Skin/Graphics/Buttons/AchievementYes.png");
        }
        if (row.m_Text.find("Win the top division title") != std::string::npos) {
            sawTitle = true;
            EXPECT_EQ(row.m_Text, "* Win the top division title (" + today + ")");
        }
        if (row.m_Text.find("Young Player of the Year (Northland)") != std::string::npos) sawPlayerAward = true;
        // An achievement not won carries no date, so the whole text can be compared.
        if (row.m_Text == "Score a goal") {
            sawGoal = true;
            EXPECT_EQ(row.m_Image, "Skin/Graphics/Buttons/AchievementNo.png");
        }
    }
    EXPECT_TRUE(sawWinMatch && sawTitle && sawPlayerAward && sawGoal);
}

TEST_F(AchievementTest, ReachingAMillionInCashAwardsTheMillionaireAchievement)
{
    // From 999000 the first 500 gives 999500 and no award, the second reaches exactly 1000000 and
    // awards it, and the third must not bring a second piece of news.
    CreateCareerTables(999000);
    ChangeCash(500, 1);
    EXPECT_EQ(Awarded(54), 0);
    ChangeCash(500, 1);
    EXPECT_EQ(Awarded(54), Today());
    ChangeCash(500, 1);
    EXPECT_EQ(News(), std::vector<std::string>{"Achievement: Become a millionaire"});
}

// Shirts of players of the world with a known world rank, sold from the award screen.
class ShirtSaleTest : public AchievementTest {
protected:
    void SetUp() override
    {
        AchievementTest::SetUp();
        personfixture::OpenPersonWorld();
        CreateCareerTables(500);
        // gTopGlobalRank is shared by the whole program, so the old value is kept for TearDown to
        // put back; otherwise later tests would run with 200.
        m_PreviousTopRank = gTopGlobalRank;
        gTopGlobalRank = 200.0f;
    }
    void TearDown() override
    {
        gTopGlobalRank = m_PreviousTopRank;
        gPersonList.clear();
        AchievementTest::TearDown();
    }
    // A player whose world-ranking percentage is the given one, with his shirt in the cabinet.
    void SwapShirtWith(int personId, int percentage)
    {
        // With the top rank at 200, twice the percentage is the rank to store: 95 becomes "190.0",
        // and 190 of 200 is 95 per cent.
        personfixture::InsertPerson(personId, {{"knownname", "Player " + std::to_string(personId)},
                                               {"globalrankF", std::to_string(percentage * 2) + ".0"}});
        personfixture::InsertSideRows(personId);
        TAchievement::AddShirt("Shirt of Player " + std::to_string(personId), "Ridge United", personId);
    }
    int Shirts() const { return static_cast<int>(AwardScreenContent().m_Shirts.size()); }

    float m_PreviousTopRank = 0.0f;
};

TEST_F(ShirtSaleTest, ACollectorPaysByTheWorldRankOfTheShirtsPlayer)
{
    // Pairs of percentage and price. The upper prices fit a factor that falls with the rank: 95 x
    // 5 = 475, 85 x 4 = 340, 75 x 3 = 225, 65 x 2 = 130, and 55 x 1.5 = 82.5 paid as 82. 50 and 30
    // fetch their own number, while 10 fetches 25.
    const std::vector<std::pair<int, int>> cases = {
        {95, 475}, {85, 340}, {75, 225}, {65, 130}, {55, 82}, {50, 50}, {30, 30}, {10, 25},
    };
    int personId = 100;
    for (const auto& [percentage, price] : cases) {
        // Each case has a new player, and his shirt is gone after the sale, so row 0 is the shirt
        // of the current case every time.
        SwapShirtWith(++personId, percentage);
        const int cashBefore = GetCash();
        SelectShirtRow(0);
        // The answer has to be set before SellShirt, which asks its question during the call.
        SetMessageBoxAnswer(1);
        TAchievement::SellShirt();
        EXPECT_EQ(GetCash() - cashBefore, price) << percentage;
        EXPECT_EQ(Shirts(), 0) << percentage;
        EXPECT_TRUE(Logged("ShowMessage:CMESSAGE_SELLSHIRT file: item:Player " + std::to_string(personId)));
        EXPECT_TRUE(Logged("ShowMessage:CMESSAGE_SOLDSHIRT file: item: amount:" + std::to_string(price)));
    }
}

TEST_F(ShirtSaleTest, TheUserMayKeepHisShirt)
{
    SwapShirtWith(101, 95);
    SwapShirtWith(102, 55);
    SelectShirtRow(1);
    // Answer 0 declines the sale: cash and both shirts must be unchanged.
    SetMessageBoxAnswer(0);
    TAchievement::SellShirt();
    EXPECT_EQ(GetCash(), 500);
    EXPECT_EQ(Shirts(), 2);

    // The second row sells the second shirt, not the first.
    SetMessageBoxAnswer(1);
    TAchievement::SellShirt();
    EXPECT_EQ(GetCash(), 582);
    EXPECT_EQ(AwardScreenContent().m_Shirts, std::vector<std::string>{"2009 Shirt of Player 101 (Ridge United)"});
}

TEST_F(ShirtSaleTest, TheShirtOfAPlayerNoLongerInTheWorldFetchesAThousand)
{
    // No person 999 was inserted, so the shirt has no player to rank.
    TAchievement::AddShirt("Shirt of an old star", "Retired", 999);
    SelectShirtRow(0);
    // The answer would refuse a sale, yet the shirt goes for 1000, because no question is asked in
    // this case; the last check confirms that.
    SetMessageBoxAnswer(0);
    TAchievement::SellShirt();
    EXPECT_EQ(GetCash(), 1500);
    EXPECT_EQ(Shirts(), 0);
    EXPECT_FALSE(Logged("CMESSAGE_SELLSHIRT"));
}

TEST_F(ShirtSaleTest, NothingIsSoldWithoutAShirtChosen)
{
    // With no shirts the sell button is dimmed and does nothing.
    TAchievement::RefreshAchievementsTable();
    EXPECT_FLOAT_EQ(AwardScreenContent().m_SellAlpha, 0.5f);
    // A row number is set although the table is empty, and even the request to choose a shirt must
    // not appear.
    SelectShirtRow(0);
    TAchievement::SellShirt();
    EXPECT_FALSE(Logged("CMESSAGE_CHOOSESHIRT"));

    SwapShirtWith(101, 95);
    // -1 stands for no chosen row. The answer is set to agree, so an unchanged sum shows that the
    // missing choice alone prevents the sale.
    SelectShirtRow(-1);
    SetMessageBoxAnswer(1);
    TAchievement::SellShirt();
    EXPECT_TRUE(Logged("ShowMessage:CMESSAGE_CHOOSESHIRT"));
    EXPECT_EQ(GetCash(), 500);
    EXPECT_EQ(Shirts(), 1);
}

} // namespace
