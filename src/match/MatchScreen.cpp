// The match screen. Until the 3D match is built, a career match is the 3D match's set-up and full-time work
// around the simulated match played live from the kick-off: the squads loaded, the report made, the minutes
// played with their events, the statistics committed and the report saved.
#include "match/MatchScreen.h"

#include <string>
#include <vector>

#include "career/MatchDay.h"
#include "career/MatchReport.h"
#include "career/MatchStats.h"
#include "career/SimulatedMatch.h"
#include "data/Club.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "shell/WindowHome.h"

std::shared_ptr<TMatchReport> gMatchReport;

namespace {

// The report's 26 statistics in field order, home then away for each, from what the persons did. The
// statistics the simulated minutes do not keep (possession, free kicks, offsides, corners, goal kicks,
// throw-ins, penalties) stay 0.
std::vector<int> MatchStatistics(const TClub& home, const TClub& away)
{
    struct TSide {
        int shots = 0, saves = 0, passes = 0, yellows = 0, reds = 0, injuries = 0;
    } sides[2];
    const TClub* clubs[2] = {&home, &away};
    for (int s = 0; s < 2; ++s) {
        if (!clubs[s]->l_Squad) continue;
        for (const TPersonPtr& person : *clubs[s]->l_Squad) {
            const TPerson& p = *person;
            if (p.m_MatchAppearance == 0) continue;
            sides[s].shots += p.m_MatchShots;
            if (p.m_MatchSaves > 0) sides[s].saves += p.m_MatchSaves;
            sides[s].passes += p.m_MatchPasses;
            sides[s].yellows += p.m_MatchYellows;
            sides[s].reds += p.m_MatchReds;
            sides[s].injuries += p.m_MatchInjured;
        }
    }
    const TSide& a = sides[0];
    const TSide& b = sides[1];
    return {0, 0, a.shots, b.shots, a.saves, b.saves, a.passes, b.passes, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, a.yellows, b.yellows, a.reds, b.reds, a.injuries, b.injuries};
}

// The closing event: the result type as the kind with the final score, the shoot-out's for penalties.
void AddClosingEvent(TMatchReport& report, const TFixture& fixture, int minute)
{
    const bool shootOut = fixture.m_ResultType == CEVENT_PENALTIES;
    report.AddEvent(fixture.m_ResultType, minute, shootOut ? fixture.m_Pens1 : fixture.m_Score1,
                    shootOut ? fixture.m_Pens2 : fixture.m_Score2, 0, 0, 0, 0, 0, 0);
}

void PlayCareerMatch(TFixture& fixture)
{
    // Only the fixtures are being checked: the quick result, without squads.
    if (gOnlyCheckFixtures) {
        CalculateResult(fixture, gGameDate, -1, nullptr, nullptr);
        return;
    }
    const std::shared_ptr<TClub> home = LoadMatchSide(fixture.m_HomeTeam, fixture.m_Level);
    const std::shared_ptr<TClub> away = LoadMatchSide(fixture.m_AwayTeam, fixture.m_Level);
    if (!home || !away) {
        // The simulated match settles what cannot be played.
        CalculateResult(fixture, gGameDate, -1, nullptr, nullptr);
        return;
    }
    const int statSet = GetMatchStatType(fixture.m_CompetitionId);
    ReadMatchSquads(*home, *away, statSet);
    gMatchReport = TMatchReport::CreateMatchReport(fixture.m_HomeTeam, fixture.m_AwayTeam);
    const std::shared_ptr<TMatchReport> report = gMatchReport;
    const int minute = CalculateResult(fixture, gGameDate, 0, home, away);
    gMatchReport.reset();
    // 0: a walkover or the quick result settled it, with no match to report.
    if (minute <= 0 || fixture.m_Result != 1) return;

    const int motm = GetManOfTheMatch(*home, *away);
    AddClosingEvent(*report, fixture, minute);
    TPersonPtr me = home->SelectPersonFromSquadById(gMyPersonId);
    if (!me) me = away->SelectPersonFromSquadById(gMyPersonId);
    report->FinalizeReport(me.get(), fixture.m_Level, fixture.m_HomeTeam, fixture.m_AwayTeam, fixture.m_Score1,
                           fixture.m_Score2, fixture.m_Pens1, fixture.m_Pens2, MatchStatistics(*home, *away), motm);
    CommitPlayerMatchStats(*home, *away, statSet, motm);
}

} // namespace

int StartMatchScreen(TFixture& fixture, int teamMode, int quickMatch, int challengeType)
{
    WriteLog("StartMatchScreen: " + std::to_string(fixture.m_Id) + " " + std::to_string(teamMode) + " " +
             std::to_string(quickMatch) + " " + std::to_string(challengeType));
    if (teamMode == 0 && quickMatch == 0 && challengeType == 0) PlayCareerMatch(fixture);
    return 0;
}

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int ButtonCancelMatchChanges(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonCancelMatchChanges");
}

int ButtonPlayDuringMatch(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonPlayDuringMatch");
}

int ButtonChangeTeam1(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonChangeTeam1");
}

int ButtonChangeTeam2(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonChangeTeam2");
}

int ToggleStatsInfoPanel()
{
    return LeastBody("ToggleStatsInfoPanel");
}

int DisplayPlayerStats()
{
    return LeastBody("DisplayPlayerStats");
}

int ButtonReplayMatch()
{
    return LeastBody("ButtonReplayMatch");
}

int ButtonExitReplay()
{
    return LeastBody("ButtonExitReplay");
}

int ButtonMatchSaveReplay()
{
    return LeastBody("ButtonMatchSaveReplay");
}

int ButtonSubMeOff()
{
    return LeastBody("ButtonSubMeOff");
}
