// The training screen: the gym, the health purchases and the training sessions, and the health panel that
// shows the health bars of any person with their colours.
#pragma once
#include <memory>

class vex_TSlider;

// Gives the slider its range, increment and value, then discards every queued GUI event (the value change
// it raised among them). Returns 0.
int SetUpSlider(const std::shared_ptr<vex_TSlider>& slider, int start, int end, int value, int increment);

// Shows and fills the training screen for the user. Returns 0.
int SetUpScreen_Training();
// The eight gym buttons: usable only for the equipment he owns. Returns 0.
int UpdateGymButtons();
// A workout on gym equipment type 1..8 (odd standard, even heavy; pace, acceleration, strength, stamina in
// pairs). Returns 0.
int UseGymEquipment(int type);
// determination := clamp(whole part of determination + amount, 1, 100). Returns 0.
int ChangeDetermination(int amount);

// The purchases; each does nothing while its button is dimmed. Each returns 0.
int ButtonBuyDrugs();
int ButtonDrugsRehab();
int ButtonBuyAlcohol();
int ButtonBuyEnergyDrink();

// Team training (a training match, or quick training with 3D training off) and the six ability drills
// (1 shooting, 2 passing, 3 heading, 4 set pieces, 5 dribbling, 6 tackling). Each returns 0.
int ButtonTrainingIndoor();
int ButtonTrainingOutdoor();
int TrainAbility(int drill);
// Instant training: every ability gains a random amount from 0.1 x gain to 1.2 x gain. Returns 0.
int QuickTraining(float gain);

// 1 when he has that much free time, which is then spent; else the no-free-time message and 0.
int UseFreeTime(float cost);
// 1 when he has that much energy (nothing is spent); else the low-energy message and 0.
int HasEnergyFor(float cost);
// What every training cost is multiplied by: 1 on national-team duty or with his next fixture 30 days away
// or less, 2 up to 60 days, 3 beyond that or with no fixture.
int GetTrainingCostFactor();

// Refreshes the health bars of the person and the purchase buttons. Returns 0.
int RefreshHealthPanel(int personId);
// Shows the person's confidence on its bar; the whole confidence.
int GetConfidence(int personId);
// Colours the health bars. Returns 0.
int SetHealthBarColours();

// The enhancer, alcohol and energy drink pictures of the purchase panel. Each returns 0.
int DrawTrainingImage1();
int DrawTrainingImage2();
int DrawTrainingImage3();
