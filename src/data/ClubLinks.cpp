// What the clubs ask of the rest of the game. Relationship changes take the one road of UpdateRelationship;
// until the match engine and the message boxes join in here, the rest answer neutrally and leave a log line.
#include "data/ClubLinks.h"

#include "base/UserIdentity.h"
#include "data/Person.h"
#include "platform/Log.h"
#include "screens/Relations.h"

TClubMatchView gClubMatchView;

int AskClubQuestion(const std::string& key)
{
    WriteLog("Question: " + key);
    return 1;
}

void ChangeClubRelationship(int relationship, float change) { UpdateRelationship(relationship, change, 0, 0); }

void AddClubMatchStat(int kind, int side, const std::string& name, int)
{
    WriteLog("AddStat: " + std::to_string(kind) + " " + std::to_string(side) + " " + name);
}

void RefreshMatchAfterClubChange() { WriteLog("UpdateAfterSubs"); }

namespace {
TMatchBallStateCalls gMatchBallStateCalls;
}

void SetMatchBallStateCalls(const TMatchBallStateCalls& calls) { gMatchBallStateCalls = calls; }

void StoreMatchBallState()
{
    if (gMatchBallStateCalls.store) gMatchBallStateCalls.store();
}

void SwapMatchBallState(const TPerson& off, const TPerson& on)
{
    if (gMatchBallStateCalls.swap) gMatchBallStateCalls.swap(off, on);
}

void SimulateUnwatchedMatch() { WriteLog("CalculateResult: national match simulated"); }

int GetControlledPersonId()
{
    if (gClubMatchView.running && gClubMatchView.controlledPerson >= 0) return gClubMatchView.controlledPerson;
    return gMyPersonId;
}

int ForgetMatchControl()
{
    gClubMatchView.controlledPerson = -1;
    gClubMatchView.teamMode = 0;
    return 0;
}
