// The match screen: the Play button's steps through the match's statuses, resuming play, and the simulated
// career match (the squads loaded, the report made, the minutes played with their events, the statistics
// committed and the report saved) that plays or finishes the user's match.
#include "match/MatchScreen.h"

#include <string>
#include <vector>

#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MatchDay.h"
#include "career/MatchReport.h"
#include "career/MatchStats.h"
#include "career/SimulatedMatch.h"
#include "data/Club.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/KitSelect.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"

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

int PlaySimulatedCareerMatch(TFixture& fixture)
{
    WriteLog("PlaySimulatedCareerMatch: " + std::to_string(fixture.m_Id));
    PlayCareerMatch(fixture);
    return 0;
}

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name) { return MatchLeastBody(name); }

} // namespace

int UnPauseMatch()
{
    WriteLog("UnPauseMatch");
    if (!gMatchEngine) return 0;
    gMatchEngine->matchstatus = 2;
    UpdateGameTime();
    gStepAccumulatorMs = 0;
    gMatchEngine->UpdateCamera(1);
    return 0;
}

int ButtonPlayDuringMatch(TFixture* fixture)
{
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    WriteLog("ButtonPlayDuringMatch:" + std::to_string(engine.matchstatus));
    FlushKeys();
    // The kit, team selection and options screens are not built yet: each status moves straight on.
    switch (engine.matchstatus) {
    case 9:
        FreeKitScreenStart();
        engine.matchstatus = 1;
        break;
    case 1:
        engine.LoadSquads();
        TGameObject::UpdateAll();
        engine.matchstatus = 3;
        ShowKickOffScreen(fixture);
        break;
    case 3:
        if (engine.half != 0)
            UnPauseMatch();
        else
            engine.matchstatus = 0;
        break;
    case 7:
        // No replay screen yet: the replay is left at once.
        LeastBody("SetUpScreen_Replay");
        engine.matchstatus = 3;
        break;
    default:
        break;
    }
    return 0;
}

int UpdateMatchStateLabel() { return LeastBody("UpdateMatchStateLabel"); }

int ShowMatchMenuBar(int hide)
{
    (void)hide;
    return LeastBody("ShowMatchMenuBar");
}

int RememberInjury(int flag)
{
    (void)flag;
    return LeastBody("RememberInjury");
}

int ButtonCancelMatchChanges(TFixture* fixture)
{
    (void)fixture; return LeastBody("ButtonCancelMatchChanges");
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
