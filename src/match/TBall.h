// The match ball: the fields other game objects read. Its physics come with the match.
#pragma once
#include "match/TGameObject.h"

class TBall : public TGameObject {
public:
    int m_bActiveBall = 0;  // 1 for the live ball
    // Where a ball in the air comes down.
    float m_iJumpSpotX = 0, m_iJumpSpotZ = 0;
    TEntityPtr bounceMarker;

    // A new ball appended to the game objects; the active one lies still on the centre spot.
    static std::shared_ptr<TBall> Create(int active);
    // The first active ball of the game objects, else null.
    static std::shared_ptr<TBall> SelectActiveBall();

    void Update() override {}
    void MoveAndGroove() override {}
    void Draw() override {}
    void DoText() override {}
    void AddReplayFrame(int) override {}
    void FreeObjectSpecifics() override {}
};
