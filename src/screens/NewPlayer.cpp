// The new-career wizard: its steps in the order the player meets them, the navigation and the finish.
#include "screens/NewPlayer.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "base/CareerOptions.h"
#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/DayLoop.h"
#include "career/MainGameFunctions.h"
#include "career/NewsItem.h"
#include "career/SeasonSetUp.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/Kit.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerWorld.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene3D.h"
#include "players/TPlayer.h"
#include "screens/Options.h"
#include "screens/Startgame.h"
#include "screens/Training.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/KRVGlobe.h"
#include "shell/MessageTip.h"
#include "shell/ScreenMessage.h"
#include "shell/ScreenSwitching.h"
#include "shell/StartUpWiring.h"
#include "shell/StartUpWiring3D.h"

// Runs the new-career wizard, whose steps come in the order 1, 2, 3, 7, 6, 4, 5. The forward
// button runs the current step's check, shows the next screen and, except for step 7, sets it up;
// the back button only changes the screen. The entries stay in the gadgets until ReadNewPlayerForm
// gathers them and StartNewCareer writes the player, builds the world and starts the first day.
// Step 1's check turns the age into the point budgets of step 7, and step 4's id lists translate
// combo items into nations, divisions and clubs.
TSkillBudgets gSkillBudgets;
// The nations of step 5 in the order the tables show them. The included and rejected lists divide
// these ids between them, and SortLeagueLists puts both back into this order after a move.
std::vector<std::string> gLeagueOrderList;
std::vector<std::string> gIncludedLeagueList;
std::vector<std::string> gRejectedLeagueList;

namespace {

using vex_TComboBoxPtr = std::shared_ptr<vex_TComboBox>;

const vex_TColour kWhite{255, 255, 255};
const vex_TColour kFault{200, 0, 0};
// Blue marks an entry that the check has corrected itself and lets pass; red marks one that keeps
// the player on the step.
const vex_TColour kClamped{0, 0, 255};

// The id lists behind the combo items of step 4: one for the three nation combos, and a division and a club
// list for each of the club, favourite and hated choosers (the club chooser's are the title bar's).
std::vector<std::string> gNationIds;
std::vector<std::string> gFavDivisionIds, gFavClubIds, gHateDivisionIds, gHateClubIds;
// The members are references, so filling through a chooser changes the global lists themselves.
// Item n of a combo and entry n of its list belong together, so both must be cleared and added to
// in step.
struct TClubChooser {
    std::vector<std::string>& divisionIds;
    std::vector<std::string>& clubIds;
};
TClubChooser gClubChooser{gDivisionIdList, gClubIdList};
TClubChooser gFavChooser{gFavDivisionIds, gFavClubIds};
TClubChooser gHateChooser{gHateDivisionIds, gHateClubIds};

void Drain()
{
    // Throws away whatever is waiting in the event queue. It follows clears, fills and selections
    // made by code, so that their events are not handled as choices of the player, which could
    // refill the combos again.
    while (PollGuiEvent() != 0) {
    }
}

void SetLabelColour(const vex_TLabelPtr& label, const vex_TColour& colour)
{
    if (label) label->SetTextColour(colour[0], colour[1], colour[2]);
}

void SetLabel(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

// A combo the layout does not hold counts as one without a choice, so CheckCombosChosen fails for
// it too.
int Selected(const vex_TComboBoxPtr& combo) { return combo ? combo->SelectedItem() : -1; }

// Marks red each label whose combo has nothing chosen (white the others); 1 when every combo has a choice.
int CheckCombosChosen(std::initializer_list<std::pair<vex_TComboBoxPtr, vex_TLabelPtr>> checks)
{
    int pass = 1;
    for (const auto& [combo, label] : checks) {
        SetLabelColour(label, kWhite);
        if (Selected(combo) < 0) {
            SetLabelColour(label, kFault);
            pass = 0;
        }
    }
    return pass;
}

std::string Text(const vex_TTextFieldPtr& field) { return field ? field->GetText() : ""; }

void Globe(int mode)
{
    if (gGlobe) gGlobe->ShowGlobeEntities(mode);
}

void ShowStep(const std::string& screen) { SetGuiScreen(screen, 1); }

// The entry of a combo's id list behind its selected item; "0" when none.
std::string IdAt(const std::vector<std::string>& ids, int item)
{
    // Selected gives -1 when nothing is chosen, and this maps it to "0", which callers turn into
    // the number 0 and treat as no entry.
    return item >= 0 && item < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(item)] : "0";
}

int ToInt(const std::string& text)
{
    // std::stoi throws for empty text, text without a leading number and values outside int; all
    // of these become 0. Text after the number is ignored, so "12ab" gives 12.
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// ---- Step 7's groups --------------------------------------------------------------------------------------

struct TSkillGroup {
    // Slider i and bar i show the same ability, so both lists must have the same length and order:
    // UpdateSkillLabels uses one index for the two.
    std::vector<vex_TSliderPtr> sliders;
    std::vector<vex_TProgressBarPtr> bars;
    int budget = 0;
};

// Built anew on each call, so it carries the current budgets; a copy kept across a change of age
// would hold the old ones. The groups, read one after another, give the 16 abilities their order.
// The presets, the captions and the form's m_Abilities all count through that order, so moving a
// slider here means changing those as well.
std::array<TSkillGroup, 3> SkillGroups()
{
    std::array<TSkillGroup, 3> groups;
    groups[0].sliders = {gh_newplayerpanel7_sld_pace, gh_newplayerpanel7_sld_accel, gh_newplayerpanel7_sld_strength,
                         gh_newplayerpanel7_sld_stamina};
    groups[0].bars = {gh_newplayerpanel7_prg_pace, gh_newplayerpanel7_prg_accel, gh_newplayerpanel7_prg_strength,
                      gh_newplayerpanel7_prg_stamina};
    groups[0].budget = gSkillBudgets.fitness;
    groups[1].sliders = {gh_newplayerpanel7_sld_positioning, gh_newplayerpanel7_sld_vision,
                         gh_newplayerpanel7_sld_flair, gh_newplayerpanel7_sld_weakfoot};
    groups[1].bars = {gh_newplayerpanel7_prg_positioning, gh_newplayerpanel7_prg_vision, gh_newplayerpanel7_prg_flair,
                      gh_newplayerpanel7_prg_weakfoot};
    groups[1].budget = gSkillBudgets.tacticalTechnical;
    groups[2].sliders = {gh_newplayerpanel7_sld_passing,  gh_newplayerpanel7_sld_shooting,
                         gh_newplayerpanel7_sld_dribbling, gh_newplayerpanel7_sld_crossing,
                         gh_newplayerpanel7_sld_heading,  gh_newplayerpanel7_sld_control,
                         gh_newplayerpanel7_sld_setpiece, gh_newplayerpanel7_sld_tackling};
    groups[2].bars = {gh_newplayerpanel7_prg_passing,  gh_newplayerpanel7_prg_shooting, gh_newplayerpanel7_prg_dribbling,
                      gh_newplayerpanel7_prg_crossing, gh_newplayerpanel7_prg_heading,  gh_newplayerpanel7_prg_control,
                      gh_newplayerpanel7_prg_setpiece, gh_newplayerpanel7_prg_tackling};
    groups[2].budget = gSkillBudgets.skill;
    return groups;
}

int Value(const vex_TSliderPtr& slider) { return slider ? slider->GetValue() : 0; }

int PointsUsed(const TSkillGroup& group)
{
    int used = 0;
    for (const auto& slider : group.sliders) used += Value(slider);
    return used;
}

// Falls below 0 for the moment in which a slider has been pushed over the budget and Rebalance has
// not yet lowered the others.
int PointsLeft(const TSkillGroup& group) { return group.budget - PointsUsed(group); }

// Lowers the other sliders by one point in turn until the group fits its budget. The moved slider
// is numbered from 1. With a budget of 28 and four sliders at 7, raising the first to 10 makes 31;
// the second, third and fourth each lose a point and the result is 10, 6, 6, 6.
void Rebalance(const TSkillGroup& group, int moved)
{
    const int count = static_cast<int>(group.sliders.size());
    // The others at their minimum leave room for the moved slider (it holds at most half the budget), but a
    // layout without sliders must not spin.
    int idlePasses = 0;
    // Starting behind the moved slider and wrapping round spreads the loss over the group instead
    // of emptying one slider first.
    int i = moved + 1;
    // The counter holds the steps in a row that lowered nothing. When it exceeds the number of
    // sliders, a whole round has brought no change and the loop gives up.
    while (PointsUsed(group) > group.budget && idlePasses <= count) {
        if (i > count) i = 1;
        const vex_TSliderPtr& slider = group.sliders[static_cast<size_t>(i - 1)];
        if (i != moved && slider && slider->GetValue() > 1) {
            slider->SetValue(slider->GetValue() - 1);
            idlePasses = 0;
        } else {
            ++idlePasses;
        }
        // Drops the events that the lowered sliders may have raised; handled later, they would
        // look like the player moving those sliders and would start another rebalance.
        Drain();
        ++i;
    }
    UpdateSkillLabels();
}

// ---- Step 4's choosers ------------------------------------------------------------------------------------

struct TChooserGadgets {
    vex_TComboBoxPtr nation, division, club;
    TClubChooser* lists;
    const char* divisionLog;
    const char* clubLog;
};

TChooserGadgets ClubGadgets()
{
    return {gh_newplayerpanel4_cmb_clubnat, gh_newplayerpanel4_cmb_clubdiv, gh_newplayerpanel4_cmb_clubteam,
            &gClubChooser, "UpdateDivisionCmb", "UpdateClubCmb"};
}
TChooserGadgets FavGadgets()
{
    return {gh_newplayerpanel4_cmb_favclubnat, gh_newplayerpanel4_cmb_favclubdiv, gh_newplayerpanel4_cmb_favclubteam,
            &gFavChooser, "UpdateFavDivisionCmb", "UpdateFavClubCmb"};
}
TChooserGadgets HateGadgets()
{
    return {gh_newplayerpanel4_cmb_hateclubnat, gh_newplayerpanel4_cmb_hateclubdiv,
            gh_newplayerpanel4_cmb_hateclubteam, &gHateChooser, "UpdateHateDivisionCmb", "UpdateHateClubCmb"};
}

// selectFirst: the player's own club always has one; the favourite and hated clubs are optional.
void FillClubs(const TChooserGadgets& g, bool selectFirst, bool drainCleared)
{
    WriteLog(g.clubLog);
    // The chosen item is turned into a division id through the list. With nothing chosen the id is
    // 0. The value passes through an int, so only a number can enter the query text.
    const int division = ToInt(IdAt(g.lists->divisionIds, Selected(g.division)));
    g.lists->clubIds.clear();
    if (g.club) {
        g.club->ClearItems();
        // This drains between the clear and the new items. Without it, events of the clear wait in
        // the queue until the drain at the end of this function.
        if (drainCleared) Drain();
    }
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, shortname FROM club WHERE division=" +
                                          std::to_string(division) + " ORDER BY shortname");
    // A query that could not be prepared gives a null statement; the loop is then skipped and the
    // club list stays empty.
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        // The name is cut to 16 bytes for display. Nothing is looked up by it, since the full id
        // goes into the list at the same index.
        if (g.club) g.club->AddItem(gDB.P(stmt, "shortname").substr(0, 16), 0, {}, nullptr);
        g.lists->clubIds.push_back(gDB.P(stmt, "id"));
    }
    gDB.FinalizeQuery(stmt);
    if (selectFirst && g.club) g.club->SelectItem(0);
    Drain();
}

void FillDivisions(const TChooserGadgets& g, bool selectFirstClub, bool drainClubs)
{
    WriteLog(g.divisionLog);
    // A change of nation runs through the whole chain: the nation's id selects the divisions, the
    // first division is chosen, and its clubs are filled last.
    const std::string nation = IdAt(gNationIds, Selected(g.nation));
    if (g.division) g.division->ClearItems();
    Drain();
    g.lists->divisionIds.clear();
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT id, name FROM competition WHERE based = " + std::to_string(ToInt(nation)) +
                         " AND locale = 0 AND level = 0 AND competitiontype = 0 AND rounds > 0");
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        if (g.division) g.division->AddItem(gDB.P(stmt, "name").substr(0, 16), 0, {}, nullptr);
        g.lists->divisionIds.push_back(gDB.P(stmt, "id"));
    }
    gDB.FinalizeQuery(stmt);
    // The selection must come before FillClubs, which reads the division back from this combo to
    // find the clubs.
    if (g.division) g.division->SelectItem(0);
    Drain();
    FillClubs(g, selectFirstClub, drainClubs);
}

std::vector<int> ToInts(const std::vector<std::string>& ids)
{
    std::vector<int> values;
    // An id that cannot be read becomes 0 and is not dropped, so the item numbers stored beside
    // these lists still point at the right entry.
    for (const auto& id : ids) values.push_back(ToInt(id));
    return values;
}

void Remove(std::vector<std::string>& list, const std::string& id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

bool Contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

void SortNationsBy(int mode)
{
    gNationSortMode = mode;
    // Sorts the shared nation list itself. Step 1 uses mode 6 and steps 4 and 5 use mode 1, so an
    // item number from step 1's combo no longer fits the list later; that is why the nationality
    // is passed on as text.
    SortNationList(gNationList);
}

void FillCombo(const vex_TComboBoxPtr& combo, const std::vector<std::string>& items)
{
    if (!combo) return;
    // The old items go first, so returning to a step does not double them. Events are left in the
    // queue; the callers drain them.
    combo->ClearItems();
    for (const auto& item : items) combo->AddItem(item, 0, {}, nullptr);
}

// The preset base values of step 7 in slider order, by preset item 1 to 4.
constexpr int kPresets[4][16] = {
    {8, 8, 8, 4, 8, 4, 4, 4, 3, 7, 7, 7, 7, 3, 3, 3},
    {6, 6, 8, 8, 8, 4, 4, 4, 6, 1, 1, 1, 10, 10, 1, 10},
    {8, 6, 6, 8, 4, 6, 4, 6, 8, 4, 4, 4, 4, 4, 4, 8},
    {10, 6, 4, 8, 6, 2, 6, 6, 6, 10, 6, 2, 6, 6, 2, 2},
};

} // namespace

// ---- Opening the wizard and moving through it ---------------------------------------------------------------

void ButtonNewGame()
{
    WriteLog("ButtonNewGame");
    HideStartPanels();
    TScreenMessage::Clear();
    // Step 7 is set up here, before the first step is shown, because the forward button only
    // switches to its screen. CheckNewPlayer1 later gives the sliders the range that fits the age.
    SetUpScreen_NewPlayer7();
    ShowStep("newplayerscreen1");
    SetUpScreen_NewPlayer1();
}

void ButtonNewPlayerForward()
{
    const std::string screen = CurrentScreenName();
    WriteLog("ButtonNewPlayerForward: " + screen);
    // Each branch leaves at once when its check fails, so the screen and the red labels stay. A
    // step that is entered forwards is set up again, step 7 excepted, so going back and forth puts
    // its fields back to their defaults.
    if (screen == "newplayerscreen1") {
        if (!CheckNewPlayer1()) return;
        Globe(2);
        ShowStep("newplayerscreen2");
        SetUpScreen_NewPlayer2();
    } else if (screen == "newplayerscreen2") {
        if (!CheckNewPlayer2()) return;
        Globe(2);
        ShowStep("newplayerscreen3");
        SetUpScreen_NewPlayer3();
    } else if (screen == "newplayerscreen3") {
        if (!CheckNewPlayer3()) return;
        Globe(2);
        // There is no set-up on this step: step 1's check has prepared the sliders, and points
        // already given survive a trip back to step 3. Passing step 1 again resets them.
        ShowStep("newplayerscreen7");
        TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER7");
    } else if (screen == "newplayerscreen7") {
        if (!CheckNewPlayer7()) return;
        Globe(2);
        ShowStep("newplayerscreen6");
        SetUpScreen_NewPlayer6();
    } else if (screen == "newplayerscreen6") {
        if (!CheckNewPlayer6()) return;
        Globe(2);
        ShowStep("newplayerscreen4");
        SetUpScreen_NewPlayer4();
    } else if (screen == "newplayerscreen4") {
        if (!CheckNewPlayer4()) return;
        Globe(3);
        ShowStep("newplayerscreen5");
        SetUpScreen_NewPlayer5();
    } else if (screen == "newplayerscreen5") {
        if (!CheckNewPlayer5()) return;
        // CheckNewPlayer5 has written the cleaned name back into the field, so this reads the name
        // that was checked and not the raw entry.
        std::string saveName = Text(gh_savegamepanel_txt_savename);
        // A career of the name's identity, under any spelling, is replaced only when the player says so, and
        // then in its own file.
        const std::string existing = FindCareerSave(saveName);
        if (!existing.empty()) {
            // The answer 0 stays on step 5 with nothing written. Any other answer takes the
            // existing career's spelling, so that file is replaced and no second one appears
            // beside it.
            if (ShowMessage("CMESSAGE_OVERWRITEFILE", existing) == 0) return;
            saveName = existing;
        }
        ShowMessage("CMESSAGE_NEWPLAYER_SETUP");
        Globe(1);
        UpdateLoadingScreen(20, "Please Wait");
        HideNewPlayerPreview();
        // The form is an argument, so it is read from the gadgets before StartNewCareer switches
        // to another screen.
        StartNewCareer(ReadNewPlayerForm(), saveName, gIncludedLeagueList);
    }
}

void ButtonNewPlayerBack()
{
    // The reverse of the order in ButtonNewPlayerForward; a step added or moved there has to be
    // changed here too. No check and no set-up runs on the way back, so the entries remain.
    static const std::pair<const char*, const char*> kBack[] = {
        {"newplayerscreen2", "newplayerscreen1"}, {"newplayerscreen3", "newplayerscreen2"},
        {"newplayerscreen7", "newplayerscreen3"}, {"newplayerscreen6", "newplayerscreen7"},
        {"newplayerscreen4", "newplayerscreen6"}, {"newplayerscreen5", "newplayerscreen4"}};
    const std::string screen = CurrentScreenName();
    if (screen == "newplayerscreen1") {
        // Leaving from step 1 ends the wizard, so the database its steps read is closed and the
        // preview freed. ButtonNewGame starts again with a new database.
        gDB.Close();
        HideNewPlayerPreview();
        Globe(3);
        ShowStep("startscreen");
        return;
    }
    for (const auto& [from, to] : kBack) {
        if (screen != from) continue;
        Globe(2);
        ShowStep(to);
        return;
    }
}

int StartNewCareer(const TNewPlayerForm& form, const std::string& saveName,
                   const std::vector<std::string>& includedNationIds)
{
    WriteLog("StartNewCareer: " + saveName);
    // A player row that could not be written, or a refused save name, has shown its message: the wizard stays
    // on the step that holds the entry and nothing is built.
    if (CreateNewPlayerInDatabase(form) != 0) {
        ShowStep("newplayerscreen1");
        return -1;
    }
    SetGuiScreen("homescreen", 1);
    SetUpScreen_Home();
    // A failure here goes back to step 5, where the save name and the leagues are entered, while a
    // failed player row goes back to step 1.
    if (BuildNewGameWorld(saveName, includedNationIds) != 0) {
        ShowStep("newplayerscreen5");
        return -1;
    }
    TCompetition::SelectCompetitionsAll();
    gCompetitionSortMode = 3;
    SortCompetitionList(gCompetitionList);
    CheckSeasonStart(1);
    // The contract or offer is settled before ContinueGame and SaveGame, so the first day already
    // runs with it and the first save includes it.
    SetUpStartingContract();
    bFixturesToday = 0;
    ContinueGame(1);
    SaveGame();
    ShowMessage("CMESSAGE_YOUTHCONTRACT", "", GetDbString("name", "club", gMyClubId));
    const int manager = GetClubManagerId(gMyClubId, 0);
    // His club's name fills the text: a club of 0 would name the manager's nation.
    if (manager > 0)
        TNewsItem::Create(1, "CNEWS_WELCOME", manager, gMyClubId, 0, 0, std::nullopt, 0, 0, 0, 3, 0.0f, "", 1);
    return 0;
}

void SetUpStartingContract()
{
    if (!gMyPerson) return;
    TPerson& me = *gMyPerson;
    // Classification 0 starts with a contract: one year from today's game date, a wage of 100, no
    // bonuses and no clauses. The other classifications start without a club and with an offer to
    // decide on.
    if (me.m_Classification == 0) {
        me.m_JoinedClubDate = gGameDate;
        me.m_ContractStart = gGameDate;
        me.m_ContractExpires = TDateTime::Add("Y", 1, gGameDate);
        me.m_JoinedAs = 2;
        me.m_SquadStatus = 4;
        me.m_Wage = 100;
        me.m_GoalBonus = me.m_AssistBonus = me.m_CleanSheetBonus = 0;
        me.m_ClauseMinFee = me.m_ClauseBigClub = me.m_ClauseManagerJob = me.m_ClauseRelegation = 0;
        me.m_TransferListed = 0;
    } else {
        // The offer is made while gMyClubId still names the chosen club; the lines below clear it,
        // so this order matters. When no offer can be created, nothing is inserted and the player
        // is still without a club.
        if (const auto offer = TContractOffer::CreateContractOffer(gMyPersonId, gMyClubId, 0)) offer->InsertOfferIntoDb();
        gMyClubId = 0;
        me.m_Club = 0;
    }
    // Both branches change only the person in memory up to here; these two calls store the person
    // and the contract.
    me.UpdateDatabase(1);
    me.UpdateContract(1);
}

TNewPlayerForm ReadNewPlayerForm()
{
    TNewPlayerForm form;
    form.m_FirstName = Text(gh_newplayerpanel1_txt_fname);
    form.m_LastName = Text(gh_newplayerpanel1_txt_lname);
    form.m_KnownName = Text(gh_newplayerpanel1_txt_nname);
    form.m_BirthPlace = Text(gh_newplayerpanel1_txt_birthplace);
    // Taken as text and not as an item number, because steps 4 and 5 have sorted the nation list
    // differently since the combo was filled.
    if (gh_newplayerpanel1_cmb_firstnat) form.m_Nationality = gh_newplayerpanel1_cmb_firstnat->SelectedText();
    // A combo without a choice gives -1, which is raised to 0, the first item. This also covers
    // fields that the checks do not ask for, such as the squad number.
    form.m_DobDayIndex = std::max(0, Selected(gh_newplayerpanel1_cmb_dobday));
    form.m_DobMonthIndex = std::max(0, Selected(gh_newplayerpanel1_cmb_dobmonth));
    form.m_AgeIndex = std::max(0, Selected(gh_newplayerpanel1_cmb_age));
    form.m_FootIndex = std::max(0, Selected(gh_newplayerpanel2_cmb_foot));
    form.m_PositionIndex = std::max(0, Selected(gh_newplayerpanel2_cmb_position));
    form.m_SideIndex = std::max(0, Selected(gh_newplayerpanel2_cmb_side));
    form.m_SquadNoIndex = std::max(0, Selected(gh_newplayerpanel2_cmb_squadno));
    form.m_HairColIndex = std::max(0, Selected(gh_newplayerpanel3_cmb_haircol));
    form.m_HairStyleIndex = std::max(0, Selected(gh_newplayerpanel3_cmb_hairstyle));
    form.m_SkinIndex = std::max(0, Selected(gh_newplayerpanel3_cmb_skin));
    form.m_EyeIndex = std::max(0, Selected(gh_newplayerpanel3_cmb_eye));
    // The height and weight are the raw slider values from 1 to 100, not centimetres and
    // kilograms.
    form.m_HeightSlider = Value(gh_newplayerpanel3_sld_height);
    form.m_WeightSlider = Value(gh_newplayerpanel3_sld_weight);
    // The ids go along with the chosen item numbers, so the form can be resolved without the
    // global lists.
    form.m_ClubIds = ToInts(gClubChooser.clubIds);
    form.m_FavClubIds = ToInts(gFavChooser.clubIds);
    form.m_HateClubIds = ToInts(gHateChooser.clubIds);
    // The club numbers keep their -1, unlike the fields above: the favourite and hated clubs are
    // optional, and 0 would name the first club of the list.
    form.m_ClubIndex = Selected(gh_newplayerpanel4_cmb_clubteam);
    form.m_FavClubIndex = Selected(gh_newplayerpanel4_cmb_favclubteam);
    form.m_HateClubIndex = Selected(gh_newplayerpanel4_cmb_hateclubteam);
    // The index runs on through the three groups, 4 + 4 + 8 abilities. The bars are read and not
    // the sliders, so they must have been brought up to date by UpdateSkillLabels; a bar the
    // layout lacks gives 0.
    size_t k = 0;
    for (const auto& group : SkillGroups())
        for (const auto& bar : group.bars) form.m_Abilities[k++] = bar ? static_cast<float>(bar->GetValue()) : 0.0f;
    form.m_EgoIndex = std::max(0, Selected(gh_newplayerpanel6_cmb_ego));
    form.m_IntelligenceIndex = std::max(0, Selected(gh_newplayerpanel6_cmb_intelligence));
    form.m_FlamboyanceIndex = std::max(0, Selected(gh_newplayerpanel6_cmb_flamboyance));
    return form;
}

// ---- Step 1 ------------------------------------------------------------------------------------------------

void SetUpScreen_NewPlayer1()
{
    UpdateMenuBar();
    CreateNewSaveDatabase(0);
    CreateNewPlayerPreview();
    Globe(2);
    // Step 3's sliders have not been set up yet, so the labels get the value 50 directly, which
    // reads as 180 cm and 80 kg.
    UpdateBodySizeLabels(50, 50);

    if (gh_newplayerpanel1_cmb_firstnat) gh_newplayerpanel1_cmb_firstnat->ClearItems();
    Drain();
    // The sort comes before the loop, since the combo takes its items in list order.
    SortNationsBy(6);
    std::vector<std::string> nationalities;
    for (const auto& nation : gNationList) nationalities.push_back(nation->m_Nationality);
    FillCombo(gh_newplayerpanel1_cmb_firstnat, nationalities);

    std::vector<std::string> days, ages;
    for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
    // Seven ages, item 0 being 15 and item 6 being 21. The budget table in CheckNewPlayer1 has one
    // row for each of them and must grow with this list.
    for (int a = 15; a <= 21; ++a) ages.push_back(std::to_string(a));
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    std::vector<std::string> months;
    for (const char* month : kMonths) months.push_back(GetLocaleText(month));
    FillCombo(gh_newplayerpanel1_cmb_dobday, days);
    Drain();
    FillCombo(gh_newplayerpanel1_cmb_dobmonth, months);
    Drain();
    FillCombo(gh_newplayerpanel1_cmb_age, ages);
    Drain();

    for (const auto& field : {gh_newplayerpanel1_txt_fname, gh_newplayerpanel1_txt_lname, gh_newplayerpanel1_txt_nname,
                              gh_newplayerpanel1_txt_birthplace})
        if (field) field->SetText("");
    if (gDebug == 1) {
        if (gh_newplayerpanel1_txt_fname) gh_newplayerpanel1_txt_fname->SetText(SelectRandomName("firstname", 61));
        if (gh_newplayerpanel1_txt_lname) gh_newplayerpanel1_txt_lname->SetText(SelectRandomName("lastname", 61));
    }

    // Item 66 exists only when the combo holds at least 67 entries; a shorter list starts at its
    // first nationality.
    if (const auto& nat = gh_newplayerpanel1_cmb_firstnat) nat->SelectItem(nat->CountItems() > 66 ? 66 : 0);
    // Items count from 0, so item 30 is the 31st. If the random month is shorter, CheckNewPlayer1
    // lowers the day.
    if (gh_newplayerpanel1_cmb_dobday) gh_newplayerpanel1_cmb_dobday->SelectItem(Rand(1, 30));
    if (gh_newplayerpanel1_cmb_dobmonth) gh_newplayerpanel1_cmb_dobmonth->SelectItem(Rand(1, 12) - 1);
    if (gh_newplayerpanel1_cmb_age) gh_newplayerpanel1_cmb_age->SelectItem(0);

    SetLabel(gh_newplayerpanel1_lbl_nname, GetLocaleText("Nick Name") + " (" + GetLocaleText("Optional") + ")");
    SetLabel(gh_newplayerpanel1_lbl_birthplace,
             GetLocaleText("Place Of Birth") + " (" + GetLocaleText("Optional") + ")");
    Drain();
    SetDifficulty(gDifficulty);
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER1");
}

int CheckNewPlayer1()
{
    // All labels turn white first, so a fault that has been put right since the last try does not
    // stay marked.
    for (const auto& label : {gh_newplayerpanel1_lbl_fname, gh_newplayerpanel1_lbl_lname, gh_newplayerpanel1_lbl_nname,
                              gh_newplayerpanel1_lbl_firstnat, gh_newplayerpanel1_lbl_dob,
                              gh_newplayerpanel1_lbl_birthplace})
        SetLabelColour(label, kWhite);
    int pass = 1;
    // One of the two names is enough; the step is held only when both are empty.
    if (Text(gh_newplayerpanel1_txt_fname).empty() && Text(gh_newplayerpanel1_txt_lname).empty()) {
        SetLabelColour(gh_newplayerpanel1_lbl_fname, kFault);
        pass = 0;
    }
    if (Selected(gh_newplayerpanel1_cmb_firstnat) < 0) {
        SetLabelColour(gh_newplayerpanel1_lbl_firstnat, kFault);
        pass = 0;
    }
    const auto& day = gh_newplayerpanel1_cmb_dobday;
    const int month = Selected(gh_newplayerpanel1_cmb_dobmonth);
    const int dayItem = Selected(day);
    // The limits are item numbers, one less than the day. For 31 April the month is 3 and the day
    // item 30, above the limit of 29, so the choice becomes the 30th. February allows item 28, the
    // 29th, whatever the year.
    int lastDayItem = 30;
    if (month == 1) lastDayItem = 28;
    else if (month == 3 || month == 5 || month == 8 || month == 10) lastDayItem = 29;
    if (day && dayItem > lastDayItem) {
        day->SelectItem(lastDayItem);
        // The corrected day is marked blue but pass stays 1: the date is valid now and does not
        // hold the step.
        SetLabelColour(gh_newplayerpanel1_lbl_dob, kClamped);
    }
    // The day is read again here, because the correction above may have changed it.
    if (Selected(day) < 0 || month < 0) {
        SetLabelColour(gh_newplayerpanel1_lbl_dob, kFault);
        pass = 0;
    }
    // One row per age item with the points for fitness, tactical and technical, and skill. Age 15
    // gets 28, 20 and 40, and each further year adds 10 to all three, up to 88, 80 and 100 at 21.
    static constexpr TSkillBudgets kBudgets[7] = {{28, 20, 40}, {38, 30, 50}, {48, 40, 60}, {58, 50, 70},
                                                  {68, 60, 80}, {78, 70, 90}, {88, 80, 100}};
    const int age = Selected(gh_newplayerpanel1_cmb_age);
    // With no age chosen the budgets keep their former values.
    if (age >= 0 && age < 7) gSkillBudgets = kBudgets[age];
    // The order matters: the new budgets set the slider ranges, then the sliders go to their
    // minimum, then the bars and labels are read from them. This runs even when the step fails,
    // and points given earlier are lost.
    SetUpSkillSliders();
    ResetSkillSliders();
    UpdateSkillLabels();
    return pass;
}

// ---- Step 2 ------------------------------------------------------------------------------------------------

void SetUpScreen_NewPlayer2()
{
    UpdateMenuBar();
    FillCombo(gh_newplayerpanel2_cmb_foot, {GetSideText(0), GetSideText(1)});
    if (gh_newplayerpanel2_cmb_foot) gh_newplayerpanel2_cmb_foot->SelectItem(1);
    std::vector<std::string> positions;
    // The code 2 is left out, so an item number is not a position code: item 0 stands for code 1
    // and item 5, the default, for code 7. UpdateSkillBarCaptions tests for item 0.
    for (int code : {1, 3, 4, 5, 6, 7}) positions.push_back(GetPositionLongText(code));
    FillCombo(gh_newplayerpanel2_cmb_position, positions);
    if (gh_newplayerpanel2_cmb_position) gh_newplayerpanel2_cmb_position->SelectItem(5);
    if (gh_newplayerpanel2_cmb_position2) {
        gh_newplayerpanel2_cmb_position2->ClearItems();
        gh_newplayerpanel2_cmb_position2->Hide();
    }
    FillCombo(gh_newplayerpanel2_cmb_side, {GetSidesText(0, 0), GetSidesText(1, 0), GetSidesText(2, 0)});
    if (gh_newplayerpanel2_cmb_side) gh_newplayerpanel2_cmb_side->SelectItem(2);
    std::vector<std::string> numbers;
    for (int n = 1; n <= 30; ++n) numbers.push_back(std::to_string(n));
    FillCombo(gh_newplayerpanel2_cmb_squadno, numbers);
    // Item 9 is squad number 10, as the numbers start at 1.
    if (gh_newplayerpanel2_cmb_squadno) gh_newplayerpanel2_cmb_squadno->SelectItem(9);
    Drain();
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER2");
}

int CheckNewPlayer2()
{
    const int pass = CheckCombosChosen({{gh_newplayerpanel2_cmb_foot, gh_newplayerpanel2_lbl_foot},
                                        {gh_newplayerpanel2_cmb_position, gh_newplayerpanel2_lbl_position},
                                        {gh_newplayerpanel2_cmb_side, gh_newplayerpanel2_lbl_side}});
    // The position decides whether the skill bars carry a goalkeeper's or an outfield player's
    // names, so they are renamed before step 7 comes up.
    UpdateSkillBarCaptions();
    return pass;
}

// ---- Step 3 ------------------------------------------------------------------------------------------------

void SetUpScreen_NewPlayer3()
{
    UpdateMenuBar();
    std::vector<std::string> hairColours, hairStyles, skins;
    for (int i = 0; i <= 6; ++i) hairColours.push_back(GetHairColourText(i));
    for (int i = 0; i <= 6; ++i) hairStyles.push_back(GetHairStyleText(i));
    for (int i = 0; i <= 4; ++i) skins.push_back(GetSkinText(i));
    FillCombo(gh_newplayerpanel3_cmb_haircol, hairColours);
    FillCombo(gh_newplayerpanel3_cmb_hairstyle, hairStyles);
    FillCombo(gh_newplayerpanel3_cmb_skin, skins);
    // The order has to match the colour table in PreviewEyeColour, which is indexed by the same
    // item number.
    FillCombo(gh_newplayerpanel3_cmb_eye, {GetColourText(2), GetColourText(11), GetColourText(7)});
    // The lower end is 1, which leaves 0 free: UpdateBodySizeLabels takes 0 to mean "read the
    // slider".
    SetUpSlider(gh_newplayerpanel3_sld_height, 1, 100, 50, 1);
    SetUpSlider(gh_newplayerpanel3_sld_weight, 1, 100, 50, 1);
    for (const auto& combo : {gh_newplayerpanel3_cmb_haircol, gh_newplayerpanel3_cmb_hairstyle,
                              gh_newplayerpanel3_cmb_skin, gh_newplayerpanel3_cmb_eye})
        if (combo) combo->SelectItem(0);
    UpdateBodySizeLabels(0, 0);
    Drain();
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER3");
}

int CheckNewPlayer3()
{
    return CheckCombosChosen({{gh_newplayerpanel3_cmb_haircol, gh_newplayerpanel3_lbl_haircol},
                              {gh_newplayerpanel3_cmb_hairstyle, gh_newplayerpanel3_lbl_hairstyle},
                              {gh_newplayerpanel3_cmb_skin, gh_newplayerpanel3_lbl_skin},
                              {gh_newplayerpanel3_cmb_eye, gh_newplayerpanel3_lbl_eye}});
}

namespace {

int Centimetres(int heightValue) { return static_cast<int>(160 + (200 - 160) / 100.0 * heightValue); }
int Kilograms(int weightValue) { return static_cast<int>(60 + (100 - 60) / 100.0 * weightValue); }

} // namespace

void UpdateBodySizeLabels(float height, float weight)
{
    // An argument of 0 is replaced by the slider's value, so a caller can pass one measure and let
    // the other be read.
    if (height == 0) height = static_cast<float>(Value(gh_newplayerpanel3_sld_height));
    if (weight == 0) weight = static_cast<float>(Value(gh_newplayerpanel3_sld_weight));
    const int cm = Centimetres(static_cast<int>(height));
    const int kg = Kilograms(static_cast<int>(weight));
    SetLabel(gh_newplayerpanel3_lbl_weightkg,
             GetLocaleText("Weight") + ": " + std::to_string(kg) + " " + GetLocaleText("tla_kilogram"));
    SetLabel(gh_newplayerpanel3_lbl_heightcm,
             GetLocaleText("Height") + ": " + std::to_string(cm) + " " + GetLocaleText("tla_centimeter"));
    // The bars take their measures from the sliders and not from this function's arguments.
    UpdateMaxBodyBars();
}

void UpdateMaxBodyBars()
{
    // The career caps the abilities from centimetres and kilograms, so the bars take the same measures.
    const int h = 2 * (Centimetres(Value(gh_newplayerpanel3_sld_height)) - 160);
    const int w = Kilograms(Value(gh_newplayerpanel3_sld_weight)) - 60;
    if (gh_newplayerpanel3_prg_maxpace) gh_newplayerpanel3_prg_maxpace->SetValue(GetMaxPace(h, w));
    if (gh_newplayerpanel3_prg_maxaccel) gh_newplayerpanel3_prg_maxaccel->SetValue(GetMaxAcceleration(h, w));
    if (gh_newplayerpanel3_prg_maxstrength) gh_newplayerpanel3_prg_maxstrength->SetValue(GetMaxStrength(h, w));
}

// ---- Step 4 ------------------------------------------------------------------------------------------------

void SetUpScreen_NewPlayer4()
{
    WriteLog("SetUpScreen_NewPlayer4");
    UpdateMenuBar();
    SortNationsBy(1);
    gNationIds.clear();
    // The id lists are emptied together with the combos; entries left over would shift every later
    // item against its id.
    for (const TClubChooser* chooser : {&gClubChooser, &gFavChooser, &gHateChooser}) {
        chooser->divisionIds.clear();
        chooser->clubIds.clear();
    }
    const TChooserGadgets choosers[] = {ClubGadgets(), FavGadgets(), HateGadgets()};
    for (const auto& g : choosers)
        for (const auto& combo : {g.nation, g.division, g.club})
            if (combo) combo->ClearItems();
    Drain();

    // Finds the nation by the nationality's text, since the list has been sorted anew since step
    // 1.
    const int home = TNation::GetNationIdFromNationality(
        gh_newplayerpanel1_cmb_firstnat ? gh_newplayerpanel1_cmb_firstnat->SelectedText() : "");
    // Stays 0, the first nation offered, when the player's own nation has no simulated club and so
    // no item.
    int homeItem = 0;
    for (const auto& nation : gNationList) {
        // Nations without a simulated club get no item, so an item number is not an index into
        // gNationList. The size of gNationIds before the push is the item this nation will have:
        // with one nation skipped, the third in the list becomes item 1.
        if (!NationHasSimulatedClub(nation->m_Id, 0)) continue;
        if (nation->m_Id == home) homeItem = static_cast<int>(gNationIds.size());
        gNationIds.push_back(std::to_string(nation->m_Id));
        for (const auto& g : choosers)
            if (g.nation) g.nation->AddItem(nation->m_Name.substr(0, 18), 0, {}, nullptr);
    }
    for (const auto& g : choosers)
        if (g.nation) g.nation->SelectItem(homeItem);
    // The choosers are filled by direct calls that read the nation combos. The drains inside drop
    // the events that the selections above may have raised, so the lists are not filled a second
    // time.
    UpdateDivisionCmb();
    UpdateFavDivisionCmb();
    UpdateHateDivisionCmb();
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER4");
}

// Nothing can hold the player here: the first club is preselected for him, and the favourite and
// hated clubs may stay empty.
int CheckNewPlayer4() { return 1; }

// The first flag preselects a club, which only the player's own chooser does; the second asks
// FillClubs to drain right after the clear.
void UpdateDivisionCmb() { FillDivisions(ClubGadgets(), true, true); }
void UpdateFavDivisionCmb() { FillDivisions(FavGadgets(), false, true); }
void UpdateHateDivisionCmb() { FillDivisions(HateGadgets(), false, false); }
void UpdateClubCmb() { FillClubs(ClubGadgets(), true, true); }
void UpdateFavClubCmb() { FillClubs(FavGadgets(), false, true); }
void UpdateHateClubCmb() { FillClubs(HateGadgets(), false, false); }

// ---- Step 5 ------------------------------------------------------------------------------------------------

void SetUpScreen_NewPlayer5()
{
    UpdateMenuBar();
    if (gh_pan_selectleagues_chk_quickdb) {
        // The box is ticked and hidden, so the player cannot change this setting.
        gh_pan_selectleagues_chk_quickdb->SetState(1);
        gh_pan_selectleagues_chk_quickdb->Hide();
    }
    if (gh_savegamepanel) gh_savegamepanel->PositionGadget(gOffsetX + 210, gOffsetY + 400);
    if (gh_savegamepanel_txt_savename) gh_savegamepanel_txt_savename->SetText("SaveGame");
    if (gh_savegamepanel_btn_saveas) gh_savegamepanel_btn_saveas->Hide();

    SortNationsBy(1);
    gLeagueOrderList.clear();
    gIncludedLeagueList.clear();
    gRejectedLeagueList.clear();
    if (gh_pan_selectleagues_tbl_include) gh_pan_selectleagues_tbl_include->ClearItems();
    if (gh_pan_selectleagues_tbl_reject) gh_pan_selectleagues_tbl_reject->ClearItems();
    Drain();
    // Read from step 4's combo through gNationIds, so both must still hold what step 4 put there.
    const std::string clubNation = IdAt(gNationIds, Selected(gh_newplayerpanel4_cmb_clubnat));
    for (const auto& nation : gNationList) {
        if (!NationHasSimulatedClub(nation->m_Id, 0)) continue;
        const std::string id = std::to_string(nation->m_Id);
        // The same filter as in step 4 applies, so the chosen club's nation is among these ids. It
        // starts as the one included league and the rest start as rejected.
        gLeagueOrderList.push_back(id);
        (id == clubNation ? gIncludedLeagueList : gRejectedLeagueList).push_back(id);
    }
    FillLeagueTables();
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER5");
    Drain();
}

void MoveLeague(int kind)
{
    const auto& include = gh_pan_selectleagues_tbl_include;
    const auto& reject = gh_pan_selectleagues_tbl_reject;
    // Kind 1 takes a league out and kind 2 brings one in. The other table's selection is cleared
    // first, so one row at most stays selected across the two.
    if (kind == 1 && include && include->SelectedItem() >= 0) {
        if (reject) reject->SelectItem(-1);
        RejectLeague();
    } else if (kind == 2 && reject && reject->SelectedItem() >= 0 && include &&
               include->CountItems() < cMaxLeagues) {
        include->SelectItem(-1);
        IncludeLeague();
    }
}

void RejectLeague()
{
    const auto& include = gh_pan_selectleagues_tbl_include;
    const int row = include ? include->SelectedItem() : -1;
    // The id is a copy, so it stays valid while Remove erases the entry it came from. Without a
    // selected row it is "0" and the next line returns.
    const std::string id = IdAt(gIncludedLeagueList, row);
    if (ToInt(id) <= 0) return;
    // The league of the player's own club has to stay in the career's world, so the list cannot
    // become empty this way.
    if (id == IdAt(gNationIds, Selected(gh_newplayerpanel4_cmb_clubnat))) {
        ShowMessage("CMESSAGE_CANNOTREJECTLEAGUE");
        return;
    }
    gRejectedLeagueList.push_back(id);
    Remove(gIncludedLeagueList, id);
    FillLeagueTables();
    // The entry has gone and the following ones have moved up, so the same row now holds the next
    // league and repeated moves work down the table.
    if (include) include->SelectItem(row);
    Drain();
}

void IncludeLeague()
{
    const auto& reject = gh_pan_selectleagues_tbl_reject;
    const int row = reject ? reject->SelectedItem() : -1;
    const std::string id = IdAt(gRejectedLeagueList, row);
    if (ToInt(id) <= 0) return;
    // The id is added at the end; FillLeagueTables puts it in its proper place before the rows are
    // drawn.
    gIncludedLeagueList.push_back(id);
    Remove(gRejectedLeagueList, id);
    FillLeagueTables();
    if (reject) reject->SelectItem(row);
    Drain();
}

void FillLeagueTables()
{
    // Sorting comes first, because the rows are read back through IdAt and must stand in the same
    // order as the lists.
    SortLeagueLists();
    const std::pair<vex_TTablePtr, const std::vector<std::string>*> tables[] = {
        {gh_pan_selectleagues_tbl_include, &gIncludedLeagueList}, {gh_pan_selectleagues_tbl_reject, &gRejectedLeagueList}};
    for (const auto& [table, list] : tables) {
        if (!table) continue;
        table->ClearItems();
        for (const auto& id : *list) table->AddItem({GetDbString("name", "nation", ToInt(id))}, 0);
    }
    if (gh_pan_selectleagues_tbl_include)
        gh_pan_selectleagues_tbl_include->SetColumnHeading(
            0, GetLocaleText("Included Leagues") + " (" + std::to_string(gIncludedLeagueList.size()) + "/" +
                   std::to_string(cMaxLeagues) + ")");
}

void SortLeagueLists()
{
    std::vector<std::string> included, rejected;
    // Every id of the fixed order goes into one of the two new lists: included if it was there,
    // otherwise rejected. With the order 5, 8, 12 and the included list 12, 5, the result is 5, 12
    // included and 8 rejected.
    for (const auto& id : gLeagueOrderList) (Contains(gIncludedLeagueList, id) ? included : rejected).push_back(id);
    gIncludedLeagueList = included;
    gRejectedLeagueList = rejected;
}

int CheckNewPlayer5()
{
    SetLabelColour(gh_savegamepanel_lbl_savename, kWhite);
    const auto& field = gh_savegamepanel_txt_savename;
    const std::string cleaned = CleanFileName(Text(field));
    // The cleaned name goes back into the field, so the player sees the name that will be used and
    // ButtonNewPlayerForward reads it from there.
    if (field) field->SetText(cleaned);
    // The system's own names would be deleted at the next start or overwritten by a quick match.
    if (cleaned.empty() || IsReservedSaveName(cleaned)) {
        SetLabelColour(gh_savegamepanel_lbl_savename, kFault);
        return 0;
    }
    return 1;
}

// ---- Step 6 ------------------------------------------------------------------------------------------------

void SetUpScreen_NewPlayer6()
{
    UpdateMenuBar();
    const struct {
        vex_TLabelPtr label;
        vex_TComboBoxPtr combo;
        const char* question;
        const char* answer1;
        const char* answer2;
    } questions[] = {
        {gh_newplayerpanel6_lbl_ego, gh_newplayerpanel6_cmb_ego, "EGO_QUESTION", "EGO_ANSWER1", "EGO_ANSWER2"},
        {gh_newplayerpanel6_lbl_intelligence, gh_newplayerpanel6_cmb_intelligence, "INTELLIGENCE_QUESTION",
         "INTELLIGENCE_ANSWER1", "INTELLIGENCE_ANSWER2"},
        {gh_newplayerpanel6_lbl_flamboyance, gh_newplayerpanel6_cmb_flamboyance, "FLAMBOYANCE_QUESTION",
         "FLAMBOYANCE_ANSWER1", "FLAMBOYANCE_ANSWER2"}};
    for (const auto& q : questions) {
        SetLabel(q.label, GetLocaleText(q.question));
        // The third answer of every question is the flamboyance one.
        FillCombo(q.combo, {GetLocaleText(q.answer1), GetLocaleText(q.answer2), GetLocaleText("FLAMBOYANCE_ANSWER3")});
        // The middle answer is preselected, so the step can be passed without touching it.
        if (q.combo) q.combo->SelectItem(1);
    }
    Drain();
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER6");
}

int CheckNewPlayer6()
{
    return CheckCombosChosen({{gh_newplayerpanel6_cmb_ego, gh_newplayerpanel6_lbl_ego},
                              {gh_newplayerpanel6_cmb_intelligence, gh_newplayerpanel6_lbl_intelligence},
                              {gh_newplayerpanel6_cmb_flamboyance, gh_newplayerpanel6_lbl_flamboyance}});
}

// ---- Step 7 ------------------------------------------------------------------------------------------------

void SetUpScreen_NewPlayer7()
{
    UpdateMenuBar();
    SetUpSkillSliders();
    UpdateSkillLabels();
    Drain();
}

void SetUpSkillSliders()
{
    // A slider reaches at most half its group's budget: 14 of 28, 10 of 20 or 20 of 40 at age 15.
    // No single ability can take all the points, and Rebalance relies on this to find room in the
    // others.
    for (const auto& group : SkillGroups())
        for (const auto& slider : group.sliders) SetUpSlider(slider, 1, group.budget / 2, 1, 1);
}

void ResetSkillSliders()
{
    if (const auto& preset = gh_newplayerpanel7_cmb_preset; preset && preset->gMenu) {
        // Clears the choice in the combo's own menu and then redraws the combo from it, so no
        // preset name stands beside sliders that no longer match it.
        preset->gMenu->SelectItem(-1);
        preset->UpdateCombo();
    }
    // The value 0 lies under the minimum set in SetUpSkillSliders. The sliders settle at 1, so
    // four of them already use 4 points of their budget.
    for (const auto& group : SkillGroups())
        for (const auto& slider : group.sliders)
            if (slider) slider->SetValue(0);
}

void UpdateSkillLabels()
{
    const auto groups = SkillGroups();
    // The bars are copies of the sliders, and ReadNewPlayerForm takes the abilities from the bars,
    // so a change of a slider counts only after this has run.
    for (const auto& group : groups)
        for (size_t i = 0; i < group.sliders.size(); ++i)
            if (group.bars[i]) group.bars[i]->SetValue(Value(group.sliders[i]));
    const std::string points = " " + GetLocaleText("Points") + ": ";
    SetLabel(gh_newplayerpanel7_lbl_fitness, GetLocaleText("Fitness") + points + std::to_string(PointsLeft(groups[0])));
    SetLabel(gh_newplayerpanel7_lbl_tactec, GetLocaleText("Tactical") + "/" + GetLocaleText("Technical") + points +
                                                std::to_string(PointsLeft(groups[1])));
    SetLabel(gh_newplayerpanel7_lbl_skills, GetLocaleText("Skill") + points + std::to_string(PointsLeft(groups[2])));
    UpdateSkillBarCaptions();
}

void UpdateSkillBarCaptions()
{
    static const char* const kOutfield[16] = {"Pace",     "Acceleration", "Strength",  "Stamina",
                                              "Positioning", "Vision",    "Flair",     "Weak Foot",
                                              "Passing",  "Shooting",     "Dribbling", "Crossing",
                                              "Heading",  "Control",      "Set Pieces", "Tackling"};
    static const char* const kKeeper[8] = {"Distribution", "Handling", "Reflexes",     "Aerial",
                                           "Agility",      "Control",  "Organisation", "Bravery"};
    // Item 0 of the position combo is the goalkeeper.
    const bool keeper = Selected(gh_newplayerpanel2_cmb_position) == 0;
    size_t k = 0;
    for (const auto& group : SkillGroups()) {
        for (size_t i = 0; i < group.bars.size(); ++i, ++k) {
            // The first eight names are the same for all positions. For a goalkeeper the last
            // eight are replaced: index 8 reads "Distribution" on the bar that is "Passing" for an
            // outfield player. The stored ability is the same bar either way.
            const char* key = keeper && k >= 8 ? kKeeper[k - 8] : kOutfield[k];
            if (group.bars[i]) group.bars[i]->SetText(GetLocaleText(key) + "  " + std::to_string(Value(group.sliders[i])));
        }
    }
}

void UpdateFitnessSliders(int n)
{
    WriteLog("UpdateFitnessSliders: " + std::to_string(n));
    // The number n counts the group's sliders from 1. The array made by SkillGroups lives until
    // the call has finished, so passing one of its elements is valid.
    Rebalance(SkillGroups()[0], n);
}

void UpdateTechnicalSliders(int n)
{
    WriteLog("UpdateTechnicalSliders: " + std::to_string(n));
    // Works on the second group, the four sliders that share the tactical and technical budget.
    Rebalance(SkillGroups()[1], n);
}

void UpdateTacticalSliders(int n)
{
    WriteLog("UpdateTacticalSliders: " + std::to_string(n));
    // Works on the third group, the eight skill sliders, so n runs from 1 to 8.
    Rebalance(SkillGroups()[2], n);
}


void ApplySkillPreset()
{
    const int preset = Selected(gh_newplayerpanel7_cmb_preset);
    WriteLog("ApplySkillPreset: " + std::to_string(preset));
    // Item 0 means no preset: the sliders go back to their minimum, and the range test below ends
    // the function.
    if (preset == 0) ResetSkillSliders();
    // Reset leaves every slider at 1 (its own selection event comes back here with no item).
    if (preset < 1 || preset > 4) return;
    size_t k = 0;
    for (const auto& group : SkillGroups())
        for (const auto& slider : group.sliders) {
            // The table counts through all 16 sliders in group order. The index also moves on for
            // a slider the layout lacks, so the later ones still get their own value.
            if (slider) slider->SetValue(kPresets[preset - 1][k]);
            ++k;
        }
    // The presets add up to 28, 20 and 40, the budgets of age 15; an older player has points over,
    // which are handed out one by one. At 16 the fitness budget is 38: 8, 8, 8, 4 becomes 10, 10,
    // 10, 6 after two rounds, and the last two points make it 11, 11, 10, 6.
    for (const auto& group : SkillGroups()) {
        // A pass that raises nothing means every slider is at its maximum.
        bool raised = true;
        while (PointsUsed(group) < group.budget && raised) {
            raised = false;
            for (const auto& slider : group.sliders) {
                // The budget is tested before each point and not just once a round, so a round
                // that starts with two points left gives out exactly two.
                if (!slider || PointsUsed(group) >= group.budget) continue;
                const int before = slider->GetValue();
                slider->SetValue(before + 1);
                // The value is read back, because a slider at its maximum does not take the extra
                // point.
                if (slider->GetValue() != before) raised = true;
            }
        }
    }
}

int CheckNewPlayer7()
{
    // The first group with points left asks the question and its answer decides, so the player is
    // asked once even when several groups have points over. Only the answer 1 goes on.
    for (const auto& group : SkillGroups())
        if (PointsLeft(group) > 0) return ShowMessage("CMESSAGE_SKILLPOINTS") == 1 ? 1 : 0;
    return 1;
}

// ---- The preview -------------------------------------------------------------------------------------------

namespace {

// Null while no preview exists. It can also hold a player without a mesh, when there is no model
// to copy, so users of it test both.
TPlayerPtr gNewPlayerPreview;

// The preview stands left of the steps, its feet half the model's height below the eye line.
const float kPreviewX = -110.0f;
const float kPreviewZ = 400.0f;
// Full-bright and flat, as the match draws its players.
const int kPreviewEntityFX = 5;

std::string PreviewSkinPath(int skin)
{
    // The value -1, a combo without a choice, is shown as the first skin. The files count from 1,
    // so 4 gives Skin5.png; other values give an empty path.
    if (skin < -1 || skin > 4) return "";
    return "Media/Player/Skin" + std::to_string(std::max(skin, 0) + 1) + ".png";
}

std::string PreviewHairPath(int hairColour)
{
    // The same rule as for the skins, with seven hair colours: item 6 gives Hair7.png.
    if (hairColour < -1 || hairColour > 6) return "";
    return "Media/Player/Hair" + std::to_string(std::max(hairColour, 0) + 1) + ".png";
}

// The eye items' kit colours: dark blue, dark brown, dark green; any other item is black.
void PreviewEyeColour(int eye, int& red, int& green, int& blue)
{
    red = green = blue = 0;
    static const int kEyeKitColours[] = {14, 12, 16};
    if (eye >= 0 && eye < 3) GetKitColourRGB(kEyeKitColours[eye], red, green, blue);
}

// The home kit of the club, or a default kit for none, painted to Images/Temp/tempkit1_0.png.
std::string PaintPreviewKit(int clubId)
{
    TKit kit;
    if (clubId >= 0) {
        // A club that cannot be found leaves the default kit in place, as a negative id does.
        if (const auto club = SelectClub(clubId, 0, 0)) kit = club->m_Kit[0];
    }
    kit.CreateKit(1, 0);
    // The path is fixed, so each painting replaces the one before, and it has to agree with the
    // file that CreateKit(1, 0) writes.
    return gUserFolder + "Images/Temp/tempkit1_0.png";
}

} // namespace

void CreateNewPlayerPreview()
{
    WriteLog("CreateNewPlayerPreview");
    // Frees an earlier preview first, so opening the wizard again does not leave a second figure
    // in the scene.
    HideNewPlayerPreview();
    gNewPlayerPreview = std::make_shared<TPlayer>();
    TPlayer& preview = *gNewPlayerPreview;
    // A copy is made, so placing, texturing and freeing the preview does not touch the shared
    // player model.
    preview.mesh = gPlayerMesh ? CopyEntity(gPlayerMesh) : nullptr;
    if (!preview.mesh) {
        WriteLog("CreateNewPlayerPreview: no player model; the wizard shows no preview");
        return;
    }
    EntityFX(preview.mesh, kPreviewEntityFX);
    RotateEntity(preview.mesh, 0, 0, 0);
    // The model is lowered by half its height to centre it on the eye line: a height of 180 gives
    // -90.
    PositionEntity(preview.mesh, kPreviewX, -0.5f * MeshHeight(gPlayerMesh), kPreviewZ);
    ShowEntity(preview.mesh);
    gPlayerPreviewMesh = preview.mesh;
    // Starts with the first item of each look, no club and so the default kit, and shirt number 1.
    UpdateNewPlayerTextures(0, 0, 0, 0, -1, 1);
}

void HideNewPlayerPreview()
{
    WriteLog("HideNewPlayerPreview");
    // The shared handle is dropped before the early return, so it is cleared even when there is no
    // preview. Calling this twice does no harm, which the start, the finish and the way out of the
    // wizard rely on.
    gPlayerPreviewMesh.reset();
    if (!gNewPlayerPreview) return;
    // The object frees its own resources before the last pointer held here lets it go.
    gNewPlayerPreview->FreeObject();
    gNewPlayerPreview.reset();
}

void UpdateNewPlayerTextures(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber)
{
    WriteLog("UpdateNewPlayerTextures: " + std::to_string(skin) + " " + std::to_string(hairColour) + " " +
             std::to_string(hairStyle) + " " + std::to_string(eye) + " " + std::to_string(clubId) + " " +
             std::to_string(squadNumber));
    if (!gNewPlayerPreview || !gNewPlayerPreview->mesh) return;
    // The old kit textures are released first, so the player is coloured from the newly painted
    // kit file and not from the earlier one.
    gNewPlayerPreview->m_KitTex.reset();
    gNewPlayerPreview->m_KitTex2.reset();
    // The club's look-up and the kit's painting draw from the game's generator (accessory colours); it is put
    // back after them, so the preview never moves a seeded career's sequence.
    const TRandom saved = GameRandom();
    // The kit is painted before CreatePlayerColours runs, because that call receives the path of
    // the finished file.
    const std::string kitPath = PaintPreviewKit(clubId);
    GameRandom() = saved;
    int eyeRed = 0, eyeGreen = 0, eyeBlue = 0;
    PreviewEyeColour(eye, eyeRed, eyeGreen, eyeBlue);
    gNewPlayerPreview->CreatePlayerColours(1, 1, kitPath, PreviewSkinPath(skin), PreviewHairPath(hairColour), 0, 0, 0,
                                           squadNumber, hairStyle, eyeRed, eyeGreen, eyeBlue);
}
