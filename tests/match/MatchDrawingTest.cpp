// Drawing never changes the simulation: one seeded match between two computer sides, drawn after every step
// (with the overlay, extra frames and the replay screen's camera start) and drawn only once every thousand steps,
// reaches the same positions, states, score and statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "MatchCareerFixture.h"
#include "MatchPlay.h"
#include "match/MatchScreen.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "players/TPlayer.h"
#include "shell/Draw.h"

namespace {

class MatchDrawingTest : public TMatchCareerTest {};

constexpr int kSteps = 2000;

// Every game object's place and state, the clock, the score and the statistics.
std::string Digest(const TMatchEngine& e)
{
    std::string out = std::to_string(e.matchmin) + ":" + std::to_string(e.matchsec) + " play " +
                      std::to_string(e.PlayStatus) + " score " + std::to_string(e.matchscore1) + "-" +
                      std::to_string(e.matchscore2) + " stats";
    for (const int value : e.MatchStatistics()) out += " " + std::to_string(value);
    char place[96];
    for (const TGameObjectPtr& object : *gGameObjects) {
        const auto player = std::dynamic_pointer_cast<TPlayer>(object);
        std::snprintf(place, sizeof place, "\n%s %.3f %.3f %.3f state %d", object->GetObName().c_str(), object->GetX(),
                      object->GetY(), object->GetZ(), player ? player->m_state : -1);
        out += place;
    }
    return out;
}

// Plays the seeded match (a seed and sides whose play goes on, restarts taken, past the step) to the step, drawing a frame every drawEvery steps; the digest there.
std::string PlayTo(TFixture fixture, int drawEvery, bool extraDrawing)
{
    SeedRnd(2);
    int64_t now = MilliSecs() + 100000;
    SetMatchClock([&now] { return now; });
    std::string digest;
    SetModalPassHook([&] {
        if (!gMatchEngine) return;
        TMatchEngine& e = *gMatchEngine;
        e.cClockSpeed = 1;
        if (e.matchstatus != 2) {
            PressPlayOnMatchScreens();
            now += gUpdateStepMs;
            return;
        }
        if (e.replayframecount >= kSteps || e.half != 1) {
            digest = e.replayframecount == kSteps ? Digest(e) : "stopped at step " + std::to_string(e.replayframecount);
            e.matchstatus = 0;
            return;
        }
        if (extraDrawing) {
            e.radarsize = 2;
            e.playernames = 3;
            TGameObject::DrawAll();
            RenderFrame(0);
            e.RenderMatch();
            TGameObject::DoTextAll();
            // Opening the replay screen draws the replay camera's start.
            if (e.replayframecount % 500 == 250) {
                StartReplayViewer();
                e.RenderReplay();
                e.matchstatus = 2;
            }
        }
        now += int64_t(gUpdateStepMs) * std::min(drawEvery, kSteps - e.replayframecount);
    });
    StartMatchScreen(fixture, 0, 1, 0);
    SetModalPassHook(nullptr);
    SetMatchClock(nullptr);
    return digest;
}

} // namespace

TEST_F(MatchDrawingTest, ASeededMatchDrawnEveryStepReachesTheSameStateAsOneBarelyDrawn)
{
    TFixture fixture = Fixture();
    fixture.m_HomeTeam = 1002;
    fixture.m_AwayTeam = 1004;
    const std::string drawn = PlayTo(fixture, 1, true);
    Copy(snapshot, gDB.db);
    const std::string barely = PlayTo(fixture, 1000, false);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.rfind("stopped", 0), std::string::npos) << drawn;
    EXPECT_GE(std::count(drawn.begin(), drawn.end(), '\n'), 23) << "the ball and both sides";
    EXPECT_EQ(drawn, barely);
}
