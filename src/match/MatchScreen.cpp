// The match screen. Until the 3D match is built, a career match is played by the simulated match.
#include "match/MatchScreen.h"

#include <string>

#include "career/SimulatedMatch.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Log.h"

int StartMatchScreen(TFixture& fixture, int teamMode, int quickMatch, int challengeType)
{
    WriteLog("StartMatchScreen: " + std::to_string(fixture.m_Id) + " " + std::to_string(teamMode) + " " +
             std::to_string(quickMatch) + " " + std::to_string(challengeType));
    if (teamMode == 0 && quickMatch == 0 && challengeType == 0) {
        CalculateResult(fixture, gGameDate, -1, nullptr, nullptr);
    }
    return 0;
}
