// The casino: the lobby and the three game screens, the stake choosers, taking stakes, the after-game
// bookkeeping of free time and the gambling habit, the menu buttons hidden while a game runs, and the
// backgrounds and per-frame work of the game screens.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "leisure/Blackjack.h"
#include "leisure/Roulette.h"
#include "leisure/SlotMachine.h"
#include "platform/Draw2D.h"

class vex_TComboBox;

// The nine stakes in chooser order, in base money.
inline constexpr int kCasinoStakes[9] = {50, 100, 250, 500, 750, 1000, 2500, 5000, 10000};
// The stake of a chooser index, -1 for an index outside 0 to 8.
int CasinoStakeAt(int index);
// The stake selected in the chooser, -1 when none is (or there is no chooser).
int SelectedCasinoStake(const std::shared_ptr<vex_TComboBox>& chooser);

// Each returns 0.
int GoToCasinoScreen();
int GoToBlackjackScreen();
int GoToRouletteScreen();
// 0 opens the casino's machine, a relation's number (2, 3, 5, 6, 7, 10) that relation's mini machine.
int GoToSlotMachineScreen(int n);
// 1 when he has free time and the stake has been taken from his cash; else the box says why and 0.
int StartGamble(int stake);
// Spends the hours of free time and raises the habit by hours times the factor of the stake to his cash.
int UpdateGamblingAfterGame(float hours, int stake);
// The three stake choosers refilled in the current currency, each at the first stake.
int SetUpCasinoBetCombos();
// 1 hides, 0 shows the seven buttons that leave a game; other values do nothing.
int SetCasinoButtonsEnabled(int flag);

// Start-up: the game screens' backgrounds and the three games (cards, wheel, machine).
void SetUpCasinoGames();
// The background of a game screen ("blackjackscreen", "roulettescreen", "slotmachinescreen").
void DrawCasinoGameBackground(const std::string& screen);
// One frame of the game on that screen (nothing on other screens).
void RunCasinoGameFrame(const std::string& screen);
// Sleeps to the frame's deadline on the clock (MilliSecs): 16 ms after the last frame's, or after start when
// the last frame is long past.
void PaceCasinoFrame(int64_t start);
// Microseconds slept by that pacing since the program started.
int64_t CasinoPaceSleptMicros();
// Plays one of the shell's casino sounds (TInterfaceSound) on the game-sound channel.
void PlayCasinoSound(int sound);

extern TImagePtr gBackgroundFelt;
extern TImagePtr gBackgroundFeltBlue;
extern TImagePtr gBackgroundMachine;
extern TImagePtr gBackgroundMiniMachine;
