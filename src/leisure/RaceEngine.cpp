// Horse races.
#include "leisure/RaceEngine.h"

int gRaceNo = 1;
TDateTime gLastRaceDate{TDateTime::TLateNames{}};
std::shared_ptr<THorseEngine> gHorseEngine;
