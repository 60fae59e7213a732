// The quick match and replays panels: the fresh health of a quick match's squads; the panels' other actions
// still log and do nothing.
#include "screens/QuickMatch.h"

#include <string>
#include <vector>

#include "data/FixtureData.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// The panel is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int UpdateQuickDivisionCmb1(int n)
{
    (void)n;
    return LeastBody("UpdateQuickDivisionCmb1");
}

int UpdateQuickDivisionCmb2(int n)
{
    (void)n;
    return LeastBody("UpdateQuickDivisionCmb2");
}

int UpdateQuickClubCmb1() { return LeastBody("UpdateQuickClubCmb1"); }
int UpdateQuickClubCmb2() { return LeastBody("UpdateQuickClubCmb2"); }
int UpdateQuickMatchTypeLabels() { return LeastBody("UpdateQuickMatchTypeLabels"); }
int ButtonQuickMatchPlay() { return LeastBody("ButtonQuickMatchPlay"); }
int ButtonLoadReplay() { return LeastBody("ButtonLoadReplay"); }
int ButtonDeleteReplay() { return LeastBody("ButtonDeleteReplay"); }
// Every person of both sides gets a fresh personhealth row: energy 85 to 100, confidence 65 to 100, no
// injury. A person who already has a row keeps it and has it reset, without stopping the others' inserts.
int SetUpHealthTableForQuickMatch(const TFixture& fixture)
{
    WriteLog("SetUpHealthTableForQuickMatch");
    // The columns that hold each side's id, by level: clubs, national teams, and the two mixes.
    static const char* const kSideColumns[4][2] = {
        {"club", "club"}, {"nationality", "nationality"}, {"nationality", "club"}, {"club", "nationality"}};
    if (fixture.m_Level < 0 || fixture.m_Level > 3) return 0;
    const auto& columns = kSideColumns[fixture.m_Level];
    std::vector<std::string> ids;
    sqlite3_stmt* select = gDB.PrepareQuery(std::string("SELECT id FROM person WHERE ") + columns[0] + " = ?1 OR " +
                                            columns[1] + " = ?2");
    gDB.Bind(select, 1, std::to_string(fixture.m_HomeTeam));
    gDB.Bind(select, 2, std::to_string(fixture.m_AwayTeam));
    while (select && gDB.StepQuery(select) == CSQL_ROW) ids.push_back(gDB.P(select, "id"));
    gDB.FinalizeQuery(select);

    gDB.Query("BEGIN;");
    sqlite3_stmt* insert = gDB.PrepareQuery("INSERT OR IGNORE INTO personhealth VALUES(?1, 100, 100, 100, 0, 0, 0, 0, 0)");
    sqlite3_stmt* update = gDB.PrepareQuery(
        "UPDATE personhealth SET energy = ?1, confidence = ?2, injurytype = 0, injurylength = 0 WHERE id = ?3");
    for (const std::string& id : ids) {
        const float energy = RndF(85.0f, 100.0f);
        const int confidence = Rand(65, 100);
        gDB.Bind(insert, 1, id);
        gDB.StepQuery(insert);
        gDB.ResetQuery(insert);
        gDB.Bind(update, 1, std::to_string(energy));
        gDB.Bind(update, 2, std::to_string(confidence));
        gDB.Bind(update, 3, id);
        gDB.StepQuery(update);
        gDB.ResetQuery(update);
    }
    gDB.FinalizeQuery(insert);
    gDB.FinalizeQuery(update);
    gDB.Query("COMMIT;");
    return 0;
}
int SetUpQuickMatchPanel() { return LeastBody("SetUpQuickMatchPanel"); }
int FillReplaysTable() { return LeastBody("FillReplaysTable"); }
