// The match engine's shared objects.
#include "match/MatchEngine.h"

std::shared_ptr<TMatchEngine> gMatchEngine;
TEntityPtr gCamera;
