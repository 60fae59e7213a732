// Nations: loading and saving the rows with their kits, the look-ups, the draws' selections, the season
// reset months, the strength drift and the sort orders.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "WorldFixture.h"
#include "base/Localisation.h"
#include "data/Competition.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Random.h"

namespace {

// Checks how nations move between the world database and the global lists. Most tests write rows
// through AddNation, call SelectNationsAll to turn them into objects in gNationList, and then
// query, change or save those objects. The drift and sort tests skip the rows and build nations
// straight in that list with MakeNation. The selection tests look at gSelectedNationList, which a
// selection refills from gNationList, so the full list has to be loaded first. The fixture resets
// the shared lists and the sort mode after a test, because they are globals that outlive it.
std::array<int, 20> NoKits() { return {}; }

class NationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database has to be open before any row is inserted, and a fatal failure here keeps
        // the test body from running at all.
        ASSERT_TRUE(OpenWorldDatabase());
        // A fixed seed makes the random numbers given to loaded nations and the strength drift the
        // same on each run, so a failure can be repeated.
        SeedRnd(20080601);
    }
    void TearDown() override
    {
        gNationList.clear();
        gSelectedNationList.clear();
        gCompetitionList.clear();
        gPromotionPlaceList.clear();
        // The seeding test leaves the sort mode at 47; putting back 1 keeps that from leaking into
        // a later test.
        gNationSortMode = 1;
        CloseWorldDatabase();
    }

    // Writes a row only; the nation reaches gNationList when the test calls SelectNationsAll.
    // Short name and code are both the first three letters of the name, so "Eastmark" gives "Eas",
    // which the name look-up test relies on.
    void AddNation(int id, const std::string& name, const std::string& nationality, int continent, int strength)
    {
        ASSERT_TRUE(InsertWorldRow("nation", {{"id", std::to_string(id)},
                                              {"name", name},
                                              {"shortname", name.substr(0, 3)},
                                              {"tla", name.substr(0, 3)},
                                              {"nationality", nationality},
                                              {"continent", std::to_string(continent)},
                                              {"strength", std::to_string(strength)}}));
    }
    // A nation made in memory only.
    static std::shared_ptr<TNation> MakeNation(int id, const std::string& name, int strength, int randNo)
    {
        // Create appends the new nation to gNationList, which is why the next line can pick it up
        // from the back.
        TNation::Create(id, name, name, name, name, 1, 0, 0, 0, strength, 0, NoKits(), 0, 0, 0, 1);
        auto nation = gNationList.back();
        // Replaces whatever random number the nation holds with a chosen one, since the seeding
        // order depends on it and the test must know it.
        nation->m_RandNo = randNo;
        return nation;
    }
    // Reduces a list to its ids in list order, so one comparison checks both which nations are
    // present and how they are ordered.
    static std::vector<int> Ids(const TNationList& list)
    {
        std::vector<int> ids;
        for (const auto& nation : list) ids.push_back(nation->m_Id);
        return ids;
    }
};

} // namespace

TEST_F(NationTest, EveryColumnIsReadIncludingTheFourKits)
{
    TWorldValues row = {{"id", "44"},           {"name", "Northland"}, {"shortname", "N'land"},
                        {"tla", "NOR"},         {"nationality", "Northern"}, {"continent", "6"},
                        {"rivalnation1", "45"}, {"rivalnation2", "46"}, {"rivalnation3", "47"},
                        {"strength", "77"},     {"stadium", "300"},     {"climate", "2"},
                        {"skincolour1", "1"},   {"skincolour2", "3"},   {"simulate", "1"}};
    // The counter runs on across the kinds, so the twenty kit columns get the values 1 to 20: home
    // 1 to 5, away 6 to 10, third 11 to 15, keeper 16 to 20. As no two are equal, a pair of
    // swapped columns would show up.
    int value = 1;
    for (const char* kind : {"home", "away", "third", "keeper"}) {
        for (const char* part : {"kittype", "kitshirtcol1", "kitshirtcol2", "kitshortscol", "kitsockscol"}) {
            row.emplace_back(std::string(kind) + part, std::to_string(value++));
        }
    }
    ASSERT_TRUE(InsertWorldRow("nation", row));
    TNation::SelectNationsAll();
    // The second load must replace the first; if it appended, the list would hold two nations and
    // the size check below would fail.
    TNation::SelectNationsAll();
    ASSERT_EQ(gNationList.size(), 1u);
    const TNation& n = *gNationList[0];
    EXPECT_EQ(n.m_Id, 44);
    EXPECT_EQ(n.m_Name, "Northland");
    EXPECT_EQ(n.m_ShortName, "N'land");
    EXPECT_EQ(n.m_TLA, "NOR");
    EXPECT_EQ(n.m_Nationality, "Northern");
    EXPECT_EQ(n.m_Continent, 6);
    EXPECT_EQ(n.m_RivalNation, (std::array<int, 3>{45, 46, 47}));
    EXPECT_EQ(n.m_Strength, 77);
    EXPECT_EQ(n.m_Stadium, 300);
    for (int kit = 0; kit < 4; ++kit) {
        const TKit& k = n.m_Kit[static_cast<size_t>(kit)];
        // Kit 2, the third kit, must read 11, 12, 13, 14, 15, as 2 * 5 + 1 is 11. Comparing whole
        // vectors shows all five parts when one is wrong.
        EXPECT_EQ(std::vector<int>({k.m_Style, k.m_ShirtCol1, k.m_ShirtCol2, k.m_ShortsCol, k.m_SocksCol}),
                  std::vector<int>({kit * 5 + 1, kit * 5 + 2, kit * 5 + 3, kit * 5 + 4, kit * 5 + 5}));
    }
    EXPECT_EQ(n.m_Climate, 2);
    EXPECT_EQ(n.m_PredominantSkinCol, 1);
    EXPECT_EQ(n.m_SecondarySkinCol, 3);
    EXPECT_EQ(n.m_Simulate, 1);
    // The random number has no column in the row; loading draws it, so only its range of 1 to 999
    // can be checked.
    EXPECT_GE(n.m_RandNo, 1);
    EXPECT_LE(n.m_RandNo, 999);
    // Loading starts the season reset at the career's start month and year; UpdateStartMonths
    // moves it later.
    EXPECT_EQ(n.m_CompStartMonth, gStartMonth);
    EXPECT_EQ(n.m_CompStartYear, gStartYear);
}

TEST_F(NationTest, SavedNationsReadBackUnchangedEvenWithQuotesInTheirNames)
{
    AddNation(1, "Cote d'Or", "Orian", 2, 50);
    AddNation(2, "Plain", "Plainer", 3, 60);
    TNation::SelectNationsAll();
    TNation& first = *gNationList[0];
    // Holds a single quote and a doubled one. The doubled quote must come back as two characters,
    // so escaping on save may neither lose a quote nor fold two into one.
    first.m_Name = "L'Île d''Or";
    first.m_ShortName = "'";
    first.m_TLA = "O'R";
    first.m_Nationality = "Or'ian";
    first.m_RivalNation = {2, 3, 4};
    first.m_Strength = 95;
    first.m_Kit[3] = TKit(4, 30, 29, 28, 27);
    first.m_Simulate = 0;
    gNationList[1]->m_Strength = 5;
    // Saves with flag 1 outside a transaction, then with flag 0 inside one. SQLite refuses a BEGIN
    // within an open transaction, so a caller that has begun its own batch passes 0.
    TNation::UpdateDatabaseAll(1);
    gDB.Query("BEGIN;");
    TNation::UpdateDatabaseAll(0);  // inside the caller's own batch, as the save does
    gDB.Query("COMMIT;");

    // A copy, not a reference: the reload below replaces the objects in the list, and the expected
    // values must outlive them.
    const TNation saved = *gNationList[0];
    TNation::SelectNationsAll();
    ASSERT_EQ(gNationList.size(), 2u);
    const TNation& read = *gNationList[0];
    EXPECT_EQ(read.m_Name, saved.m_Name);
    EXPECT_EQ(read.m_ShortName, "'");
    EXPECT_EQ(read.m_TLA, "O'R");
    EXPECT_EQ(read.m_Nationality, "Or'ian");
    EXPECT_EQ(read.m_RivalNation, saved.m_RivalNation);
    EXPECT_EQ(read.m_Strength, 95);
    EXPECT_EQ(read.m_Kit[3].m_Style, 4);
    EXPECT_EQ(read.m_Kit[3].m_SocksCol, 27);
    EXPECT_EQ(read.m_Simulate, 0);
    EXPECT_EQ(gNationList[1]->m_Strength, 5);
    EXPECT_EQ(GetDbString("name", "nation", 2), "Plain");
    // A depth of 0 shows that both ways of saving left no transaction open.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(NationTest, NationalityLookUpTrimsBlanksButKeepsLetterCase)
{
    AddNation(3, "Eastmark", "Eastern", 6, 40);
    AddNation(4, "Eastmark Two", "Eastern", 6, 40);  // a repeated word finds the first nation
    AddNation(5, "Westmark", "Western", 6, 40);
    TNation::SelectNationsAll();
    struct TCase {
        const char* word;
        int id;
    };
    // The outer blanks and the tab around "Western" are dropped, but "western" differs in case and
    // "Wes" is only a beginning, so both give 0, as does the empty word.
    const TCase cases[] = {{"Eastern", 3}, {"  Western\t", 5}, {"western", 0}, {"", 0}, {"Wes", 0}};
    for (const TCase& c : cases) EXPECT_EQ(TNation::GetNationIdFromNationality(c.word), c.id) << c.word;
}

TEST_F(NationTest, NameLookUpGivesNamesPlaceholdersAndNone)
{
    AddNation(3, "Eastmark", "Eastern", 6, 40);
    TNation::SelectNationsAll();
    // The expected words come from the same locale table as the result, so the test holds whatever
    // language is loaded.
    const std::string team = GetLocaleText("Team");
    const std::string none = GetLocaleText("None");
    EXPECT_EQ(TNation::GetNationNameFromId(3, 0), "Eastmark");
    EXPECT_EQ(TNation::GetNationNameFromId(3, 1), "Eas");
    // Flag 0 asks for the full name and 1 for the short one; another flag gives the "None" text
    // even though nation 3 exists.
    EXPECT_EQ(TNation::GetNationNameFromId(3, 2), none);
    // A negative id stands for a team not yet known: the sign is dropped and the number follows
    // the word, so -12 gives "Team 12" in English. Id 9, which has no nation, and id 0 give
    // "None".
    EXPECT_EQ(TNation::GetNationNameFromId(-3, 0), team + " 3");
    EXPECT_EQ(TNation::GetNationNameFromId(-12, 1), team + " 12");
    EXPECT_EQ(TNation::GetNationNameFromId(9, 0), none);
    EXPECT_EQ(TNation::GetNationNameFromId(0, 0), none);
}

TEST_F(NationTest, ContinentSelectionSharesTheNationsInListOrder)
{
    AddNation(1, "A", "a", 6, 40);
    AddNation(2, "B", "b", 2, 40);
    AddNation(3, "C", "c", 6, 40);
    TNation::SelectNationsAll();
    // Selected first so that nation 2 would still be in the list if the next selection added to it
    // instead of replacing it.
    TNation::SelectNationsByContinent(2);
    TNation::SelectNationsByContinent(6);
    EXPECT_EQ(Ids(gSelectedNationList), std::vector<int>({1, 3}));
    // Equal addresses prove that the selection shares the nation objects, so a change made through
    // one list is seen through the other.
    EXPECT_EQ(gSelectedNationList[0].get(), gNationList[0].get());
    TNation::SelectNationsByContinent(4);
    EXPECT_TRUE(gSelectedNationList.empty());
}

TEST_F(NationTest, QualificationTakesTheNationsAtThePromotionPlacesOfTheStandings)
{
    for (int id = 1; id <= 4; ++id) AddNation(id, "N" + std::to_string(id), "n" + std::to_string(id), 6, 50);
    ASSERT_TRUE(InsertWorldRow("competition", {{"id", "70"}, {"groups", "0"}, {"level", "1"}}));
    ASSERT_TRUE(InsertWorldRow("competition", {{"id", "71"}, {"groups", "2"}, {"level", "1"}}));
    gDB.Query("CREATE TABLE league70 (clubid INTEGER PRIMARY KEY, groupno INTEGER, played INTEGER, won INTEGER, "
              "drawn INTEGER, lost INTEGER, for INTEGER, against INTEGER, points INTEGER);");
    // Standings: 3 (9 pts), 1 (9 pts, worse difference), 4 (6), 2 (1).
    gDB.Query("INSERT INTO league70 VALUES (1, 0, 4, 3, 0, 1, 6, 4, 9);"
              "INSERT INTO league70 VALUES (2, 0, 4, 0, 1, 3, 1, 8, 1);"
              "INSERT INTO league70 VALUES (3, 0, 4, 3, 0, 1, 7, 2, 9);"
              "INSERT INTO league70 VALUES (4, 0, 4, 2, 0, 2, 5, 5, 6);");
    // Competition 71 gets the same standings as 70, so the number of groups is what makes the two
    // results differ.
    gDB.Query("CREATE TABLE league71 AS SELECT * FROM league70;");
    // Places 1 and 3 belong to nations 3 and 4. Place 7 lies beyond the four rows, so it loads as
    // a promotion place but adds no nation: three places, two nations.
    for (int place : {1, 3, 7}) {
        InsertWorldRow("promotionplaces", {{"id", std::to_string(place)},
                                           {"parentid", "70"},
                                           {"place", std::to_string(place)},
                                           {"promotiontoid", "80"}});
        // Offset by 100 so that these ids do not collide with the rows of competition 70.
        InsertWorldRow("promotionplaces", {{"id", std::to_string(100 + place)},
                                           {"parentid", "71"},
                                           {"place", std::to_string(place)},
                                           {"promotiontoid", "80"}});
    }
    TNation::SelectNationsAll();
    TNation::SelectNationsByQualification(70, 0);
    EXPECT_EQ(Ids(gSelectedNationList), std::vector<int>({3, 4}));
    EXPECT_EQ(gPromotionPlaceList.size(), 3u);

    // A table of groups has no one order of places: the places load, no nation is chosen.
    TNation::SelectNationsByQualification(71, 0);
    EXPECT_TRUE(gSelectedNationList.empty());
    ASSERT_EQ(gPromotionPlaceList.size(), 3u);
    // The size of three together with parent 71 shows that the earlier places were replaced.
    EXPECT_EQ(gPromotionPlaceList[0]->m_ParentId, 71);
}

TEST_F(NationTest, SeasonResetMonthIsTheMonthBeforeTheTopDivisionStarts)
{
    AddNation(1, "August", "a", 6, 40);
    AddNation(2, "January", "b", 6, 40);
    AddNation(3, "Nowhere", "c", 6, 40);
    AddNation(4, "Late", "d", 6, 40);
    TNation::SelectNationsAll();
    // Builds a league in memory, varying just the nation, the start year and month, the division
    // and whether it is simulated.
    auto league = [](int id, int nation, int year, int month, int status, int simulate) {
        TCompetition::Create(id, "L", "L", 0, 0, nation, 0, year, month, 1, 10, 2, 6, 99, 1, 2, 0, 0, 0, 0, 0,
                             status, simulate);
    };
    league(1, 1, 2008, 9, 2, 1);  // a second division is not the one
    league(2, 1, 2008, 8, 1, 1);
    league(3, 2, 2009, 1, 1, 1);
    league(4, 4, 2009, 3, 1, 0);  // not simulated
    league(5, 4, 2010, 2, 1, 1);

    TNation::UpdateStartMonths();
    EXPECT_EQ(gNationList[0]->m_CompStartMonth, 7);
    EXPECT_EQ(gNationList[0]->m_CompStartYear, 2008);
    // January 2009 less one month crosses the year, giving December 2008.
    EXPECT_EQ(gNationList[1]->m_CompStartMonth, 12);
    EXPECT_EQ(gNationList[1]->m_CompStartYear, 2008);
    // No league: the month of the career start moves back, then the year clamp holds it at January.
    EXPECT_EQ(gNationList[2]->m_CompStartMonth, 5);
    EXPECT_EQ(gNationList[2]->m_CompStartYear, 2008);
    // The unsimulated league of March 2009 is passed over, so February 2010 counts and gives
    // January 2010.
    EXPECT_EQ(gNationList[3]->m_CompStartMonth, 1);
    EXPECT_EQ(gNationList[3]->m_CompStartYear, 2010);
    // From May, four runs reach January; the fifth would land in December 2007, before the career,
    // and is held at January of the start year.
    for (int run = 0; run < 5; ++run) TNation::UpdateStartMonths();
    EXPECT_EQ(gNationList[2]->m_CompStartMonth, 1);
    EXPECT_EQ(gNationList[2]->m_CompStartYear, gStartYear);

    // A January start of the career's first year would reset in the December before it began.
    gCompetitionList.clear();
    league(6, 2, 2008, 1, 1, 1);
    TNation::UpdateStartMonths();
    EXPECT_EQ(gNationList[1]->m_CompStartMonth, 1);
    EXPECT_EQ(gNationList[1]->m_CompStartYear, 2008);
}

TEST_F(NationTest, StrengthDriftStaysWithinFiveAndNinetyFive)
{
    // Thirty nations start at 95 and thirty at 6, right at or next to the limits, so a drift that
    // overshoots is likely to show within the twenty years.
    for (int id = 1; id <= 60; ++id) MakeNation(id, "N", id % 2 == 0 ? 95 : 6, 1);
    MakeNation(61, "Mid", 50, 1);
    for (int year = 0; year < 20; ++year) {
        TNation::UpdateInternationalStrengths();
        for (const auto& nation : gNationList) {
            ASSERT_GE(nation->m_Strength, 5);
            ASSERT_LE(nation->m_Strength, 95);
        }
    }
    // Starting from 50, the bounds allow a net move of 40, which is two points a year on average
    // over twenty years.
    EXPECT_GE(gNationList.back()->m_Strength, 10);
    EXPECT_LE(gNationList.back()->m_Strength, 90);
    gNationList.clear();
    // An empty list is accepted and returns 0.
    EXPECT_EQ(TNation::UpdateInternationalStrengths(), 0);
}

TEST_F(NationTest, SortOrdersByNameNationalityAndSeeding)
{
    // MakeNation returns the shared object, so setting the nationality here changes the nation
    // inside gNationList.
    MakeNation(1, "Beta", 70, 100)->m_Nationality = "zed";
    MakeNation(2, "alpha", 74, 900)->m_Nationality = "Yan";
    MakeNation(3, "Alpha", 76, 500)->m_Nationality = "xi";
    MakeNation(4, "Gamma", 50, 999)->m_Nationality = "Yan";
    // Copies the pointers, so sorting this list leaves gNationList in creation order and the
    // indexes used further down stay valid.
    TNationList list = gNationList;

    gNationSortMode = 1;  // character codes: capitals first
    SortNationList(list);
    EXPECT_EQ(Ids(list), std::vector<int>({3, 1, 4, 2}));
    gNationSortMode = 6;
    SortNationList(list);
    // The list still has the order 3, 1, 4, 2 from the name sort. Nations 4 and 2 share "Yan", so
    // 4 stays ahead of 2; capitals again come before small letters, which puts "xi" and "zed"
    // last.
    EXPECT_EQ(Ids(list), std::vector<int>({4, 2, 3, 1}));  // equal words keep their order

    // Seeding: 70 and 74 are near enough for the random number, 70 and 76 are not.
    gNationSortMode = 47;
    const auto& n = gNationList;
    // A result of 1 places the left nation after the right. Strengths 70 and 74 differ by 4, so
    // the random numbers 100 and 900 decide and the higher goes first; 70 and 76 differ by 6, so
    // strength decides.
    EXPECT_EQ(n[0]->Compare(*n[1]), 1);
    EXPECT_EQ(n[1]->Compare(*n[0]), -1);
    EXPECT_EQ(n[0]->Compare(*n[2]), 1);
    EXPECT_EQ(n[2]->Compare(*n[0]), -1);
    EXPECT_EQ(n[2]->Compare(*n[2]), 0);
    list = {n[3], n[0], n[1]};
    SortNationList(list);
    // Nation 4 has the highest random number, 999, yet comes last: its strength of 50 is too far
    // from the others for that number to count.
    EXPECT_EQ(Ids(list), std::vector<int>({2, 1, 4}));
    n[0]->m_RandNo = 900;
    // With near strengths and equal random numbers the two tie, although 70 and 74 are not the
    // same.
    EXPECT_EQ(n[0]->Compare(*n[1]), 0);
}
