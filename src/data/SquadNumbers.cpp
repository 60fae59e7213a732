// Squad numbers and status bands of the clubs, worked directly on the person table (its core table when split).
#include "data/SquadNumbers.h"

#include <array>

#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/PersonTables.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"

namespace {

// Players and player-managers take part in the numbering.
const std::string kNumbered = "2";

std::vector<int> ReadIds(const std::string& sql)
{
    std::vector<int> ids;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    return ids;
}

void RunBatch(const std::vector<std::string>& statements)
{
    if (statements.empty()) return;
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) gDB.Query(sql);
    gDB.Query("COMMIT;");
}

bool Suits(int position, int n)
{
    switch (position) {
    case 1: return n == 1 || n > 11;
    case 2:
    case 3: return n > 1 && n != 9 && n != 10;
    case 4: return n > 4 && n != 9 && n != 10;
    case 5: return n > 5 && n != 9 && n != 10;
    case 6: return n > 6 && n != 9 && n != 10;
    case 7:
    case 8: return n > 7;
    default: return false;
    }
}

} // namespace

int CheckMyPreferredSquadNo()
{
    WriteLog("CheckMyPreferredSquadNo");
    const int preferred = GetDbInt("prefsquadno", "person", gMyPersonId);
    if (preferred > 0) {
        SetDbInt("person", "squadno", preferred, gMyPersonId);
        FixDuplicateSquadNumbers(gMyClubId);
    }
    return 0;
}

int CheckForDuplicateSquadNumbersAll()
{
    WriteLog("CheckForDuplicateSquadNumbersAll");
    for (int club : ReadIds("SELECT id FROM club WHERE simulate = 1")) FixDuplicateSquadNumbers(club);
    return 0;
}

int FixDuplicateSquadNumbers(int clubId)
{
    const std::string club = std::to_string(clubId);
    std::vector<TSquadNoCheck> holders;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, squadno FROM person WHERE club = " + club +
                                          " AND classification < " + kNumbered + " AND squadno > 0 ORDER BY id ASC");
    while (gDB.StepQuery(stmt) == CSQL_ROW) holders.push_back({gDB.PInt(stmt, "id"), gDB.PInt(stmt, "squadno")});
    gDB.FinalizeQuery(stmt);
    std::vector<std::string> queued;
    for (const TSquadNoCheck& holder : holders) {
        const auto later = ReadIds(std::string("SELECT id FROM ") + persontables::CoreTable() + " WHERE club = " +
                                   club + " AND id > " +
                                   std::to_string(holder.id) + " AND squadno = " + std::to_string(holder.sqdno));
        for (int other : later) {
            const int loser = other == gMyPersonId ? holder.id : other;
            queued.push_back(std::string("UPDATE ") + persontables::CoreTable() + " SET squadno = 0 WHERE id = " +
                             std::to_string(loser));
        }
    }
    RunBatch(queued);
    RunBatch(AssignFreeSquadNumbers(clubId));
    return 0;
}

std::vector<std::string> AssignFreeSquadNumbers(int clubId)
{
    std::array<bool, 100> taken{};
    std::vector<int> queue;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, squadno FROM person WHERE club=" + std::to_string(clubId) +
                                          " AND classification < " + kNumbered + " ORDER BY position");
    bool tooMany = false;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int number = gDB.PInt(stmt, "squadno");
        if (number >= 1 && number <= 99) {
            taken[static_cast<size_t>(number)] = true;
        } else if (number < 1) {
            if (queue.size() == 90) {
                tooMany = true;
                break;
            }
            queue.push_back(gDB.PInt(stmt, "id"));
        }
    }
    gDB.FinalizeQuery(stmt);
    std::vector<std::string> statements;
    if (tooMany) return statements;
    int pointer = 1;
    for (int id : queue) {
        while (pointer <= 99 && taken[static_cast<size_t>(pointer)]) ++pointer;
        if (pointer > 99) {
            // Those left keep no number rather than one a team-mate holds.
            WriteLog("ERROR! >>>>>>>>>>>>>> Not enough free shirts!");
            break;
        }
        statements.push_back(std::string("UPDATE ") + persontables::CoreTable() + " SET squadno = " + std::to_string(pointer) + " WHERE id = " +
                             std::to_string(id));
        ++pointer;
    }
    return statements;
}

int GetFreeSquadNoForPosition(int personId, int clubId)
{
    std::vector<bool> held(1001, false);
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT squadno FROM person WHERE club = " + std::to_string(clubId) +
                                          " AND classification < " + kNumbered + " AND squadno > 0 AND squadno < 51");
    while (gDB.StepQuery(stmt) == CSQL_ROW) held[static_cast<size_t>(gDB.PInt(stmt, "squadno"))] = true;
    gDB.FinalizeQuery(stmt);
    const int position = personId < 1 ? 0 : GetDbInt("position", "person", personId);
    for (int n = 1; n <= 1000; ++n) {
        if (!held[static_cast<size_t>(n)] && Suits(position, n)) return n;
    }
    return 0;
}

int RefreshSquadStatus(int clubId)
{
    WriteLog("RefreshSquadStatus");
    const auto ids = ReadIds("SELECT id FROM person WHERE club = " + std::to_string(clubId) +
                             " ORDER BY globalrankF DESC");
    WriteLog("Update Status");
    gDB.Query("BEGIN;");
    int counter = 15;
    for (int id : ids) {
        const int status = counter == 15 ? 2 : counter >= 1 ? 1 : 0;
        gDB.Query(std::string("UPDATE ") + persontables::CoreTable() + " SET squadstatus = " + std::to_string(status) + " WHERE id = " + std::to_string(id) +
                  " AND squadstatus <> 5");
        --counter;
    }
    gDB.Query("COMMIT;");
    return 0;
}
