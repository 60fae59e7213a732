// The stable screen: horses bought, sold, treated and raced, the race bets and their settlement, and the
// screen's own loop that drives the race engine.
#pragma once
#include <string>
#include <vector>

// The horse id of each row of the user's horses, the sale list and the runners (the total row has none).
extern std::vector<std::string> gOwnedIds, gSaleIds, gRunnerIds;

// Opens the screen, runs its loop and leaves it. Each returns 0.
int SetUpScreen_Stable();
// The opening of the screen without its loop: the choosers, the screen, the race engine and its first race.
int OpenStableScreen();
// One pass of the screen's loop with the milliseconds elapsed since the previous one. 1 while the loop
// goes on, 0 once it is to end (status 0 or 6, a close request).
int StableLoopPass(int elapsedMs);
int LeaveStableScreen(int status);
int UpdateStables(int settle);
int UpdateStableSizeLabel();
// The stake of the stake chooser; 0 for an index beyond its table.
int GetHorseBetAmount();
// What a settled bet returns for the place in a field of the size given: stake plus winnings.
int HorseBetReturn(int type, int amount, int price, int place, int runners);

int ButtonBuyStableSpace();
int ButtonSellHorse();
int ButtonTreatHorse();
int ButtonRaceHorse();
int ButtonBuyHorse();
int ButtonPlaceHorseBet();
int ButtonStablePlay();
int ResetRaceStatus();

// The race table and bet choosers act only when the bet is placed: these do nothing. Return 0.
int SelectRunner();
int SelectBetType();
int SelectBetAmount();
