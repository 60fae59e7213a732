// A whole match between two computer sides, headless at the fixed step: kick-off to full time, through the
// tunnel at half time as the match screen's Play resumes it, with the figures it ends on and, when asked, each
// step's time and digests of every step's places and states and of the event log. It plays as a quick match,
// which commits nothing to the career.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "career/MatchReport.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "platform/Random.h"
#include "players/TPlayer.h"

struct TWholeMatchFigures {
    bool finished = false;  // the match reached full time
    int steps = 0, minute = 0;
    int goals[2] = {0, 0}, shots[2] = {0, 0}, onTarget[2] = {0, 0}, possession[2] = {0, 0};
    int fouls = 0, yellows = 0, reds = 0, corners = 0, offsides = 0, injuries = 0, penalties = 0;
    std::vector<float> stepMicros;  // one a step, when asked
    uint64_t digest = 14695981039346656037ull;  // of every step's places and states, when asked
    uint64_t eventDigest = 14695981039346656037ull;  // of the match report's event log, when asked
};

namespace bench_whole_match {

inline void Mix(uint64_t& hash, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t n = 0; n < size; ++n) hash = (hash ^ bytes[n]) * 1099511628211ull;
}

inline void MixStep(uint64_t& hash, const TMatchEngine& e)
{
    auto mixFloat = [&](float v) { Mix(hash, &v, sizeof v); };
    auto mixInt = [&](int v) { Mix(hash, &v, sizeof v); };
    if (const TBallPtr ball = TBall::SelectActiveBall()) {
        for (float v : {ball->GetX(), ball->GetY(), ball->GetZ()}) mixFloat(v);
        for (int v : {ball->m_iControlledBy, ball->m_iLastTouchedBy, ball->m_iHeld}) mixInt(v);
    }
    for (int v : {e.PlayStatus, e.matchmin, e.matchsec, e.matchscore1, e.matchscore2}) mixInt(v);
    ForEachPlayer([&](TPlayer& p) {
        for (float v : {p.GetX(), p.GetZ(), p.m_kickpower}) mixFloat(v);
        for (int v : {p.m_state, p.m_facing}) mixInt(v);
        return false;
    });
}

inline void MixEvents(uint64_t& hash, const TMatchEngine& e)
{
    if (!e.matchreport || !e.matchreport->l_MatchReport) return;
    for (const TMatchEvent& event : *e.matchreport->l_MatchReport)
        for (int v : {event.m_EventType, event.m_MatchTime, event.m_Score1, event.m_Score2, event.m_PlayerId1,
                      event.m_PlayerId2, event.m_PassCount, event.m_KickType, event.m_KickPower, event.m_GoalDist})
            Mix(hash, &v, sizeof v);
}

} // namespace bench_whole_match

// Plays the fixture (both sides the computer's) from the seed, at most maxSteps steps; the engine is freed at
// the end.
inline TWholeMatchFigures PlayWholeMatch(TFixture& fixture, uint64_t seed, bool timeSteps, bool digest,
                                         int maxSteps = 1 << 30)
{
    using Clock = std::chrono::steady_clock;
    TWholeMatchFigures figures;
    SeedRnd(seed);
    gMatchEngine = std::make_shared<TMatchEngine>();
    gMatchEngine->matchstatus = 9;
    gMatchEngine->SetUpEngine(&fixture, 0, 1, nullptr, 0);
    // Far more steps than 90 minutes, extra time and a shoot-out take at the shipped clock.
    int waiting = 0;  // steps since play stopped
    for (int pass = 0; pass < 400000 && gMatchEngine && figures.steps < maxSteps; ++pass) {
        TMatchEngine& e = *gMatchEngine;
        if (e.half == 0) {
            figures.finished = true;
            break;
        }
        if (e.matchstatus == 9 || e.matchstatus == 1 || e.matchstatus == 3) {
            ButtonPlayDuringMatch(&fixture);
            continue;
        }
        if (e.matchstatus != 2) break;
        if (timeSteps) {
            const Clock::time_point start = Clock::now();
            e.UpdateMatch();
            figures.stepMicros.push_back(std::chrono::duration<float, std::micro>(Clock::now() - start).count());
        } else {
            e.UpdateMatch();
        }
        ++figures.steps;
        // A restart not taken within 100 seconds of play is one that never will be.
        waiting = e.PlayStatus == 1 ? 0 : waiting + 1;
        if (waiting > 6000) break;
        if (digest) bench_whole_match::MixStep(figures.digest, e);
        // At half time the tunnel is skipped as the match screen's Play resumes it.
        if (e.PlayStatus == 9 && e.half != 0 && e.matchstatus == 2) e.PauseGame();
    }
    if (gMatchEngine) {
        const TMatchEngine& e = *gMatchEngine;
        figures.minute = e.matchmin;
        if (!figures.finished)
            std::fprintf(stderr, "Match of seed %llu stopped at minute %d, play status %d, after %d steps\n",
                         static_cast<unsigned long long>(seed), e.matchmin, e.PlayStatus, figures.steps);
        figures.goals[0] = e.matchscore1, figures.goals[1] = e.matchscore2;
        figures.shots[0] = e.shots1, figures.shots[1] = e.shots2;
        // On target: the goals and the saves of the keeper facing them.
        figures.onTarget[0] = e.matchscore1 + e.saves2, figures.onTarget[1] = e.matchscore2 + e.saves1;
        figures.possession[0] = e.possession1, figures.possession[1] = e.possession2;
        // A free kick is given for a foul or an offside, a penalty for a foul in the box.
        figures.offsides = e.offsides1 + e.offsides2;
        figures.penalties = e.penalties1 + e.penalties2;
        figures.fouls = e.freekicks1 + e.freekicks2 - figures.offsides + figures.penalties;
        figures.yellows = e.yellowcards1 + e.yellowcards2;
        // Sent off: a straight red or a second yellow.
        ForEachPlayer([&](TPlayer& p) {
            figures.reds += p.m_Person && p.m_Person->m_MatchReds > 0 ? 1 : 0;
            return false;
        });
        figures.corners = e.corners1 + e.corners2;
        figures.injuries = e.injuries1 + e.injuries2;
        if (digest) bench_whole_match::MixEvents(figures.eventDigest, e);
        gMatchEngine->FreeEngine();
    }
    gMatchEngine = nullptr;
    return figures;
}
