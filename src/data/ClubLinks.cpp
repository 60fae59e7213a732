// What the clubs ask of the rest of the game. Until the match engine, the message boxes and the
// relationships join in here, each answers neutrally and leaves a log line where it would have acted.
#include "data/ClubLinks.h"

#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/Person.h"

TClubMatchView gClubMatchView;

int AskClubQuestion(const std::string& key)
{
    WriteLog("Question: " + key);
    return 1;
}

void ChangeClubRelationship(int relationship, float change)
{
    WriteLog("UpdateRelationship: " + std::to_string(relationship) + " " + std::to_string(change));
}

void AddClubMatchStat(int kind, int side, const std::string& name, int)
{
    WriteLog("AddStat: " + std::to_string(kind) + " " + std::to_string(side) + " " + name);
}

void RefreshMatchAfterClubChange() { WriteLog("UpdateAfterSubs"); }

void StoreMatchBallState() {}

void SwapMatchBallState(const TPerson&, const TPerson&) {}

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
