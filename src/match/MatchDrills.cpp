// Training drills and skill challenges: the set pieces a training match asks for, the hall's walls, each
// challenge's set-up, the feeder's balls, the target's rings and the score, high score and skill gained at
// the end of a challenge.
#include "match/MatchEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "match/ConesAndDomes.h"
#include "match/Match.h"
#include "match/MatchGadgets.h"
#include "match/TBall.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "shell/ScreenMessage.h"

namespace {

// Without a fixture the type is 0, as in CheckMatchTime.
int MatchType(const TMatchEngine& engine) { return engine.fixture ? engine.fixture->m_MatchType : 0; }

float S(float yards) { return ScaleByPitch(yards); }

TPlayerPtr UserPlayer() { return gMyPersonId > 0 ? TPlayer::SelectPlayerById(gMyPersonId) : nullptr; }

// The first match player of the side other than the one asked for, else null.
TPlayer* FirstOfOtherSide(int side)
{
    TPlayer* found = nullptr;
    ForEachPlayer([&](TPlayer& player) {
        // Returning false goes on to the next player and true ends the search, so the first match
        // is kept.
        if (player.m_team != (side == 1 ? 2 : 1)) return false;
        found = &player;
        return true;
    });
    return found;
}

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

// Sets only the wanted spot; the callers follow it with TPlayer::QuickSetPositions to put the
// player there.
void PlaceUser(TPlayer& user, float x, float z)
{
    user.m_desX = x;
    user.m_desZ = z;
}

void PlaceBall(TBall& ball, float x, float z) { PositionEntity(ball.mesh, x, ball.radius, z); }

// Parks the ball 70 yards to the left, out of the way of the set-up; a null ball is ignored.
void BallAside(TBall* ball)
{
    if (ball) PlaceBall(*ball, S(-70), 0);
}

void PlaceTarget(const TMatchEngine& engine, float x, float z)
{
    if (engine.challenge_target[0]) PositionEntity(engine.challenge_target[0], x, 1, z);
}

// The ability a challenge trains, with its skill's text key; null for a number outside 1..12.
float* ChallengeAbility(TPerson& person, int challenge, const char*& skill)
{
    // Challenges come in pairs that share a skill: 1 and 2 give 1, 11 and 12 give 6. The pointer
    // leads into the person itself, so writing through it changes the ability.
    switch ((challenge + 1) / 2) {
    case 1: skill = "Set Pieces"; return &person.m_AbSetPieceF;
    case 2: skill = "Shooting"; return &person.m_AbShootingF;
    case 3: skill = "Heading"; return &person.m_AbHeadingF;
    case 4: skill = "Tackling"; return &person.m_AbTacklingF;
    case 5: skill = "Passing"; return &person.m_AbPassingF;
    case 6: skill = "Dribbling"; return &person.m_AbDribblingF;
    default: skill = ""; return nullptr;
    }
}

} // namespace

// Gives side a free kick where the ball lies by naming the other side as the offender. It does
// nothing unless PlayStatus is 1.
int TMatchEngine::TrainingFreeKick(int side)
{
    if (PlayStatus != 1) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    ++trainingFreeKicks;
    TBall& b = *ball;
    // A free kick in a penalty area would be a penalty: the ball moves out of the box first.
    if (b.BallInBox()) PlaceBall(b, b.GetX(), b.GetZ() > 0 ? float(PenBoxD1) - S(1) : float(PenBoxD2) + S(1));
    b.vecVelocity.SetXYZ(0, 0, 0);
    SetUpFreeKick(int(b.GetX()), int(b.GetZ()), 1, side == 1 ? 2 : 1);
    return 0;
}

// Gives side a corner at the goal line the other side defends, found from the shooting direction
// of one of that side's players.
int TMatchEngine::TrainingCorner(int side)
{
    if (PlayStatus != 1) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    ++trainingCorners;
    TPlayer* other = FirstOfOtherSide(side);
    int line = 0;
    if (other) {
        const int direction = other->GetShootingDirection();
        line = direction == -1 ? GoalLine1 : (direction == 1 ? GoalLine2 : 0);
        // A corner follows a last touch by the defending side, so one of its players is entered as
        // the last to touch and kick the ball.
        ball->m_iLastTouchedBy = ball->m_iLastKickedBy = PersonId(*other);
    }
    ball->vecVelocity.SetXYZ(0, 0, 0);
    SetUpCorner(line);
    return 0;
}

// Works through SetUpFreeKick: the ball is first put on the penalty spot in front of the other
// side's goal, and a foul by that side is then given there.
int TMatchEngine::TrainingPenalty(int side)
{
    if (PlayStatus != 1) return 0;
    const TBallPtr ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    ++trainingPenalties;
    TPlayer* other = FirstOfOtherSide(side);
    int offending = side == 1 ? 2 : 1;
    if (other) {
        const int direction = other->GetShootingDirection();
        if (direction == -1) PlaceBall(*ball, 0, float(PenSpot1));
        if (direction == 1) PlaceBall(*ball, 0, float(PenSpot2));
        ball->m_iLastTouchedBy = ball->m_iLastKickedBy = PersonId(*other);
        offending = other->m_team;
    }
    ball->vecVelocity.SetXYZ(0, 0, 0);
    SetUpFreeKick(int(ball->GetX()), int(ball->GetZ()), 1, offending);
    return 0;
}

// Clears what the last challenge left behind, then places ball, players, target and cones for
// challenge_type. Without a player for the user it stops after the clearing.
int TMatchEngine::SetUpChallenge()
{
    WriteLog("SetUpChallenge");
    // Must come before the switch, since TrainingFreeKick returns at once with any other status.
    PlayStatus = 1;
    TPlayer::ResetOffsideAll();
    TPlayer::ResetCelebrations();
    m_iAttackingTeam = 1;
    challenge_kicktime = 0;
    // Lets CheckTargetBounce judge a bounce again.
    challenge_bounce = 0;
    if (challenge_target[0]) PositionEntity(challenge_target[0], -S(1000), 100, 0);
    TScreenMessage::Clear();
    for (const TEntityPtr& target : challenge_target)
        if (target) HideEntity(target);

    const TPlayerPtr user = UserPlayer();
    if (!user) {
        WriteLog("SetUpChallenge: the user has no player in this challenge");
        return 0;
    }
    const TBallPtr ballPtr = TBall::SelectActiveBall();
    TBall* ball = ballPtr.get();
    const float line = float(GoalLine1);
    const auto showTarget = [this] {
        if (challenge_target[0]) ShowEntity(challenge_target[0]);
    };
    switch (challenge_type) {
    case 1:
        // The ball lies 20 to 34 yards from the goal line, up to 25 yards to either side of the
        // middle.
        if (ball) PlaceBall(*ball, S(float(Rand(-25, 25))), line - S(19) - S(float(Rand(1, 15))));
        TrainingFreeKick(1);
        TGameObject::UpdateAll();
        SkipToSetPiece();
        break;
    case 2:
        if (ball) ball->vecVelocity.SetXYZ(0, 0, 0);
        // Half of the attempts are corners, with the target 11 to 18 yards from the goal line; the
        // others are free kicks from farther out, with the target 13 to 30 yards from it.
        if (Rand(1, 2) == 1) {
            PlaceTarget(*this, S(float(Rand(-10, 10))), line - S(10) - S(float(Rand(1, 8))));
            SetUpCorner(GoalLine1);
        } else {
            PlaceTarget(*this, S(float(Rand(-15, 15))), line - S(12) - S(float(Rand(1, 18))));
            if (ball) PlaceBall(*ball, S(float(Rand(-35, 35))), S(float(Rand(1, 25))));
            TrainingFreeKick(1);
        }
        showTarget();
        TGameObject::UpdateAll();
        SkipToSetPiece();
        break;
    case 3:
    case 5:
        BallAside(ball);
        TGameObject::UpdateAll();
        PlaceUser(*user, 0, line - S(25));
        TPlayer::QuickSetPositions();
        TGameObject::UpdateAll();
        // NewBallPlease aims at the user, so he has to be in position before it is called.
        if (ball) ball->NewBallPlease();
        break;
    case 4:
    case 6:
        BallAside(ball);
        // Selection number 0 stands 5 yards off the goal line; numbers 1 to 4 form a row 20 yards
        // out, at 10 and 20 yards to each side of the middle.
        ForEachPlayer([&](TPlayer& player) {
            player.m_desZ = line - S(20);
            switch (player.SelectionNo()) {
            case 0: player.m_desX = 0, player.m_desZ = line - S(5); break;
            case 1: player.m_desX = S(20); break;
            case 2: player.m_desX = S(10); break;
            case 3: player.m_desX = -S(10); break;
            case 4: player.m_desX = -S(20); break;
            default: break;
            }
            return false;
        });
        // Has to follow the loop, which sets a wanted spot for the user as well.
        PlaceUser(*user, 0, line - S(25));
        TPlayer::QuickSetPositions();
        TGameObject::UpdateAll();
        if (ball) ball->NewBallPlease();
        break;
    case 7:
    case 8:
        BallAside(ball);
        PlaceUser(*user, 0, 0);
        TPlayer::QuickSetPositions();
        TGameObject::UpdateAll();
        for (int n = 0; n < 30; ++n) TCone::Create(0, 0, 0);
        if (const TBallPtr active = TBall::SelectActiveBall()) active->m_iControlledBy = gMyPersonId;
        break;
    case 9:
    case 10:
        for (int n = 0, cones = challenge_type == 9 ? 25 : 20; n < cones; ++n) TCone::Create(0, 0, 0);
        BallAside(ball);
        // The target lies at the centre of the pitch and the user starts 20 yards to its left.
        PlaceTarget(*this, 0, 0);
        showTarget();
        TGameObject::UpdateAll();
        PlaceUser(*user, -S(20), 0);
        TPlayer::QuickSetPositions();
        break;
    case 11:
    case 12:
        PlaceUser(*user, 0, 0);
        TPlayer::QuickSetPositions();
        TGameObject::UpdateAll();
        // A grid of six by six without the place at column 3, row 3, which makes 35 cones.
        for (int col = 1; col <= 6; ++col)
            for (int row = 1; row <= 6; ++row)
                if (col != 3 || row != 3) TCone::Create(1, col, row);
        for (int n = 0; n < 20; ++n) TDome::Create();
        break;
    default:
        break;
    }
    // The ring entities share the plain target's spot, so that CheckTargetBounce can show one in
    // its place without moving it.
    if (const TEntityPtr& target = challenge_target[0]) {
        const float tx = EntityX(target), tz = EntityZ(target);
        for (size_t n = 1; n < challenge_target.size(); ++n)
            if (challenge_target[n]) PositionEntity(challenge_target[n], tx, 1, tz);
    }
    return 0;
}

// Time allowed for a challenge: the better the user is at its skill, the less he gets. Without a
// user or an ability it stays at 100 seconds, or 50 for challenges 7 and 8.
int TMatchEngine::ChallengeSeconds(int challenge) const
{
    const TPlayerPtr user = UserPlayer();
    const char* skill = "";
    const float* ability = user && user->m_Person ? ChallengeAbility(*user->m_Person, challenge, skill) : nullptr;
    int seconds = 100;
    // Each ten that the ability exceeds costs 10 seconds. An ability of 35 passes 10, 20 and 30
    // and leaves 70; exactly 10 costs nothing; above 70 the time stays at 30.
    for (int above = 10; above <= 70 && ability && *ability > float(above); above += 10) seconds -= 10;
    return challenge == 7 || challenge == 8 ? seconds / 2 : seconds;
}

int TMatchEngine::DoChallengeScore()
{
    const TPlayerPtr local = TPlayer::SelectLocalPlayer();
    std::string text = GetLocaleText("Points") + ": " + std::to_string(challenge_points);
    // Equalling the stored score is not a new high score.
    if (GetDbInt("highscore", "challengescores", challenge_type) < challenge_points) {
        text += "   " + GetLocaleText("New High Score!");
        SetDbInt("challengescores", "highscore", challenge_points, challenge_type);
    }
    // A hundred points are worth one point of ability: 250 points give 2.5, and from 300 on the
    // gain stays at 3. A negative score takes nothing away.
    const float gain = std::clamp(float(challenge_points) / 100.0f, 0.0f, 3.0f);
    std::string tip;
    // The gain goes only to the user's own person, not to another player who happens to be the
    // local one.
    if (local && local->m_Person && PersonId(*local) == gMyPersonId) {
        const char* skill = "";
        if (float* ability = ChallengeAbility(*local->m_Person, challenge_type, skill)) {
            *ability += gain;
            tip = GetLocaleText(skill) + " +" + FloatToText(gain, 1);
        }
    } else {
        WriteLog("DoChallengeScore: the user has no player in this challenge");
    }
    ShowChallengeResult(tip, text);
    UpdateHumanTrainingData();
    return 0;
}

// Keeps the ball inside the hall by putting it back at a line it has crossed. The two axes are
// tested separately, so a ball in a corner is corrected on both.
int TMatchEngine::CheckIndoorBoundaries(const std::shared_ptr<TBall>& ball)
{
    if (!ball) return 0;
    TBall& b = *ball;
    const float h = b.radius / 2;
    const bool high = b.GetY() > (goal1 ? MeshHeight(goal1) : 0.0f);
    const float rest = b.BounceCoRest;
    const auto bounce = [&](double& v) {
        // Only above the goal's height is the speed turned round here, reduced by BounceCoRest: 10
        // with a rest of 0.6 becomes -6. Lower down, just the position changes.
        if (high) v = -v * rest;
    };
    if (b.GetX() - h < float(SideLineL)) {
        PositionEntity(b.mesh, float(SideLineL) + h, b.GetY(), b.GetZ());
        bounce(b.vecVelocity.X);
    }
    if (b.GetX() + h > float(SideLineR)) {
        PositionEntity(b.mesh, float(SideLineR) - h, b.GetY(), b.GetZ());
        bounce(b.vecVelocity.X);
    }
    if (b.GetZ() + h > float(GoalLine1)) {
        PositionEntity(b.mesh, b.GetX(), b.GetY(), float(GoalLine1) - h);
        bounce(b.vecVelocity.Z);
    }
    if (b.GetZ() - h < float(GoalLine2)) {
        PositionEntity(b.mesh, b.GetX(), b.GetY(), float(GoalLine2) + h);
        bounce(b.vecVelocity.Z);
    }
    return 0;
}

// Replaces the balls in play with a new one and kicks it to the user from the side of the pitch he
// is on. Challenges 1 and 2 start from set pieces and get no fed ball.
int TBall::NewBallPlease()
{
    WriteLog("NewBallPlease");
    TMatchEngine* engine = gMatchEngine.get();
    if (!engine || engine->challenge_type == 1 || engine->challenge_type == 2) return 0;
    const TPlayerPtr user = UserPlayer();
    if (!user) {
        WriteLog("NewBallPlease: the user has no player to feed");
        return 0;
    }
    const int kind = engine->challenge_type == 3 ? 2 : 3;
    // This ball may be among those killed, so the code below works on the newly created one.
    if (gGameObjects)
        for (const TGameObjectPtr& object : *gGameObjects)
            if (auto* ball = dynamic_cast<TBall*>(object.get())) ball->Kill();
    engine->challenge_kicktime = 0;
    if (const std::shared_ptr<TJoyDevice> device = engine->GetGlobalJoyDevice()) device->b_calling = 0;

    const TBallPtr fed = TBall::Create(1);
    TBall& b = *fed;
    b.m_iBallQuickPassId = gMyPersonId;
    const int edge = int(S(50));
    // Level with the user but within 50 yards of the centre; the random shift of up to 50 is in
    // world units, not yards, and is added after the limit.
    const int z = std::clamp(int(user->GetZ()), int(S(-50)), edge) + Rand(-50, 50);
    const int x = user->GetX() > 0 ? int(S(52)) : int(S(-52));
    PositionEntity(b.mesh, float(x), b.radius, float(z));
    ResetEntity(b.mesh);

    float mx = user->GetMetaX(), mz = user->GetMetaZ();
    user->ValidatePitchPosition(mx, mz, 4);
    const float l = GetDistance2D(b.GetX(), b.GetZ(), mx, mz);
    // Power grows with the distance to the user's meta position. A distance of 300 at a TopSpeed
    // of 100 gives 3; kind 3 makes that 4.5 in challenges 5 and 6 and 2.25 in the others.
    float power = l / b.TopSpeed;
    if (kind == 3) power *= engine->challenge_type == 5 || engine->challenge_type == 6 ? 1.5f : 0.75f;
    // The ball is kicked in the user's name, so kind, power and direction are stored in his fields
    // before Kick is called with him.
    user->m_kicktype = kind;
    user->m_kickpower = power + RndF(-0.5f, 0.5f);
    b.vecVelocity.X = 0;
    b.vecVelocity.Z = 0;
    user->m_kickdirection = -GetBearing(b.GetX(), b.GetZ(), mx, mz);
    b.Kick(*user, kind, 0);
    return 0;
}

// Scores the bounce of the active ball on the target, in matches of type 8 only.
int TBall::CheckTargetBounce()
{
    TMatchEngine* engine = gMatchEngine.get();
    if (!engine || !m_bActiveBall || MatchType(*engine) != 8) return 0;
    // Ignores a bounce less than 500 ms after m_iCurlCountDown, a ball kicked from beyond either
    // side line and any bounce after the first one judged.
    if (gMatchMillisecs < m_iCurlCountDown + 500 || std::abs(m_iPosWhenKickedX) > engine->SideLineR ||
        engine->challenge_bounce != 0)
        return 0;
    // Set before the distance is known, so a bounce off the target uses up the attempt too.
    engine->challenge_bounce = 1;
    const TEntityPtr& target = engine->challenge_target[0];
    if (!target) return 0;
    const float tx = EntityX(target), tz = EntityZ(target);
    const float h = GetDistance2D(tx, tz, GetX(), GetZ());
    // Ring 1 is the innermost, and 0 means off the target. The number is also the index in
    // challenge_target of the entity shown for that ring.
    const int ring = h < S(1.4f) ? 1 : (h < S(2.9f) ? 2 : (h < S(4.7f) ? 3 : 0));
    if (ring > 0) {
        HideEntity(target);
        if (engine->challenge_target[size_t(ring)]) ShowEntity(engine->challenge_target[size_t(ring)]);
        engine->challenge_targethighlight = gMatchMillisecs;
    }
    const float kicked = GetDistance2D(tx, tz, float(m_iPosWhenKickedX), float(m_iPosWhenKickedZ));
    // A kick from 250 units away at a pitchscale of 1 counts as 25.
    const int distance = std::max(0, int(kicked / engine->pitchscale / 10));
    WriteLog("distancepoints: " + std::to_string(distance));
    int points = 0;
    // The rings are worth 30, 20 and 10 from the inside out.
    if (ring > 0 && engine->challenge_type == 2) points = 40 - 10 * ring;
    // The ring multiplies the distance: from 25 away, ring 1 earns 75 and ring 3 earns 25.
    if (ring > 0 && engine->challenge_type == 10) points = (4 - ring) * distance;
    if (points == 0) return 0;
    PlaySound(engine->snd_ChallengeTarget, engine->channelTraining);
    // DoChallengeScore turns this total into the high score and the gain in skill.
    engine->challenge_points += points;
    TScreenMessage::Create("+" + std::to_string(points), 3, 2, int(GetScreenX()), int(GetScreenY()), 1, 1, -1);
    return 0;
}
