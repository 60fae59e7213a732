// The new career's tables and the user's choices from the wizard.
#include <gtest/gtest.h>

#include "TinyWorld.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/NewCareerDatabase.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/RaceEngine.h"

namespace {

// Follows the new player wizard from its form to the stored career. A form holds list indexes and
// slider positions; GetNewPlayerChoices turns them into person values, ApplyNewPlayerChoices puts
// those on a person, and CreateNewPlayerInDatabase writes the person and the career tables. The
// tests run against a tiny world in an in-memory database and read the results back through Value,
// often joining many columns into one string. The database and the career's values are globals, so
// the fixture opens a fresh world for each test.
class NewCareerDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An in-memory database disappears when it is closed, so nothing written by one test can
        // be seen by the next.
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        WriteTinyWorld(gDB);
        WidenTinyPersonTable(gDB);
    }
    void TearDown() override { gDB.Close(); }

    std::string Value(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        std::string value = "<none>";
        if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, "v");
        gDB.FinalizeQuery(stmt);
        return value;
    }

    // A form with club lists filled in: index i means club i + 1 in the three of them, so an index
    // mistaken for an id gives a wrong club.
    static TNewPlayerForm Form()
    {
        TNewPlayerForm form;
        form.m_ClubIds = {1, 2, 3};
        form.m_FavClubIds = {1, 2, 3};
        form.m_HateClubIds = {1, 2, 3};
        return form;
    }
};

TEST_F(NewCareerDatabaseTest, TheWizardsChoicesBecomePersonValues)
{
    struct TCase {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*choose)(TNewPlayerForm&);
        // A pointer to a member lets one table check different int fields; it is applied to the
        // result with .* in the loop.
        int TNewPlayerChoices::*field;
        int expected;
    };
    // The year is 1993 less the age index, up to index 6. Height fits 160 + 0.4 * slider and
    // weight 60 + 0.4 * slider with the fraction dropped: slider 33 gives 73.2, so 73. Two results
    // mean "nothing chosen": 0 for a year or club that cannot be resolved, and -1 where the
    // person's present value is to stay.
    const TCase cases[] = {
        {"age index 0 is born in 1993", [](TNewPlayerForm& f) { f.m_AgeIndex = 0; }, &TNewPlayerChoices::m_DobYear, 1993},
        {"age index 6 is born in 1987", [](TNewPlayerForm& f) { f.m_AgeIndex = 6; }, &TNewPlayerChoices::m_DobYear, 1987},
        {"an age index beyond 21 gives no year", [](TNewPlayerForm& f) { f.m_AgeIndex = 7; }, &TNewPlayerChoices::m_DobYear, 0},
        {"day index 0 is the first", [](TNewPlayerForm& f) { f.m_DobDayIndex = 0; }, &TNewPlayerChoices::m_DobDay, 1},
        {"month index 11 is December", [](TNewPlayerForm& f) { f.m_DobMonthIndex = 11; }, &TNewPlayerChoices::m_DobMonth, 12},
        {"the chosen club", [](TNewPlayerForm& f) { f.m_ClubIndex = 1; }, &TNewPlayerChoices::m_ClubId, 2},
        {"the chosen club's strength", [](TNewPlayerForm& f) { f.m_ClubIndex = 1; }, &TNewPlayerChoices::m_ClubStrength, 60},
        {"a club index outside the list gives no club", [](TNewPlayerForm& f) { f.m_ClubIndex = 9; }, &TNewPlayerChoices::m_ClubId, 0},
        {"the same club as favourite and disliked is not disliked",
         [](TNewPlayerForm& f) { f.m_FavClubIndex = 2; f.m_HateClubIndex = 2; }, &TNewPlayerChoices::m_DislikedClub, 0},
        {"another disliked club stays", [](TNewPlayerForm& f) { f.m_FavClubIndex = 2; f.m_HateClubIndex = 0; },
         &TNewPlayerChoices::m_DislikedClub, 1},
        {"height slider 100 is 200 cm", [](TNewPlayerForm& f) { f.m_HeightSlider = 100; }, &TNewPlayerChoices::m_Height, 200},
        {"height slider 0 is 160 cm", [](TNewPlayerForm& f) { f.m_HeightSlider = 0; }, &TNewPlayerChoices::m_Height, 160},
        {"weight slider 50 is 80 kg", [](TNewPlayerForm& f) { f.m_WeightSlider = 50; }, &TNewPlayerChoices::m_Weight, 80},
        {"weight slider 33 is cut to 73 kg", [](TNewPlayerForm& f) { f.m_WeightSlider = 33; }, &TNewPlayerChoices::m_Weight, 73},
        {"eye index 1 is colour 12", [](TNewPlayerForm& f) { f.m_EyeIndex = 1; }, &TNewPlayerChoices::m_EyeCol, 12},
        {"eye index 2 is colour 16", [](TNewPlayerForm& f) { f.m_EyeIndex = 2; }, &TNewPlayerChoices::m_EyeCol, 16},
        {"another eye index is colour 14", [](TNewPlayerForm& f) { f.m_EyeIndex = 5; }, &TNewPlayerChoices::m_EyeCol, 14},
        {"position index 0 is a goalkeeper", [](TNewPlayerForm& f) { f.m_PositionIndex = 0; }, &TNewPlayerChoices::m_Position, 1},
        {"position index 5 is a forward", [](TNewPlayerForm& f) { f.m_PositionIndex = 5; }, &TNewPlayerChoices::m_Position, 7},
        {"another position index keeps the position", [](TNewPlayerForm& f) { f.m_PositionIndex = 6; },
         &TNewPlayerChoices::m_Position, -1},
        {"squad number index 8 is shirt 9", [](TNewPlayerForm& f) { f.m_SquadNoIndex = 8; }, &TNewPlayerChoices::m_SquadNumber, 9},
        {"ego index 1 is 75", [](TNewPlayerForm& f) { f.m_EgoIndex = 1; }, &TNewPlayerChoices::m_Ego, 75},
        {"flamboyance index 2 is 50", [](TNewPlayerForm& f) { f.m_FlamboyanceIndex = 2; }, &TNewPlayerChoices::m_Flamboyance, 50},
        {"intelligence index 3 keeps the value", [](TNewPlayerForm& f) { f.m_IntelligenceIndex = 3; },
         &TNewPlayerChoices::m_Intelligence, -1},
        {"the chosen hair style is kept", [](TNewPlayerForm& f) { f.m_HairStyleIndex = 4; }, &TNewPlayerChoices::m_HairStyle, 4},
        {"boots are always colour 9", [](TNewPlayerForm&) {}, &TNewPlayerChoices::m_BootCol, 9},
    };
    for (const TCase& c : cases) {
        // A new form for each case keeps one choice from affecting the next.
        TNewPlayerForm form = Form();
        c.choose(form);
        EXPECT_EQ(GetNewPlayerChoices(form).*c.field, c.expected) << c.what;
    }
}

TEST_F(NewCareerDatabaseTest, TypedNamesAreCleanedAndCutAndAPlayerNotWrittenMakesNoCareer)
{
    TNewPlayerForm form = Form();
    // The explicit length of 5 keeps the zero byte inside the string; without it the text would
    // end at "Jo".
    form.m_FirstName = std::string("Jo\0hn", 5);
    form.m_LastName = std::string(300, 'x');
    // The n ends the hex escape because it is not a hex digit. The three leading bytes and the
    // control byte at the end must be removed, leaving "nhoJ".
    form.m_KnownName = "\xE2\x80\xAEnhoJ\x01";
    // The place of birth is cut to 32 characters, so just the first 32 letters y are stored and
    // the quoted tail is gone.
    form.m_BirthPlace = std::string(300, 'y') + "'; DROP TABLE club; --";
    ASSERT_EQ(CreateNewPlayerInDatabase(form), 0);
    // The new person takes id 11. The lengths 24 and 32 are the limits for the last name and the
    // place of birth.
    EXPECT_EQ(Value("SELECT firstname || '/' || length(lastname) || '/' || knownname || '/' || length(placeofbirth) "
                    "AS v FROM person WHERE id = 11"),
              "John/24/nhoJ/32");
    EXPECT_EQ(gMyPerson->m_FirstName, "John");

    // A person row the database refuses: no career tables follow, and the wizard hears of it.
    gDB.Close();
    // Reopening gives a world without person 11, so the coming failure can be caused by the
    // trigger alone.
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    WriteTinyWorld(gDB);
    WidenTinyPersonTable(gDB);
    // RAISE(ABORT) makes an INSERT into person fail while the table stays readable.
    gDB.Query("CREATE TRIGGER refuse BEFORE INSERT ON person BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(CreateNewPlayerInDatabase(Form()), -1);
    EXPECT_EQ(Value("SELECT COUNT(*) AS v FROM sqlite_master WHERE name IN ('gamedata', 'gameoptions')"), "0");
    // The first career left gMyPerson set; a failed creation must not leave that person in place.
    EXPECT_EQ(gMyPerson, nullptr);
}

TEST_F(NewCareerDatabaseTest, ANewCareerHasItsTablesAsFixed)
{
    // The two volumes are expected to reach the gameoptions row. The date and race number set
    // after them are leftovers that a new career must overwrite.
    gMusicVolume = 35;
    gEffectsVolume = 65;
    gGameDate.Set_DateSerial(2011, 3, 3);
    gRaceNo = 9;
    TNewPlayerForm form = Form();
    form.m_ClubIndex = 1;
    ASSERT_EQ(CreateNewPlayerInDatabase(form), 0);

    EXPECT_EQ(gMyPersonId, 11);  // after the ten persons of the world
    EXPECT_EQ(gMyClubId, 2);
    EXPECT_EQ(gMyClassification, 0);
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), "01-06-2008");
    EXPECT_EQ(gRaceNo, 1);
    EXPECT_EQ(TDateTime::Get_String(gLastRaceDate, "DD-MM-YYYY"), "01-06-2008");

    // The || operator joins the columns as text, so one comparison covers the row. The group 01000
    // reads bFixturesToday 0, gFixtureSwitch 1, then stablesize, lastnrg and resting 0. A NULL in
    // any column would turn the whole text into NULL.
    EXPECT_EQ(Value("SELECT playerid || '/' || year || '-' || month || '-' || day || '/' || startyear || '-' || "
                    "startmonth || '-' || startday || '/' || bFixturesToday || gFixtureSwitch || stablesize || "
                    "lastnrg || resting || '/' || version || '/' || spare2 || spare3 || spare4 || '/' || "
                    "spare5 || spare6 AS v FROM gamedata WHERE id = 1"),
              "11/2008-6-1/2008-6-1/01000/4.14/000/0.00.0");
    EXPECT_EQ(Value("SELECT COUNT(*) AS v FROM gamedata"), "1");
    EXPECT_EQ(Value("SELECT id || raceno || '/' || year || '-' || month || '-' || day AS v FROM racedata"), "11/2008-6-1");
    // After id 11 come cash of 500 and six zeros, one for each of the remaining columns.
    EXPECT_EQ(Value("SELECT id || '/' || cash || spendfamily || spendfriends || spendgirlfriend || spendlifestyle || "
                    "spendcharity || shirtsales AS v FROM finances"),
              "11/500000000");
    // The inner query sorts first so that group_concat receives the rows by id. Relations 1, 2, 3,
    // 5 and 6 start at 50, the others at 0.
    EXPECT_EQ(Value("SELECT group_concat(id || ':' || relationship, ' ') AS v FROM "
                    "(SELECT * FROM relations ORDER BY id)"),
              "1:50.0 2:50.0 3:50.0 4:0.0 5:50.0 6:50.0 7:0.0 8:0.0 9:0.0 10:0.0 11:0.0");
    EXPECT_EQ(Value("SELECT SUM(lastaction + details + lastspendtime) AS v FROM relations"), "0");

    // The volumes 35 and 65 come from the globals set above. GBP1110 is the currency followed by
    // optraining3D 1, buttontips 1, spare1 1 and spare2 0.
    EXPECT_EQ(Value("SELECT id || '/' || opvolumemusic || '/' || opvolumefx || '/' || col1 || col2 || col3 || col4 || "
                    "'/' || oppanelalpha || '/' || opcurrency || optraining3D || buttontips || spare1 || spare2 || "
                    "'/' || spare3 || spare4 AS v FROM gameoptions"),
              "1/35/65/919EF5FFFFFF0000007089F9/0.75/GBP1110/00");
    EXPECT_EQ(Value("SELECT group_concat(v, ',') AS v FROM (SELECT id AS v FROM challengescores ORDER BY id)"),
              "1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(Value("SELECT SUM(highscore) AS v FROM challengescores"), "0");
    // The first group, 105410, is id 1, camposition 0, camheight 5, camangle 4, camplayer 1 and
    // joytype 0. The keyboard buttons are separated by commas because their codes have several
    // digits.
    EXPECT_EQ(Value("SELECT id || camposition || camheight || camangle || camplayer || joytype || '/' || btn_up || ',' || "
                    "btn_right || ',' || btn_down || ',' || btn_left || ',' || btn_shoot || ',' || btn_pass || ',' || "
                    "btn_lob || ',' || btn_call || ',' || btn_sprint || '/' || jbtn_shoot || jbtn_pass || jbtn_lob || "
                    "jbtn_call || jbtn_sprint || '/' || opmatchballcursor || ',' || opmatchteammatecursor || '/' || "
                    "radarsize || playernames || autoselect || autopass || manualmovement || manualkicks || "
                    "dribblingadvanced AS v FROM matchoptions"),
              "105410/38,39,40,37,90,88,67,32,160/20135/25,50/2301110");
    // No transaction may remain open once the tables are written.
    EXPECT_EQ(gDB.TransactionDepth(), 0);
}

TEST_F(NewCareerDatabaseTest, AQuickMatchGetsTheOptionTablesAlone)
{
    // Called without creating a player, so the option and challenge tables must not depend on a
    // career; gamedata, finances and relations stay absent.
    CreateOptionsTables();
    EXPECT_EQ(Value("SELECT COUNT(*) AS v FROM gameoptions"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) AS v FROM matchoptions"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) AS v FROM challengescores"), "12");
    EXPECT_EQ(Value("SELECT COUNT(*) AS v FROM sqlite_master WHERE name IN ('gamedata', 'finances', 'relations')"),
              "0");
}

// A player takes the wizard's bars; a player-manager keeps his abilities, only held to what his build allows.
TEST_F(NewCareerDatabaseTest, APlayerTakesTheBarsAndAPlayerManagerIsHeldToHisBuild)
{
    TNewPlayerForm form = Form();
    form.m_HeightSlider = 50;
    form.m_WeightSlider = 25;
    // One bar differs from the rest, so the test can tell that entry 0 goes to pace while tackling
    // gets another entry.
    form.m_Abilities.fill(40.0f);
    form.m_Abilities[0] = 90.0f;
    const TNewPlayerChoices choices = GetNewPlayerChoices(form);

    TPerson player;
    player.m_Classification = 0;
    // Starting both at 10 makes it visible that the bars overwrite a player's old abilities.
    player.m_AbPaceF = player.m_AbTacklingF = 10.0f;
    ApplyNewPlayerChoices(player, form, choices);
    EXPECT_FLOAT_EQ(player.m_AbPaceF, 90.0f);
    EXPECT_FLOAT_EQ(player.m_AbTacklingF, 40.0f);
    // Potential and aggression end at 100 and 1, values that none of the bars holds.
    EXPECT_FLOAT_EQ(player.m_AbPotentialF, 100.0f);
    EXPECT_EQ(player.m_AbAggression, 1);

    // Sliders 50 and 25 allow pace 113, acceleration 107 and strength 68.
    TPerson manager;
    manager.m_Classification = 1;
    // Pace and strength start above their limits, acceleration and tackling below. The limits can
    // only lower a value: 120 becomes 113 and 90 becomes 68, while 100 stays under 107.
    manager.m_AbPaceF = 120.0f;
    manager.m_AbAccelerationF = 100.0f;
    manager.m_AbStrengthF = 90.0f;
    manager.m_AbTacklingF = 10.0f;
    ApplyNewPlayerChoices(manager, form, choices);
    EXPECT_FLOAT_EQ(manager.m_AbPaceF, 113.0f);
    EXPECT_FLOAT_EQ(manager.m_AbAccelerationF, 100.0f);
    EXPECT_FLOAT_EQ(manager.m_AbStrengthF, 68.0f);
    // Stays at 10 although the bar says 40, which shows that the bars are not copied to a
    // player-manager.
    EXPECT_FLOAT_EQ(manager.m_AbTacklingF, 10.0f);
    // The body still comes from the wizard: slider 50 gives 160 + 20 = 180 cm.
    EXPECT_EQ(manager.m_Height, 180);
}

} // namespace
