// Four hundred game days of the people's upkeep on the small world: the daily routines every day, the
// monthly ageing of the unsimulated world on the first, the yearly retirements and coaching on 1 June.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/CareerOptions.h"
#include "base/UserIdentity.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonUpkeep.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/Options.h"

namespace {

// The nation whose clubs stay out of the simulation, so that its people age monthly instead.
const int kUnsimulatedNation = 9;
const int kMyClub = 1001;

class PersonUpkeepRunTest : public ::testing::Test {
protected:
    TTempFolder logFolder;
    std::vector<std::string> yearlyDays;
    int previousDifficulty = 0;

    void SetUp() override
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        sqlite3* source = nullptr;
        ASSERT_EQ(sqlite3_open_v2(KORVANE_SMALL_WORLD, &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
        ASSERT_NE(backup, nullptr);
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(source);

        SeedRnd(2008);
        previousDifficulty = gDifficulty;
        SetDifficulty(2);
        gGameDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
        const std::string nation = std::to_string(kUnsimulatedNation);
        gDB.Query("UPDATE club SET simulate = 0 WHERE nation = " + nation);
        gDB.Query("UPDATE person SET simulate = 0 WHERE club IN (SELECT id FROM club WHERE nation = " + nation + ")");

        // The persons' part of a new world, with the user a 17-year-old at his club.
        CreateTempTables();
        gMyPersonId = GetNextPersonId();
        gMyClubId = kMyClub;
        gDB.Query(TPerson::GeneratePlayer(gMyPersonId, kMyClub, 80, 1, 7, 2, "Ewan", "Tarrant", "Tarrant", 0, 1991, 3,
                                          12, 0, 0, "Kelso", 0, 1));
        ValidateSkillsAll();
        CreatePersonTables();
        CheckPlayerGenerationAll(0);
        UpdateTopGlobalRank();

        SetLogFilePath(logFolder / "run.log");
        SetLogging(1, [this](const std::string& line) {
            if (line.rfind("UpdateCoachingStatsForAllPlayers", 0) == 0)
                yearlyDays.push_back(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"));
        });
    }

    void TearDown() override
    {
        SetLogging(0);
        SetLogFilePath("");
        gDB.Close();
        gPersonList.clear();
        gMyPersonId = gMyClubId = 0;
        gGameDate = TDateTime();
        gMyPerson.reset();
        SetDifficulty(previousDifficulty);
    }

    static std::string Value(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        std::string value = "<none>";
        if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, sqlite3_column_name(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return value;
    }
    static int Count(const std::string& sql) { return std::stoi(Value(sql)); }

    // Everything of the national-team managers' rows but their loyalty, which grows with every simulated
    // person's.
    static std::string NationalManagers()
    {
        return Value("SELECT group_concat(id || ':' || classification || ':' || club || ':' || nationality || ':' || "
                     "dobyear || ':' || potentialF || ':' || tacklingF || ':' || paceF || ':' || visionF || ':' || "
                     "tackling || ':' || pace || ':' || tacticalability || ':' || motivation || ':' || globalrankF, "
                     "' ') FROM (SELECT * FROM person WHERE classification = 3 ORDER BY id)");
    }

    // One game day as the day loop runs the people's part of it.
    static void RunDay()
    {
        if (gGameDate.Day == gStartDay) {
            if (gGameDate.Month == gStartMonth) {
                ProcessRetirements();
                if (gGameDate.Year >= 2010) CheckPlayerGenerationAll(1);
                UpdateCoachingStatsForAllPlayers();
            }
            AgeUnsimulatedPersons();
        }
        UpdatePersonVicesAll();
        UpdateMyPlayerCondition();
        gDB.Query("BEGIN;");
        UpdatePersonHealthAll();
        UpdateSkillDevelopmentAll();
        gDB.Query("END;");
    }
};

TEST_F(PersonUpkeepRunTest, FourHundredDaysLeaveEveryPersonValidAndTheUserAndNationalManagersAlone)
{
    const std::string me = std::to_string(gMyPersonId);
    const std::string managers = NationalManagers();
    ASSERT_NE(managers, "");
    const int unsimulated = Count("SELECT COUNT(*) FROM person WHERE simulate = 0");
    ASSERT_GT(unsimulated, 0);
    const int simulatedPlayers = Count("SELECT COUNT(*) FROM person WHERE simulate = 1 AND classification = 0");
    const float potentialBefore = std::stof(Value("SELECT SUM(potentialF) FROM person WHERE simulate = 0"));
    const float tacklingBefore = std::stof(Value("SELECT AVG(tacklingF) FROM person WHERE simulate = 1 AND "
                                             "classification = 0 AND id <> " + me));

    for (int day = 0; day < 400; ++day) {
        if (day > 0) gGameDate = TDateTime::Add("D", 1, gGameDate);
        RunDay();
        // The user's player is never retired, removed or made a manager.
        ASSERT_EQ(Value("SELECT classification || ' ' || club FROM person WHERE id = " + me), "0 1001")
            << TDateTime::Get_String(gGameDate, "DD-MM-YYYY");
    }
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "05-07-2009");

    // The yearly steps ran on each 1 June and only then.
    EXPECT_EQ(yearlyDays, (std::vector<std::string>{"01-06-2008", "01-06-2009"}));
    // The second season's retirements were announced, the user's never.
    EXPECT_GT(Count("SELECT COUNT(*) FROM personcontract WHERE transferlisted = 4"), 0);
    EXPECT_EQ(Value("SELECT transferlisted FROM personcontract WHERE id = " + me), "0");

    // Every value in range, every simulated person with his side-table rows.
    std::string outOfRange = "potentialF < 0 OR potentialF > 100 OR globalrankF < 0";
    for (const char* stem : {"tackling", "shooting", "passing", "dribbling", "heading", "crossing", "setpiece",
                             "control", "pace", "acceleration", "strength", "stamina", "positioning", "vision",
                             "flair", "weakfoot"}) {
        const std::string column = std::string(stem) + "F";
        outOfRange += " OR " + column + " < 1 OR " + column + " > 100 OR " + stem + " < 1 OR " + stem + " > 100";
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM person WHERE " + outOfRange), 0);
    for (const char* table : {"personhealth", "personcontract", "personstatsleague", "personstatscareer"}) {
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM person WHERE simulate = 1 AND id NOT IN (SELECT id FROM ") +
                        table + ")"),
                  0)
            << table;
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM personhealth WHERE energy < 1 OR energy > 100 OR confidence < 5 OR "
                    "injurylength < 0 OR gambling < 0 OR gambling > 100 OR drugs < 0 OR alcohol < 0"),
              0);

    EXPECT_EQ(NationalManagers(), managers);
    // The simulated players grew; the unsimulated world aged, its old players gone.
    EXPECT_GT(std::stof(Value("SELECT AVG(tacklingF) FROM person WHERE simulate = 1 AND classification = 0 AND "
                              "id <> " + me)),
              tacklingBefore);
    EXPECT_GE(Count("SELECT COUNT(*) FROM person WHERE simulate = 1 AND classification = 0"), simulatedPlayers - 200);
    EXPECT_LT(std::stof(Value("SELECT SUM(potentialF) FROM person WHERE simulate = 0")), potentialBefore);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM person WHERE simulate = 0 AND classification = 0 AND dobyear < 1975"), 0);
}

} // namespace
