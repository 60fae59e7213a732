/*
 * Changes the current club's line-up, its set piece takers and the state of the tactics panel, and
 * refreshes the gadgets that show them. A swap checks the rules, exchanges two selection numbers,
 * saves both persons and then rebuilds the squad list. The set piece lists come from sorting the
 * same squad in place under another mode, so the code that does this must put mode 10 back
 * afterwards. The picked slot is shared with the squad list's click handler and is cleared whether
 * a swap succeeds or is refused.
 */
#include "screens/SquadSelect.h"

#include <cmath>

#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "screens/ClubScreen.h"
#include "screens/PersonScreen.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/SquadList.h"
#include "screens/TacticsBoard.h"
#include "shell/AssetLoaders.h"
#include "shell/MessageBox.h"

// Runs parallel to the items of the tactics chooser; both are filled in the same loop of
// UpdateTacticCombo.
std::vector<std::string> gFormationIds;
// Each holds the squad's ids in taker order, parallel to the items of its chooser, so item 0 is
// the first taker.
std::vector<std::string> gFreeKickTakerIds, gCornerTakerIds, gPenaltyTakerIds;

namespace {

void SetButtonImage(const vex_TButtonPtr& button, const std::string& path)
{
    if (button) button->SetImage(LoadMyImage(path));
}

// Places the row from the panel's lower edge, so it must run after the panel was resized. At a
// height of 220 the labels stand at 198 and the choosers at 195; at 460 they move to 438 and 435.
void PlaceSetPieceRow()
{
    const int h = gh_clubsquad ? static_cast<int>(gh_clubsquad->gH) : 0;
    const auto at = [h](const vex_TGadgetPtr& g, int x, float dy) {
        if (g) g->PositionGadget(x, static_cast<int>(std::lround(static_cast<float>(h) - dy)));
    };
    at(gh_clubsquad_lbl_fk, 10, 22);
    at(gh_clubsquad_cmb_freekicktaker, 40, 25);
    at(gh_clubsquad_lbl_crn, 180, 22);
    at(gh_clubsquad_cmb_cornertaker, 210, 25);
    at(gh_clubsquad_lbl_pen, 350, 22);
    at(gh_clubsquad_cmb_penaltytaker, 380, 25);
}

// Stricter than the tests for a nonzero status elsewhere: status 1 does not count as a match here.
bool MatchOn() { return GetEngineStatus() > 1; }

// The last name for the substitution log lines.
std::string LastName(const TPerson& p) { return p.m_LastName; }

// The counter rises first, so those taken off get the numbers 101, 102 and 103. SelectPlayer
// refuses numbers above 99, which keeps them from coming back on.
void SubstitutionBookkeeping(TClub& club, TPerson& off, TPerson& on)
{
    ++club.m_SubsUsed;
    off.m_SelectionNo = 100 + club.m_SubsUsed;
    off.m_MatchSubbedOff = gClubMatchView.minute;
    on.m_MatchSubbedOn = gClubMatchView.minute;
    on.m_MatchAppearance = 1;
    SwapMatchBallState(off, on);
}

// The modes 37, 38 and 39 are also the person sort modes for free kicks, corners and penalties; a
// value other than 37 and 38 means penalties.
const std::vector<std::string>& TakerIds(int mode)
{
    return mode == 37 ? gFreeKickTakerIds : mode == 38 ? gCornerTakerIds : gPenaltyTakerIds;
}

// Returns a reference because SetFirstTaker writes the new order through it.
int& TakerOrder(TPerson& p, int mode)
{
    return mode == 37 ? p.m_FreeKickOrder : mode == 38 ? p.m_CornerOrder : p.m_PenaltyOrder;
}

int SetFirstTaker(const vex_TComboBoxPtr& combo, int mode)
{
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    // Only a user with a classification may change his own club's takers; otherwise the chooser
    // jumps back to the first taker.
    if (club->m_Id != gMyClubId || gMyClassification == 0 || !club->l_Squad) {
        if (combo) combo->SelectItem(0);
        DrainGuiEvents();
        return 0;
    }
    // While the penalty chooser is not enabled, refilling the lists undoes the choice.
    if (mode == 39 && !IsEnabled(combo)) {
        UpdateSetPieceTakerLists();
        return 0;
    }
    const int index = combo ? combo->SelectedItem() : -1;
    const TPersonPtr chosen = club->SelectPersonFromSquadById(GetListIntAt(TakerIds(mode), index));
    if (chosen) {
        // The orders are numbered from 1, so 0 puts the chosen person in front of the others. With
        // A 1, B 2 and C 3, choosing C gives C 0, A 1, B 2, and the loop renumbers them as C 1, A
        // 2, B 3.
        TakerOrder(*chosen, mode) = 0;
        gPersonSortMode = mode;
        SortPersonList(*club->l_Squad, true);
        int order = 1;
        for (const TPersonPtr& p : *club->l_Squad) TakerOrder(*p, mode) = order++;
        // The squad goes back to mode 10 order before its selection numbers are updated.
        gPersonSortMode = 10;
        SortPersonList(*club->l_Squad, true);
        club->UpdateSquadSelectionNos();
    }
    UpdateSetPieceTakerLists();
    return 0;
}

} // namespace

int ButtonExpandSquadSelectPanel()
{
    WriteLog("ButtonExpandSquadSelectPanel");
    const int x = ScreenOffsetX(), y = ScreenOffsetY();
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    if (gSquadPanelExpanded == 1) {
        SetButtonImage(gh_clubsquad_btn_sqdexpand, "Skin/Graphics/Buttons/ClubExpandSmall.png");
        // The flag must change before SetUpTacticsPanel runs, which reads it to decide whether the
        // tactics may be edited.
        gSquadPanelExpanded = 0;
        ShowIf(gh_tacticspanel, false);
        ShowIf(gh_clubprofile, true);
        ShowIf(gh_personprofile, true);
        if (gh_clubsquad) {
            // Both states share the lower edge, 310 + 220 and 70 + 460 being 530. The panel grows
            // upwards by 240, and the table by the same amount, from 160 to 400.
            gh_clubsquad->SetDimensions(515, 220);
            gh_clubsquad->PositionGadget(x + 10, y + 310);
        }
        if (gh_clubsquad_tbl_squad) gh_clubsquad_tbl_squad->SetDimensions(0, 160);
        SetUpTacticsPanel(club);
        if (gMyPerson) SetUpPanel_PersonProfile(gMyPerson);
        ShowIf(gh_clubpersonalities, club->m_Id != 0);
    } else {
        SetButtonImage(gh_clubsquad_btn_sqdexpand, "Skin/Graphics/Buttons/ClubContractSmall.png");
        gSquadPanelExpanded = 1;
        // The dummy club has no tactics to show, so the person profile stays visible in its place.
        ShowIf(gh_tacticspanel, club->m_Id != 0);
        ShowIf(gh_personprofile, club->m_Id == 0);
        ShowIf(gh_clubpersonalities, false);
        ShowIf(gh_clubprofile, false);
        if (gh_clubsquad) {
            gh_clubsquad->SetDimensions(515, 460);
            gh_clubsquad->PositionGadget(x + 10, y + 70);
        }
        if (gh_clubsquad_tbl_squad) gh_clubsquad_tbl_squad->SetDimensions(0, 400);
        SetUpTacticsPanel(club);
    }
    PlaceSetPieceRow();
    return 0;
}

int SetUpTacticsPanel(const std::shared_ptr<TClub>& club)
{
    WriteLog("SetUpTacticsPanel");
    if (!club) return 0;
    // Refills the chooser, so it must come before the search for the club's formation among its
    // items.
    UpdateTacticCombo();
    // Set before the toggle so that the toggle starts from the same mode whichever one was active.
    gTacticsBoardMode = 1;
    ToggleTacticsPanelMode();
    if (gDebug == 1 || gDetail == 0) Delay(100);
    if (gh_tacticspanel_combo_tacselect && club->m_Formation) {
        const auto& combo = gh_tacticspanel_combo_tacselect;
        // The formation is found by name, and the first match wins. Without a match nothing is
        // selected here.
        for (int i = 0; i < combo->CountItems(); ++i)
            if (combo->GetText(i) == club->m_Formation->m_Name) {
                combo->SelectItem(i);
                break;
            }
    }
    const bool own = club->m_Id == gMyClubId && club->m_Id != 0;
    const bool editable = own && gSquadPanelExpanded == 1 && gMyClassification != 0;
    ShowIf(gh_tacticspanel_combo_tacselect, editable);
    ShowIf(gh_tacticspanel_btn_tacedit, editable);
    if (gh_tacticspanel && gh_tacticspanel_lbl_controlteam)
        gh_tacticspanel_lbl_controlteam->PositionGadget(static_cast<int>(gh_tacticspanel->gW) - 53,
                                                        static_cast<int>(gh_tacticspanel->gH) - 54);
    const bool control = GetEngineStatus() != 0 && own && gMyClassification > 0;
    ShowIf(gh_tacticspanel_btn_teamcontrol, control);
    ShowIf(gh_tacticspanel_lbl_controlteam, control);
    if (control && gh_tacticspanel_lbl_controlteam)
        gh_tacticspanel_lbl_controlteam->SetText(GetLocaleText(GetControlledPersonId() > 0 ? "Player" : "Team"));
    return 0;
}

// The ids are collected even without the chooser. The list and the chooser are emptied first, so a
// repeated call adds no duplicates.
int UpdateTacticCombo()
{
    WriteLog("UpdateTacticCombo");
    UpdateMenuBar();
    if (gh_tacticspanel_combo_tacselect) gh_tacticspanel_combo_tacselect->ClearItems();
    DrainGuiEvents();
    gFormationIds.clear();
    TFormation::SelectFormationsAll();
    for (const auto& formation : gFormationList) {
        gFormationIds.push_back(std::to_string(formation->m_Id));
        if (gh_tacticspanel_combo_tacselect)
            gh_tacticspanel_combo_tacselect->AddItem(formation->m_Name, formation->m_Id, {}, nullptr);
    }
    if (gDebug == 1 || gDetail == 0) {
        WriteLog("UpdateTacticCombo DONE");
        Delay(100);
    }
    return 0;
}

// Puts a person into a slot and gives his old number to the one who held it. Slots 0 to 10 are the
// eleven and 11 to 15 the bench; higher numbers are outside the match squad. The checks come
// before the first change, so a refusal leaves both persons untouched.
int SelectPlayer(int slot, int personId)
{
    WriteLog("SelectPlayer");
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    const auto refuse = [] {
        gPickedSelectionSlot = -1;
        return 0;
    };
    if (personId == -1) {
        const int row = gh_clubsquad_tbl_squad ? gh_clubsquad_tbl_squad->SelectedItem() : -1;
        personId = GetListIntAt(gSquadPersonIdList, row);
    }
    const TPersonPtr p = club->SelectPersonFromSquadById(personId);
    if (!p) return refuse();
    const int c = p->m_SelectionNo;
    if (slot < 0 || slot > 99 || c < 0 || c > 99) return refuse();
    const bool match = MatchOn();
    // True when the swap takes one person into the eleven and the other out of it: number 12 to
    // slot 4 crosses, 12 to 14 does not.
    const bool crossing = (c < 11 && slot > 10) || (c > 10 && slot < 11);
    if (match) {
        if (c > 15 || slot > 15) return refuse();
        // During a match slot 0 can only be exchanged with the bench: 0 with 5 is refused, 0 with
        // 12 may go on to the next checks.
        if ((c == 0 && slot < 11) || (c < 11 && slot == 0)) return refuse();
        // Three substitutions are allowed; swaps within the eleven or within the bench use none.
        if (crossing && club->m_SubsUsed > 2) return refuse();
    }
    // Looked up before any number changes, because afterwards the slot would belong to the person
    // moving in.
    const TPersonPtr q = club->SelectPersonFromSquadBySelectionNo(slot);
    if (slot <= 15 && !p->ElegibleToPlay(1, 0)) return refuse();
    // An empty slot may be filled outside a match, and the person's old slot then stays empty.
    if (!q) {
        if (match) return refuse();
    } else {
        // A person sent off, by a red or a second yellow, can neither be replaced nor come on, but
        // he can still change places within the eleven.
        const auto out = [](const TPerson& person) { return person.m_MatchReds > 0 || person.m_MatchYellows > 1; };
        if (match && crossing && (out(*p) || out(*q))) return refuse();
        q->m_SelectionNo = c;
        // The holder of the slot leaves the eleven. The bookkeeping replaces the number he has
        // just received with 101 or higher, so it must run before he is saved.
        if (match && crossing && q->m_SelectionNo > 10) SubstitutionBookkeeping(*club, *q, *p);
        q->UpdateDatabase(1);
    }
    p->m_SelectionNo = slot;
    // The opposite direction: the chosen person goes to the bench and the other comes on. His new
    // slot number is likewise replaced before he is saved.
    if (match && crossing && slot > 10 && q) {
        SubstitutionBookkeeping(*club, *p, *q);
        WriteLog(LastName(*p) + " off");
        WriteLog(LastName(*q) + " on");
    }
    p->UpdateDatabase(1);
    gPickedSelectionSlot = -1;
    // Rebuilds the list in mode 10 with cleared filters, so that both persons show up under their
    // new numbers.
    SetUpPanel_Squad(club, 10, 1);
    if (match) RefreshMatchAfterClubChange();
    return 0;
}

int UpdateSetPieceTakerLists()
{
    const vex_TComboBoxPtr combos[] = {gh_clubsquad_cmb_freekicktaker, gh_clubsquad_cmb_cornertaker,
                                       gh_clubsquad_cmb_penaltytaker};
    // The order must match the chooser array and the sort modes: index 0 goes with 37, 1 with 38
    // and 2 with 39.
    std::vector<std::string>* lists[] = {&gFreeKickTakerIds, &gCornerTakerIds, &gPenaltyTakerIds};
    for (int k = 0; k < 3; ++k) {
        if (combos[k]) combos[k]->ClearItems();
        lists[k]->clear();
    }
    DrainGuiEvents();
    const std::shared_ptr<TClub> club = CurrentClubOrDummy();
    if (!club->l_Squad) return 0;
    for (int k = 0; k < 3; ++k) {
        gPersonSortMode = 37 + k;
        SortPersonList(*club->l_Squad, true);
        int n = 1;
        for (const TPersonPtr& p : *club->l_Squad) {
            lists[k]->push_back(std::to_string(p->m_Id));
            if (combos[k]) combos[k]->AddItem(std::to_string(n) + " " + p->GetInitialDotLastName(), p->m_Id, {}, nullptr);
            ++n;
        }
        if (combos[k]) combos[k]->SelectItem(0);
        DrainGuiEvents();
    }
    // The three sorts have reordered the club's own list, so the usual order is restored for the
    // code that reads it next.
    gPersonSortMode = 10;
    SortPersonList(*club->l_Squad, true);
    if (GetEngineStatus() != 0 && gClubMatchView.playStatus == 10 && combos[2]) combos[2]->SetAlpha(0.5f);
    return 0;
}

int SetFirstFreeKickTaker() { return SetFirstTaker(gh_clubsquad_cmb_freekicktaker, 37); }
int SetFirstCornerTaker() { return SetFirstTaker(gh_clubsquad_cmb_cornertaker, 38); }
int SetFirstPenaltyTaker() { return SetFirstTaker(gh_clubsquad_cmb_penaltytaker, 39); }

int ButtonControlPlayerOrTeam()
{
    // An id of 0 means that the user controls the whole team. The id, the team mode, the button
    // image and the label must change together, before the match is refreshed.
    const int id = ChooseControlPlayer(*CurrentClubOrDummy());
    gClubMatchView.controlledPerson = id;
    WriteLog("New PlayerId=" + std::to_string(id));
    if (id == 0) {
        SetButtonImage(gh_tacticspanel_btn_teamcontrol, "Skin/Graphics/Buttons/ControlTeam.png");
        gClubMatchView.teamMode = 1;
        if (gh_tacticspanel_lbl_controlteam) gh_tacticspanel_lbl_controlteam->SetText(GetLocaleText("Team"));
    } else {
        SetButtonImage(gh_tacticspanel_btn_teamcontrol, "Skin/Graphics/Buttons/ControlPlayer.png");
        gClubMatchView.teamMode = 0;
        if (gh_tacticspanel_lbl_controlteam) gh_tacticspanel_lbl_controlteam->SetText(GetLocaleText("Player"));
    }
    RefreshMatchAfterClubChange();
    return 0;
}
