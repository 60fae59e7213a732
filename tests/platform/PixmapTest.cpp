// Pixmaps: pictures survive a save and a load, damaged files are refused, parts are cut cleanly.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

namespace {

TPixmapPtr Gradient(int width, int height)
{
    auto pixmap = CreatePixmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixmap->WritePixel(x, y, PixelARGB(x * 8, y * 8, 200, 255 - x - y));
    return pixmap;
}

} // namespace

TEST(Pixmap, APngKeepsEveryPixelAndItsAlphaThroughSaveAndLoad)
{
    TTempFolder folder;
    auto original = Gradient(31, 17);
    for (int compression : {0, 5, 9}) {
        std::string path = folder / ("shot" + std::to_string(compression) + ".png");
        ASSERT_TRUE(SavePixmapPNG(*original, path, compression));
        auto loaded = LoadPixmap(path);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->Width(), 31);
        ASSERT_EQ(loaded->Height(), 17);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 31; ++x) ASSERT_EQ(loaded->ReadPixel(x, y), original->ReadPixel(x, y));
    }
}

TEST(Pixmap, AJpegComesBackOpaqueAndCloseToTheOriginal)
{
    TTempFolder folder;
    auto original = CreatePixmap(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) original->WritePixel(x, y, PixelARGB(200, 40, 90, 10));
    ASSERT_TRUE(SavePixmapJPeg(*original, folder / "kit.jpg", 90));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(folder / "kit.jpg", bytes));
    auto loaded = LoadPixmapFromBytes(bytes, "kit.jpg");
    ASSERT_TRUE(loaded);
    const uint8_t* p = loaded->PixelPtr(8, 8);
    EXPECT_NEAR(p[0], 200, 6);
    EXPECT_NEAR(p[1], 40, 6);
    EXPECT_NEAR(p[2], 90, 6);
    EXPECT_EQ(p[3], 255);
}

TEST(Pixmap, DamagedOrMissingPicturesGiveNoPixmap)
{
    TTempFolder folder;
    ASSERT_TRUE(SavePixmapPNG(*Gradient(40, 40), folder / "whole.png"));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(folder / "whole.png", bytes));
    const std::string damaged[] = {"", "not a picture", bytes.substr(0, bytes.size() / 2),
                                   std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)};
    for (const std::string& candidate : damaged) EXPECT_FALSE(LoadPixmapFromBytes(candidate, "damaged"));
    EXPECT_FALSE(LoadPixmap(folder / "missing.png"));
    EXPECT_FALSE(SavePixmapPNG(*Gradient(4, 4), folder / "no/such/folder.png"));
}

TEST(Pixmap, PixelsOutsideThePictureAreNeitherReadNorWritten)
{
    auto pixmap = CreatePixmap(4, 3);
    pixmap->WritePixel(4, 0, 0xFFFFFFFF);
    pixmap->WritePixel(-1, 2, 0xFFFFFFFF);
    EXPECT_EQ(pixmap->ReadPixel(4, 0), 0u);
    EXPECT_EQ(pixmap->ReadPixel(0, 3), 0u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(pixmap->ReadPixel(x, y), 0u);
}

TEST(Pixmap, AWindowCutsAPartAndStopsAtTheEdge)
{
    auto pixmap = Gradient(30, 30);
    auto tile = pixmap->Window(10, 20, 10, 10);
    ASSERT_EQ(tile->Width(), 10);
    EXPECT_EQ(tile->ReadPixel(0, 0), pixmap->ReadPixel(10, 20));
    EXPECT_EQ(tile->ReadPixel(9, 9), pixmap->ReadPixel(19, 29));
    auto edge = pixmap->Window(25, 25, 10, 10);
    EXPECT_EQ(edge->Width(), 5);
    EXPECT_EQ(edge->Height(), 5);
}
