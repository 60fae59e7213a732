// The stable screen: horses bought, sold, treated and raced, and the race bets.
#pragma once

// Each returns 0.
int SetUpScreen_Stable();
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
