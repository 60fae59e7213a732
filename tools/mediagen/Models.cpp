// The match's and the race's static and animated models: goals, nets and their stands, the corner flag, cones
// and domes, the globe's ball, the stadium with its crowd and boards, the horse and the railing.
#include "Media.h"

#include <cmath>
#include <cstdio>

namespace {

const float kPi = 3.14159265f;

// An axis-aligned box, every face outward, the texture spread per face.
void Box(TModel& m, int brush, int joint, TVec3 lo, TVec3 hi, float uvScale = 0)
{
    auto uv = [&](float a, float) { return uvScale > 0 ? a / uvScale : 0.0f; };
    TVec3 c[8];
    for (int i = 0; i < 8; ++i) c[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    float w = hi.x - lo.x, h = hi.y - lo.y, d = hi.z - lo.z;
    float u1 = uvScale > 0 ? uv(w, 0) : 1, v1 = uvScale > 0 ? uv(h, 0) : 1, d1 = uvScale > 0 ? uv(d, 0) : 1;
    // Front (-z), back (+z), left (-x), right (+x), top, bottom; each clockwise from outside.
    m.Quad(brush, joint, c[2], c[3], c[1], c[0], 0, 0, u1, v1);
    m.Quad(brush, joint, c[7], c[6], c[4], c[5], 0, 0, u1, v1);
    m.Quad(brush, joint, c[6], c[2], c[0], c[4], 0, 0, d1, v1);
    m.Quad(brush, joint, c[3], c[7], c[5], c[1], 0, 0, d1, v1);
    m.Quad(brush, joint, c[6], c[7], c[3], c[2], 0, 0, u1, d1);
    m.Quad(brush, joint, c[0], c[1], c[5], c[4], 0, 0, u1, d1);
}

// A box from a to b with a square cross-section of half size r, for bars at any angle.
void Bar(TModel& m, int brush, int joint, TVec3 a, TVec3 b, float r)
{
    TVec3 axis = (b - a).Normalised();
    TVec3 helper = std::fabs(axis.y) < 0.9f ? TVec3(0, 1, 0) : TVec3(1, 0, 0);
    TVec3 u = axis.Cross(helper).Normalised(), v = axis.Cross(u).Normalised();
    m.Limb(brush, joint, a, b, u, v, r, r, r, r, {}, {}, {});
}

// A two-sided quad (both faces drawn).
void Sheet(TModel& m, int brush, TVec3 a, TVec3 b, TVec3 c, TVec3 d, float u0, float v0, float u1, float v1)
{
    m.Quad(brush, -1, a, b, c, d, u0, v0, u1, v1);
    m.Quad(brush, -1, b, a, d, c, u1, v0, u0, v1);
}

bool Goals(const std::string& pitch)
{
    // Sized for a 0.07 mesh scale: 8 yards by 8 feet (14 world units a yard), a net 2 yards deep.
    const float half = 800, height = 533, post = 14, deep = 400, sag = 400;
    TModel goal;
    int white = goal.AddBrush("", {255, 255, 255, 255});
    Box(goal, white, -1, {-half - 2 * post, 0, -post}, {-half, height, post});
    Box(goal, white, -1, {half, 0, -post}, {half + 2 * post, height, post});
    Box(goal, white, -1, {-half - 2 * post, height, -post}, {half + 2 * post, height + 2 * post, post});
    bool ok = goal.Save(pitch + "GoalSquarePosts.b3d", "Goal");

    TModel net;
    int mesh = net.AddBrush("", {255, 255, 255, 255}, 16);
    const float t = 100;  // one netting picture per 100 units
    // Top slope, back, and the two sides, seen from inside the goal's mouth.
    Sheet(net, mesh, {-half, height, 0}, {half, height, 0}, {half, sag, deep}, {-half, sag, deep}, 0, 0, 2 * half / t,
          deep / t);
    Sheet(net, mesh, {-half, sag, deep}, {half, sag, deep}, {half, 0, deep}, {-half, 0, deep}, 0, 0, 2 * half / t, sag / t);
    for (float x : {-half, half}) {
        Sheet(net, mesh, {x, height, 0}, {x, sag, deep}, {x, 0, deep}, {x, 0, 0}, 0, 0, deep / t, height / t);
    }
    ok = net.Save(pitch + "GoalNet.b3d", "Net") && ok;

    TModel stands;
    int grey = stands.AddBrush("", {230, 230, 230, 255});
    for (float x : {-half - post, half + post}) {
        Bar(stands, grey, -1, {x, height, post}, {x, sag, deep}, 6);
        Bar(stands, grey, -1, {x, sag, deep}, {x, 0, deep}, 6);
        Bar(stands, grey, -1, {x, 2, post}, {x, 2, deep}, 5);
    }
    Bar(stands, grey, -1, {-half - post, 2, deep}, {half + post, 2, deep}, 5);
    Bar(stands, grey, -1, {-half - post, sag, deep}, {half + post, sag, deep}, 5);
    ok = stands.Save(pitch + "NetStands.b3d", "NetStands") && ok;
    return ok;
}

bool CornerFlag(const std::string& pitch)
{
    // Sized for a 0.05 mesh scale: a post of 1.6 yards with its flag; surface 2 is the flag.
    TModel flag;
    int post = flag.AddBrush("", {250, 250, 250, 255});
    int cloth = flag.AddBrush("", {255, 220, 0, 255}, 16);
    Box(flag, post, -1, {-8, 0, -8}, {8, 460, 8});
    // The cloth waves a little in three strips.
    const float top = 450, bottom = 340;
    for (int i = 0; i < 3; ++i) {
        float x0 = 8 + 50 * i, x1 = 8 + 50 * (i + 1);
        float z0 = 10 * std::sin(i * 1.3f), z1 = 10 * std::sin((i + 1) * 1.3f);
        Sheet(flag, cloth, {x0, top, z0}, {x1, top - 4, z1}, {x1, bottom + 4, z1}, {x0, bottom, z0}, i / 3.0f, 0,
              (i + 1) / 3.0f, 1);
    }
    return flag.Save(pitch + "Flag.b3d", "Flag");
}

// A solid of revolution round y from the profile (radius, height) pairs, bottom first.
void Lathe(TModel& m, int brush, const std::vector<std::pair<float, float>>& profile, int segments, float uScale = 1)
{
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        for (int s = 0; s < segments; ++s) {
            float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments;
            auto at = [&](size_t i, float a) {
                return TVec3(profile[i].first * std::cos(a), profile[i].second, profile[i].first * std::sin(a));
            };
            float v0 = 1 - float(p) / (profile.size() - 1), v1 = 1 - float(p + 1) / (profile.size() - 1);
            // Seen from outside the angle grows to the right.
            m.Quad(brush, -1, at(p + 1, a0), at(p + 1, a1), at(p, a1), at(p, a0), uScale * s / segments, v1,
                   uScale * (s + 1) / segments, v0);
        }
    }
}

bool ConesAndDomes(const std::string& pitch)
{
    // About half a yard high (7 world units).
    TModel cone;
    int c = cone.AddBrush("", {255, 255, 255, 255});
    Lathe(cone, c, {{3.6f, 0}, {3.6f, 0.5f}, {2.6f, 0.6f}, {0.5f, 7}, {0.01f, 7.2f}}, 16);
    bool ok = cone.Save(pitch + "Cone.b3d", "Cone");
    TModel dome;
    int d = dome.AddBrush("", {255, 255, 255, 255});
    std::vector<std::pair<float, float>> profile;
    for (int i = 0; i <= 6; ++i) {
        float a = kPi / 2 * i / 6;
        profile.push_back({0.01f + 6 * std::cos(a), 3.5f * std::sin(a)});
    }
    Lathe(dome, d, profile, 20);
    ok = dome.Save(pitch + "Dome.b3d", "Dome") && ok;
    return ok;
}

bool Ball(const std::string& folder)
{
    TModel ball;
    int b = ball.AddBrush("", {255, 255, 255, 255});
    const int rings = 12, sides = 24;
    const float r = 4;
    for (int i = 0; i < rings; ++i) {
        for (int s = 0; s < sides; ++s) {
            auto at = [&](int ring, int side) {
                float polar = kPi * ring / rings, a = 2 * kPi * side / sides;
                return TVec3(r * std::sin(polar) * std::cos(a), r * std::cos(polar), r * std::sin(polar) * std::sin(a));
            };
            TVec3 p0 = at(i, s), p1 = at(i, s + 1), p2 = at(i + 1, s + 1), p3 = at(i + 1, s);
            float u0 = float(s) / sides, u1 = float(s + 1) / sides, v0 = float(i) / rings, v1 = float(i + 1) / rings;
            int a = ball.AddVertex(b, -1, p0, p0.Normalised(), u0, v0);
            int bb = ball.AddVertex(b, -1, p1, p1.Normalised(), u1, v0);
            int c = ball.AddVertex(b, -1, p2, p2.Normalised(), u1, v1);
            int d = ball.AddVertex(b, -1, p3, p3.Normalised(), u0, v1);
            ball.AddTriangle(b, a, bb, c);
            ball.AddTriangle(b, a, c, d);
        }
    }
    return ball.Save(folder + "ball.b3d", "Ball");
}

// The stadium in model units (a 0.6 mesh scale): four covered stands round a pitch of 1400 by 2000 world units,
// beyond the boards. Surface 1 concrete, 2 the seats, 3 the roof; the crowd model sits on the same rows.
const float kScale = 1 / 0.6f;
const int kRows = 14;

struct TStand {
    // Front edge centre, the direction toward the back, the direction along the stand, half its length.
    TVec3 front, back, along;
    float half;
};

std::vector<TStand> Stands()
{
    const float sideX = 880 * kScale, endZ = 1180 * kScale;
    // "along" runs to the right as seen from the pitch.
    return {{{sideX, 0, 0}, {1, 0, 0}, {0, 0, -1}, 1300 * kScale},
            {{-sideX, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 1300 * kScale},
            {{0, 0, endZ}, {0, 0, 1}, {1, 0, 0}, 1000 * kScale},
            {{0, 0, -endZ}, {0, 0, -1}, {-1, 0, 0}, 1000 * kScale}};
}

const float kRowDepth = 26 * kScale, kRowRise = 14 * kScale, kFrontWall = 22 * kScale;

bool StadiumAndCrowd(const std::string& stadiums)
{
    TModel stadium;
    // Full-bright in the match, so every kind of face has its own shade.
    int concrete = stadium.AddBrush("", {150, 150, 156, 255});
    int seats = stadium.AddBrush("", {200, 40, 40, 255});
    int roof = stadium.AddBrush("", {214, 218, 226, 255});
    int riser = stadium.AddBrush("", {92, 92, 98, 255});
    int under = stadium.AddBrush("", {70, 72, 80, 255});
    int wall = stadium.AddBrush("", {128, 128, 134, 255});
    TModel fans;
    int crowd = fans.AddBrush("Fan16.png", {255, 255, 255, 255});
    for (const TStand& s : Stands()) {
        auto at = [&](float depth, float y, float along) { return s.front + s.back * depth + s.along * along + TVec3(0, y, 0); };
        float h = s.half;
        // Front wall below the first row.
        stadium.Quad(concrete, -1, at(0, kFrontWall, -h), at(0, kFrontWall, h), at(0, 0, h), at(0, 0, -h), 0, 0, 1, 1);
        for (int r = 0; r < kRows; ++r) {
            float d0 = r * kRowDepth, d1 = (r + 1) * kRowDepth;
            float y = kFrontWall + r * kRowRise;
            // The riser up to this row, then the row's seats.
            if (r > 0)
                stadium.Quad(riser, -1, at(d0, y, -h), at(d0, y, h), at(d0, y - kRowRise, h), at(d0, y - kRowRise, -h),
                             0, 0, 1, 1);
            stadium.Quad(seats, -1, at(d1, y, -h), at(d1, y, h), at(d0, y, h), at(d0, y, -h), 0, 0, 1, 1);
            // The crowd: a band of standing figures facing the pitch on each row.
            float fh = 22 * kScale, inset = 0.55f * kRowDepth;
            fans.Quad(crowd, -1, at(d0 + inset, y + fh, -h), at(d0 + inset, y + fh, h), at(d0 + inset, y, h),
                      at(d0 + inset, y, -h), 0, 0, 2 * h / (160 * kScale), 1);
        }
        float depth = kRows * kRowDepth, top = kFrontWall + (kRows - 1) * kRowRise;
        // Back wall up to the roof, side walls, and the roof leaning out over the seats.
        float roofY = top + 70 * kScale;
        stadium.Quad(concrete, -1, at(depth, roofY, h), at(depth, roofY, -h), at(depth, 0, -h), at(depth, 0, h), 0, 0, 1, 1);
        stadium.Quad(wall, -1, at(depth, roofY, -h), at(depth, roofY, h), at(depth, top, h), at(depth, top, -h), 0, 0, 1, 1);
        for (float end : {-h, h}) {
            TVec3 p0 = at(0, 0, end), p1 = at(depth, 0, end), p2 = at(depth, roofY, end), p3 = at(0, kFrontWall, end);
            stadium.Quad(wall, -1, p3, p2, p1, p0, 0, 0, 1, 1);
            stadium.Quad(wall, -1, p0, p1, p2, p3, 0, 0, 1, 1);
        }
        // The roof: light on top, dark beneath, with a fascia along its front.
        TVec3 r0 = at(-40 * kScale, roofY - 25 * kScale, -h), r1 = at(-40 * kScale, roofY - 25 * kScale, h);
        stadium.Quad(under, -1, r0, r1, at(depth, roofY, h), at(depth, roofY, -h), 0, 0, 1, 1);
        stadium.Quad(roof, -1, r1, r0, at(depth, roofY, -h), at(depth, roofY, h), 0, 0, 1, 1);
        stadium.Quad(concrete, -1, r0 + TVec3(0, -8 * kScale, 0), r1 + TVec3(0, -8 * kScale, 0), r1, r0, 0, 0, 1, 1);
        stadium.Quad(concrete, -1, r1 + TVec3(0, -8 * kScale, 0), r0 + TVec3(0, -8 * kScale, 0), r0, r1, 0, 0, 1, 1);
        // Roof pillars at the front of the stand.
        for (float a = -h; a <= h + 1; a += h / 3) {
            Box(stadium, concrete, -1, at(-2 * kScale, 0, a) - TVec3(4 * kScale, 0, 4 * kScale),
                at(-2 * kScale, 0, a) + TVec3(4 * kScale, 0, 4 * kScale) + TVec3(0, roofY - 22 * kScale, 0));
        }
    }
    // Corner blocks close the ring.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            float x0 = 880 * kScale, z0 = 1180 * kScale, size = kRows * kRowDepth;
            TVec3 lo(sx > 0 ? x0 : -x0 - size, 0, sz > 0 ? z0 : -z0 - size);
            Box(stadium, wall, -1, lo, lo + TVec3(size, kFrontWall + kRows * kRowRise + 60 * kScale, size));
        }
    }
    bool ok = stadium.Save(stadiums + "stadium1.b3d", "Stadium");
    std::fprintf(stdout, "stadium1.b3d: %d triangles\n", stadium.Triangles());
    ok = fans.Save(stadiums + "Small/Fans.b3d", "Fans") && ok;
    return ok;
}

bool Hoarding(const std::string& stadiums)
{
    // One board, 200 wide and 16 high from the ground, its printed face on both sides.
    TModel board;
    int face = board.AddBrush("", {255, 255, 255, 255});
    int frame = board.AddBrush("", {40, 40, 45, 255});
    board.Quad(face, -1, {-100, 16, -1}, {100, 16, -1}, {100, 0, -1}, {-100, 0, -1}, 0, 0, 1, 1);
    board.Quad(face, -1, {100, 16, 1}, {-100, 16, 1}, {-100, 0, 1}, {100, 0, 1}, 0, 0, 1, 1);
    board.Quad(frame, -1, {-100, 16, 1}, {100, 16, 1}, {100, 16, -1}, {-100, 16, -1}, 0, 0, 1, 1);
    return board.Save(stadiums + "MyHoardings/hoarding.b3d", "Hoarding");
}

bool Railing(const std::string& horse)
{
    // 120 long along x, 40 high, centred on its middle.
    TModel rail;
    int white = rail.AddBrush("", {245, 245, 245, 255});
    Box(rail, white, -1, {-60, 14, -1.5f}, {60, 18, 1.5f});
    Box(rail, white, -1, {-60, -2, -1.5f}, {60, 2, 1.5f});
    for (float x : {-58.0f, 0.0f, 58.0f}) Box(rail, white, -1, {x - 2, -20, -2}, {x + 2, 20, 2});
    return rail.Save(horse + "Railing.b3d", "Railing");
}

bool Horse(const std::string& folder)
{
    // Horse and jockey, facing -z, about 80 long and 20 wide (lanes are 48 apart); texture HorseTex2.png.
    TModel m;
    int tex = m.AddBrush("HorseTex2.png", {255, 255, 255, 255});
    auto px = [](float x0, float y0, float x1, float y1) { return TModel::TUV{x0 / 256, y0 / 128, x1 / 256, y1 / 128}; };
    TModel::TUV coat = px(4, 4, 124, 60), dark = px(132, 4, 156, 28), silks = px(4, 68, 124, 124),
                cap = px(132, 68, 188, 92), skin = px(196, 68, 252, 92), boots = px(132, 100, 188, 124),
                saddle = px(196, 100, 252, 124);
    int body = m.AddJoint("Body", -1, {0, 48, 0});
    int neck = m.AddJoint("Neck", body, {0, 6, -32});
    int head = m.AddJoint("Head", neck, {0, 22, -10});
    int tail = m.AddJoint("Tail", body, {0, 4, 34});
    int legs[4], shins[4];
    const TVec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, -1);
    float legX[4] = {-6, 6, -6, 6}, legZ[4] = {-26, -26, 26, 26};
    for (int i = 0; i < 4; ++i) {
        legs[i] = m.AddJoint("Leg" + std::to_string(i), body, {legX[i], -4, legZ[i]});
        shins[i] = m.AddJoint("Shin" + std::to_string(i), legs[i], {0, -20, 0});
    }
    auto at = [&](int j, TVec3 o) { return m.JointWorld(j) + o; };
    m.Limb(tex, body, at(body, {0, 0, -36}), at(body, {0, 0, 36}), X, Y, 9, 11, 8.5f, 10.5f, coat, coat, coat);
    m.Limb(tex, neck, at(neck, {0, -4, 2}), at(neck, {0, 22, -8}), X, Z, 5, 8, 4, 6, coat, dark, coat);
    m.Limb(tex, head, at(head, {0, 2, 2}), at(head, {0, -8, -22}), X, Y, 4, 5, 3, 3.5f, coat, coat, coat);
    m.Limb(tex, tail, at(tail, {0, 0, 0}), at(tail, {0, -26, 10}), X, Z, 2, 2, 3, 3, dark, dark, dark);
    for (int i = 0; i < 4; ++i) {
        m.Limb(tex, legs[i], at(legs[i], {0, 4, 0}), at(legs[i], {0, -20, 0}), X, Z, 3.5f, 5, 2.5f, 3, coat, coat, coat);
        m.Limb(tex, shins[i], at(shins[i], {0, 0, 0}), at(shins[i], {0, -24, 0}), X, Z, 2, 2.5f, 2.2f, 2.8f, coat, dark, coat);
    }
    // The jockey crouched over the withers, on the body joint.
    m.Limb(tex, body, at(body, {0, 11, -4}), at(body, {0, 12, 10}), X, Y, 7, 1, 7, 1, saddle, saddle, saddle);
    m.Limb(tex, body, at(body, {0, 14, 2}), at(body, {0, 30, -12}), X, Z, 6, 4.5f, 7, 5, silks, silks, silks);
    m.Limb(tex, body, at(body, {0, 30, -12}), at(body, {0, 38, -16}), X, Z, 3.5f, 4, 3.5f, 4, skin, skin, skin);
    m.Limb(tex, body, at(body, {0, 38, -16}), at(body, {0, 41, -17}), X, Z, 4, 4.5f, 3.5f, 4, cap, cap, cap);
    for (float s : {-1.0f, 1.0f}) {
        m.Limb(tex, body, at(body, {9 * s, 6, 0}), at(body, {10 * s, 18, -8}), Y, Z, 2.5f, 3, 2.5f, 3, boots, boots, boots);
        m.Limb(tex, body, at(body, {6 * s, 26, -10}), at(body, {4 * s, 20, -24}), Y, Z, 2, 2, 1.8f, 1.8f, silks, silks, silks);
    }
    // Standing in frames 1..13, galloping in frames 14..55.
    TModel::TPose still;
    m.Key(1, still);
    m.Key(13, still);
    const int steps = 8;
    for (int k = 0; k <= steps; ++k) {
        float phase = 2 * kPi * k / steps;
        TModel::TPose pose;
        float front = std::sin(phase), back = std::sin(phase + kPi * 0.8f);
        // Pitch forward swings a leg toward -z.
        pose.m_Turns[legs[0]] = {35 * front, 0, 0};
        pose.m_Turns[legs[1]] = {35 * std::sin(phase + 0.5f), 0, 0};
        pose.m_Turns[legs[2]] = {30 * back, 0, 0};
        pose.m_Turns[legs[3]] = {30 * std::sin(phase + kPi * 0.8f + 0.5f), 0, 0};
        for (int i = 0; i < 4; ++i) pose.m_Turns[shins[i]] = {i < 2 ? -25 - 25 * std::cos(phase) : 25 + 20 * std::cos(phase), 0, 0};
        pose.m_Turns[body] = {4 * std::sin(phase), 0, 0};
        pose.m_Places[body] = {0, 3 * std::sin(2 * phase), 0};
        pose.m_Turns[neck] = {-8 * std::sin(phase), 0, 0};
        pose.m_Turns[tail] = {10 * std::cos(phase), 0, 0};
        m.Key(14 + (55 - 14) * k / steps, pose);
    }
    m.SetFrames(55, 30);
    return m.Save(folder + "Horse.b3d", "Horse");
}

} // namespace

bool WriteModels(const std::string& media)
{
    bool ok = Goals(media + "Pitch/");
    ok = CornerFlag(media + "Pitch/") && ok;
    ok = ConesAndDomes(media + "Pitch/") && ok;
    ok = Ball(media + "Ball/") && ok;
    ok = StadiumAndCrowd(media + "Stadiums/") && ok;
    ok = Hoarding(media + "Stadiums/") && ok;
    ok = Railing(media + "Horse/") && ok;
    ok = Horse(media + "Horse/") && ok;
    return ok;
}
