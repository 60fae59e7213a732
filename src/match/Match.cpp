// The 3D match's entry and its fixed-timestep loop: one modal call that sets the match up, runs it in fixed
// steps while drawing once per pass, and leaves it.
#include "match/Match.h"

#include <string>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/ContractOffer.h"
#include "career/DailyChecks.h"
#include "career/MainGameFunctions.h"
#include "career/MatchReport.h"
#include "data/Club.h"
#include "data/ClubLinks.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "gui/Button.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "match/KitSelect.h"
#include "match/MatchEngine.h"
#include "match/MatchOptions.h"
#include "match/MatchScreen.h"
#include "match/TGameObject.h"
#include "match/TacPlayer.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene3D.h"
#include "players/TJoyDevice.h"
#include "players/TPlayer.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/EventDispatch.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/KRVGlobe.h"
#include "shell/ScreenMessage.h"
#include "shell/ScreenSwitching.h"
#include "shell/StartUpWiring3D.h"
#include "shell/WindowHome.h"

// Runs a match as one blocking call. StartMatchScreen sends a career match to the simulation
// unless 3D is switched on; everything else goes to Start3DMatch, which sets up gMatchEngine and
// repeats MatchLoopPass until matchstatus becomes 0 or 8 or the window closes. Each pass adds the
// real time gone by to gStepAccumulatorMs, and during play UpdateMatch uses it up in equal steps,
// which keeps the match independent of the frame rate. EndMatchScreen then releases the engine,
// and status 8 starts the same fixture again.
int gMatchMillisecs = 0;
int gFrameElapsedMs = 0;
int gStepAccumulatorMs = 0;
int cMatchIn3D = 0;

namespace {

std::function<int64_t()> gMatchClock;

void ShowIf(const std::shared_ptr<vex_TGadget> gadget, bool show)
{
    if (!gadget) return;
    if (show)
        gadget->Show();
    else
        gadget->Hide();
}

// The match navigation panel's buttons and the quit button's face for this kind of match.
void PrepareMatchButtons(const TFixture& fixture, int quickMatch)
{
    if (gh_navpanel_btn_contract) gh_navpanel_btn_contract->Hide();
    ResetGadgetColours();
    // The common buttons are all shown first and the exceptions hidden afterwards, so this order
    // has to stay. Type 8 loses both replay and help, as it also passes the test for 6 and above.
    for (const auto& button : {gh_navpanelmatch_btn_matchquit, gh_navpanelmatch_btn_matchoptions,
                               gh_navpanelmatch_btn_matchplay, gh_navpanelmatch_btn_matchhelp,
                               gh_navpanelmatch_btn_matchreplay})
        ShowIf(button, true);
    ShowIf(gh_navpanelmatch_btn_matchrematch, false);
    if (fixture.m_MatchType == 8) ShowIf(gh_navpanelmatch_btn_matchreplay, false);
    if (fixture.m_MatchType >= 6) ShowIf(gh_navpanelmatch_btn_matchhelp, false);
    ShowIf(gh_pan_tacticsdisplay, fixture.m_MatchType < 6);
    ShowIf(gh_trainingsetup, fixture.m_MatchType == 7);
    if (const auto& quit = gh_navpanelmatch_btn_matchquit) {
        // A career match cannot be quit, only skipped to its simulated end.
        const bool canQuit = quickMatch != 0 || fixture.m_MatchType >= 6;
        quit->SetImage(LoadMyImage(std::string("Skin/Graphics/Buttons/") + (canQuit ? "Quit.png" : "Skip.png")));
        quit->gTip = GetLocaleText(canQuit ? "Quit Match" : "Skip Action");
    }
}

void FillMatchInfo(const TMatchEngine& engine)
{
    if (const auto& table = gh_matchinfo_tbl_matchinfo) table->ClearItems();
    // Throws away the events already waiting, so that none from before the match is handled by the
    // loop's first pass.
    while (PollGuiEvent()) {
    }
    if (!gh_matchinfo_tbl_matchinfo) return;
    const std::string club1 = engine.Club1 ? engine.Club1->m_Name : "";
    const std::string club2 = engine.Club2 ? engine.Club2->m_Name : "";
    gh_matchinfo_tbl_matchinfo->AddItem(
        {TDateTime::Get_String(gGameDate, "DD-MMM-YY"), club1 + " " + GetLocaleText("sla_versus") + " " + club2}, 0);
}

// Escape, or the call key or button of the shared input device on either joypad port, resumes a halted match
// from its screen.
bool ResumeKeyHit()
{
    const std::shared_ptr<TJoyDevice>& device = gGlobalJoyDevice;
    const bool hit = KeyHit(KEY_ESCAPE) ||
                     (device && (KeyHit(device->btn_call) || JoyHit(device->jbtn_call, 0) || JoyHit(device->jbtn_call, 1)));
    // Clears the call flag, so the press that resumes play is not also left standing as a call in
    // the match.
    if (hit && device) device->b_calling = 0;
    return hit;
}

} // namespace

void SetMatchClock(std::function<int64_t()> clock) { gMatchClock = std::move(clock); }

int64_t MatchClockMs() { return gMatchClock ? gMatchClock() : MilliSecs(); }

bool MatchLoopPass(TFixture& fixture)
{
    // Taken before UpdateGameTime, while gLastFrameMs still belongs to the previous pass.
    gFrameElapsedMs = int(MatchClockMs() - gStartMillis) - gLastFrameMs;
    UpdateGameTime();
    // Time piles up in every status, including a halt. It must be emptied when play resumes, or
    // the whole pause would be run as steps.
    gStepAccumulatorMs += gFrameElapsedMs;
    TMatchEngine& engine = *gMatchEngine;
    // Status 9 is the kit screen, 3 a halted match, 2 running play and 7 a replay. Statuses 0 and
    // 8 do nothing here; the caller reads them after the pass.
    switch (engine.matchstatus) {
    case 9:
        RenderFrame(0);
        TurnKitModels();
        ProcessGUIEvents(&fixture);
        Flip(1);
        break;
    case 1:
        RenderFrame(0);
        ProcessGUIEvents(&fixture);
        Flip(1);
        break;
    case 3:
        RenderFrame(0);
        ProcessGUIEvents(&fixture);
        UpdateMatchStateLabel();
        TScreenMessage::Clear();
        // A half of 0 means the match has ended, so the key cannot restart play after full time.
        if (gMatchEngine && gMatchEngine->half > 0 && CurrentScreenName() != "matchoptionsscreen" && ResumeKeyHit()) {
            WriteLog("JoyHit");
            ButtonPlayDuringMatch(&fixture);
        }
        Flip(1);
        break;
    case 2:
        // No upper bound: after a stall the steps catch up with all the time elapsed.
        while (gStepAccumulatorMs >= gUpdateStepMs && gMatchEngine && gMatchEngine->matchstatus == 2) {
            gMatchEngine->UpdateMatch();
            // With a step of 20 ms and 50 ms waiting, two steps run and 10 ms are kept for the
            // next pass. The status is tested before each step, so one that halts or ends the
            // match stops the catching up.
            gStepAccumulatorMs -= gUpdateStepMs;
        }
        TGameObject::DrawAll();
        RenderFrame(0);
        if (gMatchEngine) gMatchEngine->RenderMatch();
        TGameObject::DoTextAll();
        Flip(1);
        break;
    case 7:
        ProcessGUIEvents(&fixture);
        // A frame is drawn just when DoReplay gives 1; otherwise this pass leaves the last picture
        // standing.
        if (gMatchEngine && gMatchEngine->DoReplay() == 1) {
            TGameObject::DrawAll();
            RenderFrame(0);
            gMatchEngine->RenderReplay();
            TGameObject::DoTextAll();
            Flip(1);
        }
        break;
    default:
        break;
    }
    PollSystem();
    RunModalPassHook();
    CheckWindowMaximised();
    return !AppTerminate();
}

// One fixed step of the match. The play status is settled before the objects move, the camera
// follows their new places, and the physics world moves last.
int TMatchEngine::UpdateMatch()
{
    // Points the event clock at the match clock for this step. The destructor takes it away again
    // however the function is left.
    struct TStepClock {
        TStepClock() { gEventClock = &gMatchMillisecs; }
        ~TStepClock() { gEventClock = nullptr; }
    } stepClock;
    const TPlayer::TIdIndexScope playerIds;
    replayframecount += 1;
    // Moved on before anything else, so that every timer read in this step sees the same new time.
    gMatchMillisecs += gUpdateStepMs;
    UpdatePlayStatus();
    TGameObject::UpdateAll();
    UpdateCamera(0);
    UpdateMatchTime();
    DoSoundCrowd();
    if (AppSuspended() && localPlayer) PauseGame();
    if (KeyHit(KEY_F1)) ButtonReplay(fixture);
    if (KeyHit(113)) CycleCameraDirection();  // F2
    // Copied after the updates, so the view holds this step's values.
    gClubMatchView.minute = matchmin;
    gClubMatchView.half = half;
    gClubMatchView.playStatus = PlayStatus;
    // The world moves by one step, so the ball reads the contacts of its own last move at any frame rate.
    UpdateWorld(float(gUpdateStepMs) / 1000.0f * float(cGameSpeed));
    return 0;
}

// Needs a live gMatchEngine. The skills progress reads the squads and so comes before FreeEngine,
// and the global is cleared after it.
int EndMatchScreen()
{
    TMatchEngine& engine = *gMatchEngine;
    const int matchType = engine.fixture ? engine.fixture->m_MatchType : 0;
    if (engine.quickmatch != 0) {
        if (gGlobe) gGlobe->ShowGlobeEntities(matchType >= 6 ? 1 : 3);
    } else {
        UpdatePanel_Date();
        SetGuiScreen("fixturescreen");
        if (gGlobe) gGlobe->ShowGlobeEntities(1);
        TContractOffer::CheckContractButton();
        CheckNewspaperButton();
    }
    engine.UpdateHumanSkillsProgress();
    engine.FreeEngine();
    gMatchEngine = nullptr;
    ShowMatchMenuBar(0);
    RefreshCurrentPersonAndClub();
    // The counterpart of RememberInjury(1) in Start3DMatch.
    RememberInjury(0);
    RenderFrame(1);
    return 0;
}

namespace {

int Start3DMatch(TFixture& fixture, int teamMode, int quickMatch, int challengeType)
{
    WriteLog("StartMatchScreen: " + std::to_string(fixture.m_Id) + " " + std::to_string(teamMode) + " " +
             std::to_string(quickMatch) + " " + std::to_string(challengeType));
    RememberInjury(1);
    ShowMatchMenuBar(1);
    PrepareMatchButtons(fixture, quickMatch);
    // An engine that is already there is reused instead of being replaced.
    if (!gMatchEngine) gMatchEngine = std::make_shared<TMatchEngine>();
    gMatchEngine->matchstatus = 9;
    gMatchEngine->SetUpEngine(&fixture, teamMode, quickMatch, nullptr, challengeType);
    FillMatchInfo(*gMatchEngine);
    SetUpScreenKit();
    // Type 8 has no wait on the kit screen and goes directly into play.
    if (fixture.m_MatchType == 8) ButtonPlayDuringMatch(&fixture);
    // Brings the frame time up to date after the loading above, so the first pass does not count
    // it as elapsed time.
    UpdateGameTime();

    bool running = true;
    while (running) {
        running = MatchLoopPass(fixture);
        // A missing engine counts as status 0, so the loop also ends when an event has released
        // it.
        const int status = gMatchEngine ? gMatchEngine->matchstatus : 0;
        if (status == 0 || status == 8) break;
    }

    if (!running) {
        // The window was closed: the engine goes and the program ends through its normal shutdown.
        WriteLog("StartMatchScreen: the window was closed");
        if (gMatchEngine) gMatchEngine->FreeEngine();
        gMatchEngine = nullptr;
        gRunning = 0;
        return 0;
    }
    // A restart first leaves the match in full, then clears the score that full time may have
    // written into the fixture, and sets up a new engine.
    if (gMatchEngine && gMatchEngine->matchstatus == 8) {
        EndMatchScreen();
        fixture.m_Score1 = fixture.m_Score2 = fixture.m_Pens1 = fixture.m_Pens2 = 0;
        return Start3DMatch(fixture, teamMode, quickMatch, 0);
    }
    if (gMatchEngine) EndMatchScreen();
    return 0;
}

} // namespace

// A career match has all three arguments at 0. Quick matches, team mode and challenges are played
// in 3D whatever cMatchIn3D says.
int StartMatchScreen(TFixture& fixture, int teamMode, int quickMatch, int challengeType)
{
    const bool careerMatch = teamMode == 0 && quickMatch == 0 && challengeType == 0;
    // Without the 3D match a career match is the skip at kick-off: the simulated match plays it from minute 0
    // and full time writes it.
    if (careerMatch && cMatchIn3D != 1) return PlaySimulatedCareerMatch(fixture);
    return Start3DMatch(fixture, teamMode, quickMatch, challengeType);
}

// Each axis moves by itself at 3 units times the time factor. From below, a step that would pass
// the target is taken back by the next test: at factor 1, 10 toward 20 goes 13, 16, 19 and stays
// at 19. The marker thus comes to rest within one step of its target.
int TacPlayer::Update()
{
    const float f = float(GetTimeFactor());
    if (x < desx) x += 3 * f;
    if (x > desx) x -= 3 * f;
    if (y < desy) y += 3 * f;
    if (y > desy) y -= 3 * f;
    return 0;
}
