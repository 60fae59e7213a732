// The leaderboard of career statistics: online, the user's statistics are sent to the leaderboard service
// and its table of careers is shown; offline, the save's best players and the user are ranked.
#pragma once
#include <string>
#include <vector>

// 1 online (at start of run), 0 offline.
extern int gLeaderboardOnline;
// The service's host ("host", "host:port" or with its "http://" or "https://"; https when none is given)
// and the six-letter check word shared with it: Engine.ini keys cLeaderboardHost and cLeaderboardWord,
// letter case kept. Either empty: nothing is sent.
extern std::string cLeaderboardHost;
extern std::string cLeaderboardWord;
// The longest reply read, in bytes.
constexpr size_t kLeaderboardMaxReply = 1024 * 1024;

// The most rows the table takes from a reply: as many as the offline table ranks, which the table's scroll
// bar pages through.
constexpr size_t kLeaderboardMaxRows = 1000;

// The rows a reply gives the table, the user's row among them (-1 when none), and whether the reply ended on
// a whole record. A record that does not parse (no name, control bytes, no readable number) is dropped, and
// the records beyond kLeaderboardMaxRows are left out, each with one log line for the reply.
struct TLeaderboardReply {
    std::vector<std::vector<std::string>> rows;
    int userRow = -1;
    bool complete = true;
};
TLeaderboardReply ParseLeaderboardReply(const std::string& body, const std::string& myName,
                                        const std::string& currency);

// Reads the two keys; a check word that is not six lower-case letters is logged and left empty.
void LoadLeaderboardSettings(const std::string& path);
// The text's characters as Latin-1 bytes; a character beyond Latin-1 becomes "?".
std::string ToLatin1(const std::string& text);
// Percent-encoding of bytes: letters, digits and "-._~" stay, every other byte is "%XX".
std::string EncodeQueryValue(const std::string& bytes);

// Each returns 0, RetrieveLeaderboard 1 when the service's table was read to its end.
int SetUpScreen_Leaderboard();
int ButtonOnline();
int RetrieveLeaderboard();
int FillOfflineLeaderboard();
int SubmitStats();
