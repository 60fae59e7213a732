// Season set-up: each day's check for seasons that start today, the yearly upkeep of the world on 1 June and
// the first-day move of a new career to its season's start.
#include "career/SeasonSetUp.h"

#include <string>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/FixtureClashes.h"
#include "career/FixtureFunctions.h"
#include "career/MainGameFunctions.h"
#include "career/MatchDay.h"
#include "career/Promotion.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/FixtureGeneration.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SquadNumbers.h"
#include "leisure/THorse.h"
#include "platform/Log.h"
#include "shell/HomeScreen.h"

namespace {

// Called for each game day, CheckSeasonStart runs the national-team, continental and domestic
// set-ups in that order, and each returns at once unless gGameDate is one of its start days. A
// competition gets fixtures when its start is near enough and CompetitionComplete answers
// non-zero. On the first day of a new career the same call goes on to GoToSeasonStart, which moves
// gGameDate and calls CheckSeasonStart again with 0 along the way. The steps share gGameDate,
// gCompetitionList and gNationList, so their results depend on the date at the moment of the call.
const char* const kEngineIni = "Settings/Engine.ini";
// Continent ids 1 to 6 in order.
const char* const kContinentKeys[] = {"cSetUpAsia",        "cSetUpAfrica",  "cSetUpNorthAmerica",
                                      "cSetUpSouthAmerica", "cSetUpOceania", "cSetUpEurope"};
// Limits of the searches for a season's start: months to skip, days to walk, clash passes.
constexpr int kMaxSkipMonths = 36;
// 732 days; a first fixture further off than this is not walked to at all.
constexpr int kMaxWalkDays = 2 * 366;
constexpr int kMaxClashPasses = 50;

std::string LogDate(const TDateTime& date) { return TDateTime::Get_String(date, "YYYY-MMM-DD"); }

// The set-ups' progress: the share of competitions looked at, shown when it rises, and the competition
// whose fixtures were made last.
class TSetUpProgress {
public:
    // The percentage is cut to a whole number and the screen redrawn only when it rises: with 200
    // competitions each counts 0.5, so every second call redraws. SetUpContinentals counts only
    // the competitions past its filters, so its bar can stop well short of 100.
    void Count()
    {
        ++m_Counted;
        const size_t total = gCompetitionList.size();
        // An empty list would make the share infinite, and converting that to int is undefined.
        if (total == 0) return;
        const int percent = static_cast<int>(m_Counted * (100.0 / static_cast<double>(total)));
        if (percent > m_Shown) {
            m_Shown = percent;
            UpdateLoadingScreen(percent, Caption());
        }
    }
    // The name appears with the next rise of the percentage, not at once.
    void Made(const std::string& name) { m_LastName = name; }
    // Clears the bar when the caller's block ends, which is why the set-ups keep this object in an
    // inner block: the later steps run with the bar already reset.
    ~TSetUpProgress() { UpdateLoadingScreen(0, "Please Wait"); }

private:
    std::string Caption() const { return GetLocaleText("Creating fixtures", "") + ": " + m_LastName; }
    int m_Counted = 0;
    int m_Shown = 0;
    std::string m_LastName;
};

// The world's yearly upkeep, at most once a game year: a new career that retreats before 1 June 2008 to its
// first fixture passes 1 June again. The year is kept in gamedata so a load keeps it too.
void DoYearlyUpkeep()
{
    const int year = gGameDate.Year;
    if (GetDbInt("spare2", "gamedata", 1) == year) {
        WriteLog("SetUpInternationals: yearly upkeep of " + std::to_string(year) + " already done");
        return;
    }
    // Stored before the work begins, so another call in the same game year stops at the test
    // above.
    SetDbInt("gamedata", "spare2", year, 1);
    TNation::UpdateInternationalStrengths();
    TClub::UpdateClubStrengths();
    if (year >= 2010 && gMyPersonId > 0) {
        const int number = ChooseSquadNumber(gMyClubId, 1);
        SetDbInt("person", "prefsquadno", number, gMyPersonId);
        CheckMyPreferredSquadNo();
    }
    ProcessRetirements();
    // Player generation, like the squad number choice above, is left out while the year is 2008 or
    // 2009.
    if (year >= 2010) CheckPlayerGenerationAll(1);
    UpdateCoachingStatsForAllPlayers();
    THorse::SetUpHorsesForSale();
}

void MoveGameDate(int days) { gGameDate = TDateTime::Add("D", days, gGameDate); }

// The game date set to the day (not the time) of a date.
void SetGameDay(const TDateTime& date) { gGameDate.Set_DateSerial(date.Year, date.Month, date.Day); }

} // namespace

// The potential falls by 5 a year from 100 at 15 to 90 at 17, then by 10 a year to 50 at 21. Ages
// below 15 give -1 just as those above 21 do.
int GetStartingPotential(int age)
{
    switch (age) {
    case 15: return 100;
    case 16: return 95;
    case 17: return 90;
    case 18: return 80;
    case 19: return 70;
    case 20: return 60;
    case 21: return 50;
    default: return -1;
    }
}

int CheckSeasonStart(int firstDay)
{
    UpdatePanel_Date();
    WriteLog("CheckSeasonStart: " + LogDate(gGameDate));
    SetUpInternationals();
    SetUpContinentals();
    SetUpNationals();
    // GoToSeasonStart calls back with 0, and this return keeps that call from starting the
    // first-day move again.
    if (firstDay == 0) return 0;

    PositionNewCareerStart();
    // gMyPerson is looked at only after PositionNewCareerStart, which ends by refreshing the
    // current person and club.
    if (gMyPerson) {
        const int age = 2008 - gMyPerson->m_DateOfBirth.Year;
        // Shifts the birth year by the gap between GetAge and the age in 2008: born in 1990 he
        // counts as 18, and if GetAge now gives 19 the year becomes 1991. The potential below
        // still goes by the 18.
        gMyPerson->m_DateOfBirth.Year += gMyPerson->GetAge() - age;
        const int potential = GetStartingPotential(age);
        if (potential >= 0) gMyPerson->m_AbPotentialF = static_cast<float>(potential);
        gMyPerson->UpdateDatabase(0);
    }
    return 0;
}

int SetUpInternationals()
{
    if (gGameDate.Day != gStartDay || gGameDate.Month != gStartMonth) return 0;
    WriteLog("SetUpInternationals");
    {
        TSetUpProgress progress;
        TGenerationBatch batch;
        // The loop walks a copy, so it stays valid even if the global list changes while fixtures
        // are made.
        const TCompetitionList all = gCompetitionList;
        for (const auto& comp : all) {
            progress.Count();
            if (comp->m_Simulate != 1 || comp->m_Level != 1) continue;
            WriteLog("Comp:" + comp->m_Name + " Starts:" + std::to_string(comp->m_StartYear));
            WriteLog(LogDate(gGameDate));
            // Looks two years ahead: in 2008 a competition starting in 2010 qualifies and one
            // starting in 2011 waits. Earlier start years pass too, leaving CompetitionComplete to
            // decide.
            if (comp->m_StartYear <= gGameDate.Year + 2 && CompetitionComplete(comp->m_Id, 0)) {
                comp->CreateFixtures();
                progress.Made(comp->m_Name);
            }
        }
    }
    // Outside the block, so the generation batch has ended and the loading bar is reset before the
    // upkeep starts.
    if (!gOnlyCheckFixtures) DoYearlyUpkeep();
    return 0;
}

int SetUpContinentals()
{
    if (gGameDate.Day != gStartDay) return 0;
    WriteLog("SetUpContinentals");
    {
        TSetUpProgress progress;
        for (int c = 1; c <= 6; ++c) {
            // The month comes from the settings within 0 to 12; 0 equals no calendar month, so
            // such a continent is never set up.
            const int month = static_cast<int>(LoadVariable(kEngineIni, kContinentKeys[c - 1], 0, 12));
            if (gGameDate.Month != month) continue;
            ResetSeasonStatsByContinent(c);
            DoContinentalPromotionsForNonSimulatedNations(c);
            TGenerationBatch batch;
            const TCompetitionList all = gCompetitionList;
            for (const auto& comp : all) {
                if (comp->m_Simulate == 0 || comp->m_Level != 0 || comp->m_Locale != 1 || comp->m_Based != c)
                    continue;
                progress.Count();
                WriteLog("SetUpContinentals: " + comp->m_Name);
                TDateTime start;
                start.Set_DateSerial(comp->m_StartYear, comp->m_StartMonth, 1);
                // A gap of 10 months passes and one of 11 waits for a later start day. There is no
                // lower limit, so a start already past is not held back by this test.
                if (TDateTime::Diff("M", gGameDate, start) < 11 && CompetitionComplete(comp->m_Id, 0)) {
                    comp->CreateFixtures();
                    progress.Made(comp->m_Name);
                }
            }
        }
    }
    // Runs on the start day of every month, whether or not a continent's season began.
    AgeUnsimulatedPersons();
    return 0;
}

int SetUpNationals()
{
    if (gGameDate.Day != gStartDay) return 0;
    WriteLog("SetUpNationals:" + LogDate(gGameDate));
    // Must come first: the loops below read each nation's start month and year.
    TNation::UpdateStartMonths();
    for (const auto& nation : gNationList)
        if (nation->m_CompStartMonth == gGameDate.Month) ResetSeasonStatsByNation(nation->m_Id);

    TCompetitionList setUp;
    {
        TSetUpProgress progress;
        TGenerationBatch batch;
        const TCompetitionList all = gCompetitionList;
        for (const auto& comp : all) {
            progress.Count();
            if (comp->m_Simulate != 1 || comp->m_Level != 0 || comp->m_Locale != 0 ||
                comp->m_StartYear > gGameDate.Year + 1)
                continue;
            WriteLog(comp->m_Name);
            // When no nation matches m_Based both stay -1, and then neither half of the due test
            // can hold.
            int startMonth = -1, startYear = -1;
            for (const auto& nation : gNationList) {
                if (nation->m_Id != comp->m_Based) continue;
                startMonth = nation->m_CompStartMonth;
                startYear = nation->m_CompStartYear;
                break;
            }
            const int type = comp->m_CompetitionType;
            if ((type == 0 || type == CCOMPTYPE_KO || type == CCOMPTYPE_LEAGUECONTINUATION) && comp->m_Duration == 0)
                continue;
            // Due in the nation's exact start month, or, during the game's first year, when that
            // month has already gone by: with a start in June 2008, a nation whose season began in
            // March 2008 is taken at once. The second half stays true for the rest of that year,
            // so CompetitionComplete decides whether fixtures are made again.
            const bool due = (gGameDate.Month == startMonth && gGameDate.Year == startYear) ||
                             (gGameDate.Year == gStartYear && startYear != -1 && startYear <= gStartYear &&
                              startMonth < gGameDate.Month);
            if (due && CompetitionComplete(comp->m_Id, 0)) {
                comp->CreateFixtures();
                progress.Made(comp->m_Name);
                setUp.push_back(comp);
            }
        }
    }
    if (!setUp.empty()) {
        int passes = 0;
        // Repeats the check over the competitions just set up until it returns 0. After 50 passes
        // that still report clashes it logs the fact and goes on, so the game cannot hang here.
        while (CheckFullClubCupClashes(&setUp) != 0) {
            if (++passes >= kMaxClashPasses) {
                WriteLog("SetUpNationals: clashes still found after " + std::to_string(passes) + " passes; giving up",
                         LOG_ERROR);
                break;
            }
        }
    }
    return 0;
}

// The order matters: the date has to be settled before PlayMatches, whose argument is counted back
// four years from it, and the refresh comes last to pick up what the played matches changed.
int PositionNewCareerStart()
{
    GoToSeasonStart();
    PlayMatches(TDateTime::Add("Y", -4, gGameDate));
    WriteLog("Date:" + TDateTime::Get_String(gGameDate, "DDMMMYYYY"));
    RefreshCurrentPersonAndClub();
    return 0;
}

// Takes one of three ways: no fixture yet means skipping month by month until a set-up makes one,
// a first fixture in the past means stepping back, and one ahead means walking forward. The aim
// each time is three days before the fixture.
int GoToSeasonStart()
{
    std::shared_ptr<TFixture> first = GetNextFixture(gMyClubId);
    if (!first) {
        WriteLog("Skip to season start");
        int months = 0;
        while (!first) {
            // Gives up after 36 skipped months, with the game date left where the skipping ended.
            if (months++ >= kMaxSkipMonths) {
                WriteLog("GoToSeasonStart: no fixture of club " + std::to_string(gMyClubId) + " within " +
                             std::to_string(kMaxSkipMonths) + " months; the career starts on " +
                             LogDate(gGameDate),
                         LOG_ERROR);
                return 0;
            }
            // Moves at least one day, so from 1 June as well as from 15 June it stops on 1 July.
            do MoveGameDate(1);
            while (gGameDate.Day != 1);
            CheckSeasonStart(0);
            first = GetNextFixture(gMyClubId);
        }
        // This can step back over days already passed: with the date at 1 August and a fixture on
        // 2 August, the game goes to 30 July.
        SetGameDay(TDateTime::Add("D", -3, first->m_FixtureDate));
        return 0;
    }

    WriteLog("MyFirstFixture: " + TDateTime::Get_String(first->m_FixtureDate, "DD-MMM-YYYY"));
    const TDateTime target = TDateTime::Add("D", -3, first->m_FixtureDate);
    if (first->m_FixtureDate.Compare(gGameDate) < 0) {
        WriteLog("Retreat to start of season");
        // Sets the date directly, without running the set-ups for the days it goes back over.
        SetGameDay(target);
        return 0;
    }
    WriteLog("Proceed to season start");
    // From 1 June to a fixture on 9 August the target is 6 August, 66 days on. A fixture on 3 June
    // gives 31 May and -1, which only sets the date.
    const int days = TDateTime::Conv_Date2Julian(target) - TDateTime::Conv_Date2Julian(gGameDate);
    if (days <= 0) {
        SetGameDay(target);
    } else if (days > kMaxWalkDays) {
        WriteLog("GoToSeasonStart: the first fixture is " + std::to_string(days) + " days away; the career starts on " +
                     LogDate(gGameDate),
                 LOG_ERROR);
        return 0;
    } else {
        // Walks one day at a time so that each start day on the way gets its set-ups.
        for (int d = 0; d < days; ++d) {
            MoveGameDate(1);
            CheckSeasonStart(0);
        }
    }
    WriteLog("DateGame set to Start:" + TDateTime::Get_String(gGameDate, "DDMMMYYYY"));
    return 0;
}
