// The 3D match: the engine's tuning values that the rest of the game reads while a match runs.
#pragma once

// How a team's shape follows the ball, from Settings/Engine.ini. The starting values are what a missing key
// reads (0 clamped into the key's range), so a formation place can be worked out before any set-up.
struct TFormationTuning {
    float cFormationWidth = 2.0f;              // 2..50: cells across the pitch with the ball
    float cWithoutBallFormationWidth = 2.0f;   // 2..50: the same without it
    float cFormationHeight = 2.0f;             // 2..50: cells along the pitch
    float cFormationDepth = 0.0f;              // 0..50: cells the shape drops back
    float cWidePlayerPush = 0.0f;              // 0..50: cells the wide players push on
    float cFormationXShift = 1.0f;             // 1..5: pull towards the centre across, with the ball
    float cWithoutBallFormationXShift = 1.0f;  // 1..5: the same without it
    float cFormationYShift = 1.0f;             // 1..5: pull towards the centre along the pitch
};

#include <memory>

class TMatchReport;

// The report of the user's match while it is played; null outside it.
extern std::shared_ptr<TMatchReport> gMatchReport;

class TClub;
class TFixture;

// The running 3D match; null outside a match (no match engine is built yet, so always null).
class TMatchEngine {
public:
    int quickmatch = 0;
    std::shared_ptr<TClub> m_Club1;
    std::shared_ptr<TClub> m_Club2;
    TFixture* m_Fixture = nullptr;  // the fixture being played
    int TrainingFreeKick(int side);
    int TrainingCorner(int side);
    int TrainingPenalty(int side);
    int UpdateHumanSkillsProgress();
    int FullTime(int simulateRest);
};
extern std::shared_ptr<TMatchEngine> gMatchEngine;
