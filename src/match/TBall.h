// The match ball: the fields other game objects read. Its physics come with the match.
#pragma once
#include "match/TGameObject.h"

class TBall : public TGameObject {
public:
    // Where a ball in the air comes down.
    float m_iJumpSpotX = 0, m_iJumpSpotZ = 0;
    TEntityPtr bounceMarker;

    void Update() override {}
    void MoveAndGroove() override {}
    void Draw() override {}
    void DoText() override {}
    void AddReplayFrame(int) override {}
    void FreeObjectSpecifics() override {}
};
