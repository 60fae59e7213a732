// The training screen: the gym, the health purchases and the training sessions, and the health panel that
// shows the health bars of any person with their colours.
#pragma once
#include <memory>

class vex_TSlider;

// Gives the slider its range, increment and value, then discards every queued GUI event (the value change
// it raised among them). Returns 0.
int SetUpSlider(const std::shared_ptr<vex_TSlider>& slider, int start, int end, int value, int increment);

// Each returns 0.
int SetUpScreen_Training();
int UseGymEquipment(int n);
int ButtonBuyDrugs();
int ButtonDrugsRehab();
int ButtonBuyAlcohol();
int ButtonBuyEnergyDrink();
int ButtonTrainingIndoor();
int ButtonTrainingOutdoor();
int TrainAbility(int n);

// Refreshes the health bars of the person. Returns 0.
int RefreshHealthPanel(int personId);
// Shows the person's confidence on its bar; the whole confidence.
int GetConfidence(int personId);
// Colours the health bars. Returns 0.
int SetHealthBarColours();
