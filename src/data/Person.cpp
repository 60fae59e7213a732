// People of the world.
#include "data/Person.h"

float gTopGlobalRank = 0.0f;
