/*
 * Runs a chain of choices in which each step refills the next: level and scope decide the
 * locations, the location decides the competitions, and the competition loads its table.
 * ShowTournamentTable is where the paths meet: it fills gLeagueList, then brings up the fixtures,
 * the row colours and the promotion text. The leaderboards and the regional promotion check read
 * gLeagueList afterwards, so its order must stay that of the table's rows. The choices are kept in
 * globals, and the two id lists run parallel to the rows of their combo boxes.
 */
#include "screens/Tournaments.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/FixtureFunctions.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Nation.h"
#include "data/PersonQueries.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "platform/Log.h"
#include "screens/Fixtures.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "shell/MessageTip.h"
#include "shell/TextHelpers.h"

int gTournamentLevel = 0;
int gTournamentScope = 0;
int gTournamentCompetitionId = 0;
// Counted from 1. The group buttons may push it out of range for a moment; ShowTournamentTable
// brings it back between 1 and the number of groups.
int gTournamentGroup = 1;
int gTournamentStatView = 0;
// Entry n is the id behind row n of the location box, kept as text and read back with
// GetListIntAt. It stays empty for the world scope of national teams, which has no location.
std::vector<std::string> gTournamentLocationIds;
std::vector<std::string> gTournamentCompetitionIds;
std::vector<TLeaderBoard> gLeaderBoardList;

int TLeaderBoard::Compare(const TLeaderBoard& other) const
{
    // Sameness is decided by address, not by content. Two separate records with a stat of 9 each
    // give -1 whichever is asked, while 12 against 9 gives 1.
    if (&other == this) return 0;
    return stat > other.stat ? 1 : -1;
}

namespace {

std::string Str(int v) { return std::to_string(v); }

// In competitions of national teams a nation's id takes the place of the club id, so this value is
// compared with team ids in fixtures and table rows.
int UserNationality() { return GetDbInt("nationality", "person", gMyPersonId); }

// A missing combo box gives -1, the same as no selection, so callers need only one test.
int SelectedIndex(const vex_TComboBoxPtr& combo) { return combo ? combo->SelectedItem() : -1; }

void SetLabel(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

// Packs a date into one number that sorts like the calendar: 9 March 2024 becomes 20240309, which
// is below 20240310. NearestFixtureDate builds the same number in SQL, so both must keep the same
// weights.
int DateKey(const TDateTime& d) { return d.Year * 10000 + d.Month * 100 + d.Day; }

// The competition's nearest fixture date after (forward) or before the date, if any.
std::optional<TDateTime> NearestFixtureDate(int competitionId, const TDateTime& date, bool forward)
{
    // Each competition has its own table, so competition 12 reads fixtures12. The comparison is
    // strict, which makes the date buttons move off the date they stand on. Rows with year 0 are
    // left out because a backward search would otherwise count them as earlier than any real date.
    const std::string sql = "SELECT dateYY, dateMM, dateDD FROM fixtures" + Str(competitionId) +
                            " WHERE dateYY > 0 AND dateYY * 10000 + dateMM * 100 + dateDD " +
                            (forward ? "> " : "< ") + Str(DateKey(date)) + " ORDER BY dateYY " +
                            (forward ? "ASC" : "DESC") + ", dateMM " + (forward ? "ASC" : "DESC") + ", dateDD " +
                            (forward ? "ASC" : "DESC") + " LIMIT 1";
    std::optional<TDateTime> found;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        TDateTime d;
        d.Set_DateSerial(sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2));
        found = d;
    }
    gDB.FinalizeQuery(stmt);
    return found;
}

std::shared_ptr<TCompetition> ShownCompetition()
{
    // A competition that is not simulated is not found even when it is the chosen one.
    // ShowTournamentTable then works with level, group count and type all 0, which means a single
    // table with club names.
    for (const auto& competition : gCompetitionList)
        if (competition->m_Simulate != 0 && competition->m_Id == gTournamentCompetitionId) return competition;
    return nullptr;
}

void SetViewDate(const TDateTime& date)
{
    gFixtureViewDate.Set_DateSerial(date.Year, date.Month, date.Day);
}

// The date buttons belong to the fixtures view alone; UpdateTournamentStatistics hides them first
// and shows them again only for view 0.
void ShowDateButtons(bool show)
{
    for (const auto& button : {gh_tournamentsfixtures_btnfixstart, gh_tournamentsfixtures_btnfixleft,
                               gh_tournamentsfixtures_btnfixcurrent, gh_tournamentsfixtures_btnfixright,
                               gh_tournamentsfixtures_btnfixend})
        ShowIf(button, show);
}

// The text of the fixtures table for the shown date, or none when the date has no fixture.
void FillFixtures(const TDateTime& date)
{
    const auto& table = gh_tournamentsfixtures_table_fixtures;
    gFixtureList.clear();
    SelectFixtures(gTournamentCompetitionId, 0, date.Year, date.Month, date.Day, 1, -1);
    // A start date that no fixture is expected to have, so the first fixture already differs from
    // it and gets a date heading.
    TDateTime previous;
    previous.Set_DateSerial(1, 1, 1);
    // row counts headings as well as fixtures, because mine must be an index into the table. With
    // one date the heading is row 0, so the user's match as the second fixture gives mine = 2.
    int row = 0, mine = -1;
    const int nationality = UserNationality();
    for (const auto& fixture : gFixtureList) {
        if (DateKey(fixture->m_FixtureDate) != DateKey(previous)) {
            if (table) table->AddItem({TDateTime::Get_String(fixture->m_FixtureDate, "DDD DD MMM YYYY")}, 0);
            previous = fixture->m_FixtureDate;
            ++row;
        }
        if (table)
            table->AddItem({fixture->m_HomeTeamName, fixture->m_Result > 0 ? GetScoreLineText(*fixture, 0) : "",
                            fixture->m_AwayTeamName, GetFixtureLegText(*fixture)},
                           fixture->m_Id);
        // The level is taken from the fixture: at level 1 the teams are nations, so the user's
        // side is his nationality and not his club.
        const int team = fixture->m_Level == 1 ? nationality : gMyClubId;
        if (fixture->m_HomeTeam == team || fixture->m_AwayTeam == team) mine = row;
        ++row;
    }
    if (table) {
        // Without a match of the user the selection falls on row 0, the first date heading.
        table->SelectItem(mine >= 0 ? mine : 0);
        table->ShowItem(0);
    }
}

} // namespace

int GoToTournamentScreen()
{
    SetGuiScreen(std::string("tournamentscreen"), 1);
    TMessageTip::DoTip("CMESSAGETIP_TOURNAMENTS");
    SetViewDate(gGameDate);
    UpdateMenuBar();
    gTournamentLevel = 0;
    // ButtonTournamentScope flips the scope before it fills anything, so 1 is set here to open on
    // 0, the domestic club competitions.
    gTournamentScope = 1;
    ButtonTournamentScope();
    SetTournamentScopeLabels();
    return 0;
}

int ButtonTournamentClubInternational()
{
    gTournamentLevel = 1 - gTournamentLevel;
    SetViewDate(gGameDate);
    // Set to the opposite of the wanted scope, since ButtonTournamentScope flips it. A change to
    // clubs sets 1 and ends at domestic; a change to national teams sets 0 and ends at
    // continental.
    gTournamentScope = gTournamentLevel == 0 ? 1 : 0;
    return ButtonTournamentScope();
}

// Flips the scope and restarts the chain from the locations. The view date goes back to today's
// game date, so a date browsed in another competition is not carried over.
int ButtonTournamentScope()
{
    gTournamentScope = 1 - gTournamentScope;
    SetViewDate(gGameDate);
    SetTournamentScopeLabels();
    return FillTournamentLocations();
}

int SetTournamentScopeLabels()
{
    const bool clubs = gTournamentLevel == 0;
    if (gh_tournamentselect_btn_level) gh_tournamentselect_btn_level->SetText(GetLocaleText(clubs ? "Club" : "International"));
    const char* scope = gTournamentScope == 1 ? "Continent" : clubs ? "Domestic" : "World";
    if (gh_tournamentselect_btn_comptype) gh_tournamentselect_btn_comptype->SetText(GetLocaleText(scope));
    return 0;
}

// Fills the location box and its id list together, with nations for domestic clubs and continents
// for the continental scopes. The preselected entry is the nation or continent of the user's club,
// or the continent of his own nationality for national teams.
int FillTournamentLocations()
{
    const int club = GetMyCurrentClub();
    const int clubNation = GetDbInt("nation", "club", club);
    const int clubContinent = GetDbInt("continent", "nation", clubNation);
    const int myContinent = GetDbInt("continent", "nation", UserNationality());
    const auto& combo = gh_tournamentselect_combo_location;
    ShowIf(gh_tournamentselect_lbl_location, true);
    ShowIf(combo, true);
    if (combo) combo->ClearItems();
    DrainGuiEvents();
    gTournamentLocationIds.clear();
    int preselect = -1;
    auto add = [&](const std::string& name, int id, int wanted) {
        // The size before the push is the index the new entry is about to get, so this line must
        // stay ahead of the push_back.
        if (id == wanted) preselect = static_cast<int>(gTournamentLocationIds.size());
        gTournamentLocationIds.push_back(Str(id));
        if (combo) combo->AddItem(name, id, {}, nullptr);
    };
    if (gTournamentLevel == 0 && gTournamentScope == 0) {
        // Only nations that pass the club competition check are offered, so that a chosen nation
        // has something to list.
        for (const auto& nation : gNationList)
            if (TCompetition::ClubCompetitionInThisNationCheck(nation->m_Id, 1)) add(nation->m_Name, nation->m_Id, clubNation);
    } else if (gTournamentLevel == 1 && gTournamentScope == 0) {
        ShowIf(gh_tournamentselect_lbl_location, false);
        ShowIf(combo, false);
        // World competitions of national teams have no location to choose. The gadgets are hidden
        // and the competitions are filled straight away, with the id list left empty.
        return FillTournamentCompetitions();
    } else {
        const int wanted = gTournamentLevel == 0 ? clubContinent : myContinent;
        for (const auto& continent : gContinentList) add(continent->m_Name, continent->m_Id, wanted);
    }
    // Falls back to the first location when the user's own is not in the list. Only without a
    // combo box are the competitions filled from here; for a selected location
    // TournamentCompetitionComboChanged does it.
    if (combo) combo->SelectItem(preselect >= 0 ? preselect : 0);
    else FillTournamentCompetitions();
    return 0;
}

int TournamentCompetitionComboChanged()
{
    if (SelectedIndex(gh_tournamentselect_combo_location) < 0) return 0;
    SetViewDate(gGameDate);
    return FillTournamentCompetitions();
}

// Lists the competitions that fit level, scope and location, preselects the one the user's team
// plays in, and goes on to its table. The box and the id list must get their entries in the same
// order, because a row index is the only link between them.
int FillTournamentCompetitions()
{
    const int club = GetMyCurrentClub();
    const int division = GetDbInt("division", "club", club);
    const int continental = GetDbInt("continentalcompetition1", "club", club);
    const int nationality = UserNationality();
    const auto& combo = gh_tournamentselect_combo_competitions;
    if (combo) combo->ClearItems();
    DrainGuiEvents();
    gTournamentCompetitionIds.clear();
    TCompetitionList source = gDebug == 1 ? gCompetitionList : TCompetition::GetCompetitionsByCreation();
    gCompetitionSortMode = 45;
    SortCompetitionList(source, true);
    const int location = GetListIntAt(
        gTournamentLocationIds, gh_tournamentselect_combo_location ? SelectedIndex(gh_tournamentselect_combo_location) : 0);
    int preselect = -1, group = 0;
    for (const auto& c : source) {
        WriteLog(c->m_Name);
        if (c->m_Level != gTournamentLevel) continue;
        // Outside debug mode only types 0, 1 and 4 are offered; the others can still be reached by
        // the promotion code through their ids.
        if (gDebug != 1 && c->m_CompetitionType != 0 && c->m_CompetitionType != 1 && c->m_CompetitionType != 4) continue;
        bool added = false, chosen = false;
        if (gTournamentLevel == 0 && gTournamentScope == 0) {
            // Domestic competitions without rounds are left out unless debug mode is on, and the
            // user's division is the one preselected.
            added = c->m_Locale == 0 && c->m_Based == location && (c->m_Rounds > 0 || gDebug == 1);
            chosen = c->m_Id == division;
        } else if (gTournamentLevel == 0) {
            added = c->m_Locale == 1 && c->m_Based == location;
            chosen = c->m_Id == continental;
        } else {
            added = gTournamentScope == 0 ? c->m_Locale == 2
                                          : c->m_Locale == 1 && (c->m_Based == location || (c->m_Based == 0 && gDebug == 1));
            // A nation can be in the fixtures of several listed competitions. Each match
            // overwrites the one before, so the last in sort order is preselected together with
            // its group.
            chosen = IsTeamInFixtures(c->m_Id, nationality) != 0;
        }
        if (!added) continue;
        if (chosen) {
            preselect = static_cast<int>(gTournamentCompetitionIds.size());
            if (gTournamentLevel == 1) group = GetTeamGroupNo(nationality, c->m_Id);
        }
        gTournamentCompetitionIds.push_back(Str(c->m_Id));
        if (combo) combo->AddItem(c->m_Name, c->m_Id, {}, nullptr);
    }
    if (preselect < 0) preselect = 0;
    if (combo) combo->SelectItem(preselect);
    gTournamentCompetitionId = GetListIntAt(gTournamentCompetitionIds, preselect);
    // Still 0 when no group was looked up, as for clubs. ShowTournamentTable corrects that, since
    // it sets or clamps the group before it loads rows.
    gTournamentGroup = group;
    return ShowTournamentTable(1);
}

int TournamentCompetitionSelected()
{
    const int index = SelectedIndex(gh_tournamentselect_combo_competitions);
    if (index < 0) return 0;
    gTournamentCompetitionId = GetListIntAt(gTournamentCompetitionIds, index);
    SetViewDate(gGameDate);
    return ShowTournamentTable(1);
}

// Loads one group's rows into gLeagueList and rebuilds everything that hangs on them. With
// recomputeGroup 1 the group of the user's team is taken, if it plays here; with 0 the current
// group stays, which the group buttons need.
int ShowTournamentTable(int recomputeGroup)
{
    const auto& table = gh_tournamentsleague_table_league;
    if (table) table->ClearItems();
    DrainGuiEvents();
    const int club = GetMyCurrentClub();
    const int nationality = UserNationality();
    const auto competition = ShownCompetition();
    const int level = competition ? competition->m_Level : 0;
    const int groups = competition ? competition->m_Groups : 0;
    const int type = competition ? competition->m_CompetitionType : 0;
    gLeagueList.clear();
    if (groups < 2) {
        SelectLeagueTable(gTournamentCompetitionId, 1, 1);
        gTournamentGroup = 1;
        SetLabel(gh_tournamentsleague_lblgroupno, "");
        ShowIf(gh_tournamentsleague_btnleagueleft, false);
        ShowIf(gh_tournamentsleague_btnleagueright, false);
    } else {
        if (recomputeGroup == 1) {
            const int team = gTournamentLevel == 0 ? club : nationality;
            if (IsTeamInFixtures(gTournamentCompetitionId, team)) gTournamentGroup = GetTeamGroupNo(team, gTournamentCompetitionId);
        }
        // Stops the group buttons at both ends: with 8 groups, next on 8 gives 9 and comes back as
        // 8, and previous on 1 gives 0 and comes back as 1.
        gTournamentGroup = std::clamp(gTournamentGroup, 1, groups);
        SelectLeagueTable(gTournamentCompetitionId, gTournamentGroup, 1);
        SetLabel(gh_tournamentsleague_lblgroupno, GetLocaleText("Group") + ": " + Str(gTournamentGroup));
        ShowIf(gh_tournamentsleague_btnleagueleft, true);
        ShowIf(gh_tournamentsleague_btnleagueright, true);
    }
    // The sort has to come before the rows are added, because places, the selected row and the
    // regional check all use the index in gLeagueList.
    if (!gLeagueList.empty() && (type == 2 || type == 3 || type == 5)) {
        gLeagueSortMode = 2;
        SortLeagueList(gLeagueList, true);
    }
    int position = 0, mine = -1;
    const int myTeam = level == 0 ? club : nationality;
    for (const auto& row : gLeagueList) {
        const int gd = row->m_For - row->m_Against;
        const std::string name = level == 1 ? TNation::GetNationNameFromId(row->m_ClubId, 0) : GetClubName(row->m_ClubId, 1);
        if (table)
            table->AddItem({Str(position + 1), name, Str(row->m_Played), Str(row->m_Won), Str(row->m_Drawn),
                            Str(row->m_Lost), Str(row->m_For), Str(row->m_Against), (gd > 0 ? "+" : "") + Str(gd),
                            Str(row->m_Points)},
                           row->m_ClubId);
        if (row->m_ClubId == myTeam) mine = position;
        ++position;
    }
    if (table) {
        table->SelectItem(mine);
        // The user's row is scrolled to only from index 11 on, that is from the twelfth place
        // downwards.
        if (mine > 10) table->ShowItem(mine);
    }
    gTournamentStatView = 0;
    // The order of these calls matters: ColourPromotionPlaceRows resets the row colours, and
    // UpdatePromPlaceInfo then lets the regional check paint its rows over them. The other way
    // round the regional colours would be lost.
    UpdateTournamentStatistics(0);
    ColourPromotionPlaceRows(table, gTournamentCompetitionId);
    UpdatePromPlaceInfo();
    return 0;
}

int ButtonTournamentPreviousGroup()
{
    --gTournamentGroup;
    return ShowTournamentTable(0);
}

int ButtonTournamentNextGroup()
{
    ++gTournamentGroup;
    return ShowTournamentTable(0);
}

int ColourPromotionPlaceRows(const std::shared_ptr<vex_TTable>& table, int competitionId)
{
    SelectPromotionPlacesByParentId(competitionId, 1);
    if (!table) return 0;
    // Starts 50 above the first shade, because the first target already takes 50 off. Places 1 and
    // 2 leading to the same competition get green 255, and place 3 leading to another gets 205.
    int green = 305, previous = 0;
    // At most 99 rows are coloured, the same limit the regional check applies with r < 99.
    const int rows = std::min(table->CountItems(), 99);
    for (int n = 1; n <= rows; ++n) {
        table->gRowColour[size_t(n - 1)] = {0, 0, 0};
        table->gRowTextColour[size_t(n - 1)] = {0, 0, 0};
        for (const auto& place : gPromotionPlaceList) {
            if (place->m_Place != n) continue;
            if (place->m_PromotionToId != previous) green -= 50;
            previous = place->m_PromotionToId;
            table->gRowColour[size_t(n - 1)] = {255, green, 0};
            table->gRowTextColour[size_t(n - 1)] = {1, 1, 1};
            // The first entry found for a place decides its colour; further entries for the same
            // place are not looked at.
            break;
        }
    }
    return 0;
}

// Names the competitions the selected place leads to. With an empty table there is no place to ask
// for, so the targets of all places are listed.
int UpdatePromPlaceInfo()
{
    WriteLog("UpdatePromPlaceInfo");
    DrainGuiEvents();
    const auto& table = gh_tournamentsleague_table_league;
    std::string sql = "SELECT promotiontoid FROM promotionplaces WHERE parentid = " + Str(gTournamentCompetitionId);
    if (table && table->CountItems() > 0) sql += " AND place = " + Str(table->SelectedItem() + 1);
    std::string text;
    auto append = [&text](const std::string& name) { text += (text.empty() ? "" : ", ") + name; };
    for (int target : QueryInts(sql)) {
        const std::string type = GetDbString("competitiontype", "competition", target);
        // A target of type 3 is not named itself; the name shown is where its own place 1 leads.
        // Types 4 and 5 are passed over.
        if (type == "3") {
            const std::vector<int> next =
                QueryInts("SELECT promotiontoid FROM promotionplaces WHERE parentid = " + Str(target) + " AND place = 1");
            if (!next.empty()) append(GetDbString("name", "competition", next.front()));
        } else if (type != "4" && type != "5") {
            append(GetDbString("name", "competition", target));
        }
    }
    SetLabel(gh_tournamentsleague_promplace, text);
    return CheckForRegionalPromotions(table, gTournamentCompetitionId);
}

// Adds the promotions that are decided within a region, to the text and to the row colours. It
// appends to what the label already holds, so UpdatePromPlaceInfo must write the label afresh
// before each call, or names would appear twice.
int CheckForRegionalPromotions(const std::shared_ptr<vex_TTable>& table, int competitionId)
{
    WriteLog("CheckForRegionalPromotions");
    const auto& label = gh_tournamentsleague_promplace;
    std::string text = label ? label->GetText() : "";
    const int selected = table ? table->SelectedItem() : -1;
    for (int target : QueryInts("SELECT promotiontoid FROM promotionplaces WHERE parentid = " + Str(competitionId) +
                                " AND place = 108")) {
        SetUpRegionsByStadiumLocation(target);
        const auto competition = TCompetition::SelectCompetition(target);
        if (!competition || competition->m_CompetitionType != 3 || competition->m_Region <= 0) continue;
        std::vector<int> regional;  // row indexes of the region's clubs
        for (size_t r = 0; r < gLeagueList.size(); ++r)
            if (GetDbInt("region", "club", gLeagueList[r]->m_ClubId) == competition->m_Region)
                regional.push_back(static_cast<int>(r));
        sqlite3_stmt* stmt =
            gDB.PrepareQuery("SELECT place, promotiontoid FROM promotionplaces WHERE parentid = " + Str(target));
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            const int p = sqlite3_column_int(stmt, 0);
            const int to = sqlite3_column_int(stmt, 1);
            const int count = static_cast<int>(regional.size());
            // Places below 90 count from the top of the region's clubs, the others from the
            // bottom, with 99 as the last. With 6 clubs in the region, place 2 is the second, 99
            // gives 6 - 0 = 6 and 97 gives 6 - 2 = 4.
            const int k = p < 90 ? p : count - (99 - p);
            // A region with few clubs may not reach the place: with 3 clubs, 95 gives 3 - 4 = -1
            // and is skipped.
            if (k < 1 || k > count) continue;
            const int r = regional[size_t(k - 1)];
            WriteLog("Club:" + Str(gLeagueList[size_t(r)]->m_ClubId));
            if (r == selected) text += (text.empty() ? "" : ", ") + GetDbString("name", "competition", to);
            if (table && r < 99) {
                table->gRowColour[size_t(r)] = {255, 255, 0};
                table->gRowTextColour[size_t(r)] = {1, 1, 1};
            }
        }
        gDB.FinalizeQuery(stmt);
    }
    SetLabel(label, text);
    return 0;
}

// Shows the given date, or the next one with a fixture. Without a later one the table stays empty
// and the view date is not changed.
int ShowTournamentFixtures(const TDateTime& date)
{
    DrainGuiEvents();
    if (gh_tournamentsfixtures_table_fixtures) gh_tournamentsfixtures_table_fixtures->ClearItems();
    DrainGuiEvents();
    TDateTime shown;
    // Callers pass gFixtureViewDate itself, and SetViewDate below writes to it, so the work is
    // done on a copy.
    shown.Set_DateSerial(date.Year, date.Month, date.Day);
    if (!CompetitionHasFixtureOnDate(shown, 99, gTournamentCompetitionId)) {
        // One step on to the next fixture date, never further.
        const auto next = NearestFixtureDate(gTournamentCompetitionId, shown, true);
        if (!next) return 0;
        shown = *next;
        SetViewDate(shown);
    }
    FillFixtures(shown);
    return 0;
}

int ButtonTournamentToday()
{
    SetViewDate(gGameDate);
    return ShowTournamentFixtures(gFixtureViewDate);
}

int ButtonTournamentFirstDate()
{
    const auto first = GetFirstFixtureDate(gTournamentCompetitionId);
    if (!first) return ButtonTournamentToday();
    SetViewDate(*first);
    return ShowTournamentFixtures(gFixtureViewDate);
}

int ButtonTournamentLastDate()
{
    const auto last = GetLastFixtureDate(gTournamentCompetitionId, 0);
    if (!last) return ButtonTournamentToday();
    SetViewDate(*last);
    return ShowTournamentFixtures(gFixtureViewDate);
}

int ButtonTournamentPreviousDate()
{
    const auto first = GetFirstFixtureDate(gTournamentCompetitionId);
    if (!first) return 0;
    const auto previous = NearestFixtureDate(gTournamentCompetitionId, gFixtureViewDate, false);
    // Nothing earlier means the view already stands at or before the start, so it goes to the
    // first fixture date. ButtonTournamentNextDate does the same with the last date.
    SetViewDate(previous ? *previous : *first);
    return ShowTournamentFixtures(gFixtureViewDate);
}

int ButtonTournamentNextDate()
{
    const auto last = GetLastFixtureDate(gTournamentCompetitionId, 0);
    if (!last) return 0;
    const auto next = NearestFixtureDate(gTournamentCompetitionId, gFixtureViewDate, true);
    SetViewDate(next ? *next : *last);
    return ShowTournamentFixtures(gFixtureViewDate);
}

int SelectLeaderBoard(int view)
{
    // View n uses entry n - 1. The name goes straight into the SQL, so it must come from this
    // fixed list. View 5 takes hattricks for players in position 1, which
    // UpdateTournamentStatistics heads as clean sheets.
    static const char* const kColumns[] = {"goals", "assists", "tackles", "passes", "hattricks"};
    gLeaderBoardList.clear();
    // An empty league list has to stop here, since the VALUES list in the query needs at least one
    // club.
    if (view < 1 || view > 5 || gLeagueList.empty()) return 0;
    const std::string column = kColumns[view - 1];
    // The shown group's clubs in row order; equal statistics list the person added last first.
    std::string clubs;
    // Clubs 14 and 9 in the first two rows become "(14, 0), (9, 1)". The second number is the row,
    // used to order equal statistics.
    for (size_t i = 0; i < gLeagueList.size(); ++i)
        clubs += std::string(i ? ", " : "") + "(" + Str(gLeagueList[i]->m_ClubId) + ", " + Str(int(i)) + ")";
    const std::string sql =
        "WITH shown(club, ord) AS (VALUES " + clubs + ") SELECT s.id, s." + column +
        " FROM shown JOIN person p ON p.club = shown.club AND p.classification = 0 AND " +
        (view == 5 ? "p.position = 1" : "p.position > 1") + " JOIN personstatsleague s ON s.id = p.id WHERE s." +
        column + " > 0 ORDER BY s." + column + " DESC, shown.ord DESC, p.id DESC, s.rowid DESC LIMIT 20";
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        gLeaderBoardList.push_back({sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1)});
    gDB.FinalizeQuery(stmt);
    return 0;
}

// Moves on by step and draws the view it arrives at; 0 redraws the current one. After view 5 comes
// 0 again.
int UpdateTournamentStatistics(int step)
{
    gTournamentStatView += step;
    if (gTournamentStatView > 5) gTournamentStatView = 0;
    const int id = gTournamentCompetitionId;
    const bool domestic = GetDbInt("level", "competition", id) == 0 && GetDbInt("locale", "competition", id) == 0 &&
                          GetDbInt("competitiontype", "competition", id) == 0;
    if (gh_tournamentsfixtures_btn_fixswitch) gh_tournamentsfixtures_btn_fixswitch->SetAlpha(domestic ? 1.0f : 0.5f);
    // Leaderboards exist only for domestic club competitions of type 0. Anywhere else the switch
    // button is dimmed and the view falls back to the fixtures.
    if (!domestic) gTournamentStatView = 0;
    const auto& table = gh_tournamentsfixtures_table_fixtures;
    if (table) table->ClearItems();
    ShowDateButtons(false);
    if (gTournamentStatView == 0) {
        SetLabel(gh_tournamentsfixtures_lbl_view, GetLocaleText("Fixtures"));
        if (table) {
            table->SetColumnHeading(0, GetLocaleText("Home Team"));
            table->SetColumnHeading(1, "");
            table->SetColumnHeading(2, GetLocaleText("Away Team"));
            table->SetColumnWidthAll({118, 65, 118, 54});
        }
        ShowDateButtons(true);
        return ShowTournamentFixtures(gFixtureViewDate);
    }
    static const char* const kTitles[] = {"Top Scorers", "Top Assisters", "Top Tacklers", "Top Passers", "Top Keepers"};
    static const char* const kHeadings[] = {"Goals", "Assists", "Tackles", "Passes", "Clean Sheets"};
    const int view = gTournamentStatView;
    SetLabel(gh_tournamentsfixtures_lbl_view, GetLocaleText(kTitles[view - 1]));
    if (table) {
        table->SetColumnTextAll({GetLocaleText("Player"), GetLocaleText(kHeadings[view - 1]), GetLocaleText("Club"), ""});
        // The widths add up to 355, as in the fixtures view, with the fourth column closed; that
        // is why its heading and cells are empty.
        table->SetColumnWidthAll({118, 112, 125, 0});
    }
    SelectLeaderBoard(view);
    int mine = -1, row = 0;
    for (const TLeaderBoard& entry : gLeaderBoardList) {
        if (table)
            table->AddItem({GetPersonName(entry.id, 0), Str(entry.stat),
                            GetDbString("name", "club", GetDbInt("club", "person", entry.id)), ""},
                           entry.id);
        if (entry.id == gMyPersonId) mine = row;
        ++row;
    }
    if (table && mine >= 0) table->SelectItem(mine);
    return 0;
}
