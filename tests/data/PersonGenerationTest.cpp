// Person generation and retirements: generated rows, squads filled for every place of a formation, one
// manager a club, the side-table rows of new persons, and the two-season road of a retirement.
#include "PersonTestBase.h"
#include "data/PersonGeneration.h"
#include "data/PersonUpkeep.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"

using namespace personfixture;

namespace {

// Builds a small world in the test database, one nation with three clubs and a few names, and runs
// person generation, record making and retirement on it. The generator returns SQL text that the
// tests run through gDB, while the CheckPlayerGeneration functions write their rows themselves.
// Results are read back with SQL through Value and Number. State shared with the code under test
// lies in gDB and in globals such as gGameDate and gMyPersonId, so a test sets these before the
// call it checks. The retirement and long-run fixtures further down build on the same world.
class PersonGenerationTest : public TPersonWorldTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the inserts below need its tables.
        TPersonWorldTest::SetUp();
        // The last two colour values, 3 and 1, are what the range test later expects in skincol.
        gDB.Query("INSERT INTO nation VALUES(1, 'Avaland', 6, 55, 3, 1)");
        gDB.Query("INSERT INTO club VALUES(1001, 'Avaton Rovers', 'Avaton', 1, 60, 1)");
        gDB.Query("INSERT INTO club VALUES(1002, 'Bexby Town', 'Bexby', 1, 40, 1)");
        gDB.Query("INSERT INTO club VALUES(1003, 'Cale United', 'Cale', 1, 40, 0)");
        for (const char* name : {"Ivo", "Jan", "Kai"})
            gDB.Query(std::string("INSERT INTO firstname VALUES('") + name + "', 1)");
        // The doubled quote stores O'Dell. A generated person can draw this name, so the generator
        // has to quote it again when it builds its INSERT.
        for (const char* name : {"Lund", "Moss", "O''Dell"})
            gDB.Query(std::string("INSERT INTO lastname VALUES('") + name + "', 1)");
    }

    // Lists a club's players as position/side pairs in id order, which is the order they were
    // created in. Managers are left out by the classification, and a club without players gives an
    // empty text.
    static std::string Squad(int club)
    {
        return Value("SELECT group_concat(position || '/' || side, ' ') AS v FROM (SELECT position, side FROM person "
                     "WHERE club = " + std::to_string(club) + " AND classification = 0 ORDER BY id)");
    }
};

TEST_F(PersonGenerationTest, AnEmptyClubGetsAFullSquadAManagerAndTheirRecords)
{
    CheckPlayerGenerationAll(1);
    // Seventeen places: two keepers, three each of 3/2, 5/2 and 7/2, then the sides 0 and 1 of
    // positions 3 and 5, and last 4/2 and 6/2. The order is checked too, not just the content.
    EXPECT_EQ(Squad(1001), "1/2 1/2 3/2 3/2 3/2 5/2 5/2 5/2 7/2 7/2 7/2 3/0 3/1 5/0 5/1 4/2 6/2");
    EXPECT_EQ(Squad(1002), Squad(1001));
    // A club outside the simulation is left as it is.
    EXPECT_EQ(Squad(1003), "");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE classification = 2 AND club = 1001"), "1");
    // Ages here are plain year differences from 2008, so a birthday later in the year makes no
    // difference.
    const int managerAge = 2008 - static_cast<int>(Number(
        "SELECT dobyear AS v FROM person WHERE classification = 2 AND club = 1001"));
    EXPECT_GE(managerAge, 31);
    EXPECT_LE(managerAge, 60);
    // The latest birth year belongs to the youngest player, so max gives the low end of the ages
    // and min the high end.
    const int playerAgeLow = 2008 - static_cast<int>(Number("SELECT max(dobyear) AS v FROM person WHERE classification = 0"));
    const int playerAgeHigh = 2008 - static_cast<int>(Number("SELECT min(dobyear) AS v FROM person WHERE classification = 0"));
    EXPECT_GE(playerAgeLow, 16);
    EXPECT_LE(playerAgeHigh, 30);

    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    // Two simulated clubs with 17 players and one manager each make 36 persons.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person"), "36");
    // GeneratePlayer writes modified as 0, so today's day number in all 36 rows means a later step
    // of the pass has dated them.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE modified = " + std::to_string(today)), "36");
    for (const char* table : {"personhealth", "personcontract", "personstatsleague", "personstatscup",
                              "personstatscontinent", "personstatsinternational", "personstatscareer"})
        EXPECT_EQ(Value(std::string("SELECT count(*) AS v FROM ") + table), "36") << table;
    // A new health row starts with full energy and a confidence from 51 to 100.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE energy <> 100 OR confidence < 51 OR "
                    "confidence > 100"),
              "0");
    EXPECT_GT(gTopGlobalRank, 0.0f);

    // A second pass finds nothing to do.
    CheckPlayerGenerationAll(0);
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person"), "36");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth"), "36");
}

TEST_F(PersonGenerationTest, GeneratedValuesStayInRange)
{
    // Seven ratings, eight positions and seven sides give 392 players. The ratings cover both ends
    // of the scale and the neighbours 49/50 and 89/90.
    for (int rating : {1, 20, 49, 50, 89, 90, 100}) {
        for (int position = 1; position <= 8; ++position) {
            for (int side : {0, 1, 2, 3, 4, 5, 6}) {
                // The next id is read from the rows already in the table, so each player must be
                // inserted before the id of the next one is asked for.
                const int id = GetNextPersonId();
                ASSERT_EQ(gDB.Query(TPerson::GeneratePlayer(id, 1001, rating, 1, position, side, "-1", "-1", "-1", 0,
                                                            1990 + side, 0, 0, 0, 0, "", 0, 1)),
                          0);
            }
        }
    }
    // One long OR condition collects the limits, and a count of 0 means no row broke any of them.
    // Potential may be 0, while abilities and character values start at 1.
    std::string outOfRange = "SELECT count(*) AS v FROM person WHERE potentialF < 0 OR potentialF > 100";
    for (int n = 1; n <= kAbilityCount; ++n) {
        const std::string column = AbilityColumn(n);
        outOfRange += " OR " + column + " < 1 OR " + column + " > 100";
    }
    for (const char* column : {"consistency", "aggression", "determination", "ego", "flamboyance", "intelligence"})
        outOfRange += std::string(" OR ") + column + " < 1 OR " + column + " > 100";
    EXPECT_EQ(Value(outOfRange), "0");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE eyecol NOT IN (2, 7, 11, 12, 16)"), "0");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE height < 165 OR height > 200 OR weight < 65 OR "
                    "weight > 90"),
              "0");
    // The nation's skin colours, two in three the first.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE skincol NOT IN (3, 1)"), "0");
    // Hair depends on skin: colour 3 allows hair 0 or 3 and nothing else.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE skincol = 3 AND haircol NOT IN (0, 3)"), "0");
    // Start values of a new row: 99 for selection number and penalty order, 0 for the others. The
    // column tackling is separate from the ability tacklingF and stays 0 for a new player.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE selectionno <> 99 OR modified <> 0 OR "
                    "desiredclub <> 0 OR penaltyorder <> 99 OR globalrankF <> 0 OR tackling <> 0"),
              "0");
    // Second positions lie next to the first.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE secondposition <> 0 AND NOT ("
                    "(position IN (2, 3) AND secondposition IN (4, 5)) OR (position = 4 AND secondposition IN (3, 5, 6)) "
                    "OR (position = 5 AND secondposition IN (3, 4, 6)) OR (position = 6 AND secondposition IN (4, 5, 7)) "
                    "OR (position IN (7, 8) AND secondposition IN (3, 5, 6)))"),
              "0");
    // Without this the neighbour check above would also pass if nobody had a second position.
    // Position 1 appears in none of its branches, so a keeper with a second position would be
    // counted as an error.
    EXPECT_NE(Value("SELECT count(*) AS v FROM person WHERE secondposition <> 0"), "0");
}

TEST_F(PersonGenerationTest, ManagersGetTraitsAndAFormationTheyCanPlay)
{
    // Every third manager is generated with rating 0, 20 of the 60, and the lower limit of 1 on
    // the traits has to hold for them as well.
    for (int i = 0; i < 60; ++i) {
        gDB.Query(TPerson::GeneratePlayer(GetNextPersonId(), 1001, i % 3 == 0 ? 0 : 70, 1, 0, 0, "-1", "-1", "-1", 2,
                                          1960, 0, 0, 0, 0, "", 0, 1));
    }
    // Formation 3 is left out, which leaves 1, 2 and 4 to 9.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE preferredformation IN (3, 10) OR preferredformation < 1 "
                    "OR preferredformation > 9"),
              "0");
    // Loyalty of a new manager ends at 50, while the two coaching values may reach 100.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE tacticalability < 1 OR tacticalability > 100 OR "
                    "loyalty < 1 OR loyalty > 50 OR keepercoaching < 1 OR keepercoaching > 100"),
              "0");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE position <> 0 OR side <> 0"), "0");
}

TEST_F(PersonGenerationTest, FebruaryBirthdaysNeverPassThe28th)
{
    // Day 30 is asked for in month 2, a date that doesn't exist. The stored day must come down to
    // 28 and the month must stay February.
    for (int i = 0; i < 150; ++i)
        gDB.Query(TPerson::GeneratePlayer(GetNextPersonId(), 1001, 50, 1, 5, 2, "-1", "-1", "-1", 0, 1990, 2, 30, 0, 0,
                                          "", 0, 1));
    EXPECT_EQ(Value("SELECT max(dobday) AS v FROM person"), "28");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE dobmonth <> 2"), "0");
}

TEST_F(PersonGenerationTest, GivenNamesWithApostrophesMakeAValidRow)
{
    // Given values go into the row as they are. The apostrophes have to be doubled in the SQL text
    // and come back single when read.
    const std::string sql = TPerson::GeneratePlayer(5, 1001, 50, 1, 5, 2, "D'Arcy", "O'Neil", "'Tiny'", 0, 1990, 4,
                                                    12, 1002, 1003, "St John's", 9, 0);
    // Query returns 0 on success. The test stops here on failure, since the reads below need this
    // one row and name no id.
    ASSERT_EQ(gDB.Query(sql), 0) << gDB.LastError();
    EXPECT_EQ(Value("SELECT firstname || '/' || lastname || '/' || knownname || '/' || placeofbirth AS v FROM person"),
              "D'Arcy/O'Neil/'Tiny'/St John's");
    EXPECT_EQ(Value("SELECT dobyear || '-' || dobmonth || '-' || dobday || ' ' || favouriteclub || ' ' || "
                    "dislikedclub || ' ' || secondnationality || ' ' || simulate AS v FROM person"),
              "1990-4-12 1002 1003 9 0");
    // The first five characters fix the contract's start year at the game year and leave its end
    // year open.
    EXPECT_EQ(Value("SELECT contractstartyear || ' ' || contractendyear AS v FROM person").substr(0, 5), "2008 ");
}

TEST_F(PersonGenerationTest, ACombinedSideCountsForEachSideItIncludes)
{
    // A full squad but for the wide defenders, whom one left-and-right defender covers.
    const std::vector<std::pair<int, int>> squad = {{1, 2}, {1, 2}, {3, 2}, {3, 2}, {3, 2}, {5, 2}, {5, 2},
                                                    {5, 2}, {7, 2}, {7, 2}, {7, 2}, {5, 0}, {5, 1}, {4, 2},
                                                    {6, 2}, {3, 3}};
    int id = 1;
    // InsertPerson puts a person at club 1001 unless told otherwise, so these 16 already belong to
    // the club being checked.
    for (const auto& [position, side] : squad)
        InsertPerson(id++, {{"position", std::to_string(position)}, {"side", std::to_string(side)}});
    InsertPerson(id++, {{"classification", "2"}});
    InsertPerson(id++, {{"classification", "1"}});
    // A national-team manager whose nation id equals the club id is no club manager.
    InsertPerson(id++, {{"classification", "3"}});
    // With the other clubs out of the simulation, no new manager of club 1002 can enter the list
    // of managers read below.
    gDB.Query("UPDATE club SET simulate = 0 WHERE id <> 1001");
    CheckPlayerGenerationAll(0);
    // Side 3 fills both 3/0 and 3/1, so 16 players cover the 17 places and nobody is added.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE club = 1001 AND classification = 0"), "16");
    // Two managers stood at the club: the first keeps it and the second is left with club 0. The
    // national-team manager keeps his 1001, because there it is a nation's number.
    EXPECT_EQ(Value("SELECT group_concat(club) AS v FROM (SELECT club FROM person WHERE classification IN (1, 2, 3) "
                    "ORDER BY id)"),
              "1001,0,1001");
}

TEST_F(PersonGenerationTest, ANationalPoolIsFilledWithoutAClub)
{
    CheckPlayerGeneration(1, 1);
    // The count takes in every classification, so 17 is the squad alone, with no manager among
    // these rows.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM person WHERE nationality = 1 AND club = 0 AND simulate = 0"), "17");
}

TEST_F(PersonGenerationTest, NewRecordsGiveVicesOnlyToGrownPersonsOtherThanTheUser)
{
    // With no persons in the table the call has to pass without making a row.
    CreatePersonDataAll();
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth"), "0");
    // One transaction around the inserts saves SQLite a commit for every row.
    gDB.Query("BEGIN;");
    // The first 150 are 28 years old in 2008, the other 150 are 17 and too young for a vice.
    for (int id = 1; id <= 300; ++id) InsertPerson(id, {{"dobyear", id <= 150 ? "1980" : "1991"}});
    InsertPerson(301, {{"simulate", "0"}});
    gDB.Query("COMMIT;");
    // Person 7 is in the grown half, so it is being the user that keeps him free of vices, not his
    // age.
    gMyPersonId = 7;
    CreatePersonDataAll();
    // Person 301 is not simulated and gets no health row, which leaves 300 of 301.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth"), "300");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE (gambling > 0 OR alcohol > 0 OR drugs > 0) AND "
                    "(id > 150 OR id = 7)"),
              "0");
    // Some grown persons must have a vice, or the check before this one would prove nothing.
    EXPECT_NE(Value("SELECT count(*) AS v FROM personhealth WHERE gambling > 0"), "0");
    EXPECT_EQ(Value("SELECT modified AS v FROM person WHERE id = 301"), "0");
}

// Adds persons at a chosen point of the retirement road. A transferlisted value of 4 marks an
// announced retirement: one season's ProcessRetirements sets it, and a later one removes the
// person or turns him into a manager.
class RetirementTest : public PersonGenerationTest {
protected:
    void Add(int id, int classification, int dobyear, int intelligence, int transferlisted)
    {
        // The fixed 60.0 and 41 feed the change to manager: 60 / 2 = 30, 41 / 4 cut to 10, and
        // with intelligence 80 another 80 / 4 = 20.
        InsertPerson(id, {{"classification", std::to_string(classification)}, {"dobyear", std::to_string(dobyear)},
                          {"intelligence", std::to_string(intelligence)}, {"tacklingF", "60.0"}, {"tackling", "41"}});
        // The side rows must exist before the UPDATE, which would otherwise find no contract to
        // change.
        InsertSideRows(id);
        gDB.Query("UPDATE personcontract SET transferlisted = " + std::to_string(transferlisted) +
                  " WHERE id = " + std::to_string(id));
    }
    static std::string Listed(int id)
    {
        return Value("SELECT transferlisted AS v FROM personcontract WHERE id = " + std::to_string(id));
    }
};

TEST_F(RetirementTest, NoOneRetiresInTheFirstSeason)
{
    Add(1, 0, 1960, 50, 4);
    Add(2, 0, 1960, 50, 0);
    // The game date is still in 2008 here. Both men are 48, yet the marked one stays and the
    // unmarked one gets no mark.
    ProcessRetirements();
    EXPECT_EQ(Listed(1), "4");
    EXPECT_EQ(Listed(2), "0");
}

TEST_F(RetirementTest, AnnouncedPersonsLeaveOrBecomeManagers)
{
    // Two years on, the first-season exception no longer applies.
    gGameDate.Set_DateSerial(2010, 6, 1);
    // Intelligence decides the road of a retiring player: 80 makes him a manager, 79 removes him.
    // Person 3 is a manager already and leaves in spite of his 95.
    Add(1, 0, 1975, 80, 4);
    Add(2, 0, 1975, 79, 4);
    Add(3, 2, 1950, 95, 4);
    Add(4, 0, 1975, 10, 4);
    // Person 4 is marked and has intelligence 10, so he would be removed if he weren't the user.
    gMyPersonId = 4;
    ProcessRetirements();

    EXPECT_EQ(Value("SELECT classification || '/' || loyalty AS v FROM person WHERE id = 1"), "2/0");
    EXPECT_EQ(Listed(1), "0");
    // Half his ability, a quarter of his coaching and of his intelligence.
    EXPECT_DOUBLE_EQ(Number("SELECT tacklingF AS v FROM person WHERE id = 1"), 30 + 10 + 20);
    // The limits are 80 and 120 percent of his intelligence: 80 x 0.8 = 64 and 80 x 1.2 = 96.
    const double tactical = Number("SELECT tacticalability AS v FROM person WHERE id = 1");
    EXPECT_GE(tactical, 64);
    EXPECT_LE(tactical, 96);
    const double formation = Number("SELECT preferredformation AS v FROM person WHERE id = 1");
    EXPECT_GE(formation, 5);
    EXPECT_LE(formation, 8);

    // A removed person must be gone from all eight tables, or side rows would stay behind under an
    // id without a person.
    for (const char* table : {"person", "personcontract", "personhealth", "personstatsleague", "personstatscup",
                              "personstatscontinent", "personstatsinternational", "personstatscareer"})
        EXPECT_EQ(Value(std::string("SELECT group_concat(id) AS v FROM ") + table + " WHERE id IN (2, 3)"), "")
            << table;
    // The user's own player carries on.
    EXPECT_EQ(Value("SELECT classification AS v FROM person WHERE id = 4"), "0");
    EXPECT_EQ(Listed(4), "4");
}

TEST_F(RetirementTest, OldPlayersAndManagersAreAnnounced)
{
    gGameDate.Set_DateSerial(2010, 6, 1);
    gDB.Query("BEGIN;");
    // At 35 a player is marked by chance, so a large group of the same age is needed to check the
    // share.
    for (int id = 1; id <= 300; ++id) Add(id, 0, 1975, 50, 0);
    // The ages in 2010 decide the rest: 38 is marked for certain and 34 is not, nor is a manager
    // of 50. The national-team manager of 80 and the user of 50 stay unmarked whatever their age.
    Add(301, 0, 1972, 50, 0);
    Add(302, 0, 1976, 50, 0);
    Add(303, 2, 1940, 50, 0);
    Add(304, 2, 1960, 50, 0);
    Add(305, 3, 1930, 50, 0);
    Add(306, 0, 1960, 50, 0);
    gDB.Query("COMMIT;");
    gMyPersonId = 306;
    ProcessRetirements();
    const int marked = static_cast<int>(Number("SELECT count(*) AS v FROM personcontract WHERE transferlisted = 4 "
                                               "AND id <= 300"));
    // The limits leave wide room around 100, a third of the 300, so that a random run doesn't fail
    // by bad luck.
    EXPECT_GT(marked, 60);
    EXPECT_LT(marked, 140);
    EXPECT_EQ(Listed(301), "4");
    EXPECT_EQ(Listed(302), "0");
    EXPECT_EQ(Listed(304), "0");
    EXPECT_EQ(Listed(305), "0");
    EXPECT_EQ(Listed(306), "0");
    // Nobody carried a mark beforehand, so all 306 persons are still there, and the estimate is
    // one above the highest id.
    EXPECT_EQ(gPersonCountEstimate, 307);
}

} // namespace

namespace {

// Runs three seasons of daily and yearly updates on the generated world, under a suite name of its
// own.
class PersonWorldRunTest : public PersonGenerationTest {};

TEST_F(PersonWorldRunTest, DaysAndSeasonsKeepValuesInRangeAndTheUsersPlayerIntact)
{
    CheckPlayerGenerationAll(0);
    // The user can be picked only after generation has filled the clubs. The lowest player id
    // belongs to club 1001, the first club filled.
    gMyPersonId = static_cast<int>(Number("SELECT min(id) AS v FROM person WHERE classification = 0"));
    gMyClubId = 1001;
    // He is 48 at the start and 50 in the last season, an age at which the retirement rules would
    // mark another player for certain.
    gDB.Query("UPDATE person SET height = 200, weight = 90, dobyear = 1960 WHERE id = " + std::to_string(gMyPersonId));
    SetDifficulty(1);
    const std::string mine = " FROM person WHERE id = " + std::to_string(gMyPersonId);
    // Joining the values to one text shows even a tiny change in any of them. Pace, acceleration,
    // strength and weak foot are not part of it, so the test leaves them free to change.
    const std::string skills = "SELECT tacklingF || shootingF || passingF || headingF || crossingF || dribblingF || "
                               "setpieceF || controlF || staminaF || positioningF || visionF || flairF AS v" + mine;
    const std::string before = Value(skills);

    for (int year = 2008; year <= 2010; ++year) {
        gGameDate.Set_DateSerial(year, 6, 1);
        ProcessRetirements();
        UpdateCoachingStatsForAllPlayers();
        for (int day = 0; day < 45; ++day) {
            // Going through the day number carries the date over month ends: 45 steps from 1 June
            // end on 16 July.
            TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(gGameDate) + 1, gGameDate);
            UpdatePersonVicesAll();
            UpdateMyPlayerCondition();
            // The two updates over all persons share one transaction a day. END is SQLite's other
            // word for COMMIT.
            gDB.Query("BEGIN;");
            UpdatePersonHealthAll();
            UpdateSkillDevelopmentAll();
            gDB.Query("END;");
        }
        AgeUnsimulatedPersons();
        // Refills the places that retirements opened, so the next season starts with full squads.
        CheckPlayerGenerationAll(0);
    }

    std::string outOfRange = "SELECT count(*) AS v FROM person WHERE potentialF < 0 OR potentialF > 100";
    for (int n = 1; n <= kAbilityCount; ++n) {
        const std::string column = AbilityColumn(n);
        outOfRange += " OR " + column + " < 1 OR " + column + " > 100";
    }
    EXPECT_EQ(Value(outOfRange), "0");
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE energy < 1 OR energy > 100"), "0");
    EXPECT_EQ(Value("SELECT classification || '/' || club AS v" + mine), "0/1001");
    EXPECT_EQ(Value(skills), before);
    // Repeated passes must neither lose the user's health row nor add a second one.
    EXPECT_EQ(Value("SELECT count(*) AS v FROM personhealth WHERE id = " + std::to_string(gMyPersonId)), "1");
    // Each BEGIN has met its end. A transaction left open would hold back the writes that follow
    // it.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

} // namespace
