// The career options the user sets in the new-career wizard and the options screen: difficulty with its
// tuning values, second position and preferred side; the body limits of the user's physical skills; and the
// sound side: the music fade and the volumes of the four sound channels.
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

// Stores the difficulty, marks its wizard button and loads its row of tuning values (cTimeSpend among them);
// a level outside 1 to 3 changes no tuning value.
void SetDifficulty(int level);
// The save-name field cleaned in place: on the options screen an empty result shows the current save name
// again, on the wizard's save step the cleaned text stays even when empty; elsewhere nothing. Returns 0.
int CleanSaveNameField();

// The highest paceF, accelerationF and strengthF the user's build allows, with h the whole part of
// 2 x (height in cm - 160) and w the whole part of (weight in kg - 60).
int GetMaxPace(int h, int w);
int GetMaxAcceleration(int h, int w);
int GetMaxStrength(int h, int w);

// The music level of the fade (0 to 100), below 0 until the first fade step takes the music volume.
extern float gMusicLevel;
// One step of the music fade: the level moves toward the music volume (toward 0 while a match or race
// runs) by the frame's time factor and stops on it; the music channel takes the level, the three effect
// channels the effects volume.
void UpdateVolumeFade();
// Sets the options screen's check boxes for training in 3D, button tips (and the GUI kit's button-tips
// switch) and the globe.
void SetOptionsCheckBoxes(int training3D, int buttonTips, int globe);

// The options screen; each returns 0.
int SetUpScreen_Options();
// Saves under the typed name: cleaned first; a name kept for the system is refused and the field shows the
// current save name again, which the save then uses.
int SaveAs();
int SelectColourScheme();
int SelectPanelTransparency();
int ShowPanelTransparency();
int ShowCurrentCurrency();
int SelectCurrencyOption();
int SetSecondPositionOption();
// A side the player cannot play is refused and the screen shows the stored side again.
int SetPreferredSideOption();
int SetFixtureListScopeLabel();
int SetGlobeOption();
int VolumeSlidersChanged();
int SetTraining3DOption();
int SetButtonTipsOption();
