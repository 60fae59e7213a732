// The match's, the globe's and the race's pictures: pitch markings and surfaces, sky boxes, crowd, boards,
// overlays, tactics pictures, the Earth, the horse's template, and a flag for every nation of the world.
#include "Media.h"

#include <jpeglib.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const float kPi = 3.14159265f;
const TColour kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 255};

TColour Mix(TColour a, TColour b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t),
            uint8_t(a.a + (b.a - a.a) * t)};
}

// A size-100 disc spans 400 world units; with 14 units a yard its picture holds the 10-yard circle.
const float kDiscUnits = 400, kYard = 14;

// Both pictures share one scale, 512 pixels over 400 units or 1.28 pixels a unit, so the arc lines
// up with the centre circle's size. The 10-yard radius becomes 10 * 14 * 1.28 = 179.2 pixels.
// Changing the disc size or the units per yard must go through the two constants above, or the
// lines stop matching the pitch.
bool Markings(const std::string& pitch)
{
    const int size = 512;
    const float perUnit = size / kDiscUnits, line = 2.2f * perUnit * 1.4f;
    TPicture spot(size, size, {255, 255, 255, 0});
    spot.Ring(size / 2.0f, size / 2.0f, 10 * kYard * perUnit, line, kWhite);
    spot.Disc(size / 2.0f, size / 2.0f, 0.35f * kYard * perUnit, kWhite);
    bool ok = spot.SavePNG(pitch + "Spot.png");
    // The arc outside the penalty area: its centre 12 yards out, the area's edge 6 yards nearer the halfway line,
    // which lies toward the top of the picture.
    TPicture d(size, size, {255, 255, 255, 0});
    // The full circle is drawn on its own picture and then copied in part, which cuts the arc off
    // along a straight row.
    TPicture ring(size, size, {255, 255, 255, 0});
    ring.Ring(size / 2.0f, size / 2.0f, 10 * kYard * perUnit, line, kWhite);
    // The picture's centre stands for the penalty spot, so the area's edge is at 256 - 6 * 14 *
    // 1.28 = 148.48, and rows 0 to 148 keep their ring pixels.
    float edge = size / 2.0f - 6 * kYard * perUnit;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (y < edge) d.Set(x, y, ring.Get(x, y));
    // The save stands to the left of && so that it still runs when an earlier one failed. The
    // other functions here keep the same order: with ok in front, one failure would skip the
    // pictures after it.
    ok = d.SavePNG(pitch + "D.png") && ok;
    return ok;
}

// Makes a 256 by 256 tile that can be laid edge to edge. The broad pattern is blended so that
// opposite edges meet, then a fine grain is added, and the sum picks a colour between base and
// light. The seed picks the noise pattern, and grain scales the fine part.
TPicture Turf(TColour base, TColour light, int seed, float grain)
{
    TPicture t(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Tiling noise: wrap by sampling on a torus-like sum.
            float n = Fractal(x / 32.0f, y / 32.0f, seed, 4) * 0.6f + Noise(x / 2.0f, y / 2.0f, seed + 5) * 0.4f * grain;
            // These samples come from one whole tile further left or further up in the same noise
            // field.
            float wrapX = Fractal((x - 256) / 32.0f, y / 32.0f, seed, 4), wrapY = Fractal(x / 32.0f, (y - 256) / 32.0f, seed, 4);
            float blendX = x / 255.0f, blendY = y / 255.0f;
            float base1 = Fractal(x / 32.0f, y / 32.0f, seed, 4);
            // Four samples are weighted by the position in the tile. At x = 0 the weight is all on
            // the plain sample, and at x = 255 it is all on the one shifted by 256, which reads
            // the noise at -1. The last column is therefore the direct neighbour of the first, and
            // rows work the same way. Dropping one of the four terms would bring back a seam and
            // darken part of the tile.
            float smooth = base1 * (1 - blendX) * (1 - blendY) + wrapX * blendX * (1 - blendY) + wrapY * (1 - blendX) * blendY +
                           Fractal((x - 256) / 32.0f, (y - 256) / 32.0f, seed, 4) * blendX * blendY;
            (void)n;
            float fine = Noise(float(x % 256), float(y % 256), seed + 9);
            // At grain 1 the two weights add up to 1.05, and Mix clamps whatever goes over 1.
            t.Set(x, y, Mix(base, light, smooth * 0.8f + fine * 0.25f * grain));
        }
    }
    return t;
}

bool Surfaces(const std::string& pitch)
{
    bool ok = Turf({46, 112, 30, 255}, {86, 160, 52, 255}, 3, 1).SavePNG(pitch + "Pitch_Grass.png");
    ok = Turf({92, 70, 38, 255}, {110, 128, 50, 255}, 7, 1).SavePNG(pitch + "Pitch_Mud.png") && ok;
    ok = Turf({214, 218, 226, 255}, {250, 252, 255, 255}, 11, 0.6f).SavePNG(pitch + "Pitch_Snow.png") && ok;
    ok = Turf({40, 100, 150, 255}, {60, 130, 180, 255}, 13, 0.3f).SavePNG(pitch + "Pitch_Indoor2.png") && ok;
    // Mowing patterns, added over the grass: stripes across, along, checks, diagonals and rings.
    for (int kind = 0; kind < 5; ++kind) {
        TPicture mow(256, 256);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                bool light = false;
                switch (kind) {
                // Whole-number division makes bands 64 pixels wide. Light and dark alternate over
                // 128 pixels, which divides 256, so the stripes, checks and diagonals carry on
                // across the tile's edge.
                case 0: light = (y / 64) % 2 == 0; break;
                case 1: light = (x / 64) % 2 == 0; break;
                case 2: light = ((x / 64) + (y / 64)) % 2 == 0; break;
                // The sum x + y is constant along a diagonal. At x = 40, y = 30 it is 70, and 70 /
                // 64 = 1, so that pixel is dark.
                case 3: light = ((x + y) / 64) % 2 == 0; break;
                default: light = int(std::hypot(x - 128.0f, y - 128.0f) / 32) % 2 == 0; break;
                }
                // Since the picture is added to the grass, a dark band is 0 and leaves it as it
                // is, while a light band adds the small greenish amount (11, 22, 7).
                uint8_t v = light ? 22 : 0;
                mow.Set(x, y, {uint8_t(v / 2), v, uint8_t(v / 3), 255});
            }
        }
        ok = mow.SavePNG(pitch + "Mow" + std::to_string(kind) + ".png") && ok;
    }
    TPicture net(64, 64, kBlack);
    // Cords are drawn along the top and left edges alone, three pixels thick. When the picture
    // repeats, the next tile's cords close the mesh on the right and below.
    for (int i = 0; i < 64; ++i) {
        for (int w = 0; w < 3; ++w) {
            net.Set(i, w, kWhite);
            net.Set(w, i, kWhite);
        }
    }
    ok = net.SavePNG(pitch + "Netting.png") && ok;
    // Training cones: a colour with a white band.
    TColour cones[3] = {{230, 40, 30, 255}, {30, 80, 230, 255}, {40, 200, 60, 255}};
    const char* names[3] = {"ConeMapr.png", "ConeMapb.png", "ConeMapg.png"};
    for (int i = 0; i < 3; ++i) {
        TPicture cone(64, 64, cones[i]);
        cone.Rect(0, 24, 64, 10, kWhite);
        ok = cone.SavePNG(pitch + names[i]) && ok;
    }
    TPicture flake(32, 32, {255, 255, 255, 0});
    flake.Disc(16, 16, 6, kWhite);
    flake.Disc(16, 16, 10, {255, 255, 255, 90});
    ok = flake.SavePNG(pitch + "Flake.png") && ok;
    // Rain: eight cells of 64 by 64 of falling streaks.
    TPicture rain(512, 64, {200, 210, 230, 0});
    for (int cell = 0; cell < 8; ++cell) {
        for (int i = 0; i < 24; ++i) {
            // The multipliers scatter the 24 streaks without a random source, so each run writes
            // the same picture. The columns are the same in each cell, while the start moves 8
            // pixels down from cell to cell. After eight cells that makes 64, the full height, so
            // the last cell leads back into the first.
            float x = cell * 64 + float((i * 37 + 11) % 64), y = float((i * 23 + cell * 8) % 64);
            rain.Line(x, y, x - 3, y + 14, 1.2f, {210, 220, 240, 160});
        }
    }
    ok = rain.SavePNG(pitch + "Rain.png") && ok;
    const char* targets[4] = {"Target.png", "Target1.png", "Target2.png", "Target3.png"};
    TColour targetColours[4] = {{255, 255, 0, 255}, {255, 60, 40, 255}, {60, 140, 255, 255}, {60, 230, 90, 255}};
    for (int i = 0; i < 4; ++i) {
        TPicture target(128, 128, {255, 255, 255, 0});
        // Drawn from the largest disc to the smallest, because each one covers the middle of the
        // one before. Odd steps take the colour and even ones white, which leaves the rim (radius
        // 60) and the bull's-eye (radius 12) coloured.
        for (int r = 5; r >= 1; --r) target.Disc(64, 64, r * 12.0f, r % 2 ? targetColours[i] : kWhite);
        ok = target.SavePNG(pitch + targets[i]) && ok;
    }
    return ok;
}

// Writes five faces for each of two weathers, named by weather and then face. The four side faces
// run from a pale horizon at the bottom row to the deeper sky colour at the top; the top face
// starts from the deeper colour all over, so it agrees with the upper edge of the sides.
bool Skies(const std::string& sky)
{
    bool ok = true;
    const char* faces[5] = {"front", "right", "back", "left", "top"};
    for (int dark = 0; dark < 2; ++dark) {
        for (int f = 0; f < 5; ++f) {
            TPicture p(256, 256);
            TColour top = dark ? TColour{92, 98, 110, 255} : TColour{62, 120, 205, 255};
            TColour horizon = dark ? TColour{150, 152, 158, 255} : TColour{178, 206, 238, 255};
            for (int y = 0; y < 256; ++y) {
                for (int x = 0; x < 256; ++x) {
                    float h = f == 4 ? 0 : 1 - y / 255.0f;  // 0 at the horizon
                    // The power below 1 makes the colour leave the horizon tone quickly: halfway
                    // up, 0.5 becomes about 0.66.
                    TColour c = Mix(horizon, top, f == 4 ? 1 : std::pow(h, 0.6f));
                    // Shifting x by 256 for each face makes the noise run on from front to right,
                    // back and left, so clouds cross those edges unbroken.
                    float cloud = Fractal((x + f * 256) / 48.0f, y / (f == 4 ? 48.0f : 24.0f), dark ? 21 : 5, 5);
                    // Noise below the threshold leaves clear sky, and a third above it reaches
                    // full cloud. The dark sky's lower threshold covers more of it: noise of 0.5
                    // gives nothing in the fine sky and 0.45 in the dark one.
                    float amount = std::clamp((cloud - (dark ? 0.35f : 0.55f)) * 3, 0.0f, 1.0f);
                    // Thins the clouds out over the lowest third of the side faces, down to none
                    // at the horizon.
                    if (f != 4) amount *= std::clamp(h * 3, 0.0f, 1.0f);
                    c = Mix(c, dark ? TColour{120, 122, 128, 255} : TColour{250, 250, 252, 255}, amount * 0.85f);
                    p.Set(x, y, c);
                }
            }
            ok = p.SavePNG(sky + (dark ? "dark" : "fine") + faces[f] + ".png") && ok;
        }
    }
    return ok;
}

bool Crowd(const std::string& stadiums)
{
    // Sixteen figures: heads over shirts in the keyed colours (254, 254, 254) and (0, 0, 254); black is clear.
    TPicture fans(256, 64, kBlack);
    const TColour skins[4] = {{240, 200, 170, 255}, {200, 150, 110, 255}, {150, 100, 70, 255}, {100, 66, 44, 255}};
    for (int i = 0; i < 16; ++i) {
        // Each figure has a column 16 pixels wide, and its parts, raised arms included, stay
        // inside it. The bob of 0 to 4 pixels lowers the whole figure so that the heads do not
        // form a straight row.
        float cx = i * 16 + 8, bob = float((i * 7) % 5);
        TColour shirt = (i % 3 == 1) ? TColour{0, 0, 254, 255} : TColour{254, 254, 254, 255};
        // The height shrinks by the same bob that lowers the top, so every shirt ends exactly at
        // the bottom row, 64.
        fans.Rect(int(cx - 6), int(26 + bob), 12, int(38 - bob), shirt);
        if (i % 4 == 2) {
            fans.Rect(int(cx - 8), int(12 + bob), 3, 16, shirt);  // an arm up
            fans.Rect(int(cx + 5), int(12 + bob), 3, 16, shirt);
        }
        fans.Disc(cx, 19 + bob, 5.5f, skins[(i * 5) % 4]);
        // The hair comes after the head because it has to lie over the top of it.
        fans.Rect(int(cx - 5), int(12 + bob), 10, 3, (i % 2) ? TColour{40, 30, 20, 255} : TColour{200, 170, 90, 255});
    }
    // Nothing is pure black but the clear ground.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            TColour c = fans.Get(x, y);
            // Black marks the clear ground, so a drawn pixel that is nearly black, such as (1, 2,
            // 0), is lifted to (3, 3, 3) to stay apart from it. Exact black is left alone.
            if ((c.r | c.g | c.b) != 0 && c.r < 3 && c.g < 3 && c.b < 3) fans.Set(x, y, {3, 3, 3, 255});
        }
    bool ok = fans.SavePNG(stadiums + "Small/Fan16.png");
    // Boards: bold two-colour designs.
    const TColour pairs[8][2] = {{{200, 20, 30, 255}, {255, 255, 255, 255}}, {{20, 60, 160, 255}, {255, 210, 0, 255}},
                                 {{20, 130, 60, 255}, {240, 240, 240, 255}}, {{30, 30, 30, 255}, {255, 120, 0, 255}},
                                 {{255, 200, 0, 255}, {20, 20, 120, 255}},   {{120, 0, 140, 255}, {255, 255, 255, 255}},
                                 {{0, 150, 170, 255}, {250, 250, 250, 255}}, {{240, 240, 240, 255}, {220, 0, 40, 255}}};
    for (int i = 0; i < 8; ++i) {
        TPicture board(512, 64, pairs[i][0]);
        for (int k = 0; k < 4; ++k) {
            float cx = 64 + k * 128.0f;
            if (i % 2 == 0) board.Disc(cx, 32, 18, pairs[i][1]);
            else board.Rect(int(cx - 40), 20, 80, 24, pairs[i][1]);
            board.Line(cx - 50, 52, cx + 50, 52, 4, pairs[i][1]);
        }
        // The first four boards go to one folder and the last four to the other, with the
        // numbering running on from 1 to 8 across both.
        std::string folder = i < 4 ? stadiums + "MyHoardings/" : stadiums + "Ads/";
        ok = board.SavePNG(folder + "Board" + std::to_string(i + 1) + ".png") && ok;
    }
    return ok;
}

// Draws an arrowhead without a shaft: two thick strokes that meet at the tip. The points are set
// out for an arrow pointing up and then turned about the picture's centre by quarter turns.
TPicture Arrow(int size, int direction, TColour colour)
{
    TPicture p(size, size, {255, 255, 255, 0});
    float c = size / 2.0f, r = size * 0.4f;
    float a = direction * kPi / 2;  // 0 up, 1 right, 2 down, 3 left
    // With y growing downward, a positive angle turns clockwise. For size 32 and direction 1 the
    // tip (0, -12.8) lands at (28.8, 16), on the right.
    auto rot = [&](float x, float y) { return std::make_pair(c + x * std::cos(a) - y * std::sin(a), c + x * std::sin(a) + y * std::cos(a)); };
    auto [tx, ty] = rot(0, -r);
    auto [lx, ly] = rot(-r * 0.7f, r * 0.2f);
    auto [rx, ry] = rot(r * 0.7f, r * 0.2f);
    p.Line(lx, ly, tx, ty, size * 0.14f, colour);
    p.Line(rx, ry, tx, ty, size * 0.14f, colour);
    return p;
}

bool Overlays(const std::string& media)
{
    bool ok = true;
    // Player markers: the ring under his feet, the arrows at the screen's edge, offside flag, speech bubble.
    TPicture cursor(64, 64, {255, 255, 255, 0});
    cursor.Ring(32, 32, 26, 5, kWhite);
    ok = cursor.SavePNG(media + "Player/Cursor2.png") && ok;
    ok = cursor.SavePNG(media + "Player/Cursor1.png") && ok;
    // The order must follow Arrow's direction numbers, up, right, down, left, since the loop index
    // serves as both.
    const char* arrows[4] = {"CursorU.png", "CursorR.png", "CursorD.png", "CursorL.png"};
    for (int i = 0; i < 4; ++i) ok = Arrow(32, i, kWhite).SavePNG(media + "Player/" + arrows[i]) && ok;
    TPicture offside(32, 32, {255, 255, 255, 0});
    offside.Rect(6, 3, 3, 27, {230, 230, 230, 255});
    offside.Rect(9, 4, 18, 12, {255, 220, 0, 255});
    offside.Rect(9, 4, 9, 6, {230, 0, 0, 255});
    offside.Rect(18, 10, 9, 6, {230, 0, 0, 255});
    ok = offside.SavePNG(media + "Player/Offside.png") && ok;
    TPicture speech(64, 32, {255, 255, 255, 0});
    speech.Disc(32, 14, 13, kWhite);
    speech.Rect(8, 4, 48, 20, kWhite);
    speech.Line(24, 22, 16, 31, 5, kWhite);
    ok = speech.SavePNG(media + "Player/Speech.png") && ok;
    // The soft round shadow under a player and under the ball; the match tints and fades each.
    TPicture shadow(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The centre 31.5 lies between the two middle pixels, which keeps the shadow symmetric
            // in an even-sized picture.
            float d = std::hypot(x - 31.5f, y - 31.5f) / 30;
            // The factor 1.6 with the clamp gives an even core out to d = 0.375, about 11 pixels,
            // and then a straight fade to nothing at 30 pixels. The strongest alpha is 150, so
            // even the core lets the ground through.
            shadow.Set(x, y, {0, 0, 0, uint8_t(std::clamp((1 - d) * 1.6f, 0.0f, 1.0f) * 150)});
        }
    ok = shadow.SavePNG(media + "Player/Shadow.png") && ok;
    // Ball markers and the ball pictures.
    ok = shadow.SavePNG(media + "Ball/Shadow.png") && ok;
    TPicture bounce(64, 64, {255, 255, 255, 0});
    bounce.Ring(32, 32, 24, 4, {255, 230, 0, 255});
    bounce.Disc(32, 32, 5, {255, 230, 0, 255});
    ok = bounce.SavePNG(media + "Ball/Bounce.png") && ok;
    ok = cursor.SavePNG(media + "Ball/Cursor1.png") && ok;
    const std::pair<const char*, TColour> balls[5] = {{"Ball_Black.png", {30, 30, 30, 255}},
                                                      {"Ball_Blue.png", {30, 70, 200, 255}},
                                                      {"Ball_Red.png", {210, 30, 30, 255}},
                                                      {"Ball_Snow.png", {250, 120, 0, 255}},
                                                      {"Ball_Yellow.png", {250, 220, 0, 255}}};
    // Places twelve patches in two rows of six, the second row moved 21 pixels, about half a step,
    // so that the patches interlock. Patch 7, for example, is second in the lower row, at x = 42.7
    // + 21 + 10 = 73.7 and y = 96.
    auto ballPicture = [&](TColour patch) {
        TPicture ball(256, 128, kWhite);
        for (int k = 0; k < 12; ++k) {
            float cx = (k % 6) * 42.7f + (k / 6) * 21 + 10, cy = (k / 6) * 64 + 32.0f;
            for (int s = 0; s < 5; ++s) {
                // Each patch is a pentagon of five strokes between corners 72 degrees apart at
                // radius 14. The disc drawn afterwards fills the middle.
                float a0 = s * 2 * kPi / 5, a1 = (s + 1) * 2 * kPi / 5;
                ball.Line(cx + 14 * std::cos(a0), cy + 14 * std::sin(a0), cx + 14 * std::cos(a1), cy + 14 * std::sin(a1),
                          3, patch);
            }
            ball.Disc(cx, cy, 10, patch);
        }
        return ball;
    };
    for (const auto& [name, colour] : balls) ok = ballPicture(colour).SavePNG(media + "Ball/" + name) && ok;
    ok = ballPicture(kBlack).SaveJPEG(media + "Ball/Ball_Normal.jpg") && ok;
    // Match interface icons.
    TPicture card(24, 32, {255, 255, 255, 0});
    // The dark rectangle is one pixel larger on every side than the coloured one, and what shows
    // of it forms the card's border.
    auto cardOf = [&](TColour colour) {
        TPicture c(24, 32, {255, 255, 255, 0});
        c.Rect(3, 2, 18, 28, {20, 20, 20, 200});
        c.Rect(4, 3, 16, 26, colour);
        return c;
    };
    ok = cardOf({250, 220, 0, 255}).SavePNG(media + "Interface/YellowCard.png") && ok;
    TPicture two = cardOf({250, 220, 0, 255});
    // The second card lies up and to the right over the first, whose left and lower edges stay
    // visible. Its border reaches the picture's right edge at 24, so there is no room to move it
    // further.
    two.Rect(8, 0, 16, 24, {20, 20, 20, 200});
    two.Rect(9, 1, 14, 22, {250, 220, 0, 255});
    ok = two.SavePNG(media + "Interface/YellowCard2.png") && ok;
    ok = cardOf({220, 20, 20, 255}).SavePNG(media + "Interface/RedCard.png") && ok;
    TPicture score(24, 24, {255, 255, 255, 0});
    score.Disc(12, 12, 10, {40, 200, 60, 255});
    score.Line(7, 12, 11, 17, 3, kWhite);
    score.Line(11, 17, 18, 7, 3, kWhite);
    ok = score.SavePNG(media + "Interface/PenScore.png") && ok;
    TPicture miss(24, 24, {255, 255, 255, 0});
    miss.Disc(12, 12, 10, {210, 30, 30, 255});
    miss.Line(7, 7, 17, 17, 3, kWhite);
    miss.Line(17, 7, 7, 17, 3, kWhite);
    ok = miss.SavePNG(media + "Interface/PenMiss.png") && ok;
    TPicture injury(24, 24, {255, 255, 255, 0});
    injury.Disc(12, 12, 11, kWhite);
    injury.Rect(10, 4, 5, 16, {220, 0, 0, 255});
    injury.Rect(4, 10, 16, 5, {220, 0, 0, 255});
    ok = injury.SavePNG(media + "Interface/Injury.png") && ok;
    for (int i = 1; i <= 3; ++i) {
        TPicture run(32, 32, {255, 255, 255, 0});
        // The rings grow through radii 7.5, 11 and 14.5 while alpha rises through 160, 200 and
        // 240. A fourth step would leave the 32-pixel picture and take alpha to 280, past what a
        // byte holds.
        run.Ring(16, 16, 4.0f + i * 3.5f, 2.5f, {255, 255, 255, uint8_t(120 + 40 * i)});
        ok = run.SavePNG(media + "Interface/MouseRun" + std::to_string(i) + ".png") && ok;
    }
    return ok;
}

bool Tactics(const std::string& tactics)
{
    // The tactics board: a pitch seen from above, long side upright.
    TPicture pitch(200, 300, {40, 120, 40, 255});
    // Rows 25 to 49, 75 to 99 and so on get the lighter green. This has to come before the lines,
    // because Set would overwrite them.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            if ((y / 25) % 2) pitch.Set(x, y, {46, 132, 46, 255});
    TColour line{235, 245, 235, 255};
    pitch.Line(10, 10, 190, 10, 2, line), pitch.Line(10, 290, 190, 290, 2, line);
    pitch.Line(10, 10, 10, 290, 2, line), pitch.Line(190, 10, 190, 290, 2, line);
    pitch.Line(10, 150, 190, 150, 2, line);
    pitch.Ring(100, 150, 25, 2, line);
    for (int end = 0; end < 2; ++end) {
        // Both penalty areas are drawn by the same lines, with s turning the depth inward from the
        // goal line: from 10 down to 50 at one end and from 290 up to 250 at the other.
        float y0 = end ? 290.0f : 10.0f, s = end ? -1.0f : 1.0f;
        pitch.Line(55, y0, 55, y0 + s * 40, 2, line), pitch.Line(145, y0, 145, y0 + s * 40, 2, line);
        pitch.Line(55, y0 + s * 40, 145, y0 + s * 40, 2, line);
        pitch.Line(80, y0, 80, y0 + s * 14, 2, line), pitch.Line(120, y0, 120, y0 + s * 14, 2, line);
        pitch.Line(80, y0 + s * 14, 120, y0 + s * 14, 2, line);
    }
    bool ok = pitch.SavePNG(tactics + "TacPitch.png");
    auto star = [](TColour colour) {
        TPicture p(24, 24, {255, 255, 255, 0});
        for (int k = 0; k < 5; ++k) {
            // Starts at minus a quarter turn so that the first ray points straight up; the others
            // follow 72 degrees apart.
            float a = -kPi / 2 + k * 2 * kPi / 5;
            p.Line(12, 12, 12 + 11 * std::cos(a), 12 + 11 * std::sin(a), 4, colour);
        }
        p.Disc(12, 12, 4.5f, colour);
        return p;
    };
    ok = star({255, 220, 0, 255}).SavePNG(tactics + "TacStar.png") && ok;
    ok = star({255, 255, 255, 255}).SavePNG(tactics + "TacControlStar.png") && ok;
    TPicture blob(20, 20, {255, 255, 255, 0});
    blob.Disc(10, 10, 8.5f, kWhite);
    ok = blob.SavePNG(tactics + "TacBlob.png") && ok;
    TPicture ball(12, 12, {255, 255, 255, 0});
    ball.Disc(6, 6, 5, kWhite);
    ball.Disc(6, 6, 2, kBlack);
    ok = ball.SavePNG(tactics + "Ball.png") && ok;
    auto tag = [](TColour colour) {
        TPicture p(40, 14, {255, 255, 255, 0});
        p.Rect(0, 0, 40, 14, {20, 20, 20, 180});
        p.Rect(1, 1, 38, 12, colour);
        return p;
    };
    ok = tag({255, 255, 255, 220}).SavePNG(tactics + "TacTag.png") && ok;
    ok = tag({255, 120, 120, 230}).SavePNG(tactics + "TacTagInj.png") && ok;
    ok = tag({150, 150, 150, 230}).SavePNG(tactics + "TacTagOff.png") && ok;
    return ok;
}

// ---- the Earth ----

bool ReadJPEG(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    // The error handler must be in place before the decompressor is created, because that call
    // already reports through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Reading the header sets a default output format, and starting the decompression fixes it, so
    // the choice has to be made between the two. The three bytes per pixel reckoned with below
    // depend on it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = int(info.output_width), height = int(info.output_height);
    // The cast to size_t comes first so that the whole product is worked out in the wider type.
    // The output size is taken after the start call, which is what settles it.
    rgb.resize(size_t(width) * height * 3);
    while (info.output_scanline < info.output_height) {
        // The library moves output_scanline on as it delivers rows, so the target row is worked
        // out afresh each time, and that same counter ends the loop.
        JSAMPROW row = rgb.data() + size_t(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return true;
}

// Samples the source picture once per output pixel and builds the colour, normal and cloud maps in
// the same pass, so land and relief line up. The glow and the reflection are pure formulas. If the
// source cannot be read, none of the five pictures is written.
bool Planet(const std::string& planet, const std::string& earthPicture)
{
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    if (!ReadJPEG(earthPicture, w, h, rgb)) {
        std::fprintf(stderr, "mediagen: cannot read the Earth picture %s\n", earthPicture.c_str());
        return false;
    }
    // The globe's sphere puts longitude 90 east at the picture's left edge, longitude growing to the right.
    const int outW = 1024, outH = 512;
    TPicture earth(outW, outH), normal(outW, outH), clouds(outW, outH);
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            // The source is taken to begin at 180 degrees west, so three quarters of its width is
            // 90 degrees east. Taking off the whole part wraps the rest round: x = 256 gives
            // 1.0005, then 0.0005, the source's left edge.
            float u = (x + 0.5f) / outW + 0.75f;
            u -= std::floor(u);
            // Takes the nearest source pixel, with the min guarding against rounding past the last
            // column or row.
            int sx = std::min(w - 1, int(u * w)), sy = std::min(h - 1, int((y + 0.5f) / outH * h));
            const uint8_t* p = rgb.data() + (size_t(sy) * w + sx) * 3;
            earth.Set(x, y, {p[0], p[1], p[2], 255});
            // Land lighter than sea stands up a little in the normal map.
            float land = std::clamp((p[1] + p[0] - 2.0f * p[2] + 60) / 160.0f, 0.0f, 1.0f);
            // Blue sea gives land = 0 and the flat normal (128, 128, 255). Brighter red and green
            // tilt it up to 148: a sandy (200, 170, 120) comes to 190 / 160, clamped to 1.
            normal.Set(x, y, {uint8_t(128 + 20 * land), uint8_t(128 + 20 * land), 255, 255});
            float lat = (0.5f - (y + 0.5f) / outH) * kPi;
            // The cosine of three times the latitude is strongest at the equator and at 60 degrees
            // and zero at 30 degrees and the poles, so clouds gather in belts, with the noise cut
            // to 0.6 between them.
            float c = Fractal(x / 40.0f, y / 24.0f, 31, 6) * (0.6f + 0.4f * std::fabs(std::cos(3 * lat)));
            // Noise up to 0.42 is clear sky, and from about 0.73 the cloud is opaque.
            float a = std::clamp((c - 0.42f) * 3.2f, 0.0f, 1.0f);
            clouds.Set(x, y, {255, 255, 255, uint8_t(a * 255)});
        }
    }
    bool ok = earth.SavePNG(planet + "earthmap.png");
    ok = normal.SavePNG(planet + "earthmapnormal.png") && ok;
    ok = clouds.SavePNG(planet + "earthcloudmap.png") && ok;
    TPicture atmos(256, 256, {255, 255, 255, 0});
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float d = std::hypot(x - 127.5f, y - 127.5f) / 127.5f;
            // A glow ring just outside the Earth (which fills 1 / 1.3 of the sprite).
            float ring = std::exp(-std::pow((d - 0.8f) / 0.12f, 2.0f));
            // Keeps a faint haze over the disc itself, where the ring's curve alone would fall
            // away to nothing.
            if (d < 0.77f) ring = std::max(ring, 0.35f);
            // Cuts the glow at the circle that touches the picture's edges, so the corners stay
            // black and no square outline shows.
            if (d > 1) ring = 0;
            uint8_t v = uint8_t(std::clamp(ring, 0.0f, 1.0f) * 255);
            atmos.Set(x, y, {uint8_t(v * 0.7f), uint8_t(v * 0.85f), v, 255});
        }
    ok = atmos.SavePNG(planet + "atmoswhite.png") && ok;
    TPicture reflection(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            float g = std::clamp(1 - std::hypot(x - 45.0f, y - 40.0f) / 40.0f, 0.0f, 1.0f);
            // Squaring g gathers the highlight round (45, 40), where it reaches 230, and lets it
            // sink smoothly to the even 30 that fills the rest.
            uint8_t v = uint8_t(30 + 200 * g * g);
            reflection.Set(x, y, {v, v, v, 255});
        }
    ok = reflection.SaveJPEG(planet + "reflection.jpg") && ok;
    return ok;
}

bool RacePictures(const std::string& horse)
{
    // The horse's template: coat (170, 100, 0), cap (0, 255, 0), silks (0, 255, 255); fixed colours elsewhere.
    TPicture tex(256, 128, {40, 30, 25, 255});
    tex.Rect(0, 0, 128, 64, {170, 100, 0, 255});
    tex.Rect(128, 0, 32, 32, {40, 28, 18, 255});
    tex.Rect(0, 64, 128, 64, {0, 255, 255, 255});
    tex.Rect(128, 64, 64, 32, {0, 255, 0, 255});
    tex.Rect(192, 64, 64, 32, {225, 180, 150, 255});
    tex.Rect(128, 96, 64, 32, {25, 25, 25, 255});
    tex.Rect(192, 96, 64, 32, {120, 60, 30, 255});
    bool ok = tex.SavePNG(horse + "HorseTex2.png");
    TPicture tree(128, 128, kBlack);
    // The trunk is drawn first so that the crown covers its top.
    tree.Rect(58, 80, 12, 48, {90, 60, 30, 255});
    // The two angles grow at different rates, which scatters the seven discs instead of setting
    // them on a plain oval. Their green rises from 100 to 148, so later discs stand out against
    // earlier ones.
    for (int k = 0; k < 7; ++k)
        tree.Disc(64 + 22 * std::cos(k * 0.9f), 52 + 18 * std::sin(k * 1.3f), 26, {30, uint8_t(100 + k * 8), 40, 255});
    ok = tree.SavePNG(horse + "Tree1.png") && ok;
    TPicture board(256, 64, {20, 70, 30, 255});
    board.Rect(4, 4, 248, 56, {30, 110, 45, 255});
    for (int i = 0; i < 6; ++i) board.Rect(16 + i * 40, 20, 28, 24, {240, 240, 230, 255});
    ok = board.SavePNG(horse + "RaceBoard.png") && ok;
    TPicture post(64, 64, {255, 255, 255, 0});
    post.Rect(28, 10, 8, 54, kWhite);
    post.Disc(32, 14, 13, {220, 20, 20, 255});
    post.Disc(32, 14, 7, kWhite);
    ok = post.SavePNG(horse + "RaceFinishPost.png") && ok;
    return ok;
}

// The position in this table is the colour number stored in the database, so entries must not be
// reordered. NationFlags wraps its index at 24, which has to stay equal to the number of entries.
const TColour kPalette[] = {{255, 255, 255, 255}, {255, 0, 0, 255},     {0, 0, 255, 255},     {0, 255, 255, 255},
                            {128, 0, 128, 255},   {255, 255, 0, 255},   {255, 0, 255, 255},   {0, 235, 0, 255},
                            {255, 90, 0, 255},    {0, 0, 0, 255},       {230, 180, 0, 255},   {120, 70, 30, 255},
                            {64, 0, 0, 255},      {205, 205, 205, 255}, {0, 0, 128, 255},     {128, 128, 255, 255},
                            {0, 128, 0, 255},     {192, 0, 0, 255},     {240, 230, 140, 255}, {255, 255, 224, 255},
                            {5, 205, 50, 255},    {225, 215, 155, 255}, {240, 240, 240, 255}, {75, 75, 75, 255}};

// Draws one flag per row of the nation table, using the kit colours for paint and the id for the
// design, so a nation gets the same flag as long as its row stays the same. The files are named by
// id.
bool NationFlags(const std::string& nations, const std::string& database)
{
    sqlite3* db = nullptr;
    // Opening read-only also means that a wrong path fails here instead of creating an empty
    // database.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "mediagen: cannot open %s\n", database.c_str());
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    // If the query cannot be prepared, for instance because a column is missing, stmt stays null,
    // the loop is skipped and the zero count makes the function return false.
    sqlite3_prepare_v2(db, "SELECT id, homekitshirtcol1, homekitshirtcol2, homekitshortscol, awaykitshirtcol1 FROM nation",
                       -1, &stmt, nullptr);
    bool ok = true;
    int count = 0;
    // The double remainder keeps any number inside the table, negative ones included: 25 becomes 1
    // and -1 becomes 23. A NULL column reads as 0, which is white.
    auto colour = [](int index) { return kPalette[(index % 24 + 24) % 24]; };
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        int id = sqlite3_column_int(stmt, 0);
        TColour a = colour(sqlite3_column_int(stmt, 1)), b = colour(sqlite3_column_int(stmt, 2));
        TColour c = colour(sqlite3_column_int(stmt, 3));
        if (b.r == a.r && b.g == a.g && b.b == a.b) b = colour(sqlite3_column_int(stmt, 4));
        // Last resort when both shirt colours and the away shirt are the same: a light first
        // colour gets red and a dark one white. Neither can equal a, so the second colour always
        // shows against the ground.
        if (b.r == a.r && b.g == a.g && b.b == a.b) b = a.r + a.g + a.b > 380 ? TColour{200, 20, 30, 255} : kWhite;
        if (c.r == a.r && c.g == a.g && c.b == a.b) c = kWhite;
        const int w = 64, h = 40;
        TPicture flag(w, h, a);
        switch (id % 6) {
        // The last stripe takes what the division leaves over: 64 / 3 gives 21, so the stripes are
        // 21, 21 and 22 wide and no strip of the ground colour is left at the edge. The next case
        // does the same with heights 13, 13 and 14.
        case 0: flag.Rect(w / 3, 0, w / 3, h, b), flag.Rect(2 * w / 3, 0, w - 2 * w / 3, h, c); break;
        case 1: flag.Rect(0, h / 3, w, h / 3, b), flag.Rect(0, 2 * h / 3, w, h - 2 * h / 3, c); break;
        case 2: flag.Rect(0, 16, w, 8, b), flag.Rect(18, 0, 8, h, b); break;
        case 3: flag.Disc(w / 2.0f, h / 2.0f, 11, b); break;
        case 4: flag.Rect(0, 0, w, h / 2, b); flag.Disc(14, 10, 5, c); break;
        default:
            // Fills a triangle based on the left edge: 28 pixels wide at the middle row, y = 20,
            // and narrowing to nothing at the top.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (x < (h - std::abs(y - h / 2) * 2) * 0.7f) flag.Set(x, y, b);
            break;
        }
        ok = flag.SavePNG(nations + "NationIm_" + std::to_string(id) + ".png") && ok;
        ++count;
    }
    // The statement has to go before the connection, since sqlite3_close refuses while one is
    // still open. Finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    std::fprintf(stdout, "nation flags: %d\n", count);
    // A table without rows counts as a failure, even though no save went wrong.
    return ok && count > 0;
}

} // namespace

// Runs every group even after a failure, so one run writes as much as it can, and returns true if
// all of them succeeded. Folder names are joined on directly, so media must end with a separator.
// Overlays gets the root because it writes to Player, Ball and Interface. Planet and NationFlags
// are the two that need input files; the rest is drawn from formulas and constants.
bool WritePictures(const std::string& media, const std::string& earthPicture, const std::string& database)
{
    bool ok = Markings(media + "Pitch/");
    ok = Surfaces(media + "Pitch/") && ok;
    ok = Skies(media + "Sky/") && ok;
    ok = Crowd(media + "Stadiums/") && ok;
    ok = Overlays(media) && ok;
    ok = Tactics(media + "Tactics/") && ok;
    ok = Planet(media + "Planet/", earthPicture) && ok;
    ok = RacePictures(media + "Horse/") && ok;
    ok = NationFlags(media + "Nations/", database) && ok;
    return ok;
}
