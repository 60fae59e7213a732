// Relationships of the user's player (boss, team, fans, sponsors, family, friends, partner, media, chairman,
// children, lifestyle, each 0 to 100) and the confidence whose ceiling they set.
#pragma once
#include <memory>

class vex_TProgressBar;
class vex_TComboBox;

// Changes relationship r (1..11) by change. Returns 0.
int UpdateRelationship(int r, float change, int silent, int noTeamClash);
// (fans + family + friends + partner) / 3, kept within 1..100.
float GetMaxConfidence();
// Adds the amount to his confidence, kept within 0 and GetMaxConfidence; the new value.
float ChangeConfidence(int amount);
// 1 when the user is married: column details of row 7 (girlfriend or wife) of table relations is 1.
int IsMarried();
// The number of his children: column details of row 10 (children) of table relations.
int GetChildrenCount();
// Colours the bar by its value: green above 90, else red turning to yellow. Returns 0.
int SetRelationBarColour(const std::shared_ptr<vex_TProgressBar>& bar);

// Not built yet: each logs and returns 0.
int SetUpScreen_Relations();
int ButtonPraiseCriticise(const std::shared_ptr<vex_TComboBox>& combo, int party);
int SpendTimeWith(int party);
int SpendTimeWithFans();
int ButtonPartnerAction();
int SpendTimeWithChildrenOrPartner();
