// Horse races: the race of the day the stable offers.
#pragma once
#include "data/DateTime.h"

// The number of the next race, and the game day it belongs to.
extern int gRaceNo;
extern TDateTime gLastRaceDate;

#include <memory>

// The running horse race; null outside a race (no race engine is built yet, so always null).
class THorseEngine {
public:
    int racestatus = 0;  // 6 ends the race loop
};
extern std::shared_ptr<THorseEngine> gHorseEngine;
