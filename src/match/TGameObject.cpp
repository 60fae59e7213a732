// The game objects of the match and the race. No engine exists yet, so none is ever running.
#include "match/TGameObject.h"

int GetEngineStatus() { return 0; }

std::vector<std::shared_ptr<TGameObject>> gGameObjects;

int TGameObject::ResetReplayFramesAll()
{
    // Replays come with the match engine; nothing is recorded yet.
    return 0;
}
