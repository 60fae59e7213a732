// The season's retirements: the persons announced last season leave the game or, clever players, become
// managers; then this season's old players and managers are marked and announced.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "base/MoneyHelpers.h"
#include "base/UserIdentity.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonGeneration.h"
#include "data/PersonLinks.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Runs one DELETE per table inside the batch ProcessRetirements holds open, so the deletes commit
// with the rest of that batch. A table missing from this list would keep the person's rows.
void RemovePerson(int id)
{
    const std::string key = std::to_string(id);
    for (const char* table : {"person", "personcontract", "personhealth", "personstatsleague", "personstatscup",
                              "personstatscontinent", "personstatsinternational", "personstatscareer"})
        gDB.Query(std::string("DELETE FROM ") + table + " WHERE id = " + key);
}

// Turns a player into a manager in place: the id, and with it the rows in the other tables, stays,
// while the classification and the manager's values are overwritten.
void MakeManager(int id, int club, int intelligence)
{
    const std::string where = " WHERE id = " + std::to_string(id);
    const int determination = GetDbInt("determination", "person", id);
    const int aggression = GetDbInt("aggression", "person", id);
    const int flamboyance = GetDbInt("flamboyance", "person", id);
    const int position = GetDbInt("position", "person", id);
    gDB.Query("UPDATE person SET classification = 2" + where);
    // Clears the retirement mark 4. Left standing, it would select him again next season, when
    // classification 2 sends him straight to removal.
    gDB.Query("UPDATE personcontract SET transferlisted = 0" + where);
    gDB.Query("UPDATE person SET loyalty = 0" + where);
    int tactical = intelligence;
    AdjustIntByPercent(tactical, Rand(-20, 20));
    ClampInt(tactical, 10, 100);
    gDB.Query("UPDATE person SET tacticalability = " + std::to_string(tactical) + where);
    // The mean of the two, rounded up: 70 and 75 give 146 / 2 = 73 before the random adjustment.
    int motivation = (determination + aggression + 1) / 2;
    AdjustIntByPercent(motivation, Rand(-20, 20));
    ClampInt(motivation, 10, 100);
    gDB.Query("UPDATE person SET motivation = " + std::to_string(motivation) + where);
    // Flamboyance above 90 opens the whole range 1 to 10; everyone else gets 5 to 8.
    const int formation = flamboyance > 90 ? Rand(1, 10) : Rand(1, 4) + 4;
    gDB.Query("UPDATE person SET preferredformation = " + std::to_string(formation) + where);
    // A former goalkeeper (position 1) gets 51 to 100, any other player 2 to 61.
    const int keeperCoaching = position == 1 ? Rand(1, 50) + 50 : Rand(1, 60) + 1;
    gDB.Query("UPDATE person SET keepercoaching = " + std::to_string(keeperCoaching) + where);
    // Each ability depends only on itself, its coaching value and the intelligence: one pass for all sixteen.
    std::string sql = "UPDATE person SET ";
    // SQL evaluates the right-hand sides on the row's old values. With whole numbers, ability 80,
    // coaching 60 and intelligence 84 give 40 + 15 + 21 = 76.
    for (int n = 1; n <= kAbilityCount; ++n) {
        const std::string ability = AbilityColumn(n), coaching = CoachingColumn(n);
        sql += std::string(n > 1 ? ", " : "") + ability + " = ((" + ability + "/2)+(" + coaching +
               "/4)+(intelligence/4))";
    }
    gDB.Query(sql + where);
    TNewsItem::Create(2, "CNEWS_PLAYERTOMANAGER", id, club, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "", 1);
}

} // namespace

// Works over two seasons through transferlisted = 4: the second half sets the mark, and the first
// half of the next season's call acts on it. The departures must come first, or those announced
// now would leave at once.
int ProcessRetirements()
{
    const int year = gGameDate.Year;
    // No one retires in the first season.
    if (year == gStartYear) return 0;
    gPersonCountEstimate = GetNextPersonId();

    // The ids are gathered before anything changes, so the SELECT is finalised when personcontract
    // is updated and deleted from.
    std::vector<int> leaving;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM personcontract WHERE transferlisted = 4");
    while (gDB.StepQuery(stmt) == CSQL_ROW) leaving.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    gDB.Query("BEGIN;");
    for (int id : leaving) {
        // The user's own player goes on with his career.
        if (id == gMyPersonId) continue;
        const int club = GetDbInt("club", "person", id);
        const int classification = GetDbInt("classification", "person", id);
        const int intelligence = GetDbInt("intelligence", "person", id);
        // A manager always leaves; a player leaves with intelligence 79 but becomes a manager with
        // 80.
        if (classification == 2 || intelligence < 80) {
            // The news names him, so it goes out while his row is still there.
            TNewsItem::Create(2, classification == 2 ? "CNEWS_MANAGERRETIREMENT" : "CNEWS_PLAYERRETIREMENT", id, club, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "", 0);
            RemovePerson(id);
        } else {
            MakeManager(id, club, intelligence);
        }
    }
    gDB.Query("COMMIT;");

    // The updates are held back until the SELECT over person is finished, then run in one batch.
    std::vector<std::string> statements;
    stmt = gDB.PrepareQuery("SELECT id, classification, club, position, dobyear FROM person");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int id = gDB.PInt(stmt, "id");
        if (id == gMyPersonId) continue;
        const int classification = gDB.PInt(stmt, "classification");
        const int club = gDB.PInt(stmt, "club");
        // Counts calendar years only: someone born in 1990 is 35 throughout 2025.
        const int age = year - gDB.PInt(stmt, "dobyear");
        const char* news = nullptr;
        // Players aged 35 to 37 go with a chance of one in three, from 38 on for certain; managers
        // from 63 on with one in five, with no age that forces them out.
        if (classification == 0 && ((age > 34 && Rand(1, 3) == 1) || age > 37)) news = "CNEWS_PLAYERRETIREMENT_ANNOUNCEMENT";
        else if (classification == 2 && age > 62 && Rand(1, 5) == 1) news = "CNEWS_MANAGERRETIREMENT_ANNOUNCEMENT";
        if (!news) continue;
        statements.push_back("UPDATE personcontract SET transferlisted = 4 WHERE id = " + std::to_string(id));
        TNewsItem::Create(2, news, id, club, 0, 0, std::nullopt, 0, 0, 0, 0, 0.0f, "", 0);
    }
    gDB.FinalizeQuery(stmt);
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) gDB.Query(sql);
    gDB.Query("COMMIT;");
    TNewsItem::ListNewsItems(0);
    return 0;
}
