// The match's geometry: bearings, angles, segment crossings, the mended divisions, and the pitch markings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
