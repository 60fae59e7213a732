// The real program on a real window: start-up, frames of the main loop, F5 for a screenshot, and the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "shell/WindowHome.h"

namespace {

// Mesa's software driver stays loaded, so the leak check at exit does not count its caches as lost.
const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

void Key(int code, bool down)
{
    TWindowEvent event;
    event.m_Kind = down ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
    event.m_Code = code;
    PostWindowEvent(event);
}

TEST(StartUpDisplay, TheStartScreenOpensInARealWindowAndF5SavesAScreenshotOfIt)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TTempFolder home;
    std::string old = CurrentDir();
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
    SetLogFilePath(home / "korvane.log");
    SetGraphicsDriver(GRAPHICS_OPENGL);
    ASSERT_TRUE(ChangeDir(SourcePath("game")));

    // Enter held: the settings window goes on with the choices shown.
    TWindowEvent enter;
    enter.m_Code = KEY_ENTER;
    PostWindowEvent(enter);
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(GraphicsOpen());
    for (int pass = 0; pass < 5; ++pass) ASSERT_TRUE(MainLoopPass());

    // A shot needs two seconds of run time.
    gStartMillis = MilliSecs() - 3000;
    Key(KEY_F5, true);
    ASSERT_TRUE(MainLoopPass());
    Key(KEY_F5, false);
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(MainLoopPass());

    const std::string shot = gUserFolder + "Images/Screenshots/Screenshot_1.png";
    ASSERT_TRUE(FileExists(shot));
    TPixmapPtr pixmap = LoadPixmap(shot);
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(pixmap->Width(), 800);
    EXPECT_EQ(pixmap->Height(), 600);
    long long sum = 0;
    int lit = 0;
    for (int y = 0; y < 600; y += 10)
        for (int x = 0; x < 800; x += 10) {
            const uint8_t* p = pixmap->PixelPtr(x, y);
            int brightness = p[0] + p[1] + p[2];
            sum += brightness;
            if (brightness > 60) ++lit;
        }
    EXPECT_GT(lit, 60 * 80 / 2) << "most of the frame should show the background";
    EXPECT_GT(sum / (60 * 80), 60);
    // The background is the evening-blue one: blue over red in the upper half, left of the start panels.
    const uint8_t* sky = pixmap->PixelPtr(100, 150);
    EXPECT_GT(sky[2], sky[0]);
    CopyFile(shot, BinaryPath("StartUpScreenshot.png"));

    // A close request (as the window's close button gives) ends the loop on the pass that sees it.
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
    EXPECT_FALSE(GraphicsOpen());
    SetLogging(0);
    SetLogFilePath("");
    ChangeDir(old);
}

} // namespace
