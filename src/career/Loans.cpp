// Loans and contract expiry of the simulated players: loan lengths turned into end dates, loans ended,
// contracts renewed or ended, and a free agent signed now and then.
#include "career/Transfers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/CareerHistory.h"

namespace {

// A month of a master-world loan counts 30 days.
const int kDaysPerLoanMonth = 30;

int64_t gTimeTakenStart = 0;

void RunLoggedBatch(const std::vector<std::string>& statements)
{
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) {
        WriteLog(sql);
        gDB.Query(sql);
    }
    gDB.Query("COMMIT;");
}

// A value as an index orders it: unknown first, then numbers, then texts, then the rest.
struct TSortValue {
    int kind = 0;
    double number = 0;
    std::string text;
    bool operator<(const TSortValue& other) const
    {
        if (kind != other.kind) return kind < other.kind;
        if (kind == 1) return number < other.number;
        return text < other.text;
    }
};

TSortValue SortKey(sqlite3_stmt* stmt, int column)
{
    TSortValue value;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        value.kind = 1;
        value.number = sqlite3_column_double(stmt, column);
        break;
    default: {
        value.kind = sqlite3_column_type(stmt, column) == SQLITE_TEXT ? 2 : 3;
        const void* bytes = sqlite3_column_blob(stmt, column);
        if (bytes) value.text.assign(static_cast<const char*>(bytes), size_t(sqlite3_column_bytes(stmt, column)));
        break;
    }
    }
    return value;
}

// A person whose contract ends, by club, loan club and id.
struct TExpiring {
    TSortValue club, loanClub;
    sqlite3_int64 id = 0;
    bool operator<(const TExpiring& other) const
    {
        if (club < other.club || other.club < club) return club < other.club;
        if (loanClub < other.loanClub || other.loanClub < loanClub) return loanClub < other.loanClub;
        return id < other.id;
    }
};

struct TLoan {
    int id = 0;
    int club = 0;
    int loanClub = 0;
};

} // namespace

int LogTimeTaken(const std::string& text)
{
    const int64_t now = MilliSecs();
    if (text.empty()) WriteLog("Time taken:" + std::to_string(now - gTimeTakenStart));
    else WriteLog(text);
    gTimeTakenStart = now;
    return 0;
}

int ConvertLoanLengthsToDates()
{
    WriteLog("ConvertLoanLengthsToDates");
    // Passes over every person: the loan columns' own table, not the view over both.
    const std::string update = std::string("UPDATE ") + persontables::CoreTable();
    gDB.Query("BEGIN;");
    // Only the rows whose value changes are written.
    gDB.Query(update + " SET onloanto = 0 WHERE loanlength = 0 AND onloanto IS NOT 0");
    gDB.Query(update + " SET loanlength = 0 WHERE onloanto = 0 AND loanlength IS NOT 0");
    gDB.Query("COMMIT;");
    TDateTime start;
    start.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    const int firstDay = TDateTime::Conv_Date2Julian(start);
    gDB.Query("BEGIN;");
    gDB.Query(update + " SET loanlength = " + std::to_string(firstDay) + " + " + std::to_string(kDaysPerLoanMonth) +
              " * loanlength WHERE onloanto > 0");
    gDB.Query("COMMIT;");
    return 0;
}

int CheckLoanEnds()
{
    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    // A loan runs through its last day and ends on the day after.
    std::vector<TLoan> ended;
    // Asked every day: prepared once, the day bound.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(
        "SELECT id, club, onloanto, loanlength FROM person WHERE onloanto > 0 AND loanlength < ?1");
    if (stmt) sqlite3_bind_int(stmt, 1, today);
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW)
        ended.push_back({gDB.PInt(stmt, "id"), gDB.PInt(stmt, "club"), gDB.PInt(stmt, "onloanto")});
    if (stmt) gDB.ResetQuery(stmt);
    if (ended.empty()) return 0;

    const int myDivision = GetDbInt("division", "club", gMyClubId);
    std::vector<std::string> statements;
    for (const TLoan& loan : ended) {
        const std::string id = std::to_string(loan.id);
        statements.push_back("UPDATE person SET onloanto = 0, loanlength = 0 WHERE id = " + id);
        statements.push_back("UPDATE personcontract SET transferlisted = 0 WHERE id = " + id);
        if (myDivision == GetDbInt("division", "club", loan.club) ||
            myDivision == GetDbInt("division", "club", loan.loanClub))
            TNewsItem::Create(CNEWSTYPE_TRANSFERS, "CNEWS_TRANSFER_LOANEND", loan.id, loan.club, loan.loanClub, 0,
                              std::nullopt, 0, 0, 0, 0, 0.0f, "", 1);
        if (loan.id == gMyPersonId) {
            TNewsItem::Create(CNEWSTYPE_PERSONAL, "CNEWS_TRANSFER_LOANEND", loan.id, loan.club, loan.loanClub, 0,
                              std::nullopt, 0, 0, 0, 0, 0.0f, "", 1);
            gMyClubId = GetDbInt("club", "person", gMyPersonId);
            SetDbFloat("relations", "relationship", 65.0f, 1);
            SetDbFloat("relations", "relationship", 60.0f, 2);
            SetDbFloat("relations", "relationship", 60.0f, 3);
            // A negative club marks a loan spell in the club history.
            UpdateCareerHistory(-loan.loanClub, 0);
        }
    }
    RunLoggedBatch(statements);
    return 0;
}

int UpdateContracts()
{
    LogTimeTaken("UpdateContracts");
    const std::string year = std::to_string(gGameDate.Year);
    const std::string month = std::to_string(gGameDate.Month);
    const std::string day = std::to_string(gGameDate.Day);
    // The contract ends let the day's look-up read only the contracts ending by today, not the whole world.
    gDB.Query(std::string("CREATE INDEX IF NOT EXISTS person_contractend ON ") + persontables::CoreTable() +
              " (contractendyear, contractendmonth, contractendday)");
    // Whole dates: an end in an earlier year, an earlier month of this year, or up to today this month. The
    // row value says no more than that and leads the look-up to the index; "+club" keeps the planner off the
    // club index, whose range (every employed person) is far wider.
    std::vector<TExpiring> expiring;
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT id, club, onloanto FROM person WHERE (contractendyear, contractendmonth, contractendday) <= (" + year +
        ", " + month + ", " + day + ") AND +club > 0 AND contractendyear <= " + year + " AND (contractendyear < " +
        year + " OR contractendmonth < " + month + " OR (contractendmonth = " + month + " AND contractendday <= " +
        day + ")) AND simulate = 1 AND id <> " + std::to_string(gMyPersonId));
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        expiring.push_back({SortKey(stmt, 1), SortKey(stmt, 2), sqlite3_column_int64(stmt, 0)});
    gDB.FinalizeQuery(stmt);
    // The persons in the order of the club index that served this look-up before, so that each draws the
    // same numbers as ever.
    std::sort(expiring.begin(), expiring.end());

    // Prepared once and bound: the end of June ends thousands of contracts in one day.
    // The contract columns' own table is written, not the view over both.
    const std::string core = persontables::CoreTable();
    const std::string releaseSql =
        "UPDATE " + core + " SET club = 0, joinedclubyear = 0, joinedclubmonth = 0, joinedclubday = 0,"
        "contractstartyear = 0, contractstartmonth = 0, contractstartday = 0, contractendyear = 0, "
        "contractendmonth = 0, contractendday = 0, squadno = 0, joinedas = 0, onloanto = 0, loanlength = 0 "
        "WHERE id = ";
    const std::string renewSql = "UPDATE " + core + " SET contractstartyear = ?1, contractstartmonth = ?2, "
                                 "contractstartday = ?3, contractendyear = ?4, contractendmonth = ?2, "
                                 "contractendday = ?3, onloanto = 0, loanlength = 0 WHERE id = ?5";
    gDB.Query("BEGIN;");
    for (const TExpiring& expired : expiring) {
        const std::string id = std::to_string(expired.id);
        const int person = static_cast<int>(expired.id);
        const bool release = Rand(1, 4) == 1 && gGameDate.Year != gStartYear;
        if (release) {
            WriteLog(releaseSql + id);
            personsql::Run(releaseSql + "?1", {person});
        } else {
            const int years = Rand(1, 5);
            WriteLog("UPDATE person SET contractstartyear = " + year + ", contractstartmonth = " + month +
                     ", contractstartday = " + day + ", contractendyear = " + std::to_string(gGameDate.Year + years) +
                     ", contractendmonth = " + month + ", contractendday = " + day +
                     ", onloanto = 0, loanlength = 0 WHERE id = " + id);
            personsql::Run(renewSql, {gGameDate.Year, gGameDate.Month, gGameDate.Day, gGameDate.Year + years, person});
        }
    }
    gDB.Query("COMMIT;");
    LogTimeTaken("");

    stmt = gDB.PrepareQuery("SELECT id FROM person WHERE club = 0 AND classification = 0 AND simulate = 1 AND id <> " +
                            std::to_string(gMyPersonId) + " ORDER BY RANDOM() LIMIT 1");
    int freeAgent = 0;
    if (gDB.StepQuery(stmt) == CSQL_ROW) freeAgent = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    if (freeAgent > 0) {
        if (auto offer = TContractOffer::CreateContractOffer(freeAgent, 0, 0)) {
            WriteLog("Free Transfer: " + std::to_string(freeAgent));
            offer->SignContract();
        }
    }
    LogTimeTaken("");
    return 0;
}
