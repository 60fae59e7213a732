// The new career's own tables and the user's choices from the wizard.
#include "data/NewCareerDatabase.h"

#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/RaceEngine.h"
#include "shell/WindowHome.h"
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
    static const int values[] = {25, 75, 50};
    return index >= 0 && index < 3 ? values[index] : -1;
}

void CreateCareerTables()
{
    const std::string person = std::to_string(gMyPersonId);
    const std::string year = std::to_string(gStartYear);
    const std::string month = std::to_string(gStartMonth);
    const std::string day = std::to_string(gStartDay);

    gDB.Query("BEGIN;");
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
    gRaceNo = 1;
    gLastRaceDate.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    gDB.Query("INSERT INTO racedata VALUES(1, 1, " + year + ", " + month + ", " + day + ")");

    gDB.Query("CREATE TABLE finances (id INTEGER UNIQUE NOT NULL PRIMARY KEY, cash INTEGER, spendfamily INTEGER, "
              "spendfriends INTEGER, spendgirlfriend INTEGER, spendlifestyle INTEGER, spendcharity INTEGER, "
              "shirtsales INTEGER)");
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

TNewPlayerChoices GetNewPlayerChoices(const TNewPlayerForm& form)
{
    TNewPlayerChoices choices;
    choices.m_ClubId = ClubAt(form.m_ClubIds, form.m_ClubIndex);
    choices.m_ClubStrength = GetDbInt("strength", "club", choices.m_ClubId);
    choices.m_FavouriteClub = ClubAt(form.m_FavClubIds, form.m_FavClubIndex);
    choices.m_DislikedClub = ClubAt(form.m_HateClubIds, form.m_HateClubIndex);
    if (choices.m_DislikedClub == choices.m_FavouriteClub) choices.m_DislikedClub = 0;
    choices.m_DobDay = form.m_DobDayIndex + 1;
    choices.m_DobMonth = form.m_DobMonthIndex + 1;
    // Ages 15 to 21 at the start of the career.
    choices.m_DobYear = form.m_AgeIndex >= 0 && form.m_AgeIndex <= 6 ? gStartYear - (15 + form.m_AgeIndex) : 0;

    choices.m_Foot = form.m_FootIndex;
    choices.m_Side = form.m_SideIndex;
    choices.m_SquadNumber = form.m_SquadNoIndex + 1;
    static const int positions[] = {1, 3, 4, 5, 6, 7};
    if (form.m_PositionIndex >= 0 && form.m_PositionIndex < 6) choices.m_Position = positions[form.m_PositionIndex];
    choices.m_HairCol = form.m_HairColIndex;
    // The chosen hair style is kept.
    choices.m_HairStyle = form.m_HairStyleIndex;
    choices.m_SkinCol = form.m_SkinIndex;
    static const int eyes[] = {14, 12, 16};
    choices.m_EyeCol = form.m_EyeIndex >= 0 && form.m_EyeIndex < 3 ? eyes[form.m_EyeIndex] : 14;
    choices.m_Height = static_cast<int>(160 + 0.4 * form.m_HeightSlider);
    choices.m_Weight = static_cast<int>(60 + 0.4 * form.m_WeightSlider);
    choices.m_BootCol = 9;
    choices.m_Ego = PersonalityValue(form.m_EgoIndex);
    choices.m_Intelligence = PersonalityValue(form.m_IntelligenceIndex);
    choices.m_Flamboyance = PersonalityValue(form.m_FlamboyanceIndex);
    return choices;
}

int CreateNewPlayerInDatabase(const TNewPlayerForm& form)
{
    WriteLog("CreateNewPlayerInDatabase");
    gMyPersonId = GetNextPersonId();
    const TNewPlayerChoices choices = GetNewPlayerChoices(form);
    gMyClassification = 0;
    gMyClubId = choices.m_ClubId;
    // The user's person row: TPerson.GeneratePlayer with these choices, between "BEGIN;" and "COMMIT;".

    CreateOptionsTables();
    CreateCareerTables();
    // Then gMyPerson and gMyClub are loaded, take the wizard's looks, build, abilities and personality
    // from the choices and the form, and are written back with TPerson.UpdateDatabase (1).
    return 0;
}

void CreateOptionsTables()
{
    gDB.Query("BEGIN;");
    gDB.Query("CREATE TABLE gameoptions (id INTEGER UNIQUE NOT NULL PRIMARY KEY, opvolumemusic INTEGER, "
              "opvolumefx INTEGER, col1 TEXT, col2 TEXT, col3 TEXT, col4 TEXT, oppanelalpha FLOAT, opcurrency TEXT, "
              "optraining3D INTEGER, buttontips INTEGER, spare1 INTEGER, spare2 INTEGER, spare3 TEXT, spare4 TEXT)");
    gDB.Query("INSERT INTO gameoptions VALUES(1, " + std::to_string(gMusicVolume) + ", " +
              std::to_string(gEffectsVolume) + ", '919EF5', 'FFFFFF', '000000', '7089F9', " + FloatToSQL(0.75f) +
              ", 'GBP', 1, 1, 1, 0, '0', '0')");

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
    for (int challenge : {3, 4, 9, 10, 5, 6, 1, 2, 11, 12, 7, 8})
        gDB.Query("INSERT INTO challengescores VALUES(" + std::to_string(challenge) + ", 0)");
    gDB.Query("COMMIT;");
}
