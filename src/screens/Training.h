// The training screen: the gym, the health purchases and the training sessions.
#pragma once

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
