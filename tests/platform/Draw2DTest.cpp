// The 2D layer on the null back-end: what is drawn is recorded with its state, images are cut and masked,
// text is measured by its TrueType font.
#include <gtest/gtest.h>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"

namespace {

// TextIsMeasuredByItsFont loads this file from a fixed system folder, so it ends at its first
// assertion on a machine where the font is not installed there.
const char* kSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Draw state and the command list are shared by the whole process, so each test begins with an 800
// by 600 window on the null driver, the default state and an empty list. The command counts and
// the 800 and 600 expected below rest on that.
class Draw2DTest : public ::testing::Test {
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

// Colour, alpha, blend, origin and viewport calls add no commands of their own: three draw calls
// give exactly three entries. Each entry holds the state as it was at its call, so the rectangle
// still reads red 255 after the colour has gone to black for the line.
TEST_F(Draw2DTest, DrawingIsRecordedWithTheStateInForceAndFlipEndsTheFrame)
{
    SetColour(255, 0, 32);
    SetAlpha(0.5f);
    SetBlend(ALPHABLEND);
    SetOrigin(10, 20);
    SetViewport(5, 6, 100, 50);
    DrawRect(1, 2, 30, 40);
    SetColour(0, 0, 0);
    DrawLine(0, 0, 10, 10);
    // This viewport lies wholly outside the 800 by 600 window, yet the text is still expected as
    // the third command: recording does not drop what could not be seen.
    SetViewport(2000, 2000, 1, 1);
    DrawText("Goal", 3, 4);

    const auto& commands = DrawCommands();
    // The size is asserted, not merely expected, because the lines below index the first three
    // entries.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].m_Kind, TDrawCommand::RECT);
    EXPECT_EQ(commands[0].m_Red, 255);
    EXPECT_EQ(commands[0].m_Blue, 32);
    EXPECT_FLOAT_EQ(commands[0].m_Alpha, 0.5f);
    EXPECT_EQ(commands[0].m_Blend, ALPHABLEND);
    EXPECT_FLOAT_EQ(commands[0].m_OriginX, 10);
    EXPECT_EQ(commands[0].m_Viewport[2], 100);
    EXPECT_EQ(commands[1].m_Kind, TDrawCommand::LINE);
    EXPECT_EQ(commands[1].m_Red, 0);
    EXPECT_EQ(commands[2].m_Text, "Goal");
    EXPECT_EQ(commands[2].m_Viewport[0], 2000);

    Flip();
    EXPECT_TRUE(DrawCommands().empty());
    EXPECT_EQ(FlippedDrawCommands().size(), 3u);
}

TEST_F(Draw2DTest, AFreshWindowDrawsWhiteSolidOverTheWholeFrame)
{
    // The state is changed first, so that the values read back can only come from the reset.
    SetColour(1, 2, 3);
    SetScale(2, 2);
    ResetDrawState();
    int red, green, blue, x, y, w, h;
    GetColour(red, green, blue);
    GetViewport(x, y, w, h);
    float scaleX, scaleY;
    GetScale(scaleX, scaleY);
    // White is 255 + 255 + 255 = 765, a sum that components of at most 255 reach only when all
    // three are full.
    EXPECT_EQ(red + green + blue, 765);
    EXPECT_EQ(GetBlend(), SOLIDBLEND);
    EXPECT_FLOAT_EQ(scaleX, 1);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
}

TEST_F(Draw2DTest, MaskedImagesMakeTheMaskColourTransparent)
{
    auto pixmap = CreatePixmap(2, 1);
    // The two pixels differ by one step of blue, 32 against 33, which shows that the mask takes
    // exact matches only. Byte 3 of a pixel is its alpha.
    pixmap->WritePixel(0, 0, PixelARGB(255, 0, 32));
    pixmap->WritePixel(1, 0, PixelARGB(255, 0, 33));
    SetMaskColour(255, 0, 32);
    auto masked = LoadImage(pixmap, IMAGE_MASKED);
    auto plain = LoadImage(pixmap, IMAGE_FILTERED);
    ASSERT_TRUE(masked && plain);
    EXPECT_EQ(LockImage(masked)->PixelPtr(0, 0)[3], 0);
    EXPECT_EQ(LockImage(masked)->PixelPtr(1, 0)[3], 255);
    EXPECT_EQ(LockImage(plain)->PixelPtr(0, 0)[3], 255);
    EXPECT_EQ(pixmap->PixelPtr(0, 0)[3], 255) << "the caller's pixmap is left alone";
    // Leaves black as the mask colour, so that 255, 0, 32 does not carry over into later tests.
    SetMaskColour(0, 0, 0);
}

TEST_F(Draw2DTest, AStripIsCutIntoCellsRowByRowFromTheFirstCell)
{
    auto strip = CreatePixmap(30, 30);
    // Each 10 by 10 cell is filled with a red of 20 times its index. Cell 7, for example, lands in
    // column 1, row 2, at x 10 to 19 and y 20 to 29, with red 140.
    for (int cell = 0; cell < 9; ++cell)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                strip->WritePixel((cell % 3) * 10 + x, (cell / 3) * 10 + y, PixelARGB(cell * 20, 0, 0));
    // Starting at cell 2 with five frames takes cells 2 to 6, which span all three rows, so the
    // reds run 40, 60, 80, 100, 120.
    auto image = LoadAnimImage(strip, 10, 10, 2, 5, IMAGE_FILTERED);
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageFrames(image), 5);
    EXPECT_EQ(ImageWidth(image), 10);
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(LockImage(image, frame)->PixelPtr(5, 5)[0], (frame + 2) * 20);
    // Cells 5 to 9 are asked for, but the last one is 8, and the whole load is refused rather than
    // shortened.
    EXPECT_FALSE(LoadAnimImage(strip, 10, 10, 5, 5, IMAGE_FILTERED)) << "cells past the strip's end";
    // A frame count of 0 takes all the cells: 30 / 15 gives two columns and two rows, so four.
    EXPECT_EQ(ImageFrames(LoadAnimImage(strip, 15, 15, 0, 0, IMAGE_FILTERED)), 4);
}

TEST_F(Draw2DTest, TextIsMeasuredByItsFont)
{
    auto font = LoadImageFont(kSansPath, 16);
    ASSERT_TRUE(font);
    SetImageFont(font);
    EXPECT_GT(TextHeight("yY"), 14);
    EXPECT_LT(TextHeight("yY"), 24);
    EXPECT_EQ(TextHeight(""), TextHeight("yY")) << "one line height for every text";
    EXPECT_EQ(TextWidth(""), 0);
    EXPECT_EQ(TextWidth("WW"), 2 * TextWidth("W"));
    EXPECT_GT(TextWidth("Wages"), TextWidth("iiiii"));
    EXPECT_GT(TextWidth("\xC2\xA3"), 0) << "the pound sign in UTF-8";
    EXPECT_EQ(TextWidth("\xA3"), TextWidth("\xC2\xA3")) << "a stray Latin-1 byte reads as its character";
    auto large = LoadImageFont(kSansPath, 32);
    ASSERT_TRUE(large);
    EXPECT_GT(FontTextWidth(*large, "Wages"), FontTextWidth(*font, "Wages"));
    EXPECT_FALSE(LoadImageFontFromBytes("not a font", 12));
    // Unsets the font, so that later tests do not measure or draw with it.
    SetImageFont(nullptr);
}

TEST_F(Draw2DTest, AGrabWithoutAWindowIsABlackPixmapOfTheSizeAsked)
{
    auto pixmap = GrabPixmap(0, 0, 60, 80);
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->Width(), 60);
    EXPECT_EQ(pixmap->ReadPixel(30, 40), PixelARGB(0, 0, 0));
    int delivered = 0;
    // The callback writes to a local variable, so the flip that runs it has to happen inside this
    // test. Until then the count stays 0; afterwards it is 8 * 6 = 48.
    GrabPixmapAtFlip(0, 0, 8, 6, [&](const TPixmapPtr& grabbed) { delivered = grabbed->Width() * grabbed->Height(); });
    EXPECT_EQ(delivered, 0);
    Flip();
    EXPECT_EQ(delivered, 48);
}

TEST_F(Draw2DTest, SwitchingToFullScreenAtTheSameSizeKeepsTheWindow)
{
    // The generation number tells whether the window was made anew: it holds through a change of
    // screen mode alone and changes with the size.
    int generation = GraphicsGeneration();
    ASSERT_TRUE(Graphics(800, 600, true));
    EXPECT_TRUE(GraphicsFullScreen());
    EXPECT_EQ(GraphicsGeneration(), generation);
    ASSERT_TRUE(Graphics(1024, 768, false));
    EXPECT_NE(GraphicsGeneration(), generation) << "another size is a new window";
    EXPECT_EQ(GraphicsWidth(), 1024);
}

TEST_F(Draw2DTest, EveryPixmapBecomesATextureOfItsOwnEvenFromTheSamePixels)
{
    auto kit = CreatePixmap(8, 8);
    auto* first = CreateDeviceTexture(*kit, false);
    auto* second = CreateDeviceTexture(*kit, true);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // Both textures exist at the same time here, so different pointers do mean two separate
    // textures.
    EXPECT_NE(first, second) << "a rewritten kit must not find the old texture by name";
    EXPECT_FALSE(CreateDeviceTexture(*CreatePixmap(0, 0), false));
}
