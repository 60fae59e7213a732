// The quick result of a fixture and the invented figures of its players.
#include "career/QuickResult.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/FixtureFunctions.h"
#include "career/MatchDay.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/PreparedStatements.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Looks the team up in the club table for level 0 and in the nation table for level 1. Another
// level, an id below 1 or a missing row gives 0, so such a side counts as the weakest possible
// opponent instead of stopping the result.
int TeamStrength(int level, int team)
{
    if ((level != 0 && level != 1) || team < 1) return 0;
    sqlite3_stmt* stmt = personsql::Statements().Prepared(level == 0 ? "SELECT strength FROM club WHERE id = ?1"
                                                : "SELECT strength FROM nation WHERE id = ?1");
    if (!stmt) return 0;
    sqlite3_bind_int(stmt, 1, team);
    const int strength = gDB.StepQuery(stmt) == CSQL_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_reset(stmt);
    return strength;
}

int DayNumber(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }

// Penalties of a match still level: 2 to 7 each, one more to a random side when equal.
void DrawPenalties(TFixture& fixture)
{
    // The shoot-out is kept apart from the score, so these goals never reach the players' figures.
    // An equal draw such as 7-7 ends as 8-7 or 7-8.
    fixture.m_Pens1 = Rand(2, 7);
    fixture.m_Pens2 = Rand(2, 7);
    fixture.m_ResultType = 3;
    if (fixture.m_Pens1 == fixture.m_Pens2) {
        if (Rand(1, 2) == 1) ++fixture.m_Pens1;
        else ++fixture.m_Pens2;
    }
}

// Adds up to two goals a side, so the match can still be level afterwards and callers must compare
// again. The result type set here stands only if nothing later in the tie replaces it.
void AddExtraTime(TFixture& fixture)
{
    fixture.m_Score1 += Rand(0, 2);
    fixture.m_Score2 += Rand(0, 2);
    fixture.m_ResultType = 2;
}

// The four position groups of a side: the condition on position, the rows read and the rows that start.
struct TGroup {
    // The group number stored in a player's record, not the value of the position column.
    int pos;
    const char* condition;
    // The same positions as in the condition, for the path that picks from kept rows without SQL;
    // the two must stay in step.
    std::vector<int> positions;
    int limit;
    int starters;
};
// The starters add up to 11 (1 + 4 + 4 + 2) and the limits to 14, so each outfield group can
// supply one substitute.
const TGroup kGroups[4] = {
    {1, " AND position = 1", {1}, 1, 1},
    {2, " AND (position = 3 OR position = 2)", {3, 2}, 5, 4},
    {3, " AND (position = 4 OR position = 5 OR position = 6)", {4, 5, 6}, 5, 4},
    {4, " AND (position = 7 OR position = 8)", {7, 8}, 3, 2},
};

// Invents one player's figures from the match score. The rating comes first because it bounds
// several of the other draws; goals conceded lower it, and the side's own goals raise it only for
// groups 3 and 4.
std::shared_ptr<TPersonMatchStats> MakeRecord(int id, int stattype, int side, int pos, int started, int own,
                                              int conceded)
{
    auto record = std::make_shared<TPersonMatchStats>();
    record->stattype = stattype;
    record->team = side;
    record->id = id;
    record->pos = pos;
    record->started = started;
    record->energy = static_cast<float>(Rand(5, 35));
    int rating = 0;
    switch (pos) {
    case 1:
        // A goalkeeper's goals field holds the goals let in as a negative number, and the
        // hattricks field below marks a match without conceding.
        record->goals = -conceded;
        rating = Rand(6, 10) - 2 * conceded;
        // With 3 conceded the draw is 6 to 10 minus 6, so 0 to 4; the floor turns 0 into 1 and
        // keeps the upper bound of the tackles draw at 1 or more.
        if (rating < 1) rating = 1;
        record->hattricks = conceded == 0 ? 1 : 0;
        record->tackles = Rand(1, rating);
        record->shots = Rand(2, rating + 5);
        record->passes = Rand(5, 10);
        break;
    case 2:
        rating = Rand(6, 10) - 2 * conceded;
        if (rating < 1) rating = 1;
        record->tackles = Rand(1, rating);
        record->shots = Rand(0, 3);
        record->passes = Rand(4, 2 * rating);
        break;
    case 3:
        rating = Rand(5, 9) - conceded + own;
        if (rating < 1) rating = 1;
        record->tackles = Rand(1, rating);
        record->shots = Rand(0, 6);
        record->passes = Rand(5, 2 * rating);
        break;
    default:
        rating = Rand(5, 9) - conceded + own;
        if (rating < 1) rating = 1;
        record->tackles = Rand(rating / 2, 1);
        record->shots = Rand(1, rating);
        record->passes = Rand(4, 2 * rating);
        break;
    }
    // Capped only after the other draws, which use the full value: a 9 with 4 own goals and none
    // conceded is 13 there but is stored as 10.
    record->rating = rating > 10 ? 10 : rating;
    return record;
}

// Reads the side's four groups from tempperson3 into its list.
void PickSide(std::vector<std::shared_ptr<TPersonMatchStats>>& list, int stattype, int side, int team, int own,
              int conceded)
{
    const bool byNation = stattype == 3;
    // Takes the player's place in the group, counted from 1. Places beyond the starters come on
    // with a chance of 1 in 3 as substitutes; false tells the caller to stop reading the group.
    const auto add = [&](const TGroup& group, int k, int id) {
        int started = 1;
        if (k > group.starters) {
            if (Rand(1, 3) != 1) return false;
            started = 0;
        }
        list.push_back(MakeRecord(id, stattype, side, group.pos, started, own, conceded));
        return true;
    };
    if (QuickPicksFromKeptRows()) {
        for (const TGroup& group : kGroups) {
            const std::vector<int> ids =
                PickKeptQuickGroup(byNation, team, gMyPersonId, group.positions, group.limit);
            for (size_t k = 0; k < ids.size(); ++k) {
                if (!add(group, static_cast<int>(k) + 1, ids[k])) break;
            }
        }
        return;
    }
    const std::string select = byNation ? "SELECT id FROM tempperson3 WHERE nation = ?1"
                                        : "SELECT id FROM tempperson3 WHERE club = ?1";
    // The table has to be prepared for this team before the group queries below read it.
    ReadyTempPersonTable3(byNation, team);
    for (const TGroup& group : kGroups) {
        // SQLite's random() is signed, so the remainder shifts each rank by -49 to 49. Higher
        // ranked players are favoured, but one at 60 can still be picked ahead of one at 80.
        sqlite3_stmt* stmt = personsql::Statements().Prepared(select + " AND id <> ?2" + group.condition +
                                         " ORDER BY globalrankF+(random() % 50) DESC LIMIT " +
                                         std::to_string(group.limit));
        if (!stmt) continue;
        sqlite3_bind_int(stmt, 1, team);
        sqlite3_bind_int(stmt, 2, gMyPersonId);
        int k = 0;
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            if (!add(group, ++k, sqlite3_column_int(stmt, 0))) break;
        }
        // Needed because the loop may stop before the last row, which would leave the statement
        // open on its read.
        sqlite3_reset(stmt);
    }
}

// Goals and assists shared out in passes over the side's list.
void ShareGoals(std::vector<std::shared_ptr<TPersonMatchStats>>& list, int own)
{
    int goalsLeft = own;
    // One goal may go without an assist. With no goals this can be -1, which does no harm as the
    // loop is not entered.
    int assistsLeft = own - Rand(0, 1);
    while (goalsLeft > 0) {
        int counted = 0;
        for (const auto& record : list) {
            ++counted;
            int goalIn = 0, assistIn = 0;
            switch (record->pos) {
            // Odds of 1 in N for each look at a player: an attacker scores 1 time in 4, a defender
            // 1 in 50. Goalkeepers stay at 0 and are skipped, so their negative goals are not
            // disturbed.
            case 2: goalIn = 50; assistIn = 50; break;
            case 3: goalIn = 10; assistIn = 10; break;
            case 4: goalIn = 4; assistIn = 8; break;
            default: break;
            }
            if (goalIn == 0) continue;
            if (Rand(1, goalIn) == 1) {
                ++record->goals;
                --goalsLeft;
                break;
            }
            if (assistsLeft > 0 && Rand(1, assistIn) == 1) {
                ++record->assists;
                --assistsLeft;
                break;
            }
        }
        // Also what ends the loop for an empty list, where no pass could ever lower the goals
        // left.
        if (counted < 5) break;
    }
}

void PickManOfTheMatch()
{
    TPersonMatchStats* best = nullptr;
    int bestScore = 0;
    for (auto* list : {&TPersonMatchStats::l_Team1Stats, &TPersonMatchStats::l_Team2Stats}) {
        for (const auto& record : *list) {
            if (record->pos != 1 && record->goals > 2) record->hattricks = 1;
            // For example, rating 8, 12 passes and 3 goals give 8 + 12 + 30 + 10 = 60. Each goal
            // conceded costs a goalkeeper 10 points through the negative goals.
            const int score = record->rating + record->passes + 10 * record->goals + 10 * record->hattricks;
            // Strictly greater, so on equal scores the earlier record wins, and the first team's
            // list is read first.
            if (score > bestScore) {
                bestScore = score;
                best = record.get();
            }
        }
    }
    if (best) best->motm = 1;
}

} // namespace

// Settles a fixture in which just one side has a positive id and the other a negative one, or both
// ids are the same. Returns 1 when it set the score, 0 when the match still has to be played.
int ResolveWalkover(TFixture& fixture)
{
    if (fixture.m_HomeTeam < 0 && fixture.m_AwayTeam > 0) {
        fixture.m_Score1 = 0;
        fixture.m_Score2 = Rand(2, 3);
    } else if ((fixture.m_HomeTeam > 0 && fixture.m_AwayTeam < 0) || fixture.m_HomeTeam == fixture.m_AwayTeam) {
        fixture.m_Score1 = 1;
        fixture.m_Score2 = 0;
    } else {
        return 0;
    }
    fixture.m_ResultType = 1;
    fixture.m_Result = 1;
    return 1;
}

int GetQuickResult(TFixture& fixture)
{
    WriteLog("GetQuickResult");
    const int64_t start = MilliSecs();
    // A walkover returns before any player figures are made.
    if (ResolveWalkover(fixture)) return 0;

    int a = PickWeightedIndex();
    int b = PickWeightedIndex();
    const int s1 = TeamStrength(fixture.m_Level, fixture.m_HomeTeam);
    const int s2 = TeamStrength(fixture.m_Level, fixture.m_AwayTeam);
    // Sides of similar strength get a margin of at most 4: 7-1 becomes 5-1.
    if (std::abs(s1 - s2) < 20) {
        while (a > b + 4) --a;
        while (b > a + 4) --b;
    }
    // One time in five the weaker side gets the higher number, but only when the two differ by 2
    // or less.
    const bool upset = Rand(1, 5) == 1 && std::abs(a - b) <= 2;
    const int high = a > b ? a : b;
    const int low = a > b ? b : a;
    const int strongGets = upset ? low : high;
    const int weakGets = upset ? high : low;
    // Sides of equal strength count the home team as the stronger one.
    if (s1 >= s2) {
        fixture.m_Score1 = strongGets;
        fixture.m_Score2 = weakGets;
    } else {
        fixture.m_Score1 = weakGets;
        fixture.m_Score2 = strongGets;
    }

    switch (fixture.m_MatchType) {
    case 0:
    case 1:
    case 4:
        fixture.m_ResultType = 1;
        break;
    case 2:
        fixture.m_ResultType = 1;
        // An overdue match can no longer be replayed: it gets a winner.
        if (fixture.m_Score1 == fixture.m_Score2 && DayNumber(fixture.m_FixtureDate) < DayNumber(gGameDate)) {
            if (Rand(1, 2) == 1) ++fixture.m_Score1;
            else ++fixture.m_Score2;
        }
        break;
    case 3:
        fixture.m_ResultType = 1;
        if (fixture.m_Score1 == fixture.m_Score2) AddExtraTime(fixture);
        if (fixture.m_Score1 == fixture.m_Score2) DrawPenalties(fixture);
        break;
    case 5: {
        fixture.m_ResultType = 5;
        int first1 = 0, first2 = 0;
        GetFirstLegResult(fixture, first1, first2);
        // The second first-leg number belongs to today's home team, so the legs are added
        // crosswise.
        if (fixture.m_Score1 + first2 == fixture.m_Score2 + first1) AddExtraTime(fixture);
        if (fixture.m_Score1 + first2 == fixture.m_Score2 + first1) {
            // Still level on aggregate, so away goals count double. If today's home team won 2-1
            // away and now stands 0-1, it has 0 + 4 against 1 + 2 and the tie is decided; at 1-2
            // both have 5 and penalties follow.
            if (fixture.m_Score1 + 2 * first2 != first1 + 2 * fixture.m_Score2) fixture.m_ResultType = 4;
            else DrawPenalties(fixture);
        }
        break;
    }
    default:
        break;
    }

    fixture.m_Result = 1;
    if (!gOnlyCheckFixtures) DoPlayerStats(fixture);
    WriteLog("Fixture time taken:" + std::to_string(MilliSecs() - start));
    return 0;
}

// Needs the final score, since ratings and goals are derived from it. The two lists are shared
// static state, so they are emptied first to drop the previous match.
int DoPlayerStats(TFixture& fixture)
{
    const int stattype = GetMatchStatType(fixture.m_CompetitionId);
    TPersonMatchStats::l_Team1Stats.clear();
    TPersonMatchStats::l_Team2Stats.clear();
    for (int side = 1; side <= 2; ++side) {
        WriteLog("DoPlayerStats Team:" + std::to_string(side));
        auto& list = side == 1 ? TPersonMatchStats::l_Team1Stats : TPersonMatchStats::l_Team2Stats;
        const int team = side == 1 ? fixture.m_HomeTeam : fixture.m_AwayTeam;
        const int own = side == 1 ? fixture.m_Score1 : fixture.m_Score2;
        const int conceded = side == 1 ? fixture.m_Score2 : fixture.m_Score1;
        PickSide(list, stattype, side, team, own, conceded);
        ShareGoals(list, own);
    }
    PickManOfTheMatch();
    // Comes last because goals, assists and man of the match are written into the records after
    // they are created.
    TPersonMatchStats::CreateQueriesAll();
    return 0;
}
