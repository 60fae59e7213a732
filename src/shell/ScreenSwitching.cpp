// Screen switching, the menu bar and the header bar.
#include "shell/ScreenSwitching.h"

#include <array>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/Currency.h"
#include "career/DayLoop.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"
#include "leisure/Casino.h"
#include "leisure/RaceEngine.h"
#include "leisure/Stable.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchOptions.h"
#include "match/MatchScreen.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "screens/AwardScreen.h"
#include "screens/FinanceScreen.h"
#include "screens/Fixtures.h"
#include "screens/Help.h"
#include "screens/NewPlayer.h"
#include "screens/NewspaperScreen.h"
#include "screens/Options.h"
#include "screens/Relations.h"
#include "screens/Search.h"
#include "screens/Startgame.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/KRVGlobe.h"
#include "shell/MessageTip.h"
#include "shell/PendingActions.h"
#include "shell/ScreenMessage.h"

// Moves the user between screens: an ordinary move shows the screen through ShowScreen, runs that
// screen's set-up and then offers a tip. ShowScreen ends in UpdateMenuBar, which reads the current
// screen name and the engine status to decide what the bars show, so the switch has to come before
// it. The options and newspaper toggles remember where to go back to in the two strings below.
// Leaving a career runs from QuitToStartScreen, which saves where needed, to ResetToStartScreen,
// which closes the database and clears the ids.
std::string gOptionsReturnScreen;
// Kept apart from the options string so that the two can nest: a newspaper opened over the options
// screen returns there, and the options screen still knows its own way back.
std::string gNewspaperReturnScreen;

namespace {

// The menu bar follows at once, also for screens whose own set-up is still to come.
void ShowScreen(const std::string& screen)
{
    // An unknown name leaves the current screen and the menu bar as they are; the caller's own
    // set-up still runs afterwards.
    if (!vex_GUI::GetScreen(screen)) return;
    SetGuiScreen(screen, 1);
    UpdateMenuBar();
}

template <class T>
void SetHidden(const std::shared_ptr<T>& gadget, bool hidden)
{
    if (!gadget) return;
    if (hidden) gadget->Hide();
    else gadget->Show();
}

template <class T>
void SetAlphaOf(const std::shared_ptr<T>& gadget, float alpha)
{
    if (gadget) gadget->SetAlpha(alpha);
}

// True for "newplayerscreen1" to "newplayerscreen7". The prefix has 15 characters, so the length
// test of 16 leaves room for exactly one digit and also makes screen[15] valid to read.
bool IsWizardScreen(const std::string& screen)
{
    return screen.size() == 16 && screen.compare(0, 15, "newplayerscreen") == 0 && screen[15] >= '1' &&
           screen[15] <= '7';
}

} // namespace

int GoToHomeScreen()
{
    if (gAmbienceChannel) PauseChannel(gAmbienceChannel);
    ShowScreen("homescreen");
    SetUpScreen_Home();
    TMessageTip::DoTip("CMESSAGETIP_HOME");
    return 0;
}

int GoToClubScreen()
{
    RefreshCurrentPersonAndClub();
    ShowScreen("clubscreen");
    SetUpScreen_Club(gMyClub);
    TMessageTip::DoTip("CMESSAGETIP_CLUB");
    return 0;
}

// Shows gMyClub as it stands: unlike GoToClubScreen it neither refreshes the person and club first
// nor offers the tip.
int GoToClubScreenFor()
{
    ShowScreen("clubscreen");
    SetUpScreen_Club(gMyClub);
    return 0;
}

int ButtonCasino()
{
    GoToCasinoScreen();
    TMessageTip::DoTip("CMESSAGETIP_CASINO");
    return 0;
}

int GoToSearchScreen()
{
    ShowScreen("searchscreen");
    SetUpScreen_Search();
    TMessageTip::DoTip("CMESSAGETIP_SEARCH");
    return 0;
}

int GoToFixtureScreen()
{
    // The flag outlives the visit, so both ways into the fixture screen write it, and both do so
    // before SetUpScreen_Fixtures runs.
    gFixtureClubView = 0;
    ShowScreen("fixturescreen");
    SetUpScreen_Fixtures();
    TMessageTip::DoTip("CMESSAGETIP_FIXTURES");
    return 0;
}

int GoToClubFixturesScreen()
{
    ShowScreen("fixturescreen");
    gFixtureClubView = 1;
    SetUpScreen_Fixtures();
    TMessageTip::DoTip("CMESSAGETIP_CLUBFIXTURES");
    return 0;
}

int GoToFinanceScreen()
{
    ShowScreen("financescreen");
    SetUpSpendSliders();
    TMessageTip::DoTip("CMESSAGETIP_FINANCES");
    return 0;
}

int GoToRelationScreen()
{
    ShowScreen("relationscreen");
    SetUpScreen_Relations();
    TMessageTip::DoTip("CMESSAGETIP_RELATIONS");
    return 0;
}

int GoToAwardScreen()
{
    ShowScreen("awardscreen");
    UpdateMenuBar();
    // UpdateMenuBar changes the alpha of this button but not its colour, so the colour is put back
    // to white separately.
    SetMenuButtonColour("btn_Awards", 255, 255, 255);
    TAchievement::RefreshAchievementsTable();
    TMessageTip::DoTip("CMESSAGETIP_ACHIEVEMENTS");
    return 0;
}

int ToggleOptionsScreen()
{
    if (CurrentScreenName() != "optionscreen") {
        // Has to be stored before ShowScreen, after which the current name is already
        // "optionscreen".
        gOptionsReturnScreen = CurrentScreenName();
        ShowScreen("optionscreen");
        SetUpScreen_Options();
        TMessageTip::DoTip("CMESSAGETIP_OPTIONS");
    } else {
        // The screen underneath is only shown again; its set-up is not rerun, so it comes back as
        // it was left.
        ShowScreen(gOptionsReturnScreen);
        UpdateMenuBar();
    }
    return 0;
}

// The first call opens the page with text, the next one closes it; on closing, text is only
// logged.
void ToggleNewspaperScreen(const std::string& text)
{
    WriteLog("ToggleNewspaperScreen: " + text);
    if (CurrentScreenName() != "newspaperscreen") {
        gNewspaperReturnScreen = CurrentScreenName();
        ShowScreen("newspaperscreen");
        SetUpScreen_Newspaper(text);
        return;
    }
    FreeNewspaper();
    // A newspaper opened from the incident screen does not lead back to it: the home screen is
    // shown and set up in full instead.
    if (gNewspaperReturnScreen == "incidentscreen") {
        GoToHomeScreen();
    } else {
        ShowScreen(gNewspaperReturnScreen);
        UpdateMenuBar();
    }
}

int ButtonHelp() { return ShowHelp(); }

int ButtonContinue(TFixture* fixture)
{
    SetMenuButtonColour("btn_Home", 255, 255, 255);
    SetMenuButtonColour("btn_Awards", 255, 255, 255);
    // While an engine is running, the press belongs to the match and no days pass.
    if (GetEngineStatus() != 0) {
        ButtonPlayDuringMatch(fixture);
        return 0;
    }
    ContinueGame(0);
    // Developer aid: with left Control held the days run on until Space.
    if (gDebug == 1 && KeyDown(162)) {
        PollSystem();
        // The keys are tested before each further ContinueGame, and the poll at the end of each
        // round lets a press of Space or a closing window end the loop.
        while (!KeyDown(32) && !AppTerminate()) {
            ContinueGame(0);
            PollSystem();
        }
    }
    return 0;
}

int ButtonMatchOptions() { return SetUpScreen_MatchOptions(); }

int QuitMatchButton()
{
    if (!gMatchEngine) return 0;
    // Quick matches and match types from 6 up can be abandoned; others are played out by FullTime.
    // Type 3 with quickmatch 0 therefore asks CMESSAGE_SKIP, type 6 asks CMESSAGE_QUIT. Without a
    // fixture only quickmatch decides.
    const bool leave = gMatchEngine->quickmatch != 0 || (gMatchEngine->fixture && gMatchEngine->fixture->m_MatchType >= 6);
    if (leave) {
        if (ShowMessage("CMESSAGE_QUIT") == 1) {
            // The skills are updated before matchstatus is overwritten with 0.
            gMatchEngine->UpdateHumanSkillsProgress();
            gMatchEngine->matchstatus = 0;
        }
    } else if (ShowMessage("CMESSAGE_SKIP") == 1) {
        gMatchEngine->FullTime(0);
    }
    return 0;
}

int ButtonReplay(TFixture* fixture)
{
    // Match type 8 has no replay; a null fixture passes this test.
    if (fixture && fixture->m_MatchType == 8) return 0;
    FlushKeys();
    WriteLog("ButtonReplay");
    if (HasReplayData()) {
        TGameObject::ResetReplayFramesAll();
        // Set before the hand-over, so that ButtonPlayDuringMatch already runs with status 7.
        if (gMatchEngine) gMatchEngine->matchstatus = 7;
        ButtonPlayDuringMatch(fixture);
    }
    return 0;
}

int HasReplayData()
{
    // The tests run from left to right, each making the next one valid: a list, an entry in it, an
    // object in that entry.
    if (!gGameObjects || gGameObjects->empty() || !gGameObjects->front()) return 0;
    const auto& frames = gGameObjects->front()->listReplayFrames;
    return frames && frames->size() > 10 ? 1 : 0;
}

int ButtonPickTeam()
{
    // The team is picked before the panel is filled, so the panel is set up from the new
    // selection.
    if (gMyClub) gMyClub->ComPickTeam(1);
    SetUpPanel_Squad(gMyClub, 10, 1);
    return 0;
}

int ButtonExit()
{
    gRunning = 0;
    return 0;
}

int ButtonMusic()
{
    // The earlier level is not remembered: 80 goes to 0 and the next press gives 50.
    gMusicVolume = gMusicVolume != 0 ? 0 : 50;
    if (gh_optionpanelsound_sld_volumemusic) gh_optionpanelsound_sld_volumemusic->SetValue(gMusicVolume);
    // Empties the event queue, so that an event queued by the SetValue above is not taken for a
    // move by the user. Other waiting events are dropped with it.
    while (PollGuiEvent() != 0) {
    }
    return 0;
}

int QuitToStartScreen()
{
    HideNewPlayerPreview();
    if (gAmbienceChannel) PauseChannel(gAmbienceChannel);
    SetCasinoButtonsEnabled(0);
    // With a race engine present the call only sets its status to 6 and returns; the career is
    // neither saved nor left in this call.
    if (gRaceEngine) {
        gRaceEngine->racestatus = 6;
        return 0;
    }
    // Saving has to come before the reset, which closes the database and zeroes the ids. A career
    // still in the wizard is not saved.
    if (!IsWizardScreen(CurrentScreenName())) SaveGame();
    return ResetToStartScreen();
}

// Does no saving of its own, so a direct call drops whatever has not been saved.
int ResetToStartScreen()
{
    gDB.Close();
    gMyPersonId = 0;
    gMyClubId = 0;
    gMyClassification = 0;
    if (gGlobe) gGlobe->active = 1;
    RefreshGui();
    ShowScreen("startscreen");
    SetUpScreen_StartGame();
    return 0;
}

int UpdateMenuBar()
{
    // Runs on each screen change, so timed messages still on display end with the screen they
    // appeared on.
    TScreenMessage::Clear();
    const bool running = GetEngineStatus() != 0;
    const std::string screen = CurrentScreenName();

    // Title-bar choosers: nation, division, club, player, action.
    bool shown[5] = {false, false, false, false, false};
    if (screen == "personscreen" && !running) shown[0] = shown[1] = shown[2] = shown[3] = true;
    if (screen == "clubscreen" && !running) shown[0] = shown[1] = shown[2] = shown[4] = true;
    SetHidden(gh_titlepanel_cmb_nation, !shown[0]);
    SetHidden(gh_titlepanel_cmb_division, !shown[1]);
    SetHidden(gh_titlepanel_cmb_club, !shown[2]);
    SetHidden(gh_titlepanel_cmb_player, !shown[3]);
    SetHidden(gh_titlepanel_cmb_action, !shown[4]);

    // Hidden first and shown again only when the current screen's mark below names a header mode.
    SetHidden(gh_titlepanel_prg_title, true);

    const std::array<vex_TButtonPtr, 14> menu = {
        gh_navpanel_btn_awards, gh_navpanel_btn_leaderboard, gh_casinonavpanel_btn_blackjack, gh_navpanel_btn_club,
        gh_navpanel_btn_finances, gh_navpanel_btn_home, gh_titlepanel_btn_options, gh_navpanel_btn_person,
        gh_navpanel_btn_relations, gh_casinonavpanel_btn_roulette, gh_titlepanel_btn_search,
        gh_casinonavpanel_btn_slots, gh_navpanel_btn_tournaments, gh_navpanel_btn_training};
    // Undoes the dimming left by the previous screen. A button added to the marks below must be in
    // this list too, or it stays at half alpha.
    for (const auto& button : menu) SetAlphaOf(button, 1.0f);

    struct TScreenMark {
        const char* screen;
        vex_TButtonPtr button;
        int header;  // -1 none
    };
    // A null button means the screen has no menu button to dim, and header is the mode passed to
    // UpdateHeaderPanel. Screens not listed, such as "fixturescreen", get neither a mark nor a
    // header bar.
    const TScreenMark marks[] = {
        {"awardscreen", gh_navpanel_btn_awards, -1},
        {"leaderboardscreen", gh_navpanel_btn_leaderboard, -1},
        {"blackjackscreen", gh_casinonavpanel_btn_blackjack, 0},
        {"clubscreen", gh_navpanel_btn_club, -1},
        {"contractscreen", nullptr, 0},
        {"casinoscreen", nullptr, 0},
        {"financescreen", gh_navpanel_btn_finances, 0},
        {"homescreen", gh_navpanel_btn_home, 0},
        {"incidentscreen", nullptr, 0},
        {"newspaperscreen", nullptr, 0},
        {"optionscreen", gh_titlepanel_btn_options, -1},
        {"personscreen", gh_navpanel_btn_person, -1},
        {"relationscreen", gh_navpanel_btn_relations, 1},
        {"roulettescreen", gh_casinonavpanel_btn_roulette, 0},
        {"searchscreen", gh_titlepanel_btn_search, -1},
        {"slotmachinescreen", gh_casinonavpanel_btn_slots, 0},
        {"stablescreen", nullptr, 0},
        {"tournamentscreen", gh_navpanel_btn_tournaments, -1},
        {"trainingscreen", gh_navpanel_btn_training, 0},
    };
    for (const TScreenMark& mark : marks) {
        if (screen != mark.screen) continue;
        SetAlphaOf(mark.button, 0.5f);
        if (mark.header >= 0) {
            UpdateHeaderPanel(mark.header);
            SetHidden(gh_titlepanel_prg_title, false);
        }
        break;
    }

    // The right-hand buttons: Search, Options, Help, Quit.
    bool hideSearch = false, hideOptions = false, hideHelp = false, hideQuit = false;
    // The first matching branch decides, so the casino screens keep Options and Quit even while an
    // engine is running.
    if (IsWizardScreen(screen)) {
        hideSearch = hideOptions = true;
    } else if (screen == "newspaperscreen" || screen == "incidentscreen") {
        hideSearch = hideOptions = hideHelp = hideQuit = true;
    } else if (screen == "optionscreen" || screen == "stablescreen") {
        hideSearch = hideOptions = hideQuit = true;
    } else if (screen == "casinoscreen" || screen == "blackjackscreen" || screen == "slotmachinescreen" ||
               screen == "roulettescreen") {
        hideSearch = true;
    } else if (running) {
        hideSearch = hideOptions = hideQuit = true;
    }
    SetHidden(gh_titlepanel_btn_search, hideSearch);
    SetHidden(gh_titlepanel_btn_options, hideOptions);
    SetHidden(gh_titlepanel_btn_help, hideHelp);
    SetHidden(gh_titlepanel_btn_quit, hideQuit);

    // Places the visible buttons from the right edge inwards, each step being 32 pixels of button
    // and 10 of gap. In a bar 780 wide with all four shown, Quit is at 738, Help at 696, Options
    // at 654 and Search at 612.
    int x = gh_titlepanel ? static_cast<int>(gh_titlepanel->gW) - 42 : 0;
    for (const auto& button :
         {gh_titlepanel_btn_quit, gh_titlepanel_btn_help, gh_titlepanel_btn_options, gh_titlepanel_btn_search}) {
        // Hidden buttons take no space: on the options screen only Help is left and moves to 738.
        // This reads gHidden, so the SetHidden calls above have to come first.
        if (!button || button->gHidden) continue;
        button->PositionGadget(x, 10);
        x -= 42;
    }
    return 0;
}

int UpdateHeaderPanel(int mode)
{
    const auto& bar = gh_titlepanel_prg_title;
    if (!bar) return 0;
    if (mode == 0) {
        bar->SetText(TCurrency::GetString(gCurrencyCode, static_cast<float>(GetCash())));
        // Cash has no upper end to measure against, so the bar carries only text and its fill is
        // set to 0.
        bar->SetValue(0);
    } else if (mode == 1) {
        bar->SetText(GetLocaleText("Free Time", ""));
        // A free time equal to cTimeSpend still counts as enough and gives the green fill.
        const int freeTime = GetDbInt("freetime", "personhealth", gMyPersonId);
        bar->SetValue(freeTime);
        // The fill (colour 1) shows whether a spend of free time fits.
        if (freeTime >= cTimeSpend) bar->SetColour(0, 255, 0, 1);
        else bar->SetColour(255, 0, 0, 1);
    } else if (mode == 2) {
        bar->SetText(GetLocaleText("Energy", ""));
        bar->SetValue(GetDbInt("energy", "personhealth", gMyPersonId));
        SetRelationBarColour(bar);
    }
    return 0;
}
