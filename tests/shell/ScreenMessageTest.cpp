// On-screen messages fade in and out over their time, long texts split into lines, and the list keeps at
// most eleven.
#include <gtest/gtest.h>


#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "shell/ScreenMessage.h"

namespace {

class ScreenMessageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TScreenMessage::Clear();
        gMillisecs = 0;
        gScreenWidth = 800;
        gScreenHeight = 600;
    }
    void TearDown() override { TScreenMessage::Clear(); }
};

TEST_F(ScreenMessageTest, AFourSecondMessageFadesInForASecondStaysAndFadesOutInTheLast)
{
    TScreenMessage::Create("Goal!", 4, 1, 400, 300, 0, 0, 0);
    auto message = TScreenMessage::Messages().front();
    // Frames every 10 ms; between the fades the alpha keeps the last value of the fade-in.
    const struct {
        int at;
        float alpha;
    } moments[] = {{0, 0.0f}, {500, 0.5f}, {1000, 1.0f}, {2000, 1.0f}, {3000, 1.0f}, {3500, 0.5f}, {4000, 0.0f}};
    size_t next = 0;
    for (gMillisecs = 0; gMillisecs <= 4000; gMillisecs += 10) {
        ASSERT_EQ(message->Update(), 0) << gMillisecs;
        if (next < std::size(moments) && moments[next].at == gMillisecs) {
            EXPECT_NEAR(message->alpha, moments[next].alpha, 0.011f) << gMillisecs;
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(moments));
    gMillisecs = 4001;
    EXPECT_EQ(message->Update(), 1);
    // The message lives out its last frame: drawn, then gone.
    gMillisecs = 4500;
    TScreenMessage::UpdateAll();
    EXPECT_TRUE(TScreenMessage::Messages().empty());
}

TEST_F(ScreenMessageTest, ALongTextSplitsAtTheFirstBlankFromItsFiftiethCharacter)
{
    std::string text(52, 'a');
    text += ' ';
    text += std::string(47, 'b');
    ASSERT_EQ(text.size(), 100u);
    TScreenMessage::Create(text, 4, 1, 100, 200, 2, 0, 0);
    const auto& messages = TScreenMessage::Messages();
    ASSERT_EQ(messages.size(), 2u);
    // The second line is made first, one text height lower.
    EXPECT_EQ(messages[0]->message, std::string(47, 'b'));
    EXPECT_EQ(messages[1]->message, text.substr(0, 53));
    EXPECT_GT(messages[0]->y, messages[1]->y);
    EXPECT_EQ(messages[0]->x, 100);

    // A hyphen splits as well; a text with neither keeps whole and leaves an empty line.
    TScreenMessage::Clear();
    TScreenMessage::Create(std::string(60, 'c') + "-" + std::string(30, 'd'), 4, 1, 100, 200, 2, 0, 0);
    EXPECT_EQ(TScreenMessage::Messages().back()->message, std::string(60, 'c') + "-");
    TScreenMessage::Clear();
    TScreenMessage::Create(std::string(90, 'e'), 4, 1, 100, 200, 2, 0, 0);
    ASSERT_EQ(TScreenMessage::Messages().size(), 2u);
    EXPECT_EQ(TScreenMessage::Messages().front()->message, "");
}

TEST_F(ScreenMessageTest, ATwelfthMessageRemovesTheOldestAndNoPositionMeansTheCentre)
{
    for (int n = 1; n <= 12; ++n) TScreenMessage::Create("line " + std::to_string(n), 4, 1, 0, 0, 0, 0, 0);
    const auto& messages = TScreenMessage::Messages();
    ASSERT_EQ(messages.size(), 11u);
    EXPECT_EQ(messages.front()->message, "line 2");
    EXPECT_LE(messages.back()->x, 400);
    EXPECT_LE(messages.back()->y, 300.0f);
    EXPECT_GT(messages.back()->y, 250.0f);
}

TEST_F(ScreenMessageTest, MessagesDriftByTheirDirection)
{
    gUpdateStepMs = 16;
    cGameSpeed = 60;
    const double tf = GetTimeFactor();
    TScreenMessage::Create("up", 10, 1, 300, 300, 2, 0, -1);
    TScreenMessage::Create("right", 10, 1, 300, 300, 2, 0, 2);
    auto up = TScreenMessage::Messages()[0];
    auto right = TScreenMessage::Messages()[1];
    const float y = up->y;
    gMillisecs = 100;
    up->Update();
    right->Update();
    EXPECT_NEAR(up->y, y - 0.5 * tf, 1e-4);
    EXPECT_EQ(right->x, int(300 + 5 * tf));
}

}  // namespace
