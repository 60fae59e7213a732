// Pixmaps: pictures survive a save and a load, damaged files are refused, parts are cut cleanly.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

namespace {

// Red follows x and green follows y in steps of 8, so up to 32 pixels a side no two pixels are
// equal and a shifted or swapped one shows. Alpha falls with both: at 31 by 17 it goes from 255 at
// the origin to 209 at (30, 16).
TPixmapPtr Gradient(int width, int height)
{
    auto pixmap = CreatePixmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixmap->WritePixel(x, y, PixelARGB(x * 8, y * 8, 200, 255 - x - y));
    return pixmap;
}

// A libpng writer that appends what it writes to bytes.
png_structp LibraryWriterInto(std::string& bytes)
{
    // No error handlers are given and nothing calls setjmp, so an error inside libpng stops the
    // test program instead of returning here.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // libpng keeps the address of bytes, so the string must outlive the writer. The empty flush
    // function is needed: for a null one libpng uses its own flush, which takes the pointer for a
    // FILE.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, size_t size) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
        },
        [](png_structp) {});
    return png;
}

// The PNG the library writes with its own choice of filter for every row, as a plain writer would.
std::string LibraryPng(const TPixmap& pixmap, int compression)
{
    std::string bytes;
    png_structp png = LibraryWriterInto(bytes);
    png_infop info = png_create_info_struct(png);
    // The level has to be the one given to SavePixmapPNG, or the compressed streams cannot match.
    // No filter is set, which leaves libpng to pick one for each row.
    png_set_compression_level(png, compression);
    png_set_IHDR(png, info, png_uint_32(pixmap.Width()), png_uint_32(pixmap.Height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pixmap.Height(); ++y) png_write_row(png, const_cast<png_bytep>(pixmap.PixelPtr(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

// Ten pictures at five levels make fifty comparisons of whole files, so the chunk layout and the
// compressed stream count as much as the filters.
TEST(Pixmap, APngIsWrittenByteForByteAsTheLibraryChoosesItsFilters)
{
    TTempFolder folder;
    std::vector<std::pair<std::string, TPixmapPtr>> pictures;
    for (const char* name : {"Media/Player/MyKit1.png", "Media/Player/MyKit5.png", "Media/Player/Skin2.png",
                             "Media/Player/Hair3.png", "Media/Player/Num7.png"})
        pictures.emplace_back(name, LoadPixmap(SourcePath(std::string("game/") + name)));
    // Noise, smooth ramps and the edge sizes, where the library leaves some filters out.
    auto noise = CreatePixmap(97, 41);
    // A fixed start makes the noise the same on every run; the unsigned product simply wraps at 32
    // bits. Each value fills all four channels at once, except on every seventh row, which is an
    // opaque grey ramp.
    uint32_t state = 12345;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 97; ++x) {
            state = state * 1664525u + 1013904223u;
            noise->WritePixel(x, y, y % 7 == 0 ? PixelARGB(x, x, x, 255) : state);
        }
    pictures.emplace_back("noise", noise);
    // Big enough for the library's full window, with rows that suit each filter.
    auto wide = CreatePixmap(211, 67);
    // With a filter byte per row the data is 845 * 67 = 56615 bytes, more than zlib's 32768-byte
    // window; the smaller noise has only 389 * 41 = 15949. Rows go round in fives: noise, grey
    // ramp, colour ramp, then two colour ramps whose lowest two bits per channel are disturbed by
    // noise.
    for (int y = 0; y < 67; ++y)
        for (int x = 0; x < 211; ++x) {
            state = state * 1664525u + 1013904223u;
            const uint32_t ramp = PixelARGB(x + y, x * 2, y * 3, 255 - x);
            wide->WritePixel(x, y, y % 5 == 0 ? state : y % 5 == 1 ? PixelARGB(x, x, x, 255) : y % 5 == 2 ? ramp
                                                           : (ramp ^ (state & 0x03030303)));
        }
    pictures.emplace_back("wide noise", wide);
    pictures.emplace_back("gradient", Gradient(31, 17));
    // A single column has no left neighbour to predict from, and a single row has no row above.
    pictures.emplace_back("one wide", Gradient(1, 9));
    pictures.emplace_back("one high", Gradient(9, 1));
    for (const auto& [name, pixmap] : pictures) {
        // A shipped picture that did not load is null here, so the test must stop before the
        // pointer is followed.
        ASSERT_TRUE(pixmap) << name;
        for (int compression : {0, 1, 3, 5, 9}) {
            SCOPED_TRACE(name + " at " + std::to_string(compression));
            const std::string path = folder / "picture.png";
            ASSERT_TRUE(SavePixmapPNG(*pixmap, path, compression));
            std::string written;
            ASSERT_TRUE(ReadFileBytes(path, written));
            // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
            EXPECT_TRUE(written == LibraryPng(*pixmap, compression));
        }
    }
}

namespace {

// The pixels libpng's own reader gives, as 8-bit RGBA; null where it refuses the bytes.
TPixmapPtr LibraryPixels(const std::string& bytes)
{
    png_image image;
    // libpng's simplified reader needs a cleared struct with its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    // Asking for RGBA after the header is read makes libpng convert palettes, greys, 16-bit
    // samples and gamma to this one form. The zero row stride below means tightly packed rows, as
    // the pixmap holds them.
    image.format = PNG_FORMAT_RGBA;
    auto pixmap = CreatePixmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, pixmap->Pixels(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return pixmap;
}

bool SamePixels(const TPixmap& a, const TPixmap& b)
{
    // The sizes are compared first, so memcmp never runs past the smaller picture. Colours under
    // zero alpha count too.
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Pixels(), b.Pixels(), size_t(a.Width()) * size_t(a.Height()) * 4) == 0;
}

// A PNG written by libpng in the given form: one filter for every row, or the library's choice (-1).
std::string LibraryPngOf(int width, int height, int colourType, int bitDepth, int filter, bool interlaced, bool gamma)
{
    std::string bytes;
    png_structp png = LibraryWriterInto(bytes);
    png_infop info = png_create_info_struct(png);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bitDepth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[4] = {{10, 20, 30}, {200, 100, 0}, {0, 255, 0}, {90, 90, 250}};
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 4);
    if (gamma) png_set_gAMA(png, info, 0.7);
    if (filter >= 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_write_info(png, info);
    const int channels = colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : colourType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    // The division works for depths of 8 and 16 only; a smaller depth would give an empty row.
    // Twenty 16-bit RGBA pixels take 20 * 4 * 2 = 160 bytes.
    std::vector<uint8_t> row(size_t(width) * size_t(channels) * size_t(bitDepth / 8));
    uint32_t state = 777;
    // Adam7 takes seven passes. Each one is handed full rows, and libpng picks out the pixels that
    // belong to the pass.
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            for (size_t i = 0; i < row.size(); ++i) {
                state = state * 1664525u + 1013904223u;
                // Every third row is noise from the generator's top byte, the others are ramps.
                // The noise runs on from pass to pass, so an interlaced picture mixes draws of
                // several passes; that does no harm, as both readers get the same finished file.
                row[i] = uint8_t(y % 3 == 0 ? state >> 24 : i * 3 + y);
                // The palette has four entries, so the index must stay within 0 to 3.
                if (colourType == PNG_COLOR_TYPE_PALETTE) row[i] &= 3;
            }
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

// Every picture the game ships, and PNGs of every filter and of the forms the game does not make, decode to
// the pixels libpng's reader gives.
TEST(Pixmap, APngDecodesToThePixelsOfTheLibrarysReader)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("game"))) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(entry.path().string(), bytes));
        files.emplace_back(entry.path().string(), bytes);
    }
    // Guards against a walk that finds few or no pictures, which would let the loop below pass
    // with little tested.
    EXPECT_GT(files.size(), 100u);
    for (int filter : {-1, PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH})
        for (int colourType : {PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_RGB})
            files.emplace_back("filter " + std::to_string(filter) + " type " + std::to_string(colourType),
                               LibraryPngOf(37, 11, colourType, 8, filter, false, false));
    files.emplace_back("palette", LibraryPngOf(20, 9, PNG_COLOR_TYPE_PALETTE, 8, -1, false, false));
    files.emplace_back("grey", LibraryPngOf(20, 9, PNG_COLOR_TYPE_GRAY, 8, -1, false, false));
    files.emplace_back("16-bit", LibraryPngOf(20, 9, PNG_COLOR_TYPE_RGB_ALPHA, 16, -1, false, false));
    files.emplace_back("interlaced", LibraryPngOf(20, 9, PNG_COLOR_TYPE_RGB_ALPHA, 8, -1, true, false));
    files.emplace_back("gamma", LibraryPngOf(20, 9, PNG_COLOR_TYPE_RGB, 8, -1, false, true));
    std::string badCrc = LibraryPngOf(37, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, -1, false, false);
    // The signature takes 8 bytes, the header chunk 25, and the next chunk's length and type 8, so
    // its data starts at 41 and this is the fifth byte of it. The stored checksum is left as it
    // was.
    badCrc[45] ^= 1;  // inside the image data, which starts right after the header
    files.emplace_back("damaged checksum", badCrc);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ForgetDecodedPictures();
        const TPixmapPtr expected = LibraryPixels(bytes);
        const TPixmapPtr decoded = LoadPixmapFromBytes(bytes, name);
        // Both readers must accept the bytes or both refuse them; after this line a non-null
        // expected means decoded can be followed too.
        ASSERT_EQ(expected != nullptr, decoded != nullptr);
        if (expected) {
            EXPECT_TRUE(SamePixels(*expected, *decoded));
        }
    }
}

TEST(Pixmap, APngKeepsEveryPixelAndItsAlphaThroughSaveAndLoad)
{
    TTempFolder folder;
    auto original = Gradient(31, 17);
    for (int compression : {0, 5, 9}) {
        std::string path = folder / ("shot" + std::to_string(compression) + ".png");
        ASSERT_TRUE(SavePixmapPNG(*original, path, compression));
        // Without this the load could answer with the pixels kept from the save, and the decoder
        // would go untested.
        ForgetDecodedPictures();
        auto loaded = LoadPixmap(path);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->Width(), 31);
        ASSERT_EQ(loaded->Height(), 17);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 31; ++x) ASSERT_EQ(loaded->ReadPixel(x, y), original->ReadPixel(x, y));
    }
}

// A PNG written this session loads as the pixels it was written from, kept rather than decoded again: the
// decoder gives those very pixels back, at every alpha and under full transparency too, and each load is a
// copy of its own.
TEST(Pixmap, AWrittenPngLoadsAsItsPixelsWhetherDecodedOrKept)
{
    TTempFolder folder;
    auto original = CreatePixmap(64, 16);
    // The alpha runs through all 256 values, each on four pixels. At (16, 0) it is 0 while red is
    // 64 and green 207, so a decoder that clears colour under full transparency is caught.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) original->WritePixel(x, y, PixelARGB(x * 4 + y, 255 - x * 3, y * 16, (x * 16 + y) & 255));
    const std::string path = folder / "kit.png";
    ASSERT_TRUE(SavePixmapPNG(*original, path, 5));
    std::string encoded;
    ASSERT_TRUE(EncodePixmapPNG(*original, encoded, 5));
    std::string written;
    ASSERT_TRUE(ReadFileBytes(path, written));
    EXPECT_TRUE(written == encoded);
    const auto samePixels = [&](const TPixmap& loaded) {
        if (loaded.Width() != 64 || loaded.Height() != 16) return false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x)
                if (loaded.ReadPixel(x, y) != original->ReadPixel(x, y)) return false;
        return true;
    };
    // Nothing is forgotten since the save, so this load may use the kept pixels; the one after
    // ForgetDecodedPictures has to decode the file.
    auto kept = LoadPixmap(path);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(samePixels(*kept));
    kept->WritePixel(0, 0, 0);
    ForgetDecodedPictures();
    auto decoded = LoadPixmap(path);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(samePixels(*decoded));
    // The pixel at (1, 1) was not zero, so if the next load shared this pixmap's memory, the
    // comparison would show it.
    decoded->WritePixel(1, 1, 0);
    auto again = LoadPixmapFromBytes(written, "kit.png");
    ASSERT_TRUE(again);
    EXPECT_TRUE(samePixels(*again));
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
    // JPEG holds no alpha, so the original's 10 must come back as 255. The flat colour keeps the
    // loss small enough for a tolerance of 6.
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
    // The last entry is only the start of a JPEG. Its length of 10 is given because the zero byte
    // inside would otherwise end the string after four.
    const std::string damaged[] = {"", "not a picture", bytes.substr(0, bytes.size() / 2),
                                   std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)};
    for (const std::string& candidate : damaged) EXPECT_FALSE(LoadPixmapFromBytes(candidate, "damaged"));
    EXPECT_FALSE(LoadPixmap(folder / "missing.png"));
    EXPECT_FALSE(SavePixmapPNG(*Gradient(4, 4), folder / "no/such/folder.png"));
}

TEST(Pixmap, PixelsOutsideThePictureAreNeitherReadNorWritten)
{
    auto pixmap = CreatePixmap(4, 3);
    // In a buffer of rows of four, an unchecked write at (4, 0) would land on (0, 1), and one at
    // (-1, 2) on (3, 1). The sweep at the end would find either, since a new pixmap starts as
    // zeros.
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
    // Only 30 - 25 = 5 columns and rows remain, so the window shrinks instead of being padded.
    auto edge = pixmap->Window(25, 25, 10, 10);
    EXPECT_EQ(edge->Width(), 5);
    EXPECT_EQ(edge->Height(), 5);
}
