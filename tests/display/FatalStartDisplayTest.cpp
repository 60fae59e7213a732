// The program itself started where it cannot run: a missing language file shows its box on the display and
// ends with a failure status; without a display it says so at once and ends.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// The program started in the folder with a user of its own; its standard error goes to errors.
pid_t StartProgram(const std::string& folder, const std::string& home, const std::string& errors, bool display)
{
    // The parent gets the child's pid back at once, or -1 if the fork failed; everything below the
    // next line runs only in the child.
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").c_str(), 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    // The child inherits the test's environment, so with display set it opens its window on the
    // same display the test searches.
    if (!display) ::unsetenv("DISPLAY");
    // The error file is opened before the change of folder, so a relative path would still be
    // resolved against the test's own folder. _exit leaves without running the exit handlers or
    // flushing the buffers copied from the test process.
    if (!freopen(errors.c_str(), "w", stderr) || ::chdir(folder.c_str()) != 0) ::_exit(99);
    // execl returns only when it fails, so status 98 means the program never ran and 99 that its
    // set-up failed. Both are non-zero, which is why the tests also check the error text.
    const std::string program = BinaryPath("bin/korvane");
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(98);
}

// The top-level window of that title, 0 while there is none.
Window FindWindow(Display* display, Window parent, const std::string& title)
{
    // Searches depth first, since a window manager may put a top-level window inside a frame of
    // its own. The title must match exactly, and the search stops at the first match.
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (!found) found = FindWindow(display, children[i], title);
    }
    // Xlib allocates the child list, and each level of the recursion frees its own.
    if (children) XFree(children);
    return found;
}

// The window's picture as a PNG file.
void GrabWindow(Display* display, Window window, const std::string& path)
{
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    TPixmapPtr pixmap = CreatePixmap(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            // Reads eight bits a channel with red highest: 0xC86400 becomes 200, 100, 0.
            const unsigned long pixel = XGetPixel(image, x, y);
            pixmap->WritePixel(x, y, PixelARGB(int((pixel >> 16) & 255), int((pixel >> 8) & 255), int(pixel & 255)));
        }
    XDestroyImage(image);
    SavePixmapPNG(*pixmap, path, 5);
}

// The exit status, or -1 when it does not end within the seconds.
int WaitForExit(pid_t child, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        // With WNOHANG, waitpid returns 0 while the child runs, so this polls every 20 ms. A child
        // ended by a signal has no exit status and is given 128, which still counts as a failure.
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    // The killed child has been reaped by now, so no zombie is left. Real exit statuses run from 0
    // to 255, so -1 can only mean the time ran out.
    return -1;
}

TEST(FatalStartDisplay, AMissingLanguageFileShowsItsBoxAndEndsWithAFailure)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) GTEST_SKIP() << "no display";
    // The game folder without its language files.
    TTempFolder folder, home;
    // Links stand in for copies, so the real game folder stays as it is and only the language
    // files are absent.
    for (const auto& entry : fs::directory_iterator(SourcePath("game")))
        if (entry.path().filename() != "Languages") fs::create_symlink(entry.path(), folder / entry.path().filename());
    const pid_t child = StartProgram(folder.Path(), home.Path(), home / "errors.txt", true);

    Window box = 0;
    // At most 600 tries 50 ms apart, so about 30 seconds plus the searches themselves.
    for (int tries = 0; tries < 600 && !box; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        box = FindWindow(display, DefaultRootWindow(display), "Korvane 2010 - Error");
    }
    ASSERT_NE(box, 0u) << ReadText(home / "errors.txt");
    // A window can be found before its contents are painted.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    GrabWindow(display, box, BinaryPath("fatal-start-box.png"));
    // The box waits for its answer: the program is still there.
    EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), 0);

    XEvent key = {};
    key.xkey.type = KeyPress;
    key.xkey.display = display;
    key.xkey.window = box;
    key.xkey.root = DefaultRootWindow(display);
    // Key codes differ between X servers, so the code for Return is looked up.
    key.xkey.keycode = XKeysymToKeycode(display, XK_Return);
    key.xkey.same_screen = True;
    XSendEvent(display, box, True, KeyPressMask, &key);
    // Xlib buffers requests, and the wait that follows never touches the display, so without the
    // flush the key might not be sent.
    XFlush(display);
    const int status = WaitForExit(child, 30);
    XCloseDisplay(display);
    EXPECT_NE(status, 0);
    // A timeout's -1 would pass the check for non-zero, so it is ruled out separately.
    EXPECT_NE(status, -1) << "the program did not end after its box";
    EXPECT_NE(ReadText(home / "errors.txt").find("blf file 'Languages/KRV2010.blf' not found"), std::string::npos)
        << ReadText(home / "errors.txt");
}

TEST(FatalStartDisplay, WithoutADisplayTheProgramSaysSoAndEndsAtOnce)
{
    TTempFolder home;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = StartProgram(SourcePath("game"), home.Path(), home / "errors.txt", false);
    const int status = WaitForExit(child, 20);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1) << "the program kept running without a display";
    // The whole error output must match, so one extra line from the program or a library fails
    // this. Nothing follows the equals sign because StartProgram unset DISPLAY.
    EXPECT_EQ(ReadText(home / "errors.txt"),
              "Korvane 2010 needs a graphical display, and none could be opened (DISPLAY=).\n");
    std::cout << "ended after " << seconds << " s with status " << status << std::endl;
}

} // namespace
