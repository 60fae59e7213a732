// Horse races: the race of the day the stable offers.
#pragma once
#include "data/DateTime.h"

// The number of the next race, and the game day it belongs to.
extern int gRaceNo;
extern TDateTime gLastRaceDate;
