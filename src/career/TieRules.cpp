// The rules that decide a tie of one or two legs, and the statistics set a competition's matches count for.
#include <sqlite3.h>

#include <string>

#include "career/MatchDay.h"
#include "data/FixtureData.h"
#include "data/FixtureStatements.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

namespace {

// The decision of a tie: +1 team A, -1 team B, 0 none yet.
int TieDecision(int legs, int scoreA, int scoreB, int pensA, int pensB, int leg2ScoreB, int leg2ScoreA,
                int leg2PensB, int leg2PensA)
{
    // Every legs value other than 2 is treated as a single match: goals decide, then penalties,
    // and equal penalties leave the tie at 0.
    if (legs != 2) {
        if (scoreA != scoreB) return scoreA > scoreB ? 1 : -1;
        if (pensA != pensB) return pensA > pensB ? 1 : -1;
        return 0;
    }
    const int totalA = scoreA + leg2ScoreA;
    const int totalB = scoreB + leg2ScoreB;
    if (totalA != totalB) return totalA > totalB ? 1 : -1;
    // Away goals count twice: A scored leg2ScoreA away, B scored scoreB away.
    const int weightedA = scoreA + 2 * leg2ScoreA;
    // Example: A wins 1-0 at home and loses 2-1 away, so the totals are 2-2. The weights are 1 +
    // 2*1 = 3 for A and 2 + 2*0 = 2 for B, and A goes through.
    const int weightedB = leg2ScoreB + 2 * scoreB;
    if (weightedA != weightedB) return weightedA > weightedB ? 1 : -1;
    // Only the second leg's penalties count here; pensA and pensB are not read. Equal counts go to
    // team A, so a two-leg tie never gives 0.
    return leg2PensB > leg2PensA ? -1 : 1;
}

}  // namespace

int GetTieWinner(int legs, int teamA, int teamB, int scoreA, int scoreB, int pensA, int pensB, int leg2ScoreB,
                 int leg2ScoreA, int leg2PensB, int leg2PensA)
{
    const int d = TieDecision(legs, scoreA, scoreB, pensA, pensB, leg2ScoreB, leg2ScoreA, leg2PensB, leg2PensA);
    const int winner = d > 0 ? teamA : d < 0 ? teamB : CNO_WINNER;
    WriteLog("WinningTeam=" + std::to_string(winner));
    return winner;
}

int GetTieLoser(int legs, int teamA, int teamB, int scoreA, int scoreB, int pensA, int pensB, int leg2ScoreB,
                int leg2ScoreA, int leg2PensB, int leg2PensA)
{
    // The same decision as in GetTieWinner with the teams swapped, so both agree on the same
    // arguments.
    const int d = TieDecision(legs, scoreA, scoreB, pensA, pensB, leg2ScoreB, leg2ScoreA, leg2PensB, leg2PensA);
    return d > 0 ? teamB : d < 0 ? teamA : CNO_WINNER;
}

int GetFixtureWinner(const TFixture& fixture) { return fixture.GetWinningTeam(); }

int GetMatchStatType(int competitionId)
{
    WriteLog("GetMatchStatType");
    // These zeros stand when the competition has no row, and the result is then 0.
    int level = 0;
    int locale = 0;
    int type = 0;
    sqlite3_stmt* stmt = fixturesql::Bound("SELECT level, locale, competitiontype FROM competition WHERE id=?1",
                                           {competitionId});
    if (stmt) {
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            level = gDB.PInt(stmt, "level");
            locale = gDB.PInt(stmt, "locale");
            type = gDB.PInt(stmt, "competitiontype");
        }
        gDB.ResetQuery(stmt);
    }
    // Level outranks the rest: 1 gives 3 whatever the locale. The competition type matters only at
    // level 0 and locale 0.
    if (level == 1) return 3;
    if (level != 0) return 0;
    if (locale == 0) return type == 1 ? 1 : 0;
    if (locale == 1) return 2;
    return 0;
}
