// Starts on a fresh virtual X server that resets whenever its last client leaves (the server's default): the
// program asks for the display, then opens the settings window and the game's window, 40 times in a row,
// and every start opens its window.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

// One start in a process of its own, as the program makes it: the display is asked for first, then the
// settings window and the game's window open. Its exit status: 0 when the game's window came up, -1 when it
// did not end within the seconds.
int StartOnce(double seconds)
{
    const pid_t child = ::fork();
    if (child == 0) {
        bool up = false;
        {
            TDisplayProgram program;
            up = X11DisplayReachable() && program.StartUpPastSettings() && GraphicsOpen();
            ShutDown();
        }
        ::_exit(up ? 0 : 1);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
}

TEST(ResettingServerDisplay, FortyStartsInARowEachOpenTheirWindow)
{
    TResettingServer server;
    if (server.Display().empty()) GTEST_SKIP() << "Xvfb did not start";
    const char* previous = std::getenv("DISPLAY");
    const std::string previousDisplay = previous ? previous : "";
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    int opened = 0;
    for (int start = 0; start < 40; ++start) {
        const int status = StartOnce(60);
        EXPECT_EQ(status, 0) << "start " << start;
        opened += status == 0;
    }
    ::setenv("DISPLAY", previousDisplay.c_str(), 1);
    EXPECT_EQ(opened, 40);
}

} // namespace
