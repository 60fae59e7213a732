// What the clubs ask of the rest of the game: the question box, the one road of UpdateRelationship, and the
// running match's statistics, clean-up after a change and the simulation of a match the user will not watch.
#include "data/ClubLinks.h"

#include "base/MessageBox.h"
#include "base/UserIdentity.h"
#include "career/SimulatedMatch.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "platform/Log.h"
#include "screens/Relations.h"

TClubMatchView gClubMatchView;

int AskClubQuestion(const std::string& key) { return ShowMessage(key); }

void ChangeClubRelationship(int relationship, float change) { UpdateRelationship(relationship, change, 0, 0); }

void AddClubMatchStat(int kind, int side, const std::string& name, int minute)
{
    if (gMatchEngine) gMatchEngine->AddStat(kind, side, name, minute);
}

void RefreshMatchAfterClubChange()
{
    if (gMatchEngine) gMatchEngine->UpdateAfterSubs(1);
}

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

void SimulateUnwatchedMatch()
{
    if (!gMatchEngine || !gMatchEngine->fixture) return;
    TFixture& fixture = *gMatchEngine->fixture;
    CalculateResult(fixture, fixture.m_FixtureDate, -1, nullptr, nullptr);
    gMatchEngine->matchstatus = 0;
}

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
