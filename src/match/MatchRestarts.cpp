// Restarts and set pieces: throw-ins, goal kicks, corners, free kicks and penalties with their spots, sides
// and takers, the goal and its credits, and the two skips that place everybody at once.
#include "match/MatchEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/MatchReport.h"
#include "data/Club.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "match/Match.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "shell/ScreenMessage.h"
#include "shell/WindowHome.h"

namespace {

// Without a fixture the type is 0, so the tests for type 6 and type 8 both fail and the ordinary
// match rules apply.
int MatchType(const TMatchEngine& engine) { return engine.fixture ? engine.fixture->m_MatchType : 0; }

void Announce(const char* key) { TScreenMessage::Create(GetLocaleText(key), 5, 3, 0, 0, 0, 0, 1); }

void Whistle(const TMatchEngine& engine) { PlaySound(engine.soundWhistle, engine.channelWhistle); }

// A missing player, or one whose team is not 2, counts as side 1. A ball with no known toucher
// therefore gives the throw-in or corner to side 2.
int LastTouchSide(const TBall& ball)
{
    const TPlayerPtr player = TPlayer::SelectPlayerById(ball.m_iLastTouchedBy);
    return player && player->m_team == 2 ? 2 : 1;
}

// The other side of 1 or 2.
int Other(int side) { return side == 1 ? 2 : 1; }

// On the pitch for a set piece: a starter whose match player is not sent off, neither injured nor sent off.
bool EligibleTaker(const TPerson& person)
{
    // Selection numbers 0 to 10 are the starters, with 0 the keeper, so 11 and up are turned away
    // here.
    if (person.m_SelectionNo >= 11 || person.m_MatchInjured != 0 || person.m_MatchReds != 0) return false;
    // A person without a match player passes this test, since there is no state to rule him out.
    return !(person.m_Player && person.m_Player->m_state == CSTATE_SENTOFF);
}

} // namespace

// Places both teams and the ball for a new half, then hands over to SetUpCentre, which sets the
// play status, the kick-off side and the taker.
int TMatchEngine::SkipToTunnel()
{
    // SetUpCentre swaps the attacking side, so the opposite of the wanted side goes in here. In
    // half 1 it is set to 2 and side 1 kicks off; in half 2 it is set to 1 and side 2 kicks off.
    // For other values of half the previous side is simply swapped.
    if (half == 1 || half == 2) m_iAttackingTeam = half == 1 ? 2 : 1;
    TPlayer::SetTunnelPositions(half);
    // The spot is moved to the centre before the ball is placed; SetUpCentre writes the same
    // zeros, but not until after the quick placing.
    if (const TBallPtr ball = TBall::SelectActiveBall()) ball->m_iSetPieceX = ball->m_iSetPieceZ = 0;
    TBall::QuickSetPositions();
    matchstatus = 3;
    UpdateScreen_Match(fixture);
    SetUpCentre();
    return 0;
}

// Puts the ball and then the players straight into place for the set piece already set up. The
// spot, side and taker must have been chosen by one of the SetUp methods before this runs.
int TMatchEngine::SkipToSetPiece()
{
    WriteLog("SkipToSetPiece");
    const TBallPtr ball = TBall::SelectActiveBall();
    // A taker id of 0 means that nobody was chosen. Once the chosen taker has kick power above 0
    // the skip is refused, so nobody is moved while he is kicking.
    if (ball && ball->m_iSetPieceTaker > 0) {
        const TPlayerPtr taker = TPlayer::SelectPlayerById(ball->m_iSetPieceTaker);
        if (taker && taker->m_kickpower > 0) {
            WriteLog("Kickpower > 0");
            return 0;
        }
    }
    // The skip is triggered by the call key or button, so a call flagged on the local player's own
    // device is cleared here as well.
    if (localPlayer && localPlayer->joydevice) localPlayer->joydevice->b_calling = 0;
    TBall::QuickSetPositions();
    TPlayer::QuickSetPositions();
    return 0;
}

// Sets up a throw-in at the height where the ball crossed the given side line. Skill challenges
// (type 8) have none, and the ball is left alone there.
int TMatchEngine::SetUpThrowIn(int sideLineX)
{
    if (MatchType(*this) == 8) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    WriteLog("SetUpThrowIn");
    Whistle(*this);
    Announce("Throw In");
    PlayStatus = 2;
    TPlayer::ResetOffsideAll();
    ball->m_iSetPieceX = sideLineX;
    ball->m_iSetPieceZ = int(ball->GetZ());
    // The side that did not touch the ball last throws in. The debug key below may override this,
    // and it does so before the statistic and the attacking side are written, so both agree with
    // it.
    int taking = Other(LastTouchSide(*ball));
    if (gDebug == 1 && KeyHit(84)) taking = 1;
    AddStat(8, taking, "", -1);
    m_iAttackingTeam = taking;
    // The thrower is looked for by distance from the spot within the attacking side, without
    // GetSetPieceTaker and its sorting of the squad. The spot and m_iAttackingTeam must both be
    // set by now.
    GetDistanceToNearestPlayer(float(ball->m_iSetPieceX), float(ball->m_iSetPieceZ), 0, ball->m_iSetPieceTaker,
                               m_iAttackingTeam, 0, 0);
    ball->SetSetPieceDelay(1);
    return 0;
}

// Sets up a goal kick for the line the ball crossed, which has to be GoalLine1 or GoalLine2:
// another value is treated as GoalLine2.
int TMatchEngine::SetUpGoalKick(int goalLineZ)
{
    if (MatchType(*this) == 8) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    WriteLog("SetUpGoalKick");
    // The crowd reacts if its channel is free, so a sound still playing there is not cut off.
    if (!ChannelPlaying(channelCrowd4)) {
        const float nearMiss = ScaleByPitch(15);
        // Close means within 15 scaled units of either goal's entity; a goal that was not loaded
        // is skipped. The near-miss sound also needs a ball faster than 10, otherwise the crowd
        // groans.
        const bool close = (goal1 && EntityDistance(ball->mesh, goal1) < nearMiss) ||
                           (goal2 && EntityDistance(ball->mesh, goal2) < nearMiss);
        PlaySound(ball->GetSpeed() > 10 && close ? soundOoh : soundGroan, channelCrowd4);
    }
    Whistle(*this);
    Announce("Goal Kick");
    PlayStatus = 3;
    TPlayer::ResetOffsideAll();
    // The kick is taken 10 scaled units to the side of the middle on which the ball went out, and
    // 6 in front of the line. With a pitchscale of 30 a ball leaving at x -50 is placed at x -300,
    // 180 inside the line. An x of exactly 0 goes to the positive side.
    const int d = int(10 * pitchscale);
    ball->m_iSetPieceX = ball->GetX() >= 0 ? d : -d;
    const int six = int(6 * pitchscale);
    // The defending side of the line crossed takes it: goal 1 is side 2's in the first half.
    int taking;
    if (goalLineZ == GoalLine1) {
        ball->m_iSetPieceZ = goalLineZ - six;
        taking = half == 1 ? 2 : 1;
    } else {
        ball->m_iSetPieceZ = goalLineZ + six;
        taking = half == 2 ? 2 : 1;
    }
    AddStat(7, taking, "", -1);
    m_iAttackingTeam = taking;
    // Kind 37 looks at the spot and the attacking side, so both are written first. A spot inside
    // the taking side's own box gives the kick to its keeper.
    GetSetPieceTaker(37, 0);
    ball->SetSetPieceDelay(2);
    return 0;
}

// Sets up a corner at the end of the given goal line. Among the skill challenges just type 2 uses
// corners, and it does without the sounds, the message and the statistic.
int TMatchEngine::SetUpCorner(int goalLineZ)
{
    const bool challenge = MatchType(*this) == 8;
    if (challenge && challenge_type != 2) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    WriteLog("SetUpCorner");
    if (!challenge) {
        if (!ChannelPlaying(channelCrowd4)) PlaySound(soundCheer, channelCrowd4);
        if (matchsec > 0) Whistle(*this);
        Announce("Corner");
    }
    PlayStatus = 4;
    TPlayer::ResetOffsideAll();
    const float r = ball->radius;
    // The ball is placed half a radius inside both lines. With SideLineR at 1000 and a radius of
    // 10 it lies at x 995.
    ball->m_iSetPieceX = int(ball->GetX() >= 0 ? float(SideLineR) - r / 2 : float(SideLineL) + r / 2);
    ball->m_iSetPieceZ = int(goalLineZ == GoalLine1 ? float(goalLineZ) - r / 2 : float(goalLineZ) + r / 2);
    // In the challenge side 1 takes the corner whoever touched the ball last, and there is no
    // delay before it.
    if (challenge) {
        m_iAttackingTeam = 1;
        ball->SetSetPieceDelay(0);
        GetSetPieceTaker(38, 0);
        return 0;
    }
    const int taking = Other(LastTouchSide(*ball));
    AddStat(6, taking, "", -1);
    m_iAttackingTeam = taking;
    GetSetPieceTaker(38, 0);
    ball->SetSetPieceDelay(2);
    return 0;
}

// Sets up a free kick against offendingSide, or passes it on as a penalty. Reason 1 is a foul and
// 2 an offside; other reasons are neither announced nor counted.
int TMatchEngine::SetUpFreeKick(int x, int z, int reason, int offendingSide, int)
{
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    const int matchType = MatchType(*this);
    const bool challenge = matchType == 8;
    WriteLog("SetUpFreeKick");
    if (matchsec > 0) Whistle(*this);
    // In type 6 the spot is kept at least 11 scaled units from both goal lines. With lines at 1600
    // and -1600 and a scaled distance of 330, a z of 1500 becomes 1270.
    if (matchType == 6) {
        const int eleven = int(ScaleByPitch(11));
        z = std::max(std::min(z, GoalLine1 - eleven), GoalLine2 + eleven);
    }
    // The spot has to be stored before the box test, which takes no arguments and works on the
    // ball's own set-piece position.
    ball->m_iSetPieceX = x;
    ball->m_iSetPieceZ = z;
    const int box = ball->CheckSetPieceInsideBox();
    // The defending side fouled in its own box: side 2 defends goal 1 in the first half.
    const bool penalty = (half == 1 && ((box == 1 && offendingSide == 2) || (box == 2 && offendingSide == 1))) ||
                         (half == 2 && ((box == 1 && offendingSide == 1) || (box == 2 && offendingSide == 2)));
    // SetUpPenalty does its own announcing and counting, so the switch comes before the free
    // kick's message and statistic. In a half other than 1 or 2 the test above fails and a free
    // kick follows.
    if (penalty) return SetUpPenalty(x, z, offendingSide, 6, 0);
    PlayStatus = 5;
    TPlayer::ResetOffsideAll();
    if (!challenge) {
        const std::string side = std::to_string(offendingSide);
        if (reason == 1) {
            Announce("Foul");
            WriteLog("SetUpFreeKick FOUL to team " + side);
        } else if (reason == 2) {
            Announce("Offside");
            WriteLog("SetUpFreeKick OFFSIDE to team " + side);
        }
    }
    const int taking = offendingSide == 1 ? 2 : 1;
    if (reason == 1 || reason == 2) AddStat(4, taking, "", -1);
    m_iAttackingTeam = taking;
    GetSetPieceTaker(37, 0);
    // Cleared first, so that an offset from an earlier free kick does not carry over when none is
    // drawn below.
    WallOffset = 0;
    if (challenge_type == 1) {
        const int keeperId = GetKeeperId(Other(m_iAttackingTeam));
        const TPlayerPtr keeper = TPlayer::SelectPlayerById(keeperId);
        if (keeperId != 0 && keeper && keeper->m_Person) {
            // The higher the defending keeper's value, the wider the wall may stray to either
            // side: a value of 50 gives an offset between -10 and 10.
            const float k = 0.2f * keeper->m_Person->m_AbSetPieceF;
            WallOffset = RndF(-k, k);
        }
    }
    ball->SetSetPieceDelay(challenge || matchType >= 6 ? 0 : 2);
    return 0;
}

// Puts the ball on the penalty spot of the box in which the offence happened and picks the taker.
// In the shoot-out (half 3) the spot is PenSpot1, and the attacking side stays as the caller left
// it, with no message or statistic.
int TMatchEngine::SetUpPenalty(int x, int z, int offendingSide, int status, int takerIndex)
{
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    ball->m_iSetPieceX = x;
    ball->m_iSetPieceZ = z;
    PlayStatus = status;
    TPlayer::ResetOffsideAll();
    // The given x is replaced by the middle of the pitch, so the box test below goes by z alone to
    // find the end. If it finds no box, z stays as passed in.
    ball->m_iSetPieceX = 0;
    if (half == 3) {
        ball->m_iSetPieceZ = PenSpot1;
    } else {
        const int box = ball->CheckSetPieceInsideBox();
        if (box == 1) ball->m_iSetPieceZ = PenSpot1;
        if (box == 2) ball->m_iSetPieceZ = PenSpot2;
        Announce("Penalty");
        const int taking = Other(offendingSide);
        AddStat(9, taking, "", -1);
        m_iAttackingTeam = taking;
    }
    // The index picks the taker by his place among the eligible players in penalty order, 0 being
    // the first.
    GetSetPieceTaker(39, takerIndex);
    ball->SetSetPieceDelay(3);
    return 0;
}

// Chooses the taker for the attacking side: kind 37 for free kicks and goal kicks, 38 for corners,
// 39 for penalties and 40 for the kick-off, which also gets a second player. Both ids are cleared
// first, so 0 remains when nobody fits.
int TMatchEngine::GetSetPieceTaker(int kind, int index)
{
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    TBall& b = *ball;
    b.m_iSetPieceTaker = 0;
    b.m_iSetPieceBuddy = 0;
    // A side other than 1 or 2 gives a null club. Because of that branch the expression makes a
    // temporary pointer, which the const reference keeps alive until the method ends.
    const std::shared_ptr<TClub>& club = m_iAttackingTeam == 1 ? Club1 : (m_iAttackingTeam == 2 ? Club2 : nullptr);
    if (!club || !club->l_Squad) return 0;
    TPersonList& squad = *club->l_Squad;

    // The first squad member with a match player tells which way the side shoots. If there is none
    // the direction stays 0, and neither the own-box nor the own-half case below applies.
    int direction = 0;
    for (const TPersonPtr& person : squad)
        if (person && person->m_Player) {
            direction = person->m_Player->GetShootingDirection();
            break;
        }
    if (kind == 37) {
        const int box = b.CheckSetPieceInsideBox();
        // A spot in the side's own box belongs to its keeper, selection number 0, without regard
        // to EligibleTaker.
        if ((box == 1 && direction == -1) || (box == 2 && direction == 1)) {
            for (const TPersonPtr& person : squad)
                if (person && person->m_SelectionNo == 0) {
                    b.m_iSetPieceTaker = person->m_Id;
                    break;
                }
            return 0;
        }
        // In its own half the side lets a nearby player take the kick and leaves the squad order
        // untouched. A side shooting in direction 1 with the spot at z -400 ends here; z 0 goes on
        // to the sorted choice.
        if ((direction == -1 && b.m_iSetPieceZ > 0) || (direction == 1 && b.m_iSetPieceZ < 0)) {
            GetDistanceToNearestPlayer(float(b.m_iSetPieceX), float(b.m_iSetPieceZ), 0, b.m_iSetPieceTaker,
                                       m_iAttackingTeam, 0, 0);
            return 0;
        }
    }
    // The squad keeps the taker order from here on, as the choice made it.
    gPersonSortMode = kind == 40 ? 10 : kind;
    // The sort takes its key from the global mode set just above, so the two statements belong
    // together. Kick-offs use mode 10 and the opposite flag to the other kinds.
    SortPersonList(squad, kind != 40);
    int count = 0;
    for (const TPersonPtr& person : squad) {
        if (!person || !EligibleTaker(*person)) continue;
        if (kind == 40) {
            if (count == 0) b.m_iSetPieceTaker = person->m_Id;
            if (count == 1) {
                b.m_iSetPieceBuddy = person->m_Id;
                break;
            }
        } else {
            // The taker is overwritten until the index is reached, so a list that is too short
            // still yields its last eligible player. Index 2 with two eligible players gives the
            // second one.
            b.m_iSetPieceTaker = person->m_Id;
            if (count == index) break;
        }
        ++count;
    }
    return 0;
}

// Credits a goal in goal 1 or 2 and starts the celebration, which UpdatePlayStatus later ends.
// Skill challenges and the shoot-out branch off to their own scoring.
int TMatchEngine::GoalScored(int goal)
{
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    TBall& b = *ball;
    if (MatchType(*this) == 8) return ChallengeGoal(b, goal);

    PlaySound(soundGoal, channelGoal);
    Whistle(*this);
    Announce("GOAL!");
    PlayStatus = 8;
    iCelebrationTime = gMatchMillisecs;
    // The ball is handed to its last kicker for the celebration; UpdatePlayStatus sets this back
    // to 0 when the celebration time runs out.
    b.m_iControlledBy = b.m_iLastKickedBy;
    const TPlayerPtr kicker = TPlayer::SelectPlayerById(b.m_iLastKickedBy);
    if (kicker && kicker->m_Person) {
        kicker->m_Person->AddAbility(2, 1.0f);
        // Curl counts in either direction from a tenth of the maximum: with a cCurlMax of 5, both
        // 0.5 and -0.5 qualify.
        if (std::fabs(b.m_fCurlAmount) >= 0.1f * b.cCurlMax) kicker->m_Person->AddAbility(9, 0.5f);
    }
    if (teammode != 0 && localPlayer && kicker && kicker->m_team == localPlayer->m_team)
        TPlayer::ChangeLocalPlayer(kicker, 2000);

    // A shoot-out goal leaves here, so it adds nothing to the scorer's goals, the goal statistics
    // or the report below.
    if (half == 3) return DoShootOut(1);
    // Side 1 scores in goal 1 during half 1 and in goal 2 otherwise. Goal 2 in half 2 compares
    // false with false and gives side 1; goal 1 in half 2 gives side 2.
    const int scoring = (goal == 1) == (half == 1) ? 1 : 2;
    // SetUpCentre swaps this side, so the team that conceded kicks off.
    m_iAttackingTeam = scoring;
    AddStat(scoring == 1 ? 15 : 22, scoring, "", -1);

    const int yards = Rand(10, 20);
    b.m_iSetPieceZ = int(goal == 1 ? float(GoalLine1) - float(yards) * pitchscale : float(GoalLine2) + float(yards) * pitchscale);

    if (kicker && kicker->m_Person) {
        TPerson& scorer = *kicker->m_Person;
        const TPlayerPtr assister = TPlayer::SelectPlayerById(b.m_iAssistedBy);
        const int assisterId = assister && assister->m_Person ? assister->m_Person->m_Id : 0;
        // A kicker from the other side means an own goal: it goes to his own team's statistic, and
        // the last passer gets no assist, though his id still goes into the report.
        if (kicker->m_team == scoring) {
            ++scorer.m_MatchGoals;
            AddStat(16, scoring, scorer.GetKnownName(), -1);
            if (assister && assister->m_Person) {
                ++assister->m_Person->m_MatchAssists;
                AddStat(17, scoring, assister->m_Person->GetKnownName(), -1);
            }
            if (matchreport)
                matchreport->AddEvent(CEVENT_GOAL, matchmin, matchscore1, matchscore2, scorer.m_Id, assisterId,
                                      b.m_iPassCount, b.m_iLastKickType, b.m_iLastKickPower,
                                      int(kicker->m_DistanceToOppGoalWhenKicked));
        } else {
            AddStat(18, kicker->m_team, scorer.GetKnownName(), -1);
            if (matchreport)
                matchreport->AddEvent(CEVENT_OWNGOAL, matchmin, matchscore1, matchscore2, scorer.m_Id, assisterId,
                                      b.m_iPassCount, b.m_iLastKickType, b.m_iLastKickPower,
                                      int(kicker->m_DistanceToOwnGoalWhenKicked));
        }
    }
    const std::shared_ptr<TClub>& conceding = scoring == 1 ? Club2 : Club1;
    if (conceding) conceding->KeeperConcedes();
    b.SetSetPieceDelay(2);
    return 0;
}

// Scores a goal in a skill challenge by the distance of the user's shot. The play status stays in
// open play, so this can be called again while the same ball lies in the net.
int TMatchEngine::ChallengeGoal(TBall& b, int goal)
{
    if (b.m_iControlledBy == gMyPersonId || b.m_iPosWhenKickedZ >= GoalLine1 ||
        b.m_iTimeWhenKicked <= gLastCountedKickTime)
        return 0;
    // Storing the kick's time makes later calls for the same kick return above. It is stored
    // before the goal is looked at, so a ball in goal 2 uses up its kick too and just brings a new
    // ball.
    gLastCountedKickTime = b.m_iTimeWhenKicked;
    if (goal == 2) return b.NewBallPlease();
    const TPlayerPtr user = TPlayer::SelectPlayerById(gMyPersonId);
    // The distance is cut to a whole number and is worth at least 10: 23.7 gives 23, and 6 gives
    // 10.
    const int e = std::max(10, user ? int(user->m_DistanceToOppGoalWhenKicked) : 0);
    const bool header = b.m_iLastKickType >= 5 && b.m_iLastKickType <= 7;
    int points = 0;
    // Type 1 pays for any kind of kick, types 3 and 4 for shots other than headers, and types 5
    // and 6 double for headers. From a distance of 18 a header earns 36 in type 5 and nothing in
    // type 3.
    if (challenge_type == 1) points = e;
    else if ((challenge_type == 3 || challenge_type == 4) && !header) points = e;
    else if ((challenge_type == 5 || challenge_type == 6) && header) points = 2 * e;
    if (points > 0) {
        challenge_points += points;
        PlaySound(soundGoal, channelGoal);
    }
    return 0;
}
