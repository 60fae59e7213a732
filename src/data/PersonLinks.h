// What the people of the world ask of the rest of the game that is not built yet: message boxes, the
// running match, nations, clubs and first contracts. Each is one small function here, so the owners' own
// services join in at one place.
#pragma once
#include <string>

// The modal message of a key with the item text; the answer is not used.
void ShowPersonMessage(const std::string& key, const std::string& item);
// Lets the user pick a second position for his player.
void ChoosePersonSecondPosition();
// A short timed text at the screen's right edge, and the ability-gain sound.
void ShowAbilityGainMessage(const std::string& text, int y);
int AbilityMessageScreenHeight();

// The nation's predominant and secondary skin colours; false when the nation is not known.
bool FindNationSkinColours(int nationId, int& predominant, int& secondary);
// A club's short name for sorted lists.
std::string PersonClubShortName(int clubId);

// The running match: 0 when no match is played; the statistics kind of its competition; the play status
// of its active ball when last kicked (1 in play, 4 corner, 5 free kick, 6 penalty, 7 kick-off, 10
// shoot-out); whether it is a quick match in team mode or a skill challenge, where no ability grows.
int PersonMatchStatus();
int PersonMatchStatType();
int PersonBallPlayStatus();
int PersonMatchGivesNoGrowth();
// The person's match player passes quickly (1) or not.
class TPerson;
int PersonQuickPassing(const TPerson& person);
// The formation place type (11 to 18) of the person's line-up place in his club's formation; 0 unknown.
int PersonFormationPlaceType(const TPerson& person);
// The match player's team, 1 home or 2 away; 0 without one.
int PersonMatchTeam(const TPerson& person);

// The weights of a match rating: points per minute played and per event.
struct TRatingWeights {
    float minute = -0.25f, passes = 3, goals = 17, saves = 5, headers = 3, shots = 1, assists = 12, tackles = 5,
          yellows = -8, reds = -22;
};
// The running match engine's rating weights into w; w keeps the simulated match's without an engine.
void PersonMatchRatingWeights(TRatingWeights& w);
