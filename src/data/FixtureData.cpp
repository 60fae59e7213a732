// Per-competition fixture tables: the fixtures in memory, their loading and writing, the queries over the
// tables, the tie rules and the names of teams still to be decided; and the promotion-place queries.
#include "data/FixtureData.h"

#include <initializer_list>
#include <set>
#include <string>

#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/FixtureStatements.h"
#include "data/ListSort.h"
#include "data/Nation.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/Fixtures.h"

// The working list that the loaders fill and that UpdateAllFixtures and InsertFixtures write out.
// Loaders with a clear argument of 0 add to what is there, so one list can hold fixtures of
// several competitions.
TFixtureList gFixtureList;
// Read by TFixture::Compare, which knows modes 4 and 9 and treats fixtures as equal in other
// modes. SelectFixtures leaves it at 9.
int gFixtureSortMode = 0;
std::vector<std::shared_ptr<TCupClub>> gCupClubList;

namespace {

std::string Str(int value) { return std::to_string(value); }

using fixturesql::Bound;
using fixturesql::RunBound;

// The unplayed rows of fixtures<n> by date, for the day's overdue count and closing; only statements that
// name "result IS 0" can use them.
void CreateOpenFixtureIndexes(const std::string& n)
{
    // The expression makes one comparable number of a date, 20080601 for 1 June 2008. A query must
    // use the same expression and conditions for SQLite to take this index. Fixtures without a
    // date are left out of it.
    gDB.Query("CREATE INDEX IF NOT EXISTS overdueindex" + n + " ON fixtures" + n +
              " (dateYY * 10000 + dateMM * 100 + dateDD) WHERE result IS 0 AND dateYY > 0");
    gDB.Query("CREATE INDEX IF NOT EXISTS openindex" + n + " ON fixtures" + n +
              " (dateYY, dateMM, dateDD) WHERE result IS 0");
}

// The column of the first (or last) row of the query whose place is a rule; 0 when none.
int RuleColumn(const std::string& sql, const char* column, bool last)
{
    // The queries passed in carry no ORDER BY, so first and last mean the order in which SQLite
    // returns the rows. Rows below kFirstRulePlace are passed over; with last set, the loop runs
    // on and each later rule row overwrites the value.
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

// Answers 0 also when the statement cannot be prepared, so a missing table counts as one without
// rows. One step is enough, and the reset ends the read so that the statement can be used again.
int HasRow(const std::string& sql, std::initializer_list<int> values = {})
{
    sqlite3_stmt* stmt = Bound(sql, values);
    if (!stmt) return 0;
    const int has = gDB.StepQuery(stmt) == CSQL_ROW ? 1 : 0;
    gDB.ResetQuery(stmt);
    return has;
}

// Takes the first row only, so the ORDER BY of the statement decides which date is meant. No row,
// or a zero in any part of the date, gives an empty optional instead of an impossible date. The
// time stays 0:00.
std::optional<TDateTime> FirstDate(const std::string& sql)
{
    sqlite3_stmt* stmt = Bound(sql);
    std::optional<TDateTime> date;
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        const int year = gDB.PInt(stmt, "dateYY");
        const int month = gDB.PInt(stmt, "dateMM");
        const int day = gDB.PInt(stmt, "dateDD");
        if (year != 0 && month != 0 && day != 0) {
            date.emplace();
            date->Set_DateSerial(year, month, day);
        }
    }
    if (stmt) gDB.ResetQuery(stmt);
    return date;
}

// While rows of one competition are read, the clubs' short names are looked up once each.
std::unordered_map<int, std::string>* gShortNames = nullptr;

// The map is there only while CreateFromRows runs; otherwise the name is looked up directly.
// try_emplace reports whether the club is new, so a league of 20 clubs with 380 fixtures costs 20
// look-ups and not 760.
std::string ShortClubName(int clubId)
{
    if (!gShortNames) return GetClubName(clubId, 1);
    const auto [entry, fresh] = gShortNames->try_emplace(clubId);
    if (fresh) entry->second = GetClubName(clubId, 1);
    return entry->second;
}

// Ids below 1 stand for no team and give an empty name. The short form applies to clubs only; for
// nations the argument has no effect.
std::string TeamName(int team, int nations, int shortName)
{
    if (team < 1) return "";
    if (nations != 0) return GetDbString("name", "nation", team);
    return GetDbString(shortName != 0 ? "shortname" : "name", "club", team);
}

// The display names of a fixture's teams: a club, a nation, or the tie of the feeder whose winner comes.
void FillNames(TFixture& fixture)
{
    fixture.m_HomeTeamName.clear();
    fixture.m_AwayTeamName.clear();
    // The result says what the team fields hold: with -1 the home field, with -2 the away field
    // and with -3 both hold the id of a feeder fixture in competition m_PrevCompId instead of a
    // team id. Looking such a value up as a club or nation would show a wrong name.
    const bool homeRef = fixture.m_Result == -1 || fixture.m_Result == -3;
    const bool awayRef = fixture.m_Result == -2 || fixture.m_Result == -3;
    // m_Level chooses between clubs and nations, so it must be set before this call. With a level
    // other than 0 or 1 both names stay empty.
    if (fixture.m_Level == 0) {
        fixture.m_HomeTeamName = homeRef ? GetPlaceholderTeamName(fixture.m_PrevCompId, fixture.m_HomeTeam, 0, 1)
                                         : ShortClubName(fixture.m_HomeTeam);
        fixture.m_AwayTeamName = awayRef ? GetPlaceholderTeamName(fixture.m_PrevCompId, fixture.m_AwayTeam, 0, 1)
                                         : ShortClubName(fixture.m_AwayTeam);
    } else if (fixture.m_Level == 1) {
        fixture.m_HomeTeamName = homeRef ? GetPlaceholderTeamName(fixture.m_PrevCompId, fixture.m_HomeTeam, 1, 0)
                                         : TNation::GetNationNameFromId(fixture.m_HomeTeam, 0);
        fixture.m_AwayTeamName = awayRef ? GetPlaceholderTeamName(fixture.m_PrevCompId, fixture.m_AwayTeam, 1, 0)
                                         : TNation::GetNationNameFromId(fixture.m_AwayTeam, 0);
    }
}

// Every column of a fixtures row into the fixture.
void ReadFixtureRow(sqlite3_stmt* stmt, TFixture& fixture)
{
    // Columns are read by name, so their order does not matter here. Competition id, level, group
    // count and team names are not part of a row and must be set by the caller.
    fixture.m_Id = gDB.PInt(stmt, "id");
    // The table stores no time of day, so 15:00 is set for every fixture.
    fixture.m_FixtureDate.Set_DateTimeSerial(gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"),
                                             gDB.PInt(stmt, "dateDD"), 15, 0, 0);
    fixture.m_Round = gDB.PInt(stmt, "round");
    fixture.m_GroupNo = gDB.PInt(stmt, "groupno");
    fixture.m_MatchType = gDB.PInt(stmt, "matchtype");
    fixture.m_Leg = gDB.PInt(stmt, "leg");
    fixture.m_HomeTeam = gDB.PInt(stmt, "hometeam");
    fixture.m_AwayTeam = gDB.PInt(stmt, "awayteam");
    fixture.m_Result = gDB.PInt(stmt, "result");
    fixture.m_ResultType = gDB.PInt(stmt, "resulttype");
    fixture.m_Score1 = gDB.PInt(stmt, "score1");
    fixture.m_Score2 = gDB.PInt(stmt, "score2");
    fixture.m_Pens1 = gDB.PInt(stmt, "pens1");
    fixture.m_Pens2 = gDB.PInt(stmt, "pens2");
    fixture.m_PrevGroup = gDB.PInt(stmt, "prevgroup");
    fixture.m_Rank = gDB.PInt(stmt, "rank");
    fixture.m_PrevCompId = gDB.PInt(stmt, "prevcompid");
}

// The competition's level and group count, as a fixture of it holds them; 0 when it has no row.
std::pair<int, int> LevelAndGroups(int competitionId)
{
    // The pair is level first, then groups, the order in which AddToList takes it.
    std::pair<int, int> found{0, 0};
    sqlite3_stmt* stmt = Bound("SELECT level, groups FROM competition WHERE id=?1", {competitionId});
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) found = {gDB.PInt(stmt, "level"), gDB.PInt(stmt, "groups")};
    if (stmt) gDB.ResetQuery(stmt);
    return found;
}

// The fixture of a row into the list, its names filled in.
void AddToList(const TFixture& row, int competitionId, std::pair<int, int> levelAndGroups)
{
    auto fixture = std::make_shared<TFixture>(row);
    fixture->m_FixtureDate.Set_DateTimeSerial(row.m_FixtureDate.Year, row.m_FixtureDate.Month, row.m_FixtureDate.Day,
                                              15, 0, 0);
    fixture->m_CompetitionId = competitionId;
    fixture->m_Level = levelAndGroups.first;
    fixture->m_NoofGroups = levelAndGroups.second;
    // Comes after the level and competition are set, because the choice of names depends on the
    // level.
    FillNames(*fixture);
    gFixtureList.push_back(fixture);
}

// Creates a listed fixture from every row of the cached statement, read whole and reset before the
// fixtures' own look-ups run; the competition's row and the clubs' names are read once for them all.
void CreateFromRows(sqlite3_stmt* stmt, int competitionId)
{
    if (!stmt) return;
    std::vector<TFixture> rows;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        rows.emplace_back();
        ReadFixtureRow(stmt, rows.back());
    }
    gDB.ResetQuery(stmt);
    // With no rows there is nothing to name, so the look-up of the competition is saved.
    if (rows.empty()) return;
    const std::pair<int, int> levelAndGroups = LevelAndGroups(competitionId);
    std::unordered_map<int, std::string> names;
    // Points at a local map, so it must be null again before the function ends; otherwise the next
    // ShortClubName call would use a destroyed map.
    gShortNames = &names;
    for (const TFixture& row : rows) AddToList(row, competitionId, levelAndGroups);
    gShortNames = nullptr;
}

// Reduces the result to -1, 0 or 1. The comparison goes by bytes, so capitals come before small
// letters and accented letters after both.
int CompareText(const std::string& a, const std::string& b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int CompareInt(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

// ---- TFixture ------------------------------------------------------------------------------------------

int TFixture::Compare(const TFixture& other) const
{
    // A sort may compare an element with itself; without this line a fixture with a negative home
    // team would then come before itself.
    if (this == &other) return 0;
    int order = 0;
    // Mode 9 orders by competition and round first and then shares the rest with mode 4: date,
    // group, leg, home team name. Any other mode reports all fixtures as equal.
    if (gFixtureSortMode == 9) {
        if ((order = CompareInt(m_CompetitionId, other.m_CompetitionId)) != 0) return order;
        if ((order = CompareInt(m_Round, other.m_Round)) != 0) return order;
    } else if (gFixtureSortMode != 4) {
        return 0;
    }
    // Day numbers leave out the time of day, and a date with odd fields still gets a place in the
    // order.
    if ((order = CompareInt(TDateTime::Conv_Date2Julian(m_FixtureDate),
                            TDateTime::Conv_Date2Julian(other.m_FixtureDate))) != 0) {
        return order;
    }
    if ((order = CompareInt(m_GroupNo, other.m_GroupNo)) != 0) return order;
    if ((order = CompareInt(m_Leg, other.m_Leg)) != 0) return order;
    if (gFixtureSortMode == 9) {
        if (other.m_HomeTeam < 0) return -1;
    } else if (m_HomeTeam < 0 || other.m_HomeTeam < 0) {
        return -1;
    }
    return CompareText(m_HomeTeamName, other.m_HomeTeamName);
}

// Uses the gFixtureSortMode in force at the call, so the mode has to be set beforehand.
void SortFixtureList(TFixtureList& list, bool ascending)
{
    SortList(list, [](const std::shared_ptr<TFixture>& a, const std::shared_ptr<TFixture>& b) {
        return a->Compare(*b);
    }, ascending);
}

// Appends one complete fixture to gFixtureList. Each call reads the competition's row and looks up
// both names, which is why CreateFromRows takes its own path for many rows.
int TFixture::Create(int id, int year, int month, int day, int round, int groupNo, int matchType, int leg,
                     int homeTeam, int awayTeam, int result, int resultType, int score1, int score2, int pens1,
                     int pens2, int prevGroup, int rank, int competitionId, int prevCompId)
{
    auto fixture = std::make_shared<TFixture>();
    fixture->m_Id = id;
    fixture->m_FixtureDate.Set_DateTimeSerial(year, month, day, 15, 0, 0);
    fixture->m_Round = round;
    fixture->m_GroupNo = groupNo;
    fixture->m_MatchType = matchType;
    fixture->m_Leg = leg;
    fixture->m_HomeTeam = homeTeam;
    fixture->m_AwayTeam = awayTeam;
    fixture->m_Result = result;
    fixture->m_ResultType = resultType;
    fixture->m_Score1 = score1;
    fixture->m_Score2 = score2;
    fixture->m_Pens1 = pens1;
    fixture->m_Pens2 = pens2;
    fixture->m_PrevGroup = prevGroup;
    fixture->m_Rank = rank;
    fixture->m_CompetitionId = competitionId;
    fixture->m_PrevCompId = prevCompId;
    sqlite3_stmt* stmt = Bound("SELECT level, groups FROM competition WHERE id=?1", {competitionId});
    // Without a competition row, level and group count keep the values of a new TFixture.
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        fixture->m_Level = gDB.PInt(stmt, "level");
        fixture->m_NoofGroups = gDB.PInt(stmt, "groups");
    }
    if (stmt) gDB.ResetQuery(stmt);
    // Needs the level, result, teams and previous competition set above.
    FillNames(*fixture);
    gFixtureList.push_back(fixture);
    return 0;
}

// Fills only the arguments given and touches neither the database nor gFixtureList. Result,
// scores, level, group and names keep their initial values, so writing such a fixture with
// UpdateFixtureInDb would replace the stored result and scores by these.
std::shared_ptr<TFixture> TFixture::CreateQuickFixture(int id, int year, int month, int day, int round,
                                                       int matchType, int leg, int homeTeam, int awayTeam,
                                                       int competitionId)
{
    auto fixture = std::make_shared<TFixture>();
    fixture->m_Id = id;
    fixture->m_FixtureDate.Set_DateTimeSerial(year, month, day, 15, 0, 0);
    fixture->m_Round = round;
    fixture->m_MatchType = matchType;
    fixture->m_Leg = leg;
    fixture->m_HomeTeam = homeTeam;
    fixture->m_AwayTeam = awayTeam;
    fixture->m_CompetitionId = competitionId;
    return fixture;
}

int TFixture::CreateQuick(int id, int year, int month, int day, int round, int matchType, int leg, int homeTeam,
                          int awayTeam, int competitionId)
{
    gFixtureList.push_back(CreateQuickFixture(id, year, month, day, round, matchType, leg, homeTeam, awayTeam,
                                              competitionId));
    return 0;
}

// With own set, one transaction encloses the whole list; the single updates get 0 because SQLite
// refuses a BEGIN inside an open transaction. Callers that already hold a transaction pass 0. The
// return is 0 whatever the single updates report.
int TFixture::UpdateAllFixtures(int own)
{
    if (own != 0) gDB.Query("BEGIN;");
    for (const auto& fixture : gFixtureList) fixture->UpdateFixtureInDb(0);
    if (own != 0) gDB.Query("END;");
    return 0;
}

// Writes teams, result, scores, penalties and feeder data. Date, round, group, match type and leg
// are not written; a changed date goes through UpdateFixtureDateInDb.
int TFixture::UpdateFixtureInDb(int own) const
{
    sqlite3_stmt* stmt = Bound("UPDATE fixtures" + Str(m_CompetitionId) +
                                   " SET hometeam = ?1, awayteam = ?2, result = ?3, resulttype = ?4, score1 = ?5, "
                                   "score2 = ?6, pens1 = ?7, pens2 = ?8, prevgroup = ?9, rank = ?10, "
                                   "prevcompid = ?11 WHERE id = ?12",
                               {m_HomeTeam, m_AwayTeam, m_Result, m_ResultType, m_Score1, m_Score2, m_Pens1, m_Pens2,
                                m_PrevGroup, m_Rank, m_PrevCompId, m_Id});
    // Leaves before BEGIN, so a failed preparation opens no transaction that nobody would end.
    if (!stmt) return SQLITE_ERROR;
    if (own != 0) gDB.Query("BEGIN;");
    // An UPDATE that matches no row also ends in SQLITE_DONE, so 0 means the statement ran and not
    // that the fixture exists.
    const int rc = gDB.StepQuery(stmt) == SQLITE_DONE ? 0 : SQLITE_ERROR;
    gDB.ResetQuery(stmt);
    if (own != 0) gDB.Query("END;");
    return rc;
}

int TFixture::UpdateFixtureDateInDb(int own) const
{
    sqlite3_stmt* stmt = Bound("UPDATE fixtures" + Str(m_CompetitionId) +
                                   " SET dateYY = ?1, dateMM = ?2, dateDD = ?3 WHERE id = ?4",
                               {m_FixtureDate.Year, m_FixtureDate.Month, m_FixtureDate.Day, m_Id});
    if (!stmt) return SQLITE_ERROR;
    if (own != 0) gDB.Query("BEGIN;");
    const int rc = gDB.StepQuery(stmt) == SQLITE_DONE ? 0 : SQLITE_ERROR;
    gDB.ResetQuery(stmt);
    if (own != 0) gDB.Query("END;");
    return rc;
}

// Never returns null: without a matching row or table the caller gets a new TFixture with its
// initial values. The fixture belongs to the caller and is not listed.
std::shared_ptr<TFixture> TFixture::SelectFixture(int fixtureId, int competitionId)
{
    auto fixture = std::make_shared<TFixture>();
    sqlite3_stmt* stmt = Bound("SELECT * FROM fixtures" + Str(competitionId) + " WHERE id = ?1", {fixtureId});
    const bool found = stmt && gDB.StepQuery(stmt) == CSQL_ROW;
    if (found) ReadFixtureRow(stmt, *fixture);
    // The reset comes before the look-ups below, so no read of the fixtures table is still open
    // while they run.
    if (stmt) gDB.ResetQuery(stmt);
    if (!found) return fixture;
    fixture->m_CompetitionId = competitionId;
    fixture->m_Level = GetDbInt("level", "competition", competitionId);
    fixture->m_NoofGroups = GetDbInt("groups", "competition", competitionId);
    FillNames(*fixture);
    // When one side is a known team and the other negative, the negative side gets no name at all,
    // whatever FillNames made of it.
    if (fixture->m_HomeTeam > 0 && fixture->m_AwayTeam < 0) fixture->m_AwayTeamName.clear();
    if (fixture->m_HomeTeam < 0 && fixture->m_AwayTeam > 0) fixture->m_HomeTeamName.clear();
    return fixture;
}

// Any leg other than 2 is decided by its own row, goals before penalties, and gives CNO_WINNER
// when both are level. A second leg adds the first leg, then counts away goals, then penalties.
int TFixture::GetWinningTeam() const
{
    if (m_Leg != 2) {
        if (m_Score1 > m_Score2) return m_HomeTeam;
        if (m_Score2 > m_Score1) return m_AwayTeam;
        if (m_Pens1 > m_Pens2) return m_HomeTeam;
        if (m_Pens2 > m_Pens1) return m_AwayTeam;
        return CNO_WINNER;
    }
    int firstScore1 = 0;
    int firstScore2 = 0;
    // The first leg was played with the sides swapped, so this away team is bound as its home
    // team. The round keeps another meeting of the two out. When no first leg is found, it counts
    // as 0-0.
    sqlite3_stmt* stmt = Bound("SELECT score1, score2 FROM fixtures" + Str(m_CompetitionId) +
                                   " WHERE leg = 1 and hometeam = ?1 AND awayteam = ?2 AND round = ?3",
                               {m_AwayTeam, m_HomeTeam, m_Round});
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        firstScore1 = gDB.PInt(stmt, "score1");
        firstScore2 = gDB.PInt(stmt, "score2");
    }
    if (stmt) gDB.ResetQuery(stmt);
    // In the first leg today's home team was the visitor, so its goals there are score2. A first
    // leg of 2-1 and a second of 1-0 make 1 + 1 = 2 against 0 + 2 = 2.
    const int homeAggregate = m_Score1 + firstScore2;
    const int awayAggregate = m_Score2 + firstScore1;
    if (homeAggregate > awayAggregate) return m_HomeTeam;
    if (awayAggregate > homeAggregate) return m_AwayTeam;
    // Away goals count double. As the aggregates are equal here, this compares the away goals
    // alone: in the example 1 + 2 x 1 = 3 beats 2 + 2 x 0 = 2, so the home team goes through.
    const int homeAway = m_Score1 + 2 * firstScore2;
    const int awayAway = firstScore1 + 2 * m_Score2;
    if (homeAway > awayAway) return m_HomeTeam;
    if (awayAway > homeAway) return m_AwayTeam;
    // A second leg always names a team: unless the home team has more penalties, the away team is
    // returned.
    return m_Pens1 > m_Pens2 ? m_HomeTeam : m_AwayTeam;
}

// Meant for a decided match, since any answer other than the home team makes the home team the
// loser.
int TFixture::GetLosingTeam() const { return GetWinningTeam() == m_HomeTeam ? m_AwayTeam : m_HomeTeam; }

// Appends an entry to gCupClubList with its own random number from 1 to 1000. The draws are
// independent, so two entries can have the same number.
int TCupClub::Create(int clubId, int promotionToId, int newCompType, int pointToPrevFix)
{
    auto entry = std::make_shared<TCupClub>();
    entry->m_Id = clubId;
    entry->m_PromotionToId = promotionToId;
    entry->m_NewCompType = newCompType;
    entry->m_PointToPrevFix = pointToPrevFix;
    entry->m_RandNo = Rand(1, 1000);
    gCupClubList.push_back(entry);
    return 0;
}

// ---- Tables and loading --------------------------------------------------------------------------------

int CreateFixturesTable(int competitionId)
{
    const std::string n = Str(competitionId);
    WriteLog("CreateFixturesTable:" + n);
    // SQLite includes dropping and creating tables in a transaction, so an interruption before
    // COMMIT leaves the old table with its fixtures in place.
    gDB.Query("BEGIN;");
    gDB.Query("DROP TABLE fixtures" + n);
    // InsertFixtures gives its 19 values by position, so a column added, removed or moved here
    // needs the same change there.
    gDB.Query("CREATE TABLE fixtures" + n +
              " (id INTEGER UNIQUE NOT NULL PRIMARY KEY, dateYY INTEGER, dateMM INTEGER, dateDD INTEGER, "
              "round INTEGER, groupno INTEGER, matchtype INTEGER, leg INTEGER, hometeam INTEGER, awayteam INTEGER, "
              "result INTEGER, resulttype INTEGER, score1 INTEGER, score2 INTEGER, pens1 INTEGER, pens2 INTEGER, "
              "prevgroup INTEGER, rank INTEGER, prevcompid INTEGER)");
    // These names are free again because dropping a table also drops its indexes. The date index
    // serves questions about one day, the round index those about rounds.
    gDB.Query("CREATE INDEX dateindex" + n + " ON fixtures" + n + " (dateYY, dateMM, dateDD)");
    gDB.Query("CREATE INDEX roundindex" + n + " ON fixtures" + n + " (round)");
    CreateOpenFixtureIndexes(n);
    gDB.Query("COMMIT;");
    return 0;
}

// Returns the names of all tables that begin with "fixtures", and on the way adds the indexes for
// unplayed fixtures to numbered tables that lack either of them.
std::set<std::string> FixturesTables()
{
    std::set<std::string> tables, indexes;
    sqlite3_stmt* stmt = Bound("SELECT type, name FROM sqlite_master WHERE (type = 'table' AND name LIKE 'fixtures%') OR "
                               "(type = 'index' AND (name LIKE 'openindex%' OR name LIKE 'overdueindex%'))");
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        (gDB.P(stmt, "type") == "table" ? tables : indexes).insert(gDB.P(stmt, "name"));
    }
    // The catalogue is read to its end and released before any index is created, since creating
    // one changes that same catalogue.
    if (stmt) gDB.ResetQuery(stmt);
    for (const std::string& table : tables) {
        // "fixtures" has 8 characters, so "fixtures12" leaves "12". A name with nothing or
        // anything but digits behind it gets no index but stays in the returned set.
        const std::string n = table.substr(8);
        if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
        if (indexes.count("openindex" + n) == 0 || indexes.count("overdueindex" + n) == 0) CreateOpenFixtureIndexes(n);
    }
    return tables;
}

// Writes the whole of gFixtureList into this one table, whatever m_CompetitionId the fixtures
// hold, so the list must contain this competition alone. Ids must be new to the table, as id is
// its primary key.
int InsertFixtures(int competitionId)
{
    WriteLog("Inserting fixtures.");
    WriteLog("Count:" + Str(static_cast<int>(gFixtureList.size())));
    const std::string sql = "INSERT INTO fixtures" + Str(competitionId) +
                            " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19)";
    // One transaction for the whole list; otherwise SQLite would commit every row separately,
    // which is much slower.
    gDB.Query("BEGIN;");
    for (const auto& f : gFixtureList) {
        RunBound(sql, {f->m_Id, f->m_FixtureDate.Year, f->m_FixtureDate.Month, f->m_FixtureDate.Day, f->m_Round,
                       f->m_GroupNo, f->m_MatchType, f->m_Leg, f->m_HomeTeam, f->m_AwayTeam, f->m_Result,
                       f->m_ResultType, f->m_Score1, f->m_Score2, f->m_Pens1, f->m_Pens2, f->m_PrevGroup, f->m_Rank,
                       f->m_PrevCompId});
    }
    gDB.Query("COMMIT;");
    return 0;
}

// A round of 0 or less, a year of 9999 and a result of -1 each switch their filter off. Round 3
// with year 9999 loads the whole round, round 0 with a date loads that day. Since -1 means any
// result, fixtures stored with result -1 cannot be asked for on their own.
int SelectFixtures(int competitionId, int round, int year, int month, int day, int clear, int result)
{
    if (clear != 0) gFixtureList.clear();
    // Every parameter is always bound; ?1 round, ?2-?4 the date, ?5 the result.
    std::string sql = "SELECT * FROM fixtures" + Str(competitionId);
    if (round > 0 && year == 9999) {
        sql += " WHERE round=?1";
    } else if (round > 0) {
        sql += " WHERE round=?1 AND dateYY=?2 AND dateMM=?3 AND dateDD=?4";
    } else if (year != 9999) {
        sql += " WHERE dateYY=?2 AND dateMM=?3 AND dateDD=?4";
    }
    // The first condition needs WHERE and a further one AND, so the text built so far is searched.
    if (result != -1) sql += sql.find(" WHERE ") == std::string::npos ? " WHERE result = ?5" : " AND result = ?5";
    CreateFromRows(Bound(sql, {round, year, month, day, result}), competitionId);
    // Sorts the whole list, including fixtures kept from earlier calls when clear is 0.
    gFixtureSortMode = 9;
    SortFixtureList(gFixtureList);
    return 0;
}

// Loads only what CreateQuickFixture takes, without names, results or sorting, for callers that
// need teams and dates of many fixtures. The fixtures are in the order the rows come back.
int SelectFixturesQuick(int competitionId, int clear, int result)
{
    if (clear != 0) gFixtureList.clear();
    std::string sql = "SELECT id, dateYY, dateMM, dateDD, round, matchtype, leg, hometeam, awayteam FROM fixtures" +
                      Str(competitionId);
    if (result != -1) sql += " WHERE result = ?1";
    sqlite3_stmt* stmt = Bound(sql, {result});
    if (!stmt) return 0;
    // CreateQuick runs no SQL, so the list can grow while the statement is still being stepped.
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TFixture::CreateQuick(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"),
                              gDB.PInt(stmt, "dateDD"), gDB.PInt(stmt, "round"), gDB.PInt(stmt, "matchtype"),
                              gDB.PInt(stmt, "leg"), gDB.PInt(stmt, "hometeam"), gDB.PInt(stmt, "awayteam"),
                              competitionId);
    }
    gDB.ResetQuery(stmt);
    return 0;
}

// Replaces the list by the club's fixtures in all club competitions. They stand competition by
// competition in the order of gCompetitionList, not by date; a caller that needs dates in order
// has to sort.
int SelectClubFixtures(int clubId)
{
    gFixtureList.clear();
    for (const auto& comp : gCompetitionList) {
        if (comp->m_Level != 0) continue;
        // A competition whose unplayed first matches still wait for a team gives none; one statement per
        // competition asks both.
        const std::string n = Str(comp->m_Id);
        // The NOT EXISTS part looks at the whole table and not just at this club's rows: a single
        // unplayed match of leg 0 or 1 with a negative team drops every fixture of the
        // competition.
        CreateFromRows(Bound("SELECT * FROM fixtures" + n + " WHERE (hometeam = ?1 OR awayteam = ?1) AND NOT EXISTS "
                             "(SELECT 1 FROM fixtures" + n + " WHERE result < 1 AND leg < 2 AND (hometeam < 0 OR "
                             "awayteam < 0))",
                             {clubId}),
                       comp->m_Id);
    }
    return 0;
}

// ---- Single-value queries ------------------------------------------------------------------------------

namespace {

// The results of the competition's fixtures on the date, through the one statement per competition that
// answers every question asked of a day; null when the table is missing. The caller resets it.
sqlite3_stmt* DayResults(const TDateTime& date, int competitionId)
{
    return Bound("SELECT result FROM fixtures" + Str(competitionId) + " WHERE dateYY = ?1 AND dateMM=?2 AND dateDD=?3",
                 {date.Year, date.Month, date.Day});
}

// The row's result equals the value as SQL compares them: a number of the same value, never text or NULL.
bool ResultIs(sqlite3_stmt* stmt, int result)
{
    // The type is checked first because SQLite's integer read turns NULL into 0, and a row without
    // a result would then pass for result 0.
    switch (sqlite3_column_type(stmt, 0)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(stmt, 0) == result;
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, 0) == result;
    default: return false;
    }
}

} // namespace

// A result of 99 accepts any row of the day. The loop ends at the first match, so the statement
// may stop halfway and needs the reset below.
int CompetitionHasFixtureOnDate(const TDateTime& date, int result, int competitionId)
{
    sqlite3_stmt* stmt = DayResults(date, competitionId);
    if (!stmt) return 0;
    int has = 0;
    while (has == 0 && gDB.StepQuery(stmt) == CSQL_ROW)
        if (result == 99 || ResultIs(stmt, result)) has = 1;
    sqlite3_reset(stmt);
    return has;
}

// Counts played and unplayed fixtures alike; a missing table gives 0.
int CountFixturesOnDate(const TDateTime& date, int competitionId)
{
    sqlite3_stmt* stmt = DayResults(date, competitionId);
    if (!stmt) return 0;
    int count = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) ++count;
    sqlite3_reset(stmt);
    return count;
}

int AnyFixturesOnDate(const TDateTime& date, int result, int scope)
{
    // The list for the scope is built once, and the search ends at the first competition with a
    // match.
    for (const auto& competition : BuildCompetitionLists(scope))
        if (CompetitionHasFixtureOnDate(date, result, competition->m_Id)) return 1;
    return 0;
}

int GetLastRound(int competitionId)
{
    // Descending order puts the highest round first, so a single step is enough and the round
    // index spares the sort. No table or no rows gives 0.
    sqlite3_stmt* stmt = Bound("SELECT round FROM fixtures" + Str(competitionId) + " ORDER BY round DESC");
    if (!stmt) return 0;
    const int round = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, "round") : 0;
    gDB.ResetQuery(stmt);
    return round;
}

// Only legs below 3 keep a competition open. A competition without fixtures, or without a table,
// also counts as played, because HasRow finds nothing.
int AllFixturesPlayed(int competitionId)
{
    // Asked through the open index: a finished competition has no row there.
    return HasRow("SELECT result FROM fixtures" + Str(competitionId) + " WHERE result IS 0 AND leg < 3") ? 0 : 1;
}

int IsTeamInFixtures(int competitionId, int team)
{
    // Prepared for this call alone, hence finalised at the end and not merely reset.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT hometeam, awayteam FROM fixtures" + Str(competitionId));
    int found = 0;
    while (found == 0 && gDB.StepQuery(stmt) == CSQL_ROW) {
        if (gDB.PInt(stmt, "hometeam") == team || gDB.PInt(stmt, "awayteam") == team) found = 1;
    }
    gDB.FinalizeQuery(stmt);
    return found;
}

int HasLaterRounds(int competitionId, int round)
{
    return HasRow("SELECT id FROM fixtures" + Str(competitionId) + " WHERE round > ?1", {round});
}

// Looks at home matches only, so a team without one gives 0. All rows are read, and the last match
// found decides when the group numbers differ.
int GetTeamGroupNo(int team, int competitionId)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT hometeam, groupno FROM fixtures" + Str(competitionId));
    int group = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        if (gDB.PInt(stmt, "hometeam") == team) group = gDB.PInt(stmt, "groupno");
    }
    gDB.FinalizeQuery(stmt);
    return group;
}

// Fixtures without a date have year 0 and would otherwise sort to the front.
std::optional<TDateTime> GetFirstFixtureDate(int competitionId)
{
    return FirstDate("SELECT dateYY, dateMM, dateDD FROM fixtures" + Str(competitionId) +
                     " WHERE dateYY > 0 ORDER BY dateYY, dateMM, dateDD");
}

// Only the value 1 switches the leg filter on; then rows of leg 3 and above do not count.
std::optional<TDateTime> GetLastFixtureDate(int competitionId, int legsBelow3)
{
    return FirstDate("SELECT dateYY, dateMM, dateDD FROM fixtures" + Str(competitionId) + " WHERE dateYY > 0" +
                     (legsBelow3 == 1 ? " And leg < 3" : "") + " ORDER BY dateYY DESC, dateMM DESC, dateDD DESC");
}

// Names the winner of a played tie, and otherwise both teams as "A or B". Winning needs a result
// of at least 1 and a difference in goals or, failing that, in penalties. Teams with an id below 1
// are left blank, so a missing fixture gives just " or ".
std::string GetPlaceholderTeamName(int competitionId, int fixtureId, int nations, int shortName)
{
    sqlite3_stmt* stmt = Bound("SELECT hometeam, awayteam, score1, score2, pens1, pens2, result FROM fixtures" +
                                   Str(competitionId) + " WHERE id = ?1",
                               {fixtureId});
    int home = 0, away = 0, score1 = 0, score2 = 0, pens1 = 0, pens2 = 0, result = 0;
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        home = gDB.PInt(stmt, "hometeam");
        away = gDB.PInt(stmt, "awayteam");
        score1 = gDB.PInt(stmt, "score1");
        score2 = gDB.PInt(stmt, "score2");
        pens1 = gDB.PInt(stmt, "pens1");
        pens2 = gDB.PInt(stmt, "pens2");
        result = gDB.PInt(stmt, "result");
    }
    if (stmt) gDB.ResetQuery(stmt);
    int winner = 0;
    if (result >= 1) {
        if (score1 != score2) winner = score1 > score2 ? home : away;
        else if (pens1 != pens2) winner = pens1 > pens2 ? home : away;
    }
    if (winner != 0) return TeamName(winner, nations, shortName);
    return TeamName(home, nations, shortName) + " or " + TeamName(away, nations, shortName);
}

// ---- Promotion-place queries ---------------------------------------------------------------------------

int GetFirstRuleParentId(int competitionId)
{
    // In promotionplaces the parentid is the competition that sends teams and promotiontoid the
    // one that receives them. This goes from receiver to sender; GetFirstRuleTargetId goes the
    // other way.
    return RuleColumn("SELECT place, parentid FROM promotionplaces WHERE promotiontoid = " + Str(competitionId),
                      "parentid", false);
}

int GetLastRuleParentId(int competitionId)
{
    return RuleColumn("SELECT place, parentid FROM promotionplaces WHERE promotiontoid = " + Str(competitionId),
                      "parentid", true);
}

int GetFirstRuleTargetId(int competitionId)
{
    return RuleColumn("SELECT place, promotiontoid FROM promotionplaces WHERE parentid = " + Str(competitionId),
                      "promotiontoid", false);
}

// Returns the competition's own id when it receives teams from any place, and 0 otherwise, so
// callers should test for non-zero and not for 1.
int IsPromotionTarget(int competitionId)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT promotiontoid FROM promotionplaces");
    int found = 0;
    while (found == 0 && gDB.StepQuery(stmt) == CSQL_ROW) {
        if (gDB.PInt(stmt, "promotiontoid") == competitionId) found = competitionId;
    }
    gDB.FinalizeQuery(stmt);
    return found;
}

// The league table is asked first. A competition that has only one of the two tables works too, as
// a missing one counts as empty.
int CompetitionHasRows(int competitionId)
{
    const std::string n = Str(competitionId);
    if (HasRow("SELECT clubid FROM league" + n)) return 1;
    return HasRow("SELECT id FROM fixtures" + n);
}

// Returns 1 when teams arrive from an earlier stage: from a competition with two or more groups by
// any place above 0, or from one with fewer groups only by a rule place. Place 1 of 8 groups
// counts, place 1 of a single table does not when it lies below kFirstRulePlace.
int CheckCupForPreviousRounds(int competitionId)
{
    WriteLog("CheckCupForPreviousRounds:" + Str(competitionId));
    struct TFeed { int parent, place; };
    std::vector<TFeed> feeds;
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT parentid, place FROM promotionplaces WHERE promotiontoid = " + Str(competitionId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) feeds.push_back({gDB.PInt(stmt, "parentid"), gDB.PInt(stmt, "place")});
    // The rows are collected and the statement closed before the loop starts its own look-ups in
    // table competition.
    gDB.FinalizeQuery(stmt);
    for (const TFeed& feed : feeds) {
        const int groups = GetDbInt("groups", "competition", feed.parent);
        if (groups >= 2 && feed.place > 0) return 1;
        if (groups < 2 && feed.place >= kFirstRulePlace) return 1;
    }
    return 0;
}
