// The career options: difficulty and its tuning values, second position, preferred side, body limits.
#include "screens/Options.h"

int gDifficulty = 1;
float gDifficultySkillGain = 0.03f;
float gDifficultyPaceDecline = 0.0f;
float gDifficultyAccelerationDecline = 0.0f;
float gDifficultyStrengthDecline = 0.0f;
float gDifficultyStaminaDecline = 0.0f;
int gPlaySecondPosition = 0;
int gPreferredSideOption = 0;

void SetDifficulty(int level)
{
    if (level < 1 || level > 3) level = 3;
    static const float kSkillGain[] = {0.03f, 0.02f, 0.01f};
    static const float kDecline[] = {0.0f, 0.01f, 0.015f};
    gDifficulty = level;
    gDifficultySkillGain = kSkillGain[level - 1];
    gDifficultyPaceDecline = kDecline[level - 1];
    gDifficultyAccelerationDecline = kDecline[level - 1];
    gDifficultyStrengthDecline = kDecline[level - 1];
    gDifficultyStaminaDecline = kDecline[level - 1];
}

int GetMaxPace(int, int w) { return 125 - w / 2; }
int GetMaxAcceleration(int h, int w) { return 135 - h / 3 - w / 2; }
int GetMaxStrength(int h, int w) { return 40 + h / 3 + w / 2; }
