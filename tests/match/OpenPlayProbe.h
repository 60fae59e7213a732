// Open play until the referee's restarts exist: a probe that joins the match's objects last and, at every
// step, places a kick-off as the centre restart will (ball on the centre spot, status "Centre", taker and buddy
// of the side whose turn it is, two seconds of delay, every player on his place) once the ball has left the
// pitch or entered a goal; it logs every kick and every goalkeeper's action and keeps a digest of the ball's and
// every player's place and state.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/Club.h"
#include "data/Person.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "players/TPlayer.h"

class TOpenPlayProbe : public TGameObject {
public:
    struct TKick {
        int step = 0, kicker = 0, team = 0, kind = 0, power = 0, status = 0;
        int sideRank = 0;      // 1 when nobody of the kicker's side stood nearer the ball
        float distance = 0;    // yards from the kicker to the ball where it was kicked
        int keeperHeldMs = -1; // a keeper's release: how long he held the ball
        bool keeperInBox = false;  // and whether he still stood in his box clear of its edges, where he may keep it
        float speed = 0;       // the ball's speed the step after
        bool fromCrossZone = false;
        int nextTeam = 0;      // side of the next player to touch the ball, 0 while nobody has
    };
    struct TKeeperAction {
        int step = 0, keeper = 0;
        std::string what;  // "dive", "catch", "parry"
    };
    std::vector<TKick> kicks;
    std::vector<TKeeperAction> keeperActions;
    std::vector<uint64_t> digests;  // one a step
    int goals = 0, outs = 0, kickOffs = 0, steps = 0, slides = 0;
    bool keepDigests = true;

    static std::shared_ptr<TOpenPlayProbe> Join()
    {
        auto probe = std::make_shared<TOpenPlayProbe>();
        probe->mesh = CreatePivot();
        PositionEntity(probe->mesh, 0, -5000, 0);
        TGameObject::Register(probe);
        return probe;
    }

    void Update() override
    {
        const TBallPtr ball = TBall::SelectActiveBall();
        if (!gMatchEngine || !ball) return;
        TMatchEngine& e = *gMatchEngine;
        ++steps;
        if (steps == 1) {
            PlaceKickOff(e, *ball);
        } else {
            NoteKick(*ball);
            NoteKeepers(*ball);
            if (e.PlayStatus == 1 && LeftPlay(e, *ball)) PlaceKickOff(e, *ball);
        }
        if (keepDigests) digests.push_back(Digest(e, *ball));
    }
    void MoveAndGroove() override {}
    void Draw() override {}
    void DoText() override {}
    void AddReplayFrame(int) override {}
    void FreeObjectSpecifics() override {}

    int Count(int kind) const
    {
        int n = 0;
        for (const TKick& kick : kicks) n += kick.kind == kind ? 1 : 0;
        return n;
    }
    int CountKeeper(const std::string& what) const
    {
        int n = 0;
        for (const TKeeperAction& action : keeperActions) n += action.what == what ? 1 : 0;
        return n;
    }

private:
    int m_LastKickTime = -1;
    int m_HoldStart = -1, m_LastController = 0, m_LastToucher = 0;
    std::vector<std::pair<int, int>> m_States;  // person id, state at the last step
    int m_PendingSpeedKick = -1;

    static void Mix(uint64_t& hash, const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t n = 0; n < size; ++n) hash = (hash ^ bytes[n]) * 1099511628211ull;
    }
    static void MixFloat(uint64_t& hash, float value) { Mix(hash, &value, sizeof value); }
    static void MixInt(uint64_t& hash, int value) { Mix(hash, &value, sizeof value); }

    static uint64_t Digest(const TMatchEngine& e, const TBall& ball)
    {
        uint64_t hash = 14695981039346656037ull;
        for (float v : {ball.GetX(), ball.GetY(), ball.GetZ(), float(ball.vecVelocity.X), float(ball.vecVelocity.Y),
                        float(ball.vecVelocity.Z), ball.m_fCurlAmount})
            MixFloat(hash, v);
        for (int v : {ball.m_iControlledBy, ball.m_iLastTouchedBy, ball.m_iLastKickedBy, ball.m_iLastKickType,
                      ball.m_iHeld, e.PlayStatus})
            MixInt(hash, v);
        ForEachPlayer([&](TPlayer& p) {
            for (float v : {p.GetX(), p.GetY(), p.GetZ(), p.m_kickpower, p.m_desX, p.m_desZ}) MixFloat(hash, v);
            for (int v : {p.m_state, p.m_facing, p.m_kicktype, p.MyAnimSeq}) MixInt(hash, v);
            return false;
        });
        return hash;
    }

    static int PersonId(const TPlayer& p) { return p.m_Person ? p.m_Person->m_Id : 0; }

    void NoteKick(const TBall& ball)
    {
        if (m_PendingSpeedKick >= 0) {
            kicks[size_t(m_PendingSpeedKick)].speed = ball.GetSpeed();
            m_PendingSpeedKick = -1;
        }
        if (!kicks.empty() && kicks.back().nextTeam == 0 && ball.m_iLastTouchedBy != kicks.back().kicker &&
            ball.m_iLastTouchedBy > 0)
            if (const TPlayerPtr toucher = TPlayer::SelectPlayerById(ball.m_iLastTouchedBy))
                kicks.back().nextTeam = toucher->m_team;
        // A kick stamps the ball with the step's time; a dribble's touches do not.
        if (ball.m_iTimeWhenKicked == gMatchMillisecs && ball.m_iTimeWhenKicked != m_LastKickTime) {
            TKick kick;
            kick.step = steps;
            kick.kicker = ball.m_iLastKickedBy;
            kick.kind = ball.m_iLastKickType;
            kick.power = ball.m_iLastKickPower;
            kick.status = ball.m_iMatchPlayStatusWhenKicked;
            const TPlayerPtr kicker = TPlayer::SelectPlayerById(kick.kicker);
            if (kicker) {
                kick.team = kicker->m_team;
                kick.fromCrossZone = kicker->CheckCrossZone() == 1;
                const float own = GetDistance2D(kicker->GetX(), kicker->GetZ(), float(ball.m_iPosWhenKickedX),
                                                float(ball.m_iPosWhenKickedZ));
                kick.sideRank = 1;
                kick.distance = own / gMatchEngine->pitchscale;
                ForEachPlayer([&](TPlayer& p) {
                    if (&p != kicker.get() && p.m_team == kicker->m_team &&
                        GetDistance2D(p.GetX(), p.GetZ(), float(ball.m_iPosWhenKickedX), float(ball.m_iPosWhenKickedZ)) <
                            own - 1)
                        ++kick.sideRank;
                    return false;
                });
                if (kicker->IsKeeper() && m_HoldStart >= 0 && m_LastController == kick.kicker)
                {
                    kick.keeperHeldMs = gMatchMillisecs - m_HoldStart;
                    kick.keeperInBox = kicker->PlayerInBox() == 1 && kicker->CheckBackPass() == 0;
                }
            }
            kicks.push_back(kick);
            m_PendingSpeedKick = int(kicks.size()) - 1;
        }
        m_LastKickTime = ball.m_iTimeWhenKicked;
    }

    void NoteKeepers(const TBall& ball)
    {
        ForEachPlayer([&](TPlayer& p) {
            const int id = PersonId(p);
            int* last = nullptr;
            for (auto& [person, state] : m_States)
                if (person == id) last = &state;
            if (!last) {
                m_States.push_back({id, p.m_state});
                last = &m_States.back().second;
            }
            const int before = *last;
            *last = p.m_state;
            if (p.m_state == CSTATE_SLIDING && before != CSTATE_SLIDING) ++slides;
            if (!p.IsKeeper()) return false;
            if (p.m_state == CSTATE_DIVING && before != CSTATE_DIVING) keeperActions.push_back({steps, id, "dive"});
            if (ball.m_iControlledBy == id && m_LastController != id) keeperActions.push_back({steps, id, "catch"});
            if (ball.m_iLastTouchedBy == id && m_LastToucher != id && ball.m_iControlledBy != id &&
                p.m_kicktime == gMatchMillisecs)
                keeperActions.push_back({steps, id, "parry"});
            return false;
        });
        // The hold runs from the first step a keeper has the ball in his hands.
        if (ball.m_iHeld == 0 || ball.m_iControlledBy != m_LastController) m_HoldStart = -1;
        if (ball.m_iHeld != 0 && m_HoldStart < 0) m_HoldStart = gMatchMillisecs;
        m_LastController = ball.m_iControlledBy;
        m_LastToucher = ball.m_iLastTouchedBy;
    }

    bool LeftPlay(const TMatchEngine& e, const TBall& ball)
    {
        const float x = ball.GetX(), y = ball.GetY(), z = ball.GetZ(), h = ball.radius / 2;
        const float bar = e.goal1 ? MeshHeight(e.goal1) : ScaleByPitch(2.67f);
        const bool betweenPosts = float(e.GoalPostL) < x && x < float(e.GoalPostR) && y < bar;
        if (betweenPosts && (z - h > float(e.GoalLine1) || z + h < float(e.GoalLine2))) {
            ++goals;
            return true;
        }
        if (x + h < float(e.SideLineL) || x - h > float(e.SideLineR) || z - h > float(e.GoalLine1) ||
            z + h < float(e.GoalLine2)) {
            ++outs;
            return true;
        }
        return false;
    }

    void PlaceKickOff(TMatchEngine& e, TBall& ball)
    {
        ++kickOffs;
        e.PlayStatus = 7;
        TPlayer::ResetOffsideAll();
        ball.vecVelocity.SetXYZ(0, 0, 0);
        ball.m_iSetPieceX = ball.m_iSetPieceZ = 0;
        ball.m_iControlledBy = 0;
        ball.m_iHeld = 0;
        ball.m_fCurlAmount = 0;
        PositionEntity(ball.mesh, 0, ball.radius, 0);
        ResetEntity(ball.mesh);
        e.m_iAttackingTeam = e.m_iAttackingTeam == 1 ? 2 : 1;
        // The two highest selection numbers on the pitch take it, as the centre's taker order does.
        ball.m_iSetPieceTaker = ball.m_iSetPieceBuddy = 0;
        const std::shared_ptr<TClub>& club = e.m_iAttackingTeam == 1 ? e.Club1 : e.Club2;
        int best = -1, second = -1;
        if (club && club->l_Squad) {
            for (const TPersonPtr& person : *club->l_Squad) {
                const int no = person->m_SelectionNo;
                if (no >= 11 || person->m_MatchReds || person->m_MatchInjured) continue;
                if (no > best) {
                    second = best, ball.m_iSetPieceBuddy = ball.m_iSetPieceTaker;
                    best = no, ball.m_iSetPieceTaker = person->m_Id;
                } else if (no > second) {
                    second = no, ball.m_iSetPieceBuddy = person->m_Id;
                }
            }
        }
        ball.SetSetPieceDelay(2);
        ForEachPlayer([](TPlayer& p) {
            p.vecVelocity.SetXYZ(0, 0, 0);
            p.UpdateDestination();
            PositionEntity(p.mesh, p.m_desX, p.GetY(), p.m_desZ);
            ResetEntity(p.mesh);
            return false;
        });
    }
};
