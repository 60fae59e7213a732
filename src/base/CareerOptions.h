// The career options the user sets in the new-career wizard and the options screen: difficulty with its
// tuning values, second position and preferred side; and the body limits of the user's physical skills.
// The options screen (screens/Options.h) keeps its gadgets and reads them.
#pragma once

// Difficulty 1 to 3; 2 at program start, with level 3's tuning values until a level is chosen.
extern int gDifficulty;
// Training tuning of the difficulty: ability gained by one training action (1) or one use of the even gym
// equipment (2), and the energy and free time those spend.
extern float gTrainGain1;
extern float gTrainGain2;
extern float gTrainEnergy1;
extern float gTrainEnergy2;
extern float gTrainFreeTime1;
extern float gTrainFreeTime2;
// The share of an action's worth that the user's abilities gain in play: 0.03, 0.02, 0.01 by difficulty.
extern float gDifficultySkillGain;
// The daily decline of the user's paceF, accelerationF, strengthF and staminaF.
extern float gDifficultyPaceDecline;
extern float gDifficultyAccelerationDecline;
extern float gDifficultyStrengthDecline;
extern float gDifficultyStaminaDecline;
// 1: the user plays in his second position.
extern int gPlaySecondPosition;
// The user's side: 0 his own side code, 1 left, 2 right, 3 centre.
extern int gPreferredSideOption;

// Stores the difficulty and loads its row of tuning values (cTimeSpend among them); a level outside 1 to 3
// changes no tuning value. SetDifficulty of screens/Options.h also marks the wizard's button.
void SetDifficultyTuning(int level);

// The highest paceF, accelerationF and strengthF the user's build allows, with h the whole part of
// 2 x (height in cm - 160) and w the whole part of (weight in kg - 60).
int GetMaxPace(int h, int w);
int GetMaxAcceleration(int h, int w);
int GetMaxStrength(int h, int w);
