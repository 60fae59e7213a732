// Fixture clashes: fixtures of one team too close together, the less important one moved to a later
// free match day of its competition.
#include "career/FixtureClashes.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/FixtureGeneration.h"
#include "data/FixtureStatements.h"
#include "data/ListSort.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

// Looks for unplayed fixtures of the same team lying within a day of each other and moves one of
// them by rewriting its date in the competition's fixtures table. CheckFullClubCupClashes finds
// the pairs and picks which one moves, where a lower m_Priority number means more important.
// ReArrangeFixture then tries day after day, and for each candidate CheckFixtureDateClashes either
// refuses it or clears it by sending less important fixtures back through ReArrangeFixture. This
// recursion ends because every nested call works on a strictly higher priority number. While a
// check runs, one TClashTeams object spares all of them queries on competitions that hold neither
// team.
std::string Str(int value) { return std::to_string(value); }
std::string Str(int64_t value) { return std::to_string(value); }

// The longest search for a free day: a fixture that finds none keeps its date.
const int kMaxSearchDays = 366;

using TFixclashList = std::vector<std::shared_ptr<TFixclash>>;

bool IsWeekDay(int day) { return day >= 0 && day <= 6; }

// The competition's match days; a competition without a valid one plays on any day.
bool IsMatchDay(const TDateTime& date, const TCompetition& comp)
{
    // The free choice of day needs both values to be outside 0 to 6. With a primary day of 6 and a
    // secondary of -1, only weekday 6 passes.
    if (!IsWeekDay(comp.m_PrimaryMatchDay) && !IsWeekDay(comp.m_SecondaryMatchDay)) return true;
    const int weekDay = TDateTime::WeekDay(date);
    return weekDay == comp.m_PrimaryMatchDay || weekDay == comp.m_SecondaryMatchDay;
}

bool IsSimulatedClubCompetition(const TCompetition& comp) { return comp.m_Simulate != 0 && comp.m_Level == 0; }

// The column's value is above 0 as SQL compares it: a number above 0, or any text or blob.
bool AboveZero(sqlite3_stmt* stmt, int column)
{
    // Follows SQLite's ordering of types, in which text and blobs rank above any number and NULL
    // compares as not true. The gathered teams thus agree with the "hometeam > 0" conditions of
    // the clash queries.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(stmt, column) > 0;
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, column) > 0;
    case SQLITE_NULL: return false;
    default: return true;
    }
}

// The teams of the unplayed fixtures of every simulated club competition, gathered once for a whole clash
// check: a competition holding neither team of a fixture has no clash with it, and the check only moves
// dates, so the teams stay as gathered.
class TClashTeams {
public:
    TClashTeams()
    {
        std::unordered_set<std::string> tables;
        sqlite3_stmt* names =
            fixturesql::Bound("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'fixtures%'");
        while (names && gDB.StepQuery(names) == CSQL_ROW) tables.insert(gDB.P(names, "name"));
        if (names) gDB.ResetQuery(names);
        for (const auto& comp : gCompetitionList) {
            if (!IsSimulatedClubCompetition(*comp) || m_Teams.count(comp->m_Id)) continue;
            // The entry is made before the table is looked for, so a competition without a table
            // gets an empty set. MayHold then answers false for it, and no query is sent to a
            // table that does not exist.
            std::unordered_set<int>& teams = m_Teams[comp->m_Id];
            const std::string table = "fixtures" + Str(comp->m_Id);
            // Without its table the competition has no fixture to clash with.
            if (!tables.count(table)) continue;
            // Both teams of each unplayed row in one pass over the table's open index.
            sqlite3_stmt* stmt = fixturesql::Bound("SELECT hometeam, awayteam FROM " + table + " WHERE result IS 0");
            while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
                for (int column = 0; column < 2; ++column) {
                    // Column 0 is the home team and column 1 the away team, as in the SELECT.
                    // Slots without a team are left out, so team 0 does not link two fixtures that
                    // are still undrawn.
                    if (AboveZero(stmt, column)) teams.insert(gDB.PInt(stmt, column == 0 ? "hometeam" : "awayteam"));
                }
            }
            if (stmt) gDB.ResetQuery(stmt);
        }
        // Set last, when the sets are complete. There is a single pointer for all objects and the
        // destructor clears it, so two of these objects must not be alive at once; a copy going
        // out of scope would switch the filter off, hence the deleted copy operations.
        s_Active = this;
    }
    ~TClashTeams() { s_Active = nullptr; }
    TClashTeams(const TClashTeams&) = delete;
    TClashTeams& operator=(const TClashTeams&) = delete;

    // False only when the competition is known to hold neither team; always true outside a clash check.
    static bool MayHold(int comp, int home, int away)
    {
        if (!s_Active) return true;
        const auto found = s_Active->m_Teams.find(comp);
        // A competition that was not gathered is answered with true: a needless true costs one
        // query, while a wrong false would hide a clash.
        if (found == s_Active->m_Teams.end()) return true;
        return found->second.count(home) || found->second.count(away);
    }

    // For each team, the positions in gCompetitionList of the simulated club competitions that hold it,
    // in list order.
    std::unordered_map<int, std::vector<size_t>> HoldersByTeam() const
    {
        // The outer loop runs upwards through the list, so each team's positions come out sorted,
        // which the set_union in CheckFullClubCupClashes relies on. The positions are valid only
        // while gCompetitionList keeps its order.
        std::unordered_map<int, std::vector<size_t>> holders;
        for (size_t i = 0; i < gCompetitionList.size(); ++i) {
            const auto found = m_Teams.find(gCompetitionList[i]->m_Id);
            if (found == m_Teams.end() || !IsSimulatedClubCompetition(*gCompetitionList[i])) continue;
            for (int team : found->second) holders[team].push_back(i);
        }
        return holders;
    }

private:
    static inline TClashTeams* s_Active = nullptr;
    std::unordered_map<int, std::unordered_set<int>> m_Teams;
};

// Unplayed fixtures of the competition on one day involving either team; withLeg leaves out the fixtures
// of that leg.
std::vector<int> FindDayClashes(int other, const TDateTime& day, int home, int away, bool withLeg, int leg)
{
    std::vector<int> ids;
    if (!TClashTeams::MayHold(other, home, away)) return ids;
    std::string sql = "SELECT id FROM fixtures" + Str(other) +
                      " WHERE result = 0 AND dateYY = ?1 AND dateMM=?2 AND dateDD=?3"
                      " AND ((hometeam > 0 AND (hometeam = ?4 OR hometeam = ?5))"
                      " OR (awayteam > 0 And (awayteam = ?4 OR awayteam = ?5)))";
    // Used when a competition is compared with itself. Leaving out the fixture's own leg keeps the
    // fixture from clashing with itself, while another leg of the same tie too close to it is
    // still found.
    if (withLeg) sql += " AND leg <> ?6";
    sqlite3_stmt* stmt = fixturesql::Bound(sql, {day.Year, day.Month, day.Day, home, away, leg});
    if (!stmt) return ids;
    while (gDB.StepQuery(stmt) == CSQL_ROW) ids.push_back(sqlite3_column_int(stmt, 0));
    gDB.ResetQuery(stmt);
    return ids;
}

void SortFixclashes(TFixclashList& list)
{
    SortList(list, [](const std::shared_ptr<TFixclash>& a, const std::shared_ptr<TFixclash>& b) {
        return a->Compare(*b);
    });
}

} // namespace

// Orders by fixture id alone, not by importance. Each competition has its own table of ids, so
// clashes from two competitions can compare equal.
int TFixclash::Compare(const TFixclash& other) const
{
    if (fixid < other.fixid) return -1;
    if (fixid > other.fixid) return 1;
    return 0;
}

std::shared_ptr<TFixclash> TFixclash::Create(int fixid, std::shared_ptr<TCompetition> comp)
{
    auto clash = std::make_shared<TFixclash>();
    clash->fixid = fixid;
    clash->comp = std::move(comp);
    return clash;
}

// Makes one pass over the given competitions, or over all of gCompetitionList when the pointer is
// null. The result is 1 as soon as a clash was found, even if its fixture found no free day and
// kept its date; 0 means the pass met none.
int CheckFullClubCupClashes(const TCompetitionList* competitions)
{
    WriteLog("CheckFullClubCupClashes");
    int64_t started = MilliSecs();
    TCompetitionList list;
    if (!competitions) {
        WriteLog("PrevCompList = Null");
        list = gCompetitionList;
    } else {
        WriteLog("PrevCompList Count:" + Str(static_cast<int>(competitions->size())));
        for (const auto& comp : *competitions) {
            list.push_back(comp);
            // The competition that follows on from this one is checked too, right after it in the
            // list and before the sort mixes them.
            if (comp->m_NextCompId > 0) list.push_back(TCompetition::SelectCompetition(comp->m_NextCompId));
        }
    }
    WriteLog("Complist:" + Str(MilliSecs() - started));
    WriteLog("Complist Count:" + Str(static_cast<int>(list.size())));

    started = MilliSecs();
    gCompetitionSortMode = 3;
    SortCompetitionList(list, false);  // least important first
    WriteLog("Sort takes:" + Str(MilliSecs() - started));

    int found = 0;
    int done = 0;
    int shown = 0;
    const std::string caption = GetLocaleText("Checking fixture clashes");
    // Has to live until the function returns, since the nested calls reach it through MayHold. The
    // sort above touched only the copy in list, so the positions in holders still fit
    // gCompetitionList, which must not be sorted again before the loop is done.
    const TClashTeams teams;
    const std::unordered_map<int, std::vector<size_t>> holders = teams.HoldersByTeam();
    const std::vector<size_t> none;
    const auto holding = [&](int team) -> const std::vector<size_t>& {
        const auto found = holders.find(team);
        return found == holders.end() ? none : found->second;
    };
    std::vector<size_t> positions;
    for (const auto& comp : list) {
        const TCompetition& c = *comp;
        // Only knockout competitions and those with m_Locale 1 start a search. Other simulated
        // club competitions still take part as the opposite side of a clash, through holders.
        if (IsSimulatedClubCompetition(c) && (c.m_CompetitionType == CCOMPTYPE_KO || c.m_Locale == 1)) {
            WriteLog("Now Checking: " + c.m_Name);
            started = MilliSecs();
            SelectFixturesQuick(c.m_Id, 1, 0);
            TFixtureList fixtures;
            for (const auto& fixture : gFixtureList) {
                if (fixture->m_HomeTeam >= 1 || fixture->m_AwayTeam >= 1) fixtures.push_back(fixture);
            }
            WriteLog("Select fixtures takes:" + Str(MilliSecs() - started));

            started = MilliSecs();
            for (const auto& fixture : fixtures) {
                TFixclashList clashes;
                // Only the competitions holding either team can clash, asked in list order.
                const std::vector<size_t>& home = holding(fixture->m_HomeTeam);
                const std::vector<size_t>& away = holding(fixture->m_AwayTeam);
                positions.clear();
                // Merges two sorted lists without duplicates: a home team in positions 0 and 3 and
                // an away team in 3 and 5 give 0, 3 and 5, so the competition they share is asked
                // once.
                std::set_union(home.begin(), home.end(), away.begin(), away.end(), std::back_inserter(positions));
                for (const size_t position : positions) {
                    const auto& other = gCompetitionList[position];
                    // Skips a competition with the same m_Locale but a different m_Based. One with
                    // a different m_Locale is asked wherever it is based.
                    if (other->m_Based != c.m_Based && other->m_Locale == c.m_Locale) continue;
                    const bool itself = other->m_Id == c.m_Id;
                    // Covers the day before, the day itself and the day after. This is narrower
                    // than the two days either way that CheckFixtureDateClashes demands of a new
                    // date.
                    for (int offset = -1; offset <= 1; ++offset) {
                        const TDateTime day = TDateTime::Add("D", offset, fixture->m_FixtureDate);
                        for (int id : FindDayClashes(other->m_Id, day, fixture->m_HomeTeam, fixture->m_AwayTeam, itself,
                                                 fixture->m_Leg)) {
                            clashes.push_back(TFixclash::Create(id, other));
                            found = 1;
                        }
                    }
                }
                SortFixclashes(clashes);
                bool moved = false;
                for (const auto& clash : clashes) {
                    if (clash->fixid <= 0) continue;
                    // With priority 2 here, a clash of priority 5 is moved, while one of priority
                    // 2 or 1 makes this fixture give way, so a tie moves the fixture being
                    // checked. The moved flag lets it give way once per round of clashes, as
                    // several important ones would otherwise push it on again and again.
                    if (c.m_Priority < clash->comp->m_Priority) {
                        WriteLog("Fixclash1");
                        ReArrangeFixture(clash->fixid, *clash->comp);
                    } else if (!moved) {
                        WriteLog("Fixclash2");
                        ReArrangeFixture(fixture->m_Id, *comp);
                        moved = true;
                    }
                }
            }
            WriteLog("Scroll takes:" + Str(MilliSecs() - started));
        }
        ++done;
        // The fraction is cut off, so 3 of 8 competitions give 37, and the screen is redrawn only
        // when the whole percentage has grown.
        const int progress = static_cast<int>(done * (100.0 / static_cast<double>(list.size())));
        if (progress > shown) {
            shown = progress;
            UpdateLoadingScreen(progress, caption);
        }
    }
    WriteLog("Done");
    UpdateLoadingScreen(0, "Please Wait");
    return found;
}

// Repeats the pass because a fixture that moves can land near another one, and stops at maxPasses
// because some clashes may have no free day. The result is the number of passes made, the clear
// one included. Reaching maxPasses can therefore mean either outcome; only the error in the log
// tells them apart.
int CheckFullClubCupClashesUntilClear(const TCompetitionList* competitions, int maxPasses)
{
    int passes = 0;
    while (passes < maxPasses) {
        ++passes;
        if (CheckFullClubCupClashes(competitions) == 0) return passes;
    }
    WriteLog("CheckFullClubCupClashes: clashes still found after " + Str(passes) + " passes", LOG_ERROR);
    return passes;
}

// Moves a fixture to a later day, never an earlier one, and returns it with the date it ends up
// with. The row is read afresh from the table, so the caller's own fixture objects keep their old
// date. For an unknown id the result carries only the ids and the level, and nothing is written.
std::shared_ptr<TFixture> ReArrangeFixture(int fixtureId, TCompetition& competition)
{
    WriteLog("Comp:" + competition.m_Name + " ReArranging ID:" + Str(fixtureId));
    auto fixture = std::make_shared<TFixture>();
    fixture->m_Id = fixtureId;
    fixture->m_CompetitionId = competition.m_Id;
    fixture->m_Level = competition.m_Level;
    bool found = false;
    sqlite3_stmt* stmt = fixturesql::Bound("SELECT dateYY, dateMM, dateDD, hometeam, awayteam FROM fixtures" +
                                               Str(competition.m_Id) + " WHERE id = ?1",
                                           {fixtureId});
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        found = true;
        fixture->m_FixtureDate.Set_DateTimeSerial(gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"),
                                                  gDB.PInt(stmt, "dateDD"), 15, 0, 0);
        fixture->m_HomeTeam = gDB.PInt(stmt, "hometeam");
        fixture->m_AwayTeam = gDB.PInt(stmt, "awayteam");
    }
    if (stmt) gDB.ResetQuery(stmt);
    if (!found) {
        WriteLog("ReArrangeFixture: no fixture " + Str(fixtureId) + " in " + competition.m_Name, LOG_ERROR);
        return fixture;
    }
    if (!IsWeekDay(competition.m_PrimaryMatchDay) && !IsWeekDay(competition.m_SecondaryMatchDay)) {
        WriteLog("ReArrangeFixture: " + competition.m_Name + " has no valid match day; any day will do");
    }

    const TDateTime oldDate = fixture->m_FixtureDate;
    bool placed = false;
    for (int step = 0; step < kMaxSearchDays && !placed; ++step) {
        fixture->m_FixtureDate = TDateTime::Add("D", 1, fixture->m_FixtureDate);
        // The order matters: CheckFixtureDateClashes can move other fixtures, so it comes last and
        // runs only for a day that has passed the other three tests.
        placed = IsMatchDay(fixture->m_FixtureDate, competition) &&
                 IsDateInMidBreak(fixture->m_FixtureDate, competition) == 0 &&
                 InternationalClash(fixture->m_FixtureDate, competition) == 0 &&
                 CheckFixtureDateClashes(*fixture, competition.m_Priority) == 0;
    }
    if (!placed) {
        WriteLog("ReArrangeFixture: no free day within a year for fixture " + Str(fixtureId) + " of " +
                     competition.m_Name + "; it keeps its date",
                 LOG_ERROR);
        // The table has not been written yet, so putting the old date back into the object is
        // enough to make both agree.
        fixture->m_FixtureDate = oldDate;
        return fixture;
    }

    const TDateTime& date = fixture->m_FixtureDate;
    fixturesql::RunBound("UPDATE fixtures" + Str(competition.m_Id) +
                             " SET dateYY = ?1, dateMM = ?2, dateDD = ?3 WHERE id = ?4",
                         {date.Year, date.Month, date.Day, fixtureId});

    // Comparing part by part works as long as the game date is never before the start date: then
    // one later part is enough, as with a start in August 2024 and a game date in January 2025. On
    // the first day all three are equal and no news is posted.
    const bool afterFirstDay = gStartYear < gGameDate.Year || gStartMonth < gGameDate.Month ||
                               gStartDay < gGameDate.Day;
    // The test for club 0 is needed because a slot without a team also holds 0 and would otherwise
    // pass for the user's club.
    if (afterFirstDay && competition.m_Level == 0 && gMyClubId != 0 &&
        (fixture->m_HomeTeam == gMyClubId || fixture->m_AwayTeam == gMyClubId)) {
        TNewsItem::Create(CNEWSTYPE_COMPETITIONS, "CNEWS_FIXTURE_RESCHEDULE", 0, fixture->m_HomeTeam,
                          fixture->m_AwayTeam, competition.m_Id, date, 0, 0, 0, 0, 0.0f, "", 1);
    }
    return fixture;
}

// Returns 1 when the fixture's date is refused and 0 when it can be used, after moving less
// important fixtures away if there were any. The date under test comes from the object, while the
// table still holds the old one.
int CheckFixtureDateClashes(TFixture& fixture, int priorityLimit)
{
    const int day = TDateTime::Conv_Date2Julian(fixture.m_FixtureDate);
    TFixclashList clashes;
    for (const auto& other : gCompetitionList) {
        if (!IsSimulatedClubCompetition(*other)) continue;
        if (!TClashTeams::MayHold(other->m_Id, fixture.m_HomeTeam, fixture.m_AwayTeam)) continue;
        sqlite3_stmt* stmt = fixturesql::Bound(
            "SELECT id, dateYY, dateMM, dateDD FROM fixtures" + Str(other->m_Id) +
            " WHERE result = 0 AND ((hometeam > 0 AND (hometeam = ?1 OR hometeam = ?2)) OR (awayteam > 0 AND "
            "(awayteam = ?1 OR awayteam = ?2)))",
            {fixture.m_HomeTeam, fixture.m_AwayTeam});
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
            TDateTime date;
            date.Set_DateSerial(gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"), gDB.PInt(stmt, "dateDD"));
            const int apart = TDateTime::Conv_Date2Julian(date) - day;
            // Day numbers make the distance right across month ends: for the 1st of a month, the
            // last two days of the month before count as too close. The fixture's own row is not
            // left out, so with an old date on the 10th, a simulated club fixture is refused the
            // 11th and 12th and can get the 13th at the earliest.
            if (apart >= -2 && apart <= 2) clashes.push_back(TFixclash::Create(gDB.PInt(stmt, "id"), other));
        }
        if (stmt) gDB.ResetQuery(stmt);
    }
    if (clashes.empty()) return 0;
    // All clashes are looked at before any is moved, so a refused day leaves the other fixtures
    // where they were. With a limit of 3, priorities 5 and 3 refuse the day, while 5 and 4 both
    // move.
    for (const auto& clash : clashes) {
        if (clash->comp->m_Priority <= priorityLimit) return 1;
    }
    // Every clash is less important: each moves on in turn.
    for (const auto& clash : clashes) ReArrangeFixture(clash->fixid, *clash->comp);
    return 0;
}
