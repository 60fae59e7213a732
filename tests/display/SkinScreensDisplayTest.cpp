// Every screen of the skin on a small-world career, drawn by the real program at 800 by 600 and written to
// build/screens/<screen>.png, so the layouts can be looked at as a player sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "gui/GuiManager.h"
#include "gui/Screen.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "shell/Draw.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division

TEST(SkinScreensDisplay, EveryScreenIsDrawnOnASmallWorldCareer)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());

    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(CreateNewPlayerInDatabase(YoungEnglishMidfielder(kMyClub)), 0);
    ASSERT_EQ(gMyClubId, kMyClub);

    const std::string folder = BinaryPath("screens");
    std::filesystem::create_directories(folder);
    std::vector<std::string> names;
    for (const vex_TScreenPtr& screen : vex_GUI::Screens()) names.push_back(screen->gName);
    ASSERT_EQ(names.size(), 34u);
    for (const std::string& name : names) {
        SetGuiScreen(name, 0);
        RenderFrame(1);
        bool saved = false;
        GrabPixmapAtFlip(0, 0, 800, 600, [&](const TPixmapPtr& pixmap) {
            saved = pixmap && SavePixmapPNG(*pixmap, folder + "/" + name + ".png", 5);
        });
        RenderFrame(1);
        EXPECT_TRUE(saved) << name;
        EXPECT_EQ(CurrentScreenName(), name);
    }

    ResetCareerState();
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
}

} // namespace
