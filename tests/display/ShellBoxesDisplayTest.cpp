// The real program on a real window: the settings window, the start screen with a credit line, and a
// message box over it, each frame written to a PNG under the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "shell/ScreenMessage.h"
#include "shell/WindowHome.h"

namespace {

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

// The frame about to be flipped, saved as the PNG of the build folder's name.
void GrabFrame(int width, int height, const std::string& name)
{
    GrabPixmapAtFlip(0, 0, width, height, [name](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, BinaryPath(name), 5);
    });
}

int Brightness(const TPixmap& pixmap, int x, int y)
{
    const uint8_t* p = pixmap.PixelPtr(x, y);
    return p ? p[0] + p[1] + p[2] : -1;
}

TEST(ShellBoxesDisplay, TheSettingsWindowTheCreditsAndAMessageBoxAreDrawn)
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
    ResetInput();

    // Grabbed once the joypad label was filled (1.5 s after the start), then Enter.
    int pass = 0, grabbed = 0;
    SetModalPassHook([&] {
        ++pass;
        if (grabbed == 0 && MilliSecs() - gStartMillis > 1700) {
            GrabFrame(600, 400, "SettingsWindow.png");
            grabbed = pass;
        }
        if (grabbed && pass == grabbed + 2) Key(KEY_ENTER, true);
        if (pass > 2000) PostCloseRequest();
    });
    ASSERT_TRUE(StartUp());
    Key(KEY_ENTER, false);
    SetModalPassHook(nullptr);
    ASSERT_TRUE(FileExists(BinaryPath("SettingsWindow.png")));
    TPixmapPtr settings = LoadPixmap(BinaryPath("SettingsWindow.png"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Width(), 600);
    // The panel is grey 205 where nothing is drawn on it.
    EXPECT_NEAR(Brightness(*settings, 20, 380), 3 * 205, 3 * 30);

    // Five seconds on: the first credit line, grabbed two seconds later when it is fully shown.
    gStartMillis = MilliSecs() - 6000;
    ASSERT_TRUE(MainLoopPass());
    EXPECT_FALSE(TScreenMessage::Messages().empty());
    for (int frame = 0; frame < 20; ++frame) {
        gStartMillis -= 100;
        ASSERT_TRUE(MainLoopPass());
    }
    GrabFrame(800, 600, "StartScreenCredits.png");
    ASSERT_TRUE(MainLoopPass());

    pass = 0;
    SetModalPassHook([&] {
        ++pass;
        if (pass == 3) GrabFrame(800, 600, "MessageBoxQuit.png");
        if (pass == 5) Key(KEY_ESCAPE, true);
        if (pass > 40) PostCloseRequest();
    });
    EXPECT_EQ(ShowMessage("CMESSAGE_QUIT"), 0);
    SetModalPassHook(nullptr);
    Key(KEY_ESCAPE, false);
    // The Escape that answered the box does not end the program on the start screen.
    EXPECT_TRUE(MainLoopPass());
    TPixmapPtr box = LoadPixmap(BinaryPath("MessageBoxQuit.png"));
    ASSERT_NE(box, nullptr);
    // The cover lies over the whole frame, up to its corner.
    EXPECT_LT(Brightness(*box, 5, 5), Brightness(*settings, 20, 380));

    ShutDown();
    ChangeDir(old);
}

}  // namespace
