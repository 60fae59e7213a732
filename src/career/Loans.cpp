// Loans and contract expiry of the simulated players: loan lengths turned into end dates, loans ended,
// contracts renewed or ended, and a free agent signed now and then.
#include "career/Transfers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/ContractOffer.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Clock.h"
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
    gDB.Query("BEGIN;");
    // Only the rows whose value changes are written.
    gDB.Query("UPDATE PERSON SET onloanto = 0 WHERE loanlength = 0 AND onloanto IS NOT 0");
    gDB.Query("UPDATE PERSON SET loanlength = 0 WHERE onloanto = 0 AND loanlength IS NOT 0");
    gDB.Query("COMMIT;");
    TDateTime start;
    start.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
    const int firstDay = TDateTime::Conv_Date2Julian(start);
    gDB.Query("BEGIN;");
    gDB.Query("UPDATE person SET loanlength = " + std::to_string(firstDay) + " + " + std::to_string(kDaysPerLoanMonth) +
              " * loanlength WHERE onloanto > 0");
    gDB.Query("COMMIT;");
    return 0;
}

int CheckLoanEnds()
{
    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    // A loan runs through its last day and ends on the day after.
    std::vector<TLoan> ended;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, club, onloanto, loanlength FROM person WHERE onloanto > 0 AND "
                                          "loanlength < " + std::to_string(today));
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        ended.push_back({gDB.PInt(stmt, "id"), gDB.PInt(stmt, "club"), gDB.PInt(stmt, "onloanto")});
    gDB.FinalizeQuery(stmt);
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
    // Whole dates: an end in an earlier year, an earlier month of this year, or up to today this month.
    std::vector<int> expiring;
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT id FROM person WHERE club > 0 AND contractendyear <= " + year + " AND (contractendyear < " + year +
        " OR contractendmonth < " + month + " OR (contractendmonth = " + month + " AND contractendday <= " + day +
        ")) AND simulate = 1 AND id <> " + std::to_string(gMyPersonId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) expiring.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);

    std::vector<std::string> statements;
    for (int person : expiring) {
        const std::string id = std::to_string(person);
        const bool release = Rand(1, 4) == 1 && gGameDate.Year != gStartYear;
        if (release) {
            statements.push_back(
                "UPDATE person SET club = 0, joinedclubyear = 0, joinedclubmonth = 0, joinedclubday = 0,"
                "contractstartyear = 0, contractstartmonth = 0, contractstartday = 0, contractendyear = 0, "
                "contractendmonth = 0, contractendday = 0, squadno = 0, joinedas = 0, onloanto = 0, loanlength = 0 "
                "WHERE id = " + id);
        } else {
            const int years = Rand(1, 5);
            statements.push_back("UPDATE person SET contractstartyear = " + year + ", contractstartmonth = " + month +
                                 ", contractstartday = " + day + ", contractendyear = " +
                                 std::to_string(gGameDate.Year + years) + ", contractendmonth = " + month +
                                 ", contractendday = " + day + ", onloanto = 0, loanlength = 0 WHERE id = " + id);
        }
    }
    RunLoggedBatch(statements);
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
