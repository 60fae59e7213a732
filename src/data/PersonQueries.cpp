// Person queries and the person side tables: loaders of persons by id, club and nation, the lookups of
// single person values, random names, and the season resets of the statistics tables.
#include "data/PersonQueries.h"

#include <sqlite3.h>

#include <array>
#include <iterator>
#include <optional>

#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// The bracket is left open on purpose: CreatePersonTables closes it, or first adds a further
// column for the international table.
const char* const kStatsColumns =
    "(id INTEGER UNIQUE NOT NULL PRIMARY KEY, started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, "
    "tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, "
    "currentban INTEGER, currentyellows INTEGER, averagerating INTEGER, form0 INTEGER, form1 INTEGER, "
    "form2 INTEGER, form3 INTEGER, form4 INTEGER";

// The text ends in IN so that the caller can append a bracketed id query. Bans and current yellow
// cards (currentban, currentyellows) are not in the list and therefore outlast the reset.
const char* const kSeasonReset =
    " SET started=0, sub=0, goals=0, hattricks=0, tackles=0, passes=0, shots=0, assists=0, motm=0, reds=0, "
    "yellows=0, averagerating=0, form0=0, form1=0, form2=0, form3=0, form4=0 WHERE id IN ";

// A name search gives up on a nation after this many nations tried, so a table without names ends.
constexpr int kNameAttempts = 10;

// Loads every row of the statement with TPerson::Create.
void CreateEachRow(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) TPerson::Create(ReadPersonValues(stmt));
    gDB.FinalizeQuery(stmt);
}

// The table and its name column share one name, so the same string serves as both. The where text
// must bring its own leading space; an empty result means no row matched or the name was blank.
std::string RandomNameOnce(const std::string& table, const std::string& where)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT " + table + " FROM " + table + where + " ORDER BY RANDOM() LIMIT 1");
    std::string name;
    if (gDB.StepQuery(stmt) == CSQL_ROW) name = gDB.P(stmt, table);
    gDB.FinalizeQuery(stmt);
    return name;
}

} // namespace

// Columns are found by name on the row the statement stands on, so the query must deliver the
// whole person row, as SELECT * does. The statement is neither stepped nor finished here; that
// stays with the caller.
TPersonValues ReadPersonValues(sqlite3_stmt* stmt)
{
    TPersonValues v;
    auto I = [stmt](const char* column) { return gDB.PInt(stmt, column); };
    v.id = I("id");
    v.firstName = gDB.P(stmt, "firstname");
    v.lastName = gDB.P(stmt, "lastname");
    v.knownName = gDB.P(stmt, "knownname");
    v.classification = I("classification");
    v.nationality = I("nationality");
    v.secondNationality = I("secondnationality");
    v.club = I("club");
    v.favouriteClub = I("favouriteclub");
    v.dislikedClub = I("dislikedclub");
    v.dobYear = I("dobyear");
    v.dobMonth = I("dobmonth");
    v.dobDay = I("dobday");
    v.joinedYear = I("joinedclubyear");
    v.joinedMonth = I("joinedclubmonth");
    v.joinedDay = I("joinedclubday");
    v.contractStartYear = I("contractstartyear");
    v.contractStartMonth = I("contractstartmonth");
    v.contractStartDay = I("contractstartday");
    v.contractEndYear = I("contractendyear");
    v.contractEndMonth = I("contractendmonth");
    v.contractEndDay = I("contractendday");
    v.foot = I("foot");
    v.position = I("position");
    v.secondPosition = I("secondposition");
    v.side = I("side");
    // Column and ability numbers run from 1, the arrays from 0.
    for (int n = 1; n <= kAbilityCount; ++n) v.coaching[n - 1] = I(CoachingColumn(n));
    // Only the whole part of the stored potential counts.
    v.potential = static_cast<float>(I("potentialF"));
    v.consistency = I("consistency");
    v.aggression = I("aggression");
    v.determination = I("determination");
    v.height = I("height");
    v.weight = I("weight");
    v.hairCol = I("haircol");
    v.hairStyle = I("hairstyle");
    v.skinCol = I("skincol");
    v.eyeCol = I("eyecol");
    v.bootCol = I("bootcol");
    v.ego = I("ego");
    v.flamboyance = I("flamboyance");
    v.intelligence = I("intelligence");
    v.loyalty = I("loyalty");
    v.tacticalAbility = I("tacticalability");
    v.motivation = I("motivation");
    v.preferredFormation = I("preferredformation");
    v.keeperCoaching = I("keepercoaching");
    v.intCaps = I("intcaps");
    v.intGoals = I("intgoals");
    v.squadNo = I("squadno");
    v.prefSquadNo = I("prefsquadno");
    v.placeOfBirth = gDB.P(stmt, "placeofbirth");
    v.joinedAs = I("joinedas");
    v.squadStatus = I("squadstatus");
    v.internationalStatus = I("internationalstatus");
    v.onLoanTo = I("onloanto");
    v.loanLength = I("loanlength");
    for (int n = 1; n <= kAbilityCount; ++n) v.abilities[n - 1] = gDB.PFloat(stmt, AbilityColumn(n));
    v.selectionNo = I("selectionno");
    v.globalRank = gDB.PFloat(stmt, "globalrankF");
    v.freeKickOrder = I("freekickorder");
    v.cornerOrder = I("cornerorder");
    v.penaltyOrder = I("penaltyorder");
    return v;
}

// The quick columns of a squad read, found once for all its rows.
struct TQuickColumns {
    // The order here is paired by position with the pointer list in ReadPersonQuickValues. A new
    // column must be put at the same place in both.
    static constexpr const char* kWhole[] = {"id", "classification", "club", "foot", "position", "secondposition",
                                             "side", "consistency", "aggression", "determination", "ego",
                                             "flamboyance", "intelligence", "selectionno", "freekickorder",
                                             "cornerorder", "penaltyorder", "preferredformation"};
    std::array<int, std::size(kWhole)> whole{};
    int squadStatus = -1, globalRank = -1;
    std::array<int, kAbilityCount> abilities{};

    // Looking a column up by name for each row of a squad would repeat the same work, so the
    // indexes are kept. They hold only for the statement they were taken from, or one with the
    // same columns in the same order.
    explicit TQuickColumns(sqlite3_stmt* stmt)
    {
        for (size_t i = 0; i < whole.size(); ++i) whole[i] = gDB.ColumnIndex(stmt, kWhole[i]);
        squadStatus = gDB.ColumnIndex(stmt, "squadstatus");
        globalRank = gDB.ColumnIndex(stmt, "globalrankF");
        for (int n = 1; n <= kAbilityCount; ++n) abilities[size_t(n - 1)] = gDB.ColumnIndex(stmt, AbilityColumn(n));
    }
};

// The columns must have been built from this same statement. Unlike ReadPersonValues, nothing is
// searched by name here, which keeps reading a full squad cheap.
TPersonQuickValues ReadPersonQuickValues(sqlite3_stmt* stmt, const TQuickColumns& columns)
{
    TPersonQuickValues v;
    int* const whole[] = {&v.id, &v.classification, &v.club, &v.foot, &v.position, &v.secondPosition, &v.side,
                          &v.consistency, &v.aggression, &v.determination, &v.ego, &v.flamboyance,
                          &v.intelligence, &v.selectionNo, &v.freeKickOrder, &v.cornerOrder, &v.penaltyOrder,
                          &v.preferredFormation};
    // This catches a missing or extra entry when compiling, but not two entries swapped: those
    // would put values into the wrong fields without any error.
    static_assert(std::size(whole) == std::size(TQuickColumns::kWhole));
    for (size_t i = 0; i < columns.whole.size(); ++i) *whole[i] = gDB.PIntAt(stmt, columns.whole[i]);
    // The squad status is read as a real number and cut to its whole part.
    v.squadStatus = static_cast<int>(gDB.PFloatAt(stmt, columns.squadStatus));
    for (size_t n = 0; n < columns.abilities.size(); ++n) v.abilities[n] = gDB.PFloatAt(stmt, columns.abilities[n]);
    v.globalRank = gDB.PFloatAt(stmt, columns.globalRank);
    return v;
}

// The persons reach the caller through gPersonList; only mode 0 also returns one. The list is
// emptied before the mode is looked at, so an unknown mode leaves it empty and returns null.
TPersonPtr SelectPerson(int id, int mode, int quick)
{
    WriteLog("SelectPerson:" + std::to_string(id));
    gPersonList.clear();
    const std::string table = quick ? "tempperson2" : "person";
    std::string sql;
    if (mode == 0) {
        // The id stays a parameter, so the text is the same for every person and the prepared
        // statement can be used again.
        sql = "SELECT * FROM " + table + " WHERE id=?1";
    } else if (mode == 1) {
        // A player owned by club 5 and on loan to club 9 appears in the squad of 9 and not in that
        // of 5. The classification test leaves out those who are only managers.
        sql = "SELECT * FROM " + table +
              " WHERE ((club=?1 AND onloanto = 0) OR onloanto = ?1) AND (classification=0 OR classification=1)";
    } else if (mode == 2) {
        sql = "SELECT * FROM " + table + " WHERE nationality=?1 AND classification = 0 ORDER BY globalrankF DESC LIMIT 250";
    } else {
        return nullptr;
    }
    // The narrow copy has to be readied before the statement below reads it. Quick mode 0 skips
    // both calls and searches the copy as it stands.
    if (quick && (mode == 1 || mode == 2)) ReadyTempPersonTable2(mode == 2, id);
    if (quick && mode == 2) ReadyTempPersonTable2ByNationality();
    // Prepared once for each table and mode, the id bound: squads are read for every club of a match day.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    if (stmt) sqlite3_bind_int(stmt, 1, id);
    std::optional<TQuickColumns> quickColumns;
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        if (!quick) {
            TPerson::Create(ReadPersonValues(stmt));
            continue;
        }
        // The columns are looked up at the first row, so a query without rows costs no lookup.
        if (!quickColumns) quickColumns.emplace(stmt);
        TPerson::CreateQuick(ReadPersonQuickValues(stmt, *quickColumns));
    }
    // The statement is kept for later calls, so it is reset and not finalized. Without the reset
    // it would stay open on its last row, and SQLite refuses to bind a new id to a statement in
    // that state.
    if (stmt) sqlite3_reset(stmt);
    // Light records are done at this point; the loop below would load side tables for them.
    if (quick) return mode == 0 && !gPersonList.empty() ? gPersonList.front() : nullptr;
    for (const TPersonPtr& person : gPersonList) {
        // The side tables are read in a second pass, after the person query has been reset, so no
        // query of theirs runs in the middle of it. Modes 1 and 2 go through the whole list and
        // then return null.
        person->SelectPersonExtraTables(0);
        if (mode == 0) return person;
    }
    return nullptr;
}

int SelectPersonById(int id)
{
    CreateEachRow("SELECT * FROM person WHERE id=" + std::to_string(id));
    return 0;
}

// The two flags give four possible statement texts, each prepared when first asked for. With both
// set, only simulated managers without a club remain.
int SelectManagers(int simulatedOnly, int unemployedOnly)
{
    gPersonList.clear();
    std::string sql = "SELECT * FROM person WHERE (classification = 2 OR classification = 1)";
    if (simulatedOnly) sql += " AND simulate = 1";
    if (unemployedOnly) sql += " AND club = 0";
    // Asked every day: each form prepared once.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) TPerson::Create(ReadPersonValues(stmt));
    if (stmt) gDB.ResetQuery(stmt);
    return 0;
}

// Ids are read from the highest down and the first positive one is raised by 1: 5000 gives 5001,
// an empty table gives 1. Nothing is reserved, so two calls without a new person stored between
// them return the same id.
int GetNextPersonId()
{
    // Every person's id is in the core table; asked once for each generated person, so prepared once.
    sqlite3_stmt* stmt =
        personsql::Statements().Prepared(std::string("SELECT id FROM ") + persontables::CoreTable() + " ORDER BY id desc");
    if (!stmt) return 1;
    int next = 1;
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int id = gDB.PInt(stmt, "id");
        if (id > 0) {
            next = id + 1;
            break;
        }
    }
    // The loop normally breaks off at its first row, so the reset is what ends the read and makes
    // the statement ready for the next call.
    gDB.ResetQuery(stmt);
    return next;
}

// A kind outside 1 to 4 and an id without a row both give a default TDateTime, so a caller cannot
// tell the two apart.
TDateTime GetPersonDate(int id, int kind)
{
    TDateTime date;
    static const char* const kDateColumns[4][3] = {
        {"dobyear", "dobmonth", "dobday"},
        {"contractstartyear", "contractstartmonth", "contractstartday"},
        {"contractendyear", "contractendmonth", "contractendday"},
        {"joinedclubyear", "joinedclubmonth", "joinedclubday"},
    };
    if (kind < 1 || kind > 4) return date;
    const auto& columns = kDateColumns[kind - 1];
    sqlite3_stmt* stmt = gDB.PrepareQuery(std::string("SELECT ") + columns[0] + ", " + columns[1] + ", " + columns[2] +
                                          " FROM person WHERE id=" + std::to_string(id));
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        // The columns of each kind are listed as year, month, day, the order in which they are
        // handed on here.
        date.Set_DateSerial(gDB.PInt(stmt, columns[0]), gDB.PInt(stmt, columns[1]), gDB.PInt(stmt, columns[2]));
    }
    gDB.FinalizeQuery(stmt);
    return date;
}

// Kinds 0 to 4 pick the league, cup, continental, international and career tables. The texts have
// no keys, so callers depend on their order, in which yellows come before reds although the table
// holds them the other way round.
std::vector<std::string> SelectPersonStats(int id, int kind)
{
    static const char* const kTables[5] = {"personstatsleague", "personstatscup", "personstatscontinent",
                                           "personstatsinternational", "personstatscareer"};
    static const char* const kLabels[5] = {"League", "Cup", "Continental", "International", "Club Career"};
    std::vector<std::string> texts;
    if (kind < 0 || kind > 4) return texts;
    sqlite3_stmt* stmt =
        gDB.PrepareQuery(std::string("SELECT * FROM ") + kTables[kind] + " WHERE id=" + std::to_string(id));
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        WriteLog(kLabels[kind]);
        auto I = [stmt](const char* column) { return gDB.PInt(stmt, column); };
        const int apps = I("started") + I("sub");
        texts.push_back(kLabels[kind]);
        texts.push_back(std::to_string(apps));
        for (const char* column : {"sub", "goals", "hattricks", "tackles", "passes", "shots", "assists", "motm",
                                   "yellows", "reds"})
            texts.push_back(std::to_string(I(column)));
        // The five form values are joined into one text, for example 7-6-8-7-5.
        texts.push_back(std::to_string(I("form0")) + "-" + std::to_string(I("form1")) + "-" +
                        std::to_string(I("form2")) + "-" + std::to_string(I("form3")) + "-" +
                        std::to_string(I("form4")));
        // The averagerating column holds a sum that is divided by the appearances: 140 over 20
        // matches gives 7.0. The test keeps a player without a match from causing a division by
        // zero.
        if (apps < 1) texts.push_back("0.0");
        else texts.push_back(FloatToText(static_cast<float>(I("averagerating")) / static_cast<float>(apps), 1));
    }
    gDB.FinalizeQuery(stmt);
    return texts;
}

// These numbers are not the ability numbers of TPerson: 4 is dribbling here but heading in
// GetAbilityString. The two must not be exchanged. A skill outside 1 to 20 gives 0.
int GetSkillValue(int id, int skill)
{
    static const char* const kSkillColumns[20] = {
        "tacklingF", "shootingF", "passingF", "dribblingF", "headingF", "crossingF", "setpieceF",
        "controlF", "paceF", "accelerationF", "strengthF", "staminaF", "positioningF", "visionF",
        "flairF", "weakfootF", "potentialF", "consistency", "aggression", "determination",
    };
    if (skill < 1 || skill > 20) return 0;
    const float value = GetDbFloat(kSkillColumns[skill - 1], "person", id);
    // Growth in AddAbility slows towards 100, so cutting the fraction would keep 99.9 at 99.
    // Anything above 99 therefore shows as 100, while 98.9 still gives 98.
    if (value > 99.0f) return 100;
    return static_cast<int>(value);
}

// The search widens step by step and does not come back empty: the nation asked for, then random
// nations, then any filled name in the table, and last a fixed name.
std::string SelectRandomName(const std::string& table, int nationality)
{
    // Only the two name tables; the table name becomes part of the statement.
    if (table == "firstname" || table == "lastname") {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string name = RandomNameOnce(table, " WHERE nationality = " + std::to_string(nationality));
            if (!name.empty()) return name;
            // The first of the ten tries uses the nation asked for, the other nine a random number
            // from 1 to 200. The nation is replaced only after a try has failed.
            nationality = Rand(1, 200);
        }
        // Reached when all tries hit nations without names. The condition skips blank rows, so an
        // empty result now means that the table holds no usable name.
        std::string name = RandomNameOnce(table, " WHERE " + table + " <> ''");
        if (!name.empty()) {
            WriteLog("SelectRandomName: no " + table + " for the nation, any nation's taken", LOG_ERROR);
            return name;
        }
    }
    WriteLog("SelectRandomName: no names in table " + table, LOG_ERROR);
    // A table name other than the two allowed ones also ends here, without having been put into a
    // statement, and gets the last name.
    return table == "firstname" ? "Sam" : "Taylor";
}

// A known name wins even when only the last name is asked for. An unknown id leaves all three
// parts empty and gives an empty text.
std::string GetPersonName(int id, int lastNameOnly)
{
    // Every news item names its person: the names' own table, through a statement prepared once.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(std::string("SELECT firstname, lastname, knownname FROM ") +
                                                          persontables::CoreTable() + " WHERE id = ?1");
    std::string first, last, known;
    if (stmt) sqlite3_bind_int(stmt, 1, id);
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        first = gDB.P(stmt, "firstname");
        last = gDB.P(stmt, "lastname");
        known = gDB.P(stmt, "knownname");
    }
    if (stmt) gDB.ResetQuery(stmt);
    // A single space and the word None are stored values that also stand for having no known name.
    if (!known.empty() && known != " " && known != "None") return known;
    if (lastNameOnly && !last.empty()) return last;
    // With one part missing the other is returned alone, without a stray space. This also serves a
    // last-name request for someone who has only a first name.
    if (first.empty() || last.empty()) return first + last;
    return first + " " + last;
}

// A loan goes before ownership: a user owned by club 5 and on loan to club 9 gets 9. Without a
// loan the owning club is returned.
int GetMyCurrentClub()
{
    const int loanClub = GetDbInt("onloanto", "person", gMyPersonId);
    if (loanClub > 0) return loanClub;
    return GetDbInt("club", "person", gMyPersonId);
}

// The national flag changes only the classification searched for, 3 instead of 1 or 2; the id is
// compared with the club column either way.
int GetClubManagerId(int clubId, int national)
{
    const std::string sql =
        national ? "SELECT id FROM person WHERE club = " + std::to_string(clubId) + " AND classification = 3"
                 : "SELECT id FROM person WHERE club = " + std::to_string(clubId) +
                       " AND (classification = 1 OR classification = 2)";
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    // Stays 0 when nobody matches. If several persons match, the last row read wins, and the query
    // sets no order.
    int id = 0;
    while (gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    return id;
}

// The tables must not exist yet, as a plain CREATE TABLE fails on an existing one. No transaction
// may be open at the call either, because SQLite does not nest BEGIN.
int CreatePersonTables()
{
    WriteLog("CreatePersonTables");
    gDB.Query("BEGIN;");
    gDB.Query("CREATE TABLE personhealth (id INTEGER UNIQUE NOT NULL PRIMARY KEY, energy FLOAT, freetime FLOAT, "
              "confidence FLOAT, gambling FLOAT, alcohol FLOAT, drugs FLOAT, injurytype FLOAT, injurylength FLOAT)");
    gDB.Query("CREATE TABLE personcontract (id INTEGER UNIQUE NOT NULL PRIMARY KEY, wage INTEGER, goalbonus INTEGER, "
              "assistbonus INTEGER, cleansheetbonus INTEGER, minfee INTEGER, bigclub INTEGER, managerjob INTEGER, "
              "relegation INTEGER, transferlisted INTEGER)");
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"})
        gDB.Query(std::string("CREATE TABLE ") + table + " " + kStatsColumns + ")");
    // International rows carry one column more than the others, which is why the shared column
    // text has no closing bracket.
    gDB.Query(std::string("CREATE TABLE personstatsinternational ") + kStatsColumns + ", selected INTEGER)");
    gDB.Query(std::string("CREATE TABLE personstatscareer ") + kStatsColumns + ")");
    CreatePersonClubHistoryTable();
    gDB.Query("COMMIT;");
    return 0;
}

// Opens no transaction of its own, so it can run inside the one of CreatePersonTables. The clubid
// column is not unique, so the same club may appear in several rows.
int CreatePersonClubHistoryTable()
{
    gDB.Query("CREATE TABLE personstatsclubhistory (clubid INTEGER NOT NULL, started INTEGER, sub INTEGER, "
              "goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, "
              "motm INTEGER, reds INTEGER, yellows INTEGER, averagerating INTEGER, fee INTEGER)");
    return 0;
}

// Every person of the clubs, also those out on loan; one statement a table, in one batch.
int ResetSeasonStatsByNation(int nationId)
{
    // The club column names the owner, so a player on loan abroad is reset with his own club's
    // nation and not with the one he plays in. Only league and cup rows are cleared here;
    // continental ones belong to ResetSeasonStatsByContinent.
    const std::string persons =
        "(SELECT id FROM person WHERE club IN (SELECT id FROM club WHERE nation = " + std::to_string(nationId) + "))";
    gDB.Query("BEGIN;");
    gDB.Query(std::string("UPDATE personstatsleague") + kSeasonReset + persons);
    gDB.Query(std::string("UPDATE personstatscup") + kSeasonReset + persons);
    gDB.Query("COMMIT;");
    return 0;
}

int ResetSeasonStatsByContinent(int continentId)
{
    // One level deeper than the reset by nation: continent to nations, nations to clubs, clubs to
    // persons. Between them the two resets leave the international and career tables untouched.
    const std::string persons = "(SELECT id FROM person WHERE club IN (SELECT id FROM club WHERE nation IN "
                                "(SELECT id FROM nation WHERE continent = " +
                                std::to_string(continentId) + ")))";
    gDB.Query("BEGIN;");
    gDB.Query(std::string("UPDATE personstatscontinent") + kSeasonReset + persons);
    gDB.Query("COMMIT;");
    return 0;
}
