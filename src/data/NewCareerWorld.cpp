// The new career's world: the league elimination that keeps only the chosen nations' football alive, and
// the steps that complete the people and make the career's tables.
#include "data/NewCareerWorld.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/LoadingBar.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/ContractOffer.h"
#include "career/Incident.h"
#include "career/NewsItem.h"
#include "career/ShopItem.h"
#include "career/Sponsor.h"
#include "career/Transfers.h"
#include "data/Competition.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/SquadNumbers.h"
#include "data/TempTables.h"
#include "leisure/THorse.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/KRV_Setup.h"

namespace {

// Statements collected while a query is stepped, run afterwards as one batch; a failing statement does
// not stop the others.
void RunBatch(std::vector<std::string>& statements)
{
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) gDB.Query(sql);
    gDB.Query("COMMIT;");
    statements.clear();
}

std::string IdList(const std::vector<int>& ids)
{
    std::string list;
    for (int id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
    return list;
}

void LogTimeSince(int64_t start)
{
    WriteLog("Time:" + std::to_string(MilliSecs() - start));
}

// A national-team manager's club column holds his nation's id, so every statement that picks persons by
// club leaves classification 3 out; the user's person is never deleted.
std::string ClubPersons(const std::string& clubCondition)
{
    return "classification <> 3 AND " + clubCondition;
}

std::string NotTheUser()
{
    return " AND id <> " + std::to_string(gMyPersonId);
}

} // namespace

int DoLeagueElimination(const std::vector<std::string>& includedNationIds)
{
    WriteLog("DoLeagueElimination");
    // The persons' flags are set in one pass below, once the clubs that stay are known.
    std::vector<std::string> queue = {"UPDATE nation SET simulate = 0", "UPDATE club SET simulate = 0",
                                      "UPDATE competition SET simulate = 0"};
    RunBatch(queue);

    // The chosen nations and their clubs; one continent entry per chosen nation.
    std::vector<int> nations;
    std::vector<int> continents;
    for (size_t i = 0; i < includedNationIds.size(); ++i) {
        const int nation = GetListIntAt(includedNationIds, static_cast<int>(i));
        nations.push_back(nation);
        queue.push_back("UPDATE nation SET simulate = 1 WHERE id = " + std::to_string(nation));
        queue.push_back("UPDATE club SET simulate = 1 WHERE nation = " + std::to_string(nation));
        continents.push_back(GetDbInt("continent", "nation", nation));
    }
    // The user's club plays on whatever the choice.
    if (gMyClubId > 0) queue.push_back("UPDATE club SET simulate = 1 WHERE id = " + std::to_string(gMyClubId));
    RunBatch(queue);

    // A simulated club stays only when its league has a duration and it has a squad worth keeping.
    std::unordered_map<int, int> squadSizes;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT club, count() AS persons FROM person WHERE " +
                                          ClubPersons("club IN (SELECT id FROM club WHERE simulate = 1)") +
                                          " GROUP BY club");
    while (gDB.StepQuery(stmt) == CSQL_ROW) squadSizes[gDB.PInt(stmt, "club")] = gDB.PInt(stmt, "persons");
    gDB.FinalizeQuery(stmt);

    std::vector<int> tooSmall;
    std::vector<int> dropped;
    stmt = gDB.PrepareQuery("SELECT club.id AS id, competition.duration AS duration FROM club "
                            "LEFT JOIN competition ON competition.id = club.division WHERE club.simulate = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int club = gDB.PInt(stmt, "id");
        if (club == gMyClubId) continue;
        if (gDB.PInt(stmt, "duration") <= 0) {
            dropped.push_back(club);
        } else if (squadSizes[club] <= 9) {
            tooSmall.push_back(club);
            dropped.push_back(club);
        }
    }
    gDB.FinalizeQuery(stmt);
    // A removal's first statement runs in its place; those that follow it (the clearing of the narrow table's
    // rows left without a core row) run once, after the last removal: nothing before reads those rows.
    std::vector<std::string> afterRemovals;
    auto remove = [&queue, &afterRemovals](const std::string& where) {
        const std::vector<std::string> statements = persontables::DeleteStatements(where);
        for (size_t i = 0; i < statements.size(); ++i) {
            if (i == 0) queue.push_back(statements[i]);
            else if (std::find(afterRemovals.begin(), afterRemovals.end(), statements[i]) == afterRemovals.end())
                afterRemovals.push_back(statements[i]);
        }
    };
    if (!tooSmall.empty()) remove(ClubPersons("club IN (" + IdList(tooSmall) + ")") + NotTheUser());
    if (!dropped.empty()) queue.push_back("UPDATE club SET simulate = 0 WHERE id IN (" + IdList(dropped) + ")");
    // Persons of the simulated clubs are simulated, every other is not; a row that holds its flag already is
    // left unwritten.
    const std::string simulated = "CASE WHEN id IN (SELECT id FROM person WHERE " +
                                  ClubPersons("club IN (SELECT id FROM club WHERE simulate = 1)") +
                                  ") THEN 1 ELSE 0 END";
    queue.push_back(std::string("UPDATE ") + persontables::SkillTable() + " SET simulate = " + simulated +
                    " WHERE simulate IS NOT " + simulated + " OR typeof(simulate) <> 'integer'");
    RunBatch(queue);

    // People of unsimulated clubs and without a club go, except those who play for their nations.
    remove(ClubPersons("club IN (SELECT id FROM club WHERE simulate <> 1) AND internationalstatus = 0") + NotTheUser());
    remove(ClubPersons("club = 0") + NotTheUser());
    queue.insert(queue.end(), afterRemovals.begin(), afterRemovals.end());
    RunBatch(queue);

    // The chosen nations' domestic club competitions, then every national-team competition and the club
    // competitions of each chosen nation's continent.
    for (int nation : nations) {
        queue.push_back("UPDATE competition SET simulate = 1 WHERE locale = 0 AND level = 0 AND based = " +
                        std::to_string(nation));
    }
    for (int continent : continents) {
        queue.push_back("UPDATE competition SET simulate = 1 WHERE level = 1 OR (locale = 1 AND level = 0 AND "
                        "based = " + std::to_string(continent) + ")");
    }
    queue.push_back(std::string("UPDATE ") + persontables::SkillTable() + " SET simulate = 1 WHERE id = " +
                    std::to_string(gMyPersonId));
    RunBatch(queue);

    CreateTempClubTable();
    return 0;
}

int BuildNewGameWorld(const std::string& saveName, const std::vector<std::string>& includedNationIds)
{
    WriteLog("BuildNewGameWorld");
    // A refused name builds nothing: no career may run on under the working file's name.
    if (SetCareerSaveName(saveName) == 0) {
        WriteLog("BuildNewGameWorld: the career cannot be named '" + saveName + "'", LOG_ERROR);
        ShowMessage("CMESSAGE_SAVENAMEREFUSED", saveName);
        return -1;
    }

    int64_t start = MilliSecs();
    UpdateLoadingScreen(40, "Please Wait");
    DoLeagueElimination(includedNationIds);
    // The lists loaded with the master world still hold its simulate flags, and a save writes the nations
    // back from the list.
    TNation::SelectNationsAll();
    TCompetition::SelectCompetitionsAll();
    LogTimeSince(start);

    start = MilliSecs();
    UpdateLoadingScreen(60, "Please Wait");
    if (gOnlyCheckFixtures) {
        UpdateLoadingScreen(100, "Please Wait");
        return 0;
    }
    ConvertLoanLengthsToDates();
    UpdateLoadingScreen(80, "Please Wait");
    TNation::UpdateInternationalStrengths();
    ValidateSkillsAll();
    LogTimeSince(start);

    start = MilliSecs();
    UpdateLoadingScreen(100, "Please Wait");
    CreatePersonTables();
    LogTimeSince(start);

    start = MilliSecs();
    CheckPlayerGenerationAll(1);
    LogTimeSince(start);

    start = MilliSecs();
    CheckForDuplicateSquadNumbersAll();
    LogTimeSince(start);

    // The ranks were brought up to date with the persons' records above; squad numbers do not move them.
    UpdateMusic();

    start = MilliSecs();
    TContractOffer::SetUpContractOfferDatabase();
    SetUpShortLists();
    LogTimeSince(start);

    UpdateMusic();
    THorse::SetUpHorseDatabase();
    TShopItem::SetUpShopDatabase();
    TIncident::SetUpIncidentDatabase();
    // A new career is played without being loaded first: its incidents are read here.
    TIncident::SetUpIncidents();
    TNewsItem::SetUpNewsDatabase();
    TSponsor::SetUpSponsorDatabase();
    TAchievement::SetUpAchievementsDatabase();
    return 0;
}
