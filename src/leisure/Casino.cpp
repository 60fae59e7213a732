// The casino: its screens and the three games' buttons. Not built yet: each action logs and does nothing.
#include "leisure/Casino.h"

#include <string>

#include "data/Log.h"

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int GoToCasinoScreen()
{
    return LeastBody("GoToCasinoScreen");
}

int GoToBlackjackScreen()
{
    return LeastBody("GoToBlackjackScreen");
}

int GoToRouletteScreen()
{
    return LeastBody("GoToRouletteScreen");
}

int GoToSlotMachineScreen(int n)
{
    (void)n; return LeastBody("GoToSlotMachineScreen");
}

int SetCasinoButtonsEnabled(int flag)
{
    (void)flag; return LeastBody("SetCasinoButtonsEnabled");
}

std::shared_ptr<TGame> gBlackjackGame;
std::shared_ptr<TRoulette> gRoulette;
std::shared_ptr<TSlotMachine> gSlotMachine;

int TGame::HitButton() { return LeastBody("TGame::HitButton"); }
int TGame::HoldButton() { return LeastBody("TGame::HoldButton"); }
int TRoulette::Spin() { return LeastBody("TRoulette::Spin"); }
int TRoulette::ClearBets() { return LeastBody("TRoulette::ClearBets"); }
int TSlotMachine::Spin(int n)
{
    (void)n;
    return LeastBody("TSlotMachine::Spin");
}
int TSlotMachine::Nudge(int reel)
{
    (void)reel;
    return LeastBody("TSlotMachine::Nudge");
}

// Free time and the habit come with the casino's games; until then a finished race only logs.
int UpdateGamblingAfterGame(float hours, int stake)
{
    WriteLog("UpdateGamblingAfterGame:" + std::to_string(hours) + "," + std::to_string(stake));
    return 0;
}
