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

#include "match/MatchGeometry.h"

class TClub;
class TFixture;

// The running match's engine: the fields the scene, the geometry and the game objects read, and the actions
// the match screens call. The whole engine comes with the match; until then these are what a match set-up
// fills, and the actions only log.
class TMatchEngine {
public:
    int matchstatus = 0;  // 0 leave, 1 team selection, 2 running, 3 halted, 7 replay, 8 rematch, 9 kit screen
    int replayframecount = 0;
    float pitchscale = 1.0f;
    float PitchWidth = 0.0f, PitchLength = 0.0f;
    int SideLineL = 0, SideLineR = 0, GoalLine1 = 0, GoalLine2 = 0;
    float PenSpot1 = 0.0f, PenSpot2 = 0.0f;
    TRect rMainWindow;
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
// The running match; null outside it.
extern std::shared_ptr<TMatchEngine> gMatchEngine;

// The one 3D camera of the match and the race, made hidden at start-up.
extern TEntityPtr gCamera;
