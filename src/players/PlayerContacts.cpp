// Bodies on the pitch as discs: overlapping players pushed apart, the sliding tackle judged (no foul, a free
// kick, a yellow or a red card), the cards themselves and the injury a fall may bring.
#include <cmath>
#include <vector>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/ScreenMessageCall.h"
#include "base/UserIdentity.h"
#include "career/MatchReport.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/Match.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene3D.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

int MatchTypeNow() { return gMatchEngine && gMatchEngine->fixture ? gMatchEngine->fixture->m_MatchType : 0; }

int PersonId(const TPlayer& player) { return player.m_Person ? player.m_Person->m_Id : 0; }

// Whether the player takes part in contacts this step.
bool InContact(TPlayer& player, const TBall* ball)
{
    if (player.m_state == CSTATE_FALLEN || player.m_state == CSTATE_SENTOFF) return false;
    if (ball && PersonId(player) != 0 && PersonId(player) == ball->m_iSetPieceTaker) return false;
    // Only a keeper can hold the ball.
    return !player.IsKeeper() || !player.CheckKeeperHoldingBall();
}

void Shift(TPlayer& player, float dx, float dz)
{
    if (player.PlayerCelebrating()) return;
    PositionEntity(player.mesh, player.GetX() + dx, player.GetY(), player.GetZ() + dz);
}

void ReportFoul(int kind, const TPlayer& fouler, const TPlayer& victim)
{
    const TMatchEngine& e = *gMatchEngine;
    if (e.matchreport)
        e.matchreport->AddEvent(kind, e.matchmin, e.matchscore1, e.matchscore2, PersonId(fouler), PersonId(victim), 0,
                                0, 0, 0);
}

} // namespace

void TPlayer::CheckCollisions()
{
    if (!gMatchEngine || !gGameObjects) return;
    TMatchEngine& e = *gMatchEngine;
    if (e.half == 3 && e.PlayStatus != 8) return;
    if (e.PlayStatus == 9 || e.PlayStatus == 7) return;
    const TBall* ball = ActiveBall();
    // A player's place and whether he takes part, each read once and kept until something moves or changes
    // a player (a push, a foul, a wall); kept from step to step, so that a step allocates nothing. His person
    // and reach (the radius, doubled while sliding) are kept too: read again after every push, and the reach
    // after each contact question, which may change a keeper's state.
    struct TBody {
        TPlayer* player;
        const TPerson* person;
        float x, z, reach;
        bool placed;
        signed char contact;  // -1 not yet asked
    };
    // The bodies in contact, once every body has been asked since the last push, in list order: their places
    // side by side for the quick pass over the pairs while nothing moves, and where each body stands among them.
    struct TActive {
        size_t body;
        float x, z, reach;
        const TPerson* person;
    };
    static std::vector<TBody> bodies;
    static std::vector<TActive> active;
    static std::vector<size_t> activeAt;
    bodies.clear();
    active.clear();
    const auto reachOf = [](const TPlayer& player) {
        return player.radius * (player.m_state == CSTATE_SLIDING ? 2.0f : 1.0f);
    };
    for (TPlayer* player : GameObjectIndex().m_Players)
        if (player->obType == 2) bodies.push_back({player, player->m_Person.get(), 0, 0, reachOf(*player), false, -1});
    // How many bodies have been asked whether they take part since the last push, and whether the list of
    // those in contact is made.
    size_t asked = 0, belowQuiet = 0;
    bool activeMade = false;
    const auto forget = [&asked, &activeMade] {
        for (TBody& body : bodies) body.placed = false, body.contact = -1;
        asked = 0;
        activeMade = false;
        active.clear();
    };
    const auto refresh = [&reachOf] {
        for (TBody& body : bodies) body.person = body.player->m_Person.get(), body.reach = reachOf(*body.player);
    };
    const auto inContact = [ball, &reachOf, &asked](TBody& body) {
        if (body.contact < 0) {
            body.contact = InContact(*body.player, ball) ? 1 : 0;
            body.reach = reachOf(*body.player);
            ++asked;
        }
        return body.contact == 1;
    };
    // As GetX and GetZ read it, a place kept from the last reading asked for once.
    const auto place = [](TBody& body) {
        if (body.placed) return;
        const TPlayer& player = *body.player;
        const float* held = player.mesh ? HeldTopWorldPlace(*player.mesh) : nullptr;
        body.x = held ? held[0] : player.GetX();
        body.z = held ? held[2] : player.GetZ();
        body.placed = true;
    };
    // Whether the two overlap: the distance is never below either side's length, so a side as long as the
    // reach keeps them apart.
    const auto overlap = [](float m, float dx, float dz) {
        if (std::fabs(dx) >= m || std::fabs(dz) >= m) return false;
        return !(std::sqrt(dx * dx + dz * dz) >= m);
    };
    // A pair is judged the same both ways round while nothing moves: a pair met before in the other order,
    // with no push since the earlier player's turn began, stays apart again. The turns from quiet on began
    // after the last push.
    size_t quiet = 0;
    // Nothing the pass does changes the fixture's kind of match.
    const bool indoor = MatchTypeNow() == 6;
    for (size_t i = 0; i < bodies.size(); ++i) {
        TBody& pb = bodies[i];
        TPlayer* const p = pb.player;
        if (indoor && e.PlayStatus != 9) {
            float x = p->GetX(), z = p->GetZ();
            const float r = p->radius;
            if (x - r < e.SideLineL) x = e.SideLineL + r, p->vecVelocity.X = -p->vecVelocity.X;
            if (x + r > e.SideLineR) x = e.SideLineR - r, p->vecVelocity.X = -p->vecVelocity.X;
            if (z + r > e.GoalLine1) z = e.GoalLine1 - r, p->vecVelocity.Z = -p->vecVelocity.Z;
            if (z - r < e.GoalLine2) z = e.GoalLine2 + r, p->vecVelocity.Z = -p->vecVelocity.Z;
            PositionEntity(p->mesh, x, p->GetY(), z);
            forget();
            refresh();
            quiet = i;
        }
        if (!inContact(pb)) continue;
        size_t j = 0;
        // Every body asked since the last push: nobody's answer, place or reach changes until the next
        // push, so the pairs are sought among those in contact only, in the same order, and the first that
        // overlaps is pushed below.
        if (asked == bodies.size()) {
            if (!activeMade) {
                activeAt.resize(bodies.size());
                belowQuiet = 0;
                for (size_t k = 0; k < bodies.size(); ++k)
                    if (bodies[k].contact == 1) {
                        place(bodies[k]);
                        activeAt[k] = active.size();
                        if (k < quiet) ++belowQuiet;
                        active.push_back({k, bodies[k].x, bodies[k].z, bodies[k].reach, bodies[k].person});
                    }
                activeMade = true;
            }
            const float px = pb.x, pz = pb.z, reach = pb.reach;
            const TPerson* const person = pb.person;
            // The first in visiting order: those before quiet, then those after this body.
            const auto firstOverlap = [&](size_t from, size_t to) {
                for (size_t k = from; k < to; ++k) {
                    const TActive& other = active[k];
                    if (overlap(reach + other.reach, other.x - px, other.z - pz) && !(person && person == other.person))
                        return other.body;
                }
                return bodies.size();
            };
            j = firstOverlap(0, belowQuiet);
            if (j == bodies.size()) j = firstOverlap(activeAt[i] + 1, active.size());
        }
        for (; j < bodies.size(); ++j) {
            if (j == quiet && j < i) j = i;
            TBody& qb = bodies[j];
            TPlayer* const q = qb.player;
            if (q == p || (pb.person && pb.person == qb.person) || !inContact(qb)) continue;
            const float m = pb.reach + qb.reach;
            place(pb);
            place(qb);
            const float dx = qb.x - pb.x, dz = qb.z - pb.z;
            if (!overlap(m, dx, dz)) continue;
            const float d = std::sqrt(dx * dx + dz * dz);
            const float a = std::atan2(dz, dx);
            const float o = m - d;
            Shift(*p, -std::cos(a) * o, -std::sin(a) * o);
            Shift(*q, std::cos(a) * o, std::sin(a) * o);
            forget();
            if (p->m_team != q->m_team) {
                if (p->mass > q->mass) {
                    q->vecVelocity.X += p->vecVelocity.X;
                    q->vecVelocity.Z += p->vecVelocity.Z;
                } else if (p->mass < q->mass) {
                    p->vecVelocity.X += q->vecVelocity.X;
                    p->vecVelocity.Z += q->vecVelocity.Z;
                }
                q->CheckFoulOnOpponent(*p);
                p->CheckFoulOnOpponent(*q);
            }
            refresh();
            quiet = i + 1;
        }
    }
}

int TPlayer::CheckFoulOnOpponent(TPlayer& victim)
{
    if (!gMatchEngine || !m_Person) return 0;
    TMatchEngine& e = *gMatchEngine;
    if (e.PlayStatus != 1 || e.challenge_type > 0 || gMatchMillisecs > m_fallcount + 500) return 0;
    if (m_state != CSTATE_SLIDING) {
        WriteLog("NoFoul:Not Sliding");
        return 0;
    }
    victim.FallOver(1);
    TBall* ball = ActiveBall();
    if (ball && ball->m_iLastSlider == m_Person->m_Id && gMatchMillisecs < ball->m_iLastSlideTime + 1000) {
        WriteLog("NoFoul:I got the ball!");
        m_Person->AddAbility(19, 0.5f);
        return 0;
    }
    const float a = GetAngleBetween(float(m_facing), float(victim.m_facing), 1);
    const float b = GetBearing(GetX(), GetZ(), victim.GetX(), victim.GetZ());
    if (a > 110 && ball && ball->m_iControlledBy != 0 && ball->m_iControlledBy == PersonId(victim)) {
        WriteLog("NoFoul:face on");
        ball->Dribble(*this, 1);
        return 0;
    }
    m_Person->m_MatchFouls += 1;
    auto freeKick = [&](int card) { e.SetUpFreeKick(int(GetX()), int(GetZ()), 1, m_team, card); };
    auto yellow = [&] {
        m_Person->AddAbility(19, 1.0f);
        const int card = AddCard(1);
        freeKick(card);
        ReportFoul(m_Person->m_MatchYellows == 2 ? 10 : 9, *this, victim);
    };
    // Running at the victim: the bearing toward him against the bearing of his run, the heading negated.
    const bool fromBehind = m_DistanceToBall > 7.5f && a < 45 && GetAngleBetween(b, -direction, 1) < 45;
    if (victim.CleanThrough() || (fromBehind && Rand(1, 2) == 1)) {
        m_Person->AddAbility(19, 2.0f);
        const int card = AddCard(2);
        freeKick(card);
        ReportFoul(8, *this, victim);
    } else if (m_DistanceToBall > 7.5f || (m_DistanceToBall > 1.0f && a < 45)) {
        yellow();
    } else if (m_Person->m_MatchYellows == 0 && m_Person->m_MatchFouls > 3) {
        yellow();
    } else {
        m_Person->AddAbility(19, 1.0f);
        freeKick(1);
    }
    return 0;
}

int TPlayer::AddCard(int card)
{
    if (!gMatchEngine || !m_Person) return 1;
    TMatchEngine& e = *gMatchEngine;
    if (MatchTypeNow() >= 6) return 1;
    if ((m_team == 1 ? e.redcards1 : e.redcards2) >= 3) return 1;
    if (!ChannelPlaying(e.channelCrowd4)) e.channelCrowd4 = PlaySound(e.soundBoo, e.channelCrowd4);
    const std::string name = m_Person->GetKnownName();
    auto message = [](const char* key) {
        ShowScreenMessage(GetLocaleText(key), 5, 3, gScreenWidth / 2, gScreenHeight - 150, 0, 0, 1);
    };
    if (card == 1) {
        message("Yellow Card");
        m_Person->m_MatchYellows += 1;
        m_kickpower = 0;
        m_kicktype = 0;
        if (m_Person->m_MatchYellows == 2) {
            m_Person->m_MatchReds += 1;
            e.AddStat(21, m_team, name, -1);
            return 2;
        }
        e.AddStat(10, m_team, name, -1);
        return 1;
    }
    if (card == 2) {
        m_Person->m_MatchReds += 1;
        message("Red Card");
        e.AddStat(11, m_team, name, -1);
        m_kickpower = 0;
        m_kicktype = 0;
        return 2;
    }
    return 0;
}

int TPlayer::DoPossibleInjury()
{
    if (!gMatchEngine || !m_Person) return 0;
    TMatchEngine& e = *gMatchEngine;
    if ((m_team == 1 ? e.injuries1 : e.injuries2) > 2 || MatchTypeNow() >= 6) return 0;
    int n = int(e.cInjuryFreq);
    if (m_Person->m_Drugs > 0) n = int(e.cInjuryFreq / 3);
    if (m_Person->m_EnergyF < 30) n = int(e.cInjuryFreq / 2);
    if (Rand(n, 1) != 1) return 0;
    const int g = Rand(1, 100);
    int type = 1, length = Rand(1, 14);
    if (g == 100) type = 4, length = Rand(181, 365);
    else if (g > 90) type = 3, length = Rand(61, 180);
    else if (g > 50) type = 2, length = Rand(15, 60);
    if (m_Person->m_Id == gMyPersonId && gMyPersonId != 0 && type > 2) type = 2, length = Rand(15, 60);
    m_Person->m_InjuryType = type;
    m_Person->m_InjuryLength = length;
    m_Person->m_MatchInjured = 1;
    m_kickpower = 0;
    m_kicktype = 0;
    m_Person->m_EnergyF = 1.0f;
    m_SprintTank = 0;
    e.AddStat(13, m_team, m_Person->GetKnownName(), -1);
    return 0;
}
