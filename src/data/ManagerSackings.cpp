// The daily sackings and appointments of club managers, with their transfer news.
#include "data/ManagerSackings.h"

#include <vector>

#include "base/UserIdentity.h"
#include "career/NewsItem.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Classification 1 counts as well as 2, so a player-manager is found like a manager. More than one
// person may match; LastId then decides.
std::string ManagerQuery(int club)
{
    return "SELECT id FROM person WHERE club = " + std::to_string(club) + " AND (classification = " + "2" +
           " OR classification = " + "1" + ")";
}

// Steps through the whole result and keeps the id of the last row, or 0 when there is none.
// ManagerQuery sets no order, so among several matches the one SQLite returns last wins.
int LastId(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int id = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    return id;
}

void TransferNews(const std::string& key, int person, int club)
{
    TNewsItem::Create(2, key, person, club, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "", 1);
}

} // namespace

int CheckManagerSackings()
{
    for (const auto& competition : gCompetitionList) {
        if (competition->m_CompetitionType != 0 || competition->m_Level != 0 || competition->m_Locale != 0) continue;
        // Every league is read each day: its statement is prepared once; a league without a table (one not
        // simulated) has no clubs to sack from.
        const std::string table = "league" + std::to_string(competition->m_Id);
        // With a null column name this call only tests whether the table exists, so a missing
        // league is skipped before a statement on it is prepared.
        if (sqlite3_table_column_metadata(gDB.db, nullptr, table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr) != SQLITE_OK)
            continue;
        // Bottom ten on points alone, from clubs with at least six games played, so nobody is
        // sacked in the opening weeks.
        sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT clubid FROM " + table +
                                                              " WHERE played > 5 ORDER BY points ASC LIMIT 10");
        std::vector<int> clubs;
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) clubs.push_back(gDB.PInt(stmt, "clubid"));
        if (stmt) gDB.ResetQuery(stmt);
        int manager = 0, managerClub = 0;
        for (int club : clubs) {
            // Each club has a 1 in 50000 chance per call, so a league with ten candidates sees a
            // hit about once in 5000 calls.
            if (Rand(1, 50000) != 1) continue;
            if (club == gMyClubId && gMyClassification != 0) continue;
            // A later hit replaces an earlier one, even at a club without a manager.
            manager = LastId(ManagerQuery(club));
            managerClub = club;
        }
        if (manager == 0) continue;
        SetDbInt("person", "club", 0, manager);
        // The grudge makes the appointment loop below pass over this club for him, so he is not
        // taken straight back.
        SetDbInt("person", "dislikedclub", managerClub, manager);
        TransferNews("CNEWS_TRANSFER_SACKMANAGER", manager, managerClub);
    }

    // The simulated clubs without a manager or player-manager, in one query prepared once.
    std::vector<int> vacancies;
    // Asked after the sackings, so a simulated club that has just lost its manager is already
    // among the vacancies.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(
        "SELECT id FROM club WHERE simulate = 1 AND NOT EXISTS (SELECT 1 FROM person WHERE person.club = club.id AND "
        "person.id <> 0 AND (classification = 2 OR classification = 1))");
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) vacancies.push_back(gDB.PInt(stmt, "id"));
    if (stmt) gDB.ResetQuery(stmt);
    SelectManagers(0, 1);
    const TPersonList unemployed = gPersonList;
    for (int vacancy : vacancies) {
        WriteLog("Vacancies:" + std::to_string(vacancy));
        const int strength = GetDbInt("strength", "club", vacancy);
        if (Rand(1, 3) != 1) continue;
        for (const TPersonPtr& person : unemployed) {
            if (person->m_Id == gMyPersonId) continue;
            const float rating = person->GetManagerRating();
            // Both ends are open: a club of strength 60 takes ratings above 50 and below 70, not
            // 50 or 70 themselves.
            if (!(rating > static_cast<float>(strength - 10) && rating < static_cast<float>(strength + 10))) continue;
            if (person->m_DislikedClub == vacancy) continue;
            person->m_Club = vacancy;
            person->m_JoinedClubDate = gGameDate;
            person->m_ContractStart = gGameDate;
            person->m_ContractExpires = TDateTime::Add("Y", 3, gGameDate);
            person->UpdateDatabase(1);
            TransferNews("CNEWS_TRANSFER_NEWMANAGER", person->m_Id, vacancy);
            // One appointment ends the day's work; vacancies further down the list wait for
            // another call.
            return 0;
        }
        // Reached when no unemployed manager fits. With the 1 in 3 above, such a vacancy is filled
        // about once in 15 calls, and several clubs may get a new manager in one call.
        if (Rand(1, 5) != 1) continue;
        const int id = GetNextId("person");
        // Ages 36 to 50: in 2008 the birth years run from 1972 back to 1958.
        const int birthYear = gGameDate.Year - (35 + Rand(1, 15));
        gDB.Query(TPerson::GeneratePlayer(id, vacancy, strength, GetDbInt("nation", "club", vacancy), 0, 0, "-1", "-1",
                                          "-1", 2, birthYear, 0, 0, 0, 0, "", 0, 1));
        TransferNews("CNEWS_TRANSFER_NEWMANAGER", id, vacancy);
    }
    return 0;
}
