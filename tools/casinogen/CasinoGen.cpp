// The casino's picture generator: the card table's cards, badges and felt, the roulette table, wheel, ball
// and chips, the fruit machine's strips and cabinet, and the relations' mini machine with its six strips.
//
//     casinogen <program folder> <bold TrueType font> <symbol TrueType font>
//
// Geometry the game relies on:
// - Roulette/Table.png is 5 columns by 14 rows of 70 by 28 pixels, laid out as the game's box table.
// - Roulette/Wheel_Inner.png has pocket p (its number by the wheel's pocket table) between the image angles
//   p x 9.473 - 280 and (p + 1) x 9.473 - 280 degrees (clockwise from the x axis); the ball rests at radius
//   75. A stud at radius 59 in the middle of each pocket has the blue value 40 + 5 x its number.
// - Slots strips have 64-pixel symbols; the symbol the game reads as result i shows in the middle of the reel
//   window (strip y 299 - 64 i, wrapped), so the strip holds its symbols in order from the bottom up.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Channels are plain ints so that sums and products cannot wrap, but each must end up in 0..255,
// because Bytes keeps just the low eight bits. Three values in braces give an opaque colour.
struct TColour {
    int red, green, blue, alpha = 255;
};

// Goes from a at t = 0 to b at t = 1, alpha included, and drops fractions. Since t is clamped,
// gradients may run past their ends: WheelOuter passes (127 - r) / 20, which exceeds 1 for r below
// 107 and simply stays at the second colour.
TColour Mix(TColour a, TColour b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {int(a.red + (b.red - a.red) * t), int(a.green + (b.green - a.green) * t),
            int(a.blue + (b.blue - a.blue) * t), int(a.alpha + (b.alpha - a.alpha) * t)};
}

// Scales brightness and leaves alpha as it is. Factors above 1 are allowed because of the clamp:
// 245 x 1.05 is 257 and becomes 255.
TColour Shade(TColour c, double factor)
{
    return {std::clamp(int(c.red * factor), 0, 255), std::clamp(int(c.green * factor), 0, 255),
            std::clamp(int(c.blue * factor), 0, 255), c.alpha};
}

// Pixels are stored row by row from the top with straight alpha, meaning that the colours are not
// multiplied by it. A new picture is fully transparent, so whatever is not drawn stays see-through
// in the file.
class TPicture {
public:
    TPicture(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, {0, 0, 0, 0}) {}
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Source-over blending with straight alpha. White at coverage 0.5 over opaque black gives 128
    // with alpha 255; over an empty pixel it gives 255 with alpha 128, so soft edges do not pick
    // up black from the empty background. Pixels outside the picture are skipped, so shapes may
    // hang over the border.
    void Blend(int x, int y, TColour colour, double coverage = 1.0)
    {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0) return;
        TColour& p = m_Pixels[size_t(y) * m_Width + x];
        const double a = std::clamp(coverage, 0.0, 1.0) * colour.alpha / 255.0;
        const double below = p.alpha / 255.0;
        const double out = a + below * (1 - a);
        // Both layers are fully transparent here, and the division by out below would be by zero.
        if (out <= 0) return;
        auto mix = [&](int top, int bottom) { return int(std::lround((top * a + bottom * below * (1 - a)) / out)); };
        p = {mix(colour.red, p.red), mix(colour.green, p.green), mix(colour.blue, p.blue), int(std::lround(out * 255))};
    }
    // Overwrites the pixel, alpha included, with no mixing. WheelInner depends on this for colours
    // that must reach the file exactly.
    void Set(int x, int y, TColour colour)
    {
        if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) m_Pixels[size_t(y) * m_Width + x] = colour;
    }
    // Has no range check, unlike Blend and Set, so the caller must keep x and y inside the
    // picture.
    const TColour& At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }
    // Moves the exact colour 255, 0, 32 one step of blue away, whatever its alpha, so that no
    // saved picture contains it. Near shades are left alone.
    void AvoidMask()
    {
        for (TColour& p : m_Pixels)
            if (p.red == 255 && p.green == 0 && p.blue == 32) p.blue = 33;
    }
    // Four bytes a pixel in the order red, green, blue, alpha, with no padding between rows. This
    // must stay in step with the format and row stride that SavePng gives to libpng.
    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> bytes;
        bytes.reserve(m_Pixels.size() * 4);
        for (const TColour& p : m_Pixels) {
            bytes.push_back(uint8_t(p.red));
            bytes.push_back(uint8_t(p.green));
            bytes.push_back(uint8_t(p.blue));
            bytes.push_back(uint8_t(p.alpha));
        }
        return bytes;
    }

private:
    int m_Width, m_Height;
    std::vector<TColour> m_Pixels;
};

// Takes the picture by value because AvoidMask changes it; the caller's picture keeps its colours.
// Returns false after printing libpng's message when the file cannot be written.
bool SavePng(TPicture picture, const std::string& path)
{
    picture.AvoidMask();
    // The target folders need not exist beforehand. A folder that cannot be created raises an
    // exception rather than a false result.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    png_image image{};
    // libpng's simplified interface checks the version field, so it has to be set before the write
    // call; the braces above have zeroed the remaining fields.
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.Width());
    image.height = png_uint_32(picture.Height());
    image.format = PNG_FORMAT_RGBA;
    const std::vector<uint8_t> bytes = picture.Bytes();
    // The first 0 asks for no conversion to 8 bits, the second lets libpng work out the row stride
    // from width and format, and the null pointer says there is no colour map.
    const bool saved = png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
    if (!saved) std::fprintf(stderr, "casinogen: cannot write %s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return saved;
}

// A deterministic noise value 0..1 for a pixel.
double Noise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so large coordinates are harmless and the same
    // pixel and seed give the same value on every run. That keeps the generated files repeatable.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Folds the high bits into the low ones and keeps 16 of them; dividing by 65535 makes both 0
    // and 1 possible results.
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Fills every pixel of the box by the share of its 4 x 4 samples inside the shape.
void Shape(TPicture& picture, double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside,
           const std::function<TColour(double, double)>& colour)
{
    // The box is clipped to the picture, and its last column and row are included. The box must
    // enclose the shape, since nothing outside it is tested, and a predicate that does not limit
    // itself also paints the pixels at the rounded-up right and bottom edge.
    const int left = std::max(0, int(std::floor(x0))), top = std::max(0, int(std::floor(y0)));
    const int right = std::min(picture.Width() - 1, int(std::ceil(x1))), bottom = std::min(picture.Height() - 1, int(std::ceil(y1)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
            // The share of hits becomes the coverage, which smooths the edges: 8 of 16 samples
            // blend at one half. The colour is asked for once, at the pixel's centre, so patterns
            // inside a shape keep hard edges.
            if (hits) picture.Blend(x, y, colour(x + 0.5, y + 0.5), hits / 16.0);
        }
}

// Both radii must be above zero because the test divides by them. The extra pixel round the box
// leaves room for the soft edge.
void Ellipse(TPicture& picture, double cx, double cy, double rx, double ry, TColour colour)
{
    Shape(picture, cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1,
          [&](double x, double y) { return std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) <= 1; },
          [&](double, double) { return colour; });
}

// An ellipse lit from the top left.
void Ball(TPicture& picture, double cx, double cy, double rx, double ry, TColour colour)
{
    Shape(picture, cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1,
          [&](double x, double y) { return std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) <= 1; },
          [&](double x, double y) {
              // d is the distance, in radii, from a highlight placed 35% up and to the left.
              // Within 0.35 the colour goes up to 45% towards white; beyond that the factor falls
              // from 1.05 to 0.7, reached at d = 1.35, so the lower right edge is darkest.
              const double d = std::hypot((x - (cx - rx * 0.35)) / rx, (y - (cy - ry * 0.35)) / ry);
              return d < 0.35 ? Mix(colour, {255, 255, 255}, 0.45 * (1 - d / 0.35)) : Shade(colour, 1.05 - 0.35 * std::min(1.0, d - 0.35));
          });
}

void Line(TPicture& picture, double xa, double ya, double xb, double yb, double width, TColour colour)
{
    const double length = std::hypot(xb - xa, yb - ya);
    Shape(picture, std::min(xa, xb) - width, std::min(ya, yb) - width, std::max(xa, xb) + width, std::max(ya, yb) + width,
          [&](double x, double y) {
              // t is the place on the segment nearest to the sample, held to 0..1, so the line
              // gets round ends. A line of no length uses t = 0 and becomes a dot instead of
              // dividing by zero.
              const double t = length > 0 ? std::clamp(((x - xa) * (xb - xa) + (y - ya) * (yb - ya)) / (length * length), 0.0, 1.0) : 0;
              return std::hypot(x - (xa + t * (xb - xa)), y - (ya + t * (yb - ya))) <= width / 2;
          },
          [&](double, double) { return colour; });
}

void Triangle(TPicture& picture, std::array<double, 6> p, TColour colour)
{
    // The cross product's sign tells on which side of the edge from a to b the point lies.
    // Triangle accepts three equal signs of either kind, so the corners may be given in either
    // direction.
    auto side = [](double ax, double ay, double bx, double by, double x, double y) { return (bx - ax) * (y - ay) - (by - ay) * (x - ax); };
    Shape(picture, std::min({p[0], p[2], p[4]}), std::min({p[1], p[3], p[5]}), std::max({p[0], p[2], p[4]}), std::max({p[1], p[3], p[5]}),
          [&](double x, double y) {
              const double a = side(p[0], p[1], p[2], p[3], x, y), b = side(p[2], p[3], p[4], p[5], x, y), c = side(p[4], p[5], p[0], p[1], x, y);
              return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
          },
          [&](double, double) { return colour; });
}

// Pulls the point into the rectangle shrunk by radius and measures how far it had to move. For a
// box at 0.5, 0.5 with radius 9, the point (1, 1) moves to (9.5, 9.5), about 12 away, and is
// outside. The radius must not exceed half the shorter side, or the clamp limits would cross.
bool InRounded(double x, double y, double rx, double ry, double w, double h, double radius)
{
    const double cx = std::clamp(x, rx + radius, rx + w - radius), cy = std::clamp(y, ry + radius, ry + h - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

// The colour runs from top to bottom over the height h, which must not be zero. Drawing a second,
// slightly smaller rectangle over the first is how the pictures get their borders.
void RoundedRect(TPicture& picture, double x, double y, double w, double h, double radius, TColour top, TColour bottom)
{
    Shape(picture, x - 1, y - 1, x + w + 1, y + h + 1, [&](double px, double py) { return InRounded(px, py, x, y, w, h, radius); },
          [&](double, double py) { return Mix(top, bottom, (py - y) / h); });
}

// Owns the FreeType library handle and one face, and so cannot be copied: two owners would release
// the same handles. Ready must be true before Has, Render or Fit is called, since they use the
// face without testing it.
class TFont {
public:
    explicit TFont(const std::string& path)
    {
        // The second call runs only when the library has started, so a face is never opened on a
        // null library.
        m_Ready = FT_Init_FreeType(&m_Library) == 0 && FT_New_Face(m_Library, path.c_str(), 0, &m_Face) == 0;
        if (!m_Ready) std::fprintf(stderr, "casinogen: cannot read the font %s\n", path.c_str());
    }
    ~TFont()
    {
        // The face goes first because it belongs to the library, which must still be alive at that
        // point.
        if (m_Face) FT_Done_Face(m_Face);
        if (m_Library) FT_Done_FreeType(m_Library);
    }
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;
    bool Ready() const { return m_Ready; }
    // Glyph index 0 is FreeType's answer for a character the font lacks. Spaces are ignored, and
    // an empty text counts as present.
    bool Has(const std::u32string& text) const
    {
        for (char32_t c : text)
            if (c != U' ' && FT_Get_Char_Index(m_Face, c) == 0) return false;
        return true;
    }
    // The text at its pixel size into a picture of its own ink box (plus a pixel each side).
    TPicture Render(const std::u32string& text, int size, TColour colour)
    {
        // A width of 0 tells FreeType to use the height for both directions.
        FT_Set_Pixel_Sizes(m_Face, 0, FT_UInt(size));
        // The first pass only measures. left and right start at opposite extremes so that the
        // first glyph replaces both; top and bottom are distances above and below the baseline,
        // and pen is the running position on it.
        int left = 1 << 20, right = -(1 << 20), top = 0, bottom = 0, pen = 0;
        for (char32_t c : text) {
            if (FT_Load_Char(m_Face, c, FT_LOAD_DEFAULT) != 0) continue;
            const FT_GlyphSlot g = m_Face->glyph;
            // FreeType metrics are in 1/64 pixel, hence the shifts by 6. They round down, so the
            // right, top and bottom limits below get one pixel added to keep partly covered pixels
            // inside.
            left = std::min(left, pen + int(g->metrics.horiBearingX >> 6));
            right = std::max(right, pen + int((g->metrics.horiBearingX + g->metrics.width) >> 6) + 1);
            top = std::max(top, int(g->metrics.horiBearingY >> 6) + 1);
            bottom = std::max(bottom, int((g->metrics.height - g->metrics.horiBearingY) >> 6) + 1);
            pen += int(g->advance.x >> 6);
        }
        // When no glyph could be measured, as for an empty text, the limits still have their
        // starting values; a single transparent pixel is returned, which Stamp can draw without
        // effect.
        if (right <= left) return TPicture(1, 1);
        TPicture picture(right - left + 2, top + bottom + 2);
        // Starts the pen so that the leftmost ink falls on column 1. With left = 2 the pen starts
        // at -1, and a glyph whose bitmap begins 2 to the right lands at 1.
        pen = -left + 1;
        for (char32_t c : text) {
            if (FT_Load_Char(m_Face, c, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = m_Face->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned column = 0; column < g->bitmap.width; ++column) {
                    // Rows are stepped by pitch rather than width because FreeType may pad them.
                    // Each byte is a coverage from 0 to 255, which Blend turns into soft glyph
                    // edges.
                    const uint8_t cover = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + column];
                    // The baseline lies at row top + 1, and bitmap_top is the height of the
                    // bitmap's first row above it, so taking it away lines up glyphs of different
                    // heights.
                    picture.Blend(pen + g->bitmap_left + int(column), top + 1 - g->bitmap_top + int(row), colour, cover / 255.0);
                }
            pen += int(g->advance.x >> 6);
        }
        return picture;
    }
    // The largest size up to maxSize whose ink fits w by h.
    TPicture Fit(const std::u32string& text, int maxSize, double w, double h, TColour colour)
    {
        // Renders anew at each size, from the largest down, and compares the whole picture,
        // margins included. If even size 6 is too big, the size 6 picture is returned anyway, so
        // the result can exceed the box.
        for (int size = maxSize; size > 5; --size) {
            TPicture picture = Render(text, size, colour);
            if (picture.Width() <= w && picture.Height() <= h) return picture;
        }
        return Render(text, 6, colour);
    }

private:
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    bool m_Ready = false;
};

// Draws the small picture centred on (cx, cy), turned by degrees clockwise (bilinear samples).
void Stamp(TPicture& picture, const TPicture& source, double cx, double cy, double degrees = 0)
{
    // Works backwards: each target pixel is turned back into the source and sampled there, so a
    // turned picture has no holes.
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    const double hw = source.Width() / 2.0, hh = source.Height() / 2.0;
    // Half the diagonal plus a pixel, which is enough to hold the corners at every angle.
    const double reach = std::hypot(hw, hh) + 1;
    for (int y = int(cy - reach); y <= int(cy + reach); ++y)
        for (int x = int(cx - reach); x <= int(cx + reach); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // Rotation by the opposite angle, with y pointing down. At 90 degrees v becomes -dx
            // plus a constant, so the source's top edge ends up on the right, a clockwise turn.
            // The 0.5 moves from pixel edges to pixel centres.
            const double u = c * dx + s * dy + hw - 0.5, v = -s * dx + c * dy + hh - 0.5;
            const int u0 = int(std::floor(u)), v0 = int(std::floor(v));
            // -1 is still allowed because the right or lower neighbour, at 0, is part of the
            // source.
            if (u0 < -1 || v0 < -1 || u0 >= source.Width() || v0 >= source.Height()) continue;
            double red = 0, green = 0, blue = 0, alpha = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const int su = u0 + i, sv = v0 + j;
                    // Samples beyond the edge add nothing to the alpha sum, so the border of the
                    // stamped picture fades out smoothly.
                    if (su < 0 || sv < 0 || su >= source.Width() || sv >= source.Height()) continue;
                    const double weight = (i ? u - u0 : 1 - (u - u0)) * (j ? v - v0 : 1 - (v - v0));
                    const TColour& p = source.At(su, sv);
                    // Colours are weighted by alpha as well as by distance, and divided by the
                    // alpha sum below. Without this the black of empty pixels would darken the
                    // edges of letters and symbols.
                    const double a = weight * p.alpha;
                    red += p.red * a;
                    green += p.green * a;
                    blue += p.blue * a;
                    alpha += a;
                }
            if (alpha <= 0) continue;
            picture.Blend(x, y, {int(red / alpha), int(green / alpha), int(blue / alpha)}, alpha / 255.0);
        }
}

// Widens byte by byte, which is right for plain ASCII only; other characters must be written as
// U"" literals.
std::u32string Text(const std::string& ascii) { return std::u32string(ascii.begin(), ascii.end()); }

// ---- Cards ----

const TColour kRed{200, 20, 30}, kBlack{20, 20, 25};

// suit must be 0..3 and value 2..14, because both are used as indexes unchecked. Values 11 to 13
// are the face cards and 14 is the ace.
TPicture CardFront(TFont& bold, TFont& symbols, int value, int suit)
{
    // The order is club, diamond, heart, spade and has to match kSuits in main, which names the
    // files. The red test below relies on it too, with 1 and 2 as the red suits.
    static const char32_t kSuitGlyphs[4] = {U'\u2663', U'\u2666', U'\u2665', U'\u2660'};
    static const char* const kValues[15] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const TColour ink = (suit == 1 || suit == 2) ? kRed : kBlack;
    TPicture card(100, 150);
    // A grey card with a pale one inset by one pixel, which leaves a thin grey outline.
    RoundedRect(card, 0.5, 0.5, 99, 149, 9, {120, 120, 130}, {120, 120, 130});
    RoundedRect(card, 1.5, 1.5, 97, 147, 8, {255, 255, 252}, {240, 238, 230});
    const std::u32string glyph(1, kSuitGlyphs[suit]);
    TPicture corner = bold.Fit(Text(kValues[value]), 22, 26, 24, ink);
    TPicture small = symbols.Fit(glyph, 18, 18, 18, ink);
    Stamp(card, corner, 14, 16);
    Stamp(card, small, 14, 36);
    // The opposite corner is the first one mirrored through the card's centre and turned by 180
    // degrees: 100 - 14 = 86 and 150 - 16 = 134. Moving one corner means moving the other.
    Stamp(card, corner, 86, 134, 180);
    Stamp(card, small, 86, 114, 180);
    if (value >= 11 && value <= 13) {
        RoundedRect(card, 24, 30, 52, 90, 5, Mix(ink, {255, 255, 255}, 0.85), Mix(ink, {255, 230, 150}, 0.7));
        TPicture letter = bold.Fit(Text(kValues[value]), 44, 44, 44, ink);
        Stamp(card, letter, 50, 62);
        TPicture pip = symbols.Fit(glyph, 26, 26, 26, ink);
        Stamp(card, pip, 50, 98);
    } else {
        // The ace may start from a larger size than the number cards, but the 60 by 60 limit holds
        // for both.
        TPicture pip = symbols.Fit(glyph, value == 14 ? 62 : 46, 60, 60, ink);
        Stamp(card, pip, 50, 75);
        if (value != 14) {
            TPicture count = bold.Fit(Text(kValues[value]), 18, 30, 20, Shade(ink, 0.8));
            Stamp(card, count, 50, 118);
        }
    }
    return card;
}

TPicture CardBack()
{
    TPicture card(100, 150);
    RoundedRect(card, 0.5, 0.5, 99, 149, 9, {240, 240, 245}, {225, 225, 235});
    Shape(card, 6, 6, 94, 144, [](double x, double y) { return InRounded(x, y, 7, 7, 86, 136, 6); },
          [](double x, double y) {
              // Two sets of diagonal stripes, repeating every 12 pixels and 2 wide, cross to form
              // the lattice; one follows x + y and the other x - y.
              const bool lattice = std::fmod(x + y, 12.0) < 2.0 || std::fmod(std::fabs(x - y) + 600, 12.0) < 2.0;
              return lattice ? TColour{90, 120, 220} : TColour{25, 45, 140};
          });
    return card;
}

TPicture BadgePicture(TFont& bold, const std::string& text, TColour colour)
{
    TPicture badge(220, 70);
    RoundedRect(badge, 1, 1, 218, 68, 18, Shade(colour, 0.5), Shade(colour, 0.5));
    RoundedRect(badge, 4, 4, 212, 62, 15, Mix(colour, {255, 255, 255}, 0.25), Shade(colour, 0.75));
    // The half-transparent shadow is stamped first, 2 pixels right and down, so that the white
    // text covers it. Both use the same Fit limits and so come out the same size.
    TPicture shadow = bold.Fit(Text(text), 40, 196, 50, {0, 0, 0, 120});
    Stamp(badge, shadow, 112, 37);
    Stamp(badge, bold.Fit(Text(text), 40, 196, 50, {255, 255, 255}), 110, 35);
    return badge;
}

TPicture Felt(TColour base, int seed)
{
    TPicture felt(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // Full brightness in the centre, falling with the square of the distance. In a corner
            // the squared distance is about 1.69, which would give 0.24; the limit of 0.3 below
            // keeps the corners from going darker.
            const double vignette = 1.0 - 0.45 * std::pow(std::hypot((x - 400) / 430.0, (y - 300) / 330.0), 2);
            // Fine grain for each pixel plus a weaker one in 3 by 3 blocks, together 0.92 to 1.08.
            // The second seed differs so the two patterns are unrelated.
            const double grain = 0.92 + 0.12 * Noise(x, y, seed) + 0.04 * Noise(x / 3, y / 3, seed + 1);
            felt.Set(x, y, Shade(base, std::max(0.3, vignette) * grain));
        }
    return felt;
}

// ---- Roulette ----

int PocketColour(int number)
{
    // The result is -1 for the green pockets, 1 for red and 0 for black. 37 stands for 00
    // throughout the wheel code, as NumberText shows. Numbers not in the red list fall through to
    // black.
    if (number == 0 || number == 37) return -1;
    static const int kRedNumbers[18] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int red : kRedNumbers)
        if (red == number) return 1;
    return 0;
}

TColour PocketFill(int number)
{
    const int colour = PocketColour(number);
    return colour < 0 ? TColour{0, 135, 45} : colour == 1 ? TColour{190, 20, 25} : TColour{25, 25, 28};
}

// The numbers in clockwise order as seen in the image. Each of 0 to 37 occurs once, and the index
// is the pocket number p used by WheelInner.
const int kPockets[38] = {0, 1, 13, 36, 24, 3, 15, 34, 22, 5, 17, 32, 20, 7, 11, 30, 26, 9, 28, 37,
                          2, 14, 35, 23, 4, 16, 33, 21, 6, 18, 31, 19, 8, 12, 29, 25, 10, 27};
// 38 x 9.473 is 359.974, slightly less than a full circle, which is why pocketAt has to limit its
// result. Starting at -280 degrees puts pocket 0 at 80 degrees, close to the bottom of the image.
constexpr double kPocketAngle = 9.473, kInnerAngle = 280;

std::string NumberText(int number) { return number == 37 ? "00" : std::to_string(number); }

TPicture RouletteTable(TFont& bold)
{
    const int w = 70, h = 28;
    TPicture table(5 * w, 14 * h);
    for (int y = 0; y < table.Height(); ++y)
        for (int x = 0; x < table.Width(); ++x) table.Set(x, y, Shade({20, 110, 45}, 0.93 + 0.1 * Noise(x, y, 7)));
    const TColour line{235, 230, 210};
    // Draws one cell in three layers: a rounded fill inset by 3 pixels, a frame 1.5 pixels wide
    // inside the cell, and the centred label. An empty label is skipped. Coordinates are in
    // pixels, so callers multiply by w and h.
    auto box = [&](int x, int y, int bw, int bh, TColour fill, const std::u32string& label, int size) {
        Shape(table, x + 3, y + 3, x + bw - 3, y + bh - 3, [&](double px, double py) { return InRounded(px, py, x + 3, y + 3, bw - 6, bh - 6, 4); },
              [&](double, double) { return fill; });
        Shape(table, x, y, x + bw, y + bh, [&](double px, double py) {
            return px < x + 1.5 || py < y + 1.5 || px > x + bw - 1.5 || py > y + bh - 1.5; }, [&](double, double) { return line; });
        if (!label.empty()) Stamp(table, bold.Fit(label, size, bw - 8, bh - 6, {255, 255, 255}), x + bw / 2.0, y + bh / 2.0);
    };
    // With alpha 0 the felt fill changes nothing when blended, and the grained cloth drawn at the
    // start shows through.
    const TColour green{0, 135, 45}, felt{20, 110, 45, 0};
    // 0 and 00 share the width of the three number columns, one and a half columns each.
    box(2 * w, 0, w + w / 2, h, green, U"0", 20);
    box(3 * w + w / 2, 0, w + w / 2, h, green, U"00", 20);
    for (int row = 2; row <= 13; ++row)
        for (int column = 3; column <= 5; ++column) {
            // Rows and columns count from 1 here. Row 5, column 4 gives 3 x 3 + 2 = 11, drawn at x
            // 210, y 112.
            const int number = 3 * (row - 2) + (column - 2);
            box((column - 1) * w, (row - 1) * h, w, h, PocketFill(number), Text(std::to_string(number)), 20);
        }
    // The two empty labels are the red and black boxes, which get a diamond instead of text.
    const char* const outside[6] = {"1-18", "EVEN", "", "", "ODD", "19-36"};
    for (int i = 0; i < 6; ++i) {
        TColour fill = felt;
        if (i == 2) fill = {190, 20, 25};
        if (i == 3) fill = {25, 25, 28};
        box(0, (1 + 2 * i) * h, w, 2 * h, fill, Text(outside[i]), 16);
        if (i == 2 || i == 3) {
            // The middle of the two-row box: for i = 2 the box covers y 140 to 196 and cy is 168.
            // Two triangles sharing this line as their base make the diamond.
            const double cx = w / 2.0, cy = (2 + 2 * i) * h;
            Triangle(table, {cx - 20, cy, cx, cy - 14, cx + 20, cy}, Mix(fill, {255, 255, 255}, 0.25));
            Triangle(table, {cx - 20, cy, cx, cy + 14, cx + 20, cy}, Mix(fill, {255, 255, 255}, 0.25));
        }
    }
    const char* const dozens[3] = {"1st 12", "2nd 12", "3rd 12"};
    // Each dozen is four rows high, beside its own numbers: the second starts at y 140, the row
    // that holds 13, 14 and 15.
    for (int i = 0; i < 3; ++i) box(w, (1 + 4 * i) * h, w, 4 * h, felt, Text(dozens[i]), 15);
    for (int column = 3; column <= 5; ++column) box((column - 1) * w, 13 * h, w, h, felt, U"2 to 1", 14);
    return table;
}

TPicture WheelOuter()
{
    TPicture wheel(300, 300);
    const double c = 150;
    Shape(wheel, 0, 0, 300, 300, [&](double x, double y) { return std::hypot(x - c, y - c) <= 149.5; },
          [&](double x, double y) {
              const double r = std::hypot(x - c, y - c);
              // Bands from the outside in: a grained wooden rim, a light track that darkens
              // inwards, and a dark bowl. The order of the tests matters, since each relies on the
              // larger radii having returned already.
              if (r > 141) return Shade({120, 62, 28}, 0.8 + 0.25 * Noise(int(x), int(y), 3));
              if (r > 127) return Mix({236, 214, 170}, {196, 160, 110}, (141 - r) / 14);
              return Mix({90, 50, 25}, {40, 22, 12}, (127 - r) / 20);
          });
    for (int i = 0; i < 8; ++i) {
        const double a = (i * 45 + 22.5) * kPi / 180;
        const double x = c + std::cos(a) * 122, y = c + std::sin(a) * 122;
        // A small marker at radius 122 with its tip 5 pixels outwards and its base 8 pixels wide
        // across the radius.
        Triangle(wheel, {x + std::cos(a) * 5, y + std::sin(a) * 5, x - std::sin(a) * 4, y + std::cos(a) * 4,
                         x + std::sin(a) * 4, y - std::cos(a) * 4}, {220, 200, 120});
    }
    return wheel;
}

TPicture WheelInner(TFont& bold)
{
    TPicture wheel(232, 232);
    const double c = 116;
    // Finds the pocket under a point. y grows downwards, so atan2 already counts clockwise; adding
    // 720 keeps the value positive for fmod. A point straight to the right has angle 0, turned
    // 280, and 280 / 9.473 = 29.6 gives pocket 29, number 18. The limit of 37 catches the sliver
    // left over by the rounded pocket angle.
    auto pocketAt = [&](double x, double y) {
        double a = std::atan2(y - c, x - c) * 180 / kPi;
        double turned = std::fmod(a + kInnerAngle + 720, 360.0);
        return std::min(37, int(turned / kPocketAngle));
    };
    Shape(wheel, 0, 0, 232, 232, [&](double x, double y) { return std::hypot(x - c, y - c) <= 115.5; },
          [&](double x, double y) {
              const double r = std::hypot(x - c, y - c);
              const int pocket = pocketAt(x, y);
              const TColour fill = PocketFill(kPockets[pocket]);
              double a = std::fmod(std::atan2(y - c, x - c) * 180 / kPi + kInnerAngle + 720, 360.0);
              // The angle to the nearest pocket border, turned into an arc length in pixels at
              // this radius. Comparing pixels rather than degrees keeps the dividers equally wide
              // from the inner to the outer end.
              const double fromFret = std::fabs(std::remainder(a, kPocketAngle)) * kPi / 180 * r;
              // From here inwards: the number ring, a thin gold ring, the pockets where the ball
              // rests, a gold band for the studs from 64 down to 54, and the wooden centre.
              if (r > 98) return fromFret < 0.8 ? TColour{225, 200, 120} : fill;
              if (r > 96) return TColour{225, 200, 120};
              if (r > 64) return fromFret < 1.2 ? TColour{210, 185, 105} : Shade(fill, 0.8 + 0.2 * (r - 64) / 32);
              if (r > 54) return TColour{200, 168, 80};
              return Mix({150, 88, 40}, {95, 52, 22}, r / 54);
          });
    for (int p = 0; p < 38; ++p) {
        const int number = kPockets[p];
        const double mid = (p + 0.5) * kPocketAngle - kInnerAngle;
        const double a = mid * kPi / 180;
        // The extra 90 degrees turn the top of the digits outwards: at the top of the wheel, where
        // mid is -90, the number stands upright.
        Stamp(wheel, bold.Fit(Text(NumberText(number)), 12, 16, 13, {255, 255, 255}), c + std::cos(a) * 107, c + std::sin(a) * 107, mid + 90);
        const TColour stud{250, 232, 40 + 5 * number};
        const double sx = c + std::cos(a) * 59, sy = c + std::sin(a) * 59;
        // The stud is written with Set, without soft edges, because blending would alter the blue
        // value that carries the number. Number 18 gives 130 and the highest, 37, gives 225. At
        // radius 59 and 3.2 pixels in size it stays inside the gold band.
        for (int y = int(sy) - 4; y <= int(sy) + 4; ++y)
            for (int x = int(sx) - 4; x <= int(sx) + 4; ++x)
                if (std::hypot(x + 0.5 - sx, y + 0.5 - sy) <= 3.2) wheel.Set(x, y, stud);
    }
    // The turret.
    Ball(wheel, c, c, 22, 22, {210, 178, 90});
    // The arms and their end balls reach radius 45 at most, so they can be drawn after the studs,
    // which begin at about 55, without covering them.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        Line(wheel, c + std::cos(a) * 10, c + std::sin(a) * 10, c + std::cos(a) * 40, c + std::sin(a) * 40, 5, {225, 195, 105});
        Ball(wheel, c + std::cos(a) * 40, c + std::sin(a) * 40, 5, 5, {235, 205, 115});
    }
    return wheel;
}

TPicture Chip(TFont& bold, int stake, TColour colour)
{
    TPicture chip(30, 30);
    const double c = 15;
    Shape(chip, 0, 0, 30, 30, [&](double x, double y) { return std::hypot(x - c, y - c) <= 14.5; },
          [&](double x, double y) {
              const double r = std::hypot(x - c, y - c);
              const double a = std::atan2(y - c, x - c) * 180 / kPi + 360;
              // Eight white marks, each 14 degrees wide, at every 45 degrees of the edge. This
              // test comes before the dark rim so that the marks run right out to the border.
              if (r > 11 && std::fmod(a, 45.0) < 14) return TColour{250, 250, 250};
              if (r > 13.5) return Shade(colour, 0.6);
              if (r > 9.5 && r < 10.6) return TColour{250, 250, 250};
              return colour;
          });
    std::string label = std::to_string(stake);
    // Shortens thousands to fit the small chip: 2500 becomes 2.5K, 10000 becomes 10K, and 750
    // stays as it is. Only the hundreds digit is kept after the point.
    if (stake >= 1000) label = stake % 1000 ? std::to_string(stake / 1000) + "." + std::to_string(stake % 1000 / 100) + "K"
                                            : std::to_string(stake / 1000) + "K";
    Stamp(chip, bold.Fit(Text(label), 10, 17, 10, {255, 255, 255}), c, c);
    return chip;
}

// ---- Slots ----

void Fruit(TPicture& p, int fruit, double cx, double cy)
{
    const TColour leaf{50, 160, 40}, stem{110, 70, 30};
    switch (fruit) {
    case 0:  // orange
        Ball(p, cx, cy + 2, 21, 21, {245, 140, 20});
        Ellipse(p, cx + 6, cy - 20, 7, 4, leaf);
        break;
    case 1:  // plum
        Ball(p, cx, cy + 2, 17, 21, {120, 40, 130});
        Line(p, cx, cy - 18, cx + 3, cy - 25, 3, stem);
        break;
    case 2:  // banana
        Shape(p, cx - 26, cy - 26, cx + 26, cy + 26,
              [&](double x, double y) { return std::hypot(x - cx, y - (cy - 14)) < 30 && std::hypot(x - cx, y - (cy - 26)) > 32; },
              [&](double, double y) { return Mix({250, 225, 60}, {215, 175, 20}, (y - cy) / 16); });
        Line(p, cx + 22, cy + 4, cx + 27, cy - 1, 3, stem);
        break;
    case 3:  // apple
        Ball(p, cx - 7, cy + 3, 14, 18, {210, 25, 30});
        Ball(p, cx + 7, cy + 3, 14, 18, {210, 25, 30});
        Line(p, cx, cy - 13, cx + 2, cy - 24, 3, stem);
        Ellipse(p, cx + 9, cy - 20, 7, 3.5, leaf);
        break;
    case 4:  // grapes
        for (auto [dx, dy] : std::array<std::pair<double, double>, 9>{{{-14, -10}, {0, -10}, {14, -10}, {-7, 0}, {7, 0}, {-14, 0}, {14, 0}, {0, 10}, {-7, 19}}})
            Ball(p, cx + dx * 0.9, cy + dy + 2, 7.5, 7.5, {110, 170, 50});
        Ellipse(p, cx + 6, cy - 20, 8, 4, leaf);
        break;
    case 5:  // cherries
        Line(p, cx - 11, cy + 6, cx + 4, cy - 22, 2.5, leaf);
        Line(p, cx + 12, cy + 8, cx + 4, cy - 22, 2.5, leaf);
        Ball(p, cx - 11, cy + 10, 10, 10, {200, 10, 35});
        Ball(p, cx + 12, cy + 12, 10, 10, {200, 10, 35});
        break;
    case 6:  // pineapple
        for (int i = 0; i < 5; ++i)
            Triangle(p, {cx - 10 + i * 5.0, cy - 10, cx - 14 + i * 7.0, cy - 28, cx - 4 + i * 5.0, cy - 10}, leaf);
        Shape(p, cx - 15, cy - 14, cx + 15, cy + 26,
              [&](double x, double y) { return std::pow((x - cx) / 14, 2) + std::pow((y - cy - 6) / 19, 2) <= 1; },
              [&](double x, double y) {
                  const bool hatch = std::fmod(x - cx + y + 200, 8.0) < 1.3 || std::fmod(x - cx - y + 200, 8.0) < 1.3;
                  return hatch ? TColour{150, 95, 20} : TColour{230, 170, 40};
              });
        break;
    default:  // strawberry
        Shape(p, cx - 19, cy - 16, cx + 19, cy + 26,
              [&](double x, double y) {
                  // The half width is 18 down to cy - 8 and then shrinks evenly to nothing at cy +
                  // 26. Above cy - 8 the next line takes up to 6 pixels off, leaving 12 at the top
                  // edge, which rounds the shoulders.
                  const double half = 18 * (1 - std::max(0.0, (y - (cy - 8)) / 34));
                  return y > cy - 16 && y < cy + 26 && std::fabs(x - cx) < half + (y < cy - 8 ? -std::pow((cy - 8 - y) / 8 * 6, 2) / 6 : 0);
              },
              [&](double x, double y) {
                  const bool seed = std::fmod(x + 300, 7.0) < 1.5 && std::fmod(y + 300, 7.0) < 1.5;
                  return seed ? TColour{250, 230, 120} : TColour{220, 30, 40};
              });
        for (int i = -2; i <= 2; ++i) Triangle(p, {cx, cy - 18, cx + i * 6.0 - 3, cy - 10, cx + i * 6.0 + 3, cy - 10}, leaf);
        break;
    }
}

// A strip of cells symbols of 64 pixels whose symbol i shows at y 299 - 64 i (wrapped); draw(picture, i, x, y).
TPicture Strip(int cells, TColour top, TColour bottom, const std::function<void(TPicture&, int, double, double)>& draw)
{
    const int height = 64 * cells;
    TPicture strip(86, height);
    for (int y = 0; y < height; ++y) {
        // Position within the cell. Cells begin at y 11, 75 and so on, because 299 - 11 = 4 x 64 +
        // 32 puts the symbol's centre in the middle of its cell. Adding the strip's height keeps
        // the value positive for the first 11 rows.
        const double local = std::fmod(y - 11 + 64.0 * cells, 64.0);
        const TColour row = Mix(top, bottom, std::fabs(local - 32) / 32);
        // The first row of each cell is darkened as a dividing line.
        for (int x = 0; x < 86; ++x) strip.Set(x, y, Shade(row, local < 1 ? 0.8 : 1.0));
    }
    for (int i = 0; i < cells; ++i) {
        // Adding four strip heights keeps fmod's argument positive. With 8 cells symbol 0 sits at
        // 299, and symbol 5 would be at -21 and wraps to 491.
        const double centre = std::fmod(299 - 64.0 * i + 64.0 * cells * 4, double(height));
        // A symbol that crosses the end is drawn again one strip height away. The one at 491 runs
        // past 512, and its copy at -21 supplies the missing part at the top, so the strip repeats
        // without a seam. The margin of 40 leaves out copies too far away to show.
        for (double shift : {-double(height), 0.0, double(height)})
            if (centre + shift > -40 && centre + shift < height + 40) draw(strip, i, 43, centre + shift);
    }
    return strip;
}

void MiniSymbol(TPicture& p, TFont& symbols, TFont& bold, const std::u32string& glyph, TColour colour, double cx, double cy)
{
    Ball(p, cx, cy, 26, 26, Mix(colour, {255, 255, 255}, 0.75));
    // A symbol font without the glyph gives a question mark rather than an empty disc, and the run
    // goes on.
    const std::u32string shown = symbols.Has(glyph) ? glyph : U"?";
    // A darker copy one pixel down and right serves as the shadow under the symbol.
    Stamp(p, symbols.Fit(shown, 40, 40, 40, Shade(colour, 0.7)), cx + 1, cy + 1);
    Stamp(p, symbols.Fit(shown, 40, 40, 40, colour), cx, cy);
    (void)bold;
}

TPicture Machine(TFont& bold)
{
    TPicture machine(800, 600);
    RoundedRect(machine, 190, 40, 420, 535, 30, {200, 40, 50}, {120, 20, 30});
    RoundedRect(machine, 205, 55, 390, 130, 18, {255, 215, 90}, {220, 150, 40});
    Stamp(machine, bold.Fit(U"FRUIT  7  FRUIT", 30, 360, 34, {140, 30, 20}), 400, 80);
    for (int fruit = 0; fruit < 8; ++fruit) {
        const double x = 248 + (fruit % 4) * 92, y = 124 + (fruit / 4) * 34;
        // Fruit draws at a fixed size, so the icon is made at 64 pixels and then halved.
        TPicture icon(64, 64);
        Fruit(icon, fruit, 32, 32);
        TPicture small(32, 32);
        for (int sy = 0; sy < 32; ++sy)
            for (int sx = 0; sx < 32; ++sx) {
                double red = 0, green = 0, blue = 0, alpha = 0;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i) {
                        const TColour& q = icon.At(sx * 2 + i, sy * 2 + j);
                        // Averages 2 by 2 pixels weighted by alpha, so empty ones do not darken
                        // the outline. One opaque pixel among three empty ones keeps its colour
                        // and gets alpha 255 / 4 = 63.
                        red += q.red * q.alpha; green += q.green * q.alpha; blue += q.blue * q.alpha; alpha += q.alpha;
                    }
                if (alpha > 0) small.Set(sx, sy, {int(red / alpha), int(green / alpha), int(blue / alpha), int(alpha / 4)});
            }
        Stamp(machine, small, x - 14, y);
        // Indexed by the fruit number of Fruit, so fruit 2, the banana, is labelled x10. These are
        // only the printed figures.
        static const int kPrizes[8] = {3, 5, 10, 15, 20, 25, 30, 35};
        Stamp(machine, bold.Fit(Text("x" + std::to_string(kPrizes[fruit])), 16, 40, 18, {120, 30, 20}), x + 22, y);
    }
    RoundedRect(machine, 240, 190, 320, 218, 14, {230, 230, 235}, {150, 150, 160});
    // Each window is 92 wide and starts 3 pixels before the given x, leaving a 3-pixel margin on
    // both sides of an 86-pixel strip.
    for (int x : {256, 357, 458}) RoundedRect(machine, x - 3, 200, 92, 198, 4, {30, 30, 35}, {30, 30, 35});
    // The two marks stand at the middle of the windows, 200 + 198 / 2 = 299, the same height that
    // Strip uses for symbol 0. Moving the windows means changing all of these together.
    Line(machine, 246, 299, 254, 299, 4, {255, 220, 60});
    Line(machine, 546, 299, 554, 299, 4, {255, 220, 60});
    RoundedRect(machine, 230, 420, 340, 130, 14, {90, 15, 25}, {60, 10, 20});
    // The arm.
    RoundedRect(machine, 612, 230, 16, 150, 6, {200, 200, 210}, {120, 120, 130});
    Ball(machine, 620, 222, 16, 16, {220, 20, 30});
    return machine;
}

TPicture MiniMachine()
{
    TPicture machine(350, 270);
    RoundedRect(machine, 0.5, 0.5, 349, 269, 24, {150, 150, 150}, {150, 150, 150});
    RoundedRect(machine, 4, 4, 342, 262, 21, {255, 255, 255}, {200, 200, 200});
    // The windows have the same size and the same 101-pixel spacing as those of Machine, so strips
    // of the same width fit.
    for (int x : {31, 132, 233}) RoundedRect(machine, x - 3, 32, 92, 198, 4, {40, 40, 40}, {40, 40, 40});
    for (int i = 0; i < 7; ++i) Ball(machine, 40 + i * 45, 250, 5, 5, {255, 255, 255});
    return machine;
}

} // namespace

// Returns 2 for missing arguments, 1 when a font cannot be read or a picture cannot be written,
// and 0 when everything was saved.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: casinogen <program folder> <bold font> <symbol font>\n");
        return 2;
    }
    const std::string game = argv[1];
    TFont bold(argv[2]), symbols(argv[3]);
    // Must come before any drawing, because the text functions use the faces unchecked. Each
    // constructor has already printed its own message.
    if (!bold.Ready() || !symbols.Ready()) return 1;
    bool ok = true;
    // SavePng stands before the && so that it runs even after an earlier failure; the remaining
    // pictures are still written, and one failure is enough to make the final result 1.
    auto save = [&](const TPicture& picture, const std::string& path) { ok = SavePng(picture, game + "/" + path) && ok; };

    // These names become part of the file names and follow the suit numbers of CardFront.
    static const char* const kSuits[4] = {"club", "diamond", "heart", "spade"};
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 2; value <= 14; ++value)
            save(CardFront(bold, symbols, value, suit), "Media/Casino/BlackJack/" + std::to_string(value) + "_" + kSuits[suit] + ".png");
    save(CardBack(), "Media/Casino/BlackJack/back.png");
    save(BadgePicture(bold, "BUST", {200, 40, 30}), "Media/Casino/BlackJack/bust.png");
    save(BadgePicture(bold, "BLACKJACK", {215, 160, 20}), "Media/Casino/BlackJack/blackjack.png");
    save(BadgePicture(bold, "WIN", {30, 160, 50}), "Media/Casino/BlackJack/win.png");
    save(BadgePicture(bold, "LOSE", {110, 30, 40}), "Media/Casino/BlackJack/lose.png");
    save(BadgePicture(bold, "TIE", {40, 90, 190}), "Media/Casino/BlackJack/tie.png");

    save(Felt({30, 120, 55}, 11), "Media/Backgrounds/bg_felt.png");
    save(Felt({30, 70, 150}, 12), "Media/Backgrounds/bg_feltblue.png");
    save(Machine(bold), "Media/Backgrounds/bg_machine.png");
    save(MiniMachine(), "Media/Backgrounds/bg_minimachine.png");

    save(RouletteTable(bold), "Media/Casino/Roulette/Table.png");
    save(WheelOuter(), "Media/Casino/Roulette/Wheel.png");
    save(WheelInner(bold), "Media/Casino/Roulette/Wheel_Inner.png");
    {
        TPicture ball(12, 12);
        Ball(ball, 6, 6, 5.5, 5.5, {235, 235, 240});
        save(ball, "Media/Casino/Roulette/Ball.png");
    }
    // Stakes and colours are paired by index. The file name carries the full number, as in
    // Chip_2500.png, while the chip itself shows the short form.
    const int stakes[9] = {50, 100, 250, 500, 750, 1000, 2500, 5000, 10000};
    const TColour chipColours[9] = {{95, 95, 110}, {200, 30, 40}, {40, 90, 200}, {30, 150, 60}, {240, 140, 20},
                                    {30, 30, 30}, {130, 50, 170}, {220, 190, 30}, {20, 170, 180}};
    for (int i = 0; i < 9; ++i) {
        save(Chip(bold, stakes[i], chipColours[i]), "Media/Casino/Roulette/Chip_" + std::to_string(stakes[i]) + ".png");
    }

    // The cell index is passed straight on as the fruit number, so the eight cells show each fruit
    // once, in the order of the cases in Fruit.
    save(Strip(8, {255, 250, 235}, {225, 215, 190}, [](TPicture& p, int i, double x, double y) { Fruit(p, i, x, y); }),
         "Media/Casino/Slots/Strip.png");
    // One mini strip: the name ends its file name, and each glyph goes with the colour at the same
    // index.
    struct TParty {
        const char* name;
        std::array<std::u32string, 3> glyphs;
        std::array<TColour, 3> colours;
    };
    const TParty parties[6] = {
        {"Team", {U"\u26BD", U"\u2605", U"\u2691"}, {TColour{40, 40, 40}, {230, 170, 0}, {200, 30, 40}}},
        {"Fans", {U"\u266A", U"\u2691", U"\u263A"}, {TColour{120, 40, 160}, {30, 120, 200}, {230, 140, 0}}},
        {"Family", {U"\u2302", U"\u2665", U"\u2615"}, {TColour{40, 120, 60}, {210, 30, 60}, {120, 70, 30}}},
        {"Friends", {U"\u263A", U"\u266B", U"\u2615"}, {TColour{230, 140, 0}, {30, 110, 200}, {120, 70, 30}}},
        {"Girl", {U"\u2665", U"\u273F", U"\u2600"}, {TColour{220, 30, 90}, {190, 60, 200}, {240, 170, 0}}},
        {"Children", {U"\u2602", U"\u2605", U"\u263A"}, {TColour{30, 120, 210}, {230, 170, 0}, {40, 160, 70}}}};
    for (const TParty& party : parties)
        save(Strip(6, {255, 255, 255}, {230, 230, 236},
                   [&](TPicture& p, int i, double x, double y) { MiniSymbol(p, symbols, bold, party.glyphs[size_t(i % 3)], party.colours[size_t(i % 3)], x, y); }),
             std::string("Media/Casino/Slots/MiniStrip") + party.name + ".png");
    return ok ? 0 : 1;
}
