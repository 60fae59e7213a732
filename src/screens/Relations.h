// Relationships of the user's player (boss, team, fans, sponsors, family, friends, partner, media, national
// boss, children, lifestyle, each 0 to 100), the confidence whose ceiling they set, and the relations screen
// with its praise and criticism, time spent with a party and the partner's actions.
#pragma once
#include <memory>

class vex_TProgressBar;
class vex_TComboBox;

// The relationship rows of table relations.
enum {
    CRELATION_BOSS = 1,
    CRELATION_TEAM = 2,
    CRELATION_FANS = 3,
    CRELATION_SPONSORS = 4,
    CRELATION_FAMILY = 5,
    CRELATION_FRIENDS = 6,
    CRELATION_PARTNER = 7,
    CRELATION_MEDIA = 8,
    CRELATION_NATIONALBOSS = 9,
    CRELATION_CHILDREN = 10,
    CRELATION_LIFESTYLE = 11,
};

// The one road by which a relationship changes: r (1..11) by change, scaled by the personality clash for
// the boss and the team (noTeamClash skips the team's), with the low tips, the endings at 0 (none when silent)
// and the achievements at 100. Returns 0.
int UpdateRelationship(int r, float change, int silent, int noTeamClash);
// (fans + family + friends + partner) / 3, kept within 1..100.
float GetMaxConfidence();
// Adds the amount to his confidence, kept within 0 and GetMaxConfidence; the new value.
float ChangeConfidence(int amount);
// 1 when the user is married: column details of row 7 (girlfriend or wife) of table relations is 1.
int IsMarried();
// The number of his children: column details of row 10.
int GetChildrenCount();
// Colours the bar by its value: green above 90, else red turning to yellow. Returns 0.
int SetRelationBarColour(const std::shared_ptr<vex_TProgressBar>& bar);
// The personality distance of two persons (ego, intelligence, flamboyance), 0..99; 0 when either id is not
// above 0.
int GetPersonalityClash(int personA, int personB);
// The person's distance from the average personality of the club's players other than the user; 0 for
// club 0.
int GetTeamClash(int personId, int clubId);
// Awards the achievement of relationship r when value is 100 or more. Returns 0.
int CheckRelationshipAchievement(int r, int value);

// The screen's views: boss view 1 the club's boss, 0 the national boss; partner view 1 the partner,
// 0 the children. Each view button flips its own.
extern int gRelationsBossView;
extern int gRelationsPartnerView;

// The relations screen and its refreshes. Each returns 0.
int SetUpScreen_Relations();
int UpdateRelationBars();
int UpdateRelationActions();
int UpdateSpendTimeButtons();
// Praise (item 0) or criticism (item 1) of the party (1, 2, 3, 4 or 8) through the media. Returns 0.
int ButtonPraiseCriticise(const std::shared_ptr<vex_TComboBox>& combo, int party);
// 1 (with its box and the media's loss) when the party was praised or criticised within 28 days, or any
// party within 7; otherwise 0 and today is the media's last action.
int MediaActionTooSoon(int party);
// Time spent with the party (2, 3, 5, 6, 7 or 10): its mini slot machine and the free time it costs.
// Returns 0.
int SpendTimeWith(int party);
// 1 (with its box) when time was spent with the party today; otherwise today is marked and 0.
int SpentTimeToday(int party);
int SpendTimeWithFans();
int SpendTimeWithChildrenOrPartner();
// The partner chooser's action: end the relationship or marriage, propose, or try for a child. Returns 0.
int ButtonPartnerAction();

// The relations screen's pictures, drawn inside their canvases. Each returns 0.
int DrawRelationImage1();
int DrawRelationImage2();
int DrawRelationImage3();
int DrawRelationImage4();
int DrawRelationImage5();
int DrawRelationImage6();
int DrawRelationImage7();
int DrawRelationImage8();
