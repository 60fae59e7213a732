// A new career on the small world from start to finish: the wizard's player created at his club, the
// career saved twice, loaded back, and a damaged save that changes nothing; a save of the whole person
// table loads split and plays on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "TestSupport.h"
#include "base/CareerOptions.h"
#include "base/LoadingBar.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/ContractOffer.h"
#include "career/Currency.h"
#include "career/Incident.h"
#include "career/NewsItem.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "career/Transfers.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/Options.h"
#include "shell/Draw.h"

namespace {

// The rest of the tables a career reads, as the world's build makes them after the persons' part.
void CreateCareerSideTables()
{
    TContractOffer::SetUpContractOfferDatabase();
    CreateShortListTable();
    TShopItem::SetUpShopDatabase();
    TIncident::SetUpIncidentDatabase();
    TNewsItem::SetUpNewsDatabase();
    TSponsor::SetUpSponsorDatabase();
    TAchievement::SetUpAchievementsDatabase();
}

class NewCareerTest : public ::testing::Test {
protected:
    TTempFolder program;
    TTempFolder user;
    std::string previousDir;
    std::string previousUserFolder;
    std::string previousCol1, previousCurrency;
    float previousAlpha = 0;
    int previousDifficulty = 0;

    void SetUp() override
    {
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        previousCol1 = Col1;
        previousCurrency = gCurrencyCode;
        previousAlpha = gPanelAlpha;
        previousDifficulty = gDifficulty;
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
        gMyPerson.reset();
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

    std::string Save(const std::string& file) const { return user / ("Save/" + file); }

    static std::string Value(TSQLiter& db, const std::string& sql)
    {
        sqlite3_stmt* stmt = db.PrepareQuery(sql);
        std::string value = "<none>";
        if (db.StepQuery(stmt) == CSQL_ROW) value = db.P(stmt, sqlite3_column_name(stmt, 0));
        db.FinalizeQuery(stmt);
        return value;
    }
    static std::string Value(const std::string& sql) { return Value(gDB, sql); }
    static std::string FileValue(const std::string& path, const std::string& sql)
    {
        TSQLiter file;
        if (file.Open(path, 0) != 0) return "<no file>";
        const std::string value = Value(file, sql);
        file.Close();
        return value;
    }
    static std::string Bytes(const std::string& path)
    {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }
};

// The wizard as a Scottish 17-year-old forward would finish it: 180 cm, 70 kg, joining Langgate Athletic.
TNewPlayerForm ScottishForward()
{
    TNewPlayerForm form;
    form.m_FirstName = "Ewan";
    form.m_LastName = "Tarrant";
    form.m_KnownName = "Tarrant";
    form.m_Nationality = "Scottish";
    form.m_BirthPlace = "Kelso";
    form.m_DobDayIndex = 11;
    form.m_DobMonthIndex = 2;
    form.m_AgeIndex = 2;
    form.m_ClubIds = {1001, 1003, 1005};
    form.m_ClubIndex = 1;
    form.m_FavClubIds = form.m_ClubIds;
    form.m_FavClubIndex = 2;
    form.m_HateClubIds = form.m_ClubIds;
    form.m_HateClubIndex = 0;
    form.m_FootIndex = 1;
    form.m_SideIndex = 2;
    form.m_SquadNoIndex = 8;
    form.m_PositionIndex = 5;
    form.m_EyeIndex = 1;
    form.m_HeightSlider = 50;
    form.m_WeightSlider = 25;
    // Pace, acceleration, strength, stamina, positioning, vision, flair, weak foot, passing, shooting,
    // dribbling, crossing, heading, control, set piece, tackling.
    form.m_Abilities = {70, 68, 45, 60, 40, 42, 55, 30, 44, 58, 52, 35, 38, 50, 33, 20};
    form.m_EgoIndex = 1;
    form.m_IntelligenceIndex = 0;
    form.m_FlamboyanceIndex = 2;
    return form;
}

TEST_F(NewCareerTest, ANewCareerIsCreatedSavedTwiceAndLoadedBack)
{
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    const int persons = std::stoi(Value("SELECT COUNT(*) FROM person"));
    const TNewPlayerForm form = ScottishForward();
    ASSERT_EQ(CreateNewPlayerInDatabase(form), 0);
    // The persons' part of the world build: side tables and the rows of every new person.
    CreatePersonTables();
    CreatePersonDataAll();
    CreateCareerSideTables();

    const int me = gMyPersonId;
    const std::string id = std::to_string(me);
    EXPECT_EQ(me, persons + 1);
    EXPECT_EQ(gMyClubId, 1003);
    ASSERT_NE(gMyClub, nullptr);
    EXPECT_EQ(gMyClub->m_Id, 1003);
    EXPECT_EQ(gMyClassification, 0);
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "01-06-2008");

    // The career's own tables.
    EXPECT_EQ(Value("SELECT playerid FROM gamedata WHERE id = 1"), id);
    EXPECT_EQ(Value("SELECT cash FROM finances WHERE id = " + id), "500");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM relations"), "11");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM challengescores"), "12");
    EXPECT_EQ(Value("SELECT opcurrency FROM gameoptions WHERE id = 1"), "GBP");
    EXPECT_EQ(Value("SELECT btn_sprint FROM matchoptions WHERE id = 1"), "160");
    EXPECT_EQ(Value("SELECT raceno FROM racedata WHERE id = 1"), "1");

    // His person row: the wizard's choices over the generated values.
    const std::string row = "FROM person WHERE id = " + id;
    EXPECT_EQ(Value("SELECT firstname " + row), "Ewan");
    EXPECT_EQ(Value("SELECT knownname " + row), "Tarrant");
    EXPECT_EQ(Value("SELECT club " + row), "1003");
    EXPECT_EQ(Value("SELECT nationality " + row), "2");
    EXPECT_EQ(Value("SELECT classification " + row), "0");
    EXPECT_EQ(Value("SELECT simulate " + row), "1");
    EXPECT_EQ(Value("SELECT dobyear || '-' || dobmonth || '-' || dobday " + row), "1991-3-12");
    EXPECT_EQ(Value("SELECT favouriteclub || ' ' || dislikedclub " + row), "1005 1001");
    EXPECT_EQ(Value("SELECT foot || ' ' || side || ' ' || position " + row), "1 2 7");
    EXPECT_EQ(Value("SELECT squadno || ' ' || prefsquadno " + row), "9 9");
    EXPECT_EQ(Value("SELECT height || ' ' || weight || ' ' || eyecol || ' ' || bootcol " + row), "180 70 12 9");
    EXPECT_EQ(Value("SELECT ego || ' ' || intelligence || ' ' || flamboyance " + row), "75 25 50");
    EXPECT_EQ(Value("SELECT joinedclubyear || ' ' || contractstartyear || ' ' || contractendyear " + row), "0 0 0");
    EXPECT_EQ(Value("SELECT CAST(potentialF AS INTEGER) || ' ' || determination || ' ' || consistency || ' ' || "
                    "aggression " + row),
              "100 50 50 1");
    EXPECT_EQ(Value("SELECT CAST(paceF AS INTEGER) || ' ' || CAST(tacklingF AS INTEGER) || ' ' || "
                    "CAST(weakfootF AS INTEGER) " + row),
              "70 20 30");
    // Within what his build allows.
    const int h = 2 * (180 - 160), w = 70 - 60;
    EXPECT_LE(std::stof(Value("SELECT paceF " + row)), GetMaxPace(h, w));
    EXPECT_LE(std::stof(Value("SELECT accelerationF " + row)), GetMaxAcceleration(h, w));
    EXPECT_LE(std::stof(Value("SELECT strengthF " + row)), GetMaxStrength(h, w));
    // His health, contract and statistics rows came with the other new persons'.
    for (const char* table : {"personhealth", "personcontract", "personstatsleague", "personstatscareer"})
        EXPECT_EQ(Value(std::string("SELECT COUNT(*) FROM ") + table + " WHERE id = " + id), "1") << table;
    ASSERT_NE(gMyPerson, nullptr);
    EXPECT_EQ(gMyPerson->m_Id, me);
    EXPECT_EQ(gMyPerson->m_Club, 1003);

    // Saved, moved on and saved again: the backup holds the first save.
    ASSERT_EQ(SetCareerSaveName("Tarrant"), 1);
    SaveGame();
    gGameDate.Set_DateSerial(2008, 9, 20);
    gCurrencyCode = "EUR";
    gPanelAlpha = 0.5f;
    Col1 = "112233";
    SaveGame();
    EXPECT_EQ(FileValue(Save("Tarrant.bak"), "SELECT month || '-' || day FROM gamedata WHERE id = 1"), "6-1");
    EXPECT_EQ(FileValue(Save("Tarrant.db"), "SELECT month || '-' || day FROM gamedata WHERE id = 1"), "9-20");

    // Another state entirely, then the load brings the career back.
    gGameDate.Set_DateSerial(2012, 1, 1);
    gCurrencyCode = "GBP";
    gPanelAlpha = 1.0f;
    Col1 = "000000";
    gMyPersonId = gMyClubId = 0;
    gDB.Open(":memory:", 1);
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "20-09-2008");
    EXPECT_EQ(gMyPersonId, me);
    EXPECT_EQ(gMyClubId, 1003);
    ASSERT_NE(gMyClub, nullptr);
    EXPECT_EQ(gMyClub->m_Id, 1003);
    EXPECT_EQ(gCurrencyCode, "EUR");
    EXPECT_FLOAT_EQ(gPanelAlpha, 0.5f);
    EXPECT_EQ(Col1, "112233");
    EXPECT_EQ(Value("SELECT lastname " + row), "Tarrant");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM person"), std::to_string(persons + 1));

    // A damaged save fails to load and leaves the career in memory and both files as they were.
    const std::string good = Bytes(Save("Tarrant.db"));
    ASSERT_TRUE(WriteFileBytes(Save("Broken.db"), good.substr(0, good.size() / 2)));
    ASSERT_EQ(SetCareerSaveName("Broken"), 1);
    EXPECT_EQ(LoadGame(), 0);
    EXPECT_EQ(Value("SELECT playerid FROM gamedata WHERE id = 1"), id);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM person"), std::to_string(persons + 1));
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "20-09-2008");
    EXPECT_EQ(Bytes(Save("Tarrant.db")), good);
}

TEST_F(NewCareerTest, ASaveWithTheWholePersonTableLoadsSplitAndPlaysOn)
{
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    // The master holds the person table split as the working database does, with no free pages.
    EXPECT_EQ(Value("SELECT type FROM sqlite_master WHERE name = 'person'"), "view");
    EXPECT_EQ(FileValue(program / "Database/KRV4.db", "SELECT type FROM sqlite_master WHERE name = 'person'"), "view");
    EXPECT_EQ(FileValue(program / "Database/KRV4.db", "PRAGMA freelist_count"), "0");
    EXPECT_EQ(Value("PRAGMA freelist_count"), "0");
    ASSERT_EQ(CreateNewPlayerInDatabase(ScottishForward()), 0);
    CreatePersonTables();
    CreatePersonDataAll();
    CreateCareerSideTables();
    ASSERT_EQ(SetCareerSaveName("Tarrant"), 1);
    SaveGame();
    const std::string rows = "SELECT count(*) || ' ' || total(globalrankF) || ' ' || total(paceF) || ' ' || "
                             "total(id * club) || ' ' || total(length(lastname) * id) FROM person";
    const std::string saved = Value(rows);

    // The save as an older game wrote it: the person table whole.
    {
        TSQLiter file;
        ASSERT_EQ(file.Open(Save("Tarrant.db"), 0), 0);
        ASSERT_TRUE(persontables::JoinPersonTables(file));
        file.Close();
    }
    EXPECT_EQ(FileValue(Save("Tarrant.db"), "SELECT type FROM sqlite_master WHERE name = 'person'"), "table");

    gDB.Open(":memory:", 1);
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(Value("SELECT type FROM sqlite_master WHERE name = 'person'"), "view");
    EXPECT_EQ(Value(rows), saved);
    // A few days of the people's upkeep on it, then saved split and loaded again.
    for (int day = 0; day < 20; ++day) {
        gGameDate = TDateTime::Add("D", 1, gGameDate);
        UpdateSkillDevelopmentAll();
        UpdateMyPlayerCondition();
    }
    // A load makes the ranks anew from the skills.
    UpdateTopGlobalRank();
    const std::string grown = Value(rows);
    EXPECT_NE(grown, saved);
    SaveGame();
    EXPECT_EQ(FileValue(Save("Tarrant.db"), "SELECT type FROM sqlite_master WHERE name = 'person'"), "view");
    gDB.Open(":memory:", 1);
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(Value(rows), grown);
}

} // namespace
