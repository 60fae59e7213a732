// Incidents: the incident files read into the lists, the requirements that make one eligible, the days on
// which one may happen, the sponsorship offer, and the outcomes and effects of a choice.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Incident.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/IncidentScreen.h"
#include "shell/Cash.h"

namespace {

// The seeded rows of the user and his club carry these two ids, and SetUp puts them into
// gMyPersonId and gMyClubId, so the code under test finds its data through the globals as it does
// in the game.
constexpr int kMe = 7;
constexpr int kMyClub = 30;

// The tables an incident reads and changes, for the user 7 of club 30, and a program folder of incident
// files.
class IncidentTest : public ::testing::Test {
protected:
    // Saves the globals before changing them, then builds a small career in memory. The incidents
    // table comes last because it needs the open database.
    void SetUp() override
    {
        // LoadFolder changes the working directory, so TearDown needs the old one to go back to.
        m_PreviousDir = CurrentDir();
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        SetLogFilePath(m_Folder / "test.log");
        // The callback holds a pointer to this fixture, so TearDown has to switch logging off
        // before the fixture is destroyed.
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });
        // TearDown restores these by position: person, club, debug.
        m_Saved = {gMyPersonId, gMyClubId, gDebug};
        m_SavedLanguage = gLanguage;
        m_SavedTopRank = gTopGlobalRank;
        gMyPersonId = kMe;
        gMyClubId = kMyClub;
        gDebug = 0;
        gLanguage = "en";
        // With the top rank at 100, a globalrankF of 30 reads directly as a world rank of 30 %.
        gTopGlobalRank = 100.0f;
        gGameDate.Set_DateSerial(2009, 3, 1);
        // A fixed seed makes the tests that count random outcomes repeatable.
        SeedRnd(2010);

        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        CreatePersonTables();
        const std::string me = std::to_string(kMe);
        // The contract ends on 30 March 2009, in the month the tests start in. The rank of 30 is
        // too low for sponsorship offers, so none disturbs the tests of ordinary incidents.
        ASSERT_EQ(gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, staminaF FLOAT, ego INTEGER, "
                            "flamboyance INTEGER, intelligence INTEGER, globalrankF FLOAT, contractendyear INTEGER, "
                            "contractendmonth INTEGER, contractendday INTEGER);"
                            "INSERT INTO person VALUES (" + me + ", 60, 50, 50, 50, 30, 2009, 3, 30);"
                            "INSERT INTO personhealth VALUES (" + me + ", 50, 50, 50, 0, 0, 0, 0, 0);"
                            "INSERT INTO personcontract VALUES (" + me + ", 0, 0, 0, 0, 0, 0, 0, 0, 0);"),
                  0);
        for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer"})
            gDB.Query(std::string("INSERT INTO ") + table + " (id, started, sub, averagerating, currentban) VALUES (" +
                      me + ", 0, 0, 0, 0)");
        gDB.Query("INSERT INTO personstatsinternational (id, started, sub, averagerating, currentban, selected) "
                  "VALUES (" + me + ", 0, 0, 0, 0, 0)");
        // The club plays in division 3, and so its league table is league3. That table is left out
        // here and created by the one case that reads it.
        ASSERT_EQ(gDB.Query("CREATE TABLE finances (id INTEGER PRIMARY KEY, cash INTEGER);"
                            "INSERT INTO finances VALUES (" + me + ", 500);"
                            "CREATE TABLE relations (id INTEGER PRIMARY KEY, relationship FLOAT, lastaction INTEGER, "
                            "details INTEGER, lastspendtime INTEGER);"
                            "CREATE TABLE shopitems (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name STRING, "
                            "itemtype INTEGER, value INTEGER, owned INTEGER);"
                            "CREATE TABLE sponsor (id INTEGER UNIQUE NOT NULL PRIMARY KEY, exp_year INTEGER, "
                            "exp_month INTEGER, exp_day INTEGER, amount INTEGER);"
                            "CREATE TABLE club (id INTEGER PRIMARY KEY, division INTEGER);"
                            "INSERT INTO club VALUES (" + std::to_string(kMyClub) + ", 3);"),
                  0);
        // Eleven relationships at the middle value of 50, and eleven sponsor types without a deal,
        // as an amount of 0 means the type is free.
        for (int id = 1; id <= 11; ++id) {
            gDB.Query("INSERT INTO relations VALUES (" + std::to_string(id) + ", 50, 0, 0, 0)");
            gDB.Query("INSERT INTO sponsor VALUES (" + std::to_string(id) + ", 0, 0, 0, 0)");
        }
        // Nothing is owned at the start. Items 23 and 24 have item type 2; the new-girlfriend test
        // uses item 23 as his property.
        for (int id = 1; id <= 24; ++id)
            gDB.Query("INSERT INTO shopitems VALUES (" + std::to_string(id) + ", 'item', " + (id > 22 ? "2" : "1") +
                      ", 100, 0)");
        TIncident::SetUpIncidentDatabase();
    }
    // The incident lists and the current incident are globals that outlive a test, so they are
    // emptied here; otherwise the next test would choose from this one's incidents.
    void TearDown() override
    {
        gIncidentList.clear();
        gGirlfriendIncidentList.clear();
        gCurrentIncident = nullptr;
        gDB.Close();
        gMyPersonId = m_Saved[0];
        gMyClubId = m_Saved[1];
        gDebug = m_Saved[2];
        gLanguage = m_SavedLanguage;
        gTopGlobalRank = m_SavedTopRank;
        SetLogging(0);
        SetLogFilePath("");
        // Leaves the temporary folder before m_Folder is destroyed, since Windows does not delete
        // a directory that is some process's working directory.
        ChangeDir(m_PreviousDir);
    }

    // Binary mode writes the bytes exactly as given, without line end conversion.
    void WriteIncidentFile(const std::string& name, const std::string& text)
    {
        // Tests call this once for each file, so CreateDir has to succeed for a folder that exists
        // already too.
        ASSERT_TRUE(CreateDir(m_Folder / "Languages/en/Incidents"));
        std::ofstream(m_Folder / ("Languages/en/Incidents/" + name), std::ios::binary) << text;
    }
    // SetUpIncidents looks for the language folder below the working directory, so the temporary
    // folder has to become the working directory first. Calling this again stands for loading
    // another career in the same run.
    void LoadFolder()
    {
        ASSERT_TRUE(ChangeDir(m_Folder.Path()));
        TIncident::SetUpIncidents();
    }

    float Health(const char* column) { return GetDbFloat(column, "personhealth", kMe); }
    float Relation(int row) { return GetDbFloat("relationship", "relations", row); }
    void SetRelation(int row, float value) { SetDbFloat("relations", "relationship", value, row); }
    // The Julian day on which the incident was last taken, comparable with Today().
    int LastOccurred(int id) { return GetDbInt("lastoccurred", "incidents", id); }
    int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }
    void SetDay(int julian) { TDateTime::Conv_Julian2Date(julian, gGameDate); }

    // An incident of the ordinary list with one choice of one outcome holding the effects.
    static TIncidentPtr WithEffects(const std::vector<TIncidentEffect>& effects, const std::string& type = "")
    {
        auto incident = std::make_shared<TIncident>();
        incident->m_Id = 1;
        incident->m_Type = type;
        TIncidentOutcome outcome;
        // The news headline test looks for exactly this text in the log.
        outcome.m_OutCome = "It happened.";
        outcome.m_EffectList = effects;
        TIncidentChoice choice;
        choice.m_Description = "Go";
        choice.m_OutComeList.push_back(outcome);
        incident->m_ChoiceList.push_back(choice);
        return incident;
    }
    // Whether the only incident of the list, holding this requirement, is taken today.
    bool Eligible(const TIncidentRequirement& requirement)
    {
        // With a single incident in the list, whether one is chosen depends on the requirement
        // alone.
        gIncidentList.clear();
        TIncident::Create(1, "test", "A test.", {requirement}, {});
        // ChooseIncident records the day of the incident it takes. Without this, a second call on
        // the same day would fall under the ninety-day wait and report a fulfilled requirement as
        // failed.
        gDB.Query("DELETE FROM incidents");
        return TIncident::ChooseIncident() != nullptr;
    }

    TTempFolder m_Folder;
    std::string m_PreviousDir;
    // Collects the log lines since SetUp or the last clear(). Tests clear it when a line must come
    // from the next call only.
    std::string m_Log;
    // Person, club and debug flag, in the order SetUp stores them and TearDown reads them.
    std::array<int, 3> m_Saved{};
    std::string m_SavedLanguage;
    float m_SavedTopRank = 0.0f;
};

// Puts the odd cases into one file: a threshold that is no number, one with a letter after its
// digit, a second text for the same incident, unknown elements, a choice without outcomes and an
// incident without a type.
const char* const kFirstFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<incidents>
  <incident type="family">
    <requirement type="cash" greaterthan="1000" lessthan="abc" equals="7x">ignored</requirement>
    <requirement type="boss" greaterthanorequals="-5"/>
    <incident_text>First text</incident_text>
    <note>skipped</note>
    <incident_text>Your mum calls.</incident_text>
    <choice>
      <choice_text>Answer</choice_text>
      <outcome>
        <outcome_text>A long chat.</outcome_text>
        <effect type="family">5</effect>
        <effect type="freetime">-10</effect>
      </outcome>
      <outcome><outcome_text>She hangs up.</outcome_text></outcome>
    </choice>
    <choice><choice_text>Ignore</choice_text></choice>
  </incident>
  <other/>
  <incident type="newgirlfriend"><incident_text>She smiles.</incident_text></incident>
  <incident><incident_text>No type.</incident_text></incident>
</incidents>)";

// The root element has another name than in the first file, so incidents must be found whatever
// the root is called.
const char* const kSecondFile = R"(<root><incident type="media"><incident_text>Cameras.</incident_text></incident></root>)";

TEST_F(IncidentTest, IncidentFilesAreReadInNameOrderWithIdsRunningOnAcrossFiles)
{
    // The second file by name is written first, so the order of creation can't pass for the order
    // of names.
    WriteIncidentFile("b_media.xml", kSecondFile);
    WriteIncidentFile("a_family.xml", kFirstFile);
    WriteIncidentFile("notes.txt", kSecondFile);
    // The extension is matched with its case. If this file were read, the ordinary list would hold
    // four incidents instead of three.
    WriteIncidentFile("upper.XML", kSecondFile);
    LoadFolder();

    // The family, the untyped and the media incident. The new-girlfriend incident goes to a list
    // of its own.
    ASSERT_EQ(gIncidentList.size(), 3u);
    ASSERT_EQ(gGirlfriendIncidentList.size(), 1u);
    const TIncident& family = *gIncidentList[0];
    EXPECT_EQ(family.m_Id, 1);
    EXPECT_EQ(family.m_Type, "family");
    // Of two texts in one incident the last one stands.
    EXPECT_EQ(family.m_Description, "Your mum calls.");
    ASSERT_EQ(family.m_RequirementList.size(), 2u);
    const TIncidentRequirement& cash = family.m_RequirementList[0];
    EXPECT_EQ(cash.m_Type, "cash");
    EXPECT_EQ(cash.m_Content, "ignored");
    EXPECT_EQ(cash.m_GreaterThan, 1000);
    // "abc" reads as 0, which is the same as no threshold at all.
    EXPECT_EQ(cash.m_LessThan, 0);
    // The digits at the front of "7x" count and the rest is dropped.
    EXPECT_EQ(cash.m_Equals, 7);
    EXPECT_EQ(family.m_RequirementList[1].m_GreaterThanOrEquals, -5);
    ASSERT_EQ(family.m_ChoiceList.size(), 2u);
    EXPECT_EQ(family.m_ChoiceList[0].m_Description, "Answer");
    ASSERT_EQ(family.m_ChoiceList[0].m_OutComeList.size(), 2u);
    const TIncidentOutcome& chat = family.m_ChoiceList[0].m_OutComeList[0];
    EXPECT_EQ(chat.m_OutCome, "A long chat.");
    // Each outcome draws a random number from 1 to 1000, so only the range can be checked.
    EXPECT_GE(chat.m_RandNo, 1);
    EXPECT_LE(chat.m_RandNo, 1000);
    ASSERT_EQ(chat.m_EffectList.size(), 2u);
    EXPECT_EQ(chat.m_EffectList[1].m_Type, "freetime");
    EXPECT_EQ(chat.m_EffectList[1].m_Effect, -10);
    EXPECT_TRUE(family.m_ChoiceList[1].m_OutComeList.empty());

    // Ids run on through both lists: family 1, girlfriend 2, untyped 3, then 4 for the first
    // incident of the next file.
    EXPECT_EQ(gGirlfriendIncidentList[0]->m_Id, 2);
    EXPECT_EQ(gIncidentList[1]->m_Id, 3);
    EXPECT_EQ(gIncidentList[1]->m_Type, "");
    EXPECT_EQ(gIncidentList[2]->m_Id, 4);
    EXPECT_EQ(gIncidentList[2]->m_Type, "media");

    // A second career loaded in the same run reads the same incidents, not twice as many.
    LoadFolder();
    EXPECT_EQ(gIncidentList.size(), 3u);
    EXPECT_EQ(gGirlfriendIncidentList.size(), 1u);
    // The numbering starts again as well; had it run on, this id would be 8.
    EXPECT_EQ(gIncidentList[2]->m_Id, 4);
}

TEST_F(IncidentTest, ABrokenIncidentFileIsLoggedAndSkipped)
{
    // The file breaks off inside an incident. Not even the part read so far may reach the list.
    WriteIncidentFile("a.xml", "<incidents><incident type=\"x\"><incident_text>Cut off");
    WriteIncidentFile("b.xml", kSecondFile);
    // An empty file is no well-formed XML either, and it must not stop the loading.
    WriteIncidentFile("c.xml", "");
    LoadFolder();
    ASSERT_EQ(gIncidentList.size(), 1u);
    EXPECT_EQ(gIncidentList[0]->m_Type, "media");
    // The broken file comes first by name but uses up no id.
    EXPECT_EQ(gIncidentList[0]->m_Id, 1);
    EXPECT_NE(m_Log.find("Error: Incidents file is not well-formed XML, skipped: "), std::string::npos);
    EXPECT_NE(m_Log.find("a.xml"), std::string::npos);
}

TEST_F(IncidentTest, AMissingIncidentFolderIsOneLogLine)
{
    DeleteDir(m_Folder / "Languages/en/Incidents", true);
    LoadFolder();
    EXPECT_TRUE(gIncidentList.empty());
    const std::string line = "Error: Incidents folder missing, the career has no incidents: ";
    EXPECT_NE(m_Log.find(line), std::string::npos) << m_Log;
    // The first and the last find agree only when the line appears once. The check before is
    // needed too, as both would also agree on npos if the line were absent.
    EXPECT_EQ(m_Log.find(line), m_Log.rfind(line));
}

TEST_F(IncidentTest, EntitiesAndOutsideFilesAreNeverPulledIntoIncidentTexts)
{
    std::ofstream(m_Folder / "secret.txt") << "SECRET";
    // The text refers to two entities: s names a file outside the incident folder, w is defined in
    // the document itself. Neither may be expanded.
    WriteIncidentFile("a.xml", "<?xml version=\"1.0\"?><!DOCTYPE i [<!ENTITY s SYSTEM \"" + m_Folder / "secret.txt" +
                                   "\"><!ENTITY w \"word\">]><i><incident><incident_text>x&s;&w;y</incident_text>"
                                   "</incident></i>");
    LoadFolder();
    // The incident itself is kept; only the entity contents are missing from its text.
    ASSERT_EQ(gIncidentList.size(), 1u);
    EXPECT_EQ(gIncidentList[0]->m_Description.find("SECRET"), std::string::npos);
    EXPECT_EQ(gIncidentList[0]->m_Description.find("word"), std::string::npos);
}

TEST_F(IncidentTest, ALanguageOutsideTheLanguageListLoadsNoIncidents)
{
    WriteIncidentFile("a.xml", kSecondFile);
    // The folder zz really exists and holds a good file, so an empty list can only come from the
    // check of the language, not from a missing folder.
    ASSERT_TRUE(CreateDir(m_Folder / "Languages/zz/Incidents"));
    std::ofstream(m_Folder / "Languages/zz/Incidents/a.xml") << kSecondFile;
    // The two paths with ".." both lead back to the existing en folder, so they would load an
    // incident if the language were simply put into the path.
    for (const std::string language : {"zz", "../Languages/en", "en/../en", ""}) {
        gLanguage = language;
        LoadFolder();
        EXPECT_TRUE(gIncidentList.empty()) << language;
    }
    // The counter-check: the same folder does load once the language is a listed one.
    gLanguage = "en";
    LoadFolder();
    EXPECT_EQ(gIncidentList.size(), 1u);
}

// ---- requirements ----

struct TRequirementCase {
    std::string type;
    std::function<void()> setUp;  // gives the quantity its value
    int value;                    // the value it then reads
};

TEST_F(IncidentTest, EveryRequirementTypeReadsItsQuantity)
{
    // These helpers return functions that run later, in the loop below. They capture by value
    // because their parameters are gone by then.
    const auto health = [](const char* column, float value) {
        return [=] { SetDbFloat("personhealth", column, value, kMe); };
    };
    const auto league = [](const char* column, int value) {
        return [=] { SetDbInt("personstatsleague", column, value, kMe); };
    };
    const auto relation = [](int row, float value) { return [=] { SetDbFloat("relations", "relationship", value, row); }; };
    const auto own = [](int item) { return [=] { SetDbInt("shopitems", "owned", 1, item); }; };
    // The cases run in this order on one database without a reset, so each quantity must differ
    // from its value until its own setUp runs. Ratings are stored as sums: 35 over 5 starts gives
    // 7, and 40 over 5 gives 8. Caps are starts plus substitutions, 3 + 2. From March 2009 to June
    // 2010 the contract has 12 + 3 = 15 months left.
    std::vector<TRequirementCase> cases = {
        {"vehicle", own(14), 1},
        {"cash", [] { SetDbInt("finances", "cash", 1234, kMe); }, 1234},
        {"freetime", health("freetime", 42), 42},
        {"boss", relation(1, 61), 61}, {"team", relation(2, 62), 62}, {"fans", relation(3, 63), 63},
        {"sponsors", relation(4, 64), 64}, {"media", relation(8, 68), 68}, {"family", relation(5, 65), 65},
        {"friends", relation(6, 66), 66}, {"girlfriend", relation(7, 67), 67},
        {"leagueposition",
         [] {
             // Until this runs there is no league3 table, so the loop's first check also covers a
             // league position that can't be read. Club 30 has 45 points, behind 50 and ahead of
             // 40 and 10.
             gDB.Query("CREATE TABLE league3 (clubid INTEGER, points INTEGER, for INTEGER, against INTEGER, "
                       "won INTEGER, drawn INTEGER);"
                       "INSERT INTO league3 VALUES (1, 40, 30, 10, 12, 4); INSERT INTO league3 VALUES (30, 45, 25, 10, 12, 4);"
                       "INSERT INTO league3 VALUES (2, 50, 10, 10, 15, 5); INSERT INTO league3 VALUES (3, 10, 5, 20, 2, 4);");
         },
         5},  // second of four: 10 x 2 / 4
        {"averagematchrating", [] { gDB.Query("UPDATE personstatsleague SET started = 5, averagerating = 35"); }, 7},
        {"international_caps", [] { gDB.Query("UPDATE personstatsinternational SET started = 3, sub = 2"); }, 5},
        {"international_averagematchrating",
         [] { gDB.Query("UPDATE personstatsinternational SET started = 5, sub = 0, averagerating = 40"); }, 8},
        {"energy", health("energy", 33), 33},
        {"stamina", [] { SetDbFloat("person", "staminaF", 71, kMe); }, 71},
        {"transferlisted", [] { SetDbInt("personcontract", "transferlisted", 2, kMe); }, 2},
        {"contract_monthsleft", [] { gDB.Query("UPDATE person SET contractendyear = 2010, contractendmonth = 6"); }, 15},
        {"confidence", health("confidence", 44), 44}, {"injurydays", health("injurylength", 12), 12},
        {"alcohol", health("alcohol", 81), 81}, {"gambling", health("gambling", 82), 82},
        {"drugs", health("drugs", 83), 83},
        {"yellowcards", league("yellows", 3), 3}, {"redcards", league("reds", 2), 2},
        {"substitutions", league("sub", 4), 4}, {"goals", league("goals", 9), 9},
        {"hattricks", league("hattricks", 1), 1}, {"tackles", league("tackles", 40), 40},
        {"passes", league("passes", 300), 300}, {"shots", league("shots", 25), 25},
        {"assists", league("assists", 6), 6}, {"motm", league("motm", 2), 2},
        {"wage", [] { SetDbInt("personcontract", "wage", 900, kMe); }, 900},
    };
    // Item 14 is already owned from the vehicle case and has no name in this list, so each named
    // item is still unowned when its turn comes.
    const std::vector<std::pair<std::string, int>> items = {
        {"rollerskates", 1}, {"skateboard", 2}, {"bike", 3}, {"surfboard", 4}, {"hangglider", 5}, {"jetski", 7},
        {"motorbike", 8}, {"powermotorbike", 10}, {"sailingboat", 12}, {"supermotorbike", 13}, {"helicopter", 16},
        {"lightaircraft", 17}, {"yacht", 18}, {"superhelicopter", 19}, {"tank", 20}, {"superyacht", 21}, {"jet", 22},
    };
    for (const auto& [name, id] : items) cases.push_back({name, own(id), 1});
    // Each sponsor type gets an amount of its own, so reading a neighbour's row would give a wrong
    // number.
    for (int type = 1; type <= 11; ++type)
        cases.push_back({"sponsortype" + std::to_string(type),
                         [type] { SetDbInt("sponsor", "amount", 1000 + type, type); }, 1000 + type});

    for (const TRequirementCase& c : cases) {
        SCOPED_TRACE(c.type);
        TIncidentRequirement requirement;
        requirement.m_Type = c.type;
        requirement.m_Equals = c.value;
        // If the value were there beforehand, the checks after setUp would prove nothing.
        EXPECT_FALSE(Eligible(requirement)) << "before its value is set";
        c.setUp();
        EXPECT_TRUE(Eligible(requirement));
        // A threshold of 0 is not tested, so setting one back to 0 switches it off before the next
        // is tried. That is also why the case values are all different from 0.
        requirement.m_Equals = 0;
        requirement.m_LessThan = c.value;
        EXPECT_FALSE(Eligible(requirement)) << "a value is not below itself";
        requirement.m_LessThan = c.value + 1;
        EXPECT_TRUE(Eligible(requirement));
        requirement.m_LessThan = 0;
        requirement.m_GreaterThan = c.value;
        // For cash of 1234 a GreaterThan of 1234 passes and 1235 fails, which makes it work like
        // GreaterThanOrEquals.
        EXPECT_TRUE(Eligible(requirement)) << "greater than passes on equality";
        requirement.m_GreaterThan = c.value + 1;
        EXPECT_FALSE(Eligible(requirement));
        requirement.m_GreaterThan = 0;
        requirement.m_GreaterThanOrEquals = c.value + 1;
        EXPECT_FALSE(Eligible(requirement));
        requirement.m_GreaterThanOrEquals = c.value;
        EXPECT_TRUE(Eligible(requirement));
    }
}

TEST_F(IncidentTest, RequirementRulesBeyondTheThresholds)
{
    TIncidentRequirement requirement;
    // The sixth shop item has no name: "surfboard" is the fourth.
    requirement.m_Type = "surfboard";
    requirement.m_Equals = 1;
    // Owns the sixth item only. If the unnamed item were counted among the names, or the names
    // were shifted, another item would answer for "surfboard".
    SetDbInt("shopitems", "owned", 1, 6);
    EXPECT_FALSE(Eligible(requirement));
    // An unknown quantity reads 0, and a requirement without thresholds holds.
    requirement = {};
    requirement.m_Type = "moonphase";
    EXPECT_TRUE(Eligible(requirement));
    requirement.m_Equals = 1;
    EXPECT_FALSE(Eligible(requirement));
    // Throughout the first calendar year the contract reads 99 months.
    gGameDate.Set_DateSerial(gStartYear, 12, 31);
    requirement = {};
    requirement.m_Type = "contract_monthsleft";
    requirement.m_Equals = 99;
    EXPECT_TRUE(Eligible(requirement));
    // Back to the usual date, since the checks below are no longer about the first year.
    gGameDate.Set_DateSerial(2009, 3, 1);

    // Ratings need five league (or international) starts.
    gDB.Query("UPDATE personstatsleague SET started = 4, sub = 1, averagerating = 40");
    requirement = {};
    requirement.m_Type = "averagematchrating";
    // Four starts and one substitution make five appearances, but only starts count, so the
    // requirement fails even though it has no threshold.
    EXPECT_FALSE(Eligible(requirement));
    gDB.Query("UPDATE personstatsleague SET started = 5");
    EXPECT_TRUE(Eligible(requirement));
    gDB.Query("UPDATE personstatsinternational SET started = 4, averagerating = 40");
    requirement.m_Type = "international_averagematchrating";
    EXPECT_FALSE(Eligible(requirement));

    // The sponsors and the girlfriend must exist at all.
    requirement = {};
    requirement.m_Type = "sponsors";
    // A relationship of 0.5 is still taken as having no sponsors, while 1 is enough.
    SetRelation(4, 0.5f);
    EXPECT_FALSE(Eligible(requirement));
    SetRelation(4, 1.0f);
    EXPECT_TRUE(Eligible(requirement));
    requirement.m_Type = "girlfriend";
    SetRelation(7, 0.0f);
    // Without a girlfriend the selection is partly random, so one failure would say little; it has
    // to fail every time.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Eligible(requirement));
    SetRelation(7, 1.0f);
    EXPECT_TRUE(Eligible(requirement));

    // "item" passes one time in three.
    requirement = {};
    requirement.m_Type = "item";
    int passed = 0;
    // Each call of Eligible draws anew. One in three of 600 is 200, and the tolerance of 45 is
    // about four standard deviations.
    for (int i = 0; i < 600; ++i) passed += Eligible(requirement);
    EXPECT_NEAR(passed, 200, 45);
    // Every requirement is tested and logged, not only up to the first that fails.
    EXPECT_NE(m_Log.find("Incident requirement: item LessThan: 0 m_GreaterThan: 0 m_Equals: 0"), std::string::npos);
}

// ---- when incidents happen ----

TEST_F(IncidentTest, IncidentsWaitTenDaysAfterAnyAndNinetyBeforeTheSameOneComesBack)
{
    // A world rank of 30 % keeps sponsorship offers away.
    for (int id = 1; id <= 3; ++id) TIncident::Create(id, "test", "Incident " + std::to_string(id), {}, {});
    const int start = Today();
    std::vector<int> shownOn;  // the days an incident came, by id order of first showing
    std::map<int, std::vector<int>> days;
    // Covers 201 days, with both ends included.
    for (int day = start; day <= start + 200; ++day) {
        SetDay(day);
        if (TIncident::CheckForIncident()) {
            ASSERT_TRUE(gCurrentIncident);
            days[gCurrentIncident->m_Id].push_back(day);
            shownOn.push_back(day);
            // The day is recorded when the incident comes, not when the user answers it.
            EXPECT_EQ(LastOccurred(gCurrentIncident->m_Id), day);
            // Takes the incident away as if it had been dealt with, so the next day starts without
            // one.
            ClearCurrentIncident(1);
        }
    }
    EXPECT_FALSE(gCurrentIncident);
    // Three incidents ten days apart, then none until the first may come back after ninety days.
    const std::vector<int> expected = {start, start + 10, start + 20, start + 91, start + 101, start + 111,
                                       start + 182, start + 192};
    EXPECT_EQ(shownOn, expected);
    // The incidents keep their order from round to round, so the gap is the same for each of them.
    for (const auto& [id, list] : days)
        for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i] - list[i - 1], 91) << id;
    EXPECT_NE(m_Log.find("Date Julian  :" + std::to_string(start)), std::string::npos);
    // A day without a sponsor's offer is an ordinary day, not a fault worth a line.
    EXPECT_EQ(m_Log.find("gCurrentIncident is null"), std::string::npos);

    // No club, or a call-up to the national team, and no incident comes.
    SetDay(start + 400);
    gMyClubId = 0;
    EXPECT_EQ(TIncident::CheckForIncident(), 0);
    gMyClubId = kMyClub;
    gDB.Query("UPDATE personstatsinternational SET selected = 1");
    EXPECT_EQ(TIncident::CheckForIncident(), 0);
    gDB.Query("UPDATE personstatsinternational SET selected = 0");
    EXPECT_EQ(TIncident::CheckForIncident(), 1);
}

TEST_F(IncidentTest, WithoutAGirlfriendAboutOneSelectionInFiveLooksForANewOne)
{
    TIncident::Create(1, "test", "Ordinary", {}, {});
    // The type puts this incident into the girlfriend list, which is used only while there is no
    // girlfriend.
    TIncident::Create(2, "newgirlfriend", "She smiles.", {}, {});
    // A relationship of 0 means he has no girlfriend.
    SetRelation(7, 0.0f);
    int girlfriend = 0;
    int ordinary = 0;
    for (int i = 0; i < 500; ++i) {
        // Every day would pass the ninety-day wait of the ordinary incident.
        gDB.Query("DELETE FROM incidents WHERE id = 1");
        const TIncidentPtr chosen = TIncident::ChooseIncident();
        ASSERT_TRUE(chosen);
        (chosen->m_Type == "newgirlfriend" ? girlfriend : ordinary) += 1;
    }
    // The new-girlfriend incident never waits, although it was recorded each time.
    EXPECT_NEAR(girlfriend, 100, 30);
    EXPECT_EQ(girlfriend + ordinary, 500);
    // The incident is recorded like any other, although the record has no effect on its choice.
    EXPECT_GT(LastOccurred(2), 0);

    SetRelation(7, 40.0f);
    for (int i = 0; i < 50; ++i) {
        gDB.Query("DELETE FROM incidents WHERE id = 1");
        // With a girlfriend the second incident must never be chosen, so the ordinary one comes
        // each time.
        EXPECT_EQ(TIncident::ChooseIncident()->m_Id, 1);
    }
}

// ---- the sponsorship offer ----

TEST_F(IncidentTest, SponsorshipOffersComeOnlyToARankedPlayerForTypesWithoutADeal)
{
    // Rated 8 at club and country, media and lifestyle at 80, in the top 60 % of the world.
    SetDbFloat("person", "globalrankF", 60, kMe);
    // A sum of 80 over 10 starts gives the average of 8.
    gDB.Query("UPDATE personstatsleague SET started = 10, averagerating = 80");
    gDB.Query("UPDATE personstatsinternational SET started = 10, averagerating = 80");
    // Row 8 is the relationship with the media, row 11 his lifestyle.
    SetRelation(8, 80);
    SetRelation(11, 80);
    int offers = 0;
    TIncidentPtr offer;
    // Even when all conditions hold, an offer comes only about once in ten tries: 40 of 400.
    for (int i = 0; i < 400; ++i) {
        if (TIncidentPtr made = TIncident::CheckForSponsorshipIncident()) {
            ++offers;
            // Keeps the last offer for the checks below; its sponsor type and length are random.
            offer = made;
        }
    }
    EXPECT_NEAR(offers, 40, 20);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->m_Type, "newsponsor");
    // Offers are built by the code and not read from a file, so they carry no running id.
    EXPECT_EQ(offer->m_Id, 0);
    // 100 x 60 x 80 = 480000 a year, in base money while no currency is loaded.
    EXPECT_NE(offer->m_Description.find("You have been offered a "), std::string::npos);
    EXPECT_EQ(offer->m_Description.find('$'), std::string::npos);
    ASSERT_EQ(offer->m_ChoiceList.size(), 2u);
    EXPECT_EQ(offer->m_ChoiceList[0].m_Description, GetLocaleText("CSPONSORS_ACCEPT"));
    // The second choice turns the offer down.
    EXPECT_EQ(offer->m_ChoiceList[1].m_OutComeList[0].m_OutCome, GetLocaleText("CSPONSORS_REJECTED"));
    const std::vector<TIncidentEffect>& effects = offer->m_ChoiceList[0].m_OutComeList[0].m_EffectList;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].m_Effect, 480000);
    // "sponsortype" has 11 letters, so what follows from position 11 is the number of the type,
    // which is also the row in the sponsor table.
    const int type = std::stoi(effects[0].m_Type.substr(11));
    EXPECT_EQ(effects[1].m_Type, effects[0].m_Type + "_length");
    const int years = effects[1].m_Effect;
    // The text gives the sum per week: 480000 / 52 = 9230.8, cut to 9,230. The effect keeps the
    // yearly sum.
    EXPECT_NE(offer->m_Description.find("9,230"), std::string::npos) << offer->m_Description;
    EXPECT_NE(offer->m_Description.find(std::to_string(years) + " years"), std::string::npos);
    // An offer is never recorded as an incident shown.
    gDB.Query("SELECT count(*) AS shown FROM incidents");
    EXPECT_EQ(gDB.F("shown"), "0");

    // Accepting writes the yearly sum and an expiry that many years ahead on the same day.
    gGameDate.Set_DateSerial(2009, 3, 1);
    // Choices are numbered from 1, so this accepts. The expiry is counted from the game date of
    // this call.
    offer->MakeChoice(1);
    EXPECT_EQ(GetDbInt("amount", "sponsor", type), 480000);
    EXPECT_EQ(GetDbInt("exp_year", "sponsor", type), 2009 + years);
    EXPECT_EQ(GetDbInt("exp_month", "sponsor", type), 3);
    EXPECT_EQ(GetDbInt("exp_day", "sponsor", type), 1);

    // Every type under contract: no offer at all.
    gDB.Query("UPDATE sponsor SET amount = 5000");
    // At about one offer in ten tries, 200 tries without any can hardly be chance.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(TIncident::CheckForSponsorshipIncident());
    // A world rank of 40 % is too low.
    gDB.Query("UPDATE sponsor SET amount = 0");
    // All other conditions still hold and every type is free again, so only the rank can refuse
    // the offer.
    SetDbFloat("person", "globalrankF", 40, kMe);
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(TIncident::CheckForSponsorshipIncident());
    EXPECT_NE(m_Log.find("World Rank Percentage too low:40"), std::string::npos);
}

// ---- choices and effects ----

struct TEffectCase {
    // The effect is applied through an incident with one choice, after setUp and before check.
    TIncidentEffect effect;
    std::function<void()> setUp;
    std::function<bool()> check;
};

TEST_F(IncidentTest, EveryEffectTypeChangesItsPartOfTheCareer)
{
    const auto health = [](const char* column) { return GetDbFloat(column, "personhealth", kMe); };
    const auto setHealth = [](const char* column, float value) {
        return [=] { SetDbFloat("personhealth", column, value, kMe); };
    };
    // The amount of a shop item effect is subtracted from the number owned: -1 turns 0 into 1, 1
    // turns 2 into 1, and 3 turns 1 into 0 because the number does not fall below 0.
    const auto owned = [](int id) { return GetDbInt("owned", "shopitems", id); };
    // The cases run in order on one database, so a later one starts from what an earlier one left.
    // Cash goes from 500 to 750, then by -900 to 0 and not to -150. Values are cut at their
    // limits: free time 50 + 70 and stamina 85 + 30 both end at 100. The lower limit is 0 for the
    // health columns but 1 for ego.
    const std::vector<TEffectCase> cases = {
        {{"cash", 250}, [] {}, [] { return GetDbInt("cash", "finances", kMe) == 750; }},
        {{"cash", -900}, [] {}, [] { return GetDbInt("cash", "finances", kMe) == 0; }},
        {{"freetime", 70}, [] {}, [&] { return health("freetime") == 100.0f; }},
        {{"alcohol", 15}, setHealth("alcohol", 10), [&] { return health("alcohol") == 25.0f; }},
        {{"gambling", -30}, setHealth("gambling", 10), [&] { return health("gambling") == 0.0f; }},
        {{"drugs", 5}, [] {}, [&] { return health("drugs") == 5.0f; }},
        {{"energy", -20}, [] {}, [&] { return health("energy") == 30.0f; }},
        {{"stamina", 30}, [] { SetDbFloat("person", "staminaF", 85, kMe); },
         [] { return GetDbFloat("staminaF", "person", kMe) == 100.0f; }},
        {{"transferlisted", 1}, [] {}, [] { return GetDbInt("transferlisted", "personcontract", kMe) == 1; }},
        {{"injurydays", 14}, setHealth("injurylength", 3), [&] { return health("injurylength") == 17.0f; }},
        {{"banleague", 2}, [] {}, [] { return GetDbInt("currentban", "personstatsleague", kMe) == 2; }},
        {{"bancontinent", 1}, [] {}, [] { return GetDbInt("currentban", "personstatscontinent", kMe) == 1; }},
        {{"baninternational", 3}, [] {}, [] { return GetDbInt("currentban", "personstatsinternational", kMe) == 3; }},
        {{"ego", -200}, [] {}, [] { return GetDbInt("ego", "person", kMe) == 1; }},
        {{"flamboyance", 80}, [] {}, [] { return GetDbInt("flamboyance", "person", kMe) == 100; }},
        {{"intelligence", 7}, [] {}, [] { return GetDbInt("intelligence", "person", kMe) == 57; }},
        // The ceiling is (fans + family + friends + girlfriend) / 3 = 200 / 3.
        {{"confidence", 40}, [] {}, [&] { return std::abs(health("confidence") - 200.0f / 3.0f) < 0.01f; }},
        {{"confidence", -100}, [] {}, [&] { return health("confidence") == 0.0f; }},
        {{"rollerskates", -1}, [] {}, [&] { return owned(1) == 1; }},
        {{"jet", 1}, [] { SetDbInt("shopitems", "owned", 2, 22); }, [&] { return owned(22) == 1; }},
        {{"yacht", 3}, [] { SetDbInt("shopitems", "owned", 1, 18); }, [&] { return owned(18) == 0; }},
        {{"sponsortype4", 25000}, [] {}, [] { return GetDbInt("amount", "sponsor", 4) == 25000; }},
        {{"sponsortype11_length", 2}, [] {},
         [] {
             return GetDbInt("exp_year", "sponsor", 11) == 2011 && GetDbInt("exp_month", "sponsor", 11) == 3 &&
                    GetDbInt("exp_day", "sponsor", 11) == 1;
         }},
    };
    for (const TEffectCase& c : cases) {
        SCOPED_TRACE(c.effect.m_Type + " " + std::to_string(c.effect.m_Effect));
        c.setUp();
        // A new incident is built for each case, so only the database carries over from one to the
        // next.
        WithEffects({c.effect})->MakeChoice(1);
        EXPECT_TRUE(c.check());
    }

    // The services that lie outside this model are called with the effect's amount.
    const std::vector<std::pair<TIncidentEffect, std::string>> calls = {
        {{"boss", 5}, "UpdateRelationship:1"}, {{"boss_int", 5}, "UpdateRelationship:9"},
        {{"team", 5}, "UpdateRelationship:2"}, {{"fans", 5}, "UpdateRelationship:3"},
        {{"sponsors", 5}, "UpdateRelationship:4"}, {{"media", 5}, "UpdateRelationship:8"},
        {{"family", 5}, "UpdateRelationship:5"}, {{"friends", 5}, "UpdateRelationship:6"},
        {{"girlfriend", 5}, "UpdateRelationship:7"},
        {{"renewcontract", 0}, "CreateContractOffer:7   Club:30"},
    };
    for (const auto& [effect, line] : calls) {
        // Cleared for each effect, so that a line found below was written by this one.
        m_Log.clear();
        WithEffects({effect})->MakeChoice(1);
        // The line end belongs to the search: without it "UpdateRelationship:1" would also be
        // found in a line for row 10 or 11.
        EXPECT_NE(m_Log.find(line + "\r\n"), std::string::npos) << effect.m_Type;
        EXPECT_NE(m_Log.find("SetUpScreen_Incident"), std::string::npos);
    }
    // A new sponsorship deal moves the sponsors relationship half-way to 50.
    SetRelation(4, 90.0f);
    WithEffects({{"sponsortype2", 9000}})->MakeChoice(1);
    // Half-way from 90 to 50 is 70, so a very good relationship falls with a new deal.
    EXPECT_FLOAT_EQ(Relation(4), 70.0f);
    // Earlier choices logged the incident screen, and the check below needs a log without it.
    m_Log.clear();
    WithEffects({{"newsheadline", 0}})->MakeChoice(1);
    EXPECT_NE(m_Log.find("ToggleNewspaperScreen: It happened."), std::string::npos);
    EXPECT_EQ(m_Log.find("SetUpScreen_Incident"), std::string::npos) << "the newspaper shows instead";
}

TEST_F(IncidentTest, AnUnknownEffectOrAMissingChoiceChangesNothing)
{
    // Joins every column of every row of the six tables into one text, so that a change anywhere
    // in them shows as a difference.
    const auto snapshot = [] {
        std::string all;
        for (const char* table : {"personhealth", "person", "finances", "relations", "shopitems", "sponsor"}) {
            sqlite3_stmt* stmt = gDB.PrepareQuery(std::string("SELECT * FROM ") + table);
            while (gDB.StepQuery(stmt) == CSQL_ROW)
                for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                    all += std::string(gDB.P(stmt, sqlite3_column_name(stmt, c))) + ",";
            // Each statement has to be finalized before the next table is prepared, or it stays
            // open in the database.
            gDB.FinalizeQuery(stmt);
        }
        return all;
    };
    const std::string before = snapshot();
    // Sponsor types run from 1 to 11. Type 12 lies just above them and type 0 just below, and
    // neither may touch a row.
    WithEffects({{"moonwalk", 50}, {"sponsortype12", 5}, {"sponsortype0_length", 1}})->MakeChoice(1);
    TIncidentPtr four = WithEffects({{"cash", 100}});
    // A copy of the choice, used to fill the list up to four. Each of the four would add 100 to
    // the cash, so a wrongly taken choice shows in the snapshot.
    const TIncidentChoice only = four->m_ChoiceList[0];
    four->m_ChoiceList.resize(4, only);
    m_Log.clear();
    // Choices count from 1, so 5 is the first number past the end and 0 lies before the beginning.
    four->MakeChoice(5);
    four->MakeChoice(0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_NE(m_Log.find("Choice:5"), std::string::npos);
    // The screen is set up even when no choice matches.
    EXPECT_NE(m_Log.find("SetUpScreen_Incident"), std::string::npos);
}

TEST_F(IncidentTest, OutcomesOfAChoiceAreEquallyLikely)
{
    TIncidentPtr incident = WithEffects({{"cash", 1}});
    TIncidentOutcome second;
    second.m_OutCome = "Other";
    // The amounts 1 and 1000 let the total alone tell how often each outcome came.
    second.m_EffectList = {{"cash", 1000}};
    incident->m_ChoiceList[0].m_OutComeList.push_back(second);
    const int start = GetCash();
    for (int i = 0; i < 400; ++i) incident->MakeChoice(1);
    const int gained = GetCash() - start;
    // With 400 draws the ones can't add up to 1000, so the quotient is the count of the second
    // outcome and the remainder that of the first. 200 of each would give 200200.
    const int big = gained / 1000;
    // Each call applied exactly one outcome.
    EXPECT_EQ(big + gained % 1000, 400);
    EXPECT_NEAR(big, 200, 40);
}

TEST_F(IncidentTest, ANewGirlfriendFirstChoiceTakesTheLastOutcomeWhoseTestHolds)
{
    // Ten outcomes, the n-th adding n to his cash; nothing about him matches any of her tests yet.
    auto incident = std::make_shared<TIncident>();
    incident->m_Type = "newgirlfriend";
    TIncidentChoice choice;
    // The last outcome has no test belonging to it and is there to show that the first choice
    // never takes it.
    for (int n = 1; n <= 11; ++n) {
        TIncidentOutcome outcome;
        outcome.m_OutCome = "Outcome " + std::to_string(n);
        outcome.m_EffectList = {{"cash", n}};
        choice.m_OutComeList.push_back(outcome);
    }
    // Both choices hold the same outcomes, so a difference in the results comes from the number of
    // the choice alone.
    incident->m_ChoiceList = {choice, choice};
    // Confidence, media, lifestyle, friends and property are set so that none of her tests holds.
    SetDbFloat("personhealth", "confidence", 100, kMe);
    SetRelation(8, 50);
    SetRelation(11, 90);
    SetRelation(6, 90);
    SetDbInt("shopitems", "owned", 1, 23);

    // Plays the choice the given number of times. Cash is set to 0 before each, so the cash
    // afterwards is the number of the outcome taken, and the map counts how often each came.
    const auto taken = [&](int times, int choiceNo) {
        std::map<int, int> counts;
        for (int i = 0; i < times; ++i) {
            SetDbInt("finances", "cash", 0, kMe);
            incident->MakeChoice(choiceNo);
            ++counts[GetCash()];
        }
        return counts;
    };
    // When no test holds, the first outcome is taken each time.
    EXPECT_EQ(taken(100, 1), (std::map<int, int>{{1, 100}}));
    SetDbFloat("personhealth", "alcohol", 90, kMe);
    std::map<int, int> counts = taken(400, 1);
    // Heavy drinking makes the third outcome possible, but it is taken only about half the time;
    // otherwise the first remains. No other may appear.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[3], 200, 40);
    // Without property the tenth outcome wins whenever it qualifies; an eleventh never comes.
    SetDbInt("shopitems", "owned", 0, 23);
    counts = taken(400, 1);
    // The test for alcohol still holds, yet the tenth keeps its full half because a later outcome
    // goes before an earlier one.
    EXPECT_NEAR(counts[10], 200, 40);
    EXPECT_EQ(counts[11], 0);
    // Her other choices take any of their outcomes.
    counts = taken(400, 2);
    // Eleven outcomes are possible. Asking for ten leaves room for one that chance never draws.
    EXPECT_GE(counts.size(), 10u);
    EXPECT_EQ(incident->m_ChoiceList[0].m_OutComeList[0].m_OutCome, "Outcome 1") << "the file order stays";
}

// ---- the game's own incident files ----

TEST_F(IncidentTest, TheGameIncidentFilesAllParseAndUseOnlyKnownTypes)
{
    // Reads the real files of the game, in the language "en" set by SetUp.
    ASSERT_TRUE(ChangeDir(SourcePath("game")));
    // Lines logged before this call must not count as errors of the incident files.
    m_Log.clear();
    TIncident::SetUpIncidents();
    EXPECT_EQ(m_Log.find("Error: "), std::string::npos) << m_Log.substr(0, 2000);
    const size_t total = gIncidentList.size() + gGirlfriendIncidentList.size();
    EXPECT_GE(total, 30u);
    EXPECT_GE(gGirlfriendIncidentList.size(), 1u);

    // The types of the requirement test above plus "item", written out again so that a misspelt
    // type in a file is found. An unknown type would raise no error in the game; it would just
    // read 0.
    std::set<std::string> requirementTypes = {
        "vehicle", "rollerskates", "skateboard", "bike", "surfboard", "hangglider", "jetski", "motorbike",
        "powermotorbike", "sailingboat", "supermotorbike", "helicopter", "lightaircraft", "yacht", "superhelicopter",
        "tank", "superyacht", "jet", "cash", "freetime", "boss", "team", "fans", "sponsors", "media", "family",
        "friends", "girlfriend", "leagueposition", "averagematchrating", "international_caps",
        "international_averagematchrating", "energy", "stamina", "transferlisted", "contract_monthsleft",
        "confidence", "injurydays", "alcohol", "gambling", "drugs", "yellowcards", "redcards", "substitutions",
        "goals", "hattricks", "tackles", "passes", "shots", "assists", "motm", "wage", "item"};
    std::set<std::string> effectTypes = {
        "boss", "boss_int", "team", "fans", "sponsors", "media", "family", "friends", "girlfriend", "rollerskates",
        "skateboard", "bike", "surfboard", "hangglider", "jetski", "motorbike", "powermotorbike", "sailingboat",
        "supermotorbike", "helicopter", "lightaircraft", "yacht", "superhelicopter", "tank", "superyacht", "jet",
        "cash", "freetime", "alcohol", "gambling", "drugs", "energy", "stamina", "transferlisted", "renewcontract",
        "injurydays", "banleague", "bancontinent", "baninternational", "newsheadline", "ego", "flamboyance",
        "intelligence", "confidence"};
    for (int t = 1; t <= 11; ++t) {
        requirementTypes.insert("sponsortype" + std::to_string(t));
        effectTypes.insert("sponsortype" + std::to_string(t));
        effectTypes.insert("sponsortype" + std::to_string(t) + "_length");
    }
    // Only the first amount between two "£" signs of a text is shown as money.
    const auto moneyPairs = [](const std::string& text) {
        size_t signs = 0;
        for (size_t at = text.find("£"); at != std::string::npos; at = text.find("£", at + 1)) ++signs;
        return signs;
    };
    std::set<std::string> requirementsSeen, effectsSeen, incidentTypes;
    std::set<int> ids;
    for (const auto* list : {&gIncidentList, &gGirlfriendIncidentList}) {
        for (const TIncidentPtr& incident : *list) {
            SCOPED_TRACE(incident->m_Type + ":" + std::to_string(incident->m_Id) + " " + incident->m_Description);
            // insert reports false for an id seen before, so ids have to be unique across both
            // lists.
            EXPECT_TRUE(ids.insert(incident->m_Id).second);
            incidentTypes.insert(incident->m_Type);
            EXPECT_FALSE(incident->m_Description.empty());
            EXPECT_TRUE(moneyPairs(incident->m_Description) == 0 || moneyPairs(incident->m_Description) == 2);
            EXPECT_GE(incident->m_ChoiceList.size(), 1u);
            EXPECT_LE(incident->m_ChoiceList.size(), 4u);
            for (const TIncidentRequirement& requirement : incident->m_RequirementList) {
                EXPECT_TRUE(requirementTypes.count(requirement.m_Type)) << requirement.m_Type;
                requirementsSeen.insert(requirement.m_Type);
                // A threshold left out, or one that is no number, reads 0 and is not tested, so
                // such a requirement would hold for everyone. The types listed here are exempt
                // because they have a rule of their own: chance for "item", a relationship that
                // exists, or five starts for the ratings.
                EXPECT_TRUE(requirement.m_GreaterThan || requirement.m_GreaterThanOrEquals || requirement.m_LessThan ||
                            requirement.m_Equals || requirement.m_Type == "item" || requirement.m_Type == "girlfriend" ||
                            requirement.m_Type == "sponsors" || requirement.m_Type == "averagematchrating" ||
                            requirement.m_Type == "international_averagematchrating")
                    << requirement.m_Type << " tests nothing";
            }
            for (const TIncidentChoice& choice : incident->m_ChoiceList) {
                EXPECT_FALSE(choice.m_Description.empty());
                EXPECT_GE(choice.m_OutComeList.size(), 1u);
                for (const TIncidentOutcome& outcome : choice.m_OutComeList) {
                    EXPECT_FALSE(outcome.m_OutCome.empty());
                    EXPECT_TRUE(moneyPairs(outcome.m_OutCome) == 0 || moneyPairs(outcome.m_OutCome) == 2)
                        << outcome.m_OutCome;
                    for (const TIncidentEffect& effect : outcome.m_EffectList) {
                        EXPECT_TRUE(effectTypes.count(effect.m_Type)) << effect.m_Type;
                        // An amount is required of every effect in the files, including types like
                        // "newsheadline" that act without one.
                        EXPECT_NE(effect.m_Effect, 0) << effect.m_Type;
                        effectsSeen.insert(effect.m_Type);
                    }
                }
            }
            if (incident->m_Type == "newgirlfriend") {
                // Her tests pick an outcome by its position, so the first choice needs one for
                // each of the ten.
                EXPECT_GE(incident->m_ChoiceList[0].m_OutComeList.size(), 10u) << "one outcome per test";
            }
        }
    }
    EXPECT_EQ(ids.size(), total);
    EXPECT_TRUE(incidentTypes.count("newsponsor"));
    // Every requirement and effect type the game knows appears somewhere in the files.
    for (const std::string& type : requirementTypes) EXPECT_TRUE(requirementsSeen.count(type)) << "requirement " << type;
    // This is the reverse of the check in the loop: a type added to the sets above also has to be
    // used by at least one file.
    for (const std::string& type : effectTypes) EXPECT_TRUE(effectsSeen.count(type)) << "effect " << type;
}

} // namespace
