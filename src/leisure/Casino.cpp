// The casino's frame: screens, stakes, the after-game bookkeeping and the game screens' per-frame work.
#include "leisure/Casino.h"

#include <algorithm>
#include <chrono>

#include "base/KitColours.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/AssetLoaders.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/ScreenMessage.h"
#include "shell/ScreenSwitching.h"

// Connects the casino's screens to its three games: it builds them at start-up, prepares them when
// their screen is entered, and on each frame draws the background and runs the game named by the
// screen string. The games share the stake list, the sound helper, the frame pacing and the
// bookkeeping kept here. For blackjack, a hand begins with StartGamble, which checks free time and
// takes the stake, and ends with UpdateGamblingAfterGame, which charges the time and raises the
// gambling habit. SetUpCasinoGames must come first, although most users of the game objects
// tolerate null.
TImagePtr gBackgroundFelt;
TImagePtr gBackgroundFeltBlue;
TImagePtr gBackgroundMachine;
TImagePtr gBackgroundMiniMachine;

namespace {

// The blackjack table has been entered once this run.
bool gBlackjackVisited = false;

// Throws away every waiting event, including any unrelated to the choosers.
void DrainGuiEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

} // namespace

// An index outside 0 to 8, such as a chooser with nothing selected may report, gives -1, which
// callers can tell from a stake.
int CasinoStakeAt(int index)
{
    if (index < 0 || index > 8) return -1;
    return kCasinoStakes[index];
}

int SelectedCasinoStake(const std::shared_ptr<vex_TComboBox>& chooser)
{
    return chooser ? CasinoStakeAt(chooser->SelectedItem()) : -1;
}

void PlayCasinoSound(int sound)
{
    if (sound < 0 || sound >= kInterfaceSoundCount) return;
    const auto& clip = gInterfaceSounds[size_t(sound)];
    if (clip && gGameSoundChannel) PlaySound(clip, gGameSoundChannel);
}

namespace {
int64_t gPaceSleptMicros = 0;
int64_t gPaceDeadline = 0;
}

void PaceCasinoFrame(int64_t start)
{
    // Frames keep a 16 ms cadence: each sleeps to 16 ms past the last one's deadline, so the work drawn after
    // the game (interface, flip) falls inside the period. After a pause the cadence starts again from start.
    int64_t deadline = gPaceDeadline + 16;
    // With a last deadline of 1000 and a start of 5000, 1016 lies more than 16 ms back, so the
    // deadline becomes 5016.
    if (deadline < start - 16) deadline = start + 16;
    const int64_t now = MilliSecs();
    if (deadline <= now) {
        // A late frame doesn't sleep, and the cadence goes on from now, so lost time isn't made up
        // with shortened frames.
        gPaceDeadline = now;
        return;
    }
    const auto before = std::chrono::steady_clock::now();
    Delay(int(deadline - now));
    // The sleep is measured rather than taken from the requested delay, since the system may wake
    // the thread later than asked.
    gPaceSleptMicros +=
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count();
    gPaceDeadline = deadline;
}

int64_t CasinoPaceSleptMicros() { return gPaceSleptMicros; }

int GoToCasinoScreen()
{
    TScreenMessage::Clear();
    SetGuiScreen(std::string("casinoscreen"), 1);
    UpdateMenuBar();
    // Refilling on each entry sets all three choosers back to the first stake and writes the
    // amounts in the current currency.
    SetUpCasinoBetCombos();
    const auto& ambience = gInterfaceSounds[SOUND_CASINOAMBIENCE];
    if (gAmbienceChannel) {
        ResumeChannel(gAmbienceChannel);
        if (ambience) PlaySound(ambience, gAmbienceChannel);
    }
    if (gh_titlepanel_btn_search) gh_titlepanel_btn_search->Hide();
    return 0;
}

int GoToBlackjackScreen()
{
    TScreenMessage::Clear();
    // The first visit must not reset: Reset(3) would move the new game from init straight to
    // ready, and Initialize would never add the badges. Later visits clear the table, and a stake
    // still open is returned.
    if (!gBlackjackVisited)
        gBlackjackVisited = true;
    else if (gBlackjack)
        gBlackjack->Reset(3);
    SetGuiScreen(std::string("blackjackscreen"), 1);
    UpdateMenuBar();
    return 0;
}

int GoToRouletteScreen()
{
    if (gRoulette) gRoulette->ClearBets();
    TScreenMessage::Clear();
    SetGuiScreen(std::string("roulettescreen"), 1);
    UpdateMenuBar();
    return 0;
}

int GoToSlotMachineScreen(int n)
{
    TScreenMessage::Clear();
    // The machine is set up before the screen is switched, because the background drawing reads
    // its minislots and imgBG.
    if (gSlotMachine) gSlotMachine->SetUp(n);
    SetGuiScreen(std::string("slotmachinescreen"), 1);
    UpdateMenuBar();
    return 0;
}

int StartGamble(int stake)
{
    // At least one hour of free time is required, and it is checked before the cash is touched, so
    // a refusal here costs nothing.
    if (GetDbFloat("freetime", "personhealth", gMyPersonId) < 1.0f) {
        ShowMessage("CMESSAGE_NOFREETIME");
        return 0;
    }
    return ChangeCash(-stake, 1) == 1 ? 1 : 0;
}

int UpdateGamblingAfterGame(float hours, int stake)
{
    const float freeTime = std::clamp(GetDbFloat("freetime", "personhealth", gMyPersonId) - hours, 0.0f, 100.0f);
    SetDbFloat("personhealth", "freetime", freeTime, gMyPersonId);
    const int cash = GetCash();
    int factor = 1;
    // The tests go from the largest multiple down, since a stake of five times the cash also
    // passes the lower ones. With cash 50 and stake 100 the factor is 10, so one hour adds 10 to
    // the habit. With cash 0 any stake from 0 up gives 20. The 64-bit products keep 5 * cash from
    // overflowing.
    if (int64_t(stake) >= 5 * int64_t(cash))
        factor = 20;
    else if (int64_t(stake) >= 2 * int64_t(cash))
        factor = 10;
    else if (stake >= cash)
        factor = 5;
    const float habit =
        std::clamp(GetDbFloat("gambling", "personhealth", gMyPersonId) + hours * float(factor), 0.0f, 100.0f);
    // The setter takes the table name before the field, the reverse of GetDbFloat.
    SetDbFloat("personhealth", "gambling", habit, gMyPersonId);
    WriteLog("Gambling: " + std::to_string(habit) + " (factor " + std::to_string(factor) + ")");
    return 0;
}

int SetUpCasinoBetCombos()
{
    for (const auto& chooser : {gh_blackjackcontrolspanel_cmb_betamount, gh_roulettecontrolspanel_cmb_betamount,
                                gh_slotmachinecontrolspanel_cmb_betamount}) {
        if (!chooser) continue;
        chooser->ClearItems();
        // Items are added in the order of kCasinoStakes, because CasinoStakeAt uses the selected
        // position as the index into that list.
        for (int stake : kCasinoStakes) chooser->AddItem(TCurrency::GetString(gCurrencyCode, float(stake)), 0, {}, nullptr);
        chooser->SelectItem(0);
    }
    // Discards events the refilling may have raised, so they aren't handled as choices by the
    // player.
    DrainGuiEvents();
    return 0;
}

// Flag 1 hides the listed title and navigation buttons and 0 shows them. Blackjack passes 1 when a
// hand starts and 0 once it is settled, which keeps these ways out of the table closed in between.
int SetCasinoButtonsEnabled(int flag)
{
    if (flag != 0 && flag != 1) return 0;
    for (const vex_TGadgetPtr& button :
         {vex_TGadgetPtr(gh_titlepanel_btn_options), vex_TGadgetPtr(gh_titlepanel_btn_help),
          vex_TGadgetPtr(gh_titlepanel_btn_quit), vex_TGadgetPtr(gh_casinonavpanel_btn_casinohome),
          vex_TGadgetPtr(gh_casinonavpanel_btn_blackjack), vex_TGadgetPtr(gh_casinonavpanel_btn_roulette),
          vex_TGadgetPtr(gh_casinonavpanel_btn_slots)}) {
        if (!button) continue;
        if (flag == 1)
            button->Hide();
        else
            button->Show();
    }
    return 0;
}

void SetUpCasinoGames()
{
    gBackgroundFelt = LoadMyImage("Media/Backgrounds/bg_felt.png");
    gBackgroundFeltBlue = LoadMyImage("Media/Backgrounds/bg_feltblue.png");
    gBackgroundMachine = LoadMyImage("Media/Backgrounds/bg_machine.png");
    gBackgroundMiniMachine = LoadMyImage("Media/Backgrounds/bg_minimachine.png");
    // Goes with the new TGame made by SetUpBlackjack, which starts in init and needs its first
    // visit without a reset.
    gBlackjackVisited = false;
    SetUpBlackjack();
    gRoulette = std::make_shared<TRoulette>();
    gRoulette->SetUp();
    gSlotMachine = std::make_shared<TSlotMachine>();
}

void DrawCasinoGameBackground(const std::string& screen)
{
    const float width = float(gScreenWidth), height = float(gScreenHeight);
    SetDrawState(255, 255, 255, 1, SOLIDBLEND, 1);
    if (screen == "blackjackscreen") {
        if (gBackgroundFeltBlue) DrawImageRect(gBackgroundFeltBlue, 0, 0, width, height);
    } else if (screen == "roulettescreen") {
        if (gBackgroundFelt) DrawImageRect(gBackgroundFelt, 0, 0, width, height);
    } else if (screen == "slotmachinescreen") {
        if (gSlotMachine && gSlotMachine->minislots != 0) {
            if (gSlotMachine->imgBG) DrawImageRect(gSlotMachine->imgBG, 0, 0, width, height);
            SetBlend(ALPHABLEND);
            // White is the starting value, passed in for ParseHexColour to replace with the parts
            // of Col1.
            int red = 255, green = 255, blue = 255;
            ParseHexColour(Col1, red, green, blue);
            SetColour(red, green, blue);
            if (gBackgroundMiniMachine)
                DrawImage(gBackgroundMiniMachine, float(gOffsetX + 225), float(gOffsetY + 168));
            SetColour(255, 255, 255);
        } else {
            SetColour(130, 130, 255);
            DrawRect(0, 0, width, height);
            // Back to white before the picture, which the blue of the fill would otherwise tint.
            SetColour(255, 255, 255);
            SetBlend(ALPHABLEND);
            if (gBackgroundMachine) DrawImageRect(gBackgroundMachine, float(gOffsetX), float(gOffsetY), 800, 600);
        }
    }
    SetBlend(ALPHABLEND);
}

void RunCasinoGameFrame(const std::string& screen)
{
    if (screen == "blackjackscreen") {
        if (gBlackjack) gBlackjack->Main();
    } else if (screen == "roulettescreen") {
        if (gRoulette) gRoulette->Main();
    } else if (screen == "slotmachinescreen") {
        if (gSlotMachine) gSlotMachine->Main();
    }
    // The games leave their own colour, alpha and blend behind; this gives whatever is drawn next
    // a known state.
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
}

