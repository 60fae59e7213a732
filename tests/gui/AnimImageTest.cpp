// Animated images of the kit: sprite sheets cut into frames with padded texture coordinates, frames drawn
// from their own part of the sheet, and animations stepping through their frames.
#include <gtest/gtest.h>

#include "gui/AnimImage.h"
#include "platform/Graphics.h"
#include "platform/Log.h"

namespace {

// Cuts sheets into frames, draws single frames and steps through animations, checking the numbers
// that come out. Tests that load or draw use this fixture: it opens the null graphics driver and
// empties the draw commands, so DrawCommands() holds just what a test's own Draw calls queued. The
// power-of-two and animation tests work on plain values and run without it.
class AnimImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetDrawState();
        ClearDrawCommands();
    }
    void TearDown() override
    {
        CloseGraphics();
        ClearDrawCommands();
    }
};

} // namespace

TEST(AnimImage, PowersOfTwoCoverTheSize)
{
    const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {1000, 1024}};
    // The result is the smallest power of two not below the size: 65 goes up to 128, 64 stays as
    // it is, and 0 gives 1.
    for (const auto& test : cases) EXPECT_EQ(vex_TAnimImage::Pow2Size(test[0]), test[1]) << test[0];
}

TEST_F(AnimImageTest, ASheetIsCutRowByRowWithPaddedCoordinates)
{
    std::vector<std::string> log;
    // The lambda writes into the local log, so logging is turned off again right after the load.
    SetLogging(1, [&log](const std::string& line) { log.push_back(line.substr(0, line.find("\r\n"))); });
    // 96 by 64 in squares of 32 gives 3 columns and 2 rows, so 6 frames.
    vex_TAnimImagePtr sheet = vex_TAnimImage::Load(CreatePixmap(96, 64), 32, 32, 4, 6);
    SetLogging(0);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->Frames(), 6);
    EXPECT_EQ(sheet->originX, 4);
    EXPECT_EQ(sheet->originY, 6);
    EXPECT_EQ(sheet->width, 0);
    struct TCase {
        int m_Frame;
        float m_U0, m_V0, m_U1, m_V1;
    };
    // The sheet is padded to 128 by 64.
    const std::vector<TCase> cases = {
        {0, 0, 0, 0.25f, 0.5f}, {2, 0.5f, 0, 0.75f, 0.5f}, {4, 0.25f, 0.5f, 0.5f, 1}, {5, 0.5f, 0.5f, 0.75f, 1}};
    // Frame 4 is row 1, column 1: u0 is 32/128 and v0 is 32/64. Frame 5 touches the picture's
    // right edge, yet its u1 is 96/128, because the padded width is the divisor.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Frame);
        const size_t i = size_t(test.m_Frame);
        EXPECT_FLOAT_EQ(sheet->u0[i], test.m_U0);
        EXPECT_FLOAT_EQ(sheet->v0[i], test.m_V0);
        EXPECT_FLOAT_EQ(sheet->u1[i], test.m_U1);
        EXPECT_FLOAT_EQ(sheet->v1[i], test.m_V1);
    }
#ifndef NDEBUG
    EXPECT_NE(std::find(log.begin(), log.end(), "Loaded in image with 6 frames."), log.end());
#endif
}

TEST_F(AnimImageTest, SheetsThatCannotBeCutGiveNothing)
{
    EXPECT_EQ(vex_TAnimImage::Load("Skin/graphics/NoSuchSheet.png", 32, 32, 0, 0), nullptr);
    EXPECT_EQ(vex_TAnimImage::Load(CreatePixmap(64, 64), 0, 32, 0, 0), nullptr);
    EXPECT_EQ(vex_TAnimImage::Load(TPixmapPtr(), 32, 32, 0, 0), nullptr);
    // Frames wider than the sheet: none.
    vex_TAnimImagePtr narrow = vex_TAnimImage::Load(CreatePixmap(16, 16), 32, 16, 0, 0);
    // A sheet without frames is still a valid pointer, unlike the failures above, so Frames() has
    // to be checked as well.
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->Frames(), 0);
}

TEST_F(AnimImageTest, AFrameIsDrawnStretchedLessItsOrigin)
{
    vex_TAnimImagePtr sheet = vex_TAnimImage::Load(CreatePixmap(96, 64), 32, 32, 4, 6);
    ASSERT_NE(sheet, nullptr);
    sheet->Draw(100, 200, 64, 64, 4);
    sheet->Draw(100, 200, 64, 64, 4, 1, 1);
    // Six frames are numbered 0 to 5, so 6 and -1 queue nothing and two commands remain.
    sheet->Draw(100, 200, 64, 64, 6);
    sheet->Draw(100, 200, 64, 64, -1);
    const auto& commands = DrawCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].m_Kind, TDrawCommand::IMAGE);
    EXPECT_EQ(commands[0].m_Image, sheet->Image.get());
    // 100 - 4 and 200 - 6: the origin is taken off unscaled, although the 32-pixel frame is drawn
    // 64 wide.
    EXPECT_FLOAT_EQ(commands[0].m_X, 96);
    EXPECT_FLOAT_EQ(commands[0].m_Y, 194);
    EXPECT_FLOAT_EQ(commands[0].m_W, 64);
    EXPECT_FLOAT_EQ(commands[0].m_H, 64);

    ClearDrawCommands();
    // Free drops the image but leaves the sheet object usable; a later Draw queues nothing.
    vex_TAnimImage::Free(sheet);
    EXPECT_EQ(sheet->Image, nullptr);
    sheet->Draw(100, 200, 64, 64, 0);
    EXPECT_TRUE(DrawCommands().empty());
}

TEST(AnimImage, AnAnimationStepsThroughItsFramesAndStartsAgain)
{
    std::shared_ptr<vex_TAnimation> walk = vex_TAnimation::Create();
    walk->AddFrame(3, 0.1f);
    walk->AddFrame(4, 0.2f);
    walk->AddFrame(5, 0.3f);
    walk->SetStart(1);
    EXPECT_EQ(walk->gStart, 1);
    // The start of 1 does not shift the numbering: index 0 is still the first frame added.
    EXPECT_EQ(walk->GetFrame(0), 3);
    EXPECT_EQ(walk->GetFrame(2), 5);
    EXPECT_FLOAT_EQ(walk->FrameTime(1), 0.2f);
    EXPECT_EQ(walk->NextFrame(0), 1);
    // The step after the last index wraps to 0. Indexes outside the list, and an empty animation,
    // give 0 too.
    EXPECT_EQ(walk->NextFrame(2), 0);
    EXPECT_EQ(walk->GetFrame(3), 0);
    EXPECT_FLOAT_EQ(walk->FrameTime(-1), 0);
    EXPECT_EQ(vex_TAnimation::Create()->NextFrame(0), 0);
}
