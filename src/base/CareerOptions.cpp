// The career options and the difficulty's tuning values.
#include "base/CareerOptions.h"

#include "base/ProgramValues.h"

// Holds the career's tuning values as plain globals and replaces them a whole row at a time when a
// difficulty is chosen. SetDifficultyTuning picks the row by level and copies it out, so readers
// use the globals and never see the table. The three GetMax functions stand apart: they keep no
// state and derive each physical limit from the two build numbers alone.
int gDifficulty = 2;
float gTrainGain1 = 0.5f;
float gTrainGain2 = 1.0f;
float gTrainEnergy1 = 20.0f;
float gTrainEnergy2 = 30.0f;
float gTrainFreeTime1 = 15.0f;
float gTrainFreeTime2 = 20.0f;
float gDifficultySkillGain = 0.01f;
float gDifficultyPaceDecline = 0.015f;
float gDifficultyAccelerationDecline = 0.015f;
float gDifficultyStrengthDecline = 0.015f;
float gDifficultyStaminaDecline = 0.015f;
int gPlaySecondPosition = 0;
int gPreferredSideOption = 0;

namespace {

struct TDifficultyRow {
    float trainGain1, trainGain2, trainEnergy1, trainEnergy2, trainFreeTime1, trainFreeTime2;
    float dailyDecline;  // each of pace, acceleration, strength and stamina
    float matchAbilityRate;
    float timeSpend;
};

constexpr TDifficultyRow kDifficultyRows[3] = {
    {1.5f, 3.0f, 15, 20, 10, 15, 0.0f, 0.03f, 15},
    {0.75f, 1.5f, 20, 30, 15, 20, 0.01f, 0.02f, 25},
    {0.5f, 1.0f, 20, 30, 15, 20, 0.015f, 0.01f, 35},
};

} // namespace

void SetDifficultyTuning(int level)
{
    gDifficulty = level;
    // The level is already stored above, so one outside 1 to 3 still changes gDifficulty while the
    // values of the last valid row stay.
    if (level < 1 || level > 3) return;
    const TDifficultyRow& row = kDifficultyRows[level - 1];
    gTrainGain1 = row.trainGain1;
    gTrainGain2 = row.trainGain2;
    gTrainEnergy1 = row.trainEnergy1;
    gTrainEnergy2 = row.trainEnergy2;
    gTrainFreeTime1 = row.trainFreeTime1;
    gTrainFreeTime2 = row.trainFreeTime2;
    gDifficultyPaceDecline = gDifficultyAccelerationDecline = row.dailyDecline;
    gDifficultyStrengthDecline = gDifficultyStaminaDecline = row.dailyDecline;
    gDifficultySkillGain = row.matchAbilityRate;
    cTimeSpend = row.timeSpend;
}

int GetMaxPace(int, int w) { return 125 - w / 2; }
// Each division truncates by itself: h 40 and w 15 give 135 - 13 - 7 = 115 here, 118 for pace and
// 60 for strength.
int GetMaxAcceleration(int h, int w) { return 135 - h / 3 - w / 2; }
int GetMaxStrength(int h, int w) { return 40 + h / 3 + w / 2; }
