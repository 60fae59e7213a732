// What a match player's body does with the ball and the pitch around him: which part of him touches the
// ball, the dribbler's way round the opponents on the engine's grid, and whether he can see a team-mate.
#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Person.h"
#include "match/Match.h"
#include "players/AStar.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

float Scale() { return gMatchEngine && gMatchEngine->pitchscale != 0 ? gMatchEngine->pitchscale : 1.0f; }

// The grid cell of a world point, kept on the grid.
void CellOf(float x, float z, int& column, int& row)
{
    const TMatchEngine& e = *gMatchEngine;
    const int cellX = std::max(1, e.astar_tsx), cellZ = std::max(1, e.astar_tsy);
    column = std::clamp(int((e.PitchWidth / 2 + x) / float(cellX)), 0, std::max(0, e.astar_cols - 1));
    row = std::clamp(int((e.PitchLength / 2 + z) / float(cellZ)), 0, std::max(0, e.astar_rows - 1));
}

// The first joint nearer the ball than the reach, in the order given. Joints of a body whose every joint is
// out of reach (as bound tells) are not measured.
TEntityPtr FirstWithin(const TEntityPtr& body, const TEntityPtr& ball, const TJointsBound& bound, float reach,
                       std::initializer_list<const TEntityPtr*> joints)
{
    const auto ownedByBody = [&body](const TEntityPtr* joint) {
        const TEntity& j = **joint;
        return j.m_Kind == TEntity::JOINT && !j.m_Owner.owner_before(body) && !body.owner_before(j.m_Owner);
    };
    if (bound.Beyond(reach) &&
        std::all_of(joints.begin(), joints.end(), [&](const TEntityPtr* joint) { return !*joint || ownedByBody(joint); }))
        return nullptr;
    for (const TEntityPtr* joint : joints)
        if (*joint && EntityDistance(*joint, ball) < reach) return *joint;
    return nullptr;
}

// The part of the player that touches the ball, once he is known to be the one nearest it.
[[gnu::noinline]] TEntityPtr NearestTouching(TPlayer& player, const TBall& ball, const TMatchEngine& e)
{
    if (player.IsKeeper() && player.CheckKeeperHoldingBall()) return player.m_RightHand;

    const TEntityPtr& body = ball.mesh;
    const TJointsBound bound = BoundJoints(player.mesh, body);
    if (player.IsKeeper() && !player.CheckBackPass()) {
        const float hands = float(int(ScaleByPitch(ball.cTouchingHands)));
        return FirstWithin(player.mesh, body, bound, hands,
                           {&player.m_RightHand, &player.m_LeftHand, &player.m_Head, &player.m_Hips, &player.m_Neck,
                            &player.m_Spine, &player.m_RightFoot, &player.m_LeftFoot, &player.m_RightLeg,
                            &player.m_LeftLeg});
    }
    if (player.PlayerHeading())
        return FirstWithin(player.mesh, body, bound, float(int(ScaleByPitch(ball.cTouchingHead))), {&player.m_Head});
    const float feet = float(int(ScaleByPitch(player.m_team == e.m_iAttackingTeam ? ball.cTouchingFeetWithBall
                                                                                   : ball.cTouchingFeetWithOutBall)));
    if (TEntityPtr part = FirstWithin(player.mesh, body, bound, feet,
                                      {&player.m_RightFoot, &player.m_LeftFoot, &player.m_RightLeg, &player.m_LeftLeg}))
        return part;
    return FirstWithin(player.mesh, body, bound, 0.75f * feet,
                       {&player.m_Head, &player.m_Hips, &player.m_Neck, &player.m_Spine});
}

} // namespace

int TPlayer::GetAStarXY(int& column, int& row, int mode) const
{
    column = row = 0;
    if (!gMatchEngine) return 0;
    float z = GetZ();
    if (mode == 1) z += std::min(20.0f, GetDistanceToByline(1)) * Scale() * float(GetShootingDirection());
    CellOf(GetX(), z, column, row);
    return 0;
}

int TPlayer::GetAStarXY_Dest(int& column, int& row) const
{
    column = row = 0;
    if (!gMatchEngine) return 0;
    CellOf(GetMetaX(), GetMetaZ(), column, row);
    return 0;
}

int TPlayer::FindPath()
{
    if (!gMatchEngine) return 0;
    FindDribblePath();
    KeepInHandZone();
    return 0;
}

int TPlayer::KeepInHandZone()
{
    const TBall* ball = ActiveBall();
    if (!gMatchEngine || !IsKeeper() || !ball || ball->m_iHeld == 0 || ball->m_iControlledBy != PersonId(*this))
        return 0;
    // A keeper walking the ball out stops inside the area where he may hold it (two yards inside the box
    // lines, half a yard more for his stride), so he lets it go when his hold says, not when he steps out.
    const TMatchEngine& e = *gMatchEngine;
    const float margin = ScaleByPitch(2.5f);
    m_desX = std::clamp(m_desX, e.PenBoxL + margin, std::max(e.PenBoxL + margin, e.PenBoxR - margin));
    if (GetGoalZ(0) == e.GoalLine1) m_desZ = std::max(m_desZ, e.PenBoxD1 + margin);
    else m_desZ = std::min(m_desZ, e.PenBoxD2 - margin);
    return 0;
}

int TPlayer::FindDribblePath()
{
    TMatchEngine& e = *gMatchEngine;
    if (GetDistanceToByline(1) < 50 || CleanThrough() || m_DistToNearestOpponentAhead < 7) return DoDribbling();
    const int columns = std::min(e.astar_cols, int(e.Grid.size()));
    const int rows = std::min(e.astar_rows, int(e.Grid[0].size()));
    // The walled border with nothing inside, made once for the grid's size and copied a column at a time.
    static decltype(e.Grid) blank{};
    static int blankColumns = -1, blankRows = -1;
    if (columns != blankColumns || rows != blankRows) {
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                blank[size_t(c)][size_t(r)] = c == 0 || r == 0 || c == columns - 1 || r == rows - 1 ? 1.0f : 0.0f;
        blankColumns = columns, blankRows = rows;
    }
    for (int c = 0; c < columns; ++c)
        std::copy_n(blank[size_t(c)].begin(), rows, e.Grid[size_t(c)].begin());
    // The search's inputs besides the blank grid: the opponents' cells walled in turn, then the two ends.
    static std::vector<int> inputs;
    inputs.clear();
    const int opponents = GetOpponentTeam();
    ForEachPlayer([&](TPlayer& other) {
        const int selectionNo = other.SelectionNo();
        if (other.m_team != opponents || selectionNo < 1 || selectionNo > 10 || other.m_state == CSTATE_SENTOFF)
            return false;
        int c = 0, r = 0;
        other.GetAStarXY(c, r, 0);
        e.Grid[size_t(c)][size_t(r)] = 1.0f;
        inputs.insert(inputs.end(), {c, r});
        other.GetAStarXY_Dest(c, r);
        e.Grid[size_t(c)][size_t(r)] = 1.0f;
        inputs.insert(inputs.end(), {c, r});
        return false;
    });
    int startColumn = 0, startRow = 0, targetColumn = 0, targetRow = 0;
    GetAStarXY(startColumn, startRow, 0);
    GetAStarXY(targetColumn, targetRow, 1);
    inputs.insert(inputs.end(), {startColumn, startRow, targetColumn, targetRow, columns, rows});
    // The last search, kept while the finder reads exactly this grid, walled as it is, without noise: the same
    // inputs then give the same path.
    static std::vector<int> lastInputs, lastCells;
    static int lastFound = 0, lastLength = 0;
    static bool lastKept = false;
    const bool wholeGrid = TPathfinder::MapCells == e.Grid[0].data() && TPathfinder::MapColumns == columns &&
                           TPathfinder::MapRows == rows && rows == int(e.Grid[0].size()) &&
                           TPathfinder::CostNoise == 0;
    inputs.push_back(TPathfinder::DiagonalMode);
    if (wholeGrid && lastKept && inputs == lastInputs) {
        TPathfinder::PathLength = lastLength;
        TPathfinder::PathCells = lastCells;
    } else {
        // Searched from the target back to the player, so the stored path begins at his own cell.
        lastFound = TPathfinder::FindPath(targetColumn, targetRow, startColumn, startRow);
        lastKept = wholeGrid;
        if (wholeGrid) {
            lastInputs = inputs;
            lastLength = TPathfinder::PathLength;
            lastCells = TPathfinder::PathCells;
        }
    }
    if (!lastFound || TPathfinder::PathLength < 2) return DoDribbling();
    const int c = TPathfinder::PathCells[2], r = TPathfinder::PathCells[3];
    m_desX = float(e.astar_tsx / 2 + c * e.astar_tsx) - e.PitchWidth / 2;
    m_desZ = float(e.astar_tsy / 2 + r * e.astar_tsy) - e.PitchLength / 2;
    return 0;
}

TEntityPtr TPlayer::CheckTouchingBall()
{
    const TBall* ball = ActiveBall();
    if (!gMatchEngine || !ball || !ball->mesh || !mesh) return nullptr;
    const TMatchEngine& e = *gMatchEngine;
    if (m_Encroaching || m_state == CSTATE_FALLEN) return nullptr;
    const int id = PersonId(*this);
    if (e.PlayStatus != 1) {
        if (e.PlayStatus == 8) return nullptr;
        if (m_state != CSTATE_SETPIECE || ball->m_iSetPieceTaker != id || id == 0 || m_kickpower <= 0) return nullptr;
        if (PlayerThrowing()) return m_RightHand;
    }
    const int now = gMatchMillisecs;
    if (now < ball->m_iCurlCountDown + 250) {
        if (ball->m_iLastTouchedBy == id) return nullptr;
        if (now < ball->m_iCurlCountDown + 150 && !IsKeeper() && m_state != CSTATE_SLIDING &&
            ball->m_iMatchPlayStatusWhenKicked != 7)
            return nullptr;
    }
    // Two players equally near both wait: the ball goes to the one who gets strictly nearer. The player last
    // found as near is asked first: he is the one most players find.
    if (!gGameObjects) return NearestTouching(*this, *ball, e);
    static size_t nearAt = 0;
    const std::vector<TPlayer*>& players = GameObjectIndex().m_Players;
    const auto asNear = [this](const TPlayer* other) {
        return other != this && other->m_DistanceToBall <= m_DistanceToBall;
    };
    if (nearAt < players.size() && asNear(players[nearAt])) return nullptr;
    for (size_t n = 0; n < players.size(); ++n) {
        if (asNear(players[n])) {
            nearAt = n;
            return nullptr;
        }
    }
    return NearestTouching(*this, *ball, e);
}

int TPlayer::CanSeeEntity(const TEntityPtr& entity) { return TSightLines(*this).CanSee(entity); }

int TSightLines::CanSee(const TEntityPtr& entity)
{
    TPlayer& viewer = m_Viewer;
    if (!gMatchEngine || !entity || !viewer.mesh) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const int vision = std::clamp(viewer.m_Person ? int(viewer.m_Person->m_AbVisionF / 2) : 10, 10, 50);
    const float px = viewer.GetX(), pz = viewer.GetZ();
    const float tx = EntityX(entity, 1), tz = EntityZ(entity, 1);
    if (GetDistance2D(px, pz, tx, tz) / Scale() > float(e.cMinvisionDistance + vision)) return 0;
    if (!m_Read) {
        const int opponents = viewer.GetOpponentTeam();
        ForEachPlayer([&](TPlayer& other) {
            const int selectionNo = other.SelectionNo();
            if (other.m_team != opponents || selectionNo < 1 || selectionNo > 10 || !other.PlayerOnFeet()) return false;
            const float metaX = other.GetMetaX(), metaZ = other.GetMetaZ();
            const float o = std::clamp(GetDistance2D(px, pz, metaX, metaZ) / Scale(), 1.5f, 4.0f);
            // Right beside him an opponent blocks nothing.
            if (o <= 1.5f) return false;
            const float spread = other.m_DistanceToGoalOwn < 15 ? 1.5f : (other.m_DistanceToGoalOwn < 30 ? 2.5f : 3.5f);
            m_Blockers.push_back({other.GetX(), other.GetZ(), metaX, metaZ, e.cPlayerRadius * o * spread});
            return false;
        });
        m_Read = true;
    }
    for (const TBlocker& other : m_Blockers)
        if (IsPointNearSegment(px, pz, tx, tz, other.x, other.z, other.r) ||
            IsPointNearSegment(px, pz, tx, tz, other.metaX, other.metaZ, 0.5f * other.r))
            return 0;
    return 1;
}
