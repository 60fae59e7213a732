// Horse races: the race of the day the stable offers.
#pragma once
#include "data/DateTime.h"

// The number of the next race, and the game day it belongs to.
extern int gRaceNo;
extern TDateTime gLastRaceDate;

#include <memory>

// The race engine of the stable screen: the field the game objects read while a race runs.
class THorseEngine {
public:
    int racestatus = 0;
};
// The race engine while the stable screen is open; null otherwise.
extern std::shared_ptr<THorseEngine> gRaceEngine;
