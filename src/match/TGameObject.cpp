// The game objects of the match and the race. No engine exists yet: the status follows the match state
// that gClubMatchView holds (3, the line-up on show, while it runs).
#include "match/TGameObject.h"

#include "data/ClubLinks.h"

int GetEngineStatus() { return gClubMatchView.running ? 3 : 0; }
std::vector<std::shared_ptr<TGameObject>> gGameObjects;

int TGameObject::ResetReplayFramesAll()
{
    // Replays come with the match engine; nothing is recorded yet.
    return 0;
}
