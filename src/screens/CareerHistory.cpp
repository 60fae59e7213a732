// The user's club history.
#include "screens/CareerHistory.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "base/UserIdentity.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

namespace {

// The order ties three places together: the SELECT's result columns, the counts array and the
// values of the INSERT, which names no columns and so follows the table's own order.
const char* const kCounts[] = {"started", "sub",     "goals", "hattricks", "tackles", "passes",
                               "shots",   "assists", "motm",  "reds",      "yellows"};

// The sums of the counted columns and of averagerating over the rows of the query's table.
void SumColumns(const std::string& from, long long (&counts)[11], double& rating)
{
    // SUM over no rows is NULL in SQL; COALESCE makes it 0, so an empty history subtracts nothing.
    std::string sql = "SELECT ";
    for (const char* column : kCounts) sql += std::string("COALESCE(SUM(") + column + "), 0), ";
    sql += "COALESCE(SUM(averagerating), 0.0) " + from;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        for (int i = 0; i < 11; ++i) counts[i] = sqlite3_column_int64(stmt, i);
        rating = sqlite3_column_double(stmt, 11);
    }
    gDB.FinalizeQuery(stmt);
}

} // namespace

int UpdateCareerHistory(int clubId, int fee)
{
    WriteLog("UpdateCareerHistory:" + std::to_string(clubId) + "," + std::to_string(fee));
    long long career[11] = {}, history[11] = {};
    double careerRating = 0, historyRating = 0;
    SumColumns("FROM personstatscareer WHERE id = " + std::to_string(gMyPersonId), career, careerRating);
    SumColumns("FROM personstatsclubhistory", history, historyRating);
    std::string sql = "INSERT INTO personstatsclubhistory VALUES(" + std::to_string(clubId);
    // His share at this club is the career total less all earlier history rows: 30 goals in all,
    // with rows of 12 and 10, leaves 8.
    for (int i = 0; i < 11; ++i) sql += ", " + std::to_string(career[i] - history[i]);
    char rating[64];
    // Nine significant digits keep a float exact, and # forces a decimal point, so 7 is written as
    // 7.00000000, a real number in SQL.
    std::snprintf(rating, sizeof rating, "%#.9g", static_cast<float>(careerRating - historyRating));
    sql += std::string(", ") + rating + ", " + std::to_string(fee) + ")";
    gDB.Query(sql);
    return 0;
}
