// The fruit machine: reels, paid spins with prizes and nudges, and the relations' free mini machines.
#include "leisure/SlotMachine.h"

#include <string>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "leisure/Casino.h"
#include "leisure/Winnings.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/Relations.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/ScreenMessage.h"

// Runs a three-reel fruit machine, either the casino's paid one (mode 0) or a mini machine (other
// modes). SetUp must come first, as it picks the strips and the number of symbols; Main then runs
// once a frame. Spin and Nudge only set reels moving and raise spinning. Main moves and draws the
// reels, and once all three have stopped with spinning still 1 it has DoPrize settle the fruit
// numbers they landed on.
std::shared_ptr<TSlotMachine> gSlotMachine;

namespace {

const char* const kFruits[8] = {"Orange", "Plum", "Banana", "Apple", "Grapes", "Cherries", "Pineapple", "Strawberry"};
// Indexed by fruit number like kFruits, so both must keep one order: three of fruit 0 pay 3 times
// the stake, three of fruit 7 pay 35 times.
constexpr int kPrizes[8] = {3, 5, 10, 15, 20, 25, 30, 35};

// The panels a mini machine hides over the relations screen's picture.
std::vector<vex_TGadgetPtr> MiniHiddenPanels()
{
    return {gh_casinonavpanel, gh_datepanel, gh_titlepanel, gh_slotmachinecontrolspanel, gh_slotmachinenudgespanel,
            gh_slotmachinenudgecountpanel};
}

} // namespace

int SlotPrize(int fruit) { return fruit >= 0 && fruit < 8 ? kPrizes[fruit] : 0; }

TSlotStrip::TSlotStrip()
{
    imgStripCasino = LoadMyImage("Media/Casino/Slots/Strip.png");
    imgStripTeam = LoadMyImage("Media/Casino/Slots/MiniStripTeam.png");
    imgStripFans = LoadMyImage("Media/Casino/Slots/MiniStripFans.png");
    imgStripFamily = LoadMyImage("Media/Casino/Slots/MiniStripFamily.png");
    imgStripFriends = LoadMyImage("Media/Casino/Slots/MiniStripFriends.png");
    imgStripGirl = LoadMyImage("Media/Casino/Slots/MiniStripGirl.png");
    imgStripChildren = LoadMyImage("Media/Casino/Slots/MiniStripChildren.png");
}

void TSlotStrip::SetUp(int x, int mode)
{
    switch (mode) {
    case 2: imgStrip = imgStripTeam; break;
    case 3: imgStrip = imgStripFans; break;
    case 5: imgStrip = imgStripFamily; break;
    case 6: imgStrip = imgStripFriends; break;
    case 7: imgStrip = imgStripGirl; break;
    case 10: imgStrip = imgStripChildren; break;
    default: imgStrip = imgStripCasino; break;
    }
    // Spin and Update take a count of 6 as the mark of a mini machine.
    fruitCount = mode == 0 ? 8 : 6;
    // Without its picture a reel keeps a strip of 64-pixel symbols, so it still stops.
    reelH = imgStrip ? imgStrip->Height() : 64 * fruitCount;
    xPos = x;
    yPos1 = 0;
    // The second copy sits directly above the first, so the window shows no gap while both move
    // down.
    yPos2 = float(-reelH);
    yVel = 0;
    reelstopped = 1;
    Draw();
}

// Gives the reel a random speed and a time before which it cannot stop; later reels run longer.
// Reel 3 starts at 26 to 28 pixels an update and runs 2501 to 2750 ms, on a mini machine at 22 to
// 24 pixels for 1751 to 2000 ms.
void TSlotStrip::Spin(int reel)
{
    const float speeds[3] = {22, 24, 26};
    const int lengths[3] = {1500, 2000, 2500};
    const size_t i = size_t(std::clamp(reel, 1, 3) - 1);
    yVel = RndF(speeds[i], speeds[i] + 2);
    spinlength = lengths[i] + Rand(1, 250);
    if (fruitCount == 6) {
        yVel -= 4;
        spinlength -= 750;
    }
    spintime = gMillisecs;
    reelstopped = 0;
    PlayCasinoSound(SOUND_SLOTSARM);
}

void TSlotStrip::Nudge()
{
    yVel = 8;
    reelstopped = 0;
    spintime = gMillisecs;
    spinlength = 200;
}

void TSlotStrip::Update()
{
    if (yVel > 0) {
        yVel -= 0.1f;
        yPos1 += yVel;
        yPos2 += yVel;
    }
    // With its time up, the reel stops only when it is at most half a symbol past a symbol's
    // start; otherwise it rolls on to a later update. With reelH 512 and 8 fruits a symbol takes
    // 64: yPos1 = -300 gives p = 212, within 192 to 224, so the strip snaps to 192 and fruit is 3,
    // while p = 230 fits nowhere yet.
    if (reelstopped == 0 && gMillisecs > spintime + spinlength && reelH > 0) {
        const int s = reelH / fruitCount;
        int p = int(yPos1);
        if (p < 0) p += reelH;
        if (p > reelH) p -= reelH;
        for (int i = 0; i <= fruitCount; ++i) {
            if (i * s <= p && p <= i * s + s / 2) {
                yPos1 = float(i * s);
                yPos2 = yPos1 - float(reelH);
                // The strip repeats, so p equal to reelH shows the same picture as 0.
                fruit = i == fruitCount ? 0 : i;
                PlayCasinoSound(SOUND_SLOTSSTOP);
                if (fruitCount == 6) {
                    // Six positions give three results: 3, 4 and 5 count as 0, 1 and 2.
                    fruit %= 3;
                    WriteLog("Fruit: " + std::to_string(fruit));
                } else {
                    WriteLog(GetLocaleText(kFruits[fruit]));
                }
                reelstopped = 1;
                yVel = 0;
                break;
            }
        }
    }
    // A copy that has run past the bottom goes above the other one, which makes the strip endless.
    if (yPos1 > float(reelH)) yPos1 = yPos2 - float(reelH);
    if (yPos2 > float(reelH)) yPos2 = yPos1 - float(reelH);
    Draw();
}

void TSlotStrip::Draw() const
{
    SetViewport(gOffsetX + xPos, gOffsetY + 203, 86, 192);
    if (!imgStrip) return;
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    DrawImage(imgStrip, float(gOffsetX + xPos), float(gOffsetY) + yPos1);
    DrawImage(imgStrip, float(gOffsetX + xPos), float(gOffsetY) + yPos2);
}

void TSlotMachine::SetUp(int mode)
{
    minislots = mode;
    if (mode > 0) {
        // The pointer moves only in a real window.
        if (GraphicsDriver() == GRAPHICS_OPENGL && GraphicsOpen()) MoveMouse(gScreenWidth / 2 + 150, gScreenHeight / 2);
        DrawMatchState();
        RefreshGui();
        const TPixmapPtr picture = GrabPixmap(0, 0, gScreenWidth, gScreenHeight);
        imgBG = picture ? LoadImage(picture, IMAGE_DYNAMIC) : nullptr;
        for (const auto& panel : MiniHiddenPanels())
            if (panel) panel->Hide();
    }
    spinning = nudging = nudges = hiddennudges = 0;
    // Main closes a mini machine whose reels have stood still for 1500 ms after stopTime, so its
    // spin has to start within that time.
    stopTime = gMillisecs;
    slot1.SetUp(256, mode);
    slot2.SetUp(357, mode);
    slot3.SetUp(458, mode);
    SetViewport(0, 0, gScreenWidth, gScreenHeight);
    UpdateNudgeButtons();
}

int TSlotMachine::Main()
{
    const int64_t start = MilliSecs();
    slot1.Update();
    slot2.Update();
    slot3.Update();
    if (slot1.reelstopped && slot2.reelstopped && slot3.reelstopped) {
        // Clearing spinning settles a stop only once, though the reels stay stopped on later
        // passes. The fresh stopTime keeps a mini machine's result on view for 1500 ms.
        if (spinning == 1) {
            stopTime = gMillisecs;
            spinning = 0;
            DoPrize();
            SetCasinoButtonsEnabled(0);
        }
        if (minislots != 0 && gMillisecs > stopTime + 1500) {
            for (const auto& panel : MiniHiddenPanels())
                if (panel) panel->Show();
            minislots = 0;
            SetViewport(0, 0, gScreenWidth, gScreenHeight);
            SetGuiScreen(std::string("relationscreen"), 1);
            SetUpScreen_Relations();
        }
    }
    SetViewport(0, 0, gScreenWidth, gScreenHeight);
    PaceCasinoFrame(start);
    return 0;
}

int TSlotMachine::Spin(int free)
{
    if (spinning == 1) return 0;
    if (free == 0) {
        const int stake = GetBetTotal();
        if (!StartGamble(stake)) return 0;
        paidStake = stake;
        SetCasinoButtonsEnabled(1);
    }
    slot1.Spin(1);
    slot2.Spin(2);
    slot3.Spin(3);
    spinning = 1;
    nudging = 0;
    // Nudges earned in the last spin become usable only now, at most 3 in all: 3 held and 1 hidden
    // stay 3.
    nudges = std::min(3, nudges + hiddennudges);
    hiddennudges = 0;
    UpdateNudgeButtons();
    return 0;
}

void TSlotMachine::DoPrize()
{
    const int f1 = slot1.fruit, f2 = slot2.fruit, f3 = slot3.fruit;
    if (minislots != 0) {
        int change = 0;
        if (f1 == f2 && f2 == f3)
            change = 10;
        else if (f1 == f2 || f1 == f3 || f2 == f3)
            change = 5;
        WriteLog("Mini machine " + std::to_string(minislots) + ": " + std::to_string(f1) + " " + std::to_string(f2) +
                 " " + std::to_string(f3) + ", +" + std::to_string(change));
        if (change == 0) return;
        TScreenMessage::Create("+" + std::to_string(change), 20, 3, gOffsetX + 357 + 40, gScreenHeight / 2, 0, 1, 1);
        UpdateRelationship(minislots, float(change), 0, 1);
        return;
    }
    UpdateGamblingAfterGame(0.35f, paidStake);
    if (nudging == 0) {
        // Exactly two alike earn a hidden nudge, but a stop reached by a nudge earns none.
        if ((f1 == f2 && f2 != f3) || (f2 == f3 && f3 != f1) || (f1 == f3 && f3 != f2)) ++hiddennudges;
    } else {
        nudging = 0;
    }
    // Three alike pay however they were reached: fruit 2 at a stake of 50 pays 50 * 10 = 500. Both
    // nudge counts are then lost.
    if (f1 == f2 && f2 == f3) {
        WriteLog("Slot machine: three of " + std::to_string(f1) + " at stake " + std::to_string(paidStake));
        PayOutWinnings(paidStake * SlotPrize(f1), -1, -1);
        nudges = 0;
        hiddennudges = 0;
    }
    UpdateNudgeButtons();
}

int TSlotMachine::GetBetTotal() const
{
    return std::max(0, SelectedCasinoStake(gh_slotmachinecontrolspanel_cmb_betamount));
}

// The stake chooser is out of reach while nudges are left. The buttons only turn half transparent
// at 0; it is Nudge that refuses.
void TSlotMachine::UpdateNudgeButtons()
{
    const auto& chooser = gh_slotmachinecontrolspanel_cmb_betamount;
    if (chooser) {
        if (nudges > 0)
            chooser->Hide();
        else
            chooser->Show();
    }
    for (const auto& button : {gh_slotmachinenudgespanel_btn_nudge1, gh_slotmachinenudgespanel_btn_nudge2,
                               gh_slotmachinenudgespanel_btn_nudge3})
        if (button) button->SetAlpha(nudges > 0 ? 1.0f : 0.5f);
    if (gh_slotmachinenudgecountpanel_lbl_nudges) gh_slotmachinenudgecountpanel_lbl_nudges->SetText(std::to_string(nudges));
}

int TSlotMachine::Nudge(int reel)
{
    if (nudges < 1 || nudging == 1) return 0;
    TSlotStrip* strips[3] = {&slot1, &slot2, &slot3};
    if (reel < 1 || reel > 3) return 0;
    strips[reel - 1]->Nudge();
    // Raising spinning makes Main settle the machine again when the nudged reel stops, and keeps
    // Spin out until then. nudging tells DoPrize how the stop came about.
    spinning = 1;
    nudging = 1;
    --nudges;
    UpdateNudgeButtons();
    return 0;
}
