// The match overlay as the null back-end records it: the radar's size, place and orientation, the clock, the
// shoot-out tally's window, the score card's fade and the power bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "platform/Draw2D.h"
#include "players/TPlayer.h"

namespace {

// Sets up a pitch of 1000 by 1600 units with its left side line at -500, so that radar positions
// come out in whole pixels. The tests call one render method at a time and read the commands it
// recorded.
class OverlayTest : public TMatchSceneTest {
protected:
    void SetUp() override
    {
        TMatchSceneTest::SetUp();
        m_Engine->PitchWidth = 1000;
        m_Engine->PitchLength = 1600;
        m_Engine->SideLineL = -500;
        m_Fixture.m_MatchType = 1;
        m_Engine->fixture = &m_Fixture;
        ClearDrawCommands();
    }
    // Clearing first means the result holds the commands of this one call only. The method comes
    // as a member pointer, so the same helper serves the radar, the scoreboard, the score card and
    // the power bar.
    std::vector<TDrawCommand> Drawn(int (TMatchEngine::*render)())
    {
        ClearDrawCommands();
        (m_Engine.get()->*render)();
        return DrawCommands();
    }
    // Keeps the drawing order, which the tests rely on when they pick a command by its index.
    static std::vector<TDrawCommand> Of(const std::vector<TDrawCommand>& all, TDrawCommand::TKind kind)
    {
        std::vector<TDrawCommand> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out), [kind](const auto& c) { return c.m_Kind == kind; });
        return out;
    }
    TFixture m_Fixture;
};

} // namespace

TEST_F(OverlayTest, TheRadarSitsBottomLeftAtItsSizeAndTurnsForTheSideOnView)
{
    // The ball lies at the goal line at positive z: the top of the portrait radar, the right of the landscape.
    PositionEntity(m_Ball->mesh, 0, 10, 800);
    // On the 800 by 600 screen the radar keeps 10 pixels from the left and the bottom: at size 2
    // its top is 600 - 10 - 160 = 430. The marker's square starts one pixel left of and above the
    // ball's point: in landscape the ball is at x 10 + 80 = 90 and y 540 + 25 = 565, hence 89 and
    // 564.
    struct TCase {
        int size, view;
        float x, y, w, h;
        float ballX, ballY;  // the inner square of the ball's marker
    } cases[] = {
        {1, 0, 10, 510, 50, 80, 34, 509},
        {2, 0, 10, 430, 100, 160, 59, 429},
        {1, 1, 10, 540, 80, 50, 89, 564},
        {2, 4, 10, 430, 100, 160, 59, 429},  // no local player: the ordinary radar
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " in view " + std::to_string(c.view));
        m_Engine->radarsize = c.size;
        m_Engine->camdirection = c.view;
        const std::vector<TDrawCommand> rects = Of(Drawn(&TMatchEngine::RenderRadar), TDrawCommand::RECT);
        ASSERT_EQ(rects.size(), 4u) << "the pitch, then the ball's two outlines and its square";
        EXPECT_EQ(rects[0].m_X, c.x);
        EXPECT_EQ(rects[0].m_Y, c.y);
        EXPECT_EQ(rects[0].m_W, c.w);
        EXPECT_EQ(rects[0].m_H, c.h);
        EXPECT_EQ(rects[0].m_Green, 255);
        EXPECT_FLOAT_EQ(rects[0].m_Alpha, 0.2f);
        EXPECT_EQ(rects[3].m_X, c.ballX);
        EXPECT_EQ(rects[3].m_Y, c.ballY);
        EXPECT_FLOAT_EQ(rects[3].m_Alpha, 0.7f);
        EXPECT_EQ(rects[1].m_Red + rects[1].m_Green + rects[1].m_Blue, 0) << "a black outline";
    }
    // Size 0 switches the radar off, so not even the pitch is drawn.
    m_Engine->radarsize = 0;
    EXPECT_TRUE(Drawn(&TMatchEngine::RenderRadar).empty());
}

TEST_F(OverlayTest, TheClockShowsTwoDigitSeconds)
{
    for (const auto& [second, text] : {std::pair{7, "45:07"}, std::pair{10, "45:10"}, std::pair{0, "45:00"}}) {
        m_Engine->matchmin = 45;
        m_Engine->matchsec = second;
        const std::vector<TDrawCommand> texts = Of(Drawn(&TMatchEngine::RenderScoreboard), TDrawCommand::TEXT);
        // The scoreboard may draw other texts too, so it is enough that one of them is the clock.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& c) { return c.m_Text == text; })) << text;
    }
}

TEST_F(OverlayTest, TheShootOutTallyShowsTheWindowOfFiveAfterTheAwaySidesKicks)
{
    // Half 3 is the shoot-out, in which the scoreboard shows the tally.
    m_Engine->half = 3;
    // Two separate images, so that the pointer in a draw command tells a miss from a score.
    m_Engine->imgPenScore = LoadImage(CreatePixmap(8, 8));
    m_Engine->imgPenMiss = LoadImage(CreatePixmap(8, 8));
    // Home kicks 14, away 13: every third a miss.
    for (int kick = 0; kick < 14; ++kick) m_Engine->l_PenScores1.push_back(kick % 3 == 0 ? "miss" : "score");
    // The away side misses at other places than the home side, so mixing up the two lists would
    // show.
    for (int kick = 0; kick < 13; ++kick) m_Engine->l_PenScores2.push_back(kick % 3 == 1 ? "miss" : "score");
    const std::vector<TDrawCommand> images = Of(Drawn(&TMatchEngine::RenderScoreboard), TDrawCommand::IMAGE);
    ASSERT_EQ(images.size(), 4u + 3u) << "home kicks 10 to 13, away kicks 10 to 12";
    for (int shown = 0; shown < 4; ++shown) {
        // Kicks count from 0, and the window starts at 10, after two full fives. Of home kicks 10
        // to 13 only 12 divides by 3, so the third image is the miss; the images stand at x 650,
        // 682, 714 and 746.
        const bool miss = (10 + shown) % 3 == 0;
        EXPECT_EQ(images[size_t(shown)].m_Image, (miss ? m_Engine->imgPenMiss : m_Engine->imgPenScore).get());
        EXPECT_EQ(images[size_t(shown)].m_X, 800 - 240 + 90 + 32 * shown);
        EXPECT_EQ(images[size_t(shown)].m_Y, 600 - 82);
    }
    // The four home images come first, so index 4 is the first away kick, 40 pixels below the home
    // row.
    EXPECT_EQ(images[4].m_Image, m_Engine->imgPenMiss.get()) << "away kick 10 missed";
    EXPECT_EQ(images[4].m_Y, 600 - 42);
}

TEST_F(OverlayTest, TheScoreCardFadesInOverTwentyFramesAtTheCentreSpotAndNeverInTraining)
{
    // Each call renders one frame and so moves the fade on by one step. The first rectangle is
    // drawn at half the card's level, hence the doubling; no rectangle counts as level 0.
    auto cardAlpha = [this]() {
        const std::vector<TDrawCommand> rects = Of(Drawn(&TMatchEngine::RenderScreenScore), TDrawCommand::RECT);
        return rects.empty() ? 0.0f : rects.front().m_Alpha * 2;
    };
    m_Engine->PlayStatus = 7;
    m_Ball->m_bSetPieceReady = 0;
    float level = 0;
    int frames = 0;
    while (level < 0.999f && frames < 100) level = cardAlpha(), ++frames;
    // Twenty equal steps are 0.05 each. The loop stops at 0.999 because such a sum may miss 1 by
    // rounding, and the limit of 100 frames ends it if the card never fades in.
    EXPECT_EQ(frames, 20);
    m_Engine->PlayStatus = 1;
    frames = 0;
    while (level > 0.001f && frames < 100) level = cardAlpha(), ++frames;
    EXPECT_EQ(frames, 20);

    m_Engine->PlayStatus = 7;
    // The card has faded out by now, and 30 frames are more than the 20 a full fade takes, so a
    // card that was merely slow would still show.
    for (int matchType : {6, 8}) {
        m_Fixture.m_MatchType = matchType;
        for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(cardAlpha(), 0.0f) << matchType;
    }
}

TEST_F(OverlayTest, ThePowerBarGrowsTwoPixelsAPowerPointFromYellowToRed)
{
    auto person = std::make_shared<TPerson>();
    person->m_Id = 42;
    auto me = std::make_shared<TPlayer>();
    me->m_Person = person;
    m_Engine->localPlayer = me;
    // The ball names its holder by person id, so this must equal the id above for the bar to
    // appear.
    m_Ball->m_iControlledBy = 42;
    struct TCase {
        float power;
        float height;
        // The height is -2 * power, negative because the bar grows upwards from y 300. Green fits
        // 250 - 2.5 * power, cut to a whole number: 40 gives 150, and 1 gives 247.5, so 247.
        int green;
    } cases[] = {{100, -200, 0}, {40, -80, 150}, {1, -2, 247}};
    for (const TCase& c : cases) {
        me->m_kickpower = c.power;
        const std::vector<TDrawCommand> rects = Of(Drawn(&TMatchEngine::RenderPowerBar), TDrawCommand::RECT);
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].m_X, 800 - 41);
        // The frame is two pixels taller than the full bar of 200 and starts one pixel further
        // left, which leaves a border of one pixel.
        EXPECT_EQ(rects[0].m_H, -202);
        EXPECT_EQ(rects[1].m_X, 800 - 40);
        EXPECT_EQ(rects[1].m_Y, 300);
        EXPECT_EQ(rects[1].m_H, c.height);
        EXPECT_EQ(rects[1].m_Red, 255);
        EXPECT_EQ(rects[1].m_Green, c.green);
    }
    // No bar at a goal, nor when another player has the ball.
    m_Engine->PlayStatus = 8;
    EXPECT_TRUE(Drawn(&TMatchEngine::RenderPowerBar).empty());
    m_Engine->PlayStatus = 1;
    m_Ball->m_iControlledBy = 7;
    EXPECT_TRUE(Drawn(&TMatchEngine::RenderPowerBar).empty());
    m_Engine->localPlayer.reset();
}
