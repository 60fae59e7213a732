// The version check and web links against a small HTTP server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/MessageBox.h"
#include "shell/WebLinks.h"

namespace {

// Answers each GET by the path's entry (status and body), 404 for any other path; stops with the object.
class TLocalServer {
public:
    // Opens the listening socket first and starts the thread last, so the port is known and the
    // pages are in place before Serve runs. A client may connect as soon as the constructor
    // returns, since the listen queue holds it until the thread accepts.
    explicit TLocalServer(std::map<std::string, std::pair<int, std::string>> pages) : m_Pages(std::move(pages))
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname then reads back for Url.
        address.sin_port = 0;
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_Socket, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    // The thread is joined before the socket is closed; the other way round Serve could still poll
    // a descriptor that is gone.
    ~TLocalServer()
    {
        m_Stop = true;
        m_Thread.join();
        ::close(m_Socket);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }
    int Requests() const { return m_Requests; }

private:
    void Serve()
    {
        while (!m_Stop) {
            pollfd waiting{m_Socket, POLLIN, 0};
            // The short wait of 50 ms makes the loop look at m_Stop again, so the destructor is
            // not held up when no client comes.
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(m_Socket, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers.
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd reading{client, POLLIN, 0};
                // A client that sends nothing for two seconds is given up, as a blocked thread
                // could never be joined.
                if (::poll(&reading, 1, 2000) <= 0) break;
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, size_t(got));
            }
            ++m_Requests;
            // The path lies between the first two blanks: in "GET /forum HTTP/1.1" it starts at 4
            // and is 6 characters long. With an empty request npos + 1 wraps to 0, the path is
            // empty and the answer is 404.
            const size_t start = request.find(' ') + 1;
            std::string path = request.substr(start, request.find(' ', start) - start);
            // The query is dropped, so "/forum?a=1" finds the page "/forum".
            path = path.substr(0, path.find('?'));
            // The count comes first because operator[] would add an empty page for an unknown
            // path.
            auto page = m_Pages.count(path) ? m_Pages[path] : std::make_pair(404, std::string("Not Found"));
            const std::string reply = "HTTP/1.1 " + std::to_string(page.first) + " X\r\nContent-Length: " +
                                      std::to_string(page.second.size()) + "\r\nConnection: close\r\n\r\n" +
                                      page.second;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::map<std::string, std::pair<int, std::string>> m_Pages;
    int m_Socket = -1;
    int m_Port = 0;
    // Set by the test's thread and read by the server's, hence atomic.
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Requests{0};
    std::thread m_Thread;
};

// A port nobody listens on.
int ClosedPort()
{
    // The probe gets a free port from the system but never listens, so once it is closed a
    // connection to that number is refused.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

class WebLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cNetTimeOut = 5;
        cProxy.clear();
        cPort = 0;
        gRunning = 1;
        gFullScreen = 0;
        SetMessageBoxAnswer(1);
        // A key left by an earlier test could otherwise satisfy a check here.
        ForgetLastMessageKey();
        SetSpawnProgram([this](const std::vector<std::string>& argv) {
            m_Spawned.push_back(argv);
            // The value is taken at the moment of the call, since a look afterwards could not show
            // whether full screen was left before the program started.
            m_FullScreenAtSpawn.push_back(gFullScreen);
        });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it has to go before the object does.
        SetSpawnProgram(nullptr);
        SetMessageBoxAnswer(0);
        CloseGraphics();
        gRunning = 1;
        gFullScreen = 0;
    }
    std::vector<std::vector<std::string>> m_Spawned;
    // Runs parallel to m_Spawned: the same index belongs to the same call.
    std::vector<int> m_FullScreenAtSpawn;
};

TEST_F(WebLinksTest, ANewerVersionOffersTheReleasePageTheSameVersionSaysSo)
{
    // 4.2 is offered as an update while 4.14 counts as up to date, although part by part 14 would
    // be more than 2.
    TLocalServer server({{"/version_krv4pc.dat", {200, "4.2"}}, {"/release", {200, "the release page"}},
                         {"/same.dat", {200, "4.14"}}});
    cVersionURL = server.Url("/version_krv4pc.dat");
    cReleaseURL = server.Url("/release");
    EXPECT_EQ(ButtonCheckForUpdate(), 0);
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_VERSIONUPDATE");
    ASSERT_EQ(m_Spawned.size(), 1u);
    EXPECT_EQ(m_Spawned[0], (std::vector<std::string>{"xdg-open", cReleaseURL}));
    EXPECT_EQ(gRunning, 0);  // the program ends after the offer was taken

    // Declined: nothing opens and the program goes on.
    gRunning = 1;
    // An answer of 0 declines the offer, where the 1 from SetUp accepted it.
    SetMessageBoxAnswer(0);
    EXPECT_EQ(ButtonCheckForUpdate(), 0);
    EXPECT_EQ(m_Spawned.size(), 1u);
    EXPECT_EQ(gRunning, 1);

    cVersionURL = server.Url("/same.dat");
    EXPECT_EQ(ButtonCheckForUpdate(), 0);
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_VERSIONOK");
}

TEST_F(WebLinksTest, ANotFoundPageAndAClosedPortAreNoConnection)
{
    TLocalServer server({});
    // Two different failures, a server that answers 404 and a connection that is refused, must
    // give the same message.
    for (const std::string& url : {server.Url("/version_krv4pc.dat"),
                                   "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/version_krv4pc.dat"}) {
        SCOPED_TRACE(url);
        cVersionURL = url;
        ForgetLastMessageKey();
        EXPECT_EQ(ButtonCheckForUpdate(), 1);
        EXPECT_EQ(LastMessageKey(), "CMESSAGE_INTERNETCONNECTION");
        // Cleared again so that the next check sees the key set by OpenURLIfOnline and not the one
        // from the update check.
        ForgetLastMessageKey();
        OpenURLIfOnline(url);
        EXPECT_EQ(LastMessageKey(), "CMESSAGE_INTERNETCONNECTION");
    }
    EXPECT_TRUE(m_Spawned.empty());
}

TEST_F(WebLinksTest, AGetWithALimitReadsABodyUpToItAndFailsPastIt)
{
    TLocalServer server({{"/page", {200, std::string(1000, 'x')}}});
    // A limit of 0 means no limit, and a body of exactly the limit still passes.
    struct TCase {
        size_t maxBytes;
        bool read;
    } cases[] = {{0, true}, {1000, true}, {999, false}};
    for (const TCase& c : cases) {
        // The old content shows that a failed read empties the body and does not leave it as it
        // was.
        std::string body = "old", error;
        EXPECT_EQ(HttpGet(server.Url("/page"), body, error, c.maxBytes), c.read) << c.maxBytes;
        EXPECT_EQ(body.size(), c.read ? 1000u : 0u) << c.maxBytes;
        EXPECT_EQ(error.empty(), c.read) << error;
    }
}

TEST_F(WebLinksTest, APageOpensAsOneArgumentAfterFullScreenWasLeftAndOnlyOverHttp)
{
    TLocalServer server({{"/forum", {200, "forum"}}, {"/empty", {200, ""}}});
    // The null driver lets the full screen mode be opened without a display.
    SetGraphicsDriver(GRAPHICS_NULL);
    gScreenWidth = 800;
    gScreenHeight = 600;
    ASSERT_TRUE(Graphics(800, 600, true));
    gFullScreen = 1;
    // The address holds characters a shell would act on; it must arrive unchanged as one argument.
    const std::string url = server.Url("/forum") + "?a=1&b=$(touch%20x);echo";
    OpenURLIfOnline(url);
    ASSERT_EQ(m_Spawned.size(), 1u);
    EXPECT_EQ(m_Spawned[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_EQ(m_FullScreenAtSpawn[0], 0);
    EXPECT_FALSE(GraphicsFullScreen());

    OpenURLIfOnline(server.Url("/empty"));  // an empty page opens nothing
    OpenURLIfOnline("file:///etc/passwd");
    OpenURLIfOnline("ftp://127.0.0.1/");
    // The count still being 1 shows that neither the empty page nor the other two schemes started
    // a program.
    EXPECT_EQ(m_Spawned.size(), 1u);
}

TEST_F(WebLinksTest, TheAddressesKeepTheirLetterCase)
{
    TTempFolder folder;
    // The lines end in CR LF, and the comparisons below hold only if the CR is not kept as part of
    // an address.
    ASSERT_TRUE(WriteFileBytes(folder / "Engine.ini", "UrlVersionFile=https://Example.org/V/version_krv4pc.dat\r\n"
                                                      "UrlReleasePage=https://Example.org/Release\r\n"
                                                      "UrlHome=https://Example.org/\r\nUrlForum=https://Example.org/Forum\r\n"
                                                      "UrlGoals=https://Example.org/goals.html\r\n"));
    LoadWebAddresses(folder / "Engine.ini");
    EXPECT_EQ(cVersionURL, "https://Example.org/V/version_krv4pc.dat");
    EXPECT_EQ(cReleaseURL, "https://Example.org/Release");
    EXPECT_EQ(cForumURL, "https://Example.org/Forum");
    EXPECT_EQ(cGoalsURL, "https://Example.org/goals.html");
}

}  // namespace
