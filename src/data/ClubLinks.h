// What the clubs ask of the running match, the message boxes and the user's relationships: the match's
// state as computer management reads it, and one small function for each call, so the owners' own
// services join in at one place.
#pragma once
#include <string>

class TPerson;

// The running 3D match as the clubs see it; the match engine keeps it up to date while it runs.
struct TClubMatchView {
    int running = 0;      // 1 while a 3D match is played
    int matchType = 0;    // 6 indoor training, 8 skill challenge
    int minute = 0;       // matchmin
    int half = 1;         // 2 in the second half
    int playStatus = 1;   // 8: no substitutions now
    int screenWidth = 1024;
    int quickMatch = 0;   // 1 in a quick match
    int teamMode = 0;     // 1 while the user controls the whole team
    // The person the user controls in this match (0 the whole team); -1 until the control switch is used.
    int controlledPerson = -1;
};
extern TClubMatchView gClubMatchView;
// The person the user controls: the match's controlled person while a match runs and the switch was used,
// else the user's own person id.
int GetControlledPersonId();
// Forgets the match's control choice (the match has ended). Returns 0.
int ForgetMatchControl();

// The question box of a key: 1 yes, 0 no.
int AskClubQuestion(const std::string& key);
// Changes one relationship of the user (1 boss, 9 chairman ...) by the amount.
void ChangeClubRelationship(int relationship, float change);
// The match's event list: kind 12 on, 19 off, for side 1 or 2.
void AddClubMatchStat(int kind, int side, const std::string& name, int minute);
// After a substitution or a formation change: the match re-reads both teams, keeps the ball still for a
// moment and redraws its screen.
void RefreshMatchAfterClubChange();
// The match keeps its ball state for the two players of a substitution, and copies the active ball first.
// The match installs both calls at start-up; before that they do nothing.
void StoreMatchBallState();
void SwapMatchBallState(const TPerson& off, const TPerson& on);
struct TMatchBallStateCalls {
    void (*store)() = nullptr;
    void (*swap)(const TPerson& off, const TPerson& on) = nullptr;
};
void SetMatchBallStateCalls(const TMatchBallStateCalls& calls);
// Simulates the user's national match when he will not watch it, and leaves the match.
void SimulateUnwatchedMatch();
