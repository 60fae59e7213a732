// The leaderboard against an HTTP server of the test's own (a thread on 127.0.0.1 that records each request
// and answers canned bodies), the offline table of the save, and the MD5 check value.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

#include "SkinCareerFixture.h"
#include "base/ProgramValues.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Table.h"
#include "screens/Leaderboard.h"
#include "shell/EventDispatch.h"
#include "shell/MD5.h"
#include "shell/StatCheckSum.h"

namespace {

// Answers each GET with the body of its path's kind, or never answers while silent.
class TTestServer {
public:
    // The serving thread reads these reply fields outside the lock while it answers, so tests set
    // them before making the request they are meant for.
    std::string submitReply = "Stats submitted!";
    std::string boardReply;
    std::string status = "200 OK";
    // A silent server still accepts and records the request, then holds the connection for up to 4
    // s and closes it without a byte of reply.
    bool silent = false;

    TTestServer()
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port stays 0 and the system picks a free one; getsockname then tells
        // which. No fixed port can clash with another process.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        ::listen(m_Socket, 8);
        // Started last, when the socket is listening and all members exist, since Serve uses them
        // at once. A client may connect as soon as the constructor returns, because the listening
        // socket queues it.
        m_Thread = std::thread([this] { Serve(); });
    }
    ~TTestServer()
    {
        // Set before the socket is shut down, so that a silent wait ends early and the loop is not
        // entered again. The shutdown wakes a thread blocked in accept, and the join must come
        // before the members that Serve uses are destroyed.
        m_Stop = true;
        ::shutdown(m_Socket, SHUT_RDWR);
        ::close(m_Socket);
        m_Thread.join();
    }
    int Port() const { return m_Port; }
    // Returns a copy made under the lock, so a test can walk the list while the thread goes on
    // appending.
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Requests;
    }
    // Counts targets that begin with the path, whatever query follows. A target recorded through a
    // proxy begins with the scheme and host, so a bare path does not match it.
    int Count(const std::string& path)
    {
        int n = 0;
        for (const std::string& request : Requests()) n += request.rfind(path, 0) == 0;
        return n;
    }

private:
    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::vector<std::string> m_Requests;

    // Handles one connection at a time and closes it after one request. A silent wait therefore
    // also delays whoever connects next.
    void Serve()
    {
        while (!m_Stop) {
            const int client = ::accept(m_Socket, nullptr, nullptr);
            // The normal way out: accept fails once the destructor has shut the socket down.
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            // The head may arrive in several pieces, so reading goes on to the blank line that
            // ends it. A client that hangs up early ends the loop with whatever came.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, size_t(got));
            }
            // Takes the text between the first two spaces of the request line: for "GET /a?b=1
            // HTTP/1.1" start is 4 and the target is "/a?b=1". With no space at all, npos + 1
            // wraps to 0 and the whole text is taken.
            const size_t start = request.find(' ') + 1;
            const std::string target = request.substr(start, request.find(' ', start) - start);
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                // Recorded before the answer goes out, so a client that has its reply can rely on
                // the request being in the list.
                m_Requests.push_back(target);
            }
            if (silent) {
                // Sleeps in 40 steps of 100 ms, so that the destructor waits about one step and
                // not the full 4 s.
                for (int i = 0; i < 40 && !m_Stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            } else {
                const std::string& body = target.find("submit") != std::string::npos ? submitReply : boardReply;
                const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                          std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }
};

// Turns each %XX into one byte, so "%E9" gives the single byte E9. A "+" stays a plus, and a "%"
// with fewer than two characters after it is copied as it stands. The two characters after a "%"
// must be hex digits, as std::stoi throws when it finds none.
std::string PercentDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query's keys in order with their decoded values.
std::vector<std::pair<std::string, std::string>> QueryOf(const std::string& target)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // A target without "?" is taken whole as the query, since npos + 1 is 0.
    std::string query = target.substr(target.find('?') + 1);
    size_t at = 0;
    // The <= lets an empty last piece through: "a=1&" yields ("a", "1") and then ("", ""), so a
    // stray "&" shows up in the pair count.
    while (at <= query.size()) {
        size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(at, end - at);
        // Split at the first "=" and before decoding, so an escaped "&" or "=" inside a value
        // cannot break the pairs apart.
        const size_t equals = pair.find('=');
        pairs.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : PercentDecode(pair.substr(equals + 1)));
        at = end + 1;
    }
    return pairs;
}

// One reply record of 18 comma-ended fields.
std::string Record(const std::string& name, const std::string& known, const std::string& apps,
                   const std::string& ratingTotal)
{
    // The appearances are field 4 and the rating total field 13, counted from 0. Each field ends
    // in a comma, the last one too, so records can simply be joined into a reply.
    return name + "," + known + ",Club FC,24," + apps + ",10,1,50,400,5,3,0,2," + ratingTotal + ",77,1500000,25000,x,";
}

class LeaderboardTest : public SkinCareerTest {
protected:
    // Held by pointer so that a test can stop the server or put a new one in its place. A new
    // server has a new port, so cLeaderboardHost must then be set again.
    std::unique_ptr<TTestServer> server;
    static inline const std::string kWord = "qwerty";

    void SetUp() override
    {
        SkinCareerTest::SetUp();
        server = std::make_unique<TTestServer>();
        cLeaderboardHost = "http://127.0.0.1:" + std::to_string(server->Port());
        cLeaderboardWord = kWord;
        cNetTimeOut = 5;
        gLeaderboardOnline = 1;
        // The career's statistics check value as the day loop would leave it.
        SetDbInt("gamedata", "spare1", GetStatCheckSum(1), 1);
        SetGuiScreen(std::string("leaderboardscreen"), 0);
        // Item 15 sorts by world status, descending, as the proxy test's request shows. Choosing
        // an item leads to a fetch when events are processed, so the events are reset next and
        // each test starts with no request made.
        gh_leaderboardpanel_cmb_sortby->SelectItem(15);
        ResetGuiEvents();
    }
    void TearDown() override
    {
        // These settings are globals that outlive the test, so each is put back for the next one,
        // and the server's thread is joined here.
        server.reset();
        cLeaderboardHost.clear();
        cLeaderboardWord.clear();
        cNetTimeOut = 10;
        gLeaderboardOnline = 1;
        SkinCareerTest::TearDown();
    }
    const vex_TTablePtr& Table() { return gh_leaderboardpanel_tbl_leaderboard; }
    std::string Cell(int row, int column) { return Table()->GetText(row, column); }
    // Counts over all messages gathered so far; a test that wants the count of one step clears
    // messages first.
    int NotSubmitted()
    {
        return int(std::count(messages.begin(), messages.end(), "CMESSAGE_LEADERBOARDNOTSUBMITTED"));
    }
};

TEST(MD5Test, TheDigestsOfTheRfc1321TestSuite)
{
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(MD5(text), digest) << text;
    // One byte per character: the Latin-1 "é" is the byte E9, not its two UTF-8 bytes.
    EXPECT_EQ(ToLatin1("Jos\xC3\xA9"), "Jos\xE9");
    // The euro sign has no Latin-1 byte, so its three UTF-8 bytes become one "?".
    EXPECT_EQ(ToLatin1("\xE2\x82\xAC"), "?");
    // A space is written %20 and not "+", and the four marks at the end stay as they are.
    EXPECT_EQ(EncodeQueryValue(ToLatin1("a b&=#+%\xC3\xA9-._~")), "a%20b%26%3D%23%2B%25%E9-._~");
}

TEST_F(LeaderboardTest, TheSubmitCarriesItsKeysInOrderEncodedAndACheckValueTheServerCanRecompute)
{
    // The name holds the characters that would break a query if sent bare, and an accented letter
    // that must travel as one Latin-1 byte. The empty known name must still be sent, as an empty
    // nickname.
    gDB.Query("UPDATE person SET firstname = 'Jo&=#', lastname = '+%R\xC3\xA9my', knownname = '' WHERE id = " +
              Me());
    // The appearances sent are starts plus substitutions, 20 + 4 = 24, and the rating is the
    // stored total with one decimal, 151.0.
    gDB.Query("UPDATE personstatscareer SET goals = 12, passes = 340, yellows = 3, started = 20, sub = 4, "
              "averagerating = 151 WHERE id = " + Me());
    // The statistics were just changed by SQL, so the stored check value is computed again; one
    // that does not match keeps the submit from being sent.
    SetDbInt("gamedata", "spare1", GetStatCheckSum(1), 1);
    SetUpScreen_Leaderboard();
    ASSERT_EQ(server->Count("/leaderboards/krv2010_submit.php"), 1);
    std::string target;
    for (const std::string& request : server->Requests())
        if (request.rfind("/leaderboards/krv2010_submit.php?", 0) == 0) target = request;
    // Nothing but unreserved characters and escapes reach the wire.
    for (const char c : target.substr(target.find('?') + 1))
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string("-._~%=&").find(c) != std::string::npos)
            << target;
    const auto query = QueryOf(target);
    const std::vector<std::string> keys = {"name",    "nickname", "age",    "clubname", "apps",        "goals",
                                           "hattricks", "tackles", "passes", "assists", "motm",        "reds",
                                           "yellows", "rating",   "worldstatus", "value", "assets",   "mdfive"};
    // Fatal on a mismatch, because the loop below indexes both lists by the same position.
    ASSERT_EQ(query.size(), keys.size()) << target;
    std::map<std::string, std::string> value;
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(query[i].first, keys[i]);
        value[query[i].first] = query[i].second;
    }
    EXPECT_EQ(value["name"], "Jo&=# +%R\xE9my");
    EXPECT_EQ(value["nickname"], "");
    EXPECT_EQ(value["goals"], "12");
    EXPECT_EQ(value["apps"], "24");
    EXPECT_EQ(value["rating"], "151.0");
    // The digest covers seven of the decoded values and the word, joined in this order with no
    // separator. The values are taken from the request itself, so this is the sum a server can
    // repeat; the word is not among the keys sent.
    EXPECT_EQ(MD5(value["name"] + value["age"] + value["goals"] + value["passes"] + value["yellows"] +
                  value["worldstatus"] + value["assets"] + kWord),
              value["mdfive"]);
    EXPECT_EQ(NotSubmitted(), 0);
    EXPECT_TRUE(Logged("Stats submitted"));
    // The log shows the request with its check value masked.
    for (const std::string& line : log) EXPECT_EQ(line.find(value["mdfive"]), std::string::npos) << line;
    EXPECT_TRUE(Logged("mdfive=****"));
}

TEST_F(LeaderboardTest, OnlyTheConfirmationCountsAndNothingIsSentOfflineOrWithoutAWord)
{
    for (const char* reply : {"Stats submitted!", "Error: bad check", ""}) {
        server->submitReply = reply;
        messages.clear();
        SubmitStats();
        // The empty test comes first and the conditional binds last: an empty reply or one
        // starting with "E" must give one message, the confirmation none.
        EXPECT_EQ(NotSubmitted(), std::string(reply).empty() || reply[0] == 'E' ? 1 : 0) << reply;
    }
    // All three were sent; only the reply decides whether a submit counts.
    EXPECT_EQ(server->Count("/leaderboards/krv2010_submit.php"), 3);

    // A career changed outside the game is not sent, and the table is still fetched.
    SetDbInt("gamedata", "spare1", GetStatCheckSum(1) + 1, 1);
    messages.clear();
    SetUpScreen_Leaderboard();
    EXPECT_EQ(messages, std::vector<std::string>{"CMESSAGE_LEADERBOARDCHECKSUM"});
    EXPECT_EQ(server->Count("/leaderboards/krv2010_leaderboard.php"), 1);
    const int sent = server->Count("/leaderboards/krv2010_submit.php");
    // Still the three from the loop above: the visit with the wrong check value added none.
    EXPECT_EQ(sent, 3);

    // Two visits follow, one switched offline with the word still set, one online with the word
    // empty. Neither may add a submit or a fetch to the counts taken above.
    gLeaderboardOnline = 0;
    SetUpScreen_Leaderboard();
    gLeaderboardOnline = 1;
    cLeaderboardWord.clear();
    messages.clear();
    SetUpScreen_Leaderboard();
    EXPECT_EQ(server->Count("/leaderboards/krv2010_submit.php"), sent);
    EXPECT_EQ(server->Count("/leaderboards/krv2010_leaderboard.php"), 1);
    // Without a service the screen asks nothing and ranks the save's own players.
    EXPECT_EQ(NotSubmitted(), 0);
    ASSERT_GT(Table()->CountItems(), 1);
    EXPECT_EQ(Cell(0, 0), "1");

    // A word that is not six lower-case letters is no word.
    TTempFolder folder;
    // In turn a capital, five letters, seven characters with a digit, and a space. The host beside
    // them is kept exactly as written, capitals and slash included, so a bad word empties only
    // itself.
    for (const char* word : {"Qwerty", "qwert", "qwerty1", "qw rty"}) {
        std::FILE* file = std::fopen((folder / "Engine.ini").c_str(), "w");
        std::fprintf(file, "cLeaderboardHost=Example.COM/\ncLeaderboardWord=%s\n", word);
        std::fclose(file);
        LoadLeaderboardSettings(folder / "Engine.ini");
        EXPECT_EQ(cLeaderboardHost, "Example.COM/");
        EXPECT_EQ(cLeaderboardWord, "") << word;
    }
    std::FILE* file = std::fopen((folder / "Engine.ini").c_str(), "w");
    // A well-formed word is accepted, which shows that the empty results above came from the rule
    // and not from a setting that was never read.
    std::fprintf(file, "cLeaderboardWord=abcdef\n");
    std::fclose(file);
    LoadLeaderboardSettings(folder / "Engine.ini");
    EXPECT_EQ(cLeaderboardWord, "abcdef");
    // The settings file the game ships names no service.
    LoadLeaderboardSettings(SourcePath("game/Settings/Engine.ini"));
    EXPECT_EQ(cLeaderboardHost, "");
    EXPECT_EQ(cLeaderboardWord, "");
}

TEST_F(LeaderboardTest, TheUsersRowIsSelectedAndEachRecordShowsItsCells)
{
    const std::string me = gMyPerson->GetFullName();
    // The user's own record is padded with blanks and a tab. It must still be found as his row,
    // while its cell shows the name with the padding.
    server->boardReply = Record("Some One", "Ace", "10", "70") + Record("  " + me + "\t", "Ow", "0", "55") +
                         Record("Third Man", "T3", "junk", "12.5");
    gh_leaderboardpanel_cmb_sortby->SelectItem(4);
    ProcessGUIEvents(nullptr);
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], "/leaderboards/krv2010_leaderboard.php?sortby=goals&ascdesc=DESC");
    ASSERT_EQ(Table()->CountItems(), 3);
    EXPECT_EQ(Table()->SelectedItem(), 1);
    const std::vector<std::string> first = Table()->GetAllText(0);
    ASSERT_EQ(first.size(), 17u);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "Ace");
    // The rating total over the appearances: 70 / 10 = 7.0.
    EXPECT_EQ(first[13], "7.0");
    EXPECT_EQ(first[14], TCurrency::GetString("GBP", 1500000));
    EXPECT_EQ(first[16], "77%");
    // A known name of two letters leaves the name; no appearances shows the rating total.
    EXPECT_EQ(Cell(1, 1), "  " + me + "\t");
    EXPECT_EQ(Cell(1, 13), "55.0");
    // A number that does not parse reads 0.
    EXPECT_EQ(Cell(2, 4), "0");
    // The unreadable appearances count as 0, so the total 12.5 is shown undivided.
    EXPECT_EQ(Cell(2, 13), "12.5");

    // Ascending keys ask for ascending order.
    gh_leaderboardpanel_cmb_sortby->SelectItem(1);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(server->Requests().back(), "/leaderboards/krv2010_leaderboard.php?sortby=clubname&ascdesc=ASC");
}

TEST_F(LeaderboardTest, AShortOrJunkReplyStopsCleanlyAndNoServiceGivesTheCouldNotRetrieveRow)
{
    struct TCase {
        std::string reply;
        int rows, result;
    } cases[] = {
        {Record("A B", "Abe", "1", "1") + "C D,Cee,Club,20,", 1, 0},
        {"no commas at all", 0, 0},
        {Record("A B", "Abe", "1", "1") + "x", 1, 1},
        {"", 0, 1},
    };
    for (const TCase& c : cases) {
        server->boardReply = c.reply;
        EXPECT_EQ(RetrieveLeaderboard(), c.result) << c.reply.substr(0, 40);
        EXPECT_EQ(Table()->CountItems(), c.rows) << c.reply.substr(0, 40);
        // No record carries the user's name, so nothing is selected.
        EXPECT_EQ(Table()->SelectedItem(), -1);
    }

    // A closed port, then a server that never answers within the time-out.
    server.reset();
    cNetTimeOut = 1;
    // The host still names the port of the server just stopped, so the connection fails. The table
    // then holds a single row with a blank place and the message in the name column.
    EXPECT_EQ(RetrieveLeaderboard(), 0);
    ASSERT_EQ(Table()->CountItems(), 1);
    EXPECT_EQ(Cell(0, 0), "");
    EXPECT_EQ(Cell(0, 1), GetLocaleText("CMESSAGE_LEADERBOARDCOULDNOTRETRIEVE"));
    server = std::make_unique<TTestServer>();
    server->silent = true;
    cLeaderboardHost = "http://127.0.0.1:" + std::to_string(server->Port());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RetrieveLeaderboard(), 0);
    // The server would hold the connection for 4 s, so ending within 3 s shows that the client's
    // own 1 s limit ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    ASSERT_EQ(Table()->CountItems(), 1);
    EXPECT_EQ(Cell(0, 1), GetLocaleText("CMESSAGE_LEADERBOARDCOULDNOTRETRIEVE"));
    // A reply beyond 1 MB is not read.
    server = std::make_unique<TTestServer>();
    cLeaderboardHost = "http://127.0.0.1:" + std::to_string(server->Port());
    cNetTimeOut = 5;
    // Built of well-formed records only, so nothing but the length can make the retrieve fail.
    std::string huge;
    while (huge.size() <= kLeaderboardMaxReply) huge += Record("A B", "Abe", "1", "1");
    server->boardReply = huge;
    EXPECT_EQ(RetrieveLeaderboard(), 0);
    EXPECT_EQ(Table()->CountItems(), 1);
}

TEST_F(LeaderboardTest, AStatusOfThreeHundredOrMoreIsAFailedRetrieve)
{
    // The same readable record goes out with every status, so only the status can cause the
    // failures. At the end it is read under 200.
    server->boardReply = Record("A B", "Abe", "1", "1");
    for (const char* status : {"302 Found", "404 Not Found", "500 Internal Server Error"}) {
        server->status = status;
        EXPECT_EQ(RetrieveLeaderboard(), 0) << status;
        ASSERT_EQ(Table()->CountItems(), 1) << status;
        EXPECT_EQ(Cell(0, 1), GetLocaleText("CMESSAGE_LEADERBOARDCOULDNOTRETRIEVE")) << status;
        EXPECT_TRUE(Logged("HTTP status " + std::string(status).substr(0, 3))) << status;
    }
    server->status = "200 OK";
    EXPECT_EQ(RetrieveLeaderboard(), 1);
    // The failed retrieves also left one row, so the result of 1 just above is what tells this row
    // from the message row.
    EXPECT_EQ(Table()->CountItems(), 1);
}

TEST_F(LeaderboardTest, TheSubmitAndTheFetchOfAVisitShareOneTimeOut)
{
    server->silent = true;
    // The silent submit uses up the whole 2 s, which leaves nothing for the fetch: it is given up
    // without being tried, and the visit ends with both failures shown.
    cNetTimeOut = 2;
    const auto start = std::chrono::steady_clock::now();
    SetUpScreen_Leaderboard();
    // Measured before the checks, so that only the visit itself is timed.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Two requests of their own time-out each would take 4 s.
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(NotSubmitted(), 1);
    ASSERT_EQ(Table()->CountItems(), 1);
    EXPECT_EQ(Cell(0, 1), GetLocaleText("CMESSAGE_LEADERBOARDCOULDNOTRETRIEVE"));
    EXPECT_TRUE(Logged("no time left for the request"));
}

TEST_F(LeaderboardTest, AWholeMegabyteFillsTheRowsTheScreenPagesAndJunkRecordsAreDropped)
{
    // Just under the longest reply read: records, then commas alone.
    std::string records;
    while (records.size() + 200 < kLeaderboardMaxReply) records += Record("A B", "Abe", "1", "1");
    server->boardReply = records;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RetrieveLeaderboard(), 1);
    std::cout << "A reply of " << records.size() << " bytes filled the table in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
    // The reply holds far more records than the table takes; the rest is left out, yet the
    // retrieve still succeeds.
    EXPECT_EQ(Table()->CountItems(), int(kLeaderboardMaxRows));
    EXPECT_EQ(Cell(int(kLeaderboardMaxRows) - 1, 0), std::to_string(kLeaderboardMaxRows));
    EXPECT_TRUE(Logged("more left out"));

    // A multiple of 18 commas, so the reply is made of whole records with empty fields and no cut
    // one at the end. A limit of 100 would give (5 - 1) * 18 = 72. Each record is dropped, and the
    // result is still success with no rows.
    server->boardReply = std::string((kLeaderboardMaxReply / 18 - 1) * 18, ',');
    EXPECT_EQ(RetrieveLeaderboard(), 1);
    EXPECT_EQ(Table()->CountItems(), 0);
    EXPECT_TRUE(Logged("records that do not parse dropped"));

    // Raw bytes and a record of blanks give no row; the records around them keep their places.
    log.clear();
    std::string junk = "\x01\x7f\xff\x02,";
    // With the field above this makes 18, so the junk fills exactly one record and the next one
    // starts in step.
    for (int i = 0; i < 17; ++i) junk += std::string("\x03\x04") + ",";
    server->boardReply = Record("A B", "Abe", "1", "1") + junk + Record("", " ", "x", "y") + Record("C D", "Cee", "2", "4");
    EXPECT_EQ(RetrieveLeaderboard(), 1);
    ASSERT_EQ(Table()->CountItems(), 2);
    // Places number the rows kept, not the records read: the fourth record becomes place 2.
    EXPECT_EQ(Cell(1, 0), "2");
    EXPECT_EQ(Cell(1, 1), "Cee");
    EXPECT_TRUE(Logged("2 records that do not parse dropped"));
}

TEST_F(LeaderboardTest, TheTableIsAskedThroughTheProxyOfTheSettings)
{
    // The test's server plays the proxy. The host below uses the reserved .invalid domain, which
    // does not resolve, so the request can only arrive by way of the proxy.
    cProxy = "127.0.0.1:" + std::to_string(server->Port());
    cLeaderboardHost = "http://leaderboard.invalid";
    server->boardReply = Record("A B", "Abe", "1", "1");
    EXPECT_EQ(RetrieveLeaderboard(), 1);
    // Cleared here because this fixture's TearDown does not do it, and before the ASSERT below,
    // which could leave the test early.
    cProxy.clear();
    EXPECT_EQ(Table()->CountItems(), 1);
    EXPECT_EQ(Cell(0, 1), "Abe");
    ASSERT_FALSE(server->Requests().empty());
    // A proxy is sent the full URL as its target, not just the path.
    EXPECT_EQ(server->Requests().back(),
              "http://leaderboard.invalid/leaderboards/krv2010_leaderboard.php?sortby=worldstatus&ascdesc=DESC");
}

TEST_F(LeaderboardTest, OfflineTheSavesBestAreRankedAndAUserOutsideThemIsListedAtHisPlace)
{
    PostGuiEvent(EVENT_GADGETSELECT, gh_leaderboardpanel_btn_online, 0, 0, 0);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(gLeaderboardOnline, 0);
    EXPECT_EQ(gh_leaderboardpanel_btn_online->gLabel->GetText(), "Offline");
    EXPECT_EQ(server->Requests().size(), 0u);
    // The user out of the query's rows, with the most career goals and the lowest rank.
    gDB.Query("UPDATE person SET simulate = 0, globalrankF = 0 WHERE id = " + Me());
    // The rating total of 75 over 10 appearances is expected below as 7.0, with the fraction
    // dropped.
    gDB.Query("UPDATE personstatscareer SET goals = 9999, started = 10, sub = 0, averagerating = 75 WHERE id = " + Me());
    // Repeats the conditions that leave the user out through simulate = 0, so the table should
    // hold this many rows and one more for him.
    const int ranked = IntValue("SELECT COUNT(*) FROM (SELECT id FROM person WHERE simulate = 1 AND club > 0 AND "
                                "classification < 2 LIMIT 1000)");
    ASSERT_GT(ranked, 10);
    struct TCase {
        int item, place;
    } cases[] = {{4, 1}, {15, ranked + 1}};
    for (const TCase& c : cases) {
        gh_leaderboardpanel_cmb_sortby->SelectItem(c.item);
        ProcessGUIEvents(nullptr);
        ASSERT_EQ(Table()->CountItems(), ranked + 1);
        EXPECT_EQ(Table()->SelectedItem(), c.place - 1) << c.item;
        EXPECT_EQ(Cell(c.place - 1, 0), std::to_string(c.place));
        EXPECT_EQ(Cell(c.place - 1, 1), gMyPerson->GetFullName());
        EXPECT_EQ(Cell(c.place - 1, 13), "7.0");
        // Column 15 stays blank offline in every row, the user's included.
        for (int row = 0; row < Table()->CountItems(); ++row) EXPECT_EQ(Cell(row, 15), "");
    }
    // By the whole part of the rank, descending: the world status of a row is at most one above the row's
    // before it (ranks of one whole part differ a little in their percentage).
    for (int row = 1; row < ranked; ++row)
        EXPECT_GE(std::stoi(Cell(row - 1, 16)) + 1, std::stoi(Cell(row, 16)));
    EXPECT_EQ(server->Requests().size(), 0u);

    // Back online fetches the service's table again.
    PostGuiEvent(EVENT_GADGETSELECT, gh_leaderboardpanel_btn_online, 0, 0, 0);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(gh_leaderboardpanel_btn_online->gLabel->GetText(), "Online");
    // The one fetch of the whole test, made by the switch back to online.
    EXPECT_EQ(server->Count("/leaderboards/krv2010_leaderboard.php"), 1);
}

} // namespace
