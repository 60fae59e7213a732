// Squad numbers and status bands of the clubs, worked directly on the person table (its core table when split).
#include "data/SquadNumbers.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "base/UserIdentity.h"
#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

namespace {

// Players and player-managers take part in the numbering.
const std::string kNumbered = "2";

// The query must return a column named id. A statement that fails to prepare gives no rows, hence
// an empty list.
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
    // With nothing queued no batch is opened at all.
    if (statements.empty()) return;
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) gDB.Query(sql);
    gDB.Query("COMMIT;");
}

// Tells whether a shirt number fits a position; 9 and 10 are kept for positions 7 and 8. Position
// 4, for example, accepts 5 to 8 and everything from 11 up. An unknown position accepts no number.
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

// A person of a club who holds a number.
struct TNumbered {
    int id = 0;
    int squadno = 0;
    int classification = 0;
};

// The numbered persons of the clubs the condition picks, by club, in id order.
std::unordered_map<int, std::vector<TNumbered>> ReadNumbered(const std::string& clubCondition)
{
    std::unordered_map<int, std::vector<TNumbered>> byClub;
    // The condition is pasted in front of AND, so one containing OR needs its own brackets.
    // Ordering by id matters because the duplicate check favours whoever comes first, and skipping
    // 0 keeps unnumbered persons from counting as duplicates of each other.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT club, id, squadno, classification FROM person WHERE " +
                                          clubCondition + " AND squadno > 0 ORDER BY club, id");
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        byClub[gDB.PInt(stmt, "club")].push_back(
            {gDB.PInt(stmt, "id"), gDB.PInt(stmt, "squadno"), gDB.PInt(stmt, "classification")});
    gDB.FinalizeQuery(stmt);
    return byClub;
}

// Each numbered player keeps his number from those of higher ids at his club who hold it too, except that
// the user's player keeps his own.
void QueueDuplicateLosers(const std::vector<TNumbered>& club, std::vector<std::string>& queued)
{
    for (size_t h = 0; h < club.size(); ++h) {
        const TNumbered& holder = club[h];
        // A person of classification 2 or more takes no number from others, but can still lose his
        // own to a lower id.
        if (holder.classification >= 2) continue;
        for (size_t o = h + 1; o < club.size(); ++o) {
            if (club[o].squadno != holder.squadno) continue;
            // With ids 10, 20 and 30 all on 7, the pairs clear 20, 30 and 30 again; the repeat is
            // harmless. If 20 is the user's player, 10 and 30 are cleared instead.
            const int loser = club[o].id == gMyPersonId ? holder.id : club[o].id;
            queued.push_back(std::string("UPDATE ") + persontables::CoreTable() + " SET squadno = 0 WHERE id = " +
                             std::to_string(loser));
        }
    }
}

// Declared ahead because the check over all clubs uses it before its definition.
std::vector<std::pair<int, int>> FreeNumbers(int clubId);

} // namespace

// Gives the user's player his preferred number, if he has one above 0, and lets the duplicate
// repair settle the clash. If a team-mate held 10, both hold it for a moment, then the team-mate
// is cleared and gets the lowest free number.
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

// Works in two rounds over the simulated clubs: first clear the duplicates, then number everyone
// left without a shirt, including players who had none before.
int CheckForDuplicateSquadNumbersAll()
{
    WriteLog("CheckForDuplicateSquadNumbersAll");
    const std::vector<int> clubs = ReadIds("SELECT id FROM club WHERE simulate = 1");
    const std::unordered_map<int, std::vector<TNumbered>> numbered =
        ReadNumbered("club IN (SELECT id FROM club WHERE simulate = 1)");
    std::vector<std::string> queued;
    for (int club : clubs) {
        const auto found = numbered.find(club);
        if (found != numbered.end()) QueueDuplicateLosers(found->second, queued);
    }
    // This must be written before the free numbers are sought, since FreeNumbers reads the person
    // table and finds the losers by their 0.
    RunBatch(queued);
    std::vector<std::pair<int, int>> numbers;
    for (int club : clubs) {
        const std::vector<std::pair<int, int>> assigned = FreeNumbers(club);
        // Gathering every club's numbers before writing any is possible because a club's free
        // numbers depend only on its own players.
        numbers.insert(numbers.end(), assigned.begin(), assigned.end());
    }
    if (numbers.empty()) return 0;
    // The numbers written in the same order, through one statement bound with each.
    gDB.Query("BEGIN;");
    // The values are bound in the order of the placeholders, number first and id second, the
    // reverse of the pair.
    for (const auto& [id, number] : numbers)
        personsql::Run(std::string("UPDATE ") + persontables::CoreTable() + " SET squadno = ?1 WHERE id = ?2", {number, id});
    gDB.Query("COMMIT;");
    return 0;
}

int FixDuplicateSquadNumbers(int clubId)
{
    std::vector<std::string> queued;
    const auto numbered = ReadNumbered("club = " + std::to_string(clubId));
    if (const auto found = numbered.find(clubId); found != numbered.end()) QueueDuplicateLosers(found->second, queued);
    RunBatch(queued);
    // The argument is worked out only after the first batch has run, so it already sees the
    // cleared numbers.
    RunBatch(AssignFreeSquadNumbers(clubId));
    return 0;
}

namespace {

// The club's unnumbered players each with the lowest number free, as (id, number) in the order given.
std::vector<std::pair<int, int>> FreeNumbers(int clubId)
{
    // Indexed by shirt number, with place 0 unused. A number above 99 is neither marked nor
    // queued, so its holder keeps it.
    std::array<bool, 100> taken{};
    std::vector<int> queue;
    // Ordering by position hands the lowest free numbers to the lowest positions first.
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT id, squadno FROM person WHERE club = ?1 AND "
                                                          "classification < " + kNumbered + " ORDER BY position");
    if (!stmt) return {};
    sqlite3_bind_int(stmt, 1, clubId);
    bool tooMany = false;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int number = gDB.PInt(stmt, "squadno");
        if (number >= 1 && number <= 99) {
            taken[static_cast<size_t>(number)] = true;
        } else if (number < 1) {
            // A club with more than 90 unnumbered players gets no assignments at all, rather than
            // a partial list.
            if (queue.size() == 90) {
                tooMany = true;
                break;
            }
            queue.push_back(gDB.PInt(stmt, "id"));
        }
    }
    // The statement is reset, not finalised, and this also ends a run that the break left half
    // read.
    sqlite3_reset(stmt);
    std::vector<std::pair<int, int>> numbers;
    if (tooMany) return numbers;
    // The pointer only moves forward, so no number is given twice. With 1, 2 and 4 taken, three
    // waiting players get 3, 5 and 6.
    int pointer = 1;
    for (int id : queue) {
        while (pointer <= 99 && taken[static_cast<size_t>(pointer)]) ++pointer;
        if (pointer > 99) {
            // Those left keep no number rather than one a team-mate holds.
            WriteLog("ERROR! >>>>>>>>>>>>>> Not enough free shirts!");
            break;
        }
        numbers.emplace_back(id, pointer);
        ++pointer;
    }
    return numbers;
}

} // namespace

// Only builds the updates; nothing changes until the caller runs them. They should run before the
// club's numbers change again, or they may no longer be free.
std::vector<std::string> AssignFreeSquadNumbers(int clubId)
{
    std::vector<std::string> statements;
    for (const auto& [id, number] : FreeNumbers(clubId))
        statements.push_back(std::string("UPDATE ") + persontables::CoreTable() + " SET squadno = " + std::to_string(number) + " WHERE id = " +
                             std::to_string(id));
    return statements;
}

// Finds the lowest number that is unheld and suits the player's position, without reserving or
// writing it. For position 4 with 5 and 6 held the answer is 7.
int GetFreeSquadNoForPosition(int personId, int clubId)
{
    std::vector<bool> held(1001, false);
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT squadno FROM person WHERE club = " + std::to_string(clubId) +
                                          " AND classification < " + kNumbered + " AND squadno > 0 AND squadno < 51");
    while (gDB.StepQuery(stmt) == CSQL_ROW) held[static_cast<size_t>(gDB.PInt(stmt, "squadno"))] = true;
    gDB.FinalizeQuery(stmt);
    // Without a valid person the position is 0, which suits no number, so the search ends in 0.
    const int position = personId < 1 ? 0 : GetDbInt("position", "person", personId);
    for (int n = 1; n <= 1000; ++n) {
        if (!held[static_cast<size_t>(n)] && Suits(position, n)) return n;
    }
    return 0;
}

// Sets each person's status band from his place in the club's ranking by globalrankF, best first.
int RefreshSquadStatus(int clubId)
{
    WriteLog("RefreshSquadStatus");
    const auto ids = ReadIds("SELECT id FROM person WHERE club = " + std::to_string(clubId) +
                             " ORDER BY globalrankF DESC");
    WriteLog("Update Status");
    gDB.Query("BEGIN;");
    int counter = 15;
    for (int id : ids) {
        // The counter starts at 15 for the best ranked, who gets 2; the next fourteen, 14 down to
        // 1, get 1, and the rest 0.
        const int status = counter == 15 ? 2 : counter >= 1 ? 1 : 0;
        // A status of 5 is never overwritten, yet its holder still uses up a place in the ranking.
        gDB.Query(std::string("UPDATE ") + persontables::CoreTable() + " SET squadstatus = " + std::to_string(status) + " WHERE id = " + std::to_string(id) +
                  " AND squadstatus <> 5");
        --counter;
    }
    gDB.Query("COMMIT;");
    return 0;
}
