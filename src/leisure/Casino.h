// The casino: its screens and the three games' buttons.
#pragma once
#include <memory>

// Each returns 0.
int GoToCasinoScreen();
int GoToBlackjackScreen();
int GoToRouletteScreen();
int GoToSlotMachineScreen(int n);
int SetCasinoButtonsEnabled(int flag);
// Fills the casino's stake choosers in the current currency.
int SetUpCasinoBetCombos();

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
