// The game objects of the match and the race, and the state of whichever engine runs.
#pragma once

// The status of the running match, else of the running horse race, else 0.
int GetEngineStatus();

#include <memory>
#include <vector>

// A match or race object with its recorded replay frames.
class TGameObject {
public:
    virtual ~TGameObject() = default;
    int m_ReplayFrameCount = 0;
    // Rewinds every object's replay frames. Returns 0.
    static int ResetReplayFramesAll();
};
// The objects of the running match or race; empty outside them.
extern std::vector<std::shared_ptr<TGameObject>> gGameObjects;
