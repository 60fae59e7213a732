// The match's geometry: bearings, angles, segment crossings, the mended divisions, and the pitch markings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "match/MatchEngine.h"
#include "match/MatchGeometry.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

TEST(MatchGeometry, BearingsAnglesAndConversions)
{
    struct TBearing {
        float x1, z1, x2, z2, expected;
    };
    for (const TBearing& b : {TBearing{0, 0, 1, 0, 0}, TBearing{0, 0, 0, 1, 90}, TBearing{0, 0, -1, -1, 225},
                              TBearing{3, 3, 3, 3, 0}})
        EXPECT_NEAR(GetBearing(b.x1, b.z1, b.x2, b.z2), b.expected, 1e-4);
    struct TNormalise {
        float in, out;
    };
    for (const TNormalise& n : {TNormalise{-30, 330}, TNormalise{720, 0}, TNormalise{359.5f, -0.5f}, TNormalise{-720, 0},
                                TNormalise{1e9f, 1e9f - 360.0f * std::ceil((1e9f - 359) / 360)}}) {
        float a = n.in;
        NormaliseAngle(a);
        EXPECT_NEAR(a, n.out, 1e-3) << n.in;
    }
    float bad = std::numeric_limits<float>::quiet_NaN();
    NormaliseAngle(bad);
    EXPECT_EQ(bad, 0);
    EXPECT_NEAR(GetAngleBetween(10, 40, 0), 30, 1);
    EXPECT_NEAR(GetAngleBetween(40, 10, 0), -30, 1);
    EXPECT_NEAR(GetAngleBetween(40, 10, 1), 30, 1);
    EXPECT_EQ(GetAngleBetween(100, 100.3f, 0), 0);
    EXPECT_NEAR(MetresToYards(YardsToMetres(100)), 100.03, 0.01);
    EXPECT_NEAR(GetDistance3D(0, 0, 0, 1, 2, 2), 3, 1e-5);
}

namespace {

// The angle between two headings as its vectors and their cross and dot make it, with every call made.
float AngleBetweenByTrigonometry(float a, float b, int absolute)
{
    const double pi = 3.14159265358979323846;
    for (float* angle : {&a, &b}) {
        while (*angle < 0) *angle += 360;
        while (*angle > 359) *angle -= 360;
    }
    TVector u, v;
    u.x = float(10 * std::cos(a * pi / 180.0)), u.y = float(10 * std::sin(a * pi / 180.0));
    v.x = float(10 * std::cos(b * pi / 180.0)), v.y = float(10 * std::sin(b * pi / 180.0));
    const float result = float(std::atan2(double(GetCrossProduct2D(u, v)), double(u.Dot(v))) * 180.0 / pi);
    return absolute ? std::fabs(result) : result;
}

uint32_t Bits(float f)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

} // namespace

// The shortcuts (headings nearly aligned, vectors kept from an earlier question) give the trigonometry's own
// answer bit for bit, on both sides of the alignment limit, across the wrap at 360 and when asked again.
TEST(MatchGeometry, AngleBetweenIsItsTrigonometryBitForBit)
{
    std::mt19937 random(2010);
    std::uniform_real_distribution<float> heading(-400.0f, 800.0f);
    const float offsets[] = {0.0f,    1e-4f,   0.3f,   0.5f,   0.5728f, 0.5729f, 0.57295f, 0.573f, 0.5731f,
                             0.58f,   1.0f,    30.0f,  89.9f,  90.0f,   179.9f,  180.0f,   180.1f, 359.43f,
                             359.5f,  359.99f, 360.0f, 720.3f};
    for (int n = 0; n < 4000; ++n) {
        const float a = n < 1000 ? float(n) * 0.37f - 20.0f : heading(random);
        for (const float offset : offsets)
            for (const float b : {a + offset, a - offset})
                for (int absolute = 0; absolute <= 1; ++absolute)
                    for (int again = 0; again < 2; ++again) {
                        ASSERT_EQ(Bits(GetAngleBetween(a, b, absolute)), Bits(AngleBetweenByTrigonometry(a, b, absolute)))
                            << a << " " << b << " " << absolute;
                    }
    }
}

// Dense headings over the whole turn, the right angles (where a cosine or sine is near 0) and headings just
// off them, against every cross from -100 to 100 and dots of both signs: the quick sums' answers and the
// library's called in full agree bit for bit.
TEST(MatchGeometry, AngleBetweenIsItsTrigonometryOverTheWholeTurn)
{
    std::vector<float> headings;
    for (int n = 0; n < 120000; ++n) headings.push_back(-1.0f + float(n) * 0.003f);
    for (int degree = -1; degree <= 360; ++degree)
        for (const float off : {0.0f, 1e-5f, -1e-5f, 0.25f, 0.5f})
            headings.push_back(float(degree) + off);
    const float offsets[] = {0.58f, 0.6f, 1.5f, 7.0f, 45.0f, 89.5f, 90.0f, 90.5f, 135.0f, 179.0f, 180.0f, -0.7f,
                             -3.3f, -60.0f, -91.0f, -150.0f, -179.5f};
    for (const float a : headings)
        for (const float offset : offsets) {
            const float b = a + offset;
            ASSERT_EQ(Bits(GetAngleBetween(a, b, 0)), Bits(AngleBetweenByTrigonometry(a, b, 0))) << a << " " << b;
        }
}

// Angles within a turn of the range are brought into it as the ceilings' sums do, at both ends of each turn.
TEST(MatchGeometry, NormaliseAngleWithinATurnIsTheCeilingsSum)
{
    const auto byCeilings = [](float angle) {
        if (angle < 0) angle += 360.0f * std::ceil(-angle / 360.0f);
        if (angle > 359) angle -= 360.0f * std::ceil((angle - 359.0f) / 360.0f);
        return angle;
    };
    std::vector<float> angles = {-360.0f, -359.99997f, -359.5f, -1.0f, -1e-6f, -1e-7f, -1e-30f, -0.0f,
                                 359.00003f, 359.5f, 360.0f, 718.99994f, 719.0f, 719.00006f, 720.0f, -360.00003f};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-800.0f, 1100.0f);
    for (int n = 0; n < 20000; ++n) angles.push_back(spread(random));
    for (const float in : angles) {
        float a = in;
        NormaliseAngle(a);
        EXPECT_EQ(Bits(a), Bits(byCeilings(in))) << in;
    }
}

// A whole degree named without the arctangent is the one both truncations of the full bearing give: GetBearing's
// (0 to 360) and the signed one of atan2 (-179 to 180), for random vectors, vectors at and about every whole
// degree and on the axes; refused where it cannot be told.
TEST(MatchGeometry, ClearWholeDegreesAreTheTruncatedBearings)
{
    const double pi = 3.14159265358979323846;
    std::vector<std::pair<double, double>> vectors;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-2000.0f, 2000.0f);
    for (int n = 0; n < 20000; ++n) vectors.emplace_back(double(place(random) - place(random)), double(place(random)));
    for (int k = 0; k < 360; ++k)
        for (const double off : {-2e-4, -1e-4, -1e-5, -1e-7, 0.0, 1e-7, 1e-5, 1e-4, 2e-4, 0.5})
            for (const double length : {0.01, 3.0, 1500.0}) {
                const double angle = (k + off) * pi / 180.0;
                vectors.emplace_back(double(float(length * std::cos(angle))), double(float(length * std::sin(angle))));
            }
    for (const double axis : {1.0, -1.0}) vectors.emplace_back(axis, 0.0), vectors.emplace_back(0.0, axis);
    int told = 0;
    for (const auto& [x, z] : vectors) {
        const int k = ClearWholeDegree(x, z);
        if (k < 0) continue;
        ++told;
        ASSERT_EQ(k, int(GetBearing(0, 0, float(x), float(z)))) << x << " " << z;
        ASSERT_EQ(k < 180 ? k : k - 359, int(float(std::atan2(z, x) / (pi / 180)))) << x << " " << z;
    }
    EXPECT_GT(told, 19000);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const auto& [x, z] : {std::pair{0.0, 0.0}, std::pair{nan, 1.0}, std::pair{1.0, inf}, std::pair{1.0, 0.0}})
        EXPECT_EQ(ClearWholeDegree(x, z), -1) << x << " " << z;
}

// The right-angle test from the cosine answers as the bearings and the angle worked out in full do: random
// points, pairs at and about a right angle either way (where the full work decides), and degenerate vectors.
TEST(MatchGeometry, TurnsPastRightAngleIsTheFullAngleTest)
{
    const double pi = 3.14159265358979323846;
    std::mt19937 random(34);
    std::uniform_real_distribution<float> place(-60.0f, 60.0f), unit(0.0f, 1.0f);
    struct TCase {
        float x, z, ax, az, bx, bz;
    };
    std::vector<TCase> cases;
    for (int n = 0; n < 20000; ++n)
        cases.push_back({place(random), place(random), place(random), place(random), place(random), place(random)});
    for (int n = 0; n < 5000; ++n) {
        const float x = place(random), z = place(random);
        const double from = unit(random) * 2 * pi, length = 0.01 + unit(random) * 40;
        for (const double off : {-0.6, -0.57, -0.01, -1e-5, 0.0, 1e-5, 0.01, 0.57, 0.6}) {
            const double to = from + (90 + off) * pi / 180 * (n % 2 ? 1 : -1);
            cases.push_back({x, z, float(x + length * std::cos(from)), float(z + length * std::sin(from)),
                             float(x + 7 * std::cos(to)), float(z + 7 * std::sin(to))});
        }
    }
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (const TCase& c : {TCase{1, 1, 1, 1, 5, 5}, TCase{0, 0, 3, 0, 0, 0}, TCase{0, 0, nan, 1, 1, 1},
                           TCase{0, 0, inf, 0, -1, 0}, TCase{0, 0, 1e-30f, 0, 0, 1e-30f}})
        cases.push_back(c);
    int past = 0;
    for (const TCase& c : cases) {
        const bool full = GetAngleBetween(GetBearing(c.x, c.z, c.ax, c.az), GetBearing(c.x, c.z, c.bx, c.bz), 1) > 90;
        ASSERT_EQ(TurnsPastRightAngle(c.x, c.z, c.ax, c.az, c.bx, c.bz), full)
            << c.x << " " << c.z << " " << c.ax << " " << c.az << " " << c.bx << " " << c.bz;
        past += full;
    }
    EXPECT_GT(past, 10000);
    EXPECT_LT(past, int(cases.size()) - 10000);
}

TEST(MatchGeometry, SegmentsCrossWithinBothLengthsOnly)
{
    auto end = GetSegmentIntersection(0, 0, 1, 0, 1, 0, 1, 1);  // meeting at an endpoint
    EXPECT_EQ(end->intercept, 1);
    EXPECT_NEAR(end->x, 1, 1e-6);
    auto cross = GetSegmentIntersection(0, 0, 2, 2, 0, 2, 2, 0);
    EXPECT_EQ(cross->intercept, 1);
    EXPECT_NEAR(cross->intercept_AB, 0.5f, 1e-6);
    auto beyond = GetSegmentIntersection(0, 0, 1, 1, 0, 4, 4, 0);  // the lines cross at (2, 2), past the first
    EXPECT_EQ(beyond->intercept, 0);
    EXPECT_NEAR(beyond->x, 2, 1e-5);
    for (auto parallel : {GetSegmentIntersection(0, 0, 1, 0, 0, 1, 1, 1), GetSegmentIntersection(0, 0, 1, 0, 2, 0, 3, 0)}) {
        EXPECT_EQ(parallel->intercept, 0);
        EXPECT_EQ(parallel->x, 0);
        EXPECT_EQ(parallel->intercept_AB, 0);
    }
}

TEST(MatchGeometry, VectorsKeepTheirComponentsOnZeroDivisorsAndTurnReadingOldValues)
{
    TMyVector v;
    v.SetXYZ(1, 2, 3).Div(0);
    EXPECT_EQ(v.X, 1);
    TMyVector zero;
    zero.Normalize();
    EXPECT_EQ(zero.GetLength(), 0);
    EXPECT_FALSE(std::isnan(zero.X));
    v.SetXYZ(3, 0, 4).Normalize();
    EXPECT_NEAR(v.GetLength(), 1, 1e-12);
    TMyVector x;
    x.SetXYZ(1, 0, 0);
    TMyVector y;
    y.SetXYZ(0, 1, 0);
    x.CrossPV(&y);
    EXPECT_EQ(x.Z, 1);
    x.SetXYZ(1, 0, 0).RotateAroundY(90);
    EXPECT_NEAR(x.Z, -1, 1e-12);
    TMyVector axis;
    axis.SetXYZ(0, 1, 0);
    TMyVector w;
    w.SetXYZ(1, 0, 0).RotateAroundV(&axis, 90);
    EXPECT_NEAR(w.Z, -1, 1e-12);
    EXPECT_EQ(w.GetDotPV(nullptr), 0);
    w.Add(nullptr);
    EXPECT_NEAR(w.Z, -1, 1e-12);
}

TEST(MatchGeometry, ThePitchMakesItsLinesAndDiscs)
{
    std::string old = CurrentDir();
    ASSERT_TRUE(ChangeDir(SourcePath("game")));
    SetGraphicsDriver(GRAPHICS_NULL);
    ASSERT_TRUE(Graphics(800, 600, false));
    gMatchEngine = std::make_shared<TMatchEngine>();
    gMatchEngine->pitchscale = 14;
    gMatchEngine->SideLineL = -700, gMatchEngine->SideLineR = 700;
    gMatchEngine->GoalLine1 = 1000, gMatchEngine->GoalLine2 = -1000;
    gMatchEngine->PenSpot1 = 1000 - 168, gMatchEngine->PenSpot2 = -1000 + 168;
    struct TCase {
        int outline;
        size_t lines, discs, textures;
    };
    for (const TCase& test : {TCase{1, 5, 0, 0}, TCase{0, 17, 5, 3}}) {
        int before = CountEntities();
        TPitch::CreatePitch(test.outline);
        ASSERT_NE(gPitchEntities, nullptr);
        size_t lines = 0, discs = 0;
        for (const TEntityPtr& e : *gPitchEntities) (e->m_Name == "Cube" ? lines : discs)++;
        EXPECT_EQ(lines, test.lines);
        EXPECT_EQ(discs, test.discs);
        EXPECT_EQ(gPitchTextures ? gPitchTextures->size() : 0u, test.textures);
        EXPECT_EQ(CountEntities(), before + int(test.lines + test.discs));
        if (test.outline == 0) {
            // The halfway line spans the pitch; a touchline's start moved one unit along x.
            const TEntityPtr& halfway = (*gPitchEntities)[0];
            EXPECT_NEAR(halfway->m_Scale.x, 700, 1e-3);
            EXPECT_EQ(halfway->m_Order, 4);
            EXPECT_NEAR(EntityX((*gPitchEntities)[1]), -699.5f, 1e-3);
            // The second arc is turned toward its own goal.
            EXPECT_NEAR(EntityYaw(gPitchEntities->back()), 180, 1e-3);
            EXPECT_NEAR(EntityZ(gPitchEntities->back()), -1000 + 168, 1e-3);
        }
        TPitch::FreePitch();
        EXPECT_EQ(gPitchEntities, nullptr);
        EXPECT_EQ(gPitchTextures, nullptr);
        EXPECT_EQ(CountEntities(), before);
    }
    // The spots' textures are made once: both arcs wear one, and the next pitch wears the same again.
    std::vector<TTexturePtr> first;
    for (int pitch = 0; pitch < 2; ++pitch) {
        TPitch::CreatePitch(0);
        ASSERT_EQ(gPitchTextures->size(), 3u);
        ASSERT_TRUE((*gPitchTextures)[0] && (*gPitchTextures)[1]);
        EXPECT_NE((*gPitchTextures)[0], (*gPitchTextures)[1]);
        EXPECT_EQ((*gPitchTextures)[1], (*gPitchTextures)[2]);
        if (pitch == 0) {
            first = *gPitchTextures;
        } else {
            EXPECT_TRUE(first == *gPitchTextures);
        }
        TPitch::FreePitch();
    }
    gMatchEngine.reset();
    CloseGraphics();
    ChangeDir(old);
}

TEST(MatchGeometry, OverlayLinesFadeAwayAndClear)
{
    TLine::Create(0, 0, 10, 10, 255, 0, 0);
    TLine::Create(0, 0, 20, 20, 0, 255, 0);
    ASSERT_EQ(gLineList->size(), 2u);
    TLine::DrawAll();  // fade 1 - 0.9 x the time factor (1 at 60 steps of speed 60)
    EXPECT_EQ(gLineList->size(), 2u);
    TLine::DrawAll();
    EXPECT_TRUE(gLineList->empty());
    TLine::Create(0, 0, 1, 1, 1, 1, 1);
    TLine::ClearAll();
    EXPECT_TRUE(gLineList->empty());
}
