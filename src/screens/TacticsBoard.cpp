/*
 * Draws the formation board of the tactics panel and handles the mouse on it in the same pass,
 * then loads, saves and deletes the formations it shows. DrawTacticsBoard runs one of two modes on
 * the club's formation: editing moves markers between cells, selecting swaps people between
 * numbered places. Both modes and the substitutes' list share one mouse latch, so a press acts
 * once however many passes it lasts. The chooser's handlers change the formation object that the
 * next pass draws, and saving or deleting refills the chooser before selecting an item in it.
 */
#include "screens/TacticsBoard.h"

#include <cmath>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/SettingsFiles.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/Formation.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/TextField.h"
#include "match/TGameObject.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "screens/ClubScreen.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/SquadList.h"
#include "screens/SquadSelect.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/StartUpWiring.h"

// 0 lets the user select people for the places, 1 lets the user edit the formation's cells.
int gTacticsBoardMode = 0;
// Index of the cell picked up in edit mode, whose value in m_TacPos is then 2; -1 when none is
// held.
int gTacticsHeldCell = -1;
// A reference, not a copy: writing it changes gQuickMatchFormation itself.
int& gTeamModeFormationId = gQuickMatchFormation;

namespace {

// Set to 1 when a press has been acted on and back to 0 once the left button is seen up. Without
// it a held button would pick and drop again on each pass.
int gMouseLatch = 0;
TImagePtr gTacPitch, gTacTag, gTacTagOff, gTacTagInj, gTacStar;

std::shared_ptr<TClub> Club() { return CurrentClubOrDummy(); }

TPersonPtr SelectionPerson(int n)
{
    return Club()->SelectPersonFromSquadBySelectionNo(n);
}

// Zero while the tag picture is missing, so the layout sums still work without it.
int TagWidth() { return gTacTag ? ImageWidth(gTacTag) : 0; }
int TagHeight() { return gTacTag ? ImageHeight(gTacTag) : 0; }

bool BoardEnabled() { return Club()->m_Id == gMyClubId && Club()->m_Id != 0 && gSquadPanelExpanded == 1; }

int Round(float v) { return static_cast<int>(std::lround(v)); }

// Screen position of the canvas, nearest whole pixels.
void CanvasOrigin(int& cx, int& cy)
{
    // Stays 0, 0 when a gadget is missing. The sum turns the mouse's screen position into the
    // canvas position the drawing uses.
    cx = cy = 0;
    if (gh_tacticspanel && gh_tacticspanel_can_tacticspitch) {
        cx = Round(gh_tacticspanel->gX + gh_tacticspanel_can_tacticspitch->gX);
        cy = Round(gh_tacticspanel->gY + gh_tacticspanel_can_tacticspitch->gY);
    }
}

void DrawLabelOver(const std::string& label, float x, float y)
{
    // Centres the label over a tag whose left edge is x: with a tag 24 wide and a label 10 wide
    // the text starts at x - 5 + 12 = x + 7. It ends one pixel above the tag.
    DrawText(label, x - TextWidth(label) / 2 + TagWidth() / 2, y - TextHeight(label) - 1);
}

// A click on the place: pick it, or name the person who moves into the picked place.
void ClickPlace(int n, int id)
{
    // The first click stores the place, the second completes the move. With place 3 picked, a
    // click on place 11 held by person 42 calls SelectPlayer(3, 42); a click on an empty place, id
    // 0, just drops the pick.
    if (gPickedSelectionSlot == -1) {
        gPickedSelectionSlot = n;
    } else {
        if (id != 0) SelectPlayer(gPickedSelectionSlot, id);
        gPickedSelectionSlot = -1;
    }
    gMouseLatch = 1;
}

void ReleaseLatch()
{
    if (!MouseDown(MOUSE_LEFT)) gMouseLatch = 0;
}

void CellPosition(int index, float& x, float& y)
{
    // Index 0..34 over rows 5 down to 1 and columns 1 to 7.
    const int r = 5 - index / 7;
    // Index 0 gives row 5, column 1, so x = 18 and y = 221; index 34 gives row 1, column 7, so x =
    // 204 and y = 29. Low indices therefore lie at the bottom of the pitch, nearest the
    // goalkeeper.
    const int c = index % 7 + 1;
    x = static_cast<float>(31 * c - 13);
    y = static_cast<float>(48 * r - 19);
}

void DrawEditMode(TFormation& formation, int enabled)
{
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        float x, y;
        CellPosition(cell, x, y);
        // A cell is 0 when empty, 1 when taken and 2 when held. It is a reference, so the
        // assignments below change the formation directly.
        int& value = formation.m_TacPos[cell];
        if (gMouseLatch == 0 && IsMouseOverTacticsMarker(gTacTag, x, y, enabled, 1)) {
            // Moving clears the old cell and takes the new one, so the number of taken cells stays
            // the same. Holding cell 10 and clicking empty cell 17 sets 10 to 0 and 17 to 1.
            if (value == 0 && gTacticsHeldCell >= 0) {
                formation.m_TacPos[gTacticsHeldCell] = 0;
                value = 1;
                gTacticsHeldCell = -1;
                gMouseLatch = 1;
            } else if (value == 1 && gTacticsHeldCell < 0) {
                value = 2;
                gTacticsHeldCell = cell;
                // Latching inside the loop also stops a later cell from reacting to the same press
                // in this pass.
                gMouseLatch = 1;
            } else if (value == 2) {
                value = 1;
                gTacticsHeldCell = -1;
                gMouseLatch = 1;
            }
        }
        if (value == 0) {
            SetColour(255, 255, 255);
            SetAlpha(0.25f);
        } else {
            if (value == 2) SetColour(255, 0, 0);
            else SetColour(255, 255, 255);
            SetAlpha(1.0f);
            DrawLabelOver(formation.m_TacLabel[cell], x, y);
        }
        DrawImage(gTacTag, x, y);
    }
    SetAlpha(1.0f);
    if (!MouseDown(MOUSE_LEFT)) {
        // A press that no cell acted on, such as one beside the cells or on another taken cell,
        // puts the held marker back where it was. The press that picked it up has set the latch
        // and so does not end here.
        gMouseLatch = 0;
    } else if (gMouseLatch == 0 && gTacticsHeldCell >= 0) {
        formation.m_TacPos[gTacticsHeldCell] = 1;
        gTacticsHeldCell = -1;
    }
    // Runs after the cells may have changed, so the labels match the new layout from the next pass
    // on.
    formation.UpdateLabels();
}

void DrawName(const std::string& name, float x, float y)
{
    SetColour(0, 0, 0);
    DrawText(name, x, y);
}

void DrawSelectMode(const TFormation& formation, int enabled)
{
    int cx, cy;
    CanvasOrigin(cx, cy);
    const int me = GetControlledPersonId();
    int n = 0;
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        if (formation.m_TacPos[cell] != 1) continue;
        // Places are numbered by counting taken cells in index order: if cells 1, 3 and 5 are the
        // first taken, they are places 1, 2 and 3. Moving a marker past another therefore changes
        // who stands where.
        ++n;
        float x, y;
        CellPosition(cell, x, y);
        const int id = GetSelectionPersonId(n);
        SetColour(255, 255, 255);
        // Drawn before the marker so that it lies beneath it. The id test keeps an empty place
        // from matching when no person is controlled and both ids are 0.
        if (id != 0 && id == me && gTacStar) DrawImage(gTacStar, x - 4, y - 4);
        // The call also sets the draw colour, and it runs before DrawImage draws, so the marker
        // gets its tint. The label below keeps that colour unless the place is the controlled
        // person's.
        DrawImage(GetTacticsMarkerImage(n, gPickedSelectionSlot), x, y);
        if (id != 0 && id == me) SetColour(0, 0, 0);
        DrawLabelOver(formation.m_TacLabel[cell], x, y);
        const std::string name = GetSelectionPersonName(n);
        // With click 0 only the position counts, so the full name shows even on a board that is
        // not enabled.
        if (IsMouseOverTacticsMarker(gTacTag, x, y, enabled, 0)) {
            const float w = static_cast<float>(TextWidth(name)), h = static_cast<float>(TextHeight(name));
            // Puts the box's centre about 5 pixels right of the pointer: mouse 300, canvas at 100
            // and a name 40 wide give 300 - 100 + 5 - 20 = 185. Truncating the half width keeps
            // whole pixels.
            const float mx = static_cast<float>(MouseX() - cx + 5) - std::trunc(w / 2);
            const float my = static_cast<float>(MouseY() - cy);
            SetColour(100, 100, 100);
            // The grey rectangle reaches one pixel beyond the white one on each side, which leaves
            // a thin border.
            DrawRect(mx - 2, my + 19, w + 4, h + 5);
            SetColour(255, 255, 255);
            DrawRect(mx - 1, my + 20, w + 2, h + 3);
            DrawName(name, mx, my + 21);
        } else {
            const std::string shortName = LeftCharacters(name, 5);
            DrawName(shortName, x - TextWidth(shortName) / 2 + TagWidth() / 2, y + TagHeight() - 1);
        }
        if (gMouseLatch == 0 && IsMouseOverTacticsMarker(gTacTag, x, y, enabled, 1)) ClickPlace(n, id);
    }
    // The goalkeeper.
    if (gPickedSelectionSlot == 0) SetColour(255, 0, 0);
    else SetColour(255, 255, 255);
    DrawImage(gTacTag, 112, 265);
    const std::string keeper = GetSelectionPersonName(0);
    DrawName(keeper, 112 - TextWidth(keeper) / 2 + TagWidth() / 2, 265 + TagHeight() - 1);
    SetColour(255, 255, 255);
    if (gMouseLatch == 0 && IsMouseOverTacticsMarker(gTacTag, 112, 265, enabled, 1))
        ClickPlace(0, GetSelectionPersonId(0));
    ReleaseLatch();
}

void DrawSubstitutes(int enabled)
{
    for (int k = 1; k <= 5; ++k) {
        // The five rows are places 11 to 15. With a tag 20 high the first row is at y = 296 and
        // the fifth at 376.
        const int n = 10 + k;
        const float x = 17, y = static_cast<float>(276 + k * TagHeight());
        if (gPickedSelectionSlot == n) SetColour(255, 0, 0);
        else SetColour(255, 255, 255);
        DrawImage(gTacTag, x, y);
        const std::string name = LeftCharacters(GetSelectionPersonName(n), 12);
        DrawName(name, x + TagWidth() + 2, y + TagHeight() / 2 - TextHeight(name) / 2);
        if (gMouseLatch == 0 && IsMouseOverTacticsMarker(gTacTag, x, y, enabled, 1))
            ClickPlace(n, GetSelectionPersonId(n));
        ReleaseLatch();
    }
    SetAlpha(1.0f);
    SetColour(255, 255, 255);
}

// Ignores case, so "4-4-2 attack" counts as the built-in "4-4-2 Attack".
bool SameName(const std::string& a, const std::string& b) { return ToLower(a) == ToLower(b); }

std::string ChooserText()
{
    return gh_tacticspanel_combo_tacselect ? gh_tacticspanel_combo_tacselect->SelectedText() : "";
}

} // namespace

int LoadTacticsBoardImages()
{
    // The tag picture serves as the loaded mark, which keeps this cheap although DrawTacticsBoard
    // calls it each pass.
    if (gTacTag) return 0;
    // The start-up wiring loads the board's pictures; a run without it loads them here.
    if (!gTacticsImages[TAC_TAG]) {
        // The names stand in the order of the gTacticsImages slots, and the loop runs to that
        // container's size. It must not grow past the eight entries here, and the order must
        // change in both together.
        static const char* const kFiles[8] = {"TacPitch.png", "TacTag.png", "TacTagOff.png", "TacTagInj.png",
                                              "",             "",           "",              "TacControlStar.png"};
        for (size_t i = 0; i < gTacticsImages.size(); ++i)
            if (*kFiles[i]) gTacticsImages[i] = LoadMyImage(std::string("Media/Tactics/") + kFiles[i]);
    }
    gTacPitch = gTacticsImages[TAC_PITCH];
    gTacTag = gTacticsImages[TAC_TAG];
    gTacTagOff = gTacticsImages[TAC_TAGOFF];
    gTacTagInj = gTacticsImages[TAC_TAGINJ];
    gTacStar = gTacticsImages[TAC_CONTROLSTAR];
    return 0;
}

int IsMouseOverTacticsMarker(const TImagePtr& image, float x, float y, int enabled, int click)
{
    if (!image || !gh_tacticspanel || !gh_tacticspanel_can_tacticspitch) return 0;
    // The hit area starts 5 pixels left of and above the given point, and its edges do not count.
    // With panel x 100, canvas x 10 and x = 18, left is 123; a picture 24 wide is hit from 124 to
    // 146.
    const int left = Round(gh_tacticspanel->gX + gh_tacticspanel_can_tacticspitch->gX - 5 + x);
    const int top = Round(gh_tacticspanel->gY + gh_tacticspanel_can_tacticspitch->gY - 5 + y);
    const int mx = MouseX(), my = MouseY();
    const bool over = left < mx && mx < left + ImageWidth(image) && top < my && my < top + ImageHeight(image);
    if (click == 0) return over ? 1 : 0;
    // A click also needs an enabled board, a gMyClassification other than 0 and the left button
    // down. It reports a held button, not a new press, so callers check the latch first.
    return over && enabled == 1 && gMyClassification != 0 && MouseDown(MOUSE_LEFT) ? 1 : 0;
}

std::string GetSelectionPersonName(int selectionNo)
{
    const TPersonPtr p = SelectionPerson(selectionNo);
    return p ? p->GetInitialDotLastName() : "";
}

int GetSelectionPersonId(int selectionNo)
{
    const TPersonPtr p = SelectionPerson(selectionNo);
    // 0 stands for an empty place, which ClickPlace reads as nobody to move.
    return p ? p->m_Id : 0;
}

int GetSelectionCardState(int selectionNo)
{
    const TPersonPtr p = SelectionPerson(selectionNo);
    if (!p) return 0;
    // Two yellows or one red give 2, exactly one yellow gives 1, and an empty place gives 0.
    if (p->m_MatchYellows >= 2 || p->m_MatchReds >= 1) return 2;
    return p->m_MatchYellows == 1 ? 1 : 0;
}

int IsSelectionInjured(int selectionNo)
{
    const TPersonPtr p = SelectionPerson(selectionNo);
    return p && p->m_MatchInjured == 1 ? 1 : 0;
}

TImagePtr GetTacticsMarkerImage(int selectionNo, int pickedSlot)
{
    const bool picked = selectionNo == pickedSlot;
    // Sets the draw colour as a side effect, so the picture should be drawn before another colour
    // is set. A pick's red wins over the yellow of a booking, and an injury wins over cards in
    // choosing the picture.
    if (picked) SetColour(255, 0, 0);
    else SetColour(255, 255, 255);
    if (IsSelectionInjured(selectionNo)) return gTacTagInj;
    switch (GetSelectionCardState(selectionNo)) {
    case 1:
        if (!picked) SetColour(255, 255, 0);
        return gTacTag;
    case 2: return gTacTagOff;
    default: return gTacTag;
    }
}

int DrawTacticsBoard()
{
    LoadTacticsBoardImages();
    const std::shared_ptr<TClub> club = Club();
    // Both draw modes take the formation by reference, so one must exist before they are called.
    if (!club->m_Formation) club->m_Formation = std::make_shared<TFormation>();
    const int enabled = BoardEnabled() ? 1 : 0;
    SetDrawState(255, 255, 255, 1.0f, ALPHABLEND, 1);
    if (gTacPitch) DrawImage(gTacPitch, 7, 1);
    if (gTacticsBoardMode == 1) DrawEditMode(*club->m_Formation, enabled);
    else DrawSelectMode(*club->m_Formation, enabled);
    DrawSubstitutes(enabled);
    return 0;
}

int ToggleTacticsPanelMode()
{
    const auto& canvas = gh_tacticspanel_can_tacticspitch;
    const int w = gh_tacticspanel ? static_cast<int>(gh_tacticspanel->gW) : 0;
    const int h = gh_tacticspanel ? static_cast<int>(gh_tacticspanel->gH) : 0;
    const std::vector<vex_TGadgetPtr> saving = {gh_tacticspanel_txt_savename, gh_tacticspanel_btn_tacsave,
                                                gh_tacticspanel_btn_tacdelete};
    if (gTacticsBoardMode == 1) {
        gTacticsBoardMode = 0;
        if (gh_tacticspanel_btn_tacedit) gh_tacticspanel_btn_tacedit->SetText(GetLocaleText("Edit Tactics"));
        for (const auto& g : saving) ShowIf(g, false);
        // The canvas is 125 lower in edit mode, while the save gadgets show: a panel 400 high
        // gives 360 here and 235 there.
        if (canvas) canvas->SetDimensions(w - 10, h - 40);
        const std::shared_ptr<TClub> club = Club();
        // The control switch needs a running engine, the user's own club and a classification
        // above 0.
        const bool control =
            GetEngineStatus() != 0 && club->m_Id == gMyClubId && club->m_Id != 0 && gMyClassification > 0;
        ShowIf(gh_tacticspanel_btn_teamcontrol, control);
        ShowIf(gh_tacticspanel_lbl_controlteam, control);
    } else {
        gTacticsBoardMode = 1;
        if (gh_tacticspanel_btn_tacedit) gh_tacticspanel_btn_tacedit->SetText(GetLocaleText("Select Team"));
        for (const auto& g : saving) ShowIf(g, true);
        if (canvas) canvas->SetDimensions(w - 10, h - 165);
        ShowIf(gh_tacticspanel_btn_teamcontrol, false);
        ShowIf(gh_tacticspanel_lbl_controlteam, false);
    }
    gTacticsHeldCell = -1;
    return 0;
}

int TacticsFileExists(const std::string& name)
{
    for (const std::string& entry : ReadDir(gUserFolder + "Tactics")) {
        // The size test comes first because entry.size() - 4 is unsigned and would wrap round for
        // a shorter name. The match is case-sensitive, unlike the built-in check.
        if (entry.size() >= 4 && entry.compare(entry.size() - 4, 4, ".tac") == 0 && entry == name + ".tac") return 1;
    }
    return 0;
}

int IsBuiltInFormationName(const std::string& name)
{
    static const char* const kBuiltIn[] = {"3-4-3", "3-5-2", "4-2-4", "4-3-3", "4-4-1-1", "4-4-2", "4-4-2 Attack",
                                           "4-4-2 Defend", "4-4-2 Diamond", "4-5-1", "5-3-2"};
    // An empty name counts as built-in, so ButtonSaveTactics makes up a name for it and
    // ButtonDeleteTactics does not try to delete it.
    if (name.empty()) return 1;
    for (const char* builtIn : kBuiltIn)
        if (SameName(name, builtIn)) return 1;
    for (const std::string& entry : ReadDir("Media/Tactics"))
        if (entry.size() > 4 && SameName(entry, name + ".tac")) return 1;
    return 0;
}

int SelectPreferredFormation()
{
    const auto& combo = gh_tacticspanel_combo_tacselect;
    const std::shared_ptr<TClub> club = Club();
    if (!combo || combo->SelectedItem() < 0) return 0;
    const int id = GetListIntAt(gFormationIds, combo->SelectedItem());
    // A damaged file is refused before anything is stored.
    TFormation trial;
    if (trial.Load(id) != 0) {
        ShowMessage("CMESSAGE_TACTICS_DAMAGED", trial.m_Name);
        const std::string current = club->m_Formation ? club->m_Formation->m_Name : "";
        // Puts the chooser back on the formation still in use. The drain below drops the select
        // event this raises, which would otherwise start another load.
        for (int i = 0; i < combo->CountItems(); ++i)
            if (combo->GetText(i) == current) {
                combo->SelectItem(i);
                break;
            }
        DrainGuiEvents();
        return 0;
    }
    if (!club->m_Formation) club->m_Formation = std::make_shared<TFormation>();
    // Loads into the club's existing object, so whoever already shares it sees the new formation.
    club->m_Formation->Load(id);
    if (club->m_Id == gMyClubId && club->m_Id != 0) {
        // With no controlled person the choice is the team's and goes to gTeamModeFormationId.
        // Otherwise it is stored in the user's person row and in the loaded person, so that the
        // two agree.
        if (GetControlledPersonId() == 0) {
            gTeamModeFormationId = id;
            SetUpPanel_Squad(club, 10, 1);
        } else {
            SetDbInt("person", "preferredformation", id, gMyPersonId);
            if (const TPersonPtr me = club->SelectPersonFromSquadById(gMyPersonId)) me->m_PreferredFormation = id;
            if (gh_tacticspanel_btn_tacdelete)
                gh_tacticspanel_btn_tacdelete->SetAlpha(IsBuiltInFormationName(club->m_Formation->m_Name) ? 0.5f
                                                                                                          : 1.0f);
            SetUpPanel_Squad(club, 10, 1);
        }
    }
    return 0;
}

int ButtonSaveTactics()
{
    const auto& field = gh_tacticspanel_txt_savename;
    std::string name = CleanFileName(field ? field->GetText() : "");
    // The cleaned name is written back so that the field shows the name being tried.
    if (field) field->SetText(name);
    DrainGuiEvents();
    const std::shared_ptr<TClub> club = Club();
    if (club->m_Id != gMyClubId || club->m_Id == 0) return 0;
    if (!club->m_Formation) club->m_Formation = std::make_shared<TFormation>();
    TFormation& formation = *club->m_Formation;
    if (!IsBuiltInFormationName(name)) {
        if (TacticsFileExists(name)) formation.Save(name);
        else formation.SaveNewTactics(name);
    } else {
        // Reached for a built-in or empty name, so a built-in formation is not overwritten: a next
        // id of 57 saves as "Custom57".
        name = "Custom" + std::to_string(GetNextId("formation"));
        formation.SaveNewTactics(name);
    }
    // Success is judged by the file being on disk, whatever the save calls did.
    if (!FileExists(gUserFolder + "Tactics/" + name + ".tac")) {
        ShowMessage("CMESSAGE_SAVEFAILED");
        return 0;
    }
    ShowMessage("CMESSAGE_TACTICS_SAVED", name);
    UpdateTacticCombo();
    const auto& combo = gh_tacticspanel_combo_tacselect;
    if (!combo) return 0;
    int found = -1;
    for (int i = 0; i < combo->CountItems(); ++i)
        if (combo->GetText(i) == name) {
            found = i;
            break;
        }
    // The search ends after the last item; the chosen item then raises the select event a user's choice would.
    if (found >= 0) {
        // With the name at item 2, items 0, 1 and 2 are selected and their events dropped.
        // Selecting 2 once more leaves its event in the queue for the normal handler.
        for (int i = 0; i <= found; ++i) {
            combo->SelectItem(i);
            DrainGuiEvents();
        }
        combo->SelectItem(found);
    }
    return 0;
}

int ButtonDeleteTactics()
{
    const std::shared_ptr<TClub> club = Club();
    if (club->m_Id != gMyClubId || club->m_Id == 0 || !IsEnabled(gh_tacticspanel_btn_tacdelete)) return 0;
    const std::string name = ChooserText();
    if (ShowMessage("CMESSAGE_DELETE", name) != 1) return 0;
    const auto& combo = gh_tacticspanel_combo_tacselect;
    if (!IsBuiltInFormationName(name)) {
        gDB.Query("BEGIN;");
        // The name is bound as a parameter, so a quote in it cannot break the statement.
        sqlite3_stmt* stmt = gDB.PrepareQuery("DELETE FROM formation WHERE name = ?");
        gDB.Bind(stmt, 1, name);
        gDB.StepQuery(stmt);
        gDB.FinalizeQuery(stmt);
        gDB.Query("END;");
        // The name becomes part of a path, so the file is deleted only if the name is not empty
        // and passes the character check. The row is deleted either way.
        if (!name.empty() && !HasFileNameCharacterRemoved(name)) DeleteFile(gUserFolder + "Tactics/" + name + ".tac");
        UpdateTacticCombo();
        if (combo) combo->SelectItem(0);
    } else if (combo) {
        combo->SelectItem(GetDbInt("preferredformation", "person", gMyPersonId));
    }
    return 0;
}

int UpdateTacticsSaveName()
{
    // Offers the chosen name for saving, so pressing save unchanged overwrites the user's own
    // tactics file, while a built-in name leads to a new "Custom" one.
    if (gh_tacticspanel_txt_savename) gh_tacticspanel_txt_savename->SetText(ChooserText());
    return 0;
}
