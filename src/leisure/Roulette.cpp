// Roulette: bets on the table, the wheel and the ball, and the payout of the pocket the ball settles in.
#include "leisure/Roulette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FrameClock.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/Currency.h"
#include "gui/GuiEvent.h"
#include "gui/Label.h"
#include "leisure/Casino.h"
#include "leisure/Winnings.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/AssetLoaders.h"
#include "shell/Cash.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"

// Plays roulette as a small simulation advanced once a frame by Main. A click on the table becomes
// a column and row, then a box number from 0 to 49 that indexes bet. Spin takes the total stake
// and sets result to 0, which locks the table while the wheel slows and the ball drops, bounces
// and settles. When the ball reports bStopped, GetResult reads the pocket, pays the winning boxes
// and sets result back to 1.
std::shared_ptr<TRoulette> gRoulette;

namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// 37 is the internal number of the double zero, so it needs its own text.
std::string NumberText(int number) { return number == 37 ? "00" : std::to_string(number); }

} // namespace

int TRouletteWheel::GetColour(int number)
{
    if (number == 0 || number == 37) return -1;
    switch (number) {
    case 1: case 3: case 5: case 7: case 9: case 12: case 14: case 16: case 18: case 19: case 21: case 23:
    case 25: case 27: case 30: case 32: case 34: case 36:
        return 1;
    default: return 0;
    }
}

// Starts between 6.1 and 7.1. Update takes off 0.025 per time unit, so the ball, which waits for a
// speed below 4, begins to drop after about 84 to 124 units.
void TRouletteWheel::Reset() { fSpeed = 6 + RndF(0.1f, 1.1f); }

void TRouletteWheel::Update()
{
    const float t = float(GetTimeFactor());
    fRot += fSpeed * t;
    if (fSpeed > 0)
        fSpeed -= 0.025f * t;
    else
        fSpeed = 0;
    if (fRot > 360) fRot = 1;
}

void TRouletteWheel::Draw() const
{
    const float x = fX + float(gOffsetX), y = fY + float(gOffsetY);
    if (imageOuter) DrawImage(imageOuter, x, y);
    SetRotation(fRot + kInnerAngle);
    if (imageInner) DrawImage(imageInner, x, y);
    // The rotation is a drawing state that stays set, so it must go back to 0 or later images
    // would be drawn turned.
    SetRotation(0);
}

// The ball runs against the wheel, hence the negative speed, and starts on the rim at 270 / 2 =
// 135 from the centre.
void TRouletteBall::Reset(const TRouletteWheel& wheel)
{
    fLineRot = float(Rand(1, 360));
    fSpeed = -9.6f;
    fDist = float(wheel.iRimSize / 2);
    fVel = -0.1f;
    landed = 0;
    bStopped = 0;
    PlayCasinoSound(SOUND_ROULETTESPIN);
}

int TRouletteBall::PocketIndex() const
{
    // 360 / 9.473 is slightly more than 38, so fPocket can reach 38 and must wrap to 0 to stay
    // inside kPockets.
    int index = int(fPocket) % 38;
    if (index < 0) index += 38;
    return index;
}

void TRouletteBall::Update(const TRouletteWheel& wheel)
{
    const float t = float(GetTimeFactor());
    SetRotation(0);
    fLineRot += fSpeed * t;
    if (fLineRot > 360) fLineRot -= 360;
    if (fLineRot < 1) fLineRot += 360;
    // The ball's angle relative to the turning wheel, in pockets. A ball at 100 degrees and a
    // wheel at 50 give 5.28, which is position 5 and so number 3.
    fPocket = fLineRot / TRouletteWheel::kPocketAngle - wheel.fRot / TRouletteWheel::kPocketAngle;
    if (fPocket < 0) fPocket += 38;
    if (wheel.fSpeed < 4) {
        fVel -= kGravity * t;
        fDist += fVel * t;
        // The ball comes to rest 150 / 2 = 75 from the centre, 60 closer than the rim where it
        // started.
        const float rest = float(wheel.iWheelSize / 2);
        if (fDist <= rest) {
            if (!landed) PlayCasinoSound(SOUND_ROULETTEHIT);
            fDist = rest;
            // Each bounce turns the velocity round and keeps 60 percent of it: an impact at -4
            // rebounds at 2.4. Below 0.5 the ball counts as settled.
            fVel = -0.6f * fVel;
            if (fVel > -0.5f && fVel < 0.5f) {
                if (!landed) {
                    PlayCasinoSound(SOUND_ROULETTELAND);
                    landed = 1;
                }
                // Main updates the wheel first, so the speed copied here is the one the wheel
                // turns by in the next frame; the ball then stays over its pocket.
                fSpeed = wheel.fSpeed;
                // Centred between 0.58 and 0.62 of its pocket; a step that would cross that window stops
                // in its middle.
                const float base = std::floor(fPocket);
                // One nudge of 0.2 degrees, in pockets: about 0.021 at a time factor of 1. The
                // window is 0.04 wide, so only factors above about 1.9 can jump across it.
                const float step = 0.2f * t / TRouletteWheel::kPocketAngle;
                const float middle = base + 0.6f;
                if (fPocket > base + 0.62f) {
                    if (fPocket - step < base + 0.58f) {
                        // fPocket keeps its value from before this move, but the whole part is the
                        // same, so PocketIndex still gives the right pocket for the result.
                        fLineRot -= (fPocket - middle) * TRouletteWheel::kPocketAngle;
                        bStopped = 1;
                    } else {
                        fLineRot -= 0.2f * t;
                    }
                } else if (fPocket < base + 0.58f) {
                    if (fPocket + step > base + 0.62f) {
                        fLineRot += (middle - fPocket) * TRouletteWheel::kPocketAngle;
                        bStopped = 1;
                    } else {
                        fLineRot += 0.2f * t;
                    }
                } else {
                    bStopped = 1;
                }
            } else {
                // While still bouncing, the ball gets a random sideways speed with each impact.
                // With the wheel at 3.9, the ball at -9.6 and a time factor of 1, the limits are
                // -0.1 and -5.7.
                fSpeed = RndF(-0.1f, wheel.fSpeed + fSpeed * t);
            }
        }
    }
    fX = wheel.fX + float(std::cos(fLineRot * kDegrees)) * fDist;
    fY = wheel.fY + float(std::sin(fLineRot * kDegrees)) * fDist;
}

void TRouletteBall::Draw() const
{
    if (imBallIm) DrawImage(imBallIm, fX + float(gOffsetX), fY + float(gOffsetY));
    const int p = int(fPocket);
    // At the wrap fPocket can be 38; the label then keeps its last number for that frame.
    if (p < 0 || p > 37 || !gh_rouletteballpanel_lbl_ball) return;
    const int number = TRouletteWheel::kPockets[size_t(p)];
    gh_rouletteballpanel_lbl_ball->SetText(NumberText(number));
    const int colour = TRouletteWheel::GetColour(number);
    if (colour < 0)
        gh_rouletteballpanel_lbl_ball->SetTextColour(0, 200, 0);
    else if (colour == 0)
        gh_rouletteballpanel_lbl_ball->SetTextColour(0, 0, 0);
    else
        gh_rouletteballpanel_lbl_ball->SetTextColour(230, 0, 0);
}

TRoulette::TRoulette()
{
    imgRouletteTable = LoadMyImage("Media/Casino/Roulette/Table.png");
    for (size_t i = 0; i < 9; ++i)
        imgChips[i] = LoadMyImage("Media/Casino/Roulette/Chip_" + std::to_string(kCasinoStakes[i]) + ".png");
    wheel.imageOuter = LoadMyImage("Media/Casino/Roulette/Wheel.png");
    wheel.imageInner = LoadMyImage("Media/Casino/Roulette/Wheel_Inner.png");
    roulball.imBallIm = LoadMyImage("Media/Casino/Roulette/Ball.png");
    if (imgRouletteTable) {
        tableW = imgRouletteTable->Width();
        tableH = imgRouletteTable->Height();
    }
    // The table is a grid of 5 columns by 14 rows. The minimum of 1 keeps the cell sizes positive
    // when the picture is missing.
    tableColW = std::max(1, tableW / 5);
    tableRowH = std::max(1, tableH / 14);
    result = 1;
    bet.fill(0);
}

void TRoulette::SetUp()
{
    // The table position includes the screen offset from here on, whereas wheel and ball add it
    // when they are drawn.
    tableX = gOffsetX + 400;
    tableY = gOffsetY + 80;
    for (const TImagePtr& image : {wheel.imageOuter, wheel.imageInner, roulball.imBallIm})
        if (image) MidHandleImage(image);
    for (const TImagePtr& chip : imgChips)
        if (chip) MidHandleImage(chip);
    // Has no effect during a spin, so bets already paid for stay on the table.
    ClearBets();
}

// The wheel must move before the ball, which reads its angle and speed. The result is taken last,
// in the same frame in which the ball stops.
int TRoulette::Main()
{
    SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
    if (imgRouletteTable) DrawImage(imgRouletteTable, float(tableX), float(tableY));
    wheel.Update();
    wheel.Draw();
    roulball.Update(wheel);
    roulball.Draw();
    CheckTableInput();
    DrawChips();
    if (result == 0 && roulball.bStopped) GetResult();
    return 0;
}

// Does nothing while a spin is running. The stake is taken before anything moves, so a refusal by
// StartGamble leaves the table open and the bets in place.
int TRoulette::Spin()
{
    if (result == 0) return 0;
    if (!StartGamble(GetBetTotal())) return 0;
    result = 0;
    wheel.Reset();
    roulball.Reset(wheel);
    // Despite the name, 1 hides the buttons that leave the game; GetResult shows them again with
    // 0.
    SetCasinoButtonsEnabled(1);
    return 0;
}

void TRoulette::CheckTableInput()
{
    if (gMessageBoxOpen || result == 0) return;
    // A press elsewhere (a button, the menu) is dropped here, so it never becomes a bet later.
    const int hit = MouseHit(MOUSE_LEFT);
    const int mx = MouseX() - tableX, my = MouseY() - tableY;
    if (hit && mx > 0 && mx < tableW && my > 0 && my < tableH) PlaceBet(GetCol(mx), GetRow(my), mx);
}

// With a column width of 60, x 0 to 59 is column 1 and 60 starts column 2. Pixels left over from
// dividing the width by 5 fall to column 5.
int TRoulette::GetCol(int x) const
{
    const int w = tableColW;
    if (x + 1 > 4 * w) return 5;
    if (x + 1 > 3 * w) return 4;
    if (x + 1 > 2 * w) return 3;
    if (x + 1 > w) return 2;
    return 1;
}

int TRoulette::GetRow(int y) const
{
    for (int k = 14; k >= 2; --k)
        if (y > (k - 1) * tableRowH) return k;
    return 1;
}

// Row 1 holds 0 and 00, row 14 the three column bets, and the rows between hold the numbers in
// columns 3 to 5. Row 9, column 4 gives 3 * 7 + 2 = 23. Each box in column 1 spans two rows and
// each in column 2 four, hence the divisions. DrawChips is the reverse mapping, so the two must
// change together.
int TRoulette::BoxAt(int column, int row, int xInTable, int columnWidth)
{
    if (column < 1 || column > 5 || row < 1 || row > 14) return -1;
    if (row == 1) {
        if (column == 3) return 0;
        if (column == 4) return xInTable < 3 * columnWidth + columnWidth / 2 ? 0 : 37;
        if (column == 5) return 37;
        return -1;
    }
    if (row == 14) return column >= 3 ? 44 + column : -1;
    if (column >= 3) return 3 * (row - 2) + (column - 2);
    if (column == 1) return 38 + (row - 2) / 2;
    return 44 + (row - 2) / 4;
}

int TRoulette::BoxWins(int box, int number)
{
    if (box == 0) return number == 0;
    if (box == 37) return number == 37;
    if (box >= 1 && box <= 36) return number == box;
    // 0 and 00 lose on all the outside boxes; without this test 0 would pass as even and as 18 or
    // less.
    if (number < 1 || number > 36) return 0;
    switch (box) {
    case 38: return number <= 18;
    case 39: return number % 2 == 0;
    case 40: return TRouletteWheel::GetColour(number) == 1;
    case 41: return TRouletteWheel::GetColour(number) == 0;
    case 42: return number % 2 == 1;
    case 43: return number >= 19;
    case 44: return number <= 12;
    case 45: return number >= 13 && number <= 24;
    case 46: return number >= 25;
    case 47: return number % 3 == 1;
    case 48: return number % 3 == 2;
    case 49: return number % 3 == 0;
    default: return 0;
    }
}

// The stake was already taken at the spin, so it is part of the return: 50 on a single number pays
// 1800, on a dozen 150, on red 100.
int TRoulette::BoxPayout(int box)
{
    if (box >= 0 && box <= 37) return 36;
    if (box >= 38 && box <= 43) return 2;
    if (box >= 44 && box <= 49) return 3;
    return 0;
}

void TRoulette::PlaceBet(int column, int row, int xInTable)
{
    const int box = BoxAt(column, row, xInTable, tableColW);
    if (box >= 0) SetBet(box);
}

void TRoulette::DrawChips() const
{
    for (int box = 0; box < 50; ++box) {
        if (bet[size_t(box)] == 0) continue;
        int column = 1, row = 1;
        if (box == 0) {
            column = 3;
        } else if (box <= 36) {
            // Reverses BoxAt: box 23 gives column 3 + 22 % 3 = 4 and row 2 + 22 / 3 = 9.
            column = 3 + (box - 1) % 3;
            row = 2 + (box - 1) / 3;
        } else if (box == 37) {
            column = 5;
        } else if (box <= 43) {
            row = 2 + 2 * (box - 38);
        } else if (box <= 46) {
            column = 2;
            row = 3 + 4 * (box - 44);
        } else {
            row = 14;
            column = box - 44;
        }
        PlaceChip(column, row, bet[size_t(box)]);
    }
    if (gh_roulettecontrolspanel_lbl_bettotal)
        gh_roulettecontrolspanel_lbl_bettotal->SetText(TCurrency::GetString(gCurrencyCode, float(GetBetTotal())));
}

void TRoulette::PlaceChip(int column, int row, int amount) const
{
    const int w = tableColW, h = tableRowH;
    int x = tableX + column * w - w / 2, y = tableY + row * h - h / 2;
    if (row == 1) x += w / 2;
    // These boxes span several rows, so half a row down puts the chip in their middle: box 44
    // covers rows 2 to 5, and its chip sits between rows 3 and 4.
    if (column == 1 || column == 2) y += h / 2;
    for (size_t i = 0; i < 9; ++i)
        if (kCasinoStakes[i] == amount && imgChips[i]) {
            SetDrawState(255, 255, 255, 1, ALPHABLEND, 1);
            DrawImage(imgChips[i], float(x), float(y));
        }
}

// A click on a box that holds a chip removes it, whatever stake is selected, so changing a bet
// takes two clicks. With no stake selected the box stays empty.
void TRoulette::SetBet(int box)
{
    if (box < 0 || box > 49) return;
    const int stake = std::max(0, SelectedCasinoStake(gh_roulettecontrolspanel_cmb_betamount));
    while (PollGuiEvent() != 0) {
    }
    int& chip = bet[size_t(box)];
    if (chip != 0) {
        chip = 0;
        return;
    }
    chip = stake;
    // The new chip is already part of the total here. With 300 in cash and 250 on the table,
    // adding 100 makes 350 and is refused; the message needs that total, so the chip is removed
    // after it. No cash is taken before Spin.
    if (GetCash() < GetBetTotal()) {
        ShowMessage("CMESSAGE_NOFUNDS", "", "", GetBetTotal());
        chip = 0;
    }
}

int TRoulette::GetBetTotal() const
{
    int total = 0;
    for (int chip : bet) total += chip;
    return total;
}

int TRoulette::ClearBets()
{
    // During a spin the bets must stay, because GetResult still reads them.
    if (result == 1) bet.fill(0);
    return 0;
}

void TRoulette::GetResult()
{
    result = 1;
    const int number = TRouletteWheel::kPockets[size_t(roulball.PocketIndex())];
    int winnings = 0;
    // Winning boxes add up: with 100 on red and 50 on 23, the number 23 pays 100 * 2 + 50 * 36 =
    // 2000. The bets are not cleared, so the same chips can be spun again.
    for (int box = 0; box < 50; ++box)
        if (bet[size_t(box)] != 0 && BoxWins(box, number)) winnings += bet[size_t(box)] * BoxPayout(box);
    WriteLog("Roulette: " + NumberText(number) + ", paid " + std::to_string(winnings));
    // Comes before the payout because the habit depends on the stake relative to his cash, which
    // the winnings would change. A spin without chips costs no free time.
    if (GetBetTotal() > 0) UpdateGamblingAfterGame(1.0f, GetBetTotal());
    if (winnings > 0) PayOutWinnings(winnings, -1, -1);
    SetCasinoButtonsEnabled(0);
}
