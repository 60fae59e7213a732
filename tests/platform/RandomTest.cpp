// The game's random generator: fixed seeds replay, ranges hold.
#include <gtest/gtest.h>

#include "platform/Random.h"

TEST(Random, TheSameSeedReplaysTheSameDraws)
{
    TRandom first(42), second(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(first.Rand(1, 1000), second.Rand(1, 1000));
}

TEST(Random, WholeNumbersStayInTheirClosedRangeWhicheverWayTheBoundsCome)
{
    TRandom generator(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The bounds come high first. Nine values are possible, so 2000 draws from a fixed seed
        // are ample to meet both ends.
        int value = generator.Rand(5, -3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 5);
        sawLow |= value == -3;
        sawHigh |= value == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(generator.Rand(4, 4), 4);
    // The span of this range does not fit in an int. No value could fall outside it, so the call
    // only has to return.
    int extreme = generator.Rand(INT32_MIN, INT32_MAX);
    (void)extreme;
}

TEST(Random, FractionsStayInTheirHalfOpenRange)
{
    TRandom generator(9);
    for (int i = 0; i < 2000; ++i) {
        double value = generator.Rnd(0.5, 0.75);
        ASSERT_GE(value, 0.5);
        ASSERT_LT(value, 0.75);
    }
}

TEST(Random, DrawsInsideAScreenScopeLeaveTheGameSequenceWhereItWas)
{
    SeedRnd(7);
    const int first = Rand(1, 1000000);
    const int second = Rand(1, 1000000);
    SeedRnd(7);
    EXPECT_EQ(Rand(1, 1000000), first);
    {
        const TScreenDraws screen;
        for (int i = 0; i < 10; ++i) Rand(1, 100);
        {
            // Leaving this inner scope must not end the outer one: the Rnd after it still has to
            // spare the game's sequence, or second would not come next.
            const TScreenDraws nested;
            Rnd(0.0, 1.0);
        }
        Rnd(0.0, 1.0);
    }
    EXPECT_EQ(Rand(1, 1000000), second);
    // The screen's draws moved the drawing generator instead.
    SeedRnd(7);
    // Next() runs on a temporary TRandom; the same expression is evaluated again after a screen
    // draw and must then differ.
    const uint64_t drawnFresh = TRandom(DrawRandom()).Next();
    {
        const TScreenDraws screen;
        Rand(1, 100);
    }
    EXPECT_NE(TRandom(DrawRandom()).Next(), drawnFresh);
}
