// A match day of the whole world, the statistics queue of quick results and the random player picks.
#include "career/MatchDay.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/LoadingBar.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/CupProgress.h"
#include "career/FixtureClashes.h"
#include "career/FixtureFunctions.h"
#include "career/Promotion.h"
#include "career/QuickResult.h"
#include "career/SimulatedMatch.h"
#include "career/WinnerAnnouncements.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "match/MatchScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "screens/Fixtures.h"
#include "shell/StatCheckSum.h"

std::vector<std::shared_ptr<TPersonMatchStats>> TPersonMatchStats::l_Team1Stats;
std::vector<std::shared_ptr<TPersonMatchStats>> TPersonMatchStats::l_Team2Stats;
TStatQueue TPersonMatchStats::l_StatQueries;

namespace {

const char* const kStatTables[4] = {"personstatsleague", "personstatscup", "personstatscontinent",
                                    "personstatsinternational"};

// The queued statements differ only in their numbers: each shape is prepared once per working database (in
// the statement cache) and run with the numbers bound.
class TShapeCache {
public:
    // Runs the statement through its prepared shape; false when it has no shape that can be prepared.
    bool Run(const std::string& sql)
    {
        if (!gDB.db || !MakeShape(sql)) return false;
        sqlite3_stmt* stmt = personsql::Statements().Prepared(m_Shape);
        if (!stmt) return false;
        for (size_t i = 0; i < m_Numbers.size(); ++i) {
            const std::string number = sql.substr(m_Numbers[i].first, m_Numbers[i].second);
            if (number.find('.') != std::string::npos) {
                sqlite3_bind_double(stmt, static_cast<int>(i) + 1, std::strtod(number.c_str(), nullptr));
            } else {
                sqlite3_bind_int64(stmt, static_cast<int>(i) + 1, std::strtoll(number.c_str(), nullptr, 10));
            }
        }
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return true;
    }

private:
    // The statement with every number literal made a parameter; false for text with quotes or odd numbers.
    bool MakeShape(const std::string& sql)
    {
        m_Shape.clear();
        m_Numbers.clear();
        for (size_t i = 0; i < sql.size();) {
            const unsigned char c = static_cast<unsigned char>(sql[i]);
            if (c == '\'' || c == '"' || c == '?') return false;
            const bool wordBefore = i > 0 && (std::isalnum(static_cast<unsigned char>(sql[i - 1])) || sql[i - 1] == '_');
            if (!std::isdigit(c) || wordBefore) {
                m_Shape += static_cast<char>(c);
                ++i;
                continue;
            }
            size_t end = i;
            while (end < sql.size() && std::isdigit(static_cast<unsigned char>(sql[end]))) ++end;
            if (end < sql.size() && sql[end] == '.') {
                ++end;
                while (end < sql.size() && std::isdigit(static_cast<unsigned char>(sql[end]))) ++end;
            }
            if (end < sql.size() && (std::isalpha(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) return false;
            m_Numbers.emplace_back(i, end - i);
            m_Shape += "?" + std::to_string(m_Numbers.size());
            i = end;
        }
        return true;
    }

    std::string m_Shape;
    std::vector<std::pair<size_t, size_t>> m_Numbers;
};

TShapeCache& Shapes()
{
    static TShapeCache cache;
    return cache;
}

// The energy as its statement's text reads: a whole number is written exactly, so its text is not made.
double WrittenEnergy(float energy)
{
    if (std::trunc(energy) == energy && std::fabs(energy) < 1e9f) return energy;
    return std::strtod(FloatToSQL(energy).c_str(), nullptr);
}

class TRecordStatements {
public:
    ~TRecordStatements() { Clear(); }

    // The records' statements, one update per table and record: the same changes, each row written once a
    // record. Table by table, each in the order of the ids: a row's own updates keep the records' order, and
    // the records of one person (overdue matches played together) are written as one update of his row.
    void Run(std::vector<const TPersonMatchStats*>& records)
    {
        if (m_Db != gDB.db) {
            Clear();
            m_Db = gDB.db;
        }
        if (!m_Db) return;
        std::stable_sort(records.begin(), records.end(),
                         [](const TPersonMatchStats* a, const TPersonMatchStats* b) { return a->id < b->id; });
        if (sqlite3_stmt* stmt = Get(4)) {
            for (size_t i = 0; i < records.size(); ++i) {
                // The last of a person's records sets his energy.
                if (i + 1 < records.size() && records[i + 1]->id == records[i]->id) continue;
                sqlite3_bind_int(stmt, 1, records[i]->id);
                // The value as the statement writes it.
                sqlite3_bind_double(stmt, 2, WrittenEnergy(records[i]->energy));
                Step(stmt);
            }
        }
        std::vector<const TPersonMatchStats*> person;
        for (int kind : {0, 1, 2, 3, 5}) {
            sqlite3_stmt* stmt = nullptr;
            person.clear();
            for (size_t i = 0; i < records.size(); ++i) {
                const TPersonMatchStats* r = records[i];
                if (r->stattype < 0 || r->stattype > 3) continue;
                // The career row is written for club matches only.
                if (kind == 5 ? r->stattype == 3 : r->stattype != kind) continue;
                if (!stmt && !(stmt = Get(kind))) break;
                person.push_back(r);
                size_t next = i + 1;
                while (next < records.size() && records[next]->id == r->id &&
                       (records[next]->stattype < 0 || records[next]->stattype > 3 ||
                        (kind == 5 ? records[next]->stattype == 3 : records[next]->stattype != kind)))
                    ++next;
                if (next < records.size() && records[next]->id == r->id) continue;
                RunPerson(kind, stmt, person);
                person.clear();
            }
        }
    }

private:
    // The figures a record adds as its single statement binds them: only positive figures are counted; the
    // rating always is.
    static void Figures(const TPersonMatchStats& r, int (&values)[10])
    {
        const int raw[] = {r.started == 1 ? 1 : 0, r.started == 1 ? 0 : 1, r.goals, r.hattricks, r.tackles,
                           r.passes, r.shots, r.assists, r.motm, r.rating};
        for (int i = 0; i < 10; ++i) values[i] = (i >= 2 && i <= 8 && raw[i] < 0) ? 0 : raw[i];
    }

    // One person's records of the table, in their order: one update with the sums and the form moved on by
    // every rating. A row whose summed figures are not whole numbers takes the records one by one.
    void RunPerson(int kind, sqlite3_stmt* single, const std::vector<const TPersonMatchStats*>& person)
    {
        const auto runSingle = [&](const TPersonMatchStats& r) {
            int values[10];
            Figures(r, values);
            sqlite3_bind_int(single, 1, r.id);
            for (int i = 0; i < 10; ++i) sqlite3_bind_int(single, i + 2, values[i]);
            Step(single);
        };
        if (person.size() == 1) {
            runSingle(*person.front());
            return;
        }
        const size_t count = person.size();
        const int shift = count >= 5 ? 5 : static_cast<int>(count);
        sqlite3_stmt* stmt = GetCombined(kind, shift);
        bool written = false;
        if (stmt) {
            int sums[10] = {};
            for (const TPersonMatchStats* r : person) {
                int values[10];
                Figures(*r, values);
                for (int i = 0; i < 10; ++i) sums[i] += values[i];
            }
            sqlite3_bind_int(stmt, 1, person.front()->id);
            for (int i = 0; i < 10; ++i) sqlite3_bind_int(stmt, i + 2, sums[i]);
            // The form slots the ratings fill: the last of the ratings in the last slot.
            for (int j = 5 - shift; j < 5; ++j)
                sqlite3_bind_int(stmt, 12 + j, person[count - static_cast<size_t>(5 - j)]->rating);
            sqlite3_step(stmt);
            written = sqlite3_changes(m_Db) > 0;
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
        if (!written) {
            for (const TPersonMatchStats* r : person) runSingle(*r);
        }
    }

    // The update of a person's several records: the figures summed, the form moved on by shift slots.
    sqlite3_stmt* GetCombined(int kind, int shift)
    {
        sqlite3_stmt*& stmt = m_Combined[kind][shift - 1];
        if (stmt) return stmt;
        std::string sql = std::string("UPDATE ") + (kind == 5 ? "personstatscareer" : kStatTables[kind]) + " SET ";
        const char* const summed[] = {"started", "sub",     "goals", "hattricks", "tackles",
                                      "passes",  "shots",   "assists", "motm",    "averagerating"};
        std::string whole;
        for (int i = 0; i < 10; ++i) {
            sql += std::string(summed[i]) + " = " + summed[i] + " + ?" + std::to_string(i + 2) + ", ";
            whole += std::string(" AND typeof(") + summed[i] + ") IN ('integer', 'null')";
        }
        for (int j = 0; j < 5; ++j) {
            if (j > 0) sql += ", ";
            sql += "form" + std::to_string(j) + " = " +
                   (j + shift < 5 ? "form" + std::to_string(j + shift) : "?" + std::to_string(12 + j));
        }
        sql += " WHERE id = ?1" + whole;
        stmt = gDB.PrepareQuery(sql);
        return stmt;
    }

    // 0 to 3 the table of the set, 4 personhealth, 5 personstatscareer.
    sqlite3_stmt* Get(int kind)
    {
        if (m_Statements[kind]) return m_Statements[kind];
        std::string sql;
        if (kind == 4) {
            sql = "UPDATE personhealth SET energy = ?2 WHERE id = ?1";
        } else {
            sql = std::string("UPDATE ") + (kind == 5 ? "personstatscareer" : kStatTables[kind]) +
                  " SET started = started + ?2, sub = sub + ?3, goals = goals + ?4, hattricks = hattricks + ?5, "
                  "tackles = tackles + ?6, passes = passes + ?7, shots = shots + ?8, assists = assists + ?9, "
                  "motm = motm + ?10, averagerating = averagerating + ?11, form0 = form1, form1 = form2, "
                  "form2 = form3, form3 = form4, form4 = ?11 WHERE id = ?1";
        }
        // A table missing is tried again next time.
        m_Statements[kind] = gDB.PrepareQuery(sql);
        return m_Statements[kind];
    }

    static void Step(sqlite3_stmt* stmt)
    {
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }

    void Clear()
    {
        for (sqlite3_stmt*& stmt : m_Statements) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
        for (auto& shapes : m_Combined) {
            for (sqlite3_stmt*& stmt : shapes) {
                sqlite3_finalize(stmt);
                stmt = nullptr;
            }
        }
        m_Db = nullptr;
    }

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Statements[6] = {};
    sqlite3_stmt* m_Combined[6][5] = {};
};

TRecordStatements& RecordStatements()
{
    static TRecordStatements statements;
    return statements;
}


int DayNumber(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }

bool IsMyFixture(const TFixture& fixture, int myClub, int myNation)
{
    if (DayNumber(fixture.m_FixtureDate) != DayNumber(gGameDate) || fixture.m_Result != 0) return false;
    int mine = 0;
    if (fixture.m_Level == 0) mine = myClub;
    else if (fixture.m_Level == 1) mine = myNation;
    else return false;
    if (mine < 1 || (fixture.m_HomeTeam != mine && fixture.m_AwayTeam != mine)) return false;
    return !gOnlyCheckFixtures && fixture.m_HomeTeam >= 1 && fixture.m_AwayTeam >= 1 &&
           fixture.m_HomeTeam != fixture.m_AwayTeam;
}

void AddResult(TLeague& row, int own, int against)
{
    ++row.m_Played;
    if (own > against) {
        ++row.m_Won;
        row.m_Points += 3;
    } else if (own == against) {
        ++row.m_Drawn;
        row.m_Points += 1;
    } else {
        ++row.m_Lost;
    }
    row.m_For += own;
    row.m_Against += against;
}

} // namespace

// ---- Statistics queue ----------------------------------------------------------------------------------

int TPersonMatchStats::SetUpStatLists()
{
    l_Team1Stats.clear();
    l_Team2Stats.clear();
    l_StatQueries.clear();
    return 0;
}

int TPersonMatchStats::CreateQueriesAll()
{
    for (const auto& record : l_Team1Stats) record->CreateQueries();
    for (const auto& record : l_Team2Stats) record->CreateQueries();
    return 0;
}

int TPersonMatchStats::CreateQueries()
{
    l_StatQueries.PushRecord(*this);
    return 0;
}

size_t TPersonMatchStats::QueryCount() const
{
    size_t count = 1;
    if (stattype < 0 || stattype > 3) return count;
    // Appearance, the positive figures, the rating and the five form slots, once a pass.
    size_t pass = 7;
    for (int figure : {goals, hattricks, tackles, passes, shots, assists, motm}) {
        if (figure > 0) ++pass;
    }
    return count + (stattype == 3 ? 1 : 2) * pass;
}

void TPersonMatchStats::AppendQueries(std::vector<std::string>& statements) const
{
    const std::string where = " WHERE id = " + std::to_string(id);
    const auto push = [&](std::string_view head, std::string_view middle, std::string_view tail) {
        std::string sql;
        sql.reserve(head.size() + middle.size() + tail.size() + where.size());
        sql.append(head).append(middle).append(tail).append(where);
        statements.push_back(std::move(sql));
    };
    push("UPDATE personhealth SET energy = ", FloatToSQL(energy), "");
    if (stattype < 0 || stattype > 3) return;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && stattype == 3) break;
        const std::string update = std::string("UPDATE ") + (pass == 0 ? kStatTables[stattype] : "personstatscareer");
        push(update, started == 1 ? " SET started = started + 1" : " SET sub = sub + 1", "");
        const std::pair<const char*, int> figures[] = {
            {" SET goals = goals + ", goals},     {" SET hattricks = hattricks + ", hattricks},
            {" SET tackles = tackles + ", tackles}, {" SET passes = passes + ", passes},
            {" SET shots = shots + ", shots},     {" SET assists = assists + ", assists},
            {" SET motm = motm + ", motm},
        };
        for (const auto& figure : figures) {
            if (figure.second > 0) push(update, figure.first, std::to_string(figure.second));
        }
        const std::string ratingText = std::to_string(rating);
        push(update, " SET averagerating = averagerating + ", ratingText);
        push(update, " SET form0 = form1", "");
        push(update, " SET form1 = form2", "");
        push(update, " SET form2 = form3", "");
        push(update, " SET form3 = form4", "");
        push(update, " SET form4 = ", ratingText);
    }
}

int TPersonMatchStats::CommitQueries()
{
    WriteLog("CommitQueries");
    const int64_t start = MilliSecs();
    gDB.Query("BEGIN;");
    // A record's statements of one table run as one update of its row; the records between two statements
    // queued as text run together.
    const std::vector<TStatQueue::TItem>& items = l_StatQueries.Items();
    std::vector<const TPersonMatchStats*> records;
    for (size_t i = 0; i < items.size();) {
        if (items[i].record == TStatQueue::kNoRecord) {
            if (!Shapes().Run(items[i].text)) gDB.Query(items[i].text);
            ++i;
            continue;
        }
        records.clear();
        for (; i < items.size() && items[i].record != TStatQueue::kNoRecord; ++i)
            records.push_back(&l_StatQueries.Record(items[i].record));
        RecordStatements().Run(records);
    }
    gDB.Query("COMMIT;");
    WriteLog("Time Taken: " + std::to_string(MilliSecs() - start));
    return 0;
}

// ---- Statistics queue as data ---------------------------------------------------------------------------

void TStatQueue::push_back(std::string sql)
{
    m_Items.push_back({std::move(sql), kNoRecord});
    ++m_Statements;
}

void TStatQueue::PushRecord(const TPersonMatchStats& record)
{
    m_Items.push_back({std::string(), m_Records.size()});
    m_Records.push_back(record);
    m_Statements += record.QueryCount();
}

void TStatQueue::clear()
{
    m_Items.clear();
    m_Records.clear();
    m_Statements = 0;
}

std::string TStatQueue::operator[](size_t index) const
{
    for (const TItem& item : m_Items) {
        if (item.record == kNoRecord) {
            if (index == 0) return item.text;
            --index;
            continue;
        }
        const TPersonMatchStats& record = m_Records[item.record];
        const size_t count = record.QueryCount();
        if (index < count) {
            std::vector<std::string> statements;
            record.AppendQueries(statements);
            return statements[index];
        }
        index -= count;
    }
    return std::string();
}

// ---- Random player picks -------------------------------------------------------------------------------

int GetRandomTeamMateId(int personId, TClub& club)
{
    WriteLog("GetRandomTeamMateId");
    gPersonSortMode = 5;
    SortPersonList(*club.l_Squad);
    for (const auto& person : *club.l_Squad) {
        if (person->m_SelectionNo >= 1 && person->m_SelectionNo <= 10 && person->m_Id != personId) return person->m_Id;
    }
    return personId;
}

int GetRandomOpponentId(TClub& club)
{
    WriteLog("GetRandomOpponentId");
    gPersonSortMode = 5;
    SortPersonList(*club.l_Squad);
    for (const auto& person : *club.l_Squad) {
        if (person->m_SelectionNo >= 1 && person->m_SelectionNo <= 10) return person->m_Id;
    }
    return 0;
}

// ---- The match day -------------------------------------------------------------------------------------

namespace {

int SimulatedTeamCount()
{
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT count() FROM tempclub WHERE simulate = 1");
    const int count = stmt && gDB.StepQuery(stmt) == CSQL_ROW ? sqlite3_column_int(stmt, 0) : 0;
    if (stmt) sqlite3_reset(stmt);
    return count;
}

// The fixtures of every competition on the date, played or not.
int FixturesOn(const TDateTime& date)
{
    int count = 0;
    for (const auto& comp : gCompetitionList) count += CountFixturesOnDate(date, comp->m_Id);
    return count;
}

// The home and away teams of every fixture of the competition.
std::vector<int> CompetitionTeams(int compId)
{
    std::vector<int> teams;
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT hometeam, awayteam FROM fixtures" + std::to_string(compId));
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        for (int c = 0; c < 2; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_INTEGER) teams.push_back(sqlite3_column_int(stmt, c));
        }
    }
    if (stmt) sqlite3_reset(stmt);
    std::sort(teams.begin(), teams.end());
    teams.erase(std::unique(teams.begin(), teams.end()), teams.end());
    return teams;
}

// True when a competition other than the fixture's has a match of the user's club or nation today.
bool MineElsewhereToday(int compId, const TCompetitionList& competitions, int myClub, int myNation)
{
    for (const auto& comp : competitions) {
        if (comp->m_Id == compId) continue;
        const std::string table = "fixtures" + std::to_string(comp->m_Id);
        // A competition without a fixtures table has no match today.
        if (sqlite3_table_column_metadata(gDB.db, nullptr, table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr) != SQLITE_OK)
            continue;
        sqlite3_stmt* stmt = personsql::Statements().Prepared(
            "SELECT count() FROM " + table +
            " WHERE dateYY = ?1 AND dateMM = ?2 AND dateDD = ?3 AND (hometeam IN (?4, ?5) OR awayteam IN (?4, ?5))");
        if (!stmt) return true;
        sqlite3_bind_int(stmt, 1, gGameDate.Year);
        sqlite3_bind_int(stmt, 2, gGameDate.Month);
        sqlite3_bind_int(stmt, 3, gGameDate.Day);
        sqlite3_bind_int(stmt, 4, myClub);
        sqlite3_bind_int(stmt, 5, myNation);
        const bool found = gDB.StepQuery(stmt) == CSQL_ROW && sqlite3_column_int(stmt, 0) > 0;
        sqlite3_reset(stmt);
        if (found) return true;
    }
    return false;
}

// The quick squads of the day, copied when the user's fixture is found: only the rows of his competition's
// teams, the only squads the day reads, unless another competition may have a match of his today.
void CopyQuickSquads(int compId, const TFixture& mine, const TCompetitionList& competitions, int myClub,
                     int myNation)
{
    const std::vector<int> teams = CompetitionTeams(compId);
    if (teams.empty() || MineElsewhereToday(compId, competitions, myClub, myNation))
        CreateTempPersonTable2();
    else
        CreateTempPersonTable2ForTeams(mine.m_Level == 1, teams);
}

} // namespace

int PlayMatches(const TDateTime& date)
{
    WriteLog("PlayMatches:" + date.mGet_String("DDMMYYYY"));
    // Squads are read quick and player figures made only when more than the fixtures are played.
    if (gOnlyCheckFixtures) {
        SkipTempPersonTablesForQuickResult();
    } else {
        // The quick squads are read only by the user's own match and his competition's other fixtures:
        // copied when his fixture is found, before anything of the day has changed a person.
        EmptyTempPersonTable2();
        // The quick ranks are drawn for everyone either way; the side picks are made from the drawn rows.
        SetUpTempPersonTableForMatchDay(2 * FixturesOn(date) >= SimulatedTeamCount() / 3);
    }
    bool squadsCopied = false;
    CheckStatCheckSum();

    int result = 0;
    int myFixtureId = 0;
    int myCompetitionId = 0;
    TCompetitionList progressedCups;
    std::vector<std::string> finishedNations;
    int counted = 0;
    int shown = 0;
    const int myClub = GetMyCurrentClub();
    const int myNation = GetDbInt("nationality", "person", gMyPersonId);
    const int dayFixtures = std::max(1, gFixturesTodayCount);
    const bool today = DayNumber(date) == DayNumber(gGameDate);
    const int gameDay = DayNumber(gGameDate);

    if (!gCompetitionList.empty()) {
        gCompetitionSortMode = 3;
        SortCompetitionList(gCompetitionList);
        UpdateLoadingScreen(0, "Please Wait");
        // The season steps below may reload the global list: walk a copy.
        const TCompetitionList competitions = gCompetitionList;
        for (size_t c = 0; c < competitions.size(); ++c) {
            const auto& comp = competitions[c];
            const int compId = comp->m_Id;
            // On the game's day a competition with no unplayed fixture today has nothing to play; the last one
            // is walked all the same, so that the day leaves the lists as they were always left.
            if (today && c + 1 < competitions.size() && !CompetitionHasFixtureOnDate(date, 0, compId)) continue;
            TPersonMatchStats::SetUpStatLists();
            bool cupProgress = false;

            // The user's own match.
            SelectFixtures(compId, 0, date.Year, date.Month, date.Day, 1, 0);
            bool mineHere = false;
            for (size_t i = 0; i < gFixtureList.size(); ++i) {
                const auto fixture = gFixtureList[i];
                if (!IsMyFixture(*fixture, myClub, myNation)) continue;
                if (!mineHere) {
                    SelectLeagueTable(compId, 0, 1);
                    mineHere = true;
                }
                if (!squadsCopied) {
                    CopyQuickSquads(compId, *fixture, competitions, myClub, myNation);
                    squadsCopied = true;
                }
                if (gDebug) SaveGame();
                StartMatchScreen(*fixture, 0, 0, 0);
                myFixtureId = fixture->m_Id;
                myCompetitionId = compId;
                fixture->UpdateFixtureInDb(1);
                SetDbInt("gamedata", "resting", 0, 1);
                UpdateLoadingScreen(shown, comp->m_Name);
            }

            // Reload.
            const std::optional<TDateTime> lastDate = GetLastFixtureDate(compId, 1);
            if (!today) {
                WriteLog("Select All Fixures");
                SelectFixtures(compId, 0, 9999, 99, 99, 1, -1);
            } else if (mineHere) {
                WriteLog("Select Todays Fixures:" + date.mGet_String("YYYY-MM-DD"));
                SelectFixtures(compId, 0, date.Year, date.Month, date.Day, 1, 0);
                if (myFixtureId > 0 && myCompetitionId == compId) {
                    const auto mine = TFixture::SelectFixture(myFixtureId, myCompetitionId);
                    if (mine && mine->m_Id == myFixtureId) gFixtureList.push_back(mine);
                }
            }
            // Without the user's match nothing has changed the competition since its fixtures were read.
            SelectLeagueTable(compId, 0, 1);
            std::unordered_map<int, TLeague*> rows;
            for (const auto& row : gLeagueList) rows.emplace(row->m_ClubId, row.get());

            // Play. Cup progress may append replays to the list: walk it by index.
            bool processed = false;
            bool overdue = false;
            for (size_t i = 0; i < gFixtureList.size(); ++i) {
                const auto fixture = gFixtureList[i];
                const int day = DayNumber(fixture->m_FixtureDate);
                const bool mine = myFixtureId > 0 && fixture->m_Id == myFixtureId && compId == myCompetitionId;
                if (!((fixture->m_Result == 0 && day <= gameDay) || mine)) continue;
                if (fixture->m_Result == 0 && day < gameDay) overdue = true;
                processed = true;
                if (!mine) {
                    if (compId == myCompetitionId && !overdue) CalculateResult(*fixture, date, -1, nullptr, nullptr);
                    else GetQuickResult(*fixture);
                    ++counted;
                    const int percent = static_cast<int>(counted * (100.0 / dayFixtures));
                    if (percent > shown) {
                        shown = percent;
                        UpdateLoadingScreen(shown, comp->m_Name);
                    }
                }
                if (!gLeagueList.empty()) {
                    WriteLog("This Fix: " + std::to_string(fixture->m_Id));
                    const auto home = rows.find(fixture->m_HomeTeam);
                    if (home != rows.end()) AddResult(*home->second, fixture->m_Score1, fixture->m_Score2);
                    const auto away = rows.find(fixture->m_AwayTeam);
                    if (away != rows.end()) AddResult(*away->second, fixture->m_Score2, fixture->m_Score1);
                }
                if (comp->m_CompetitionType == CCOMPTYPE_KO && (fixture->m_Leg > 1 || comp->m_NoofLegs < 2)) {
                    DoCupTeamProgress(compId, *fixture);
                    cupProgress = true;
                }
            }

            // Write back.
            if (processed) {
                gDB.Query("BEGIN;");
                UpdateLeagueTable(compId, 0);
                TFixture::UpdateAllFixtures(0);
                gDB.Query("COMMIT;");
                result = 1;
                if (cupProgress) progressedCups.push_back(comp);
            }

            // Finish the competition.
            if (processed && AllFixturesPlayed(compId) && lastDate &&
                (DayNumber(*lastDate) == gameDay || (overdue && DayNumber(*lastDate) < gameDay))) {
                const int seasonEnd = (comp->m_CompetitionType == 0 || comp->m_CompetitionType == 4) &&
                                      comp->m_Level == 0 && comp->m_Locale == 0;
                DoPromotionPlaces(compId, seasonEnd, 0);
                CheckLeagueAnnouncements(*comp);
                if (comp->m_Level == 0 && comp->m_Locale == 0) {
                    const std::string nation = std::to_string(comp->m_Based);
                    if (std::find(finishedNations.begin(), finishedNations.end(), nation) == finishedNations.end())
                        finishedNations.push_back(nation);
                }
            }
            TPersonMatchStats::CommitQueries();
        }
    }

    if (!progressedCups.empty()) CheckFullClubCupClashes(&progressedCups);
    if (!finishedNations.empty()) CheckLeagueCompleted(finishedNations);
    if (myFixtureId > 0) {
        UpdateStatCheckSum();
        SaveGameForPlayer();
    }
    UpdateLoadingScreen(0, "Please Wait");
    return result;
}
