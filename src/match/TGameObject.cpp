// The game objects of the match and the race. No engine exists yet, so none is ever running.
#include "match/TGameObject.h"

int GetEngineStatus() { return 0; }
