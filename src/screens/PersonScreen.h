// The person screen: one person's profile, health, statistics, attributes, details and contract, and the
// boot and hair colours of the user's player while a sponsorship deal covers them.
#pragma once
#include <memory>

class TPerson;

int SetUpScreen_Person(const std::shared_ptr<TPerson>& person);
int GoToPersonScreen();
int TogglePersonScreen();
int SetUpPanel_PersonProfile(const std::shared_ptr<TPerson>& person);
int SetUpPanel_PersonHealth(const std::shared_ptr<TPerson>& person);
int SetUpPanel_PersonDetails(const std::shared_ptr<TPerson>& person);
int SetUpPanel_PersonContract(const std::shared_ptr<TPerson>& person);
// which 1 the first boot colour, 2 the second. Return 0.
int ButtonChangeBootColour(int which);
int ButtonChangeHairColour();
