// The whistles of the match clock: half time, extra time and the end of each period by the kind of match, the
// oranges at half time, and the penalty shoot-out kick by kick.
#include "match/MatchEngine.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/FixtureFunctions.h"
#include "career/MatchReport.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "gui/Button.h"
#include "gui/Panel.h"
#include "match/MatchGadgets.h"
#include "match/TBall.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "players/TPlayer.h"
#include "shell/GadgetHandles.h"

namespace {

// Set once a shoot-out has reached its sixth round: every later round is sudden death.
bool gShootOutSuddenDeath = false;

// Minutes on the match clock at which the first and the second half end, before any added time.
struct TPeriods {
    int halfTime, fullTime;
};

TPeriods Periods(int matchType)
{
    if (matchType == 6) return {20, 40};
    if (matchType == 7) return {30, 60};
    return {45, 90};
}

void FinalWhistle(const TMatchEngine& engine) { PlaySound(engine.soundFinalWhistle, engine.channelWhistle); }

// The tie of a second leg: 5 decided on aggregate, 4 on away goals, 0 still level.
int SecondLegDecision(const TMatchEngine& e)
{
    // The home side of this leg was the away side of the first, so leg1scr2 goes with matchscore1.
    // A first leg of 2-1 followed by 1-0 now gives 1 + 1 against 2 + 0, level at 2.
    const int aggregate1 = e.leg1scr2 + e.matchscore1, aggregate2 = e.leg1scr1 + e.matchscore2;
    if (aggregate1 != aggregate2) return 5;
    // Goals scored away count double once the aggregate is level. The same 2-1 and 1-0 give 2 + 1
    // against 2 + 0, so the result is 4.
    if (2 * e.leg1scr2 + e.matchscore1 != e.leg1scr1 + 2 * e.matchscore2) return 4;
    return 0;
}

// Whether the shoot-out is over after the kick of side kicked in round n.
bool ShootOutOver(int n, int kicked, int p1, int p2)
{
    const int diff = std::abs(p1 - p2);
    // In sudden death a lead counts only once side 2 has answered, because side 1 kicks first in
    // each round.
    if (n >= 5 || gShootOutSuddenDeath) return kicked == 2 && p1 != p2;
    switch (n) {
    // n starts at 0, so here both sides have taken three kicks and have two left: only a lead of
    // three is out of reach.
    case 2: return kicked == 2 && diff > 2;
    // After side 1's fourth kick it has one left and side 2 has two, hence the uneven limits. At
    // 3-1 side 2 can still draw level, while at 1-3 side 1 cannot.
    case 3: return kicked == 1 ? (p1 - p2 > 2 || p2 - p1 > 1) : diff > 1;
    case 4: return kicked == 1 ? (p2 > p1 || p1 - p2 > 1) : p1 != p2;
    default: return false;
    }
}

} // namespace

// Blows the whistle that is due for the current half and returns 1 while play goes on. Outside a
// shoot-out, a ball close to the middle of either goal line holds back the whistle, so an attack
// can finish.
int TMatchEngine::CheckMatchTime()
{
    const int matchType = fixture ? fixture->m_MatchType : 0;
    if (half != 3) {
        if (const TBallPtr ball = TBall::SelectActiveBall()) {
            const float near = ScaleByPitch(matchType == 6 ? 10.0f : 35.0f);
            const float x = ball->GetX(), z = ball->GetZ();
            if (GetDistance2D(x, z, 0, float(GoalLine1)) < near || GetDistance2D(x, z, 0, float(GoalLine2)) < near)
                return 1;
        }
    }
    const TPeriods periods = Periods(matchType);
    // Whole division: an injurytime of 25 adds 2 minutes, one of 9 adds none.
    const int added = injurytime / 10;
    if (half == 1) {
        // The upper limit tells the first half from the first period of extra time, which also
        // runs with half at 1 but starts at minute 90.
        if (matchmin >= periods.halfTime + added && matchmin < periods.fullTime) {
            EndOfHalf(periods.halfTime, "CMESSAGE_HALFTIME");
            HalfTimeOranges();
            if (matchreport) matchreport->AddEvent(0, matchmin, matchscore1, matchscore2, 0, 0, 0, 0, 0, 0);
        } else if (matchmin >= 105 + added && matchmin < 120) {
            EndOfHalf(105, "CMESSAGE_ENDEXTRATIME1");
        }
    } else if (half == 2) {
        if (matchmin >= periods.fullTime + added && matchmin < 105) {
            EndOfNormalTime(matchType, periods.fullTime);
        } else if (matchmin >= 120 + added) {
            EndOfExtraTime(matchType);
        }
    }
    return PlayStatus == 1 ? 1 : 0;
}

// Ends a first period, of normal or of extra time. The clock goes back to the nominal minute, so
// added time is not taken from the next period: a whistle at 47 restarts at 45.
void TMatchEngine::EndOfHalf(int minute, const char* key)
{
    injurytime = 0;
    matchmin = minute;
    matchsec = 0;
    FinalWhistle(*this);
    PlayStatus = 9;
    half = 2;
    AddMatchInfoRow("", GetLocaleText(key));
}

void TMatchEngine::EndOfNormalTime(int matchType, int fullTime)
{
    injurytime = 0;
    PlayStatus = 9;
    FinalWhistle(*this);
    WriteLog("MatchType:" + std::to_string(matchType));
    bool extraTime = false;
    switch (matchType) {
    case 3:
        if (matchscore1 == matchscore2) extraTime = true;
        else FullTime(1);
        break;
    case 5: {
        const int decision = SecondLegDecision(*this);
        if (decision != 0) FullTime(decision);
        else extraTime = true;
        break;
    }
    case 6:
    case 7:
        // A training match simply stops: no result is written.
        ShowMatchGadget(gh_navpanelmatch_btn_matchquit, false);
        ShowMatchGadget(gh_navpanelmatch_btn_matchrematch, false);
        // CheckMatchTime tests for 1 and 2 only, so with 0 no further whistle follows.
        half = 0;
        break;
    default: FullTime(1); break;
    }
    if (extraTime) {
        // Extra time reuses halves 1 and 2; with the clock at 90, CheckMatchTime now waits for
        // minute 105.
        half = 1;
        matchmin = fullTime;
        matchsec = 0;
        AddMatchInfoRow("", GetLocaleText("CMESSAGE_EXTRATIME"));
    }
}

void TMatchEngine::EndOfExtraTime(int matchType)
{
    injurytime = 0;
    FinalWhistle(*this);
    bool shootOut = false;
    if (matchType == 5) {
        if (fixture) GetFirstLegResult(*fixture, leg1scr1, leg1scr2);
        // The match scores include extra time, so its goals count for the aggregate and as away
        // goals too.
        const int decision = SecondLegDecision(*this);
        if (decision != 0) FullTime(decision);
        else shootOut = true;
    } else if (matchscore1 == matchscore2) {
        shootOut = true;
    } else {
        FullTime(2);
    }
    if (shootOut) {
        // This opening call records no kick as long as m_iShootOutPenNumber is still negative.
        DoShootOut(0);
        AddMatchInfoRow("", GetLocaleText("Penalties"));
    }
}

int TMatchEngine::HalfTimeOranges()
{
    ForEachPlayer([](TPlayer& player) {
        if (player.m_Person && player.m_Person->m_SelectionNo <= 10) {
            player.m_SprintTank = 100;
            // Energy runs from 0 to 100: a rested starter's oranges stop at full.
            player.m_Person->m_EnergyF = std::min(100.0f, player.m_Person->m_EnergyF + 5);
        }
        return false;
    });
    return 0;
}

// Books the kick just taken, 1 for a goal and anything else for a miss, then either ends the
// shoot-out or gives the next kick to the other side.
int TMatchEngine::DoShootOut(int result)
{
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    TBall& b = *ball;
    int& n = m_iShootOutPenNumber;
    if (n < 0) {
        // Naming side 2 as the last kicker makes the change of turn below give side 1 the first
        // kick and raise n from -1 to 0.
        gShootOutTeam = 2;
        gShootOutSuddenDeath = false;
    }
    const int kicked = gShootOutTeam;
    if (n >= 0) {
        const TPlayerPtr kicker = TPlayer::SelectPlayerById(b.m_iLastKickedBy);
        const std::string name = kicker && kicker->m_Person ? kicker->m_Person->GetKnownName() : "";
        std::list<std::string>& marks = kicked == 1 ? l_PenScores1 : l_PenScores2;
        if (result == 1) {
            ++(kicked == 1 ? penscore1 : penscore2);
            marks.push_back("score");
            if (kicker) AddStat(23, 0, name, -1);
        } else {
            marks.push_back("miss");
            if (kicker) AddStat(24, 0, name, -1);
        }
    } else {
        b.vecVelocity.SetXYZ(0, 0, 0);
        PositionEntity(b.mesh, 0, b.radius, float(PenSpot1));
        ResetEntity(b.mesh);
        b.x = 0, b.y = b.radius, b.z = float(PenSpot1);
    }

    if (n >= 0 && ShootOutOver(n, kicked, penscore1, penscore2)) {
        if (result == 1) {
            b.m_iControlledBy = b.m_iLastKickedBy;
        } else {
            b.m_iControlledBy = GetKeeperId(kicked == 1 ? 2 : 1);
        }
        b.m_iSetPieceX = 0;
        b.m_iSetPieceZ = int(ScaleByPitch(20));
        // ShootOutOver is never true on level scores, so there is a winner here.
        const int winner = penscore1 > penscore2 ? 1 : 2;
        m_iAttackingTeam = winner;
        PlayStatus = 8;
        AddStat(20, winner, "", -1);
        return 0;
    }

    b.m_iControlledBy = 0;
    if (kicked == 1) {
        gShootOutTeam = 2;
    } else {
        gShootOutTeam = 1;
        // The flag must outlast n, which returns to 0 after 10 and would otherwise bring back the
        // rules of the first five rounds.
        if (++n >= 5) gShootOutSuddenDeath = true;
        // The eleventh kicker of a side is followed by its first again.
        if (n > 10) n = 0;
    }
    m_iAttackingTeam = gShootOutTeam;
    // Neither 1 nor 2, so CheckMatchTime blows no whistle during the kicks.
    half = 3;
    SetUpPenalty(0, PenSpot1, 1, 10, n);
    ForEachPlayer([](TPlayer& player) {
        player.ResetKickButtons();
        player.ResetQuickKick();
        return false;
    });
    return 0;
}
