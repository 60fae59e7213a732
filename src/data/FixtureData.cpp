// Per-competition fixture and league tables and the promotion-place queries that chain competitions.
#include "data/FixtureData.h"

#include <string>

#include "data/SQLiter.h"

namespace {

const int kFirstRulePlace = 101;  // place codes from here on are qualification rules

// The column of the first (or last) row of the query whose place is a rule; 0 when none.
int RuleColumn(const std::string& sql, const char* column, bool last)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int found = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        if (gDB.PInt(stmt, "place") < kFirstRulePlace) continue;
        found = gDB.PInt(stmt, column);
        if (!last) break;
    }
    gDB.FinalizeQuery(stmt);
    return found;
}

int HasRow(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    const int has = gDB.StepQuery(stmt) == CSQL_ROW ? 1 : 0;
    gDB.FinalizeQuery(stmt);
    return has;
}

} // namespace

int GetFirstRuleParentId(int competitionId)
{
    return RuleColumn("SELECT place, parentid FROM promotionplaces WHERE promotiontoid = " +
                          std::to_string(competitionId),
                      "parentid", false);
}

int GetLastRuleParentId(int competitionId)
{
    return RuleColumn("SELECT place, parentid FROM promotionplaces WHERE promotiontoid = " +
                          std::to_string(competitionId),
                      "parentid", true);
}

int GetFirstRuleTargetId(int competitionId)
{
    return RuleColumn("SELECT place, promotiontoid FROM promotionplaces WHERE parentid = " +
                          std::to_string(competitionId),
                      "promotiontoid", false);
}

int CompetitionHasRows(int competitionId)
{
    const std::string n = std::to_string(competitionId);
    if (HasRow("SELECT clubid FROM league" + n)) return 1;
    return HasRow("SELECT id FROM fixtures" + n);
}
