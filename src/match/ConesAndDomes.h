// The training markers of the skill challenges: cones that are knocked over or split in pairs, and domes the
// player runs round; each scores challenge points.
#pragma once
#include <array>
#include <memory>

#include "match/TGameObject.h"

class TCone;
using TConePtr = std::shared_ptr<TCone>;

class TCone : public TGameObject {
public:
    int m_Dead = 0;               // 1 once knocked over or split; a dead cone only slides to a stop
    std::shared_ptr<TCone> twin;  // the other cone of a pair, else null; the two point at each other
    int redcone = 0;              // 1 for the first (red) cone of a pair, 0 for its twin and single cones

    // A cone at a random spot, or at grid place (col, row) in 10-yard cells from (-30, -30) yards when
    // col + row > 0; with twin 1 a blue twin 4 yards away. Gives the first cone.
    static TConePtr Create(int twin, int col, int row);
    void Update() override {}
    void MoveAndGroove() override;
    void Draw() override {}
    void DoText() override {}
    void AddReplayFrame(int frameCount) override;
    void FreeObjectSpecifics() override;
    int CheckKnockOver();
    int CheckTwinSplit();
};

class TDome;
using TDomePtr = std::shared_ptr<TDome>;

class TDome : public TGameObject {
public:
    int m_Dead = 0;              // 1 once circled
    // Sides of the dome the player has stood level with since he came near: 0 smaller z, 1 greater x,
    // 2 greater z, 3 smaller x.
    std::array<int, 4> seg{};

    // A dome at a random spot at least a yard from every cone and dome.
    static TDomePtr Create();
    void Update() override;
    void MoveAndGroove() override {}
    void Draw() override {}
    void DoText() override {}
    void AddReplayFrame(int frameCount) override;
    void FreeObjectSpecifics() override {}
};
