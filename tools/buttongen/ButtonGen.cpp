// The button generator: draws the shell's button pictures into Skin/Graphics/Buttons and the shared
// pictures of the career screens (colour picker, competition shine, default portraits, stadium, flag).
//
//     buttongen <program folder> <TrueType font>
//
// A button is a rounded badge in its group's colour with a white symbol or word on it; the pictures never
// use the mask colour (255, 0, 32), which the game makes transparent.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Channels and alpha are whole numbers from 0 to 255. The colour is stored unscaled by its alpha.
struct TColour {
    int red, green, blue, alpha;
};

// An RGBA picture that starts out fully transparent. The shape and text functions below all paint
// through Blend, which cuts off what lies outside, so they may pass any coordinates.
class TPicture {
public:
    TPicture(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, {0, 0, 0, 0}) {}
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Blends colour over the pixel with the given coverage (0..1).
    void Blend(int x, int y, TColour colour, double coverage = 1.0)
    {
        // Coverage may be zero or negative here: the shapes pass their raw distance to the edge,
        // and this line drops the pixels outside them.
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0) return;
        TColour& p = m_Pixels[size_t(y) * m_Width + x];
        // Coverage above 1, deep inside a shape, is cut to 1 before it is scaled by the colour's
        // own alpha.
        const double a = std::clamp(coverage, 0.0, 1.0) * colour.alpha / 255.0;
        const double below = p.alpha / 255.0;
        // The usual rule for laying one transparent layer over another: what lies below shows
        // through the part that the new layer leaves open.
        const double out = a + below * (1 - a);
        if (out <= 0) return;
        // Dividing by the combined alpha keeps edge colours true. White at half coverage over an
        // empty pixel stays 255 with alpha 128, while over opaque black it becomes 128 with alpha
        // 255.
        auto mix = [&](int top, int bottom) { return int(std::lround((top * a + bottom * below * (1 - a)) / out)); };
        p = {mix(colour.red, p.red), mix(colour.green, p.green), mix(colour.blue, p.blue), int(std::lround(out * 255))};
    }
    // Blends instead of replacing, so a colour with alpha below 255 lets the old picture show
    // through.
    void Fill(TColour colour)
    {
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) Blend(x, y, colour);
    }
    const TColour& At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }
    // The mask colour would turn into a hole: nudge it.
    void AvoidMask()
    {
        for (TColour& p : m_Pixels)
            if (p.red == 255 && p.green == 0 && p.blue == 32) p.blue = 33;
    }
    // With 3 channels the alpha is simply dropped and not laid over a ground, so an untouched
    // transparent pixel comes out black.
    std::vector<uint8_t> Bytes(int channels) const
    {
        std::vector<uint8_t> bytes;
        bytes.reserve(m_Pixels.size() * size_t(channels));
        for (const TColour& p : m_Pixels) {
            bytes.push_back(uint8_t(p.red));
            bytes.push_back(uint8_t(p.green));
            bytes.push_back(uint8_t(p.blue));
            if (channels == 4) bytes.push_back(uint8_t(p.alpha));
        }
        return bytes;
    }

private:
    int m_Width, m_Height;
    std::vector<TColour> m_Pixels;
};

// Takes the picture by value, so that moving it off the mask colour does not alter the caller's
// copy.
bool SavePng(TPicture picture, const std::string& path)
{
    picture.AvoidMask();
    // Missing folders are created on the way, so the pictures can go into an empty program folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // libpng's simplified interface expects a zeroed struct with the version filled in.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.Width());
    image.height = png_uint_32(picture.Height());
    image.format = PNG_FORMAT_RGBA;
    const std::vector<uint8_t> bytes = picture.Bytes(4);
    // The stride 0 tells libpng that the rows are packed without gaps, which is how Bytes lays
    // them out.
    const bool saved = png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
    if (!saved) std::fprintf(stderr, "buttongen: cannot write %s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return saved;
}

bool SaveJpeg(TPicture picture, const std::string& path)
{
    picture.AvoidMask();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "buttongen: cannot write %s\n", path.c_str());
        return false;
    }
    // The order is fixed by libjpeg: error handler, then create, destination and picture format,
    // then the defaults, and the quality after them because the defaults would reset it.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(picture.Width());
    info.image_height = JDIMENSION(picture.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::vector<uint8_t> bytes = picture.Bytes(3);
    while (info.next_scanline < info.image_height) {
        // JSAMPROW is a pointer to writable bytes, although the compressor just reads the row;
        // hence the cast.
        JSAMPROW row = const_cast<uint8_t*>(&bytes[size_t(info.next_scanline) * size_t(picture.Width()) * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return true;
}

// Coverage of a pixel by a rounded rectangle, with one pixel of smoothing at the rim.
double RoundedCover(double px, double py, double x, double y, double w, double h, double radius)
{
    // Finds the nearest point of the inner rectangle, which is the outer one shrunk by the radius.
    // The radius may be at most half the shorter side, because std::clamp needs its lower limit
    // not to exceed the upper.
    const double cx = std::clamp(px, x + radius, x + w - radius);
    const double cy = std::clamp(py, y + radius, y + h - radius);
    const double distance = std::hypot(px - cx, py - cy);
    // For a square at 0.5 with side 31 and radius 8, the point (0.5, 16) is exactly 8 away from
    // the inner rectangle and gets cover 0.5, while the corner point (0.5, 0.5) is 11.3 away and
    // gets none.
    return std::clamp(radius - distance + 0.5, 0.0, 1.0);
}

void RoundedRect(TPicture& picture, double x, double y, double w, double h, double radius, TColour top, TColour bottom)
{
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px) {
            // Samples the middle of the pixel, hence the added halves.
            const double cover = RoundedCover(px + 0.5, py + 0.5, x, y, w, h, radius);
            if (cover <= 0) continue;
            // The share of the way from the top colour to the bottom one, measured over the
            // rectangle's own height and not the picture's.
            const double t = std::clamp((py + 0.5 - y) / h, 0.0, 1.0);
            // Always opaque before coverage: the alpha of the two given colours is not used.
            const TColour c{int(top.red + (bottom.red - top.red) * t), int(top.green + (bottom.green - top.green) * t),
                            int(top.blue + (bottom.blue - top.blue) * t), 255};
            picture.Blend(px, py, c, cover);
        }
}

void Disc(TPicture& picture, double cx, double cy, double r, TColour colour)
{
    // Walks the whole picture and passes the signed distance to the rim plus one half; Blend cuts
    // it to 0..1, which gives the soft edge.
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px)
            picture.Blend(px, py, colour, r - std::hypot(px + 0.5 - cx, py + 0.5 - cy) + 0.5);
}

// Owns the FreeType library and one face. Measure and Draw both change the face's pixel size and
// m_Left, so the text calls depend on the state left by the latest Measure.
class TFont {
public:
    explicit TFont(const std::string& path)
    {
        // The face is opened just if the library started. Both pointers begin as null, so the
        // destructor can tell what there is to release.
        m_Ready = FT_Init_FreeType(&m_Library) == 0 && FT_New_Face(m_Library, path.c_str(), 0, &m_Face) == 0;
        if (!m_Ready) std::fprintf(stderr, "buttongen: cannot read the font %s\n", path.c_str());
    }
    ~TFont()
    {
        // The face goes first, because it belongs to the library and closing the library would
        // free it too.
        if (m_Face) FT_Done_Face(m_Face);
        if (m_Library) FT_Done_FreeType(m_Library);
    }
    bool Ready() const { return m_Ready; }
    // True if the font has a glyph for each character; index 0 means that it has none. Spaces are
    // skipped, as they draw nothing. Call it after Ready() has returned true.
    bool Has(const std::u32string& text) const
    {
        for (char32_t c : text)
            if (c != U' ' && FT_Get_Char_Index(m_Face, c) == 0) return false;
        return true;
    }
    // Draws text centred in the rectangle at the largest pixel size up to maxSize that fits, with a shadow.
    void Centred(TPicture& picture, const std::u32string& text, double x, double y, double w, double h, int maxSize,
                 TColour colour, bool shadow = true)
    {
        int size = maxSize;
        int width = 0, top = 0, bottom = 0;
        // Tries one size after another downwards and leaves a pixel free on each side. If even
        // size 6 does not fit, the loop ends at 5 and the text is drawn all the same.
        for (; size > 5; --size) {
            Measure(text, size, width, top, bottom);
            if (width <= w - 2 && top + bottom <= h - 2) break;
        }
        // The left edge of the visible ink, not the pen position; Draw subtracts the first glyph's
        // own margin.
        const int penX = int(x + (w - width) / 2);
        // Centres the ink height and then goes down by the part above the baseline. With y 2, h
        // 28, top 18 and bottom 2 the baseline is 2 + 4 + 18 = 24, so the ink fills rows 6 to 25.
        const int baseline = int(y + (h - (top + bottom)) / 2 + top);
        // The shadow is drawn first, one pixel to the right and down, so that the text covers most
        // of it.
        if (shadow) Draw(picture, text, size, penX + 1, baseline + 1, {0, 0, 0, 110});
        Draw(picture, text, size, penX, baseline, colour);
    }

private:
    // Measures the visible ink, not the advance widths, so that symbols with uneven margins still
    // end up centred. Top and bottom are the distances above and below the baseline.
    void Measure(const std::u32string& text, int size, int& width, int& top, int& bottom)
    {
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(m_Face, 0, FT_UInt(size));
        width = 0;
        top = 0;
        bottom = 0;
        // Start values far outside any text, so that the first visible glyph replaces both. If
        // they survive, there was no ink and the width becomes 0.
        int left = 1 << 20, right = -(1 << 20), pen = 0;
        for (char32_t c : text) {
            // A glyph that fails to load is skipped without moving the pen, as in Draw, so both
            // walk the text in the same way.
            if (FT_Load_Char(m_Face, c, FT_LOAD_DEFAULT) != 0) continue;
            const FT_GlyphSlot g = m_Face->glyph;
            // A space has no ink and must not widen the bounds; it still moves the pen below.
            if (c != U' ') {
                // FreeType gives these values in 64ths of a pixel, so shifting by 6 turns 832 into
                // 13 pixels.
                left = std::min(left, pen + int(g->metrics.horiBearingX >> 6));
                right = std::max(right, pen + int((g->metrics.horiBearingX + g->metrics.width) >> 6));
                top = std::max(top, int(g->metrics.horiBearingY >> 6));
                bottom = std::max(bottom, int((g->metrics.height - g->metrics.horiBearingY) >> 6));
            }
            pen += int(g->advance.x >> 6);
        }
        width = right > left ? right - left : 0;
        m_Left = left == (1 << 20) ? 0 : left;
    }
    void Draw(TPicture& picture, const std::u32string& text, int size, int penX, int baseline, TColour colour)
    {
        int width, top, bottom;
        // Measured again because this sets the face to the size to draw and renews m_Left; the
        // search in Centred may have stopped with another size set.
        Measure(text, size, width, top, bottom);
        // Shifts the pen so that the leftmost ink, and not the origin of the first glyph, lands on
        // penX.
        int pen = penX - m_Left;
        for (char32_t c : text) {
            if (FT_Load_Char(m_Face, c, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = m_Face->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned column = 0; column < g->bitmap.width; ++column) {
                    // The pitch is the distance between bitmap rows in bytes and may be larger
                    // than the width. Each byte is a grey level from 0 to 255, used as coverage.
                    const uint8_t cover = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + column];
                    // bitmap_top counts upwards from the baseline while picture rows count
                    // downwards, hence the subtraction.
                    picture.Blend(pen + g->bitmap_left + int(column), baseline - g->bitmap_top + int(row), colour,
                                  cover / 255.0);
                }
            pen += int(g->advance.x >> 6);
        }
    }

    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    bool m_Ready = false;
    // The left edge of the ink relative to the starting pen, as found by the latest Measure. It
    // can be negative when a glyph reaches back past its origin.
    int m_Left = 0;
};

// Colours of the button groups: menu, go, stop, casino, match, light.
struct TGroup {
    // The two ends of the vertical gradient that RoundedRect paints.
    TColour top, bottom;
};
const TGroup kMenu{{86, 118, 178, 255}, {38, 58, 110, 255}};
const TGroup kGo{{92, 176, 84, 255}, {36, 110, 40, 255}};
const TGroup kStop{{206, 84, 72, 255}, {128, 32, 30, 255}};
const TGroup kCasino{{150, 92, 170, 255}, {80, 40, 100, 255}};
const TGroup kMatch{{226, 160, 60, 255}, {150, 90, 20, 255}};
// Badge recognises this group by its address and then uses dark ink without a shadow, so a button
// has to point to this very object; a copy with the same colours would get white ink.
const TGroup kLight{{220, 224, 232, 255}, {150, 156, 170, 255}};
const TColour kWhite{255, 255, 255, 255};

// One button to draw. The group is a borrowed pointer that must not be null, because Badge reads
// its colours without a check.
struct TButtonPicture {
    const char* file;
    int width, height;
    const TGroup* group;
    // The fallback is used if the font lacks a character of the symbol. The symbols #ball and
    // #magnifier are no text but choose a drawing routine, and their fallback is not read.
    std::u32string symbol, fallback;
};

// A magnifying glass: a ring and a handle toward the bottom right.
void Magnifier(TPicture& picture, TColour ink)
{
    // All measures are shares of the width, so the picture is expected to be square. At 32 pixels
    // the ring has its centre at 13.4 and a radius of 7.0.
    const double size = picture.Width(), cx = size * 0.42, cy = size * 0.42, r = size * 0.22;
    for (int py = 0; py < picture.Height(); ++py)
        for (int px = 0; px < picture.Width(); ++px) {
            const double x = px + 0.5, y = py + 0.5;
            const double ring = std::abs(std::hypot(x - cx, y - cy) - r);
            // The distance to the circle line compared with half the stroke width; the added half
            // smooths the edge.
            picture.Blend(px, py, ink, size * 0.06 - ring + 0.5);
            // The handle: distance to the segment from the ring to the corner.
            const double ax = cx + r * 0.7, ay = cy + r * 0.7, bx = size * 0.8, by = size * 0.8;
            // The position of the nearest point along the handle, 0 at the ring and 1 at the
            // corner. Clamping it gives the handle round ends.
            const double t = std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) /
                                            ((bx - ax) * (bx - ax) + (by - ay) * (by - ay)), 0.0, 1.0);
            const double d = std::hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay)));
            picture.Blend(px, py, ink, size * 0.08 - d + 0.5);
        }
}

// A football: a white ball with a dark patch in the middle and five around it.
void Football(TPicture& picture)
{
    const double size = picture.Width(), c = size / 2, r = size * 0.34;
    // A slightly larger dark disc under the white one leaves a thin outline.
    Disc(picture, c, c, r + 1, {20, 24, 36, 255});
    Disc(picture, c, c, r, {250, 250, 250, 255});
    const TColour patch{30, 30, 36, 255};
    Disc(picture, c, c, r * 0.32, patch);
    for (int k = 0; k < 5; ++k) {
        // Starts at the top, since rows count downwards, and goes on in steps of 72 degrees.
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        // The patches sit at 0.86 of the radius and are 0.2 wide, so they reach 1.06 and cut
        // across the rim like panels that curve away.
        Disc(picture, c + std::cos(a) * r * 0.86, c + std::sin(a) * r * 0.86, r * 0.2, patch);
    }
}

// Paints a dark rounded rectangle, a smaller one with the group's gradient over it, and then the
// symbol. What shows of the first is a one-pixel rim.
TPicture Badge(const TButtonPicture& button, TFont& font)
{
    TPicture picture(button.width, button.height);
    // A quarter of the shorter side, so wide buttons such as 64 by 32 get the same corners as
    // square ones.
    const double radius = std::min(button.width, button.height) / 4.0;
    RoundedRect(picture, 0.5, 0.5, button.width - 1, button.height - 1, radius, {20, 24, 36, 255}, {20, 24, 36, 255});
    // The radius shrinks by the same pixel as the inset, which keeps both outlines parallel around
    // the corners.
    RoundedRect(picture, 1.5, 1.5, button.width - 3, button.height - 3, radius - 1, button.group->top,
                button.group->bottom);
    // White would hardly show on the pale group, so that one gets dark ink.
    const TColour ink = button.group == &kLight ? TColour{30, 36, 52, 255} : kWhite;
    if (button.symbol == U"#magnifier") {
        Magnifier(picture, ink);
        return picture;
    }
    if (button.symbol == U"#ball") {
        Football(picture);
        return picture;
    }
    // One missing character is enough to replace the whole symbol. The fallback itself is not
    // tested.
    const std::u32string& text = font.Has(button.symbol) ? button.symbol : button.fallback;
    // A 32 pixel button offers a box of 28 by 28 and starts at size 26; a 16 pixel one offers 12
    // by 12 and starts at 10.
    font.Centred(picture, text, 2, 2, button.width - 4, button.height - 4, button.height - 6, ink,
                 button.group != &kLight);
    return picture;
}

const std::vector<TButtonPicture>& Buttons()
{
    // Built on the first call and kept, so the reference stays valid. The file names are joined to
    // the button folder as they stand, and the fields follow the order of TButtonPicture.
    static const std::vector<TButtonPicture> kButtons = {
        {"Home.png", 32, 32, &kMenu, U"\u2302", U"H"},
        {"Training.png", 32, 32, &kMenu, U"#ball", U"T"},
        {"Person.png", 32, 32, &kMenu, U"\u263A", U"P"},
        {"Club.png", 32, 32, &kMenu, U"\u2691", U"C"},
        {"Tournaments.png", 32, 32, &kMenu, U"\u2655", U"L"},
        {"Relations.png", 32, 32, &kMenu, U"\u2665", U"R"},
        {"Finances.png", 32, 32, &kMenu, U"\u00A3", U"$"},
        {"Casino.png", 32, 32, &kMenu, U"\u2660", U"C"},
        {"Stable.png", 32, 32, &kMenu, U"\u265E", U"S"},
        {"Awards.png", 32, 32, &kMenu, U"\u2605", U"A"},
        {"Leaderboard.png", 32, 32, &kMenu, U"\u2261", U"1"},
        {"Mail.png", 32, 32, &kMatch, U"\u2709", U"@"},
        {"Contract.png", 32, 32, &kMatch, U"\u270E", U"C"},
        {"News.png", 32, 32, &kMatch, U"\u00B6", U"N"},
        {"Cancel.png", 32, 32, &kStop, U"\u2715", U"X"},
        {"Search.png", 32, 32, &kMenu, U"#magnifier", U"?"},
        {"Options.png", 32, 32, &kMenu, U"\u2699", U"O"},
        {"Help.png", 32, 32, &kMenu, U"?", U"?"},
        {"Quit.png", 32, 32, &kStop, U"\u23FB", U"\u2715"},
        {"Skip.png", 32, 32, &kStop, U"\u00BB", U">>"},
        {"Fixtures.png", 32, 32, &kLight, U"\u25A6", U"F"},
        {"Stadium.png", 32, 32, &kLight, U"\u25CE", U"S"},
        {"ControlTeam.png", 32, 32, &kMatch, U"\u263A\u263A", U"11"},
        {"ControlPlayer.png", 32, 32, &kMatch, U"\u263A", U"1"},
        {"BlackJack.png", 32, 32, &kCasino, U"21", U"21"},
        {"Roulette.png", 32, 32, &kCasino, U"\u25C9", U"0"},
        {"Slots.png", 32, 32, &kCasino, U"7", U"7"},
        {"Replay.png", 32, 32, &kMatch, U"\u21BA", U"R"},
        {"Rematch.png", 32, 32, &kMatch, U"\u21BB", U"R"},
        {"CPU.png", 32, 32, &kLight, U"CPU", U"CPU"},
        {"Keyboard.png", 32, 32, &kLight, U"KEY", U"KEY"},
        {"Joystick.png", 32, 32, &kLight, U"PAD", U"PAD"},
        {"Mouse.png", 32, 32, &kLight, U"MSE", U"MSE"},
        {"KeyboardMouse.png", 32, 32, &kLight, U"K+M", U"K+M"},
        {"Train_Shooting.png", 32, 32, &kGo, U"SHO", U"SHO"},
        {"Train_Passing.png", 32, 32, &kGo, U"PAS", U"PAS"},
        {"Train_Heading.png", 32, 32, &kGo, U"HEA", U"HEA"},
        {"Train_SetPieces.png", 32, 32, &kGo, U"SET", U"SET"},
        {"Train_Dribbling.png", 32, 32, &kGo, U"DRI", U"DRI"},
        {"Train_Tackling.png", 32, 32, &kGo, U"TAC", U"TAC"},
        {"Play.png", 64, 32, &kGo, U"\u25B6", U">"},
        {"PlayBall.png", 64, 32, &kGo, U"\u25B6 PLAY", U"PLAY"},
        {"PlayRace.png", 64, 32, &kGo, U"\u25B6 RACE", U"RACE"},
        {"Training_Indoor.png", 64, 32, &kGo, U"INDOOR", U"INDOOR"},
        {"LogoKRV2010.png", 109, 32, &kLight, U"KORVANE 2010", U"KORVANE 2010"},
        {"TrashSmall.png", 20, 20, &kStop, U"\u2715", U"X"},
        {"PersonSmall.png", 20, 20, &kMenu, U"\u263A", U"P"},
        {"ClubExpandSmall.png", 20, 20, &kMenu, U"+", U"+"},
        {"ClubContractSmall.png", 20, 20, &kMenu, U"\u2212", U"-"},
        {"RematchSmall.png", 16, 16, &kMatch, U"\u21C5", U"S"},
        {"Music_Small.png", 16, 16, &kMenu, U"\u266B", U"M"},
        {"DownloadSmall.png", 16, 16, &kMenu, U"\u2193", U"v"},
        {"GoalsSmall.png", 16, 16, &kMenu, U"#ball", U"G"},
        {"ForumSmall.png", 16, 16, &kMenu, U"\u270E", U"F"},
        {"HomeSmall.png", 16, 16, &kMenu, U"\u2302", U"H"},
        {"QuitSmall.png", 16, 16, &kStop, U"\u2715", U"X"},
    };
    return kButtons;
}

void DrawLargeLogo(TFont& font, const std::string& folder)
{
    TPicture picture(225, 120);
    RoundedRect(picture, 0.5, 0.5, 224, 119, 18, {20, 24, 36, 255}, {20, 24, 36, 255});
    RoundedRect(picture, 2.5, 2.5, 220, 115, 16, kMenu.top, kMenu.bottom);
    // The two lines of text share the 120 pixel height: the name gets rows 14 to 70, the year rows
    // 70 to 106. Each is fitted to its own box.
    font.Centred(picture, U"KORVANE", 10, 14, 205, 56, 48, kWhite);
    font.Centred(picture, U"2010", 10, 70, 205, 36, 32, {255, 214, 90, 255});
    SavePng(picture, folder + "LogoKRV2010_Large.png");
}

// Table icons, 14 by 14.
void DrawTableIcons(TFont& font, const std::string& folder)
{
    // Both cards have the same shape, 8 by 11 pixels on a transparent ground, and differ in colour
    // and file name.
    auto card = [&](const char* file, TColour colour) {
        TPicture picture(14, 14);
        RoundedRect(picture, 3.5, 1.5, 8, 11, 1.5, colour, colour);
        SavePng(picture, folder + file);
    };
    card("tbl_Red.png", {214, 30, 36, 255});
    card("tbl_Yel.png", {246, 214, 40, 255});
    TPicture injury(14, 14);
    RoundedRect(injury, 0.5, 0.5, 13, 13, 3, {250, 250, 250, 255}, {230, 230, 230, 255});
    // Two crossing bars, 3 by 9 and 9 by 3, share the centre (7, 7) and form the cross.
    RoundedRect(injury, 5.5, 2.5, 3, 9, 0.5, {210, 30, 30, 255}, {210, 30, 30, 255});
    RoundedRect(injury, 2.5, 5.5, 9, 3, 0.5, {210, 30, 30, 255}, {210, 30, 30, 255});
    SavePng(injury, folder + "tbl_Inj.png");
    TPicture international(14, 14);
    Disc(international, 7, 7, 6, {40, 90, 200, 255});
    font.Centred(international, U"I", 0, 0, 14, 14, 10, kWhite, false);
    SavePng(international, folder + "tbl_Int.png");
    TPicture star(14, 14);
    // Drawn without a fallback, so the font needs a glyph for U+2605. There is no shadow, which
    // would blur a picture this small.
    font.Centred(star, U"\u2605", 0, 0, 14, 14, 14, {240, 190, 30, 255}, false);
    SavePng(star, folder + "tbl_Star.png");
    // The same medal twice, in grey and in gold. The larger disc shows as a one or two pixel
    // border around the smaller one.
    for (const bool yes : {false, true}) {
        TPicture medal(20, 20);
        Disc(medal, 10, 10, 9, yes ? TColour{236, 180, 40, 255} : TColour{150, 150, 150, 255});
        Disc(medal, 10, 10, 7, yes ? TColour{250, 214, 90, 255} : TColour{196, 196, 196, 255});
        font.Centred(medal, U"\u2605", 3, 3, 14, 14, 13, yes ? TColour{170, 110, 10, 255} : TColour{120, 120, 120, 255},
                     false);
        SavePng(medal, folder + (yes ? "AchievementYes.png" : "AchievementNo.png"));
    }
}

// The colour picker: hues from left to right, from full colour at the top to dark at the bottom, and a grey
// column at the right.
void DrawColourPick(const std::string& game)
{
    // The grey column takes 8 of the 112 columns, so the hues spread over the remaining 104.
    const int width = 112, height = 98, greyColumn = 8;
    TPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Brightness falls from 1 at the top to 0.15 in the last row, so the hue can still be
            // made out there; the greys go all the way to black.
            const double value = 1.0 - double(y) / (height - 1) * 0.85;
            if (x >= width - greyColumn) {
                const int grey = int(255 * (1.0 - double(y) / (height - 1)));
                picture.Blend(x, y, {grey, grey, grey, 255});
                continue;
            }
            // Six sections make up the colour circle, and f is the position inside one. Column 52
            // gives 52 / 104 * 6 = 3 with f = 0, which is green and blue in full: cyan.
            const double hue = double(x) / (width - greyColumn) * 6.0;
            const double f = hue - std::floor(hue);
            double r = 0, g = 0, b = 0;
            // In each section one channel is full, one is zero and the third rises or falls with
            // f, so neighbouring sections meet in the same colour.
            switch (int(hue) % 6) {
            case 0: r = 1, g = f; break;
            case 1: r = 1 - f, g = 1; break;
            case 2: g = 1, b = f; break;
            case 3: g = 1 - f, b = 1; break;
            case 4: r = f, b = 1; break;
            default: r = 1, b = 1 - f; break;
            }
            picture.Blend(x, y, {int(r * 255 * value), int(g * 255 * value), int(b * 255 * value), 255});
        }
    SavePng(picture, game + "/Media/Interface/ColourPick.png");
}

// A soft white glow laid over competition pictures.
void DrawCompShine(const std::string& game)
{
    TPicture picture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The glow is centred at the upper left, at (20, 18), and has faded out 40 pixels
            // away.
            const double d = std::hypot(x - 20.0, y - 18.0) / 40.0;
            // The alpha peaks at 150, so the picture below still shows through: 20 pixels from the
            // centre it is 75, and beyond 40 pixels the pixel stays transparent.
            picture.Blend(x, y, {255, 255, 255, int(std::clamp(1.0 - d, 0.0, 1.0) * 150)});
        }
    SavePng(picture, game + "/Media/Club/CompShine.png");
}

// A head-and-shoulders portrait on a plain ground: the default picture of the player or the manager.
TPicture Portrait(TColour ground, TColour shirt, TColour collar)
{
    TPicture picture(124, 164);
    for (int y = 0; y < 164; ++y)
        for (int x = 0; x < 124; ++x) {
            // Darkens the ground towards the bottom, down to 60 percent of its colour in the last
            // row.
            const double t = y / 163.0;
            picture.Blend(x, y, {int(ground.red * (1 - t * 0.4)), int(ground.green * (1 - t * 0.4)),
                                 int(ground.blue * (1 - t * 0.4)), 255});
        }
    const TColour skinTone{226, 184, 150, 255};
    // The shoulders reach down to row 182, past the picture's 164 rows, so that their lower
    // rounding is cut off. Shirt, neck, collar and head then cover one another in this order.
    RoundedRect(picture, 14, 112, 96, 70, 30, shirt, shirt);
    RoundedRect(picture, 50, 104, 24, 22, 6, skinTone, skinTone);
    RoundedRect(picture, 52, 112, 20, 16, 8, collar, collar);
    Disc(picture, 62, 70, 30, skinTone);
    // The hair is the part of a circle that lies above a hairline. Its centre is 4 pixels above
    // the head's and its radius is 2 larger, so it rises over the skull. The hairline is at row 56
    // in the middle and 5 rows lower at 30 pixels to the side.
    for (int y = 36; y < 62; ++y)
        for (int x = 30; x < 95; ++x)
            if (std::hypot(x - 62.0, y - 66.0) < 32 && y < 56 + std::abs(x - 62) / 6) picture.Blend(x, y, {70, 48, 30, 255});
    Disc(picture, 51, 72, 3, {50, 40, 40, 255});
    Disc(picture, 73, 72, 3, {50, 40, 40, 255});
    // The mouth is a shallow arc, one pixel thick: row 88 in the middle and row 90 at both ends.
    for (int x = 54; x < 71; ++x) picture.Blend(x, 88 + (x - 62) * (x - 62) / 30, {150, 80, 70, 255});
    return picture;
}

// A stadium seen from above a stand: sky, stands, pitch with its lines.
void DrawStadium(const std::string& game)
{
    TPicture picture(237, 172);
    for (int y = 0; y < 172; ++y)
        for (int x = 0; x < 237; ++x) {
            // Rows 0 to 39 are sky that brightens downwards, and rows 40 to 79 are the stand.
            // Integer division makes blocks of 6 by 4 pixels there, whose shade alternates with
            // the parity of the sum, like seats. The pitch below has stripes 20 pixels wide.
            if (y < 40) picture.Blend(x, y, {120 + y, 170 + y, 230, 255});
            else if (y < 80) picture.Blend(x, y, {((x / 6 + y / 4) % 2) ? 150 : 120, 40, 40, 255});
            else picture.Blend(x, y, {40, ((x / 20) % 2) ? 140 : 124, 50, 255});
        }
    for (int x = 10; x < 227; ++x) {
        picture.Blend(x, 92, kWhite);
        picture.Blend(x, 165, kWhite);
    }
    // The two touch lines above run from column 10 to 226; these are the goal lines at their ends
    // and the halfway line at 118.
    for (int y = 92; y < 166; ++y) {
        picture.Blend(10, y, kWhite);
        picture.Blend(226, y, kWhite);
        picture.Blend(118, y, kWhite);
    }
    // One point per degree is dense enough, because the circle is flattened to 20 by 12 pixels and
    // neighbouring points lie less than a pixel apart.
    for (int a = 0; a < 360; ++a)
        picture.Blend(int(118 + 20 * std::cos(a * M_PI / 180)), int(128 + 12 * std::sin(a * M_PI / 180)), kWhite);
    // Five floodlight masts, 40 pixels apart. They end at row 39, just above the stand, and each
    // lamp is drawn over the top of its mast.
    for (int x = 20; x < 217; x += 40) {
        for (int y = 14; y < 40; ++y) picture.Blend(x, y, {60, 60, 70, 255});
        Disc(picture, x, 12, 4, {255, 250, 200, 255});
    }
    SaveJpeg(picture, game + "/Media/Stadiums/Small/StadiumIm.jpg");
}

// The tactics board's pitch (own goal at the bottom) and the match display's ball, star and blob.
void DrawTacticsPictures(TFont& font, const std::string& game)
{
    const std::string folder = game + "/Media/Tactics/";
    const int w = 226, h = 252;
    TPicture pitch(w, h);
    // Twelve mowing stripes of 21 rows fill the 252 rows exactly.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pitch.Blend(x, y, {40, ((y / 21) % 2) ? 132 : 118, 48, 255});
    const TColour line{235, 240, 235, 255};
    // The outer lines keep a margin of 4 pixels: row h - 5 is the mirror image of row 4.
    for (int x = 4; x < w - 4; ++x) {
        pitch.Blend(x, 4, line);
        pitch.Blend(x, h - 5, line);
        pitch.Blend(x, h / 2, line);
    }
    for (int y = 4; y < h - 4; ++y) {
        pitch.Blend(4, y, line);
        pitch.Blend(w - 5, y, line);
    }
    // The penalty areas are 89 pixels wide around the middle column and reach to row 40 and,
    // mirrored, to row h - 41 = 211.
    for (int x = w / 2 - 44; x <= w / 2 + 44; ++x) {
        pitch.Blend(x, 40, line);
        pitch.Blend(x, h - 41, line);
    }
    // h - 1 - y mirrors a row, so the same loop draws the sides of both areas.
    for (int y = 4; y <= 40; ++y) {
        pitch.Blend(w / 2 - 44, y, line);
        pitch.Blend(w / 2 + 44, y, line);
        pitch.Blend(w / 2 - 44, h - 1 - y, line);
        pitch.Blend(w / 2 + 44, h - 1 - y, line);
    }
    // With radius 24, steps of one degree are less than half a pixel long, so the circle has no
    // gaps.
    for (int a = 0; a < 360; ++a)
        pitch.Blend(int(w / 2 + 24 * std::cos(a * M_PI / 180)), int(h / 2 + 24 * std::sin(a * M_PI / 180)), line);
    SavePng(pitch, folder + "TacPitch.png");
    // The match's tactics display: the ball, a star and a plain blob.
    TPicture ball(8, 8);
    Disc(ball, 4, 4, 3.5, {250, 250, 250, 255});
    SavePng(ball, folder + "Ball.png");
    // Without a ground behind it, all but the star itself stays transparent.
    TPicture small(14, 14);
    font.Centred(small, U"\u2605", 0, 0, 14, 14, 14, {250, 200, 30, 255}, false);
    SavePng(small, folder + "TacStar.png");
    TPicture blob(10, 10);
    Disc(blob, 5, 5, 4.5, {255, 255, 255, 255});
    SavePng(blob, folder + "TacBlob.png");
}

// The flag of England: a red cross on white.
void DrawEnglishFlag(const std::string& path)
{
    TPicture picture(64, 40);
    picture.Fill({250, 250, 250, 255});
    // Each arm of the cross is 9 pixels wide: columns 28 to 36 and rows 16 to 24. The flag is
    // opaque throughout.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::abs(x - 32) < 5 || std::abs(y - 20) < 5) picture.Blend(x, y, {206, 17, 36, 255});
    SavePng(picture, path);
}

// The pictures of the relations and health panels, 62 by 82: a card in the party's colour with its symbol.
void DrawPartyPictures(TFont& font, const std::string& game)
{
    // Holds the group by value, unlike TButtonPicture, because several parties bring colours of
    // their own. A pale group therefore cannot be recognised by its address here.
    struct TParty {
        const char* file;
        TGroup group;
        std::u32string symbol, fallback;
    };
    // The file names include the subfolder under Media, which SavePng creates when it is missing.
    const TParty parties[] = {
        {"Relations/Boss.png", {{90, 96, 110, 255}, {40, 44, 56, 255}}, U"\u2654", U"B"},
        {"Relations/Team.png", kMenu, U"\u263A\u263A", U"T"},
        {"Relations/Fans.png", kMatch, U"\u266B", U"F"},
        {"Relations/Sponsors.png", kGo, U"\u00A3", U"$"},
        {"Relations/Family.png", {{120, 160, 200, 255}, {60, 90, 130, 255}}, U"\u2302", U"F"},
        {"Relations/Friends.png", {{110, 180, 170, 255}, {40, 110, 100, 255}}, U"\u263A", U"F"},
        {"Relations/Girlfriend.png", {{230, 120, 160, 255}, {150, 50, 90, 255}}, U"\u2665", U"G"},
        {"Relations/Media.png", kLight, U"\u270E", U"M"},
        {"Health/Drugs.png", kStop, U"\u211E", U"Rx"},
        {"Health/Booze.png", kMatch, U"\u2615", U"B"},
        {"Health/NRG.png", kGo, U"\u26A1", U"NRG"},
    };
    for (const TParty& party : parties) {
        TPicture picture(62, 82);
        RoundedRect(picture, 0.5, 0.5, 61, 81, 8, {20, 24, 36, 255}, {20, 24, 36, 255});
        RoundedRect(picture, 2.5, 2.5, 57, 77, 6, party.group.top, party.group.bottom);
        const std::u32string& text = font.Has(party.symbol) ? party.symbol : party.fallback;
        // Judges by the gradient's top colour. Among these parties just the one with kLight
        // passes, with red 220 and green 224; kMatch has red 226 but green 160 and keeps white
        // ink.
        const bool light = party.group.top.red > 200 && party.group.top.green > 200;
        const TColour ink = light ? TColour{30, 36, 52, 255} : kWhite;
        // The text box is 54 by 62 pixels, so the width is what usually limits symbols and words.
        font.Centred(picture, text, 4, 10, 54, 62, 40, ink);
        SavePng(picture, game + "/Media/" + party.file);
    }
}

// The tactics board's markers, 16 by 16: a player's tag, a tag of a player left out, an injured player's
// tag and the star of the player under the user's control.
void DrawTacticsMarkers(TFont& font, const std::string& game)
{
    const std::string folder = game + "/Media/Tactics/";
    // A dark disc of radius 7 under a coloured one of radius 6 leaves a thin rim, so the tag
    // stands out on the pitch.
    auto tag = [&](const char* file, TColour colour, const std::u32string& mark) {
        TPicture picture(16, 16);
        Disc(picture, 8, 8, 7, {20, 24, 36, 255});
        Disc(picture, 8, 8, 6, colour);
        // An empty mark leaves the disc plain.
        if (!mark.empty()) font.Centred(picture, mark, 2, 2, 12, 12, 11, kWhite, false);
        SavePng(picture, folder + file);
    };
    tag("TacTag.png", {236, 236, 236, 255}, U"");  // light, so the board's colour tints it
    tag("TacTagOff.png", {140, 140, 150, 255}, U"");
    tag("TacTagInj.png", {210, 40, 40, 255}, U"+");
    TPicture star(16, 16);
    // Keeps the default shadow, unlike the star of the match display, which sets it off from what
    // lies beneath.
    font.Centred(star, U"\u2605", 0, 0, 16, 16, 16, {250, 210, 40, 255});
    SavePng(star, folder + "TacControlStar.png");
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong call returns 2, while an unreadable font or a failed picture returns 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: buttongen <program folder> <TrueType font>\n");
        return 2;
    }
    const std::string game = argv[1];
    TFont font(argv[2]);
    // Checked before anything is drawn, since Has and Centred use the face without testing it. The
    // font has already printed its message.
    if (!font.Ready()) return 1;
    const std::string folder = game + "/Skin/Graphics/Buttons/";
    bool saved = true;
    // The save stands to the left of &&, so it runs even after an earlier failure: one unwritable
    // button is remembered but does not stop the others.
    for (const TButtonPicture& button : Buttons()) saved = SavePng(Badge(button, font), folder + button.file) && saved;
    DrawLargeLogo(font, folder);
    DrawTableIcons(font, folder);
    DrawColourPick(game);
    DrawCompShine(game);
    // The two default portraits differ in their colours alone: a blue shirt with a white collar
    // for the player, a dark one with red for the boss.
    saved = SaveJpeg(Portrait({150, 176, 214, 255}, {40, 80, 170, 255}, {250, 250, 250, 255}),
                     game + "/Media/Player/PersonIm.jpg") && saved;
    saved = SaveJpeg(Portrait({190, 190, 184, 255}, {46, 46, 56, 255}, {200, 40, 40, 255}),
                     game + "/Media/Player/BossIm.jpg") && saved;
    DrawStadium(game);
    DrawPartyPictures(font, game);
    DrawTacticsMarkers(font, game);
    DrawTacticsPictures(font, game);
    // The nations' flags come from the world's media; England's is drawn here when none is there yet, for the
    // settings window's language flag.
    const std::string flag = game + "/Media/Nations/NationIm_1.png";
    // An existing flag is left alone, so running the generator again does not replace a picture
    // that came from elsewhere.
    if (!std::filesystem::exists(flag)) DrawEnglishFlag(flag);
    return saved ? 0 : 1;
}
