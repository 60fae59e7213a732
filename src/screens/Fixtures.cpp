// The fixture screen and its competition lists.
#include "screens/Fixtures.h"

#include <set>
#include <string>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/FixtureData.h"
#include "data/Nation.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/Stadium.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/ScreenSwitching.h"
#include "shell/TextHelpers.h"

// Fills one fixture table in three ways: the matches of one date, the whole season of the user's
// club, or a schedule with one row per competition and day. SetUpScreen_Fixtures picks the view
// from gFixtureClubView. The date buttons go through ShowDate to UpdateFixtureList, which stores
// the date in gFixtureViewDate, and the previous and next searches start from there. The views
// load their matches into the shared gFixtureList, so other code can't count on what it held
// before. Gadget handles may be null, and the code then skips that gadget.
int gFixtureClubView = 0;
TDateTime gFixtureViewDate;
// Counted from 1, so three matches on the game date leave 4. UpdateFixtureList renews it only when
// the date shown is the game date, and only competitions that pass the filter add to it.
int gFixturesTodayCount = 1;
// Runs parallel to the entries of the competition filter: index 0 is "0" for All, the rest are
// competition ids as text. With fixtures in competitions 4 and 9 it holds 0, 4, 9, so picking
// entry 2 shows competition 9. An entry and its id must be added together.
std::vector<std::string> gFixtureCompIds;

TCompetitionList BuildCompetitionLists(int global)
{
    // The sort works on the shared list itself, so a call reorders it for its other users too,
    // even when only the local list is asked for.
    gCompetitionSortMode = 3;
    SortCompetitionList(gCompetitionList);
    if (global != 0) {
        WriteLog("GlobalList:" + std::to_string(gCompetitionList.size()));
        return gCompetitionList;
    }
    // The country comes from the user's club but the continent from his own nationality, so a
    // player abroad gets the domestic competitions of the country he plays in and the continental
    // ones of his home.
    const int clubNation = GetDbInt("nation", "club", gMyClubId);
    const int continent = GetDbInt("continent", "nation", GetDbInt("nationality", "person", gMyPersonId));
    TCompetitionList local;
    for (const auto& competition : gCompetitionList) {
        // Level 0 is club football, level 1 national teams. m_Based is compared as a nation id
        // when m_Locale is 0 and as a continent id when it is 1; for level 1 the locale is not
        // looked at and m_Based is compared with the continent.
        const bool national = competition->m_Level == 0 && competition->m_Locale == 0 && competition->m_Based == clubNation;
        const bool continental =
            competition->m_Level == 0 && competition->m_Locale == 1 && competition->m_Based == continent;
        const bool internationalTeams = competition->m_Level == 1 && competition->m_Based == continent;
        if (national || continental || internationalTeams) local.push_back(competition);
    }
    WriteLog("LocalList:" + std::to_string(local.size()));
    return local;
}

namespace {

// Discards the waiting GUI events, so that nothing queued while gadgets are cleared or refilled is
// handled later as a choice of the user. Real clicks still in the queue are lost as well.
void Drain()
{
    while (PollGuiEvent() != 0) {
    }
}

// One running day count lets dates be compared and subtracted as plain integers across month and
// year ends.
int DayNumber(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }

// The club the club view lists: the user's own.
TClubPtr CurrentClub() { return gMyClubId > 0 ? gMyClub : nullptr; }

// Built anew on each call from the current handles; an entry may be null, so callers test each
// one.
std::vector<vex_TButtonPtr> DateButtons()
{
    return {gh_fixturespanel_btnfixstart, gh_fixturespanel_btnfixleft, gh_fixturespanel_btnfixcurrent,
            gh_fixturespanel_btnfixright, gh_fixturespanel_btnfixend};
}

// Changes the look only: 1.0 for the date view, 0.5 for the club view and the schedule, where the
// date buttons are dimmed.
void SetDateButtonsAlpha(float alpha)
{
    for (const auto& button : DateButtons())
        if (button) button->SetAlpha(alpha);
}

void SetSwitchText(const std::string& text)
{
    if (gh_fixturespanel_btnfixswitch) gh_fixturespanel_btnfixswitch->SetText(text);
}

// The level decides which table the id belongs to, as the same number can be a club and a nation.
// Ids below 1 mean no team and give an empty cell.
std::string TeamName(int team, int level)
{
    if (team < 1) return "";
    return level == 1 ? TNation::GetNationNameFromId(team, 0) : GetClubName(team, 1);
}

void ClearTable()
{
    if (gh_fixturespanel_tbl_fixtures) gh_fixturespanel_tbl_fixtures->ClearItems();
    Drain();
}

void SetColumns(const std::vector<int>& widths, const std::vector<std::string>& keys)
{
    const auto& table = gh_fixturespanel_tbl_fixtures;
    if (!table) return;
    std::vector<std::string> headings;
    for (const auto& key : keys) headings.push_back(key.empty() ? "" : GetLocaleText(key));
    table->SetColumnWidthAll(widths);
    table->SetColumnTextAll(headings);
}

void AddRow(const std::vector<std::string>& cells)
{
    if (gh_fixturespanel_tbl_fixtures) gh_fixturespanel_tbl_fixtures->AddItem(cells, 0);
}

// The list views take RowCount() - 1 as the index of the row just added, which relies on AddRow
// putting rows at the end.
int RowCount() { return gh_fixturespanel_tbl_fixtures ? gh_fixturespanel_tbl_fixtures->CountItems() : 0; }

// The nearest date with a fixture of the list, one day at a time toward the bound of every competition.
TDateTime SearchFixtureDate(int global, int step)
{
    // The bound covers every competition even when only the local list is searched, so a local
    // search that finds nothing more ends on a date that may have no local match.
    const TDateTime bound = step < 0 ? GetEarliestFixtureDate(1) : GetLatestFixtureDate(1);
    const int boundDay = DayNumber(bound);
    TDateTime date = gFixtureViewDate;
    const TCompetitionList list = BuildCompetitionLists(global);
    while (true) {
        date = TDateTime::Add("D", step, date);
        // Tested before the day is searched, which guarantees that the loop ends. The bound day
        // itself is still searched, since only dates beyond it stop the loop. Years 0 and 9999 are
        // the values the bound functions return when no competition has a fixture.
        if ((step < 0 && DayNumber(date) < boundDay) || (step > 0 && DayNumber(date) > boundDay) || bound.Year == 0 ||
            bound.Year == 9999)
            return bound;
        for (const auto& comp : list)
            if (CompetitionHasFixtureOnDate(date, 99, comp->m_Id)) return date;
    }
}

// The filter index -1 makes UpdateFixtureList leave the rebuilt filter without selecting an entry
// itself.
void ShowDate(const TDateTime& date, int global)
{
    ClearTable();
    UpdateFixtureList(date, global, -1);
}

} // namespace

void SetUpScreen_Fixtures()
{
    if (gh_fixturespanel_date) gh_fixturespanel_date->SetText("");
    UpdateMenuBar();
    ClearTable();
    // The club view needs a club; without one the screen falls back to the date view before
    // anything is filled.
    if (gFixtureClubView == 1 && !CurrentClub()) gFixtureClubView = 0;
    if (gFixtureClubView == 0) {
        SetSwitchText(GetLocaleText(gFixtureSwitch == 0 ? "Local" : "Global"));
        if (gh_fixturespanel_cmb_comp) gh_fixturespanel_cmb_comp->Show();
        // The screen opens on the game date with filter entry 0, All, whatever date was viewed
        // before.
        UpdateFixtureList(gGameDate, gFixtureSwitch, 0);
    } else {
        UpdateClubFixtureList();
        // Neither the club list nor the schedule hides the filter, so it is done here.
        if (gh_fixturespanel_cmb_comp) gh_fixturespanel_cmb_comp->Hide();
    }
}

void UpdateFixtureList(const TDateTime& date, int global, int filterIndex)
{
    const TCompetitionList list = BuildCompetitionLists(global);
    const auto& filter = gh_fixturespanel_cmb_comp;
    gFixtureCompIds = {"0"};
    if (filter) {
        filter->ClearItems();
        filter->AddItem(GetLocaleText("All"), 0, {}, nullptr);
    }
    // Remembers the result of the fixture test per competition, so the row loop below needn't ask
    // again.
    std::set<int> withFixtures;
    for (const auto& comp : list) {
        if (!CompetitionHasFixtureOnDate(date, 99, comp->m_Id)) continue;
        withFixtures.insert(comp->m_Id);
        if (filter) filter->AddItem(comp->m_Name, 0, {}, nullptr);
        gFixtureCompIds.push_back(std::to_string(comp->m_Id));
    }
    if (filter) {
        filter->Show();
        if (filterIndex >= 0) filter->SelectItem(filterIndex);
    }
    Drain();
    // All plus a single competition makes two entries, which leaves nothing to choose, so the
    // filter appears only from two competitions up.
    if (filter && filter->CountItems() < 3) filter->Hide();
    // Read after the refill, so the index belongs to the new gFixtureCompIds. A missing filter, no
    // selection or an index out of range gives id 0, which shows every competition.
    const int selected = filter ? filter->SelectedItem() : -1;
    const int chosenId =
        selected >= 0 && selected < static_cast<int>(gFixtureCompIds.size()) ? std::stoi(gFixtureCompIds[size_t(selected)]) : 0;

    // Undoes the dimming and the hidden date label that the club view or the schedule may have
    // left.
    SetDateButtonsAlpha(1.0f);
    if (gh_fixturespanel_btnfixswitch) gh_fixturespanel_btnfixswitch->SetAlpha(1.0f);
    if (gh_fixturespanel_date) gh_fixturespanel_date->Show();
    // Stored even if the date turns out to have no matches, so the next search still moves on from
    // here.
    gFixtureViewDate = date;

    const auto& table = gh_fixturespanel_tbl_fixtures;
    if (table) table->ClearItems();
    SetColumns({180, 50, 70, 180, 85, 180}, {"Competition", "Round", "Info", "Home Team", "", "Away Team"});

    const bool today = DayNumber(date) == DayNumber(gGameDate);
    if (today) gFixturesTodayCount = 1;
    const int myNation = GetDbInt("nationality", "person", gMyPersonId);
    int myRow = -1;
    int firstRowOfMyCompetition = -1;
    std::string lastComp, lastRound;
    TDateTime lastDate;
    bool added = false;
    bool listEmptied = false;
    for (const auto& comp : list) {
        if (chosenId != 0 && comp->m_Id != chosenId) continue;
        // A competition without a fixture on the date adds no rows; only the shared list's emptying is owed.
        listEmptied = withFixtures.count(comp->m_Id) == 0;
        if (listEmptied) continue;
        SelectFixtures(comp->m_Id, 0, date.Year, date.Month, date.Day, 1, -1);
        if (today) gFixturesTodayCount += static_cast<int>(gFixtureList.size());
        const int firstRow = RowCount();
        for (const auto& fixture : gFixtureList) {
            const std::string compText = comp->m_Name.size() > 30 ? comp->m_TLA : comp->m_Name;
            const std::string round = std::to_string(fixture->m_Round);
            // Repeated names and rounds are left blank, so both cells must be worked out before
            // lastComp and lastRound are overwritten. Cup A round 5 twice, then round 6, gives "A"
            // "5", then two blanks, then a blank and "6". Competitions of type 1 show no round.
            std::string compCell = compText == lastComp ? "" : compText;
            std::string roundCell = round == lastRound && compText == lastComp ? "" : round;
            if (comp->m_CompetitionType == 1) roundCell = "";
            lastComp = compText;
            lastRound = round;
            AddRow({compCell, roundCell, GetFixtureLegText(*fixture), TeamName(fixture->m_HomeTeam, fixture->m_Level),
                    GetScoreLineText(*fixture, 0), TeamName(fixture->m_AwayTeam, fixture->m_Level)});
            lastDate = fixture->m_FixtureDate;
            added = true;
            // A national match is the user's if his nation plays, a club match if his club does.
            // The test for above 0 keeps a user without a club from matching a team id of 0.
            const int mine = fixture->m_Level == 1 ? myNation : gMyClubId;
            if (mine > 0 && (fixture->m_HomeTeam == mine || fixture->m_AwayTeam == mine)) {
                // The scroll position is fixed by the first own match, while the selected row and
                // the stadium follow the last one.
                if (myRow < 0) firstRowOfMyCompetition = firstRow;
                myRow = RowCount() - 1;
                const int stadium = GetDbInt("stadium", fixture->m_Level == 1 ? "nation" : "club", fixture->m_HomeTeam);
                TStadium::SelectStadium(stadium, 1);
            }
        }
    }
    // The flag holds the outcome for the last competition that passed the filter. If that one had
    // no fixture, the shared list ends empty; otherwise it keeps what the last SelectFixtures call
    // loaded.
    if (listEmptied) {
        gFixtureList.clear();
        gFixtureSortMode = 9;
    }
    // The label takes its date from the last match added and is blank when there are no rows.
    if (gh_fixturespanel_date) gh_fixturespanel_date->SetText(added ? TDateTime::Get_String(lastDate, "DDD DD MMM YYYY") : "");
    if (table) {
        // If his competition starts at row 12 and his match is row 15, row 15 is selected but the
        // table scrolls to 12, the row that carries the competition name. Without an own match
        // nothing is selected (-1) and the table starts at the top.
        table->SelectItem(myRow);
        table->ShowItem(firstRowOfMyCompetition >= 0 ? firstRowOfMyCompetition : 0);
    }
}

void UpdateClubFixtureList()
{
    // Holding the left Control key while the club view is filled shows the season schedule
    // instead, even for a user without a club.
    if (KeyDown(KEY_LCONTROL)) {
        ShowSeasonSchedule();
        return;
    }
    const TClubPtr club = CurrentClub();
    if (!club) return;
    if (gh_fixturespanel_date) gh_fixturespanel_date->Hide();
    SetDateButtonsAlpha(0.5f);
    SetSwitchText(club->m_Name);
    SelectClubFixtures(club->m_Id);
    gFixtureSortMode = 4;
    SortFixtureList(gFixtureList);
    SetColumns({140, 200, 70, 180, 85, 70}, {"Date", "Competition", "Round", "Opponent", "Result", "Info"});
    int selected = -1;
    for (const auto& fixture : gFixtureList) {
        const std::string name = GetDbString("name", "competition", fixture->m_CompetitionId);
        const std::string compText = name.size() > 38 ? GetDbString("tla", "competition", fixture->m_CompetitionId) : name;
        const bool cup = GetDbInt("competitiontype", "competition", fixture->m_CompetitionId) == 1;
        const bool home = fixture->m_HomeTeam == club->m_Id;
        const int opponent = home ? fixture->m_AwayTeam : fixture->m_HomeTeam;
        const std::string venue = GetLocaleText(home ? "sla_Home" : "sla_Away");
        // The score is asked for from the club's side: 0 at home, 1 away. A result of 0 leaves the
        // cell blank, and cups show no round.
        AddRow({TDateTime::Get_String(fixture->m_FixtureDate, "DDD DD MMM YYYY"), compText,
                cup ? "" : std::to_string(fixture->m_Round),
                "(" + venue + ") " + TeamName(opponent, fixture->m_Level),
                fixture->m_Result != 0 ? GetScoreLineText(*fixture, home ? 0 : 1) : "", GetFixtureLegText(*fixture)});
        // Ends on the last row dated on or before the game date; fixtures with year 0 have no date
        // yet and don't count.
        if (fixture->m_FixtureDate.Year > 0 && DayNumber(gGameDate) - DayNumber(fixture->m_FixtureDate) >= 0)
            selected = RowCount() - 1;
    }
    if (selected < 0) selected = 0;
    if (const auto& table = gh_fixturespanel_tbl_fixtures) {
        table->SelectItem(selected);
        // Keeps up to nine earlier rows in sight: row 14 scrolls to row 5, row 4 to the top.
        table->ShowItem(std::max(0, selected - 9));
    }
}

// Reads the fixtures straight from each competition's own table, named "fixtures" plus its id, and
// leaves out competitions whose m_Simulate is 0.
void ShowSeasonSchedule()
{
    if (gh_fixturespanel_date) gh_fixturespanel_date->Hide();
    SetDateButtonsAlpha(0.5f);
    SetSwitchText("Schedule");
    gFixtureList.clear();
    for (const auto& comp : gCompetitionList) {
        if (comp->m_Simulate == 0) continue;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, dateYY, dateMM, dateDD, round, matchtype, leg FROM fixtures" +
                                              std::to_string(comp->m_Id));
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW)
            TFixture::CreateQuick(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"),
                                  gDB.PInt(stmt, "dateDD"), gDB.PInt(stmt, "round"), gDB.PInt(stmt, "matchtype"),
                                  gDB.PInt(stmt, "leg"), 0, 0, comp->m_Id);
        gDB.FinalizeQuery(stmt);
    }
    gFixtureSortMode = 4;
    SortFixtureList(gFixtureList);
    SetColumns({160, 280, 100, 205, 0, 0}, {"Date", "Competition", "Round", "Info", "", ""});
    int lastComp = -1, lastDay = -1;
    for (const auto& fixture : gFixtureList) {
        const int day = DayNumber(fixture->m_FixtureDate);
        // Merges neighbours only, so the sort must bring matches of one competition and day
        // together. Ten league matches on a Saturday give one row, with the round and leg of the
        // first.
        if (fixture->m_CompetitionId == lastComp && day == lastDay) continue;
        lastComp = fixture->m_CompetitionId;
        lastDay = day;
        AddRow({TDateTime::Get_String(fixture->m_FixtureDate, "YYYY MMM DD DDD"),
                GetDbString("name", "competition", fixture->m_CompetitionId), std::to_string(fixture->m_Round),
                GetFixtureLegText(*fixture), "", "", ""});
    }
}

// Starts from 1 January 9999, later than any real fixture, and returns that date when no
// competition has one. SearchFixtureDate tests for this year.
TDateTime GetEarliestFixtureDate(int global)
{
    TDateTime earliest;
    earliest.Set_DateSerial(9999, 1, 1);
    for (const auto& comp : BuildCompetitionLists(global)) {
        const auto first = GetFirstFixtureDate(comp->m_Id);
        if (first && first->Year > 0 && DayNumber(*first) < DayNumber(earliest)) earliest = *first;
    }
    return earliest;
}

TDateTime GetLatestFixtureDate(int global)
{
    TDateTime latest;
    latest.Year = latest.Month = latest.Day = 0;
    for (const auto& comp : BuildCompetitionLists(global)) {
        const auto last = GetLastFixtureDate(comp->m_Id, 0);
        // Year 0 means nothing found yet; testing it first keeps the empty date out of the day
        // conversion.
        if (last && last->Year > 0 && (latest.Year == 0 || DayNumber(*last) > DayNumber(latest))) latest = *last;
    }
    return latest;
}

// Uses the first date of the list on show, so the local list starts at the user's own
// competitions, unlike the bound of the previous search.
void ButtonFixturesFirstDate(int global)
{
    WriteLog("ButtonFixturesFirstDate");
    ShowDate(GetEarliestFixtureDate(global), global);
}

void ButtonFixturesLastDate(int global)
{
    WriteLog("ButtonFixturesLastDate");
    ShowDate(GetLatestFixtureDate(global), global);
}

void ButtonFixturesToday(int global)
{
    WriteLog("ButtonFixturesToday");
    ShowDate(gGameDate, global);
}

void ButtonFixturesPreviousDate(int global)
{
    WriteLog("ButtonFixturesPreviousDate");
    ShowDate(SearchFixtureDate(global, -1), global);
}

void ButtonFixturesNextDate(int global)
{
    WriteLog("ButtonFixturesNextDate");
    ShowDate(SearchFixtureDate(global, 1), global);
}


// Flips between 0 and 1. Without a club SetUpScreen_Fixtures puts the flag back to 0, so the date
// view stays.
void ToggleClubFixtureView()
{
    gFixtureClubView = 1 - gFixtureClubView;
    SetUpScreen_Fixtures();
}
