// A footballer's small duties in a match: the shot count of a kick aimed at goal, the energy he loses while he
// runs, his call for the ball, and the assisted-pass ids cleared for all.
#include <algorithm>
#include <string>

#include "base/CareerOptions.h"
#include "base/FrameClock.h"
#include "base/UserIdentity.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/PlayerMatch.h"
#include "players/TPlayer.h"

namespace {

bool IsUser(const TPlayer& player) { return player.m_Person && gMyPersonId != 0 && player.m_Person->m_Id == gMyPersonId; }

} // namespace

int TPlayer::CheckShotStat()
{
    WriteLog("CheckShotStat");
    if (!gMatchEngine || !m_Person) return 0;
    TMatchEngine& e = *gMatchEngine;
    const float range = float(e.cMaxShootingDistance);
    if (m_DistanceToGoalOpp > 2 * range) return 0;
    if (m_kicktype == 2 && (m_DistanceToGoalOpp > range || m_kickpower < 25)) return 0;
    const TBall* ball = ActiveBall();
    if (e.half == 3 || (ball && ball->m_iBallQuickPassId >= 1)) return 0;
    WriteLog("CheckShotStat1");
    const int goalDirection = int(-GetBearing(GetX(), GetZ(), float(GetGoalX()), float(GetGoalZ(1))));
    WriteLog("KickDir:" + std::to_string(m_kickdirection));
    WriteLog("GoalDir:" + std::to_string(goalDirection));
    const float tolerance = CheckCrossZone() ? 5.0f : 25.0f;
    if (GetAngleBetween(m_kickdirection, float(goalDirection), 1) < tolerance) {
        WriteLog("CheckShotStat2");
        m_Person->m_MatchShots += 1;
        e.AddStat(2, m_team, m_Person->GetKnownName(), -1);
    }
    return 0;
}

int TPlayer::UpdateEnergy()
{
    if (!gMatchEngine || !m_Person) return 0;
    const TMatchEngine& e = *gMatchEngine;
    const bool user = IsUser(*this);
    const int matchType = e.fixture ? e.fixture->m_MatchType : 0;
    if (e.teammode == 0 && matchType >= 6 && !user) return 0;
    if (GetSpeed() <= 1.0f) return 0;
    float stamina = m_Person->m_AbStaminaF;
    if (user && gDifficulty == 1) stamina += 20;
    if (user && gDifficulty == 2) stamina += 10;
    stamina = std::clamp(stamina, 30.0f, 100.0f);
    if (e.cStaminaEffect <= 0) return 0;
    float loss = 0.0277f / (e.cStaminaEffect * stamina);
    if (joydevice && joydevice->b_sprinting) {
        if (!user || gDifficulty >= 3) loss *= 2.0f;
        else loss *= gDifficulty == 1 ? 1.5f : 1.75f;
    }
    if (IsKeeper()) loss *= 2.0f;
    m_Person->m_EnergyF = std::max(0.0f, m_Person->m_EnergyF - loss * float(GetTimeFactor()));
    return 0;
}

int TPlayer::DoCall()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& e = *gMatchEngine;
    // Drawn whether the channel plays or not: how long a sound lasts is the mixer's time, and the seeded draws
    // of the match must not follow it.
    const int pick = Rand(1, 3);
    if (ChannelPlaying(e.channelCalling)) return 0;
    const TSoundPtr& sound = pick == 1 ? e.soundCalling1 : pick == 2 ? e.soundCalling2 : e.soundCalling3;
    e.channelCalling = PlaySound(sound, e.channelCalling);
    return 0;
}

int TPlayer::ResetQuickIdPassAll()
{
    WriteLog("ResetQuickPassIdAll");
    if (!gGameObjects) return 0;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (object && object->obType == 2)
            if (auto* player = dynamic_cast<TPlayer*>(object.get())) player->m_iQuickPassId = 0;
    return 0;
}
