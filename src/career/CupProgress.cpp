// Knockout ties moved on after their deciding match: the winner drawn into an open place of the next round,
// a level tie given a replay on a free match day, and a decided replay's winner put where it was awaited.
#include "career/CupProgress.h"

#include <string>
#include <vector>

#include "career/FixtureFunctions.h"
#include "career/MatchDay.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/FixtureStatements.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

std::string Str(int value) { return std::to_string(value); }

// Searches for a replay day give up after a year of candidates.
const int kMaxReplaySearchDays = 366;

bool IsWeekDay(int value) { return value >= 0 && value <= 6; }

// A replay may go on either match day; a competition with neither day stored as a weekday takes any day.
bool IsReplayMatchDay(const TDateTime& date, int primary, int secondary)
{
    if (!IsWeekDay(primary) && !IsWeekDay(secondary)) return true;
    const int weekDay = TDateTime::WeekDay(date);
    return weekDay == primary || weekDay == secondary;
}

// 1 when a row of the statement is dated less than two days from the date.
int AnyDateNear(const std::string& sql, const TDateTime& date)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int clash = 0;
    while (clash == 0 && gDB.StepQuery(stmt) == CSQL_ROW) {
        TDateTime fixtureDate;
        fixtureDate.Set_DateSerial(gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"), gDB.PInt(stmt, "dateDD"));
        const int days = TDateTime::Diff("D", date, fixtureDate);
        if (days > -2 && days < 2) clash = 1;
    }
    gDB.FinalizeQuery(stmt);
    return clash;
}

// The clash test of a replay date. The drawn match itself (ownCompetitionId, ownFixtureId) is still
// unplayed in its table while the match day runs, and is left out: it is not another fixture of the clubs.
int DateClashes(const TDateTime& date, int teamA, int teamB, int ownCompetitionId, int ownFixtureId)
{
    const int nation = GetDbInt("nation", "club", teamA);
    const std::string a = Str(teamA);
    const std::string b = Str(teamB);
    for (const auto& comp : gCompetitionList) {
        if (comp->m_Simulate == 0) continue;
        const bool clubCup = comp->m_Level == 0 && comp->m_CompetitionType == CCOMPTYPE_KO;
        const bool nationalTeams = comp->m_Level == CLEVEL_INTERNATIONAL;
        if (!clubCup && !nationalTeams) continue;
        std::string sql = "SELECT dateYY, dateMM, dateDD FROM fixtures" + Str(comp->m_Id) +
                          " WHERE (hometeam > 0 Or awayteam > 0)";
        if (clubCup) {
            sql += " And (hometeam = " + a + " OR hometeam = " + b + " OR awayteam = " + a + " OR awayteam = " + b +
                   ") AND result = 0";
        } else {
            // Without a nation there is no national team to keep free.
            if (nation < 1) continue;
            sql += " And (hometeam = " + Str(nation) + " OR awayteam = " + Str(nation) + ") AND result = 0";
        }
        if (comp->m_Id == ownCompetitionId) sql += " AND id <> " + Str(ownFixtureId);
        if (AnyDateNear(sql, date) != 0) return 1;
    }
    return 0;
}

// The day of a replay of the drawn fixture: the next match day of the competition, or when that clashes
// the first day from two days on that does not.
TDateTime FindReplayDate(int competitionId, const TFixture& drawn, int teamA, int teamB)
{
    const int primary = GetDbInt("primarymatchday", "competition", competitionId);
    const int secondary = GetDbInt("secondarymatchday", "competition", competitionId);
    TDateTime date = gGameDate;
    TDateTime candidate = gGameDate;
    bool found = false;
    for (int day = 0; day < kMaxReplaySearchDays && !found; ++day) {
        candidate = TDateTime::Add("D", 1, candidate);
        found = IsReplayMatchDay(candidate, primary, secondary);
    }
    if (found) {
        date = candidate;
    } else {
        WriteLog("No cup replay day within a year for competition " + Str(competitionId), LOG_ERROR);
    }
    WriteLog("Set cup replay to: " + Str(TDateTime::WeekDay(date)));

    if (DateClashes(date, teamA, teamB, competitionId, drawn.m_Id) != 0) {
        WriteLog("But it clashes");
        candidate = TDateTime::Add("D", 2, gGameDate);
        int day = 0;
        while (day < kMaxReplaySearchDays && DateClashes(candidate, teamA, teamB, competitionId, drawn.m_Id) != 0) {
            candidate = TDateTime::Add("D", 1, candidate);
            ++day;
        }
        if (day < kMaxReplaySearchDays) {
            date = candidate;
        } else {
            WriteLog("No free cup replay day within a year for competition " + Str(competitionId), LOG_ERROR);
        }
        WriteLog("Moved to: " + Str(TDateTime::WeekDay(date)));
    }
    return date;
}

// Writes the replay of the drawn fixture into its table and the fixture list; returns the replay's id.
int ScheduleReplay(int competitionId, const TFixture& drawn, int teamA, int teamB)
{
    const std::string table = "fixtures" + Str(competitionId);
    const int replayId = GetNextId(table);
    const TDateTime date = FindReplayDate(competitionId, drawn, teamA, teamB);
    const int kReplayMatchType = 3;  // extra time and penalties: a replay always ends decided
    const int kReplayLeg = 3;
    const int values[] = {replayId, date.Year, date.Month, date.Day, drawn.m_Round, drawn.m_GroupNo, kReplayMatchType,
                          kReplayLeg, drawn.m_AwayTeam, drawn.m_HomeTeam, 0, 0, 0, 0, 0, 0, drawn.m_PrevGroup,
                          drawn.m_Rank, drawn.m_CompetitionId};
    std::string sql = "INSERT INTO " + table + " VALUES(";
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i) sql += (i == 0 ? "" : ", ") + Str(values[i]);
    gDB.Query("BEGIN;");
    gDB.Query(sql + ")");
    gDB.Query("COMMIT;");
    TFixture::Create(replayId, date.Year, date.Month, date.Day, drawn.m_Round, drawn.m_GroupNo, drawn.m_MatchType,
                     kReplayLeg, drawn.m_AwayTeam, drawn.m_HomeTeam, 0, 0, 0, 0, 0, 0, drawn.m_PrevGroup,
                     drawn.m_Rank, competitionId, drawn.m_CompetitionId);
    return replayId;
}

// The listed fixture of the competition with that id, or null.
TFixture* ListedFixture(int competitionId, int fixtureId)
{
    for (const auto& fixture : gFixtureList) {
        if (fixture->m_CompetitionId == competitionId && fixture->m_Id == fixtureId) return fixture.get();
    }
    return nullptr;
}

// A fixture that holds the same team on both sides gets the tie's loser as its away team. Sides given as
// fixture references are not teams and are not compared.
void SeparateSameTeams(int competitionId, const std::string& condition, int loser)
{
    const std::string table = "fixtures" + Str(competitionId);
    sqlite3_stmt* stmt = fixturesql::Bound("SELECT id FROM " + table + " WHERE " + condition +
                                           " AND hometeam > 0 AND hometeam = awayteam AND result = 0");
    int rowId = 0;
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) rowId = gDB.PInt(stmt, "id");
    if (stmt) gDB.ResetQuery(stmt);
    if (rowId == 0) return;
    fixturesql::RunBound("UPDATE " + table + " SET awayteam = ?1 WHERE id = ?2", {loser, rowId});
    if (TFixture* listed = ListedFixture(competitionId, rowId)) listed->m_AwayTeam = loser;
}

// Puts the team into every unplayed place of the target competition that waits for the replay.
void FillReplayReferences(int targetId, int parentId, int replayId, int team, int otherTeam)
{
    struct TReference {
        int id, result, home, away;
    };
    const std::string table = "fixtures" + Str(targetId);
    const std::string replay = Str(replayId);
    std::vector<TReference> references;
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT id, result, hometeam, awayteam FROM " + table + " WHERE ((result = -1 AND hometeam = " + replay +
        ") OR (result = -2 AND awayteam = " + replay + ") OR (result = -3 AND (hometeam = " + replay +
        " OR awayteam = " + replay + "))) AND prevcompid = " + Str(parentId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        references.push_back({gDB.PInt(stmt, "id"), gDB.PInt(stmt, "result"), gDB.PInt(stmt, "hometeam"),
                              gDB.PInt(stmt, "awayteam")});
    }
    gDB.FinalizeQuery(stmt);
    if (references.empty()) return;

    // Every leg that names the replay is filled, so both legs of a two-legged tie get the team.
    gDB.Query("BEGIN;");
    for (const TReference& ref : references) {
        bool home = false;
        int newResult = ref.result;
        if (ref.result == -1) {
            home = true;
            newResult = 0;
        } else if (ref.result == -2) {
            newResult = 0;
        } else {
            if (ref.home == replayId) {
                home = true;
                newResult = -2;
            }
            if (ref.away == replayId) {
                home = false;
                newResult = -1;
            }
        }
        const char* side = home ? "', hometeam = '" : "', awayteam = '";
        gDB.Query("UPDATE " + table + " SET result = '" + Str(newResult) + side + Str(team) + "' WHERE id = " +
                  Str(ref.id));
        if (TFixture* listed = ListedFixture(targetId, ref.id)) {
            listed->m_Result = newResult;
            (home ? listed->m_HomeTeam : listed->m_AwayTeam) = team;
        }
    }
    gDB.Query("COMMIT;");
    for (const TReference& ref : references) SeparateSameTeams(targetId, "id = " + Str(ref.id), otherTeam);
}

// A decided replay: its winner (and, for places of the losers, its loser) goes where the replay was named.
void SettleReplay(int competitionId, const TFixture& replay, int winner, int loser)
{
    if (HasLaterRounds(competitionId, replay.m_Round) != 0) {
        FillReplayReferences(competitionId, competitionId, replay.m_Id, winner, loser);
        return;
    }
    // A replayed last round: the competitions its winners and losers go on to.
    struct TTarget {
        int place, target;
    };
    std::vector<TTarget> targets;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT place, promotiontoid FROM promotionplaces WHERE parentid = " +
                                          Str(competitionId) + " AND (place = " + Str(CQUAL_ALL_WINNING_TEAMS) +
                                          " OR place = " + Str(CQUAL_ALL_LOSING_TEAMS) + ")");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        targets.push_back({gDB.PInt(stmt, "place"), gDB.PInt(stmt, "promotiontoid")});
    }
    gDB.FinalizeQuery(stmt);
    for (const TTarget& t : targets) {
        const bool winners = t.place == CQUAL_ALL_WINNING_TEAMS;
        const int team = winners ? winner : loser;
        const int other = winners ? loser : winner;
        const int type = GetDbInt("competitiontype", "competition", t.target);
        const int locale = GetDbInt("locale", "competition", t.target);
        if ((type == 0 || type == CCOMPTYPE_LEAGUECONTINUATION) && locale == 0) {
            // The division move that waited for the replay when the competition finished.
            gDB.Query("BEGIN;");
            gDB.Query("UPDATE club SET division = '" + Str(t.target) + "' WHERE id = '" + Str(team) + "'");
            gDB.Query("COMMIT;");
        } else {
            FillReplayReferences(t.target, competitionId, replay.m_Id, team, other);
        }
    }
}

// Draws the winner (a team, or a replay's id when the tie is still open) into an open place of the next round.
void DrawIntoNextRound(int competitionId, const TFixture& fixture, int winner, int loser, bool replay)
{
    int nextRound = fixture.m_Round + 1;
    if (GetDbInt("competitiontype", "competition", competitionId) == 0) nextRound = 1;
    const std::string table = "fixtures" + Str(competitionId);
    const std::string round = Str(nextRound);

    struct TRow {
        int home, away, result;
    };
    std::vector<TRow> rows;
    sqlite3_stmt* stmt = fixturesql::Bound("SELECT hometeam, awayteam, result FROM " + table + " WHERE round = ?1",
                                           {nextRound});
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        rows.push_back({gDB.PInt(stmt, "hometeam"), gDB.PInt(stmt, "awayteam"), gDB.PInt(stmt, "result")});
    }
    if (stmt) gDB.ResetQuery(stmt);

    int open = 0;
    for (const TRow& row : rows) {
        if (row.home < 0 || row.away < 0) ++open;
    }
    int draw = Rand(1, open);
    int slot = 0;
    int newResult = 0;
    for (const TRow& row : rows) {
        if (row.home >= 0 && row.away >= 0) continue;
        if (--draw != 0) continue;
        const bool home = Rand(1, 2) == 1 ? row.home < 0 : row.away >= 0;
        slot = home ? row.home : row.away;
        newResult = row.result;
        if (replay) newResult = home ? (row.result == -2 ? -3 : -1) : (row.result == -1 ? -3 : -2);
        break;
    }
    if (slot == 0) return;  // no open place: the final, or a bracket with fewer places than winners

    gDB.Query("BEGIN;");
    for (const char* side : {"hometeam", "awayteam"}) {
        fixturesql::RunBound("UPDATE " + table + " SET " + side + " = ?1, prevcompid = ?2, result = ?3 WHERE " + side +
                                 " = ?4 AND round = ?5",
                             {winner, fixture.m_CompetitionId, newResult, slot, nextRound});
    }
    gDB.Query("COMMIT;");
    for (const auto& listed : gFixtureList) {
        if (listed->m_CompetitionId != competitionId || listed->m_Round != nextRound) continue;
        for (int* side : {&listed->m_HomeTeam, &listed->m_AwayTeam}) {
            if (*side != slot) continue;
            *side = winner;
            listed->m_PrevCompId = fixture.m_CompetitionId;
            listed->m_Result = newResult;
        }
    }
    SeparateSameTeams(competitionId, "round = " + round, loser);
}

} // namespace

int ReplayDateClashes(const TDateTime& date, int teamA, int teamB) { return DateClashes(date, teamA, teamB, 0, 0); }

int DoCupTeamProgress(int competitionId, TFixture& fixture)
{
    WriteLog("DoCupTeamProgress:" + Str(competitionId) + "  " + Str(fixture.m_HomeTeam) + " v " +
             Str(fixture.m_AwayTeam));
    int teamA = fixture.m_HomeTeam;
    int teamB = fixture.m_AwayTeam;
    int winner = CNO_WINNER;
    int loser = CNO_WINNER;
    if (fixture.m_Leg == 2) {
        // Team A is the first leg's home team; without a first leg this match's own score stands in.
        teamA = fixture.m_AwayTeam;
        teamB = fixture.m_HomeTeam;
        int firstScore1 = fixture.m_Score1;
        int firstScore2 = fixture.m_Score2;
        GetFirstLegResult(fixture, firstScore1, firstScore2);
        winner = GetTieWinner(2, teamA, teamB, firstScore1, firstScore2, 0, 0, fixture.m_Score1, fixture.m_Score2,
                              fixture.m_Pens1, fixture.m_Pens2);
        loser = GetTieLoser(2, teamA, teamB, firstScore1, firstScore2, 0, 0, fixture.m_Score1, fixture.m_Score2,
                            fixture.m_Pens1, fixture.m_Pens2);
    } else {
        winner = GetTieWinner(1, teamA, teamB, fixture.m_Score1, fixture.m_Score2, fixture.m_Pens1, fixture.m_Pens2,
                              0, 0, 0, 0);
        loser = GetTieLoser(1, teamA, teamB, fixture.m_Score1, fixture.m_Score2, fixture.m_Pens1, fixture.m_Pens2,
                            0, 0, 0, 0);
    }

    bool replay = false;
    if (winner == CNO_WINNER) {
        // The replay stands in the next round for whichever team wins it.
        winner = loser = ScheduleReplay(competitionId, fixture, teamA, teamB);
        replay = true;
    } else if (fixture.m_Leg == 3) {
        SettleReplay(competitionId, fixture, winner, loser);
        return 0;
    }
    DrawIntoNextRound(competitionId, fixture, winner, loser, replay);
    return 0;
}
