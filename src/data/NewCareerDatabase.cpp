// The new career's own tables and the user's choices from the wizard.
#include "data/NewCareerDatabase.h"

#include <algorithm>

#include "base/CareerOptions.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/RaceEngine.h"
#include "platform/Log.h"
#include "shell/StatCheckSum.h"

namespace {

// The id at the chosen place of a club list; 0 when the choice lies outside it.
int ClubAt(const std::vector<int>& ids, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= ids.size()) return 0;
    return ids[static_cast<size_t>(index)];
}

// 25, 75 or 50 for the three personality choices.
int PersonalityValue(int index)
{
    // Choice 0 gives 25, 1 gives 75 and 2 gives 50. The -1 for any other index tells
    // ApplyNewPlayerChoices to keep the generated trait.
    static const int values[] = {25, 75, 50};
    return index >= 0 && index < 3 ? values[index] : -1;
}

// gMyPersonId has to be set first, as it goes into gamedata and is the key of the finances row.
// The tables are made with plain CREATE TABLE, so the database must not hold them yet.
void CreateCareerTables()
{
    const std::string person = std::to_string(gMyPersonId);
    const std::string year = std::to_string(gStartYear);
    const std::string month = std::to_string(gStartMonth);
    const std::string day = std::to_string(gStartDay);

    gDB.Query("BEGIN;");
    // The INSERT names no columns, so its twenty values follow this column order exactly. The
    // current date and the start date both begin as 1 June 2008, and the check value goes into
    // spare1.
    gDB.Query("CREATE TABLE gamedata (id INTEGER UNIQUE NOT NULL PRIMARY KEY, playerid INTEGER, year INTEGER, "
              "month INTEGER, day INTEGER, startyear INTEGER, startmonth INTEGER, startday INTEGER, "
              "bFixturesToday INTEGER, gFixtureSwitch INTEGER, stablesize INTEGER, lastnrg INTEGER, "
              "resting INTEGER, version TEXT, spare1 INTEGER, spare2 INTEGER, spare3 TEXT, spare4 TEXT, "
              "spare5 FLOAT, spare6 FLOAT)");
    gGameDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    // A career without statistics yet carries the check value of empty statistics.
    gDB.Query("INSERT INTO gamedata VALUES(1, " + person + ", " + year + ", " + month + ", " + day + ", " + year +
              ", " + month + ", " + day + ", 0, 1, 0, 0, 0, " + QuoteSQL(gVersionTag) + ", " +
              std::to_string(GetStatCheckSum(1)) + ", 0, '0', '0', 0.0, 0.0)");

    gDB.Query("CREATE TABLE racedata (id INTEGER UNIQUE NOT NULL PRIMARY KEY, raceno INTEGER, year INTEGER, "
              "month INTEGER, day INTEGER)");
    // The race number and date in memory are set along with the row, so the two agree without a
    // load.
    gRaceNo = 1;
    gLastRaceDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    gDB.Query("INSERT INTO racedata VALUES(1, 1, " + year + ", " + month + ", " + day + ")");

    gDB.Query("CREATE TABLE finances (id INTEGER UNIQUE NOT NULL PRIMARY KEY, cash INTEGER, spendfamily INTEGER, "
              "spendfriends INTEGER, spendgirlfriend INTEGER, spendlifestyle INTEGER, spendcharity INTEGER, "
              "shirtsales INTEGER)");
    // Keyed by the user's person id, unlike gamedata and racedata, which use row 1; 500 is the
    // opening cash.
    gDB.Query("INSERT INTO finances VALUES(" + person + ", 500, 0, 0, 0, 0, 0, 0)");

    gDB.Query("CREATE TABLE relations (id INTEGER UNIQUE NOT NULL PRIMARY KEY, relationship FLOAT, "
              "lastaction INTEGER, details INTEGER, lastspendtime INTEGER)");
    // Boss, team, fans, family and friends start half way; the others are still to be won.
    for (int id = 1; id <= 11; ++id) {
        const bool halfWay = id == 1 || id == 2 || id == 3 || id == 5 || id == 6;
        gDB.Query("INSERT INTO relations VALUES(" + std::to_string(id) + ", " + (halfWay ? "50" : "0") + ", 0, 0, 0)");
    }
    gDB.Query("END;");
}

} // namespace

// Changes the person in memory only; CreateNewPlayerInDatabase writes him back afterwards. Looks
// and squad numbers are copied as they come, while a negative position or personality value means
// no choice and leaves what was generated.
void ApplyNewPlayerChoices(TPerson& person, const TNewPlayerForm& form, const TNewPlayerChoices& choices)
{
    // A new career has no contract or club history yet.
    for (TDateTime* date : {&person.m_JoinedClubDate, &person.m_ContractStart, &person.m_ContractExpires}) {
        date->Year = 0;
        date->Month = 0;
        date->Day = 0;
    }
    person.m_Foot = choices.m_Foot;
    person.m_Side = choices.m_Side;
    person.m_SquadNumber = choices.m_SquadNumber;
    person.m_PreferredSquadNumber = choices.m_SquadNumber;
    if (choices.m_Position >= 0) person.m_Position = choices.m_Position;
    person.m_HairCol = choices.m_HairCol;
    person.m_HairStyle = choices.m_HairStyle;
    person.m_SkinCol = choices.m_SkinCol;
    person.m_EyeCol = choices.m_EyeCol;
    person.m_Height = choices.m_Height;
    person.m_Weight = choices.m_Weight;
    person.m_BootCol = choices.m_BootCol;

    // Classification 0 takes his abilities from the form. The order of these pointers has to match
    // form.m_Abilities, which may hold no more than sixteen values, or the loop would run past the
    // array.
    if (person.m_Classification == 0) {
        float* const bars[16] = {&person.m_AbPaceF,     &person.m_AbAccelerationF, &person.m_AbStrengthF,
                                 &person.m_AbStaminaF,  &person.m_AbPositioningF,  &person.m_AbVisionF,
                                 &person.m_AbFlairF,    &person.m_AbWeakFootF,     &person.m_AbPassingF,
                                 &person.m_AbShootingF, &person.m_AbDribblingF,    &person.m_AbCrossingF,
                                 &person.m_AbHeadingF,  &person.m_AbControlF,      &person.m_AbSetPieceF,
                                 &person.m_AbTacklingF};
        for (size_t n = 0; n < form.m_Abilities.size(); ++n) *bars[n] = form.m_Abilities[n];
        person.m_AbAggression = 1;
        person.m_AbConsistency = 50;
        person.m_AbDetermination = 50;
        person.m_AbPotentialF = 100;
    } else if (person.m_Classification == 1) {
        // Classification 1 keeps his abilities, except that body size caps three of them. The cap
        // only lowers: with a pace limit of 70, 82 becomes 70 and 65 stays. It is worked out from
        // the slider positions, not from the stored height and weight.
        const int h = form.m_HeightSlider, w = form.m_WeightSlider;
        person.m_AbPaceF = std::min(person.m_AbPaceF, static_cast<float>(GetMaxPace(h, w)));
        person.m_AbAccelerationF = std::min(person.m_AbAccelerationF, static_cast<float>(GetMaxAcceleration(h, w)));
        person.m_AbStrengthF = std::min(person.m_AbStrengthF, static_cast<float>(GetMaxStrength(h, w)));
    }
    if (choices.m_Ego >= 0) person.m_Ego = choices.m_Ego;
    if (choices.m_Intelligence >= 0) person.m_Intelligence = choices.m_Intelligence;
    if (choices.m_Flamboyance >= 0) person.m_Flamboyance = choices.m_Flamboyance;
}

// Turns list positions and sliders into stored values without changing the form or the user's
// globals. The club's strength is read from the database, so the working database must be open
// with its clubs in it.
TNewPlayerChoices GetNewPlayerChoices(const TNewPlayerForm& form)
{
    TNewPlayerChoices choices;
    choices.m_ClubId = ClubAt(form.m_ClubIds, form.m_ClubIndex);
    choices.m_ClubStrength = GetDbInt("strength", "club", choices.m_ClubId);
    choices.m_FavouriteClub = ClubAt(form.m_FavClubIds, form.m_FavClubIndex);
    choices.m_DislikedClub = ClubAt(form.m_HateClubIds, form.m_HateClubIndex);
    // When one club is chosen for both, the favourite wins and the disliked club becomes 0.
    if (choices.m_DislikedClub == choices.m_FavouriteClub) choices.m_DislikedClub = 0;
    // Lists count from 0, so index 0 is day 1 and month 1. For the year, age index 0 gives 2008 -
    // 15 = 1993 and index 6 gives 1987; an index outside 0 to 6 gives year 0.
    choices.m_DobDay = form.m_DobDayIndex + 1;
    choices.m_DobMonth = form.m_DobMonthIndex + 1;
    // Ages 15 to 21 at the start of the career.
    choices.m_DobYear = form.m_AgeIndex >= 0 && form.m_AgeIndex <= 6 ? gStartYear - (15 + form.m_AgeIndex) : 0;

    choices.m_Foot = form.m_FootIndex;
    choices.m_Side = form.m_SideIndex;
    choices.m_SquadNumber = form.m_SquadNoIndex + 1;
    // Position code 2 is not among the choices. An index outside the six leaves m_Position at its
    // initial value.
    static const int positions[] = {1, 3, 4, 5, 6, 7};
    if (form.m_PositionIndex >= 0 && form.m_PositionIndex < 6) choices.m_Position = positions[form.m_PositionIndex];
    choices.m_HairCol = form.m_HairColIndex;
    // The chosen hair style is kept.
    choices.m_HairStyle = form.m_HairStyleIndex;
    choices.m_SkinCol = form.m_SkinIndex;
    static const int eyes[] = {14, 12, 16};
    choices.m_EyeCol = form.m_EyeIndex >= 0 && form.m_EyeIndex < 3 ? eyes[form.m_EyeIndex] : 14;
    // The cast drops the fraction: a slider at 50 gives height 180 and weight 80, and at 51 the
    // height of 180.4 is still 180.
    choices.m_Height = static_cast<int>(160 + 0.4 * form.m_HeightSlider);
    choices.m_Weight = static_cast<int>(60 + 0.4 * form.m_WeightSlider);
    choices.m_BootCol = 9;
    choices.m_Ego = PersonalityValue(form.m_EgoIndex);
    choices.m_Intelligence = PersonalityValue(form.m_IntelligenceIndex);
    choices.m_Flamboyance = PersonalityValue(form.m_FlamboyanceIndex);
    return choices;
}

// The order matters: the ids are set, the person row is written and checked, then the options and
// career tables are made, and last the row is read back, given the wizard's choices and written
// again. Returns 0, or -1 after a message box when the person could not be made.
int CreateNewPlayerInDatabase(const TNewPlayerForm& form)
{
    WriteLog("CreateNewPlayerInDatabase");
    gMyPersonId = GetNextPersonId();
    // Needs gNationList filled beforehand; an unknown nationality gives nation 0.
    const int nation = TNation::GetNationIdFromNationality(form.m_Nationality);
    const TNewPlayerChoices choices = GetNewPlayerChoices(form);
    gMyClassification = 0;
    gMyClubId = choices.m_ClubId;

    // Generated as a central forward rated by his club's strength and simulated like everyone else; the
    // wizard's choices replace his looks, position and abilities below.
    // Typed names as the player sees them, no longer than their fields.
    const std::string firstName = CleanTypedText(form.m_FirstName, kMaxTypedNameLength);
    const std::string lastName = CleanTypedText(form.m_LastName, kMaxTypedNameLength);
    const std::string knownName = CleanTypedText(form.m_KnownName, kMaxTypedNameLength);
    const std::string birthPlace = CleanTypedText(form.m_BirthPlace, kMaxTypedPlaceLength);
    const std::string insert = TPerson::GeneratePlayer(
        gMyPersonId, choices.m_ClubId, choices.m_ClubStrength, nation, 7, 2, firstName, lastName, knownName, 0,
        choices.m_DobYear, choices.m_DobMonth, choices.m_DobDay, choices.m_FavouriteClub, choices.m_DislikedClub,
        birthPlace, 0, 1);
    // Committed before the check, and before the two table functions below open transactions of
    // their own, which SQLite would refuse inside an open one.
    gDB.Query("BEGIN;");
    gDB.Query(insert);
    gDB.Query("COMMIT;");
    // Without his person row there is no career: nothing more is made.
    if (GetDbInt("id", "person", gMyPersonId) != gMyPersonId) {
        WriteLog("CreateNewPlayerInDatabase: the user's person " + std::to_string(gMyPersonId) + " was not written: " +
                     gDB.LastError(),
                 LOG_ERROR);
        ShowMessage("CMESSAGE_NEWPLAYERFAILED");
        // Empties the pointer so that nobody from an earlier career is taken for the new player.
        gMyPerson.reset();
        return -1;
    }

    CreateOptionsTables();
    CreateCareerTables();

    // Read back from the row so that the generated values are in the object before the choices are
    // laid over them.
    gMyPerson = SelectPerson(gMyPersonId, 0, 0);
    gMyClub = SelectClub(gMyClubId, 0, 0);
    if (!gMyPerson) {
        WriteLog("CreateNewPlayerInDatabase: the user's person " + std::to_string(gMyPersonId) + " was not created",
                 LOG_ERROR);
        ShowMessage("CMESSAGE_NEWPLAYERFAILED");
        return -1;
    }
    ApplyNewPlayerChoices(*gMyPerson, form, choices);
    // Without this write the choices would exist in memory only and the row would keep the
    // generated values.
    gMyPerson->UpdateDatabase(1);
    return 0;
}

void CreateOptionsTables()
{
    gDB.Query("BEGIN;");
    gDB.Query("CREATE TABLE gameoptions (id INTEGER UNIQUE NOT NULL PRIMARY KEY, opvolumemusic INTEGER, "
              "opvolumefx INTEGER, col1 TEXT, col2 TEXT, col3 TEXT, col4 TEXT, oppanelalpha FLOAT, opcurrency TEXT, "
              "optraining3D INTEGER, buttontips INTEGER, spare1 INTEGER, spare2 INTEGER, spare3 TEXT, spare4 TEXT)");
    // The volumes in use now are carried over into the career; the other options start from fixed
    // values.
    gDB.Query("INSERT INTO gameoptions VALUES(1, " + std::to_string(gMusicVolume) + ", " +
              std::to_string(gEffectsVolume) + ", '919EF5', 'FFFFFF', '000000', '7089F9', " + FloatToSQL(0.75f) +
              ", 'GBP', 1, 1, 1, 0, '0', '0')");

    // The INSERT goes by position here too, 29 values for 29 columns. The four movement keys run
    // up, right, down, left: 38, 39, 40, 37.
    gDB.Query("CREATE TABLE matchoptions (id INTEGER UNIQUE NOT NULL PRIMARY KEY, camposition INTEGER, "
              "camheight INTEGER, camangle INTEGER, camplayer INTEGER, joytype INTEGER, btn_up INTEGER, "
              "btn_right INTEGER, btn_down INTEGER, btn_left INTEGER, btn_shoot INTEGER, btn_pass INTEGER, "
              "btn_lob INTEGER, btn_call INTEGER, btn_sprint INTEGER, jbtn_shoot INTEGER, jbtn_pass INTEGER, "
              "jbtn_lob INTEGER, jbtn_call INTEGER, jbtn_sprint INTEGER, opmatchballcursor INTEGER, "
              "opmatchteammatecursor INTEGER, radarsize INTEGER, playernames INTEGER, autoselect INTEGER, "
              "autopass INTEGER, manualmovement INTEGER, manualkicks INTEGER, dribblingadvanced INTEGER)");
    // Arrow keys, Z X C, space and left shift; joypad buttons 2 0 1 3 5.
    gDB.Query("INSERT INTO matchoptions VALUES(1, 0, 5, 4, 1, 0, 38, 39, 40, 37, 90, 88, 67, 32, 160, "
              "2, 0, 1, 3, 5, 25, 50, 2, 3, 0, 1, 1, 1, 0)");

    gDB.Query("CREATE TABLE challengescores (id INTEGER UNIQUE NOT NULL PRIMARY KEY, highscore INTEGER)");
    // Gives each challenge from 1 to 12 one row with score 0. The number is the primary key, so a
    // repeated one would be refused.
    for (int challenge : {3, 4, 9, 10, 5, 6, 1, 2, 11, 12, 7, 8})
        gDB.Query("INSERT INTO challengescores VALUES(" + std::to_string(challenge) + ", 0)");
    gDB.Query("COMMIT;");
}
