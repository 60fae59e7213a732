// A new career's world on the small world: the wizard's league choice kept and the rest cut away, the
// user's person and club safe whatever their league, the people completed, the career tables made, and the
// first season's fixtures generated from what is left.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "TestSupport.h"
#include "base/CareerOptions.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/Person.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/Options.h"
#include "shell/Draw.h"

namespace {

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division

class NewCareerWorldTest : public ::testing::Test {
protected:
    TTempFolder program;
    TTempFolder user;
    std::string previousDir;
    std::string previousUserFolder;
    std::string previousCol1, previousCurrency;
    float previousAlpha = 0;
    int previousDifficulty = 0;
    int previousOnlyCheck = 0;

    void SetUp() override
    {
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        previousCol1 = Col1;
        previousCurrency = gCurrencyCode;
        previousAlpha = gPanelAlpha;
        previousDifficulty = gDifficulty;
        previousOnlyCheck = gOnlyCheckFixtures;
        gOnlyCheckFixtures = 0;
        ASSERT_TRUE(CreateDir(program / "Database"));
        ASSERT_TRUE(CreateDir(user / "Save"));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, program / "Database/KRV4.db"));
        ASSERT_TRUE(ChangeDir(program.Path()));
        gUserFolder = user.Path() + "/";
        gSaveName = "KRV4.db";
        SeedRnd(2008);
    }

    void TearDown() override
    {
        gDB.Close();
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        gSaveName = "KRV4.db";
        gOnlyCheckFixtures = previousOnlyCheck;
        gMyPerson.reset();
        gMyClub.reset();
        gPersonList.clear();
        gNationList.clear();
        gCompetitionList.clear();
        gContinentList.clear();
        gMyPersonId = gMyClubId = gMyClassification = 0;
        gGameDate = TDateTime();
        gCurrencyCode = previousCurrency;
        gPanelAlpha = previousAlpha;
        Col1 = previousCol1;
        SetDifficulty(previousDifficulty);
    }

    // The wizard up to its finish: the working world copied in and an English midfielder at Langgate.
    void StartCareer()
    {
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        TNewPlayerForm form = YoungEnglishMidfielder(kMyClub, 1);
        ASSERT_EQ(CreateNewPlayerInDatabase(form), 0);
        ASSERT_EQ(gMyClubId, kMyClub);
    }

    static std::string Value(TSQLiter& db, const std::string& sql)
    {
        sqlite3_stmt* stmt = db.PrepareQuery(sql);
        std::string value = "<none>";
        if (db.StepQuery(stmt) == CSQL_ROW) value = db.P(stmt, sqlite3_column_name(stmt, 0));
        db.FinalizeQuery(stmt);
        return value;
    }
    static std::string Value(const std::string& sql) { return Value(gDB, sql); }
    static int Count(const std::string& sql) { return std::stoi(Value("SELECT count() FROM " + sql)); }
    static bool TableExists(const std::string& table) { return Value("SELECT count() FROM " + table) != "<none>"; }
    static std::set<int> Ids(const std::string& sql)
    {
        std::set<int> ids;
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        while (gDB.StepQuery(stmt) == CSQL_ROW) ids.insert(gDB.PInt(stmt, "id"));
        gDB.FinalizeQuery(stmt);
        return ids;
    }
    // Leaves the club exactly n persons besides the user, its manager among them.
    static void CutSquad(int club, int n)
    {
        const std::string c = std::to_string(club);
        const std::string others = "person WHERE club = " + c + " AND id <> " + std::to_string(gMyPersonId);
        gDB.Query("DELETE FROM " + others + " AND id NOT IN (SELECT id FROM " + others +
                  " ORDER BY classification DESC, id LIMIT " + std::to_string(n) + ")");
        ASSERT_EQ(Count(others), n);
    }

    // What the career's first days set up: the national teams' tournaments of the next two years and the
    // club competitions that start within the first year, in the day's processing order.
    static TCompetitionList SetUpFirstSeason()
    {
        gCompetitionSortMode = 3;
        SortCompetitionList(gCompetitionList);
        TCompetitionList setUp;
        const TCompetitionList all = gCompetitionList;
        for (const auto& comp : all) {
            if (comp->m_Simulate != 1) continue;
            const bool due = comp->m_Level == 1 ? comp->m_StartYear <= gStartYear + 2
                                                : comp->m_StartYear * 12 + comp->m_StartMonth <
                                                      (gStartYear + 1) * 12 + gStartMonth;
            if (!due) continue;
            setUp.push_back(comp);
            comp->CreateFixtures();
        }
        return setUp;
    }
};

TEST_F(NewCareerWorldTest, TwoEuropeanLeaguesMakeTheWorldOfANewCareer)
{
    StartCareer();
    const int me = gMyPersonId;
    const std::string myRow = "person WHERE id = " + std::to_string(me);
    // Edge cases placed in the copied world before the build: a German club of 9 persons and one of 10; an
    // Argentine who plays for his nation and a team-mate who does not; a Spanish club whose id is Germany's
    // nation id, which is the club column of Germany's national-team manager.
    CutSquad(1025, 9);
    CutSquad(1026, 10);
    const std::string international =
        Value("SELECT min(id) FROM person WHERE club = 1047 AND classification = 0 AND internationalstatus = 0");
    const std::string teamMate =
        Value("SELECT max(id) FROM person WHERE club = 1047 AND classification = 0 AND internationalstatus = 0");
    ASSERT_NE(international, teamMate);
    gDB.Query("UPDATE person SET internationalstatus = 1 WHERE id = " + international);
    gDB.Query("CREATE TEMPORARY TABLE clubcopy AS SELECT * FROM club WHERE id = 1035");
    gDB.Query("UPDATE clubcopy SET id = 7");
    gDB.Query("INSERT INTO club SELECT * FROM clubcopy");
    ASSERT_EQ(Value("SELECT classification || ' ' || club FROM person WHERE id = 1715"), "3 7");

    ASSERT_EQ(BuildNewGameWorld("Hadley", {"1", "7"}), 0);
    EXPECT_EQ(gSaveName, "Hadley");

    // England and Germany are simulated, and only their clubs, less the one too small to keep.
    EXPECT_EQ(Ids("SELECT id FROM nation WHERE simulate = 1"), std::set<int>({1, 7}));
    EXPECT_EQ(Count("club WHERE simulate = 1 AND nation NOT IN (1, 7)"), 0);
    EXPECT_EQ(Count("club WHERE simulate = 0 AND nation IN (1, 7)"), 1);
    EXPECT_EQ(Value("SELECT simulate FROM club WHERE id = 1025"), "0");
    EXPECT_EQ(Count("person WHERE club = 1025"), 0);
    EXPECT_EQ(Value("SELECT simulate FROM club WHERE id = 1026"), "1");
    EXPECT_GE(Count("person WHERE club = 1026 AND simulate = 1"), 10);
    // Unsimulated clubs keep only their internationals; every national-team manager is still there.
    EXPECT_EQ(Count("person WHERE classification <> 3 AND internationalstatus = 0 AND club IN (SELECT id FROM club "
                    "WHERE simulate = 0)"),
              0);
    EXPECT_EQ(Count("person WHERE id = " + international), 1);
    EXPECT_EQ(Count("person WHERE id = " + teamMate), 0);
    EXPECT_GT(Count("person WHERE club IN (SELECT id FROM club WHERE simulate = 0)"), 0);
    EXPECT_EQ(Count("person WHERE classification = 3"), 8);
    EXPECT_EQ(Value("SELECT club FROM person WHERE id = 1715"), "7");
    // Everyone at a simulated club is simulated, and each such club has a squad and exactly one manager.
    EXPECT_EQ(Count("person WHERE simulate = 0 AND club IN (SELECT id FROM club WHERE simulate = 1) AND "
                    "classification <> 3"),
              0);
    EXPECT_EQ(Count("club WHERE simulate = 1 AND (SELECT count() FROM person WHERE person.club = club.id AND "
                    "classification IN (1, 2)) <> 1"),
              0);
    EXPECT_EQ(Count("club WHERE simulate = 1 AND (SELECT count() FROM person WHERE person.club = club.id AND "
                    "classification = 0 AND (position = 1 OR secondposition = 1)) < 2"),
              0);
    EXPECT_EQ(Count("(SELECT club FROM person WHERE classification = 0 AND squadno > 0 AND club IN (SELECT id FROM "
                    "club WHERE simulate = 1) GROUP BY club, squadno HAVING count() > 1)"),
              0);

    // The user as the wizard made him, at his simulated club, with his side-table rows.
    EXPECT_EQ(Value("SELECT firstname || ' ' || lastname || ' ' || club || ' ' || simulate FROM " + myRow),
              "Owen Hadley 1003 1");
    EXPECT_EQ(Value("SELECT simulate FROM club WHERE id = 1003"), "1");
    for (const char* table : {"personhealth", "personcontract", "personstatsleague", "personstatscup",
                              "personstatscontinent", "personstatsinternational", "personstatscareer"})
        EXPECT_EQ(Count(std::string(table) + " WHERE id = " + std::to_string(me)), 1) << table;

    // The chosen nations' domestic competitions, Europe's club competitions and every national-team one.
    EXPECT_EQ(Ids("SELECT id FROM competition WHERE simulate = 1"),
              std::set<int>({161, 162, 163, 241, 242, 243, 261, 262, 263, 304, 306, 310, 311, 2011, 2012, 2015,
                             2016, 2071, 2075}));
    // The career's tables of news, incidents, sponsors, achievements, shop items and tips, and the
    // lookup table of clubs.
    for (const char* table : {"news", "incidents", "sponsor", "achievements", "shopitems", "messagetips",
                              "personstatsclubhistory", "tempclub"})
        EXPECT_TRUE(TableExists(table)) << table;
    EXPECT_EQ(Count("tempclub WHERE simulate = 1"), Count("club WHERE simulate = 1"));

    // The shared lists follow the new world, so the first save keeps it.
    for (const auto& nation : gNationList)
        EXPECT_EQ(nation->m_Simulate, nation->m_Id == 1 || nation->m_Id == 7 ? 1 : 0) << nation->m_Name;
    for (const auto& comp : gCompetitionList)
        EXPECT_EQ(std::to_string(comp->m_Simulate), Value("SELECT simulate FROM competition WHERE id = " +
                                                          std::to_string(comp->m_Id)))
            << comp->m_Name;
    SaveGame();
    TSQLiter file;
    ASSERT_EQ(file.Open(user / "Save/Hadley.db", 1), 0);
    EXPECT_EQ(Value(file, "SELECT group_concat(id) FROM (SELECT id FROM nation WHERE simulate = 1 ORDER BY id)"),
              "1,7");
    file.Close();

    // The first season: every competition set up that plays fixtures has them, and the user's league
    // includes his club.
    const TCompetitionList setUp = SetUpFirstSeason();
    std::set<int> withFixtures;
    for (const auto& comp : setUp) {
        const int type = comp->m_CompetitionType;
        if (type != 0 && type != CCOMPTYPE_KO && type != CCOMPTYPE_LEAGUECONTINUATION) continue;
        withFixtures.insert(comp->m_Id);
        EXPECT_GT(Count("fixtures" + std::to_string(comp->m_Id)), 0) << comp->m_Name;
    }
    EXPECT_TRUE(withFixtures.count(2011) && withFixtures.count(2071) && withFixtures.count(161));
    // Three meetings with each of eleven opponents.
    EXPECT_EQ(Count("fixtures2011 WHERE hometeam = 1003 OR awayteam = 1003"), 33);
}

// The user's club plays on and keeps its people (his own row first) when its league has no duration and
// its squad is small, and when its nation was left out of the choice.
TEST_F(NewCareerWorldTest, TheUsersClubStaysInTheSimulationWhateverItsLeague)
{
    struct TCase {
        const char* what;
        bool noDuration;
        std::vector<std::string> nations;
    };
    for (const TCase& c : {TCase{"league without duration", true, {"1"}}, TCase{"nation left out", false, {"7"}}}) {
        SCOPED_TRACE(c.what);
        StartCareer();
        const std::string me = std::to_string(gMyPersonId);
        CutSquad(kMyClub, 5);
        if (c.noDuration) gDB.Query("UPDATE club SET division = 0 WHERE id = 1003");
        const std::set<int> before = Ids("SELECT id FROM person WHERE club = 1003");

        ASSERT_EQ(BuildNewGameWorld("Hadley", c.nations), 0);
        EXPECT_EQ(Value("SELECT simulate FROM club WHERE id = 1003"), "1");
        EXPECT_EQ(Value("SELECT club || ' ' || simulate FROM person WHERE id = " + me), "1003 1");
        for (int id : before) EXPECT_EQ(Value("SELECT simulate FROM person WHERE id = " + std::to_string(id)), "1") << id;
        // The squad was filled up again around the four players left.
        EXPECT_GE(Count("person WHERE club = 1003 AND classification = 0"), 11);
        EXPECT_EQ(Count("personhealth WHERE id = " + me), 1);
        gDB.Close();
    }
}

TEST_F(NewCareerWorldTest, TheDevelopersFixtureCheckStopsAfterTheLeagueElimination)
{
    StartCareer();
    gOnlyCheckFixtures = 1;
    ASSERT_EQ(BuildNewGameWorld("Hadley", {"1"}), 0);
    EXPECT_EQ(Ids("SELECT id FROM nation WHERE simulate = 1"), std::set<int>({1}));
    EXPECT_EQ(Count("club WHERE simulate = 1"), 24);
    EXPECT_TRUE(TableExists("tempclub"));
    EXPECT_FALSE(TableExists("personhealth"));
    EXPECT_FALSE(TableExists("news"));
}

} // namespace
