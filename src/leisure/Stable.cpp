// The stable screen: horses bought, sold, treated and raced, and the race bets. Not built yet: each action logs and does nothing.
#include "leisure/Stable.h"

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

int SetUpScreen_Stable()
{
    return LeastBody("SetUpScreen_Stable");
}

int ButtonBuyStableSpace()
{
    return LeastBody("ButtonBuyStableSpace");
}

int ButtonSellHorse()
{
    return LeastBody("ButtonSellHorse");
}

int ButtonTreatHorse()
{
    return LeastBody("ButtonTreatHorse");
}

int ButtonRaceHorse()
{
    return LeastBody("ButtonRaceHorse");
}

int ButtonBuyHorse()
{
    return LeastBody("ButtonBuyHorse");
}

int ButtonPlaceHorseBet()
{
    return LeastBody("ButtonPlaceHorseBet");
}

int ButtonStablePlay()
{
    return LeastBody("ButtonStablePlay");
}

int ResetRaceStatus()
{
    return LeastBody("ResetRaceStatus");
}

int SelectRunner() { return 0; }
int SelectBetType() { return 0; }
int SelectBetAmount() { return 0; }
