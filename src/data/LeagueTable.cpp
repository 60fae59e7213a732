// League tables: the standings rows of table league<N> in memory, their loading, writing and inserting,
// and the sort orders of promotion and qualification.
#include <initializer_list>
#include <string>

#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/FixtureData.h"
#include "data/FixtureStatements.h"
#include "data/ListSort.h"
#include "data/Nation.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

// Standings live in one SQL table per competition, and the shared gLeagueList holds whichever rows
// were last read from them. Tables are created, then filled with zeroed rows by the insert
// functions. SelectLeagueTable reads them into the list in ranking order, and UpdateLeagueTable
// writes the list's figures back by clubid. Sorting in memory depends on two globals, the sort
// mode and the name kind, so both must be set before a sort or a comparison. SelectLeagueTableData
// reads a single row without touching the list.
TLeagueList gLeagueList;
// Modes 1, 2 and 26 to 29 have an order; under any other value all rows tie and a sort leaves the
// list as it was.
int gLeagueSortMode = 0;
// 0 makes RowName read m_ClubId as a club id, anything else as a nation id. SelectLeagueTable sets
// it from the competition's level.
int gLeagueNameKind = 0;

namespace {

std::string Str(int value) { return std::to_string(value); }

using fixturesql::Bound;
using fixturesql::RunBound;

// The values are positional: club, group, then seven zeros for played to points. They must match
// the column order in CreateLeagueTable.
std::string InsertRowSql(int competitionId)
{
    return "INSERT INTO league" + Str(competitionId) + " VALUES(?1, ?2, 0, 0, 0, 0, 0, 0, 0)";
}

std::string RowName(int id)
{
    return gLeagueNameKind == 0 ? GetClubName(id, 1) : TNation::GetNationNameFromId(id, 1);
}

// A match count of 0 gives rates of 0: such a row has no place of its own across groups.
double PerMatch(int value, int played) { return played > 0 ? static_cast<double>(value) / played : 0.0; }

// What a sort mode compares, read once per row.
struct TLeagueKey {
    double first = 0;   // descending
    double second = 0;  // descending
    std::string name;   // ascending
};

// Fields a mode does not use keep their defaults and so tie. In mode 2, 20 points from 10 matches
// (2.0) go before 21 from 12 (1.75).
TLeagueKey KeyOf(const TLeague& row)
{
    TLeagueKey key;
    switch (gLeagueSortMode) {
    case 1: key.name = RowName(row.m_ClubId); break;
    case 2:
        key.first = PerMatch(row.m_Points, row.m_Played);
        key.second = PerMatch(row.m_For + row.m_Against, row.m_Played);
        key.name = RowName(row.m_ClubId);
        break;
    case 26: key.first = GetClubLongitude(row.m_ClubId); break;
    // Numbers compare in descending order, so the negated value puts the smallest longitude first.
    case 27: key.first = -GetClubLongitude(row.m_ClubId); break;
    case 28: key.first = GetClubLatitude(row.m_ClubId); break;
    case 29: key.first = -GetClubLatitude(row.m_ClubId); break;
    default: break;
    }
    return key;
}

int CompareKeys(const TLeagueKey& a, const TLeagueKey& b)
{
    if (gLeagueSortMode != 1 && gLeagueSortMode != 2 && (gLeagueSortMode < 26 || gLeagueSortMode > 29)) return 0;
    if (a.first > b.first) return -1;
    if (a.first < b.first) return 1;
    if (a.second > b.second) return -1;
    if (a.second < b.second) return 1;
    const int order = a.name.compare(b.name);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Fills groups in list order, the larger ones first. With perGroup 4, extraGroups 2 and 14 items,
// groups 1 and 2 take five each and group 3 takes four.
template <class T>
int InsertGrouped(int competitionId, int perGroup, int extraGroups, const std::vector<std::shared_ptr<T>>& items)
{
    const std::string sql = InsertRowSql(competitionId);
    gDB.Query("BEGIN;");
    int group = 1;
    int inGroup = 0;
    for (const auto& item : items) {
        RunBound(sql, {item->m_Id, group});
        ++inGroup;
        if (inGroup >= perGroup + (extraGroups > 0 ? 1 : 0)) {
            ++group;
            // May fall below zero once the larger groups are full; only a value above 0 adds a
            // place.
            --extraGroups;
            inGroup = 0;
        }
    }
    gDB.Query("COMMIT;");
    return 0;
}

} // namespace

int TLeague::Compare(const TLeague& other) const
{
    if (this == &other) return 0;
    return CompareKeys(KeyOf(*this), KeyOf(other));
}

void SortLeagueList(TLeagueList& list, bool ascending)
{
    // Each row's key is read once before merging, so names are not looked up again for every
    // comparison. Rows that tie keep their order.
    SortListByKey(list, [](const std::shared_ptr<TLeague>& row) { return KeyOf(*row); }, CompareKeys, ascending);
}

int TLeague::Create(int clubId, int played, int won, int drawn, int lost, int goalsFor, int against, int points)
{
    auto row = std::make_shared<TLeague>();
    row->m_ClubId = clubId;
    row->m_Played = played;
    row->m_Won = won;
    row->m_Drawn = drawn;
    row->m_Lost = lost;
    row->m_For = goalsFor;
    row->m_Against = against;
    row->m_Points = points;
    gLeagueList.push_back(row);
    return 0;
}

// Puts a table whose points add up to 0 in name order, replacing the order it was read in. The
// sort mode stays at 1 afterwards, for later sorts too.
int TLeague::CheckNameSort()
{
    if (gLeagueList.empty()) return 0;
    int total = 0;
    for (const auto& row : gLeagueList) total += row->m_Points;
    if (total != 0) return 0;
    WriteLog("CheckNameSort = True");
    gLeagueSortMode = 1;
    SortLeagueList(gLeagueList);
    return 0;
}

// Discards the standings the table held. The primary key on clubid lets a club stand in only one
// group of a competition.
int CreateLeagueTable(int competitionId)
{
    const std::string n = Str(competitionId);
    gDB.Query("BEGIN;");
    gDB.Query("DROP TABLE league" + n);
    gDB.Query("CREATE TABLE league" + n +
              " (clubid INTEGER UNIQUE NOT NULL PRIMARY KEY, groupno INTEGER, played INTEGER, won INTEGER, "
              "drawn INTEGER, lost INTEGER, for INTEGER, against INTEGER, points INTEGER)");
    gDB.Query("COMMIT;");
    return 0;
}

int InsertLeagueRows(int competitionId, int group)
{
    if (gClubList.empty()) return 0;
    const std::string sql = InsertRowSql(competitionId);
    // One transaction covers all the inserts, as SQLite would otherwise commit each row by itself.
    // SQLite does not nest BEGIN, so no batch may be open here.
    gDB.Query("BEGIN;");
    for (const auto& club : gClubList) RunBound(sql, {club->m_Id, group});
    gDB.Query("COMMIT;");
    return 0;
}

int InsertLeagueRowsForNations(int competitionId, int perGroup, int extraGroups,
                               const std::vector<std::shared_ptr<TNation>>& nations)
{
    return InsertGrouped(competitionId, perGroup, extraGroups, nations);
}

int InsertLeagueRowsForClubs(int competitionId, int perGroup, int extraGroups,
                             const std::vector<std::shared_ptr<TClub>>& clubs)
{
    return InsertGrouped(competitionId, perGroup, extraGroups, clubs);
}

// Group 0 reads every group. With clear 0 the rows are added behind those already in the list, and
// the name check then covers them all.
int SelectLeagueTable(int competitionId, int group, int clear)
{
    WriteLog("SelectLeagueTable:" + Str(competitionId));
    if (clear != 0) gLeagueList.clear();
    std::string sql = "SELECT * FROM league" + Str(competitionId);
    if (group != 0) sql += " WHERE groupno = ?1";
    // Level on points, a row with goals 5-2 (+3) goes before one with 8-6 (+2); goals scored count
    // only when the difference is equal too.
    sql += " ORDER BY points DESC, (for - against) DESC, for DESC, won DESC, drawn DESC";
    sqlite3_stmt* stmt = Bound(sql, {group});
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        TLeague::Create(gDB.PInt(stmt, "clubid"), gDB.PInt(stmt, "played"), gDB.PInt(stmt, "won"),
                        gDB.PInt(stmt, "drawn"), gDB.PInt(stmt, "lost"), gDB.PInt(stmt, "for"),
                        gDB.PInt(stmt, "against"), gDB.PInt(stmt, "points"));
    }
    if (stmt) gDB.ResetQuery(stmt);
    // Must come before CheckNameSort, whose name order depends on it.
    gLeagueNameKind = GetDbInt("level", "competition", competitionId);
    TLeague::CheckNameSort();
    return 0;
}

// Pass own as 0 when the caller already has a transaction open. The group number is not written,
// and a list row whose club is not in the table changes nothing.
int UpdateLeagueTable(int competitionId, int own)
{
    if (own != 0) gDB.Query("BEGIN;");
    const std::string sql = "UPDATE league" + Str(competitionId) +
                            " SET played = ?1, won = ?2, drawn = ?3, lost = ?4, for = ?5, against = ?6, points = ?7"
                            " WHERE clubid = ?8";
    for (const auto& row : gLeagueList) {
        RunBound(sql, {row->m_Played, row->m_Won, row->m_Drawn, row->m_Lost, row->m_For, row->m_Against,
                       row->m_Points, row->m_ClubId});
    }
    if (own != 0) gDB.Query("COMMIT;");
    return 0;
}

TLeagueTableData SelectLeagueTableData(int competitionId, int clubId, int group)
{
    TLeagueTableData data;
    std::string sql = "SELECT * FROM league" + Str(competitionId);
    // The numbered parameters let both forms take the same values in the same order. Without a
    // group, clubid alone finds the row, as it is unique in the table.
    sql += group != 0 ? " WHERE groupno = ?2 AND clubid = ?1" : " WHERE clubid = ?1";
    sqlite3_stmt* stmt = Bound(sql, {clubId, group});
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        data.pld = gDB.PInt(stmt, "played");
        data.won = gDB.PInt(stmt, "won");
        data.drn = gDB.PInt(stmt, "drawn");
        data.lst = gDB.PInt(stmt, "lost");
        data.gf = gDB.PInt(stmt, "for");
        data.ga = gDB.PInt(stmt, "against");
        data.pts = gDB.PInt(stmt, "points");
    }
    if (stmt) gDB.ResetQuery(stmt);
    // A club with no matching row gets the data as it was constructed.
    return data;
}
