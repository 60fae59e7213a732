/*
 * Fills the statistics table and the abilities panel of a person. The statistics table gets five
 * fixed rows, one per kind, then the user's club spells, and last the ban and booking marks. The
 * abilities are numbered 1 to 20, and that one numbering links the database columns, the bars and
 * the table cells, so the lists must stay in the same order. Bars and table are both filled on
 * each set-up, while gAttributeViewTable decides which of them is visible.
 */
#include "screens/PersonStats.h"

#include <sqlite3.h>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/NewsItem.h"
#include "data/ClubQueries.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Table.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "shell/AssetLoaders.h"

// Shared by ToggleAttributeView, which flips it, and UpdateAttributeView, which takes any non-zero
// value as the table view. It outlasts a change of person, so the chosen view stays.
int gAttributeViewTable = 0;

namespace {

std::string Str(int v) { return std::to_string(v); }

// Ability n is at index n - 1, and AbilityBars lists its bars in the same order. Moving an entry
// in one list alone would show a value on the wrong bar.
const char* const kAbilityColumns[20] = {
    "tacklingF", "shootingF", "passingF", "dribblingF", "headingF",    "crossingF",   "setpieceF",
    "controlF",  "paceF",     "accelerationF", "strengthF", "staminaF", "positioningF", "visionF",
    "flairF",    "weakfootF", "potentialF",    "consistency", "aggression", "determination"};

// Built anew on each call, so it holds the gadget handles as they are at that moment; entries can
// be null and callers check them.
std::vector<vex_TProgressBarPtr> AbilityBars()
{
    return {gh_personabilities_prg_tackling,    gh_personabilities_prg_shooting,    gh_personabilities_prg_passing,
            gh_personabilities_prg_dribbling,   gh_personabilities_prg_heading,     gh_personabilities_prg_crossing,
            gh_personabilities_prg_setpiece,    gh_personabilities_prg_control,     gh_personabilities_prg_pace,
            gh_personabilities_prg_acceleration, gh_personabilities_prg_strength,   gh_personabilities_prg_stamina,
            gh_personabilities_prg_positioning, gh_personabilities_prg_vision,      gh_personabilities_prg_flair,
            gh_personabilities_prg_weakfoot,    gh_personabilities_prg_potential,   gh_personabilities_prg_consistency,
            gh_personabilities_prg_aggression,  gh_personabilities_prg_determination};
}

// Turns a rating total into an average: 36.5 over 5 appearances gives 7.3. No appearances gives
// "0.0" and avoids dividing by zero.
std::string RatingText(float sum, int apps)
{
    return apps < 1 ? "0.0" : FloatToText(sum / static_cast<float>(apps), 1);
}

} // namespace

// Gives 0 for a number outside 1 to 20. Fractions are cut, not rounded, up to the limit below.
int GetShownAbility(int personId, int n)
{
    if (n < 1 || n > 20) return 0;
    const float value = GetDbFloat(kAbilityColumns[n - 1], "person", personId);
    // 99.4 still reads 99; from 99.5 the value reads as the full 100.
    int shown = value >= 99.5f ? 100 : static_cast<int>(value);
    // Flair of the user's own player rises by half the alcohol value: a stored 62.7 with alcohol
    // 15 is 62 + 7.5, shown as 69.
    if (n == 15 && personId == gMyPersonId && gMyPersonId > 0)
        shown = static_cast<int>(static_cast<float>(shown) + GetDbFloat("alcohol", "personhealth", personId) / 2.0f);
    // A negative potential in the database is shown as 0; the stored value stays as it is.
    if (n == 17 && value < 0) shown = 0;
    return shown;
}

// Clears and refills the whole table, so repeated calls do not pile up rows. A goalkeeper,
// position 1, gets other headings for five of the fourteen columns; the number of columns stays
// the same.
int SetUpPanel_PersonStats(const std::shared_ptr<TPerson>& person)
{
    const auto& table = gh_personstats_tbl_playerstats;
    if (!person || !table) return 0;
    table->ClearItems();
    DrainGuiEvents();
    const bool keeper = person->m_Position == 1;
    const std::vector<std::string> keys = {
        "Stats",      "tla_Appearances", "tla_Substitutions",
        keeper ? "tla_Conceded" : "tla_Goals", keeper ? "tla_CleanSheets" : "tla_Hattricks",
        keeper ? "tla_1v1" : "tla_Tackles",     "tla_Passes", keeper ? "tla_Saves" : "tla_Shots",
        "tla_Assists", "tla_ManOfTheMatch", "tla_YellowCards", "tla_RedCards", "Form", "tla_Rating"};
    std::vector<std::string> headings;
    for (const auto& key : keys) headings.push_back(GetLocaleText(key));
    table->SetColumnTextAll(headings);
    for (int kind = 0; kind <= 4; ++kind) {
        std::vector<std::string> cells = SelectPersonStats(person->m_Id, kind);
        if (!cells.empty()) cells[0] = GetLocaleText(cells[0]);
        // A kind without data still gets a row with one empty cell. That keeps row number and kind
        // equal, which the marks set further down by kind depend on.
        table->AddItem(cells.empty() ? std::vector<std::string>{""} : cells, kind);
    }
    if (gMyPersonId > 0 && person->m_Id == gMyPersonId) AddClubHistoryRows();
    // Loaded on the first call only and then kept for all later ones.
    static const TImagePtr red = LoadMyImage("Skin/Graphics/Buttons/tbl_Red.png");
    static const TImagePtr yellow = LoadMyImage("Skin/Graphics/Buttons/tbl_Yel.png");
    table->SetImageWidth(0, 6);
    person->SelectPersonStats(0);
    // A ban outranks yellow cards, so red wins when both apply. Row 0 turns yellow at exactly 4
    // yellows, while rows 2 and 3 do so from the first.
    if (person->m_CurrentBan[0] > 0) table->SetImage(0, 0, red);
    else if (person->m_CurrentYellows[0] == 4) table->SetImage(0, 0, yellow);
    for (int kind : {2, 3}) {
        if (person->m_CurrentBan[kind] > 0) table->SetImage(kind, 0, red);
        else if (person->m_CurrentYellows[kind] > 0) table->SetImage(kind, 0, yellow);
    }
    return 0;
}

// Appends to the table without clearing it, so it has to run after the five fixed rows are in.
// Each row's cells follow the fourteen headings set by SetUpPanel_PersonStats.
int AddClubHistoryRows()
{
    const auto& table = gh_personstats_tbl_playerstats;
    if (!table) return 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM personstatsclubhistory ORDER BY rowid");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        auto I = [stmt](const char* column) { return gDB.PInt(stmt, column); };
        const int club = I("clubid");
        const int apps = I("started") + I("sub");
        // A club id below 1 marks a loan spell and its positive counterpart is the club: -12 is a
        // loan at club 12. Appearances are starts plus substitutions, so 20 and 5 give 25.
        std::vector<std::string> cells = {GetDbString("name", "club", club < 1 ? -club : club), Str(apps)};
        for (const char* column : {"sub", "goals", "hattricks", "tackles", "passes", "shots", "assists", "motm",
                                   "yellows", "reds"})
            cells.push_back(Str(I(column)));
        const int fee = I("fee");
        // This cell falls under the Form heading: a loan shows the loan word, a paid transfer its
        // fee, and any other spell stays empty.
        cells.push_back(club < 1 ? GetLocaleText("Loan")
                                 : fee > 0 ? TCurrency::GetStringShort(gCurrencyCode, static_cast<float>(fee)) : "");
        // The averagerating column is treated as a total and is divided by the appearances here.
        cells.push_back(RatingText(gDB.PFloat(stmt, "averagerating"), apps));
        table->AddItem(cells, club);
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

// Applies the current view first, then places the panel and fills both bars and table, so a later
// switch of view finds either one ready.
int SetUpPanel_PersonAttributes(const std::shared_ptr<TPerson>& person)
{
    if (!person) return 0;
    UpdateAttributeView();
    ShowIf(gh_personabilities, true);
    TNewsItem::ListNewsItems(3);
    if (gh_personabilities) {
        if (CurrentScreenName() == "matchscreen") {
            // The match screen gets the panel centred: on a screen 1280 wide a panel of 780 starts
            // at 640 - 390 = 250. Other screens use a fixed place from the screen offset.
            gh_personabilities->PositionGadget(gScreenWidth / 2 - static_cast<int>(gh_personabilities->gW / 2),
                                               gScreenHeight / 2 - static_cast<int>(gh_personabilities->gH / 2));
        } else {
            gh_personabilities->PositionGadget(ScreenOffsetX() + 10, ScreenOffsetY() + 310);
        }
    }
    // Index 0 stays unused so that the index is the ability number itself.
    int shown[21] = {};
    for (int n = 1; n <= 20; ++n) shown[n] = GetShownAbility(person->m_Id, n);
    const auto& table = gh_personabilities_tbl_playerabilities;
    if (table) {
        table->ClearItems();
        DrainGuiEvents();
    }
    const bool keeper = GetDbInt("position", "person", person->m_Id) == 1;
    static const char* const kKeeper[7] = {"Bravery", "Handling", "Distribution", "Reflexes", "Agility", "Aerial",
                                           "Organisation"};
    static const char* const kOutfield[7] = {"Tackling", "Shooting", "Passing", "Dribbling", "Heading", "Crossing",
                                             "Set Pieces"};
    const auto bars = AbilityBars();
    // Goalkeepers use the same first seven abilities under other names: the tackling column, for
    // example, is labelled Bravery. The names change on each call, since the same bars serve both
    // kinds of player.
    for (int i = 0; i < 7; ++i)
        if (bars[size_t(i)]) bars[size_t(i)]->SetText(GetLocaleText(keeper ? kKeeper[i] : kOutfield[i]));
    if (table) {
        const char* const* first = keeper ? kKeeper : kOutfield;
        static const char* const kRest[4][3] = {{"Positioning", "Pace", "Potential"},
                                                {"Vision", "Acceleration", "Consistency"},
                                                {"Flair", "Strength", "Aggression"},
                                                {"Weak Foot", "Stamina", "Determination"}};
        // Ability numbers for the five name and value pairs of each row. Row 0 reads 1, 5, 13, 9,
        // 17: tackling, heading, positioning, pace, potential. The order must match the labels
        // built in the loop.
        static const int kNumbers[4][5] = {{1, 5, 13, 9, 17}, {2, 6, 14, 10, 18}, {3, 7, 15, 11, 19}, {4, 8, 16, 12, 20}};
        for (int r = 0; r < 4; ++r) {
            // The name lists hold seven entries, so the last row has no first[7] to read and takes
            // Control, ability 8, for both kinds of player.
            const std::string second = r < 3 ? first[4 + r] : "Control";
            const std::string labels[5] = {first[r], second, kRest[r][0], kRest[r][1], kRest[r][2]};
            std::vector<std::string> cells;
            for (int k = 0; k < 5; ++k) {
                cells.push_back(GetLocaleText(labels[k]));
                cells.push_back(Str(shown[kNumbers[r][k]]));
            }
            table->AddItem(cells, r);
        }
    }
    for (int n = 1; n <= 20; ++n)
        if (bars[size_t(n - 1)]) bars[size_t(n - 1)]->SetValue(shown[n]);
    return 0;
}

// The table and the group of bars with their four headings are always set to opposite visibility.
// Only visibility changes here, not the values.
int UpdateAttributeView()
{
    const bool table = gAttributeViewTable != 0;
    ShowIf(gh_personabilities_tbl_playerabilities, table);
    for (const auto& label : {gh_personabilities_lbl_skills, gh_personabilities_lbl_physical,
                              gh_personabilities_lbl_tactec, gh_personabilities_lbl_mental})
        ShowIf(label, !table);
    for (const auto& bar : AbilityBars()) ShowIf(bar, !table);
    return 0;
}

// Runs the full set-up for gMyPerson rather than just switching visibility, so the values are read
// again with each change of view.
int ToggleAttributeView()
{
    gAttributeViewTable = gAttributeViewTable ? 0 : 1;
    return SetUpPanel_PersonAttributes(gMyPerson);
}
