// The casino: its screens and the three games' buttons.
#pragma once
#include <memory>

// Each returns 0.
int GoToCasinoScreen();
int GoToBlackjackScreen();
int GoToRouletteScreen();
int GoToSlotMachineScreen(int n);
int SetCasinoButtonsEnabled(int flag);
// Spends the hours of free time and raises the habit by hours times the factor of the stake to his cash.
int UpdateGamblingAfterGame(float hours, int stake);

// The three games; null until the casino is built, and every caller tolerates that.
class TGame {
public:
    int HitButton();
    int HoldButton();
};
class TRoulette {
public:
    int Spin();
    int ClearBets();
};
class TSlotMachine {
public:
    int Spin(int n);
    int Nudge(int reel);
};
extern std::shared_ptr<TGame> gBlackjackGame;
extern std::shared_ptr<TRoulette> gRoulette;
extern std::shared_ptr<TSlotMachine> gSlotMachine;
