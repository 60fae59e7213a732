// The day loop: one game day after another, each with its season set-ups, daily updates and fixtures.
#include "gui/Button.h"
#include "shell/GadgetHandles.h"
#include "career/DayLoop.h"

#include <malloc.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "base/LoadingBar.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/DailyChecks.h"
#include "career/FixtureFunctions.h"
#include "career/Incident.h"
#include "career/MainGameFunctions.h"
#include "career/MatchDay.h"
#include "career/NewsItem.h"
#include "career/SeasonSetUp.h"
#include "career/Sponsor.h"
#include "career/Transfers.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/FixtureStatements.h"
#include "data/ListSort.h"
#include "data/ManagerSackings.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Gadget.h"
#include "gui/GuiManager.h"
#include "leisure/THorse.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "screens/IncidentScreen.h"
#include "screens/ScreenServices.h"
#include "shell/Draw.h"
#include "shell/HomeScreen.h"
#include "shell/MessageTip.h"

// Moves the career on in a loop: each pass steps the date, runs the daily updates, looks for
// fixtures and plays them, until a match, an event, an incident or a fixture day hands control
// back to a screen. bFixturesToday carries the state from one call to the next: it stays set when
// a fixture day is left waiting, and the next call then works on that day instead of stepping the
// date. Overdue fixtures are counted and closed only when the loop ends by its break; the early
// returns leave them for a later call.
int gOverdueFixturesAtClose = 0;

namespace {

void RenderDay()
{
    if (GraphicsOpen()) RenderFrame(1);
}

// Without a fixture screen (no skin loaded, or no window) a press on a waiting fixture day plays it.
bool FixtureScreenShowing()
{
    // A screen that does not exist counts as showing. Otherwise ContinueGame would ask for it and
    // return on every press, and the waiting day would never be played.
    return !vex_GUI::GetScreen("fixturescreen") || CurrentScreenName() == "fixturescreen";
}

void MyNews(const std::string& key, int sound)
{
    TNewsItem::Create(1, key, 0, 0, 0, 0, std::nullopt, 0, 0, 0, sound, 0.0f, "", 1);
}

} // namespace

namespace {

// The overdue count of every simulated competition; with toClose, also the competitions that hold a row for
// the closing, asked in the same statement.
int CountOverdue(std::vector<int>* toClose)
{
    const std::set<std::string> tables = FixturesTables();
    // Packs the date into one number that sorts like the date: 5 March 2024 becomes 20240305. The
    // comparison is strict, so today's fixtures are not overdue, and the dateYY > 0 test keeps
    // rows without a year out of the count.
    const int today = gGameDate.Year * 10000 + gGameDate.Month * 100 + gGameDate.Day;
    int overdue = 0;
    for (const auto& comp : gCompetitionList) {
        const std::string n = std::to_string(comp->m_Id);
        if (comp->m_Simulate == 0 || !tables.count("fixtures" + n)) continue;
        // The count seeks the table's overdue index; a table without one is scanned.
        const std::string count = " WHERE result IS 0 AND dateYY > 0 AND dateYY * 10000 + dateMM * 100 + dateDD < ?1";
        sqlite3_stmt* stmt = nullptr;
        if (toClose) {
            // Unlike the count, this test has no dateYY > 0, so an unplayed row with year 0 puts
            // its competition into toClose without adding to the number. The last bracket closes
            // the EXISTS of the statements below.
            const std::string open = " WHERE result IS 0 AND (dateYY, dateMM, dateDD) < (?2, ?3, ?4))";
            const std::initializer_list<int> values = {today, gGameDate.Year, gGameDate.Month, gGameDate.Day};
            stmt = fixturesql::Bound("SELECT (SELECT count() FROM fixtures" + n + " INDEXED BY overdueindex" + n +
                                         count + ") AS n, EXISTS (SELECT 1 FROM fixtures" + n + open + " AS c",
                                     values);
            // SQLite refuses to prepare a statement whose INDEXED BY names a missing index, so a
            // null result leads to a second try without the hint.
            if (!stmt)
                stmt = fixturesql::Bound("SELECT (SELECT count() FROM fixtures" + n + count +
                                             ") AS n, EXISTS (SELECT 1 FROM fixtures" + n + open + " AS c",
                                         values);
        } else {
            stmt = fixturesql::Bound("SELECT count() AS n FROM fixtures" + n + " INDEXED BY overdueindex" + n + count,
                                     {today});
            if (!stmt) stmt = fixturesql::Bound("SELECT count() AS n FROM fixtures" + n + count, {today});
        }
        if (!stmt) continue;
        if (gDB.StepQuery(stmt) == CSQL_ROW) {
            overdue += gDB.PInt(stmt, "n");
            if (toClose && gDB.PInt(stmt, "c") != 0) toClose->push_back(comp->m_Id);
        }
        gDB.ResetQuery(stmt);
    }
    return overdue;
}

} // namespace

int CountOverdueFixtures() { return CountOverdue(nullptr); }

int ContinueGame(int firstDay)
{
    int played = 0;
    int event = 0;
    while (true) {
        // Kept because bFixturesToday is overwritten further down, while the match step still
        // needs to know whether this pass began on a waiting day.
        const int waiting = bFixturesToday;
        if (bFixturesToday == 0) {
            // The day before freed what its copies and statements held, in pieces all over the heap: given
            // back now, so that the process does not keep every day's leftovers.
            malloc_trim(0);
            UpdateLoadingScreen(1, "Please Wait");
            gGameDate = TDateTime::Add("D", 1, gGameDate);
            UpdatePanel_Date();
            TCompetition::SelectCompetitionsAll();
            gCompetitionSortMode = 3;
            SortCompetitionList(gCompetitionList, true);
            CheckSeasonStart(0);
            if (DoDailyUpdates() != 0) event = 1;
            bFixturesToday = AnyFixturesOnDate(gGameDate, 0, gFixtureSwitch);
            WriteLog("bFixturesToday:" + std::to_string(bFixturesToday));
            // The daily updates for this date have already run. Leaving bFixturesToday set sends
            // the next call into the else branch, so they do not run a second time for the same
            // day.
            if (bFixturesToday != 0) {
                if (firstDay) GoToHomeScreen();
                else GoToFixtureScreen();
                return 0;
            }
            if (!firstDay && !gOnlyCheckFixtures && TIncident::CheckForIncident() != 0) {
                SetUpScreen_Incident();
                return 0;
            }
        } else {
            WriteLog("Fixtures Today");
            if (!FixtureScreenShowing()) {
                GoToFixtureScreen();
                return 0;
            }
        }

        RenderDay();
        // Asks with 1 where the search above passed gFixtureSwitch, so fixtures which that search
        // did not report can still be played here. On a day that was not waiting the result is
        // reset to 0, so such matches do not end the loop.
        if (AnyFixturesOnDate(gGameDate, 0, 1)) {
            played = PlayMatches(gGameDate);
            if (waiting == 0) played = 0;
        }
        bFixturesToday = 0;
        if (played == 1 || event == 1) break;
    }

    // Only the competitions found holding a row to close are written.
    std::vector<int> toClose;
    // The count is taken before the closing changes the rows. toClose can hold a competition even
    // when the count is 0, so the closing call does not depend on the number.
    gOverdueFixturesAtClose = CountOverdue(&toClose);
    if (gOverdueFixturesAtClose > 0)
        WriteLog("ContinueGame: " + std::to_string(gOverdueFixturesAtClose) + " overdue fixtures to close");
    CloseOverdueFixtures(toClose);
    if (played != 0) GoToFixtureScreen();
    else GoToHomeScreen();
    if (gh_navpanel_btn_news && gh_navpanel_btn_news->gHidden == 0) TMessageTip::DoTip("CMESSAGETIP_NEWSPAPER");
    return 0;
}

int DoDailyUpdates()
{
    if (gOnlyCheckFixtures) return 0;
    int event = 0;
    CheckManagerSackings();
    UpdateLoadingScreen(10, "Please Wait");
    UpdatePersonVicesAll();
    UpdateLoadingScreen(30, "Please Wait");
    UpdateMyPlayerCondition();

    // Read before UpdatePersonHealthAll changes it, because the news belongs to the day the injury
    // ends: going from 1 to 0 posts it, staying at 0 does not.
    const int injuryBefore = GetDbInt("injurylength", "personhealth", gMyPersonId);
    // One transaction around the health and skill updates lets SQLite commit once instead of after
    // every write. SQLite does not nest BEGIN, so nothing called before the END may open a
    // transaction of its own.
    gDB.Query("BEGIN;");
    UpdatePersonHealthAll();
    UpdateLoadingScreen(50, "Please Wait");
    UpdateSkillDevelopmentAll();
    UpdateLoadingScreen(70, "Please Wait");
    gDB.Query("END;");
    if (injuryBefore > 0 && GetDbInt("injurylength", "personhealth", gMyPersonId) < 1)
        MyNews("CNEWS_INJURYRECOVERY", 4);

    CheckLoanEnds();
    // This assigns event and would overwrite an earlier 1, so a step that reports an event has to
    // come after it.
    event = THorse::DoDailyUpdate();
    const int weekDay = TDateTime::WeekDay(gGameDate);
    if (weekDay == 5) {
        DoWeeklyFinances();
        event = 1;
    }
    if (weekDay == 1) {
        ResetWeeklyFreeTime();
        event = 1;
    }
    if (gGameDate.Month == GetDbInt("dobmonth", "person", gMyPersonId) &&
        gGameDate.Day == GetDbInt("dobday", "person", gMyPersonId)) {
        MyNews("CNEWS_HAPPYBIRTHDAY", 3);
        event = 1;
    }
    if (gGameDate.Month == 12 && gGameDate.Day == 25) {
        MyNews("CNEWS_MERRYCHRISTMAS", 3);
        event = 1;
    }
    if (DoTransferWindowNews() == 1) event = 1;

    UpdateLoadingScreen(90, "Please Wait");
    UpdateContracts();
    if (TContractOffer::CheckForOffers() == 1) event = 1;
    TSponsor::CheckSponsorExpiry();
    TContractOffer::UpdateDelay();
    TContractOffer::CheckContractButton();
    if (CheckNewspaperButton() == 1) event = 1;
    SetUpIntCompSquads();
    if (CheckPlayerAwards() != 0) event = 1;
    DoLifestyleRelationEffects();
    UpdateLoadingScreen(99, "Please Wait");
    return event;
}
