// The options screen and the new-career wizard's choices: the difficulty's wizard buttons, the save name, and
// the sound side (the music fade and the volumes of the four sound channels). The career options themselves
// (difficulty with its tuning values, second position, preferred side, body limits) are in
// base/CareerOptions.h.
#pragma once

// Stores the difficulty, marks its wizard button and loads its row of tuning values (cTimeSpend among them);
// a level outside 1 to 3 changes no tuning value.
void SetDifficulty(int level);
// The save-name field cleaned in place: on the options screen an empty result shows the current save name
// again, on the wizard's save step the cleaned text stays even when empty; elsewhere nothing. Returns 0.
int CleanSaveNameField();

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
