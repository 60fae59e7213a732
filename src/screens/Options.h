// The career options the user sets in the new-career wizard and the options screen: difficulty with its
// tuning values, second position and preferred side; the body limits of the user's physical skills; and the
// sound side: the music fade and the volumes of the four sound channels.
#pragma once

// Difficulty 1 to 3.
extern int gDifficulty;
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

// Stores the difficulty and its tuning values; a level outside 1 to 3 counts as 3.
void SetDifficulty(int level);

// The highest paceF, accelerationF and strengthF the user's build allows, with h the whole part of
// 2 x (height in cm - 160) and w the whole part of (weight in kg - 60).
int GetMaxPace(int h, int w);
int GetMaxAcceleration(int h, int w);
int GetMaxStrength(int h, int w);

// Moves the music volume toward gMusicVolume and sets the channel volumes; once per UpdateMusic.
void UpdateVolumeFade();
// Sets the options screen's check boxes for training in 3D, button tips (and the GUI kit's button-tips
// switch) and the globe.
void SetOptionsCheckBoxes(int training3D, int buttonTips, int globe);

// Not built yet: each logs and returns 0.
int SetUpScreen_Options();
int SaveAs();
int SelectColourScheme();
int ResetInterfaceColours();
int SelectCurrencyOption();
int SetSecondPositionOption();
int SetPreferredSideOption();
int SetFixtureListScopeLabel();
int SetGlobeOption();
int VolumeSlidersChanged();
int SetTraining3DOption();
int SetButtonTipsOption();
