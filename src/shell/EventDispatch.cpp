// The GUI event dispatcher: each queued event runs the hook and its sound, and a selection or a value change
// runs the action of the row whose gadget handle is the event's source. Rows never compare names.
#include "shell/EventDispatch.h"

#include <string>

#include "base/CareerOptions.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "career/Achievement.h"
#include "career/DailyChecks.h"
#include "career/MainGameFunctions.h"
#include "career/NewsItem.h"
#include "data/Club.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/Label.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "leisure/Casino.h"
#include "leisure/Stable.h"
#include "match/KitSelect.h"
#include "match/MatchEngine.h"
#include "match/MatchOptions.h"
#include "match/MatchScreen.h"
#include "screens/ContractScreen.h"
#include "screens/FinanceScreen.h"
#include "screens/Fixtures.h"
#include "screens/Help.h"
#include "screens/IncidentScreen.h"
#include "screens/Leaderboard.h"
#include "screens/NewPlayer.h"
#include "screens/Options.h"
#include "screens/QuickMatch.h"
#include "screens/Relations.h"
#include "screens/Search.h"
#include "screens/Startgame.h"
#include "screens/Training.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/KRV_Setup.h"
#include "shell/MessageBox.h"
#include "shell/PendingActions.h"
#include "shell/ScreenSwitching.h"
#include "shell/StartUpWiring.h"
#include "shell/WebLinks.h"

// ProcessGUIEvents polls the queue until it is empty and hands selections and value changes to
// RunRow, which walks kRows and runs the first row that fits. A row holds two small functions: one
// fetches the gadget pointer at the moment of the event, the other does the work, usually by
// calling into a screen's own code. Some rows empty the queue before they act, so the events still
// waiting behind them are dropped. The helpers in front of the table read combo boxes and button
// alpha and accept gadgets that have not been made. State is shared through the global handles,
// gMatchEngine and flags such as these.
int gQuickMatchNational1 = 0;
// Each side of the quick match has its own flag, flipped by its own button.
// UpdateQuickMatchTypeLabels runs straight after the flip in the same row, so the labels are
// refreshed with the new value already in place.
int gQuickMatchNational2 = 0;
// Flipped both by the view button and by a selection in the abilities table, so either gadget
// switches the view. The panel is set up again for gMyPerson in the same action, after the flip.
int gAbilitiesView = 0;

namespace {

// One line of the dispatch table. Both members are plain function pointers, which works because
// the lambdas made by the macros below capture nothing; a row that needs outside data has to reach
// it through globals or the fixture argument.
struct TActionRow {
    // Has to equal the id that ProcessGUIEvents passes on. 12 is a selection and 11 a value
    // change, so a gadget that should react to both needs two rows.
    int event;
    // When true, the queue is emptied before the action runs. Several waiting changes of one
    // slider then lead to a single call, but waiting events of other gadgets are lost along with
    // them. When false, they are handled in their turn.
    bool drain;
    // A function and not a stored pointer, because the handles can still be empty when the table
    // is set up and can be given another gadget later. Calling it for each event gives the gadget
    // that the handle holds at that moment.
    vex_TGadget* (*gadget)();
    // Every action takes the fixture so that the table has one signature. Rows such as
    // ButtonContinue and ButtonPlayDuringMatch pass it on, and the others ignore it.
    void (*action)(TFixture* fixture);
};

// Named values for the second column, so that a row can be read without looking up what true or
// false would mean there. The title bar's buttons use this one, while its combo boxes use the
// other.
constexpr bool kDrain = true;
constexpr bool kNoDrain = false;

// The cast to the common base makes handles of different gadget classes comparable with the
// event's source. An empty handle gives a null pointer, which RunRow can never match because it
// turns away a null source first.
#define GADGET(handle) [] { return static_cast<vex_TGadget*>((handle).get()); }
// Variadic, so commas inside the action, as in a call with several arguments, do not split it into
// separate macro arguments. The cast to void keeps the compiler quiet in rows that do not use the
// fixture.
#define ACTION(...) [](TFixture* fixture) { (void)fixture; __VA_ARGS__; }

// Gives -1 for a gadget that has not been made, so callers need no null test of their own. Rows
// that must not react to an empty choice test for a value above -1, as the nation and division
// combo boxes do. Callers that count from 1 add 1, which turns that -1 into 0.
template <class T>
int SelectedIndex(const std::shared_ptr<T>& gadget)
{
    return gadget ? gadget->SelectedItem() : -1;
}

// Alpha serves as the enabled state here: a faded button can still send its event, and the row
// then does nothing. The fixture date buttons, the contract's reject button and the partner's
// spending slider all rely on this.
template <class T>
bool AlphaIsOne(const std::shared_ptr<T>& gadget)
{
    // The comparison is exact. 1.0f has an exact float value, so a gadget set to full alpha passes
    // and one with any other alpha, even 0.99, does not. A missing gadget counts as not at full
    // alpha.
    return gadget && gadget->gAlpha == 1.0f;
}

// A training drill's button acts only at full alpha, which it has while fewer than five of its kind were
// taken in open play; the match screen's buttons then show the new count.
void TrainingDrill(const std::shared_ptr<vex_TButton>& button, int (TMatchEngine::*drill)(int), int side)
{
    // The engine is tested first, since the drill is called on it through a member pointer. The
    // rows supply that pointer and the side: the first corner button passes
    // &TMatchEngine::TrainingCorner and 1, the second the same drill and 2. One helper can
    // therefore serve free kicks, corners and penalties.
    if (!gMatchEngine || !AlphaIsOne(button)) return;
    (gMatchEngine.get()->*drill)(side);
    // Has to follow the drill, or the screen would be refreshed from the state before it. The
    // fixture comes from the engine, not from the dispatcher's argument.
    UpdateScreen_Match(gMatchEngine->fixture);
}

// Throws away whatever is still queued, without sound, recolouring or action. It overwrites the
// current event, so anything needed from that event must be read beforehand. RunRow therefore
// finds its row first and calls this afterwards.
void DrainGuiEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

// The wizard's look indexes at the moment of the event.
void UpdateWizardTextures(int clubId)
{
    // All the look choices are sent together, so changing one combo box passes on the current
    // state of the others too. A combo box that does not exist sends -1. The squad number is the
    // item position plus 1: the first item, index 0, gives number 1. The look rows pass -1 as the
    // club, while the club row passes the id that gClubIdList holds at the chosen position.
    UpdateNewPlayerTextures(SelectedIndex(gh_newplayerpanel3_cmb_skin), SelectedIndex(gh_newplayerpanel3_cmb_haircol),
                            SelectedIndex(gh_newplayerpanel3_cmb_hairstyle), SelectedIndex(gh_newplayerpanel3_cmb_eye),
                            clubId, SelectedIndex(gh_newplayerpanel2_cmb_squadno) + 1);
}

void ShowAchievementDescription()
{
    // The table is read and the label is written, so both must exist. With either one missing the
    // selection has no effect.
    if (!gh_pan_achievements_tbl_achievements || !gh_pan_achievements_lbl_desc) return;
    const int row = gh_pan_achievements_tbl_achievements->SelectedItem();
    gh_pan_achievements_lbl_desc->SetText(gh_pan_achievements_tbl_achievements->GetText(row, 0));
}

// The flag is changed first, and both the graphics mode and the check box are then set from it.
// The box thus shows the stored flag and not merely the result of the click, and the two cannot
// drift apart.
void ToggleFullScreen()
{
    gFullScreen = FlipFlag(gFullScreen);
    SetGraphicsMode(gFullScreen);
    // The mode changes even when the options panel has not been made; only this step needs the
    // box.
    if (gh_optionpanelinterface_chk_fullscreen) gh_optionpanelinterface_chk_fullscreen->SetState(gFullScreen);
}

// The fans' combo box mixes two kinds of action, so it needs a function of its own where the other
// relation combo boxes call ButtonPraiseCriticise directly. Items 0 and 1 go to that call with 3,
// the same number that the fans' button passes to SpendTimeWith, and item 2 goes to
// SpendTimeWithFans.
void FansAction()
{
    // Without a choice, or without the gadget, the index is -1 and neither branch runs.
    const int index = SelectedIndex(gh_relations_fans_cmb_action);
    if (index == 0 || index == 1) ButtonPraiseCriticise(gh_relations_fans_cmb_action, 3);
    else if (index == 2) SpendTimeWithFans();
}

// GadgetSelect (12) rows, grouped by screen.
const TActionRow kRows[] = {
    // Title bar and menu bar.
    {12, kDrain, GADGET(gh_titlepanel_btn_krv4), ACTION(OpenURLIfOnline(cHomeURL))},
    {12, kDrain, GADGET(gh_titlepanel_btn_search), ACTION(GoToSearchScreen())},
    {12, kDrain, GADGET(gh_titlepanel_btn_options), ACTION(ToggleOptionsScreen())},
    {12, kDrain, GADGET(gh_optionnavpanel_btn_play), ACTION(ToggleOptionsScreen())},
    {12, kDrain, GADGET(gh_titlepanel_btn_help), ACTION(ButtonHelp())},
    {12, kDrain, GADGET(gh_titlepanel_btn_quit), ACTION(QuitToStartScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_home), ACTION(GoToHomeScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_person), ACTION(GoToPersonScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_tournaments), ACTION(GoToTournamentScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_club), ACTION(GoToClubScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_training), ACTION(SetUpScreen_Training())},
    {12, kDrain, GADGET(gh_navpanel_btn_casino), ACTION(ButtonCasino())},
    {12, kDrain, GADGET(gh_navpanel_btn_finances), ACTION(GoToFinanceScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_relations), ACTION(GoToRelationScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_play), ACTION(ButtonContinue(fixture))},
    {12, kDrain, GADGET(gh_navpanel_btn_news), ACTION(ToggleNewspaperScreen(""))},
    {12, kDrain, GADGET(gh_navpanel_btn_awards), ACTION(GoToAwardScreen())},
    {12, kDrain, GADGET(gh_navpanel_btn_leaderboard), ACTION(SetUpScreen_Leaderboard())},
    {12, kDrain, GADGET(gh_navpanel_btn_stable), ACTION(SetUpScreen_Stable())},
    {12, kDrain, GADGET(gh_navpanel_btn_contract), ACTION(SetUpScreen_Contract())},
    {12, kDrain, GADGET(gh_navpanel_btn_cancel), ACTION(ButtonCancelMatchChanges(fixture))},
    {12, kNoDrain, GADGET(gh_titlepanel_cmb_nation),
     ACTION(if (SelectedIndex(gh_titlepanel_cmb_nation) > -1) UpdateDivisionComboList())},
    {12, kNoDrain, GADGET(gh_titlepanel_cmb_division),
     ACTION(if (SelectedIndex(gh_titlepanel_cmb_division) > -1) UpdateClubComboList())},
    {12, kNoDrain, GADGET(gh_titlepanel_cmb_club), ACTION(ClubComboSelected())},
    {12, kNoDrain, GADGET(gh_titlepanel_cmb_player), ACTION(SquadListPersonSelected())},
    {12, kNoDrain, GADGET(gh_titlepanel_cmb_action), ACTION(ButtonPlayerRequest())},

    // Home screen news and the newspaper.
    {12, kDrain, GADGET(gh_homenews_tbl_news), ACTION(ShowNewsItem())},
    {12, kDrain, GADGET(gh_homenews2_btn_delete), ACTION(DeleteNews())},
    {12, kDrain, GADGET(gh_homenews_btn_trash), ACTION(DeleteNewsAll())},
    {12, kDrain, GADGET(gh_homenews_btn_news_personal), ACTION(TNewsItem::ListNewsItems(1))},
    {12, kDrain, GADGET(gh_homenews_btn_news_transfers), ACTION(TNewsItem::ListNewsItems(2))},
    {12, kDrain, GADGET(gh_newspapernavpanel_btn_play), ACTION(ToggleNewspaperScreen(""))},

    // Start screen.
    {12, kNoDrain, GADGET(gh_startpanel_btn_newgame), ACTION(ButtonNewGame())},
    {12, kNoDrain, GADGET(gh_startpanel_btn_loadgame), ACTION(ButtonLoadGamePanel())},
    {12, kNoDrain, GADGET(gh_startpanel_btn_quickmatch), ACTION(ButtonQuickMatchPanel())},
    {12, kNoDrain, GADGET(gh_startpanel_btn_replays), ACTION(ButtonReplaysPanel())},
    {12, kNoDrain, GADGET(gh_startexitpanel_btn_exit), ACTION(ButtonExit())},
    {12, kNoDrain, GADGET(gh_copyrightpanel_btn_update[0]), ACTION(ButtonMusic())},
    {12, kNoDrain, GADGET(gh_copyrightpanel_btn_update[1]), ACTION(ButtonCheckForUpdate())},
    {12, kNoDrain, GADGET(gh_copyrightpanel_btn_update[4]), ACTION(OpenURLIfOnline(cHomeURL))},
    {12, kNoDrain, GADGET(gh_copyrightpanel_btn_update[3]), ACTION(OpenURLIfOnline(cForumURL))},
    {12, kNoDrain, GADGET(gh_copyrightpanel_btn_update[2]), ACTION(OpenURLIfOnline(cGoalsURL))},
    {12, kNoDrain, GADGET(gh_loadgamepanel_btn_loadgame), ACTION(ButtonLoadGame())},
    {12, kNoDrain, GADGET(gh_loadgamepanel_btn_delgame), ACTION(ButtonDeleteGame())},
    {12, kNoDrain, GADGET(gh_quickmatchpanel_cmb_nation1), ACTION(UpdateQuickDivisionCmb1(0))},
    {12, kNoDrain, GADGET(gh_quickmatchpanel_cmb_nation2), ACTION(UpdateQuickDivisionCmb2(0))},
    {12, kNoDrain, GADGET(gh_quickmatchpanel_cmb_division1), ACTION(UpdateQuickClubCmb1())},
    {12, kNoDrain, GADGET(gh_quickmatchpanel_cmb_division2), ACTION(UpdateQuickClubCmb2())},
    {12, kNoDrain, GADGET(gh_quickmatchpanel_btn_intclub1),
     ACTION(gQuickMatchNational1 = FlipFlag(gQuickMatchNational1); UpdateQuickMatchTypeLabels())},
    {12, kNoDrain, GADGET(gh_quickmatchpanel_btn_intclub2),
     ACTION(gQuickMatchNational2 = FlipFlag(gQuickMatchNational2); UpdateQuickMatchTypeLabels())},
    {12, kNoDrain, GADGET(gh_quickmatchpanel_btn_quickmatchplay), ACTION(ButtonQuickMatchPlay())},
    {12, kNoDrain, GADGET(gh_replayspanel_btn_loadreplay), ACTION(ButtonLoadReplay())},
    {12, kNoDrain, GADGET(gh_replayspanel_btn_delreplay), ACTION(ButtonDeleteReplay())},
    {12, kNoDrain, GADGET(gh_replayspanel_btn_gotm), ACTION(OpenURLIfOnline(cGoalsURL))},

    // Person, club and tactics screens.
    {12, kNoDrain, GADGET(gh_personabilities_btn_view),
     ACTION(gAbilitiesView = FlipFlag(gAbilitiesView); SetUpPanel_PersonAttributes(gMyPerson))},
    {12, kNoDrain, GADGET(gh_personabilities_tbl_playerabilities),
     ACTION(gAbilitiesView = FlipFlag(gAbilitiesView); SetUpPanel_PersonAttributes(gMyPerson))},
    {12, kNoDrain, GADGET(gh_clubsquad_tbl_squad), ACTION(SquadListPersonActivated())},
    {12, kNoDrain, GADGET(gh_tacticspanel_btn_teamcontrol), ACTION(ButtonControlPlayerOrTeam())},
    {12, kNoDrain, GADGET(gh_persondetails_cmb_boots1), ACTION(ButtonChangeBootColour(1))},
    {12, kNoDrain, GADGET(gh_persondetails_cmb_boots2), ACTION(ButtonChangeBootColour(2))},
    {12, kNoDrain, GADGET(gh_persondetails_cmb_hair), ACTION(ButtonChangeHairColour())},
    {12, kNoDrain, GADGET(gh_clubsquad_btn_pickteam), ACTION(ButtonPickTeam())},
    {12, kNoDrain, GADGET(gh_clubsquad_cmb_filterpos),
     ACTION(if (SelectedIndex(gh_clubsquad_cmb_filterpos) > -1) SetUpPanel_Squad(gMyClub, 0, 0))},
    {12, kNoDrain, GADGET(gh_clubsquad_cmb_filterside),
     ACTION(if (SelectedIndex(gh_clubsquad_cmb_filterside) > -1) SetUpPanel_Squad(gMyClub, 0, 0))},
    {12, kNoDrain, GADGET(gh_clubsquad_cmb_view),
     ACTION(if (SelectedIndex(gh_clubsquad_cmb_view) > -1) SetUpPanel_Squad(gMyClub, 0, 0))},
    {12, kNoDrain, GADGET(gh_personprofile_btn_personprofdetails), ACTION(TogglePersonScreen())},
    {12, kNoDrain, GADGET(gh_personprofile_btn_personprofclub), ACTION(TogglePersonScreen())},
    {12, kNoDrain, GADGET(gh_clubsquad_btn_sqdexpand), ACTION(ButtonExpandSquadSelectPanel())},
    {12, kNoDrain, GADGET(gh_clubsquad_btn_squad_profperson), ACTION(TogglePersonScreen())},
    {12, kNoDrain, GADGET(gh_clubprofile_btn_clubfixtures), ACTION(GoToClubFixturesScreen())},
    {12, kNoDrain, GADGET(gh_clubprofile_btn_clubstadium), ACTION(ButtonViewStadium(1))},
    {12, kNoDrain, GADGET(gh_globestadium_btn_globestadium_home), ACTION(ButtonViewStadium(0))},
    {12, kNoDrain, GADGET(gh_clubsquad_cmb_freekicktaker), ACTION(SetFirstFreeKickTaker())},
    {12, kNoDrain, GADGET(gh_clubsquad_cmb_cornertaker), ACTION(SetFirstCornerTaker())},
    {12, kNoDrain, GADGET(gh_clubsquad_cmb_penaltytaker), ACTION(SetFirstPenaltyTaker())},
    {12, kNoDrain, GADGET(gh_tacticspanel_btn_tacedit), ACTION(ToggleTacticsPanelMode())},
    {12, kNoDrain, GADGET(gh_tacticspanel_btn_tacsave), ACTION(ButtonSaveTactics())},
    {12, kNoDrain, GADGET(gh_tacticspanel_btn_tacdelete), ACTION(ButtonDeleteTactics())},
    {12, kNoDrain, GADGET(gh_tacticspanel_combo_tacselect), ACTION(SelectPreferredFormation())},

    // Search screen: the position, side, age and value choosers count at the next search.
    {12, kNoDrain, GADGET(gh_searchresultpanel_cmb_view), ACTION(SearchViewSelected())},
    {12, kNoDrain, GADGET(gh_searchfilterpanel_cmb_filterattribute), ACTION(SelectSearchAttribute())},
    {12, kNoDrain, GADGET(gh_searchfilterpanel_cmb_filterlow), ACTION(SetSearchFilterLow())},
    {12, kNoDrain, GADGET(gh_searchfilterpanel_cmb_filterhigh), ACTION(SetSearchFilterHigh())},
    {12, kNoDrain, GADGET(gh_searchfilterpanel_btn_remove), ACTION(RemoveSearchFilter())},
    {12, kNoDrain, GADGET(gh_searchfilterpanel_btn_reset), ACTION(ResetSearch())},
    {12, kNoDrain, GADGET(gh_searchfilterpanel_btn_search), ACTION(RunSearch())},
    {12, kNoDrain, GADGET(gh_searchfilterpanel_tbl_filters), ACTION(ApplySearchFilter())},
    {12, kNoDrain, GADGET(gh_searchresultpanel_btn_searchstart), ACTION(SearchFirstPage())},
    {12, kNoDrain, GADGET(gh_searchresultpanel_btn_searchleft), ACTION(SearchPrevPage())},
    {12, kNoDrain, GADGET(gh_searchresultpanel_btn_searchright), ACTION(SearchNextPage())},
    {12, kNoDrain, GADGET(gh_searchresultpanel_btn_searchend), ACTION(SearchLastPage())},
    {12, kNoDrain, GADGET(gh_searchresultpanel_tbl_searchresults), ACTION(SelectSearchResult())},

    // Tournament screen.
    {12, kNoDrain, GADGET(gh_tournamentsleague_btnleagueleft), ACTION(ButtonTournamentPreviousGroup())},
    {12, kNoDrain, GADGET(gh_tournamentsleague_btnleagueright), ACTION(ButtonTournamentNextGroup())},
    {12, kNoDrain, GADGET(gh_tournamentsfixtures_btn_fixswitch), ACTION(UpdateTournamentStatistics(1))},
    {12, kNoDrain, GADGET(gh_tournamentsfixtures_btnfixstart), ACTION(ButtonTournamentFirstDate())},
    {12, kNoDrain, GADGET(gh_tournamentsfixtures_btnfixleft), ACTION(ButtonTournamentPreviousDate())},
    {12, kNoDrain, GADGET(gh_tournamentsfixtures_btnfixcurrent), ACTION(ButtonTournamentToday())},
    {12, kNoDrain, GADGET(gh_tournamentsfixtures_btnfixright), ACTION(ButtonTournamentNextDate())},
    {12, kNoDrain, GADGET(gh_tournamentsfixtures_btnfixend), ACTION(ButtonTournamentLastDate())},
    {12, kNoDrain, GADGET(gh_tournamentsleague_table_league), ACTION(UpdatePromPlaceInfo())},
    {12, kNoDrain, GADGET(gh_tournamentselect_btn_level), ACTION(ButtonTournamentClubInternational())},
    {12, kNoDrain, GADGET(gh_tournamentselect_btn_comptype), ACTION(ButtonTournamentScope())},
    {12, kNoDrain, GADGET(gh_tournamentselect_combo_location), ACTION(TournamentCompetitionComboChanged())},
    {12, kNoDrain, GADGET(gh_tournamentselect_combo_competitions), ACTION(TournamentCompetitionSelected())},

    // Fixture screen: the date buttons and the switch act only at full alpha.
    {12, kNoDrain, GADGET(gh_fixturespanel_btnfixstart),
     ACTION(if (AlphaIsOne(gh_fixturespanel_btnfixstart)) ButtonFixturesFirstDate(gFixtureSwitch))},
    {12, kNoDrain, GADGET(gh_fixturespanel_btnfixleft),
     ACTION(if (AlphaIsOne(gh_fixturespanel_btnfixleft)) ButtonFixturesPreviousDate(gFixtureSwitch))},
    {12, kNoDrain, GADGET(gh_fixturespanel_btnfixcurrent),
     ACTION(if (AlphaIsOne(gh_fixturespanel_btnfixcurrent)) ButtonFixturesToday(gFixtureSwitch))},
    {12, kNoDrain, GADGET(gh_fixturespanel_btnfixright),
     ACTION(if (AlphaIsOne(gh_fixturespanel_btnfixright)) ButtonFixturesNextDate(gFixtureSwitch))},
    {12, kNoDrain, GADGET(gh_fixturespanel_btnfixend),
     ACTION(if (AlphaIsOne(gh_fixturespanel_btnfixend)) ButtonFixturesLastDate(gFixtureSwitch))},
    {12, kNoDrain, GADGET(gh_fixturespanel_btnfixswitch),
     ACTION(if (AlphaIsOne(gh_fixturespanel_btnfixswitch)) ToggleClubFixtureView())},
    {12, kNoDrain, GADGET(gh_fixturespanel_cmb_comp),
     ACTION(UpdateFixtureList(gFixtureScreenDate, gFixtureSwitch, SelectedIndex(gh_fixturespanel_cmb_comp)))},

    // Options screen.
    {12, kNoDrain, GADGET(gh_savegamepanel_btn_saveas), ACTION(SaveAs())},
    {12, kNoDrain, GADGET(gh_optionpanelinterface_cmb_resetcolours), ACTION(SelectColourScheme())},
    {12, kNoDrain, GADGET(gh_optionpanelinterface_cmb_alpha), ACTION(SelectPanelTransparency())},
    {12, kNoDrain, GADGET(gh_optionpanelgeneral_cmb_currency), ACTION(SelectCurrencyOption())},
    {12, kNoDrain, GADGET(gh_optionpanelgeneral_cmb_prefpos), ACTION(SetSecondPositionOption())},
    {12, kNoDrain, GADGET(gh_optionpanelgeneral_cmb_prefside), ACTION(SetPreferredSideOption())},
    {12, kNoDrain, GADGET(gh_optionpanelgeneral_btn_results),
     ACTION(gFixtureSwitch = FlipFlag(gFixtureSwitch); SetFixtureListScopeLabel())},
    {12, kNoDrain, GADGET(gh_optionpanelgeneral_cmb_difficulty),
     ACTION(SetDifficulty(SelectedIndex(gh_optionpanelgeneral_cmb_difficulty) + 1);
            SetDbString("gameoptions", "spare4", std::to_string(gDifficulty), 1))},

    // Award and leaderboard screens.
    {12, kDrain, GADGET(gh_pan_achievements_tbl_achievements), ACTION(ShowAchievementDescription())},
    {12, kDrain, GADGET(gh_pan_awardsshirts_btn_auction), ACTION(TAchievement::SellShirt())},
    {12, kDrain, GADGET(gh_leaderboardpanel_btn_online), ACTION(ButtonOnline())},
    {12, kDrain, GADGET(gh_leaderboardpanel_cmb_sortby), ACTION(RetrieveLeaderboard())},

    // New-career wizard.
    {12, kNoDrain, GADGET(gh_playbuttonpanel_btn_back), ACTION(ButtonNewPlayerBack())},
    {12, kNoDrain, GADGET(gh_playbuttonpanel_btn_fwd), ACTION(ButtonNewPlayerForward())},
    {12, kNoDrain, GADGET(gh_newplayerpanel1_btn_diff1), ACTION(SetDifficulty(1))},
    {12, kNoDrain, GADGET(gh_newplayerpanel1_btn_diff2), ACTION(SetDifficulty(2))},
    {12, kNoDrain, GADGET(gh_newplayerpanel1_btn_diff3), ACTION(SetDifficulty(3))},
    {12, kNoDrain, GADGET(gh_newplayerpanel2_cmb_squadno),
     ACTION(UpdateNewPlayerTextures(0, 0, 0, 0, -1, SelectedIndex(gh_newplayerpanel2_cmb_squadno) + 1))},
    {12, kNoDrain, GADGET(gh_newplayerpanel3_cmb_haircol), ACTION(UpdateWizardTextures(-1))},
    {12, kNoDrain, GADGET(gh_newplayerpanel3_cmb_hairstyle), ACTION(UpdateWizardTextures(-1))},
    {12, kNoDrain, GADGET(gh_newplayerpanel3_cmb_skin), ACTION(UpdateWizardTextures(-1))},
    {12, kNoDrain, GADGET(gh_newplayerpanel3_cmb_eye), ACTION(UpdateWizardTextures(-1))},
    {12, kNoDrain, GADGET(gh_newplayerpanel4_cmb_clubnat), ACTION(UpdateDivisionCmb())},
    {12, kNoDrain, GADGET(gh_newplayerpanel4_cmb_favclubnat), ACTION(UpdateFavDivisionCmb())},
    {12, kNoDrain, GADGET(gh_newplayerpanel4_cmb_hateclubnat), ACTION(UpdateHateDivisionCmb())},
    {12, kNoDrain, GADGET(gh_newplayerpanel4_cmb_clubdiv), ACTION(UpdateClubCmb())},
    {12, kNoDrain, GADGET(gh_newplayerpanel4_cmb_favclubdiv), ACTION(UpdateFavClubCmb())},
    {12, kNoDrain, GADGET(gh_newplayerpanel4_cmb_hateclubdiv), ACTION(UpdateHateClubCmb())},
    {12, kNoDrain, GADGET(gh_newplayerpanel4_cmb_clubteam),
     ACTION(UpdateWizardTextures(GetListIntAt(gClubIdList, SelectedIndex(gh_newplayerpanel4_cmb_clubteam))))},
    {12, kNoDrain, GADGET(gh_pan_selectleagues_tbl_include), ACTION(MoveLeague(1))},
    {12, kNoDrain, GADGET(gh_pan_selectleagues_tbl_reject), ACTION(MoveLeague(2))},
    {12, kNoDrain, GADGET(gh_newplayerpanel7_cmb_preset), ACTION(ApplySkillPreset())},

    // Kit screen, match screen, match options and training drills.
    {12, kDrain, GADGET(gh_kitselectpanel_btn_changekits), ACTION(ButtonChangeKits())},
    {12, kDrain, GADGET(gh_kitselectpanel_btn_controls1), ACTION(ButtonJoyControl1())},
    {12, kDrain, GADGET(gh_kitselectpanel_btn_controls2), ACTION(ButtonJoyControl2())},
    {12, kDrain, GADGET(gh_kitselectpanel_btn_joycontrol1), ACTION(ButtonControls1())},
    {12, kDrain, GADGET(gh_kitselectpanel_btn_joycontrol2), ACTION(ButtonControls2())},
    {12, kDrain, GADGET(gh_navpanelmatch_btn_matchplay), ACTION(ButtonPlayDuringMatch(fixture))},
    {12, kDrain, GADGET(gh_matchsquad1_btn_viewsquad), ACTION(ButtonChangeTeam1(fixture))},
    {12, kDrain, GADGET(gh_matchsquad2_btn_viewsquad), ACTION(ButtonChangeTeam2(fixture))},
    {12, kDrain, GADGET(gh_matchinfo_btn_viewstats), ACTION(ToggleStatsInfoPanel())},
    {12, kDrain, GADGET(gh_matchinfo_cmb_viewstatsclub), ACTION(DisplayPlayerStats())},
    {12, kDrain, GADGET(gh_navpanelmatch_btn_matchreplay), ACTION(ButtonReplay(fixture))},
    {12, kDrain, GADGET(gh_navpanelmatch_btn_matchrematch), ACTION(ButtonReplayMatch())},
    {12, kDrain, GADGET(gh_navpanelmatch_btn_matchhelp), ACTION(ButtonHelp())},
    {12, kDrain, GADGET(gh_navpanelmatch_btn_matchquit), ACTION(QuitMatchButton())},
    {12, kDrain, GADGET(gh_navpanelmatch_btn_matchoptions), ACTION(ButtonMatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscampanel_btn_camposition), ACTION(CycleCameraDirection())},
    {12, kDrain, GADGET(gh_matchreplaycampanel_btn_exitreplay), ACTION(ButtonExitReplay())},
    {12, kDrain, GADGET(gh_matchreplaycampanel_btn_savereplay), ACTION(ButtonMatchSaveReplay())},
    {12, kDrain, GADGET(gh_matchoptionscursorspanel_btn_radar), ACTION(CycleRadarSize())},
    {12, kDrain, GADGET(gh_matchoptionscursorspanel_btn_playernames), ACTION(CyclePlayerNames())},
    {12, kDrain, GADGET(gh_trainingsetup_btn_freekick1),
     ACTION(TrainingDrill(gh_trainingsetup_btn_freekick1, &TMatchEngine::TrainingFreeKick, 1))},
    {12, kDrain, GADGET(gh_trainingsetup_btn_freekick2),
     ACTION(TrainingDrill(gh_trainingsetup_btn_freekick2, &TMatchEngine::TrainingFreeKick, 2))},
    {12, kDrain, GADGET(gh_trainingsetup_btn_corner1),
     ACTION(TrainingDrill(gh_trainingsetup_btn_corner1, &TMatchEngine::TrainingCorner, 1))},
    {12, kDrain, GADGET(gh_trainingsetup_btn_corner2),
     ACTION(TrainingDrill(gh_trainingsetup_btn_corner2, &TMatchEngine::TrainingCorner, 2))},
    {12, kDrain, GADGET(gh_trainingsetup_btn_penalty1),
     ACTION(TrainingDrill(gh_trainingsetup_btn_penalty1, &TMatchEngine::TrainingPenalty, 1))},
    {12, kDrain, GADGET(gh_trainingsetup_btn_penalty2),
     ACTION(TrainingDrill(gh_trainingsetup_btn_penalty2, &TMatchEngine::TrainingPenalty, 2))},
    {12, kDrain, GADGET(gh_matchinfo_btn_swapshirt), ACTION(if (gMatchEngine) ChooseShirtSwap(gMatchEngine->Club1, gMatchEngine->Club2))},
    {12, kDrain, GADGET(gh_matchinfo_btn_match_suboff), ACTION(ButtonSubMeOff())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_controls), ACTION(RedefineControl(0); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_up), ACTION(RedefineControl(1); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_right), ACTION(RedefineControl(2); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_down), ACTION(RedefineControl(3); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_left), ACTION(RedefineControl(4); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_shoot), ACTION(RedefineControl(5); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_pass), ACTION(RedefineControl(6); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_lob), ACTION(RedefineControl(7); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_call), ACTION(RedefineControl(8); SetUpScreen_MatchOptions())},
    {12, kDrain, GADGET(gh_matchoptionscontrolpanel_btn_sprint), ACTION(RedefineControl(9); SetUpScreen_MatchOptions())},

    // Stable and casino.
    {12, kDrain, GADGET(gh_stableownedpanel_btn_stableincrease), ACTION(ButtonBuyStableSpace())},
    {12, kDrain, GADGET(gh_stableownedpanel_btn_sellhorse), ACTION(ButtonSellHorse())},
    {12, kDrain, GADGET(gh_stableownedpanel_btn_treathorse), ACTION(ButtonTreatHorse())},
    {12, kDrain, GADGET(gh_stableownedpanel_btn_racehorse), ACTION(ButtonRaceHorse())},
    {12, kDrain, GADGET(gh_stablebuypanel_btn_buyhorse), ACTION(ButtonBuyHorse())},
    {12, kDrain, GADGET(gh_casinonavpanel_btn_casinohome), ACTION(GoToHomeScreen())},
    {12, kDrain, GADGET(gh_casinonavpanel_btn_blackjack), ACTION(GoToBlackjackScreen())},
    {12, kDrain, GADGET(gh_casinonavpanel_btn_roulette), ACTION(GoToRouletteScreen())},
    {12, kDrain, GADGET(gh_casinonavpanel_btn_slots), ACTION(GoToSlotMachineScreen(0))},
    {12, kDrain, GADGET(gh_blackjackcontrolspanel_btn_hit), ACTION(if (gBlackjack) gBlackjack->HitButton())},
    {12, kDrain, GADGET(gh_blackjackcontrolspanel_btn_hold), ACTION(if (gBlackjack) gBlackjack->HoldButton())},
    {12, kDrain, GADGET(gh_roulettecontrolspanel_btn_spin), ACTION(if (gRoulette) gRoulette->Spin())},
    {12, kDrain, GADGET(gh_roulettecontrolspanel_btn_clear), ACTION(if (gRoulette) gRoulette->ClearBets())},
    {12, kDrain, GADGET(gh_slotmachinecontrolspanel_btn_play), ACTION(if (gSlotMachine) gSlotMachine->Spin(0))},
    {12, kDrain, GADGET(gh_slotmachinenudgespanel_btn_nudge1), ACTION(if (gSlotMachine) gSlotMachine->Nudge(1))},
    {12, kDrain, GADGET(gh_slotmachinenudgespanel_btn_nudge2), ACTION(if (gSlotMachine) gSlotMachine->Nudge(2))},
    {12, kDrain, GADGET(gh_slotmachinenudgespanel_btn_nudge3), ACTION(if (gSlotMachine) gSlotMachine->Nudge(3))},
    {12, kDrain, GADGET(gh_stableracepanel_tbl_runners), ACTION(SelectRunner())},
    {12, kDrain, GADGET(gh_stableracepanel_btn_bet), ACTION(ButtonPlaceHorseBet())},
    {12, kDrain, GADGET(gh_stableracepanel_cmb_bettype), ACTION(SelectBetType())},
    {12, kDrain, GADGET(gh_stableracepanel_cmb_betamount), ACTION(SelectBetAmount())},
    {12, kDrain, GADGET(gh_stablenavpanel_btn_stableplay), ACTION(ButtonStablePlay())},
    {12, kDrain, GADGET(gh_stablenavpanel_btn_stablehome), ACTION(ResetRaceStatus())},

    // Training screen.
    {12, kDrain, GADGET(gh_trainingpanel_btn_pace1), ACTION(UseGymEquipment(1))},
    {12, kDrain, GADGET(gh_trainingpanel_btn_pace2), ACTION(UseGymEquipment(2))},
    {12, kDrain, GADGET(gh_trainingpanel_btn_acceleration1), ACTION(UseGymEquipment(3))},
    {12, kDrain, GADGET(gh_trainingpanel_btn_acceleration2), ACTION(UseGymEquipment(4))},
    {12, kDrain, GADGET(gh_trainingpanel_btn_strength1), ACTION(UseGymEquipment(5))},
    {12, kDrain, GADGET(gh_trainingpanel_btn_strength2), ACTION(UseGymEquipment(6))},
    {12, kDrain, GADGET(gh_trainingpanel_btn_stamina1), ACTION(UseGymEquipment(7))},
    {12, kDrain, GADGET(gh_trainingpanel_btn_stamina2), ACTION(UseGymEquipment(8))},
    {12, kDrain, GADGET(gh_personhealth2_btn_drugs_buy), ACTION(ButtonBuyDrugs())},
    {12, kDrain, GADGET(gh_personhealth2_btn_drugs_rehab), ACTION(ButtonDrugsRehab())},
    {12, kDrain, GADGET(gh_personhealth2_btn_alcohol_buy), ACTION(ButtonBuyAlcohol())},
    {12, kDrain, GADGET(gh_personhealth2_btn_nrg_buy), ACTION(ButtonBuyEnergyDrink())},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_indoor), ACTION(ButtonTrainingIndoor())},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_outdoor), ACTION(ButtonTrainingOutdoor())},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_shooting), ACTION(TrainAbility(1))},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_passing), ACTION(TrainAbility(2))},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_heading), ACTION(TrainAbility(3))},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_setpieces), ACTION(TrainAbility(4))},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_dribbling), ACTION(TrainAbility(5))},
    {12, kDrain, GADGET(gh_trainingpanel2_btn_training_tackling), ACTION(TrainAbility(6))},

    // Finance screen.
    {12, kDrain, GADGET(gh_pan_shop_btn_itemtype), ACTION(NextShopCategory())},
    {12, kDrain, GADGET(gh_pan_shop_btn_itembuy), ACTION(ButtonShopBuy())},
    {12, kDrain, GADGET(gh_pan_shop_btn_itemsell), ACTION(ButtonShopSell())},

    // Relations screen.
    {12, kDrain, GADGET(gh_relations_boss_cmb_action), ACTION(ButtonPraiseCriticise(gh_relations_boss_cmb_action, 1))},
    {12, kDrain, GADGET(gh_relations_team_btn_action), ACTION(SpendTimeWith(2))},
    {12, kDrain, GADGET(gh_relations_team_cmb_action), ACTION(ButtonPraiseCriticise(gh_relations_team_cmb_action, 2))},
    {12, kDrain, GADGET(gh_relations_fans_btn_action), ACTION(SpendTimeWith(3))},
    {12, kDrain, GADGET(gh_relations_fans_cmb_action), ACTION(FansAction())},
    {12, kDrain, GADGET(gh_relations_sponsors_cmb_action),
     ACTION(ButtonPraiseCriticise(gh_relations_sponsors_cmb_action, 4))},
    {12, kDrain, GADGET(gh_relations_family_btn_action), ACTION(SpendTimeWith(5))},
    {12, kDrain, GADGET(gh_relations_friends_btn_action), ACTION(SpendTimeWith(6))},
    {12, kDrain, GADGET(gh_relations_media_cmb_action), ACTION(ButtonPraiseCriticise(gh_relations_media_cmb_action, 8))},
    {12, kDrain, GADGET(gh_relations_girlfriend_cmb_action), ACTION(ButtonPartnerAction())},
    {12, kDrain, GADGET(gh_relations_girlfriend_btn_action), ACTION(SpendTimeWithChildrenOrPartner())},
    {12, kDrain, GADGET(gh_relations_boss_btn_view),
     ACTION(gRelationsBossView = FlipFlag(gRelationsBossView); SetUpScreen_Relations())},
    {12, kDrain, GADGET(gh_relations_girlfriend_btn_view),
     ACTION(gRelationsPartnerView = FlipFlag(gRelationsPartnerView); SetUpScreen_Relations())},

    // Incident and contract screens.
    {12, kDrain, GADGET(gh_navpanelincident_btn_incidentplay), ACTION(GoToHomeScreen())},
    {12, kDrain, GADGET(gh_pan_incident_btn_option1), ACTION(ClearCurrentIncident(1))},
    {12, kDrain, GADGET(gh_pan_incident_btn_option2), ACTION(ClearCurrentIncident(2))},
    {12, kDrain, GADGET(gh_pan_incident_btn_option3), ACTION(ClearCurrentIncident(3))},
    {12, kDrain, GADGET(gh_pan_incident_btn_option4), ACTION(ClearCurrentIncident(4))},
    {12, kDrain, GADGET(gh_pan_contractoffer_btn_reset), ACTION(ButtonResetContract())},
    {12, kDrain, GADGET(gh_navpanelcontract_btn_reject), ACTION(if (AlphaIsOne(gh_navpanelcontract_btn_reject)) ButtonRejectContract())},
    {12, kDrain, GADGET(gh_navpanelcontract_btn_negotiate), ACTION(ButtonNegotiateContract())},
    {12, kDrain, GADGET(gh_navpanelcontract_btn_accept), ACTION(ButtonAcceptContract())},
    {12, kDrain, GADGET(gh_navpanelcontract_btn_exit), ACTION(GoToHomeScreen())},
    {12, kDrain, GADGET(gh_navpanelcontract_btn_prev), ACTION(PreviousContractOffer())},
    {12, kDrain, GADGET(gh_navpanelcontract_btn_next), ACTION(NextContractOffer())},
    {12, kDrain, GADGET(gh_pan_contractoffer_cmb_length), ACTION(UpdateContractButtons())},
    {12, kDrain, GADGET(gh_pan_contractoffer_cmb_wage), ACTION(UpdateContractButtons())},
    {12, kDrain, GADGET(gh_pan_contractoffer_cmb_bonus1), ACTION(UpdateContractButtons())},
    {12, kDrain, GADGET(gh_pan_contractoffer_cmb_bonus2), ACTION(UpdateContractButtons())},
    {12, kDrain, GADGET(gh_pan_contractoffer_cmb_bonus3), ACTION(UpdateContractButtons())},

    // GadgetAction (11) rows: options, wizard, match options, finances.
    {11, kNoDrain, GADGET(gh_optionpanelinterface_chk_globe), ACTION(SetGlobeOption())},
    {11, kNoDrain, GADGET(gh_optionpanelsound_sld_volumefx), ACTION(VolumeSlidersChanged())},
    {11, kNoDrain, GADGET(gh_optionpanelsound_sld_volumemusic), ACTION(VolumeSlidersChanged())},
    {11, kNoDrain, GADGET(gh_savegamepanel_txt_savename), ACTION(CleanSaveNameField())},
    {11, kNoDrain, GADGET(gh_optionpanelgeneral_chk_trainingaction), ACTION(SetTraining3DOption())},
    {11, kNoDrain, GADGET(gh_optionpanelgeneral_chk_buttontips), ACTION(SetButtonTipsOption())},
    {11, kNoDrain, GADGET(gh_optionpanelinterface_chk_fullscreen), ACTION(ToggleFullScreen())},
    {11, kNoDrain, GADGET(gh_newplayerpanel3_sld_height), ACTION(UpdateBodySizeLabels(0, 0))},
    {11, kNoDrain, GADGET(gh_newplayerpanel3_sld_weight), ACTION(UpdateBodySizeLabels(0, 0))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_pace), ACTION(UpdateFitnessSliders(1))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_accel), ACTION(UpdateFitnessSliders(2))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_strength), ACTION(UpdateFitnessSliders(3))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_stamina), ACTION(UpdateFitnessSliders(4))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_positioning), ACTION(UpdateTechnicalSliders(1))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_vision), ACTION(UpdateTechnicalSliders(2))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_flair), ACTION(UpdateTechnicalSliders(3))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_weakfoot), ACTION(UpdateTechnicalSliders(4))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_passing), ACTION(UpdateTacticalSliders(1))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_shooting), ACTION(UpdateTacticalSliders(2))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_dribbling), ACTION(UpdateTacticalSliders(3))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_crossing), ACTION(UpdateTacticalSliders(4))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_heading), ACTION(UpdateTacticalSliders(5))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_control), ACTION(UpdateTacticalSliders(6))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_setpiece), ACTION(UpdateTacticalSliders(7))},
    {11, kDrain, GADGET(gh_newplayerpanel7_sld_tackling), ACTION(UpdateTacticalSliders(8))},
    {11, kDrain, GADGET(gh_matchoptionscampanel_sld_camheight), ACTION(ApplyCameraSliders())},
    {11, kDrain, GADGET(gh_matchoptionscampanel_sld_camangle), ACTION(ApplyCameraSliders())},
    {11, kDrain, GADGET(gh_matchoptionscampanel_chk_camplayer), ACTION(ApplyCameraSliders())},
    {11, kNoDrain, GADGET(gh_matchoptionscursorspanel_sld_ballcursor), ACTION(SaveCursorOptions())},
    {11, kNoDrain, GADGET(gh_matchoptionscursorspanel_sld_teammatecursor), ACTION(SaveCursorOptions())},
    {11, kDrain, GADGET(gh_matchoptionscontrolpanel_chk_receiverassist), ACTION(ToggleAutoSelect())},
    {11, kDrain, GADGET(gh_matchoptionscontrolpanel_chk_autopass), ACTION(ToggleAutoPass())},
    {11, kDrain, GADGET(gh_matchoptionscontrolpanel_chk_manualmovement), ACTION(ToggleManualMovement())},
    {11, kDrain, GADGET(gh_matchoptionscontrolpanel_chk_manualkicks), ACTION(ToggleManualKicks())},
    {11, kDrain, GADGET(gh_matchoptionscontrolpanel_chk_dribblingadvanced), ACTION(ToggleDribblingAdvanced())},
    {11, kDrain, GADGET(gh_matchreplaycampanel_sld_replaycamdirection), ACTION(ApplyReplayCameraSliders())},
    {11, kDrain, GADGET(gh_matchreplaycampanel_sld_replaycamheight), ACTION(ApplyReplayCameraSliders())},
    {11, kDrain, GADGET(gh_matchreplaycampanel_sld_replaycamangle), ACTION(ApplyReplayCameraSliders())},
    {11, kDrain, GADGET(gh_pan_disposable_sld_family), ACTION(BalanceSpendSliders(1))},
    {11, kDrain, GADGET(gh_pan_disposable_sld_friends), ACTION(BalanceSpendSliders(2))},
    {11, kDrain, GADGET(gh_pan_disposable_sld_girlfriend),
     ACTION(if (AlphaIsOne(gh_pan_disposable_sld_girlfriend)) BalanceSpendSliders(3))},
    {11, kDrain, GADGET(gh_pan_disposable_sld_lifestyle), ACTION(BalanceSpendSliders(4))},
    {11, kDrain, GADGET(gh_pan_disposable_sld_charity), ACTION(BalanceSpendSliders(5))},
};

#undef GADGET
#undef ACTION

// The field's gMode decides its colour: 0 gives light grey and 1 gives red. Any other mode leaves
// the colour as it is, so a field that moves on to such a mode keeps its last one.
void ColourByMode(const vex_TTextFieldPtr& field)
{
    // The fields belong to different screens and are coloured together, so some of them may not
    // have been made yet.
    if (!field) return;
    if (field->gMode == 0) field->SetColour(200, 200, 200);
    else if (field->gMode == 1) field->SetColour(255, 0, 0);
}

// Searches from the top and runs at most one action. The first row that fits wins, so a second row
// with the same event and handle would never run, and extra work for a gadget belongs in its
// existing row. An event whose gadget has no row is passed over in silence.
void RunRow(int event, const vex_TGadgetPtr& source, TFixture* fixture)
{
    // This test is needed for correctness, not only for speed. Handles without a gadget also give
    // null, so a null source would match the first row of that event whose gadget has not been
    // made and run its action.
    if (!source) return;
    // A plain walk through the table, whose cost grows with the number of rows but is paid once
    // per event and not per frame. The order of the rows matters only if two of them share an
    // event and a gadget.
    for (const TActionRow& row : kRows) {
        // The event number is compared first, so the handle is fetched only for rows of the right
        // kind. For a slider change with event 11, all the rows for 12 are passed over without
        // calling their gadget function.
        if (row.event != event || row.gadget() != source.get()) continue;
        // Emptying comes before the action, so events that the action itself puts in the queue
        // survive and are handled by the loop in ProcessGUIEvents. In the opposite order they
        // would be lost. From here on the source is no longer read, because polling has moved the
        // current event on.
        if (row.drain) DrainGuiEvents();
        row.action(fixture);
        // Leaving at once matters because an action can switch screens and change what the handles
        // hold. Going on through the table would compare those new handles with the old event.
        return;
    }
}

} // namespace

// Zero becomes 1 and everything else becomes 0, so the result is a clean flag even for odd input:
// 0 gives 1, 1 gives 0 and 5 gives 0. The caller must store the result, since the argument is
// taken by value.
int FlipFlag(int value) { return value == 0 ? 1 : 0; }

// Worked out from the array's size at compile time, so it follows the table when rows are added or
// removed.
int CountActionRows() { return static_cast<int>(sizeof(kRows) / sizeof(kRows[0])); }

// Covers the fields that take typed text on the search, new-career, save-game and tactics screens.
// A new field that should change colour with its mode has to be added here, because nothing is
// looked up from the panels.
void ColourTextFieldsByMode()
{
    ColourByMode(gh_searchfilterpanel_txt_filtername);
    ColourByMode(gh_newplayerpanel1_txt_fname);
    ColourByMode(gh_newplayerpanel1_txt_lname);
    ColourByMode(gh_newplayerpanel1_txt_nname);
    ColourByMode(gh_newplayerpanel1_txt_birthplace);
    ColourByMode(gh_savegamepanel_txt_savename);
    ColourByMode(gh_tacticspanel_txt_savename);
}

// Handles everything that is waiting and returns when the queue is empty; it does not wait for
// input. The fixture is not examined here, only passed on to the actions, so it must suit whatever
// rows can fire on the current screen. Actions run inside this call, so a slow one delays the
// events behind it.
int ProcessGUIEvents(TFixture* fixture)
{
    // Events that an action queues are picked up in the same run, since the loop ends only when a
    // poll finds nothing. After a draining row the queue is usually empty and the next poll ends
    // the loop.
    while (PollGuiEvent() != 0) {
        // Done for each event of whatever kind, and before the event's own action. A mode changed
        // by that action therefore shows in the colour only when a later event is handled.
        ColourTextFieldsByMode();
        // Copied before anything else is called. A draining action polls the queue itself, and the
        // current event's id would then no longer be the one being handled.
        const int id = GuiEventId();
        // Opening and closing only make a sound; they do not reach the table, so a combo box acts
        // when an item is selected and not when its list unfolds.
        if (id == EVENT_GADGETOPEN || id == EVENT_GADGETCLOSE) {
            PlayGuiSound(1);
        } else if (id == EVENT_GADGETSELECT) {
            // Played before the row is looked up, so a selection is heard even when its gadget has
            // no row or its button is faded and does nothing. It also comes before actions that
            // may take time.
            PlayGuiSound(0);
            RunRow(id, GuiEventSource(), fixture);
        } else if (id == EVENT_GADGETACTION) {
            // No sound here. Value changes can arrive in quick succession while a slider is
            // dragged, and each one would start it again.
            RunRow(id, GuiEventSource(), fixture);
        }
    }
    // The result is the same whatever was handled, so a caller cannot tell from it whether an
    // action ran.
    return 0;
}
