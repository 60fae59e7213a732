// The game objects of the match and the race, and the state of whichever engine runs.
#pragma once

// The status of the running match, else of the running horse race, else 0.
int GetEngineStatus();
