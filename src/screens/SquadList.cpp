/*
 * Turns a club's squad into the rows of the squad table and the matching items of the title
 * panel's player chooser. A rebuild loads the squad if needed, sorts it, and sends each person
 * through the position filter and then the side filter, which adds the row itself. The id list,
 * the chooser and the table grow together, so one index means the same person in the three of
 * them, and the selection handlers rely on that to get from an index back to a person. The view
 * number picks headings, widths and cells from separate switches, which must agree on the column
 * order.
 */
#include "screens/SquadList.h"

#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "match/TGameObject.h"
#include "platform/Log.h"
#include "screens/ClubScreen.h"
#include "screens/PersonScreen.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/SquadSelect.h"
#include "screens/TacticsBoard.h"
#include "shell/AssetLoaders.h"


namespace {

// The quick match flag counts only while the engine status is nonzero; the flag alone does not
// switch the views.
bool QuickMatchRunning() { return GetEngineStatus() != 0 && gClubMatchView.quickMatch != 0; }

// A missing chooser counts as item 0. A chooser without a selection can give a negative index, so
// callers clamp it or let it fall into their default case.
int SelectedIndex(const vex_TComboBoxPtr& combo) { return combo ? combo->SelectedItem() : 0; }

// The view of the table: the chooser's index, or in a quick match its four items as views 1, 2, 3 and 5.
int CurrentView()
{
    // A negative index becomes view 0 here, before it can be used as an array index below.
    int view = std::max(0, SelectedIndex(gh_clubsquad_cmb_view));
    if (QuickMatchRunning()) {
        static const int kQuick[] = {1, 2, 3, 5};
        // Item 3 is GoalKeeping in a quick match and must become view 5, while outside one item 3
        // is Mental and stays 3. The min keeps a larger index left from the seven-item list inside
        // the four entries.
        view = kQuick[std::min(view, 3)];
    }
    // View 6 is the contract view, which the switches below handle as their default case.
    return std::min(view, 6);
}

// The fraction is cut off, not rounded: 74.9 shows as "74".
std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

// The number appears as soon as one of the two positions is 2 or higher. Positions 1 and 0 give
// "-", positions 1 and 7 give the value.
std::string SkillOrDash(const TPerson& p, float value)
{
    return (p.m_Position < 2 && p.m_SecondPosition < 2) ? "-" : Whole(value);
}

// The second position is enough, so a person with positions 5 and 1 has numbers in both the skill
// view and the goalkeeping view.
bool IsKeeper(const TPerson& p) { return p.m_Position == 1 || p.m_SecondPosition == 1; }

// The headings are locale keys, translated only when a row is added. Both vectors run in column
// order, from the first column on.
struct TViewColumns {
    std::vector<std::string> headings;
    std::vector<int> widths;
};

// The headings must stand in the same order as the cells SquadRowCells builds for the same view
// number. A column added in one place needs its partner in the other, and a width here.
TViewColumns ViewColumns(int view)
{
    const bool national = gMyClub && gMyClub->m_NationalTeam;
    const std::vector<std::string> first = {"tla_Position", "Player", "tla_Position", "Side"};
    // The first column holds a line-up place ("AMR"): 30 pixels hold it in the game's font.
    const std::vector<int> skillWidths = {30, 134, 42, 32, 24, 24, 24, 24, 24, 24, 24, 24, 30};
    // Puts the four shared columns in front, as SquadRowCells does with its own first four cells.
    // The contract view goes without them because it has no line-up place and starts with the
    // name.
    auto with = [&](std::vector<std::string> rest) {
        std::vector<std::string> all = first;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    switch (view) {
    // Eleven headings stand against thirteen widths here; the last two widths are 0, which brings
    // the list to the same length as that of the skill views.
    case 0:
        return {with({"tla_Appearances", "tla_Goals", "tla_ManOfTheMatch",
                      national ? "tla_InternationalForm" : "Form", "tla_Rating", "tla_Confidence", "tla_Energy"}),
                {30, 124, 42, 32, 25, 25, 25, 84, 29, 25, 25, 0, 0}};
    case 1:
        return {with({"tla_Tackling", "tla_Shooting", "tla_Passing", "tla_Dribbling", "tla_Heading", "tla_Crossing",
                      "tla_SetPiece", "tla_Control", "tla_Energy"}),
                skillWidths};
    case 2:
        return {with({"tla_Pace", "tla_Acceleration", "tla_Strength", "tla_Stamina", "tla_Positioning", "tla_Vision",
                      "tla_Flair", "tla_WeakFoot", "tla_Energy"}),
                skillWidths};
    case 3:
        return {with({"tla_Potential", "tla_Consistency", "tla_Aggression", "tla_Determination", "tla_Ego",
                      "tla_Flamboyance", "tla_Intelligence", "tla_Confidence", "tla_Energy"}),
                skillWidths};
    case 4:
        return {with({"tla_FreeTime", "tla_Gambling", "tla_Alcohol", "tla_Drugs", "Injury", "tla_Length", "tla_Age",
                      "tla_Energy"}),
                {30, 134, 42, 32, 25, 25, 25, 24, 48, 24, 24, 30}};
    case 5:
        return {with({"tla_Bravery", "tla_Handling", "tla_Distribution", "tla_Reflexes", "tla_Agility", "tla_Aerial",
                      "tla_Organisation", "tla_Control", "tla_Energy"}),
                skillWidths};
    // View 6 lands here and brings its complete heading list, nine columns with no line-up place
    // and no energy.
    default:
        return {{"Player", "tla_Position", "short_Side", "short_ContractExpires", "short_Wage", "short_TransferStatus",
                 "short_ClauseMinFee", "short_Clause", "short_Value"},
                {134, 40, 34, 42, 40, 56, 42, 42, 42}};
    }
}

TImagePtr Icon(const char* file)
{
    return LoadMyImage(std::string("Skin/Graphics/Buttons/") + file);
}

// The status icon of the row, null when none applies.
TImagePtr RowIcon(const TPerson& p)
{
    // The four icons are loaded at the first call and then kept, so adding further rows does not
    // load them again.
    static const TImagePtr injured = Icon("tbl_Inj.png");
    static const TImagePtr booked = Icon("tbl_Yel.png");
    static const TImagePtr red = Icon("tbl_Red.png");
    static const TImagePtr called = Icon("tbl_Int.png");
    // The first test that holds decides, so the order is the priority: an injured person with a
    // yellow card shows the injury. Two yellows in the match count as a red.
    if (p.m_MatchInjured == 1 || p.m_InjuryLength > 0) return injured;
    if (p.m_MatchYellows == 1) return booked;
    if (p.m_MatchReds > 0 || p.m_MatchYellows == 2 || p.GetCurrentBan() != 0) return red;
    // The call-up icon is left out when the user's own club is a national team.
    if (!(gMyClub && gMyClub->m_NationalTeam) && p.m_InternationalSelection) return called;
    return nullptr;
}

// Either position may match, so a person with positions 3 and 7 is listed under item 2 as well as
// item 4. Item 0 and a chooser without a selection let everybody through.
bool PassesPositionFilter(const TPerson& p)
{
    auto either = [&](std::initializer_list<int> positions) {
        for (int position : positions)
            if (p.m_Position == position || p.m_SecondPosition == position) return true;
        return false;
    };
    switch (SelectedIndex(gh_clubsquad_cmb_filterpos)) {
    case 1: return either({1});
    case 2: return either({2, 3});
    case 3: return either({4, 5, 6});
    case 4: return either({7, 8});
    default: return true;
    }
}

// Makes the person of the id current and shows him as the chooser and the table do.
TPersonPtr LoadCurrentPerson(int id)
{
    const TPersonPtr person = SelectPerson(id, 0, 0);
    // When the id finds nobody, the former current person stays and the caller gets null.
    if (person) gMyPerson = person;
    return person;
}

} // namespace

// The order must match the headings of views 3 and 4, less the four shared columns: nine cells for
// view 3, eight for view 4. Float values go through Whole and lose their fraction.
std::vector<std::string> SquadMentalAndHealthCells(const TPerson& p, int view)
{
    if (view == 3)
        return {Whole(p.m_AbPotentialF), std::to_string(p.m_AbConsistency), std::to_string(p.m_AbAggression),
                std::to_string(p.m_AbDetermination), std::to_string(p.m_Ego), std::to_string(p.m_Flamboyance),
                std::to_string(p.m_Intelligence), Whole(p.m_Confidence), Whole(p.m_EnergyF)};
    if (view == 4)
        return {Whole(p.m_FreeTime), Whole(p.m_Gambling), Whole(p.m_Alcohol), Whole(p.m_Drugs),
                GetInjuryTypeText(p.m_InjuryType), GetInjuryLengthShortText(p.m_InjuryLength),
                std::to_string(p.GetAge()), Whole(p.m_EnergyF)};
    return {};
}

// Builds the four shared cells first and appends those of the view; the contract view throws the
// shared ones away and lists its own.
std::vector<std::string> SquadRowCells(const TPerson& p, int view)
{
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    // Stands in when the club has no formation, so that the position name can still be asked for.
    const TFormation noFormation;
    const std::string place =
        GetFormationPositionName(p.m_SelectionNo, club->m_Formation ? *club->m_Formation : noFormation);
    const std::vector<std::string> first = {place, p.GetFullName(), p.GetPosString(), p.GetSideString()};
    std::vector<std::string> cells = first;
    auto add = [&](const std::vector<std::string>& rest) { cells.insert(cells.end(), rest.begin(), rest.end()); };
    switch (view) {
    case 0: {
        int apps = 0, goals = 0, motm = 0;
        float rating = 0;
        const bool national = club->m_NationalTeam != 0;
        // A national team counts only kind 3; a club adds up kinds 0, 1 and 2.
        for (int kind = national ? 3 : 0; kind <= (national ? 3 : 2); ++kind) {
            apps += p.m_AppStarted[kind] + p.m_AppOnAsSub[kind];
            goals += p.m_Goals[kind];
            motm += p.m_MOTM[kind];
            // The sum is divided by the appearances below, so the field is treated as a total in
            // spite of its name: 68 over 10 appearances shows 6.8.
            rating += static_cast<float>(p.m_AverageRating[kind]);
        }
        // Without appearances the text is fixed, which avoids a division by zero.
        add({std::to_string(apps), std::to_string(goals), std::to_string(motm), p.GetClubFormString(),
             apps == 0 ? "0.0" : FloatToText(rating / static_cast<float>(apps), 1), Whole(p.m_Confidence),
             Whole(p.m_EnergyF)});
        break;
    }
    case 1:
        // Control and energy are shown for keepers too; only the seven skills before them can
        // become a dash.
        add({SkillOrDash(p, p.m_AbTacklingF), SkillOrDash(p, p.m_AbShootingF), SkillOrDash(p, p.m_AbPassingF),
             SkillOrDash(p, p.m_AbDribblingF), SkillOrDash(p, p.m_AbHeadingF), SkillOrDash(p, p.m_AbCrossingF),
             SkillOrDash(p, p.m_AbSetPieceF), Whole(p.m_AbControlF), Whole(p.m_EnergyF)});
        break;
    case 2:
        // Flair is raised by half the alcohol value, and its own fraction is cut before the sum:
        // flair 70.8 with alcohol 15 gives 70 + 7.5 and shows "77", not "78".
        add({Whole(p.m_AbPaceF), Whole(p.m_AbAccelerationF), Whole(p.m_AbStrengthF), Whole(p.m_AbStaminaF),
             Whole(p.m_AbPositioningF), Whole(p.m_AbVisionF),
             Whole(static_cast<float>(static_cast<int>(p.m_AbFlairF)) + p.m_Alcohol / 2.0f),
             Whole(p.m_AbWeakFootF), Whole(p.m_EnergyF)});
        break;
    case 3:
    case 4:
        add(SquadMentalAndHealthCells(p, view));
        break;
    case 5:
        // Keepers keep their special skills in the fields of the outfield skills: Bravery shows
        // the tackling field, Handling the shooting field, and so on to Organisation with the set
        // piece field. For others seven dashes fill these columns, so that Control and Energy stay
        // under their headings.
        if (IsKeeper(p))
            add({Whole(p.m_AbTacklingF), Whole(p.m_AbShootingF), Whole(p.m_AbPassingF), Whole(p.m_AbDribblingF),
                 Whole(p.m_AbHeadingF), Whole(p.m_AbCrossingF), Whole(p.m_AbSetPieceF)});
        else
            add({"-", "-", "-", "-", "-", "-", "-"});
        add({Whole(p.m_AbControlF), Whole(p.m_EnergyF)});
        break;
    default: {
        // A year up to 1900 is taken as no expiry date and shows dashes.
        const std::string expires = p.m_ContractExpires.Year <= 1900
                                        ? "--- --"
                                        : TDateTime::Get_String(p.m_ContractExpires, "MMM YY");
        // One letter stands for each clause that is set, in a fixed order: the big club and
        // relegation clauses together give "B R".
        const std::string clauses = std::string(p.m_ClauseBigClub ? "B " : "") + (p.m_ClauseManagerJob ? "M " : "") +
                                    (p.m_ClauseRelegation ? "R" : "");
        // Assigned, not added: this view has its own layout, so the four shared cells must go.
        cells = {p.GetFullName(),
                 p.GetPosString(),
                 p.GetSideString(),
                 expires,
                 TCurrency::GetStringShort(gCurrencyCode, static_cast<float>(p.m_Wage)),
                 p.GetStringTransferStatus(),
                 p.m_ClauseMinFee > 0 ? TCurrency::GetStringShort(gCurrencyCode, static_cast<float>(p.m_ClauseMinFee))
                                      : "",
                 clauses,
                 p.GetStringPlayerValue()};
        break;
    }
    }
    return cells;
}

// The order of the items is what CurrentView translates back into a view number. Changing either
// list here means changing the mapping there and the switches over the view.
int UpdateSquadViewComboList()
{
    const auto& combo = gh_clubsquad_cmb_view;
    if (!combo) return 0;
    combo->ClearItems();
    const std::vector<const char*> views =
        QuickMatchRunning() ? std::vector<const char*>{"Skills", "PhyTacTec", "Mental", "GoalKeeping"}
                            : std::vector<const char*>{"Form", "Skills", "PhyTacTec", "Mental", "Health",
                                                       "GoalKeeping", "Contract"};
    for (size_t i = 0; i < views.size(); ++i) combo->AddItem(GetLocaleText(views[i]), int(i), {}, nullptr);
    DrainGuiEvents();
    return 0;
}

// The view chooser goes back as well, so a rebuild with reset 1, such as the one after a swap in
// SelectPlayer, also leaves the view the user had open.
int ResetSquadFilters()
{
    for (const auto& combo : {gh_clubsquad_cmb_filterpos, gh_clubsquad_cmb_filterside, gh_clubsquad_cmb_view})
        if (combo) combo->SelectItem(0);
    return 0;
}

// Passing has the side effect of adding the row, so call this once for each person and only after
// the other filters. Sides 0, 1 and 2 are single; 3 joins 0 and 1, 4 joins 0 and 2, 5 joins 1 and
// 2, and 6 has the three. A person of side 4 therefore passes items 1 and 2 but not 3.
int CheckSquadSideFilter(const std::shared_ptr<TPerson>& person)
{
    const int side = person->m_Side;
    bool pass = true;
    switch (SelectedIndex(gh_clubsquad_cmb_filterside)) {
    case 1: pass = side == 0 || side == 3 || side == 4 || side == 6; break;
    case 2: pass = side == 2 || side == 4 || side == 5 || side == 6; break;
    case 3: pass = side == 1 || side == 3 || side == 5 || side == 6; break;
    default: break;
    }
    if (pass) AddSquadListRow(person);
    return pass ? 1 : 0;
}

int AddSquadListRow(const std::shared_ptr<TPerson>& person)
{
    const TPerson& p = *person;
    // The id is stored even when the chooser or the table is missing, so the list stays the
    // reference for row indexes.
    gSquadPersonIdList.push_back(std::to_string(p.m_Id));
    if (gh_titlepanel_cmb_player) {
        // Numbers below 10 get a leading zero: 7 becomes "07".
        const std::string number = (p.m_SquadNumber < 10 ? "0" : "") + std::to_string(p.m_SquadNumber);
        gh_titlepanel_cmb_player->AddItem(number + " (" + p.GetPosString() + ") " + p.GetInitialDotLastName(), p.m_Id,
                                          {}, nullptr);
    }
    const auto& table = gh_clubsquad_tbl_squad;
    if (!table) return 0;
    // Headings, widths and cells of the row come from this one reading of the view, so they cannot
    // disagree.
    const int view = CurrentView();
    const TViewColumns columns = ViewColumns(view);
    std::vector<std::string> headings;
    for (const auto& key : columns.headings) headings.push_back(GetLocaleText(key));
    table->SetColumnTextAll(headings);
    table->SetColumnWidthAll(columns.widths);
    // The icon belongs to the second column, the name in views 0 to 5; the first image stays null.
    std::vector<TImagePtr> images(2);
    images[1] = RowIcon(p);
    table->SetImageWidth(1, 6);
    table->AddItem(SquadRowCells(p, view), p.m_Id, {}, images);
    return 0;
}

int SetUpPanel_Squad(const std::shared_ptr<TClub>& club, int sortMode, int reset)
{
    if (!club) return 0;
    // Id 0 marks the dummy club, which must not pass as the user's own when gMyClubId is 0 too.
    const bool own = club->m_Id == gMyClubId && club->m_Id != 0;
    const std::vector<vex_TGadgetPtr> setPieces = {gh_clubsquad_lbl_fk,           gh_clubsquad_lbl_crn,
                                                   gh_clubsquad_lbl_pen,          gh_clubsquad_cmb_freekicktaker,
                                                   gh_clubsquad_cmb_cornertaker,  gh_clubsquad_cmb_penaltytaker};
    if (club->m_Id == 0) {
        ShowIf(gh_clubsquad_btn_pickteam, false);
        ShowIf(gh_clubsquad_btn_sqdexpand, false);
        for (const auto& g : setPieces) ShowIf(g, false);
        ShowIf(gh_tacticspanel, false);
        gSquadPanelExpanded = 0;
    } else {
        ShowIf(gh_clubsquad_btn_pickteam, true);
        ShowIf(gh_clubsquad_btn_sqdexpand, true);
        for (const auto& g : setPieces) ShowIf(g, true);
        // The set piece choosers are half transparent unless the club is the user's own and his
        // classification is 1 or 2.
        const float alpha = own && (gMyClassification == 1 || gMyClassification == 2) ? 1.0f : 0.5f;
        for (const auto& combo :
             {gh_clubsquad_cmb_freekicktaker, gh_clubsquad_cmb_cornertaker, gh_clubsquad_cmb_penaltytaker})
            if (combo) combo->SetAlpha(alpha);
    }
    gSquadPersonIdList.clear();
    if (!club->l_Squad) club->LoadSquad(0, 0);
    // The sort reads its mode from this shared variable, so it must be set before the call.
    // UpdateSetPieceTakerLists at the end leaves the current club's squad in mode 10 order, so a
    // row index must be looked up in the id list and not in the squad.
    gPersonSortMode = sortMode;
    SortPersonList(*club->l_Squad, true);
    // Must come before the loop, which reads the choosers for each person.
    if (reset) ResetSquadFilters();
    const int status = GetEngineStatus();
    // Narrows what was shown above: picking the team needs the user's own club, a classification
    // and an engine status of at most 1.
    ShowIf(gh_clubsquad_btn_pickteam, own && gMyClassification != 0 && status <= 1);
    if (status != 0) ShowIf(gh_clubsquad_btn_sqdexpand, false);
    if (gh_titlepanel_cmb_player) gh_titlepanel_cmb_player->ClearItems();
    DrainGuiEvents();
    if (gh_clubsquad_tbl_squad) gh_clubsquad_tbl_squad->ClearItems();
    DrainGuiEvents();
    int rows = 0;
    int current = -1;
    for (const TPersonPtr& person : *club->l_Squad) {
        if (!person || person->m_Id <= 0 || !PassesPositionFilter(*person)) continue;
        if (!CheckSquadSideFilter(person)) continue;
        // The index counts accepted persons only. If the first two are filtered out and the third
        // is the current person, his row is 0.
        if (gMyPerson && gMyPerson->m_Id == person->m_Id) current = rows;
        ++rows;
    }
    if (current >= 0) {
        if (gh_titlepanel_cmb_player) gh_titlepanel_cmb_player->SelectItem(current);
        if (gh_clubsquad_tbl_squad) gh_clubsquad_tbl_squad->SelectItem(current);
        DrainGuiEvents();
    } else {
        if (gh_titlepanel_cmb_player) gh_titlepanel_cmb_player->SelectItem(0);
        DrainGuiEvents();
        // The current person is not in the list, so the first row takes his place. With no rows
        // the current person is left as he was.
        if (rows > 0) {
            if (gh_titlepanel_cmb_player) SquadListPersonSelected();
            else LoadCurrentPerson(GetListIntAt(gSquadPersonIdList, 0));
        }
    }
    if (gh_clubsquad_tbl_squad) gh_clubsquad_tbl_squad->ShowItem(0);
    UpdateSetPieceTakerLists();
    UpdateTacticsSaveName();
    return 0;
}

int SquadListPersonSelected()
{
    const auto& combo = gh_titlepanel_cmb_player;
    if (!combo || combo->SelectedItem() < 0) return 0;
    const int index = combo->SelectedItem();
    const TPersonPtr person = LoadCurrentPerson(GetListIntAt(gSquadPersonIdList, index));
    const std::string screen = CurrentScreenName();
    if (person && screen == "clubscreen") SetUpPanel_PersonProfile(person);
    else if (person && screen == "personscreen") SetUpScreen_Person(person);
    // The chooser's index fits the table because each row was added to both.
    if (gh_clubsquad_tbl_squad) gh_clubsquad_tbl_squad->SelectItem(index);
    DrainGuiEvents();
    return 0;
}

int SquadListPersonActivated()
{
    const auto& table = gh_clubsquad_tbl_squad;
    if (!table || table->SelectedItem() < 0) return 0;
    const TPersonPtr person = LoadCurrentPerson(GetListIntAt(gSquadPersonIdList, table->SelectedItem()));
    if (!person) return 0;
    // With the panel folded a click opens the profile; with it expanded the clicks below swap two
    // persons in the line-up.
    if (gSquadPanelExpanded == 0) {
        SetUpPanel_PersonProfile(person);
        return 0;
    }
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    if (club->m_Id != gMyClubId || !(gMyClassification > 0 || gDebug == 1)) return 0;
    // The second click: the slot picked first is filled with the person now selected, whom
    // SelectPlayer reads from the table because of the -1.
    if (gPickedSelectionSlot != -1) {
        SelectPlayer(gPickedSelectionSlot, -1);
        return 0;
    }
    // The first click must hit one of the slots 0 to 15. A person with a higher number can only be
    // the second choice.
    if (const TPersonPtr member = club->SelectPersonFromSquadById(person->m_Id); member && member->m_SelectionNo < 16)
        gPickedSelectionSlot = member->m_SelectionNo;
    return 0;
}
