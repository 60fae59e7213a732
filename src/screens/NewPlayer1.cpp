// The new-career wizard's first step.
#include "screens/NewPlayer1.h"

#include <string>

#include "data/Log.h"

int gDifficulty = 2;

// The level is kept; its tuning rows come with training and the daily upkeep.
void SetDifficulty(int level)
{
    WriteLog("SetDifficulty: " + std::to_string(level));
    gDifficulty = level;
}
