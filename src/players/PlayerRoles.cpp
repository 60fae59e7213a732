// Each step's measurements of every match player (distances and directions to the ball, goals and
// opponents), the roles of each side (one chaser, a coverer, the dribbler, set-piece takers), pass targets,
// and the hand-over of the user's control from one player to another.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/FrameClock.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/Formation.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

int gLastEnergySecond = 0;
int gSwitchCycle = 0;
int gLastManualSwitchMs = 0;

float SortKey(const TPlayer& player, int mode)
{
    switch (mode) {
    case CSORT_DISTANCETOBALL: return player.m_DistanceToBall;
    case CSORT_DISTANCETOMETABALL: return player.m_DistanceToMetaBall;
    case CSORT_PASSPOTENTIAL: return player.m_PassPotential;
    case CSORT_DISTANCETOINTERCEPT: return player.m_DistanceToIntercept;
    default: return float(player.SelectionNo());
    }
}

// Equal keys keep the list's order, so a seeded match plays the same every run.
void SortPlayers(std::vector<TPlayerPtr>& players, int mode)
{
    gPlayerSortMode = mode;
    const auto before = [mode](const TPlayer& a, const TPlayer& b) {
        const float ka = SortKey(a, mode), kb = SortKey(b, mode);
        if (ka != kb) return ka < kb;
        return mode == CSORT_PASSPOTENTIAL && a.m_DistanceToBall < b.m_DistanceToBall;
    };
    // An insertion sort: a side is eleven players, and it needs no buffer.
    for (size_t i = 1; i < players.size(); ++i)
        for (size_t j = i; j > 0 && before(*players[j], *players[j - 1]); --j) std::swap(players[j], players[j - 1]);
}

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

int FormationLine(const TPlayer& player)
{
    if (player.IsKeeper()) return CFORMPOS_GOALKEEPER;
    const auto club = player.GetClub();
    if (!club || !club->m_Formation) return CFORMPOS_ANY;
    return club->m_Formation->GetPosFromSelectionNo(player.SelectionNo());
}

// A side's goal (GetGoalX) and goal lines (GetGoalZ 0 and 1), the same for each of its players while the roles are handed out.
struct TGoalLines {
    int x = 0, own = 0, attacked = 0;
    static TGoalLines Of(const TPlayer& player) { return {player.GetGoalX(), player.GetGoalZ(0), player.GetGoalZ(1)}; }
};

// A player of a side as the roles are handed out: his list entry, for a handle where one is needed, and his
// distance to the ball's marker, the key the side is sorted by.
struct TSideMember {
    TPlayer* player;
    const TGameObjectPtr* object;
    float key;
};

// By distance to the ball's marker, as SortPlayers sorts in that mode: equal keys keep the list's order.
void SortSide(std::vector<TSideMember>& side)
{
    gPlayerSortMode = CSORT_DISTANCETOMETABALL;
    for (size_t i = 1; i < side.size(); ++i)
        for (size_t j = i; j > 0 && side[j].key < side[j - 1].key; --j) std::swap(side[j], side[j - 1]);
}

// ballAtCentre: the ball within three yards of the centre spot both ways, which nothing changes while the
// roles are handed out; lines: his side's.
void PassPotential(TPlayer& player, const TBall& ball, bool ballAtCentre, TGoalLines lines)
{
    const TMatchEngine& e = *gMatchEngine;
    float& p = player.m_PassPotential;
    p = 0;
    const int status = e.PlayStatus;
    if (status >= 6 && status <= 10) {
    } else if (status == 2) {
        p += player.m_DistanceToBall - 2 * player.m_DistToNearestOpponent;
    } else if (status == 3) {
        p -= 2 * player.m_DistToNearestOpponent;
        if (player.m_OffSide) p += 2 * player.m_DistanceToBall;
    } else {
        const float O = e.cDistanceToOpponentImportance, G = e.cDistanceToGoalImportance, B = e.cDistanceToBallImportance;
        if (player.m_DistanceToBall > 4 && player.m_DistToNearestOpponent < 5) p += O;
        if (player.m_DistToNearestOpponentAhead >= 4) p -= O;
        if (player.m_DistToNearestOpponentAhead > 8) p -= O;
        if (player.m_DistToNearestOpponentAhead > 12) p -= O;
        // GetDistanceToByline of both lines, from one reading of his place.
        const float z = player.GetZ(), s = e.pitchscale != 0 ? e.pitchscale : 1.0f;
        const float own = std::fabs(float(lines.own) - z) / s;
        const float attacked = std::fabs(float(lines.attacked) - z) / s;
        for (float limit : {60.0f, 50.0f, 36.0f, 18.0f})
            if (own < limit) p += G;
        for (float limit : {50.0f, 36.0f, 18.0f})
            if (attacked < limit) p -= G;
        if (player.m_DistanceToGoalOpp < 16) p -= G;
        if (ball.m_iControlledBy > 0 && ball.m_iControlledBy == PersonId(player)) {
            p -= 3 * B;
        } else {
            if (player.m_DistanceToBall < 30) p -= B;
            if (player.m_DistanceToBall < 15) p -= B;
            if (player.m_DistanceToBall < 5) p += B;
            if (player.m_DistanceToBall < 2.5f) p += B;
            if (player.m_GoalSide == 0) p -= B;
            if (player.m_OffSide) p = 1000;
        }
        if (!player.PlayerOnFeet()) p = 1000;
    }
    if (ballAtCentre) p -= float(Rand(1, 5));
    if (player.m_controller == 0) {
        const float B = e.cDistanceToBallImportance;
        if (e.localPlayer && e.localPlayer->joydevice && e.localPlayer->joydevice->b_calling) p -= 2 * B;
        if (e.quickmatch == 0) {
            if (player.m_teammaterelationship < 33) p += B;
            if (player.m_teammaterelationship < 66) p += B;
            else p -= B;
        }
    }
}

// holder: the player the ball's controller names (CheckEitherKeeperHasBall's), null for none.
void HandOutRoles(std::vector<TSideMember>& side, int team, const TBall& ball, const TPlayer* holder)
{
    TMatchEngine& e = *gMatchEngine;
    SortSide(side);
    int order = 1;
    int chasers = holder && holder->m_team == team ? 2 : 0;
    bool coverer = false, met = false;
    const bool keeperHasBall = holder && holder->IsKeeper();
    float ballX = 0, ballZ = 0;
    ball.GetXZ(ballX, ballZ);
    const float near = ScaleByPitch(3);
    const bool ballAtCentre = std::fabs(ballX) < near && std::fabs(ballZ) < near;
    // Every player of the side has the side's goal lines.
    const TGoalLines lines = side.empty() ? TGoalLines{} : TGoalLines::Of(*side.front().player);
    for (const TSideMember& member : side) {
        TPlayer* const player = member.player;
        const int id = PersonId(*player);
        const bool controls = ball.m_iControlledBy > 0 && ball.m_iControlledBy == id;
        if (e.localPlayer && e.teammode == 1 && player->m_team == e.localPlayer->m_team && e.PlayStatus == 1) {
            if (player == e.localPlayer.get()) met = true;
            else if (!met) {
                if (controls || !player->IsKeeper())
                    met = TPlayer::ChangeLocalPlayer(TPlayerPtr(*member.object, player), 2000) != 0;
            } else {
                player->m_controller = 2;
            }
        }
        switch (player->m_state) {
        case CSTATE_FALLEN:
        case CSTATE_SLIDING:
        case CSTATE_JUMPINGHEADER:
        case CSTATE_DIVINGHEADER:
        case CSTATE_SENTOFF: player->m_DistanceOrder = 99; break;
        case CSTATE_DIVING:
        case CSTATE_JUMPING:
        case CSTATE_CATCHING: break;
        default:
            player->m_DistanceOrder = order++;
            player->m_state = CSTATE_FORMATION;
            if (e.PlayStatus == 1) {
                if (!keeperHasBall && !player->IsKeeper()) {
                    if (ball.m_iSetPieceKickedBy != id && chasers < 1) {
                        player->m_state = CSTATE_CHASING;
                        ++chasers;
                    } else if (!coverer && e.m_iAttackingTeam != team && player->m_DistanceToGoalOwn < 60 &&
                               (player->m_GoalSide != 0 || FormationLine(*player) == CFORMPOS_MIDFIELD) &&
                               (FormationLine(*player) != CFORMPOS_DEFENCE || player->m_DistanceToGoalOwn < 30) &&
                               player->m_DistanceToBall < 20) {
                        player->m_state = CSTATE_COVERING;
                        coverer = true;
                    }
                }
                if (controls) player->m_state = CSTATE_DRIBBLING;
            } else if (e.PlayStatus == 8) {
                player->m_state = team == e.m_iAttackingTeam ? CSTATE_CELEBRATE : CSTATE_COMMISERATE;
            } else if (id != 0 && (ball.m_iSetPieceTaker == id || ball.m_iSetPieceBuddy == id)) {
                player->m_state = CSTATE_SETPIECE;
            }
            break;
        }
        if (player->m_state == CSTATE_CHASING && e.challenge_type == 4) player->m_state = CSTATE_FORMATION;
        PassPotential(*player, ball, ballAtCentre, lines);
    }
}

} // namespace

int TPlayer::UpdatePlayerFundamentals()
{
    TBall* ball = ActiveBall();
    if (!ball || !gMatchEngine || !gGameObjects) return 0;
    TMatchEngine& e = *gMatchEngine;
    const float s = e.pitchscale != 0 ? e.pitchscale : 1.0f;
    // Kept between steps, so a step allocates nothing once the squads are on.
    static std::vector<TSideMember> sides[2];
    sides[0].clear();
    sides[1].clear();
    // Every player's place, read once: nothing below moves a player before the roles are handed out. The
    // lists of each side (team 0, 1 or 2) keep the game-object list's order, and hold only the players the
    // nearest-opponent questions count: for the nearest ahead, those with a person and a selection number
    // under 11 (neither changes below); for the nearest, those NearestCandidate lets count, sorted out again
    // after a fall, which may injure.
    static std::vector<TPlayerPlace> places[3];
    static std::vector<const TPlayer*> players[3];
    for (int team = 0; team < 3; ++team) places[team].clear(), players[team].clear();
    const auto counts = [](const TPlayer& player) {
        return player.m_team >= 0 && player.m_team <= 2 && TMatchEngine::NearestCandidate(&player, player.m_team, 0, 1);
    };
    ForEachPlayer([&counts](TPlayer& player) {
        if (player.m_team < 0 || player.m_team > 2) return false;
        if (player.m_Person && player.SelectionNo() < 11)
            places[player.m_team].push_back({&player, player.GetX(), player.GetZ()});
        if (counts(player)) players[player.m_team].push_back(&player);
        return false;
    });
    const auto sortOut = [&counts] {
        for (int team = 0; team < 3; ++team) players[team].clear();
        ForEachPlayer([&counts](TPlayer& player) {
            if (counts(player)) players[player.m_team].push_back(&player);
            return false;
        });
    };
    // Each side's goal lines, which depend on the side alone; asked of its first player.
    TGoalLines lines[3];
    bool linesKnown[3] = {false, false, false};
    const auto goalLines = [&](const TPlayer& player) {
        if (player.m_team < 0 || player.m_team > 2) return TGoalLines::Of(player);
        if (!linesKnown[player.m_team]) lines[player.m_team] = TGoalLines::Of(player), linesKnown[player.m_team] = true;
        return lines[player.m_team];
    };
    // The ball's place, its marker's and what a chase of it reads, read once for every player: nothing below
    // moves the ball (read again after a fall all the same).
    float bx = 0, bz = 0, metaX = 0, metaZ = 0;
    bool metaOnBall = false;
    TInterceptTarget chased;
    const auto readBall = [&] {
        bx = ball->GetX(), bz = ball->GetZ(), metaX = ball->GetMetaX(), metaZ = ball->GetMetaZ();
        const float ballPlace[2] = {bx, bz}, metaPlace[2] = {metaX, metaZ};
        metaOnBall = std::memcmp(ballPlace, metaPlace, sizeof ballPlace) == 0;
        chased = TInterceptTarget::Of(*ball);
    };
    readBall();
    for (const TGameObjectPtr& object : *gGameObjects) {
        TPlayer* const player = object ? object->AsPlayer() : nullptr;
        if (!player) continue;
        // His place, read once for every question below (none of them moves him).
        float px = 0, pz = 0;
        player->GetXZ(px, pz);
        // DistanceToBallFrom, with the scale read once.
        player->m_DistanceToBall = GetDistance2D(px, pz, bx, bz) / s;
        if (e.PlayStatus == 1 && player->m_Person && ball->m_iControlledBy == player->m_Person->m_Id &&
            player->m_DistanceToBall > 5.0f)
            ball->m_iControlledBy = 0;
        player->m_DistanceToMetaBall =
            metaOnBall ? player->m_DistanceToBall : GetDistance2D(px, pz, metaX, metaZ) / s;
        float interceptX = 0, interceptZ = 0;
        player->GetInterceptOf(chased, interceptX, interceptZ);
        player->m_DistanceToIntercept = GetDistance2D(px, pz, interceptX, interceptZ) / s;
        player->m_DirectionToBall = TPlayer::DirectionToBallFrom(px, pz, bx, bz);
        // A meta ball on the ball, bit for bit, lies the same way.
        player->m_DirectionToMetaBall = metaOnBall ? player->m_DirectionToBall
                                                   : TPlayer::DirectionToBallFrom(px, pz, metaX, metaZ);
        player->m_GoalSide = player->GoalsideAt(pz, bz);
        // DistanceFromGoalAt of both goals, with the scale read once.
        const TGoalLines goals = goalLines(*player);
        const float goalX = float(goals.x);
        player->m_DistanceToGoalOpp = GetDistance2D(px, pz, goalX, float(goals.attacked)) / s;
        player->m_DistanceToGoalOwn = GetDistance2D(px, pz, goalX, float(goals.own)) / s;
        int opponentId = 0, goalside = 0, nearest = 0;
        const int opponents = player->GetOpponentTeam();
        e.GetDistancesToNearestPlayer(players[opponents], px, pz, goalside, nearest, opponentId, opponents, 0, 1, true);
        player->m_DistToNearestOpponentGoalside = float(goalside);
        player->m_DistToNearestOpponent = float(nearest);
        player->m_NearestOpponentId = opponentId;
        player->m_DistToNearestOpponentAhead = player->GetDistanceOfNearestOpponentAheadAt(places[opponents], px, pz);
        player->UpdateOffSide(0);
        if (player->m_Person) player->m_Person->UpdateMatchRating(e.matchmin, e.matchscore1, e.matchscore2, player->m_team);
        if (e.matchsec != gLastEnergySecond) player->UpdateEnergy();
        if (e.PlayStatus == 1 && Rand(1, 200) == 1 && player->m_Person) {
            const int alcohol = std::max(1, int(player->m_Person->m_Alcohol));
            if (Rand(1, alcohol) > Rand(20, 200)) {
                player->FallOver(1);
                sortOut();
                readBall();
            }
        }
        if (player->m_team == 1 || player->m_team == 2)
            sides[player->m_team - 1].push_back({player, &object, player->m_DistanceToMetaBall});
    }
    gLastEnergySecond = e.matchsec;
    // Whom the ball's controller names, asked once for both sides: handing out roles moves no ball.
    const TPlayer* holder = ball->m_iControlledBy > 0 ? PlayerById(ball->m_iControlledBy) : nullptr;
    HandOutRoles(sides[0], 1, *ball, holder);
    HandOutRoles(sides[1], 2, *ball, holder);
    sides[0].clear();
    sides[1].clear();
    for (int team = 0; team < 3; ++team) places[team].clear(), players[team].clear();
    return 0;
}

int TPlayer::ChangeLocalPlayer(const TPlayerPtr& player, int delay)
{
    if (gMyClubId == 0 || !gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    if (!player) {
        WriteLog("LocalPlayer set to null");
        if (e.localPlayer) e.localPlayer->m_controller = 2;
        e.localPlayer = nullptr;
        return 0;
    }
    if (player->m_state == CSTATE_SENTOFF) return 0;
    const TBall* ball = ActiveBall();
    const auto takeOver = [&]() {
        e.localPlayer = player;
        player->m_controller = 0;
        player->m_ChangeTime = gMatchMillisecs;
        if (player->joydevice) player->joydevice->ResetKicks();
        player->m_kicktype = 0;
        player->m_kickpower = 0;
        return 1;
    };
    // Without a player in the user's hands the one asked for takes over at once.
    if (!e.localPlayer) return takeOver();
    const TPlayerPtr old = e.localPlayer;
    if (ball && ball->m_iControlledBy > 0 && ball->m_iControlledBy == PersonId(*old)) return 0;
    const bool newHasBall = ball && ball->m_iControlledBy > 0 && ball->m_iControlledBy == PersonId(*player);
    if (gMatchMillisecs > old->m_ChangeTime + delay || newHasBall) {
        if (old == player) return 0;
        old->m_controller = 2;
        if (old->joydevice && player->joydevice) {
            player->joydevice->b_calling = old->joydevice->b_calling;
            old->joydevice->b_calling = 0;
        }
        return takeOver();
    }
    return 0;
}

int TPlayer::SelectNewLocalPlayer()
{
    if (gMyClubId == 0 || !gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    const TBall* ball = ActiveBall();
    if (e.localPlayer && ball && ball->m_iControlledBy > 0 && ball->m_iControlledBy == PersonId(*e.localPlayer)) return 0;
    if (!e.localPlayer) {
        const auto club = e.Club1 && e.Club1->m_Id == gMyClubId ? e.Club1 : e.Club2;
        if (club && club->l_Squad) {
            for (const auto& person : *club->l_Squad) {
                if (!person->m_Player || person->m_SelectionNo <= 0) continue;
                if (person->m_Player->m_state != CSTATE_SENTOFF) ChangeLocalPlayer(person->m_Player, 0);
                break;
            }
        }
        if (!e.localPlayer) return 0;
    }
    std::vector<TPlayerPtr> candidates;
    for (const TPlayerPtr& player : AllPlayers())
        if (player->m_team == e.localPlayer->m_team && !player->IsKeeper() && player->m_state != CSTATE_SENTOFF &&
            player != e.localPlayer && player->PlayerOnFeet())
            candidates.push_back(player);
    SortPlayers(candidates, CSORT_DISTANCETOMETABALL);
    ++gSwitchCycle;
    if (gMatchMillisecs > gLastManualSwitchMs + 2000) gSwitchCycle = 1;
    if (gSwitchCycle > 2) gSwitchCycle = 1;
    int index = 1;
    for (const TPlayerPtr& candidate : candidates) {
        if (e.PlayStatus == 2 && ball && ball->m_iSetPieceTaker == PersonId(*candidate)) continue;
        if (index == gSwitchCycle) {
            gLastManualSwitchMs = gMatchMillisecs;
            ChangeLocalPlayer(candidate, 0);
            break;
        }
        ++index;
    }
    return 0;
}
