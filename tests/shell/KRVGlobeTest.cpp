// The globe behind the menus on the null back-end: the 2D background when inactive, the ball and the Earth
// in their views, the spin's wrap, and the turn toward a loading match's stadium.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "data/Stadium.h"
#include "gui/GuiManager.h"
#include "gui/Screen.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/Draw.h"
#include "shell/KRVGlobe.h"

namespace {

// Creates a globe in an empty world, draws frames without a window and reads the recorded scene
// passes to learn which entities were shown. ShowGlobeEntities picks the view, DrawGlobe moves and
// renders it, and the tests compare the globe's fields with the entities' angles. The globe and
// the detail level are globals, so they are set before a test and cleared after it.
class KRVGlobeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Old = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        // Detail is set before the globe is created, since creation decides whether clouds and
        // reflection exist.
        gDetail = 1;
        gGlobe = TKRVGlobe::CreateGlobe();
        ASSERT_NE(gGlobe, nullptr);
        gGlobe->active = 1;
    }
    void TearDown() override
    {
        // The globe lets go of its entities before the world is cleared, and graphics close after
        // both.
        gStadiumList.clear();
        gGlobe.reset();
        gDetail = 0;
        ClearWorld();
        CloseGraphics();
        ChangeDir(m_Old);
    }
    // Looks through all passes of the latest render and compares addresses, so it finds this very
    // entity and not one like it.
    bool Drawn(const TEntityPtr& entity)
    {
        for (const TScenePass& pass : ScenePasses())
            for (const TScenePassEntity& drawn : pass.m_Drawn)
                if (drawn.m_Entity == entity.get()) return true;
        return false;
    }
    std::string m_Old;
};

} // namespace

TEST_F(KRVGlobeTest, EachViewShowsItsEntitiesAndAnInactiveGlobeLeavesThe2DBackground)
{
    EXPECT_EQ(gGlobe->viewingtype, 3);
    ASSERT_NE(gGlobe->cloud1, nullptr);
    ASSERT_NE(gGlobe->reflection, nullptr);
    gGlobe->DrawGlobe();
    ASSERT_EQ(ScenePasses().size(), 1u);
    EXPECT_TRUE(Drawn(gGlobe->krvball));
    EXPECT_FALSE(Drawn(gGlobe->globe));
    gGlobe->ShowGlobeEntities(1);
    gGlobe->DrawGlobe();
    EXPECT_TRUE(Drawn(gGlobe->globe));
    EXPECT_TRUE(Drawn(gGlobe->cloud1));
    EXPECT_FALSE(Drawn(gGlobe->krvball));
    gGlobe->ShowGlobeEntities(0);
    gGlobe->DrawGlobe();
    // View 0 renders no pass at all, rather than a pass with nothing in it.
    EXPECT_TRUE(ScenePasses().empty());

    gGlobe->active = 0;
    gBackgroundMain = LoadImage(CreatePixmap(8, 8));
    ClearDrawCommands();
    RenderWorld();  // forget the last passes
    gGlobe->DrawGlobe();
    ASSERT_FALSE(DrawCommands().empty());
    EXPECT_EQ(DrawCommands()[0].m_Image, gBackgroundMain.get());
    EXPECT_TRUE(ScenePasses().empty());
    gBackgroundMain.reset();
}

TEST_F(KRVGlobeTest, TheSpinWrapsAndLowDetailHasNoCloudsYetTurns)
{
    gGlobe->ShowGlobeEntities(1);
    // Near enough to a full turn for one frame to pass the limit. The spin then restarts at
    // exactly 0 and carries no remainder over.
    gGlobe->globe_spin = 358.5f;
    gGlobe->DrawGlobe();
    EXPECT_EQ(gGlobe->globe_spin, 0);
    // Detail has no effect on a globe already made, so the old one and its world are removed and a
    // new one is built.
    gGlobe.reset();
    ClearWorld();
    gDetail = 0;
    gGlobe = TKRVGlobe::CreateGlobe();
    EXPECT_EQ(gGlobe->cloud1, nullptr);
    EXPECT_EQ(gGlobe->reflection, nullptr);
    gGlobe->active = 1;
    gGlobe->ShowGlobeEntities(1);
    gGlobe->DrawGlobe();
    EXPECT_GT(gGlobe->globe_spin, 0);
    EXPECT_NEAR(EntityRoll(gGlobe->globe), gGlobe->globe_spin, 1e-3);
}

TEST_F(KRVGlobeTest, TheLoadingScreenTiltsTowardTheStadiumAndZoomsIn)
{
    vex_TScreenPtr screen = CreateScreen("loadingscreen", "");
    SetGuiScreen(screen, 0);
    // The tilt toward the stadium depends on this screen being current, so the test stops here if
    // it is not.
    ASSERT_EQ(CurrentScreenName(), "loadingscreen");
    gGlobe->ShowGlobeEntities(1);
    auto stadium = std::make_shared<TStadium>();
    stadium->m_Latitude = 50;
    gStadiumList.push_back(stadium);
    // The tilt moves in steps of this size and may stop up to one step short of its goal, hence
    // the tolerance below.
    const float step = 0.2f * float(GetTimeFactor());
    // At a time factor of 1, 400 frames of 0.2 degrees allow 80 degrees, well over the 50 needed.
    for (int frame = 0; frame < 400; ++frame) gGlobe->DrawGlobe();
    EXPECT_NEAR(gGlobe->globe_tilt, -50, step + 1e-3);
    EXPECT_GT(gGlobe->globe_zoom, 2.0f);
    // The Earth's camera looks down from the north as the tilt goes.
    EXPECT_NEAR(EntityPitch(gGlobe->gcam_pivot), -90 + gGlobe->globe_tilt, 1e-3);
}
