// The player search screen: filters, the result pages and the chosen person.
#include "screens/Search.h"

#include <algorithm>
#include <string>

#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Log.h"
#include "screens/PersonScreen.h"
#include "screens/SquadList.h"
#include "shell/GadgetHandles.h"
#include "shell/MoneyHelpers.h"
#include "shell/ScreenSwitching.h"
#include "shell/StartUpWiring.h"

// The attribute filters in force, all of which a player must pass. The filter table mirrors this
// list, so every change to it ends with RefreshSearchFilterList.
std::vector<TFilter> gSearchFilters;
// Ids of all matches as text, in name order. A page is a slice of this list, and only the people
// on that page are loaded.
std::vector<std::string> gSearchResults;
// Pages count from 1. A 0 asks for the last page, and UpdateSearchResultsPage replaces it with the
// real number.
int gSearchPage = 0;

namespace {

// One entry of the attribute chooser. GetSearchAttributeColumn looks entries up by position, so
// their order must be that of the combo box items.
struct TAttribute {
    const char* name;
    const char* column;
};

// The attributes of the chooser and the person columns they compare; the seven goalkeeping ones share
// the column of the outfield skill they stand for.
constexpr TAttribute kAttributes[] = {
    {"Tackling", "TacklingF"},       {"Shooting", "ShootingF"},       {"Passing", "PassingF"},
    {"Heading", "HeadingF"},         {"Crossing", "CrossingF"},       {"Dribbling", "DribblingF"},
    {"Set Pieces", "SetPieceF"},     {"Weak Foot", "WeakFootF"},      {"Flair", "FlairF"},
    {"Control", "ControlF"},         {"Pace", "PaceF"},               {"Acceleration", "AccelerationF"},
    {"Strength", "StrengthF"},       {"Stamina", "StaminaF"},         {"Positioning", "PositioningF"},
    {"Vision", "VisionF"},           {"Potential", "PotentialF"},     {"Consistency", "Consistency"},
    {"Aggression", "Aggression"},    {"Determination", "Determination"}, {"Bravery", "TacklingF"},
    {"Handling", "ShootingF"},       {"Distribution", "PassingF"},    {"Agility", "HeadingF"},
    {"Aerial", "CrossingF"},         {"Reflexes", "DribblingF"},      {"Organisation", "SetPieceF"},
};

// SQL cannot bind a column name as a parameter, so BuildSearchQuery has to paste it into the
// statement and checks it here first. The comparison is exact, including case.
bool IsAttributeColumn(const std::string& column)
{
    for (const TAttribute& attribute : kAttributes)
        if (column == attribute.column) return true;
    return false;
}

// Used after gadgets are set from code, so that events queued by then are not handled later as the
// user's own choices.
void DrainEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

// A missing combo box gives -1, which the callers treat like no selection.
int Selected(const vex_TComboBoxPtr& combo) { return combo ? combo->SelectedItem() : -1; }

// The choice is cleared on the combo's menu, and the combo is then updated to follow it.
void Deselect(const vex_TComboBoxPtr& combo)
{
    if (!combo || !combo->gMenu) return;
    combo->gMenu->SelectItem(-1);
    combo->UpdateCombo();
}

// The text as a LIKE pattern that matches it anywhere, with "\" escaping "%", "_" and itself.
std::string ContainsPattern(const std::string& text)
{
    // Example: the text 50% becomes %50\%%, which finds a literal percent sign. This works only
    // with the ESCAPE clause in the query, since LIKE has no escape character by default.
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// The band is the item number of the age chooser. Bands overlap: age 20 passes bands 1, 2 and 3.
// Item 0 and no selection let every age through.
bool AgeInBand(int band, int age)
{
    switch (band) {
    case 1: return age <= 21;
    case 2: return age >= 19 && age <= 25;
    case 3: return age >= 20 && age <= 30;
    case 4: return age >= 25 && age <= 32;
    case 5: return age >= 30;
    default: return true;
    }
}

// The bands follow the order in which SetUpScreen_Search adds the items, so a change there needs
// the same change here. A value of exactly 1000000 passes both band 4 and band 5.
bool ValueInBand(int band, int value)
{
    switch (band) {
    case 1: return value <= 0;
    case 2: return value <= 100000;
    case 3: return value <= 500000;
    case 4: return value <= 1000000;
    case 5: return value >= 1000000 && value <= 10000000;
    case 6: return value >= 10000000;
    default: return true;
    }
}

// Cuts the fraction off instead of rounding: 74.9 shows as 74.
std::string Whole(float value) { return std::to_string(int(value)); }

// Headings are locale keys. Both lists must have the same length, and ResultRow must deliver as
// many cells in the same order.
struct TView {
    std::vector<const char*> headings;
    std::vector<int> widths;
};

const TView& ViewColumns(int view)
{
    // Two positions ("DM/AM") and the three-letter headings take a little more than the player's name gives up.
    static const std::vector<int> kSkillWidths = {24, 138, 44, 32, 24, 24, 24, 24, 24, 24, 24, 24, 30};
    static const TView kViews[7] = {
        {{"tla_SquadNumber", "Player", "tla_Position", "short_Side", "tla_Appearances", "tla_Goals",
          "tla_ManOfTheMatch", "Form", "tla_Rating", "tla_Confidence", "tla_Energy"},
         {24, 134, 44, 32, 26, 24, 26, 84, 28, 24, 24}},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Tackling", "tla_Shooting", "tla_Passing",
          "tla_Dribbling", "tla_Heading", "tla_Crossing", "tla_SetPiece", "tla_Control", "tla_Energy"},
         kSkillWidths},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Pace", "tla_Acceleration", "tla_Strength",
          "tla_Stamina", "tla_Positioning", "tla_Vision", "tla_Flair", "tla_WeakFoot", "tla_Energy"},
         kSkillWidths},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Potential", "tla_Consistency", "tla_Aggression",
          "tla_Determination", "tla_Ego", "tla_Flamboyance", "tla_Intelligence", "tla_Confidence", "tla_Energy"},
         kSkillWidths},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_FreeTime", "tla_Gambling", "tla_Alcohol",
          "tla_Drugs", "Injury", "tla_Length", "tla_Age", "tla_Energy"},
         {24, 138, 44, 32, 24, 24, 24, 24, 48, 24, 24, 30}},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Bravery", "tla_Handling", "tla_Distribution",
          "tla_Reflexes", "tla_Agility", "tla_Aerial", "tla_Organisation", "tla_Control", "tla_Energy"},
         kSkillWidths},
        {{"Player", "tla_Position", "short_Side", "short_ContractExpires", "short_Wage", "short_TransferStatus",
          "short_Value", "Club"},
         {124, 40, 32, 45, 40, 60, 45, 90}},
    };
    // No selection (-1) falls back to view 0, the same choice FillSearchResultsTable makes for the
    // cells.
    return kViews[std::clamp(view, 0, 6)];
}

// Builds the cells for one player in the column order of ViewColumns. Adding or moving a column
// means changing both functions.
std::vector<std::string> ResultRow(const TPerson& p, int view)
{
    const std::string dash = "-";
    // The transfer view returns early because its columns do not begin with the four cells the
    // other views share.
    if (view == 6) {
        // A year of 1900 or earlier counts as no date and shows dashes.
        const std::string expires =
            p.m_ContractExpires.Year <= 1900 ? "--- --" : TDateTime::Get_String(p.m_ContractExpires, "MMM YY");
        return {p.GetFullName(),
                p.GetPosString(),
                p.GetSideString(),
                expires,
                TCurrency::GetStringShort(gCurrencyCode, float(p.m_Wage)),
                p.GetStringTransferStatus(),
                p.GetStringPlayerValue(),
                GetDbString("name", "club", p.m_Club)};
    }
    std::vector<std::string> row = {std::to_string(p.m_SquadNumber), p.GetFullName(), p.GetPosString(),
                                    p.GetSideString()};
    auto add = [&row](const std::vector<std::string>& cells) { row.insert(row.end(), cells.begin(), cells.end()); };
    switch (view) {
    case 1: {
        // Outfield skills are blanked only when neither position is an outfield one. With position
        // 1 and second position 5 a player shows numbers here and in view 5 as well.
        const bool keeper = p.m_Position < 2 && p.m_SecondPosition < 2;
        if (keeper) add({dash, dash, dash, dash, dash, dash, dash});
        else
            add({Whole(p.m_AbTacklingF), Whole(p.m_AbShootingF), Whole(p.m_AbPassingF), Whole(p.m_AbDribblingF),
                 Whole(p.m_AbHeadingF), Whole(p.m_AbCrossingF), Whole(p.m_AbSetPieceF)});
        add({Whole(p.m_AbControlF), Whole(p.m_EnergyF)});
        break;
    }
    case 2:
        add({Whole(p.m_AbPaceF), Whole(p.m_AbAccelerationF), Whole(p.m_AbStrengthF), Whole(p.m_AbStaminaF),
             Whole(p.m_AbPositioningF), Whole(p.m_AbVisionF), Whole(p.m_AbFlairF), Whole(p.m_AbWeakFootF),
             Whole(p.m_EnergyF)});
        break;
    case 3:
    case 4:
        // To fit the headings, these calls have to supply 9 cells for view 3 and 8 for view 4.
        add(SquadMentalAndHealthCells(p, view));
        break;
    case 5: {
        // One goalkeeping position is enough here. The cells read the same fields as view 1, since
        // each goalkeeping skill shares its field with an outfield skill.
        const bool keeper = p.m_Position == 1 || p.m_SecondPosition == 1;
        if (keeper)
            add({Whole(p.m_AbTacklingF), Whole(p.m_AbShootingF), Whole(p.m_AbPassingF), Whole(p.m_AbDribblingF),
                 Whole(p.m_AbHeadingF), Whole(p.m_AbCrossingF), Whole(p.m_AbSetPieceF)});
        else
            add({dash, dash, dash, dash, dash, dash, dash});
        add({Whole(p.m_AbControlF), Whole(p.m_EnergyF)});
        break;
    }
    default: {
        int started = 0, goals = 0, motm = 0;
        // Adds the three separate counters into one total for each of starts, goals and match
        // awards.
        for (int kind = 0; kind < 3; ++kind) {
            started += p.m_AppStarted[size_t(kind)];
            goals += p.m_Goals[size_t(kind)];
            motm += p.m_MOTM[size_t(kind)];
        }
        add({std::to_string(started), std::to_string(goals), std::to_string(motm), p.GetClubFormString(),
             p.GetAverageRatingClubString(), Whole(p.m_Confidence), Whole(p.m_EnergyF)});
        break;
    }
    }
    return row;
}

// Gives 1 even without results, so the clamp to 1..pages always has a valid range.
int PageCount() { return (int(gSearchResults.size()) + kSearchPageSize) / kSearchPageSize; }

// Shows another page of the matches already found, without a new query. The update comes first
// because it loads gPersonList, which the table is filled from.
void ShowPage()
{
    UpdateSearchResultsPage();
    FillSearchResultsTable();
}

} // namespace

// Gives an empty text when nothing is chosen or the item lies beyond the table. BuildSearchQuery
// skips a filter with such a column.
std::string GetSearchAttributeColumn()
{
    const vex_TComboBoxPtr& chooser = gh_searchfilterpanel_cmb_filterattribute;
    const int item = Selected(chooser);
    if (item < 0 || item >= int(std::size(kAttributes))) return "";
    return kAttributes[item].column;
}

// This is the text as displayed, and filters are found again by it in SetLow and SetHigh.
std::string GetSearchAttributeName()
{
    const vex_TComboBoxPtr& chooser = gh_searchfilterpanel_cmb_filterattribute;
    return Selected(chooser) < 0 ? "" : chooser->SelectedText();
}

int TFilter::AddFilter(const std::string& displayName, const std::string& column)
{
    // Choosing the same attribute again keeps the existing filter and its limits.
    for (const TFilter& filter : gSearchFilters)
        if (filter.displayname == displayName && filter.dbname == column) return 0;
    TFilter filter;
    filter.displayname = displayName;
    filter.dbname = column;
    // Item n of the limit choosers stands for 10 * n, so item 3 means 30. Without a selection the
    // default limit of TFilter stays.
    if (Selected(gh_searchfilterpanel_cmb_filterlow) >= 0) filter.low = 10 * Selected(gh_searchfilterpanel_cmb_filterlow);
    if (Selected(gh_searchfilterpanel_cmb_filterhigh) >= 0)
        filter.high = 10 * Selected(gh_searchfilterpanel_cmb_filterhigh);
    gSearchFilters.push_back(filter);
    RefreshSearchFilterList();
    return 0;
}

// Keeps low from rising above high by pulling high along: 20 to 50 with a new low of 70 becomes 70
// to 70. A name without a filter changes nothing.
int TFilter::SetLow(const std::string& displayName, int value)
{
    if (gSearchFilters.empty()) return 0;
    for (TFilter& filter : gSearchFilters)
        if (filter.displayname == displayName) {
            filter.low = value;
            if (filter.high < value) filter.high = value;
        }
    RefreshSearchFilterList();
    return 0;
}

// The mirror of SetLow: 50 to 90 with a new high of 30 becomes 30 to 30.
int TFilter::SetHigh(const std::string& displayName, int value)
{
    if (gSearchFilters.empty()) return 0;
    for (TFilter& filter : gSearchFilters)
        if (filter.displayname == displayName) {
            filter.high = value;
            if (filter.low > value) filter.low = value;
        }
    RefreshSearchFilterList();
    return 0;
}

int SetUpScreen_Search()
{
    WriteLog("SetUpScreen_Search");
    UpdateMenuBar();
    if (gh_personprofile) gh_personprofile->Show();
    if (const vex_TComboBoxPtr& value = gh_searchfilterpanel_cmb_filtervalue) {
        // Filled anew on each visit because the amounts are written in the current currency. The
        // item order has to match ValueInBand.
        value->ClearItems();
        value->AddItem(GetLocaleText("Any Value"), 0, {}, nullptr);
        value->AddItem(GetLocaleText("Free"), 0, {}, nullptr);
        for (const int top : {100000, 500000, 1000000})
            value->AddItem("0-" + TCurrency::GetStringShort(gCurrencyCode, float(top)), 0, {}, nullptr);
        value->AddItem(TCurrency::GetStringShort(gCurrencyCode, 1000000.0f) + "-" +
                           TCurrency::GetStringShort(gCurrencyCode, 10000000.0f),
                       0, {}, nullptr);
        value->AddItem(TCurrency::GetStringShort(gCurrencyCode, 10000000.0f) + "+", 0, {}, nullptr);
    }
    // Choosers never chosen show their first item, which is what they stand for.
    for (const vex_TComboBoxPtr& combo : {gh_searchfilterpanel_cmb_filterpos, gh_searchfilterpanel_cmb_filterside,
                                          gh_searchfilterpanel_cmb_filterage, gh_searchfilterpanel_cmb_filtervalue,
                                          gh_searchresultpanel_cmb_view})
        if (combo && combo->SelectedItem() < 0) combo->SelectItem(0);
    DrainEvents();
    // Matches kept from an earlier visit are used again; only an empty list starts a search.
    if (gSearchResults.empty()) RunSearch();
    SelectSearchResult();
    return 0;
}

// The steps depend on each other: the query fills gSearchResults, the page update loads people
// from it, and the table shows those people. The page number is kept and only limited to the new
// page count.
int RunSearch()
{
    WriteLog("RunSearch");
    SetSearchResultColumns();
    BuildSearchQuery();
    UpdateSearchResultsPage();
    FillSearchResultsTable();
    return 0;
}

// Name, side, position and attributes are filtered in SQL. Age and value are worked out for each
// row afterwards, since one depends on the game date and the other on a calculation from the rank.
int BuildSearchQuery()
{
    // Cleared before anything can fail, so a failed query leaves an empty list and not the old
    // matches.
    gSearchResults.clear();
    std::string sql = "SELECT id, dobyear, dobmonth, dobday, globalrankF FROM person WHERE simulate = 1 AND "
                      "classification = 0";
    // One entry for each question mark, in the order they appear in the statement.
    std::vector<std::string> patterns;
    const std::string name = gh_searchfilterpanel_txt_filtername ? gh_searchfilterpanel_txt_filtername->GetText() : "";
    if (!name.empty()) {
        // Splits at the first blank: "ab cd ef" looks for "ab" in the first name and "cd ef" in
        // the last name, or for the whole text in the known name.
        const size_t blank = name.find(' ');
        if (blank != std::string::npos) {
            sql += " AND ((firstname LIKE ? ESCAPE '\\' AND lastname LIKE ? ESCAPE '\\') OR knownname LIKE ? "
                   "ESCAPE '\\')";
            patterns = {ContainsPattern(name.substr(0, blank)), ContainsPattern(name.substr(blank + 1)),
                        ContainsPattern(name)};
        } else {
            sql += " AND (firstname LIKE ? ESCAPE '\\' OR lastname LIKE ? ESCAPE '\\' OR knownname LIKE ? "
                   "ESCAPE '\\')";
            patterns = {ContainsPattern(name), ContainsPattern(name), ContainsPattern(name)};
        }
    }
    // Codes 0, 1 and 2 each belong to one choice, while 3, 4 and 5 belong to two and 6 to all
    // three. A player with code 4 is therefore found under choices 1 and 2.
    switch (Selected(gh_searchfilterpanel_cmb_filterside)) {
    case 1: sql += " AND (side = 0 OR side = 3 OR side = 4 OR side = 6)"; break;
    case 2: sql += " AND (side = 2 OR side = 4 OR side = 5 OR side = 6)"; break;
    case 3: sql += " AND (side = 1 OR side = 3 OR side = 5 OR side = 6)"; break;
    default: break;
    }
    // A player also matches through his second position. The choices cover positions 1, 2 to 3, 4
    // to 6 and 7 to 8.
    switch (Selected(gh_searchfilterpanel_cmb_filterpos)) {
    case 1: sql += " AND (position = 1 OR secondposition = 1)"; break;
    case 2: sql += " AND ((position = 2 OR secondposition = 2) OR (position = 3 OR secondposition = 3))"; break;
    case 3:
        sql += " AND ((position = 4 OR secondposition = 4) OR (position = 5 OR secondposition = 5) OR (position = 6 "
               "OR secondposition = 6))";
        break;
    case 4: sql += " AND ((position = 7 OR secondposition = 7) OR (position = 8 OR secondposition = 8))"; break;
    default: break;
    }
    for (const TFilter& filter : gSearchFilters) {
        // Only the attribute table's columns ever reach the query.
        if (!IsAttributeColumn(filter.dbname)) {
            WriteLog("Search filter on an unknown column left out: " + filter.dbname, LOG_ERROR);
            continue;
        }
        // Both limits are exclusive: a filter of 40 to 60 takes 40.5 but neither 40 nor 60.
        sql += " AND (" + filter.dbname + " > " + std::to_string(filter.low) + " AND " + filter.dbname + " < " +
               std::to_string(filter.high) + ")";
    }
    // This order decides which players share a page, and SelectSearchResult counts rows by it.
    sql += " ORDER BY lastname, firstname";

    const int ageBand = Selected(gh_searchfilterpanel_cmb_filterage);
    const int valueBand = Selected(gh_searchfilterpanel_cmb_filtervalue);
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    if (!stmt) {
        WriteLog("BuildSearchQuery: " + gDB.LastError(), LOG_ERROR);
        return 0;
    }
    // SQLite numbers its parameters from 1, the vector from 0.
    for (size_t i = 0; i < patterns.size(); ++i) gDB.Bind(stmt, int(i) + 1, patterns[i]);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TDateTime birth;
        birth.Set_DateSerial(gDB.PInt(stmt, "dobyear"), gDB.PInt(stmt, "dobmonth"), gDB.PInt(stmt, "dobday"));
        const int age = GetAgeAtGameDate(birth);
        // The value is derived from the world rank here and not read from a stored amount.
        const int value = GetBandedAmount(int(gDB.PFloat(stmt, "globalrankF")));
        if (AgeInBand(ageBand, age) && ValueInBand(valueBand, value)) gSearchResults.push_back(gDB.P(stmt, "id"));
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

// Reads the view chooser itself, so it has to run again whenever the view changes; RunSearch does
// this before filling rows.
int SetSearchResultColumns()
{
    const vex_TTablePtr& table = gh_searchresultpanel_tbl_searchresults;
    if (!table) return 0;
    const TView& view = ViewColumns(Selected(gh_searchresultpanel_cmb_view));
    std::vector<std::string> headings;
    for (const char* key : view.headings) headings.push_back(GetLocaleText(key));
    table->SetColumnTextAll(headings);
    table->SetColumnWidthAll(view.widths);
    return 0;
}

// Turns gSearchPage into a valid page and loads its people into gPersonList. Whoever changes the
// page only sets the number and leaves the limits to this function.
int UpdateSearchResultsPage()
{
    gPersonList.clear();
    const int pages = PageCount();
    // Has to come before the clamp, which would turn 0 into page 1.
    if (gSearchPage == 0) gSearchPage = pages;
    gSearchPage = std::clamp(gSearchPage, 1, pages);
    // With a page size of 20, page 3 would start at index 40. The second loop condition ends a
    // last page that is not full.
    const size_t first = size_t(gSearchPage - 1) * kSearchPageSize;
    for (size_t i = first; i < first + kSearchPageSize && i < gSearchResults.size(); ++i)
        SelectPersonById(std::stoi(gSearchResults[i]));
    // The additional tables are read only for the people on this page, not for all matches.
    for (const TPersonPtr& person : gPersonList) person->SelectPersonExtraTables(0);
    if (gh_searchresultpanel_lbl_searchpage)
        gh_searchresultpanel_lbl_searchpage->SetText(GetLocaleText("Page") + " " + std::to_string(gSearchPage) + "/" +
                                                     std::to_string(pages) + "   " + GetLocaleText("Results") +
                                                     ": " + std::to_string(gSearchResults.size()));
    return 0;
}

int FillSearchResultsTable()
{
    const vex_TTablePtr& table = gh_searchresultpanel_tbl_searchresults;
    if (!table) return 0;
    table->ClearItems();
    DrainEvents();
    const int view = std::max(Selected(gh_searchresultpanel_cmb_view), 0);
    // Rows follow the order of gPersonList. SelectSearchResult turns a row number straight into an
    // index of gSearchResults, so rows must not be sorted or left out here.
    for (const TPersonPtr& person : gPersonList) table->AddItem(ResultRow(*person, view), 0);
    return 0;
}

int SearchFirstPage()
{
    gSearchPage = 1;
    ShowPage();
    return 0;
}

int SearchPrevPage()
{
    // Before the first page comes the last: page 0 stands for it.
    gSearchPage -= 1;
    ShowPage();
    return 0;
}

int SearchNextPage()
{
    // Going past the last page has no effect, because UpdateSearchResultsPage limits the number
    // again.
    gSearchPage += 1;
    ShowPage();
    return 0;
}

int SearchLastPage()
{
    gSearchPage = 0;
    ShowPage();
    return 0;
}

int SelectSearchResult()
{
    const vex_TTablePtr& table = gh_searchresultpanel_tbl_searchresults;
    int row = table ? table->SelectedItem() : -1;
    // With no row selected the first one is taken, so the profile has someone to show when the
    // screen opens.
    if (row < 0) {
        row = 0;
        if (table) table->SelectItem(0);
        DrainEvents();
    }
    // With a page size of 20, row 4 of page 3 would be index 44. The max covers a page number
    // still at 0.
    const int index = (std::max(gSearchPage, 1) - 1) * kSearchPageSize + row;
    // An index outside the list, as with no matches, gives 0. The person and club chosen before
    // then stay, and the profile shows that person.
    const int id = index >= 0 && index < int(gSearchResults.size()) ? std::stoi(gSearchResults[size_t(index)]) : 0;
    if (id != 0) {
        gMyPerson = SelectPerson(id, 0, 0);
        // A player without a club clears gMyClub, so the previous player's club does not remain.
        gMyClub = gMyPerson && gMyPerson->m_Club > 0 ? SelectClub(gMyPerson->m_Club, 0, 0) : nullptr;
    }
    SetUpPanel_PersonProfile(gMyPerson);
    return 0;
}

int SearchViewSelected()
{
    // Runs the whole search and not just the table, so filters changed since the last search take
    // effect too.
    if (Selected(gh_searchresultpanel_cmb_view) >= 0) RunSearch();
    return 0;
}

int SelectSearchAttribute()
{
    // The filter is listed at once, but the results stay as they are until the next RunSearch.
    if (Selected(gh_searchfilterpanel_cmb_filterattribute) >= 0)
        TFilter::AddFilter(GetSearchAttributeName(), GetSearchAttributeColumn());
    return 0;
}

int SetSearchFilterLow()
{
    const int low = Selected(gh_searchfilterpanel_cmb_filterlow);
    if (low < 0) return 0;
    TFilter::SetLow(GetSearchAttributeName(), 10 * low);
    const int high = Selected(gh_searchfilterpanel_cmb_filterhigh);
    // SetLow has already raised the filter's high limit, and the chooser now follows: low item 7
    // with high item 5 moves high to 7. Draining keeps this move from being handled as a choice by
    // the user.
    if (high >= 0 && high < low) {
        gh_searchfilterpanel_cmb_filterhigh->SelectItem(low);
        DrainEvents();
    }
    return 0;
}

int SetSearchFilterHigh()
{
    const int high = Selected(gh_searchfilterpanel_cmb_filterhigh);
    if (high < 0) return 0;
    TFilter::SetHigh(GetSearchAttributeName(), 10 * high);
    const int low = Selected(gh_searchfilterpanel_cmb_filterlow);
    // No selection in the low chooser is -1 and never exceeds high, so it needs no check of its
    // own.
    if (low > high) {
        gh_searchfilterpanel_cmb_filterlow->SelectItem(high);
        DrainEvents();
    }
    return 0;
}

// Clears the filters but not the matches, which stay on screen until the next search.
int ResetSearch()
{
    if (gh_searchfilterpanel_txt_filtername) gh_searchfilterpanel_txt_filtername->SetText("");
    for (const vex_TComboBoxPtr& combo : {gh_searchfilterpanel_cmb_filterpos, gh_searchfilterpanel_cmb_filterside,
                                          gh_searchfilterpanel_cmb_filterage, gh_searchfilterpanel_cmb_filtervalue})
        if (combo) combo->SelectItem(0);
    // These three have no item that means "any", so they are left without a selection.
    for (const vex_TComboBoxPtr& combo : {gh_searchfilterpanel_cmb_filterattribute, gh_searchfilterpanel_cmb_filterlow,
                                          gh_searchfilterpanel_cmb_filterhigh})
        Deselect(combo);
    DrainEvents();
    gSearchFilters.clear();
    RefreshSearchFilterList();
    return 0;
}

// Rebuilds the whole table from gSearchFilters. The display name has to stay in column 0, where
// ApplySearchFilter and RemoveSearchFilter read it back.
int RefreshSearchFilterList()
{
    const vex_TTablePtr& table = gh_searchfilterpanel_tbl_filters;
    if (!table) return 0;
    table->ClearItems();
    for (const TFilter& filter : gSearchFilters)
        table->AddItem({filter.displayname, std::to_string(filter.low), std::to_string(filter.high)}, 0);
    return 0;
}

// Sets the three choosers to an existing filter. The queue is drained after each step so that no
// handler takes the half-set choosers for new input and alters the filters.
int ShowSearchFilter(const std::string& displayName, int low, int high)
{
    if (const vex_TComboBoxPtr& attribute = gh_searchfilterpanel_cmb_filterattribute)
        for (int item = 0; item < attribute->CountItems(); ++item)
            if (attribute->GetText(item) == displayName) {
                attribute->SelectItem(item);
                break;
            }
    DrainEvents();
    // Only multiples of ten from 0 to 100 have an item: 40 selects item 4, while 45 leaves the
    // chooser as it was.
    if (low % 10 == 0 && low >= 0 && low <= 100 && gh_searchfilterpanel_cmb_filterlow)
        gh_searchfilterpanel_cmb_filterlow->SelectItem(low / 10);
    DrainEvents();
    if (high % 10 == 0 && high >= 0 && high <= 100 && gh_searchfilterpanel_cmb_filterhigh)
        gh_searchfilterpanel_cmb_filterhigh->SelectItem(high / 10);
    DrainEvents();
    return 0;
}

int ApplySearchFilter()
{
    const vex_TTablePtr& table = gh_searchfilterpanel_tbl_filters;
    if (!table || table->SelectedItem() < 0) return 0;
    const std::string name = table->GetText(table->SelectedItem(), 0);
    // Looping over a copy stays valid even if setting the choosers should change gSearchFilters.
    const std::vector<TFilter> filters = gSearchFilters;
    for (const TFilter& filter : filters)
        if (filter.displayname == name) ShowSearchFilter(filter.displayname, filter.low, filter.high);
    return 0;
}

int RemoveSearchFilter()
{
    const vex_TTablePtr& table = gh_searchfilterpanel_tbl_filters;
    if (!table || table->SelectedItem() < 0) return 0;
    // The name is copied before the selection is cleared, since the row number is lost after that.
    const std::string name = table->GetText(table->SelectedItem(), 0);
    // Removes every filter with this display name, whatever its column.
    std::erase_if(gSearchFilters, [&name](const TFilter& filter) { return filter.displayname == name; });
    table->SelectItem(-1);
    DrainEvents();
    RefreshSearchFilterList();
    return 0;
}
