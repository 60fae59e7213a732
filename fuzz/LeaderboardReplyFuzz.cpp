// A leaderboard reply: at most the table's rows, each of 17 cells, and the user's row one of them.
#include "FuzzSupport.h"
#include "screens/Leaderboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder();
    const TLeaderboardReply reply =
        ParseLeaderboardReply(std::string(reinterpret_cast<const char*>(data), size), "Some One", "GBP");
    if (reply.rows.size() > kLeaderboardMaxRows) __builtin_trap();
    for (const auto& row : reply.rows)
        if (row.size() != 17) __builtin_trap();
    if (reply.userRow >= int(reply.rows.size())) __builtin_trap();
    return 0;
}
