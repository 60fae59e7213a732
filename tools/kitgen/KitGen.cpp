// The kit generator: writes the colour-coded kit templates, the five skins, the club shield templates and the
// shield's shine into the program folder, for the game to paint with a team's colours.
//
//     kitgen <program folder>
//
// Kit templates, skins and hair share one 512 by 256 texture layout. The kit lies in columns 0..255:
//   shirt front x 0..127 and back x 128..255 of rows 0..127 (the number on the back from x 165, y 16);
//   rows 128..159: left sleeve x 0..63, right sleeve 128..191; rows 160..199 the shorts, 208..239 the socks.
// Head, arms, legs and boots lie in columns 256..511: the face x 256..383 and the back of the head x 384..511
// of rows 0..127; rows 128..191 the arms (x 256..383), the neck (384..447) and the hands (448..511);
// rows 192..223 the knees; rows 224..255 the boots.
// Template codes: (255,0,0) shirt colour 1, (0,0,255) shirt colour 2, (0,255,0) shorts, (255,255,0) socks,
// (128,128,128) a grey that stays; black is everything the skin image gives. Skins mark the eyes with
// (0,0,128), the boots with (255,0,255) and their stripes with (0,255,255). Hair pictures are white but for
// the hair, which has no channel at 255. The digits are white on black, at most 34 pixels wide.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TColour {
    uint8_t red, green, blue, alpha;
};

const TColour kShirt1{255, 0, 0, 255};
const TColour kShirt2{0, 0, 255, 255};
const TColour kShorts{0, 255, 0, 255};
const TColour kSocks{255, 255, 0, 255};
const TColour kGrey{128, 128, 128, 255};
const TColour kBody{0, 0, 0, 255};
const TColour kBoot{255, 0, 255, 255};
const TColour kBootStripe{0, 255, 255, 255};
// Shield codes beyond the shirt colours.
const TColour kShieldSocks{190, 191, 254, 255};
const TColour kShieldRim{0, 0, 0, 255};
const TColour kShieldLine{255, 255, 255, 255};
// Outside the shield: a colour no code uses, fully transparent.
const TColour kClear{10, 10, 10, 0};

const int kKitSize = 256;
const int kWidth = 512;
const int kShieldWidth = 60;
const int kShieldHeight = 80;
const int kStyles = 8;

class TPicture {
public:
    TPicture(int width, int height, TColour fill)
        : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, fill)
    {
    }
    void Set(int x, int y, TColour colour)
    {
        if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) m_Pixels[size_t(y) * m_Width + x] = colour;
    }
    bool Save(const std::string& path) const
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(m_Width);
        image.height = static_cast<png_uint_32>(m_Height);
        image.format = PNG_FORMAT_RGBA;
        const bool saved = png_image_write_to_file(&image, path.c_str(), 0, m_Pixels.data(), 0, nullptr) != 0;
        if (!saved) std::fprintf(stderr, "kitgen: cannot write %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return saved;
    }

private:
    int m_Width;
    int m_Height;
    std::vector<TColour> m_Pixels;
};

// The shirt pattern of a style at a point of a 128 by 128 shirt panel; back panels are mirrored so that
// halves and sashes fall on the same side of the body.
TColour ShirtPattern(int style, int x, int y)
{
    switch (style) {
    case 1:  // vertical stripes
        return (x / 16) % 2 == 0 ? kShirt1 : kShirt2;
    case 2:  // hoops
        return (y / 16) % 2 == 0 ? kShirt1 : kShirt2;
    case 3:  // halves
        return x < 64 ? kShirt1 : kShirt2;
    case 4:  // sash
        return std::abs(x - y) < 16 ? kShirt2 : kShirt1;
    case 5: {  // chevron
        const int v = 36 + std::abs(x - 64) * 3 / 5;
        return std::abs(y - v) < 9 ? kShirt2 : kShirt1;
    }
    case 7:  // quarters
        return (x < 64) != (y < 64) ? kShirt2 : kShirt1;
    default:  // 0 plain, 6 plain body with contrasting sleeves
        return kShirt1;
    }
}

TPicture KitTemplate(int style)
{
    TPicture kit(kWidth, kKitSize, kBody);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            TColour front = ShirtPattern(style, x, y);
            TColour back = ShirtPattern(style, 127 - x, y);
            // Collar in the second colour.
            if (y < 6 && x >= 40 && x < 88) front = back = kShirt2;
            kit.Set(x, y, front);
            kit.Set(128 + x, y, back);
        }
    }
    // The maker's label inside the back of the collar keeps its grey.
    for (int y = 2; y < 10; ++y)
        for (int x = 184; x < 200; ++x) kit.Set(x, y, kGrey);
    for (int y = 128; y < 160; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool cuff = y >= 152;
            const TColour sleeve = style == 6 || cuff ? kShirt2 : kShirt1;
            kit.Set(x, y, sleeve);
            kit.Set(128 + x, y, sleeve);
        }
    }
    for (int y = 160; y < 200; ++y)
        for (int x = 0; x < kKitSize; ++x) kit.Set(x, y, kShorts);
    for (int y = 208; y < 240; ++y)
        for (int x = 0; x < kKitSize; ++x) kit.Set(x, y, y < 214 ? kShirt1 : kSocks);
    return kit;
}

TColour Shade(TColour c, float k)
{
    auto f = [k](uint8_t v) { return uint8_t(std::clamp(v * k, 0.0f, 254.0f)); };
    return {f(c.red), f(c.green), f(c.blue), 255};
}

TPicture Skin(TColour tone)
{
    TPicture skin(kWidth, kKitSize, tone);
    const TColour eye{0, 0, 128, 255}, white{250, 250, 250, 255};
    // The face: brows, eyes, nose and mouth on the front of the head (x 264..376 of rows 8..120).
    for (int side = 0; side < 2; ++side) {
        const int cx = side == 0 ? 302 : 338;
        for (int y = 44; y < 48; ++y)
            for (int x = cx - 9; x <= cx + 9; ++x) skin.Set(x, y, Shade(tone, 0.55f));
        for (int y = 52; y < 60; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x) skin.Set(x, y, white);
        for (int y = 52; y < 60; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) skin.Set(x, y, eye);
    }
    for (int y = 60; y < 80; ++y)
        for (int x = 316; x < 324; ++x) skin.Set(x, y, Shade(tone, 0.85f));
    for (int y = 90; y < 95; ++y)
        for (int x = 306; x < 334; ++x) skin.Set(x, y, Shade(tone, 0.6f));
    // Ears on the sides of the head's back.
    for (int y = 50; y < 74; ++y)
        for (int x = 392; x < 400; ++x) skin.Set(x, y, Shade(tone, 0.8f));
    // Boots: the colour marker with stripe markers, dark soles.
    for (int y = 224; y < kKitSize; ++y)
        for (int x = 256; x < kWidth; ++x)
            skin.Set(x, y, y >= 250 ? TColour{35, 35, 35, 255} : ((x % 32 >= 12 && x % 32 < 18) ? kBootStripe : kBoot));
    return skin;
}

TPicture Hair(TColour colour)
{
    TPicture hair(kWidth, kKitSize, TColour{255, 255, 255, 255});
    // The back and top of the head, and a fringe over the face.
    for (int y = 0; y < 128; ++y)
        for (int x = 384; x < kWidth; ++x)
            if (!(x < 404 && y > 48 && y < 76)) hair.Set(x, y, Shade(colour, 0.9f + 0.2f * ((x * 7 + y * 3) % 5) / 5));
    for (int y = 0; y < 36; ++y)
        for (int x = 256; x < 384; ++x)
            if (y < 26 + ((x / 6) % 3) * 4) hair.Set(x, y, Shade(colour, 0.9f + 0.2f * ((x * 5 + y) % 4) / 4));
    return hair;
}

// Seven-segment digits, white on black, 30 wide and 44 high in a 34 by 48 picture.
TPicture Digit(int digit)
{
    static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    TPicture picture(34, 48, TColour{0, 0, 0, 255});
    const TColour white{255, 255, 255, 255};
    auto bar = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) picture.Set(x, y, white);
    };
    const int m = segments[digit];
    if (m & 0x01) bar(4, 2, 30, 8);
    if (m & 0x02) bar(24, 2, 30, 24);
    if (m & 0x04) bar(24, 22, 30, 46);
    if (m & 0x08) bar(4, 40, 30, 46);
    if (m & 0x10) bar(4, 22, 10, 46);
    if (m & 0x20) bar(4, 2, 10, 24);
    if (m & 0x40) bar(4, 21, 30, 27);
    return picture;
}

// The environment picture the body reflects: sky above a pale horizon and the pitch below.
TPicture Cube()
{
    TPicture cube(128, 128, TColour{0, 0, 0, 255});
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float t = y / 127.0f;
            TColour c = t < 0.5f ? TColour{uint8_t(90 + 120 * t), uint8_t(130 + 110 * t), 230, 255}
                                 : TColour{uint8_t(60 - 40 * (t - 0.5f)), uint8_t(110 - 60 * (t - 0.5f)), 40, 255};
            cube.Set(x, y, c);
        }
    return cube;
}

// The shield outline: straight sides down to row 45, then a rounded point at row 77.
bool InShield(int x, int y, double inset)
{
    const double centre = (kShieldWidth - 1) / 2.0;
    const double top = 2.0 + inset;
    const double halfWidth = 27.0 - inset;
    const double bottom = 77.0 - inset;
    if (y < top || y > bottom || halfWidth <= 0) return false;
    double allowed = halfWidth;
    if (y > 45.0) {
        const double t = (y - 45.0) / (bottom - 45.0);
        allowed = halfWidth * std::sqrt(std::max(0.0, 1.0 - t * t));
    }
    return std::fabs(x - centre) <= allowed;
}

TColour ShieldPattern(int style, int x, int y)
{
    switch (style) {
    case 1:
        return (x / 8) % 2 == 0 ? kShirt1 : kShirt2;
    case 2:
        return (y / 10) % 2 == 0 ? kShirt1 : kShirt2;
    case 3:
        return x < kShieldWidth / 2 ? kShirt1 : kShirt2;
    case 4:
        return std::abs(x - y * 3 / 4) < 8 ? kShirt2 : kShirt1;
    case 5: {
        const int v = 22 + std::abs(x - 30) * 3 / 5;
        return std::abs(y - v) < 6 ? kShirt2 : kShirt1;
    }
    case 6:  // a chief: the top band in the second colour
        return y < 18 ? kShirt2 : kShirt1;
    case 7:
        return (x < kShieldWidth / 2) != (y < 38) ? kShirt2 : kShirt1;
    default:
        return kShirt1;
    }
}

TPicture ShieldTemplate(int style)
{
    TPicture shield(kShieldWidth, kShieldHeight, kClear);
    const double cx = 29.5, cy = 38.0;
    for (int y = 0; y < kShieldHeight; ++y) {
        for (int x = 0; x < kShieldWidth; ++x) {
            if (!InShield(x, y, 0)) continue;
            TColour colour = kShieldRim;
            if (InShield(x, y, 2)) {
                colour = ShieldPattern(style, x, y);
                // The plain shield carries an inner line of the second colour.
                if (style == 0 && !InShield(x, y, 4)) colour = kShirt2;
                const double r = std::hypot(x - cx, y - cy);
                if (r <= 8.0) colour = kShieldSocks;
                else if (r <= 10.0) colour = kShieldLine;
            }
            shield.Set(x, y, colour);
        }
    }
    return shield;
}

// A white gloss on the upper left of the shield, strongest at its centre.
TPicture Shine()
{
    TPicture shine(kShieldWidth, kShieldHeight, TColour{255, 255, 255, 0});
    for (int y = 0; y < kShieldHeight; ++y) {
        for (int x = 0; x < kShieldWidth; ++x) {
            if (!InShield(x, y, 2)) continue;
            const double dx = (x - 18.0) / 20.0, dy = (y - 18.0) / 18.0;
            const double d = dx * dx + dy * dy;
            if (d >= 1.0) continue;
            shine.Set(x, y, TColour{255, 255, 255, static_cast<uint8_t>(255.0 * (1.0 - d))});
        }
    }
    return shine;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kitgen <program folder>\n");
        return 2;
    }
    const std::string game = argv[1];
    const std::string player = game + "/Media/Player/";
    const std::string club = game + "/Media/Club/";
    std::error_code error;
    std::filesystem::create_directories(player, error);
    std::filesystem::create_directories(club, error);

    bool ok = true;
    for (int style = 0; style < kStyles; ++style) {
        ok = KitTemplate(style).Save(player + "MyKit" + std::to_string(style) + ".png") && ok;
        ok = ShieldTemplate(style).Save(club + "ClubShield" + std::to_string(style) + ".png") && ok;
    }
    const TColour tones[5] = {{241, 204, 176, 255}, {224, 178, 138, 255}, {188, 138, 98, 255},
                              {139, 94, 60, 255},   {92, 60, 40, 255}};
    for (int i = 0; i < 5; ++i) ok = Skin(tones[i]).Save(player + "Skin" + std::to_string(i + 1) + ".png") && ok;
    const TColour hairs[7] = {{24, 18, 12, 255},    {66, 40, 22, 255},  {118, 76, 38, 255}, {222, 190, 110, 255},
                              {176, 82, 32, 255},   {150, 150, 150, 255}, {228, 226, 218, 255}};
    for (int i = 0; i < 7; ++i) ok = Hair(hairs[i]).Save(player + "Hair" + std::to_string(i + 1) + ".png") && ok;
    for (int digit = 0; digit < 10; ++digit) ok = Digit(digit).Save(player + "Num" + std::to_string(digit) + ".png") && ok;
    ok = Cube().Save(player + "MyCube.png") && ok;
    ok = Shine().Save(club + "Shine.png") && ok;
    return ok ? 0 : 1;
}
