// Starts on a fresh virtual X server that resets whenever its last client leaves (the server's default): the
// program asks for the display, then opens the settings window and the game's window, 40 times in a row,
// and every start opens its window.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "DisplayProgram.h"
#include "platform/Graphics.h"
#include "platform/X11Window.h"
#include "shell/WindowHome.h"

namespace {

// An Xvfb of its own without -noreset; its display name, "" when it did not start.
class TResettingServer {
public:
    TResettingServer()
    {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_Server = ::fork();
        if (m_Server == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            if (!freopen("/dev/null", "w", stderr)) ::_exit(97);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(98);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) m_Display = ":" + number;
    }
    ~TResettingServer()
    {
        if (m_Server > 0) {
            ::kill(m_Server, SIGTERM);
            ::waitpid(m_Server, nullptr, 0);
        }
    }
    const std::string& Display() const { return m_Display; }

private:
    pid_t m_Server = -1;
    std::string m_Display;
};

TEST(ResettingServerDisplay, FortyStartsInARowEachOpenTheirWindow)
{
    TResettingServer server;
    if (server.Display().empty()) GTEST_SKIP() << "Xvfb did not start";
    const char* previous = std::getenv("DISPLAY");
    const std::string previousDisplay = previous ? previous : "";
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    int opened = 0;
    for (int start = 0; start < 40; ++start) {
        TDisplayProgram program;
        // As the program's own start does: the display is asked for first, then the windows open.
        ASSERT_TRUE(X11DisplayReachable()) << "start " << start;
        const bool up = program.StartUpPastSettings();
        EXPECT_TRUE(up) << "start " << start;
        EXPECT_TRUE(GraphicsOpen()) << "start " << start;
        opened += up && GraphicsOpen();
        ShutDown();
    }
    ::setenv("DISPLAY", previousDisplay.c_str(), 1);
    EXPECT_EQ(opened, 40);
}

} // namespace
