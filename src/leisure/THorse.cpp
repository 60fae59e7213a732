// Racehorses of the stable: table horse, the loaded horse list and the horse logic.
#include "leisure/THorse.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/TextHelpers.h"
#include "career/Currency.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "leisure/RaceEngine.h"
#include "leisure/Stable.h"
#include "leisure/TGameHorse.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/ScreenHelpers.h"
#include "shell/Cash.h"

// Keeps a career's racehorses in two forms: rows of table horse, and objects in gHorseList built
// from those rows by SelectHorses and Create. Entries, bets, places and prices exist only in the
// objects, so stakes still open are refunded before a list is emptied or the user's and sale
// horses are reloaded. Buying, selling and treating change the table first and then call
// RefreshStableList to rebuild the objects. After a race UpdateData writes a horse's result back,
// while the daily upkeep works on the table alone and leaves loaded objects as they were.
std::shared_ptr<std::list<THorsePtr>> gHorseList;
int gHorseSortKey = 0;

namespace {

// form1 holds the oldest result and form5 the latest. The insert in BuildHorseTable names no id,
// so SQLite numbers the rows of a new table from 1, and SetUpHorsesForSale draws its ids on that
// basis.
const char* const kCreateHorse =
    "CREATE TABLE horse (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name TEXT, energy FLOAT, health FLOAT, "
    "strength FLOAT, form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER, form5 INTEGER, prize INTEGER, "
    "owned INTEGER, lastran INTEGER)";

// The game date as one integer, which SelectRunners compares with lastran and UpdateData stores
// there. A horse that ran today is therefore not picked again the same day.
int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }

// The upkeep between races draws from the horses' own seeded generator, so the career's sequence stays.
int UpkeepRand(int a, int b) { return HorseRandom().Rand(a, b); }

bool TableExists(const std::string& table)
{
    // The table name is bound as a value and compared as text, so letter case counts.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?");
    gDB.Bind(stmt, 1, table);
    const bool found = gDB.StepQuery(stmt) == CSQL_ROW;
    gDB.FinalizeQuery(stmt);
    return found;
}

// Runs the statements as one transaction; on the first failure the whole batch is rolled back. The
// statements of a daily batch, without values of their own, are prepared once and kept.
bool RunBatch(const std::vector<std::string>& statements, bool keepPrepared = false)
{
    if (gDB.Query("BEGIN;") != SQLITE_OK) {
        WriteLog("Horse batch could not begin: " + gDB.LastError(), LOG_ERROR);
        return false;
    }
    for (const std::string& sql : statements) {
        // A statement that cannot be prepared leaves stmt null and counts as a failure. The kept
        // path expects SQLITE_DONE from a single step, so it suits statements that return no rows.
        sqlite3_stmt* stmt = keepPrepared ? personsql::Statements().Prepared(sql) : nullptr;
        const bool ran = keepPrepared ? stmt && gDB.StepQuery(stmt) == SQLITE_DONE : gDB.Query(sql) == SQLITE_OK;
        // The message of a failed step, read before the reset.
        const std::string error = gDB.LastError();
        // Reset rather than finalized, because the statement stays in the cache for the next run.
        if (stmt) gDB.ResetQuery(stmt);
        if (!ran) {
            WriteLog("Horse batch failed: " + sql + " (" + error + ")", LOG_ERROR);
            gDB.Query("ROLLBACK;");
            return false;
        }
    }
    return gDB.Query("COMMIT;") == SQLITE_OK;
}

// Creates table horse and fills it from the seed list inside one transaction, the old table dropped first
// when drop is set. False (the transaction rolled back) when a statement fails.
bool BuildHorseTable(bool drop)
{
    // The names are read before the transaction opens. An empty list still builds the table, only
    // without rows, and the result is still true.
    const std::vector<std::string> names = SeedNames();
    if (gDB.Query("BEGIN;") != SQLITE_OK) return false;
    // The drop happens inside the transaction, so when a later statement fails the rollback brings
    // the old table back. The chain stops at the first failure.
    bool ok = (!drop || gDB.Query("DROP TABLE IF EXISTS horse") == SQLITE_OK) && gDB.Query(kCreateHorse) == SQLITE_OK;
    if (ok) {
        sqlite3_stmt* stmt = gDB.PrepareQuery(
            "INSERT INTO horse (name, energy, health, strength, form1, form2, form3, form4, form5, prize, owned, "
            "lastran) VALUES (?, 100, 100, ?, 0, 0, 0, 0, 0, 0, 0, 0)");
        ok = stmt != nullptr;
        for (size_t i = 0; ok && i < names.size(); ++i) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset comes before the binds in each round.
            gDB.ResetQuery(stmt);
            gDB.Bind(stmt, 1, names[i]);
            sqlite3_bind_int(stmt, 2, UpkeepRand(10, 100));
            ok = gDB.StepQuery(stmt) == CSQL_DONE;
        }
        // Finalized before the transaction ends, on success and failure alike, so no open
        // statement is left on the table at the commit or rollback.
        gDB.FinalizeQuery(stmt);
    }
    if (!ok) {
        WriteLog("Table horse could not be built: " + gDB.LastError(), LOG_ERROR);
        gDB.Query("ROLLBACK;");
        return false;
    }
    return gDB.Query("COMMIT;") == SQLITE_OK;
}

// Strictly greater by the key, with the key's tie rule.
bool Greater(int key, const THorse& a, const THorse& b)
{
    // Each case must stay a strict comparison, false for equal horses, since std::list::sort
    // depends on it. An unknown key gives false both ways, which leaves the list order unchanged.
    switch (key) {
    case 5: return a.m_RandNo > b.m_RandNo;
    case 30: return a.m_Place > b.m_Place;
    case 31:
        if (a.m_Strength != b.m_Strength) return a.m_Strength > b.m_Strength;
        return a.m_Name > b.m_Name;
    case 32: {
        // Many horses can share a value, as GetValue clamps it at both ends; the stronger horse
        // then counts as greater.
        const int va = a.GetValue(), vb = b.GetValue();
        if (va != vb) return va > vb;
        return a.m_Strength > b.m_Strength;
    }
    default: return false;
    }
}

std::string Money(int amount) { return TCurrency::GetStringShort(gCurrencyCode, float(amount)); }

// The first column of the query's first row, 0 without one.
int FirstInt(const std::string& sql)
{
    const std::vector<int> values = QueryInts(sql);
    return values.empty() ? 0 : values.front();
}

} // namespace

std::vector<std::string> SeedNames()
{
    std::vector<std::string> names;
    std::string bytes;
    if (!ReadFileBytes(ResolvePath("Media\\Horse\\Horse.ini"), bytes)) {
        WriteLog("Could not open file: Media/Horse/Horse.ini", LOG_ERROR);
        return names;
    }
    // A file of "Ace", "Bay" with Windows line ends splits into "Ace\r", "Bay\r" and an empty
    // rest; the rest is dropped and the "\r" cut off. A blank line between names is kept and
    // becomes a horse with an empty name.
    names = SplitString(bytes, '\n');
    if (!names.empty() && names.back().empty()) names.pop_back();
    for (std::string& name : names)
        if (!name.empty() && name.back() == '\r') name.pop_back();
    if (names.empty()) WriteLog("Media/Horse/Horse.ini holds no horse names: the stable has no horses", LOG_ERROR);
    return names;
}

// The number serves sort key 5, which puts the list in random order. A horse loaded again is a new
// object with a new number.
THorse::THorse() : m_RandNo(Rand(1, 1000)) {}

int THorse::SetUpHorseDatabase()
{
    WriteLog("SetUpHorseDatabase");
    // The sale list is drawn only after the build has committed, because RunBatch opens a
    // transaction of its own and SQLite does not nest BEGIN.
    if (!BuildHorseTable(true)) return 0;
    SetUpHorsesForSale();
    return 0;
}

int THorse::CheckHorseTables()
{
    if (!TableExists("horse")) {
        WriteLog("CheckHorseTables: table horse made for an older save");
        if (BuildHorseTable(false)) SetUpHorsesForSale();
    }
    if (!TableExists("racedata")) {
        WriteLog("CheckHorseTables: table racedata made for an older save");
        // Table and row are made in one batch, so a failed insert also undoes the table and the
        // next check tries again. The row starts at race 1 on the current game date.
        RunBatch({"CREATE TABLE racedata (id INTEGER UNIQUE NOT NULL PRIMARY KEY, raceno INTEGER, year INTEGER, "
                  "month INTEGER, day INTEGER)",
                  "INSERT INTO racedata VALUES(1, 1, " + std::to_string(gGameDate.Year) + ", " +
                      std::to_string(gGameDate.Month) + ", " + std::to_string(gGameDate.Day) + ")"});
    }
    return 0;
}

int THorse::SetUpHorsesForSale()
{
    WriteLog("SetUpHorsesForSale");
    RunBatch({"UPDATE horse SET owned = 0 WHERE owned = -1"});
    // With 40 horses there are 10 draws from ids 1 to 40. A repeated id or a horse the user owns
    // changes nothing, so 10 is the upper limit; fewer than 4 horses give no draws. The ids have
    // to run from 1 without gaps for each horse to have its chance.
    const int n = FirstInt("SELECT COUNT(id) FROM horse");
    std::vector<std::string> updates;
    for (int i = 0; i < n / 4; ++i)
        updates.push_back("UPDATE horse SET owned = -1 WHERE owned = 0 AND id = " + std::to_string(UpkeepRand(1, n)));
    if (!updates.empty()) RunBatch(updates);
    return 0;
}

int THorse::SelectRunners(int clear, int count)
{
    WriteLog("SelectRunners:" + std::to_string(clear));
    // Clearing goes through FreeHorseList so that open bets are paid back. With another value of
    // clear the runners are added to the horses already loaded.
    if (gHorseList && clear == 1) FreeHorseList();
    SelectHorses("SELECT * FROM horse WHERE owned = 0 AND lastran < " + std::to_string(Today()) +
                 " ORDER BY RANDOM() LIMIT " + std::to_string(count));
    // Only nobody's horses are entered here. The user's horses in the list enter through
    // RaceHorse, and horses for sale are not marked.
    if (gHorseList)
        for (const THorsePtr& horse : *gHorseList)
            if (horse->m_Owned == 0) horse->m_Racing = 1;
    return 0;
}

int THorse::SelectSellers(int clear)
{
    WriteLog("SelectSellers:" + std::to_string(clear));
    if (gHorseList && clear == 1) FreeHorseList();
    return SelectHorses("SELECT * FROM horse WHERE owned = -1");
}

int THorse::SelectOwned(int clear)
{
    WriteLog("SelectOwned:" + std::to_string(clear));
    if (gHorseList && clear == 1) FreeHorseList();
    return SelectHorses("SELECT * FROM horse WHERE owned = 1");
}

int THorse::SelectHorses(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    // Columns are read by name, so the query has to supply all of them. Rows are appended without
    // a check for duplicates: a horse loaded twice would have two objects, and Find would return
    // only the first.
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        Create(gDB.PInt(stmt, "id"), gDB.P(stmt, "name"), gDB.PFloat(stmt, "energy"), gDB.PFloat(stmt, "health"),
               gDB.PFloat(stmt, "strength"), gDB.PInt(stmt, "form1"), gDB.PInt(stmt, "form2"),
               gDB.PInt(stmt, "form3"), gDB.PInt(stmt, "form4"), gDB.PInt(stmt, "form5"), gDB.PInt(stmt, "prize"),
               gDB.PInt(stmt, "owned"), gDB.PInt(stmt, "lastran"));
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

int THorse::Create(int id, const std::string& name, float energy, float health, float strength, int form1, int form2,
                   int form3, int form4, int form5, int prize, int owned, int lastran)
{
    auto horse = std::make_shared<THorse>();
    horse->m_Id = id;
    horse->m_Name = name;
    horse->m_Energy = energy;
    horse->m_Health = health;
    horse->m_Strength = strength;
    const int forms[5] = {form1, form2, form3, form4, form5};
    std::copy(forms, forms + 5, horse->m_Form);
    horse->m_Prize = prize;
    horse->m_Owned = owned;
    horse->m_LastRan = lastran;
    // The list is made with the first horse, so a query without rows can leave gHorseList null;
    // code that walks the list has to test for that.
    if (!gHorseList) gHorseList = std::make_shared<std::list<THorsePtr>>();
    gHorseList->push_back(horse);
    return 0;
}

// The highest id equals the number of horses as long as the ids run from 1 without gaps, the way
// BuildHorseTable numbers them.
int THorse::CountHorsesInDatabase() { return FirstInt("SELECT MAX(id) FROM horse"); }

int THorse::CountHorsesOwnedInDatabase() { return FirstInt("SELECT COUNT(*) FROM horse WHERE owned = 1"); }

int THorse::BuyHorse(int id)
{
    // The room is checked against the table, not gHorseList, as the user's horses need not be
    // loaded.
    if (CountHorsesOwnedInDatabase() >= GetDbInt("stablesize", "gamedata", 1)) {
        ShowMessage("CMESSAGE_STABLE_NOROOM");
        return 0;
    }
    const int value = GetValueFunc(id);
    const THorsePtr horse = Find(id);
    if (!horse) return 0;
    if (ShowMessage("CMESSAGE_BUYHORSE", "", horse->m_Name, value) != 1) return 0;
    // The price is taken before the row changes, so a refused payment leaves the horse for sale.
    if (!ChangeCash(-value, 1)) return 0;
    SetDbInt("horse", "owned", 1, id);
    RefreshStableList();
    return 0;
}

int THorse::SellHorse(int id)
{
    const THorsePtr horse = Find(id);
    if (!horse) return 0;
    // The value is read before the refresh, which removes the loaded object it is worked out from.
    const int value = GetValueFunc(id);
    if (ShowMessage("CMESSAGE_SELLHORSE", "", horse->m_Name, value) != 1) return 0;
    // A sold horse becomes nobody's, not for sale: it leaves the stable screen's lists but can be
    // drawn as a runner.
    SetDbInt("horse", "owned", 0, id);
    ChangeCash(value, 0);
    RefreshStableList();
    return 0;
}

int THorse::TreatHorse(int id)
{
    if (id < 1) return 0;
    // The exact comparison works because the upkeep changes health in whole numbers and
    // ValidateHorseData caps it at 100.
    if (GetDbFloat("health", "horse", id) == 100.0f) {
        ShowMessage("CMESSAGE_HORSENOTSICK");
        return 0;
    }
    // A horse that is not loaded can still be treated, as the cure goes straight to the table;
    // only its name is missing from the question.
    const THorsePtr horse = Find(id);
    if (ShowMessage("CMESSAGE_TREATHORSE", "", horse ? horse->m_Name : "", 5000) != 1) return 0;
    if (!ChangeCash(-5000, 1)) return 0;
    RunBatch({"UPDATE horse SET health = 100 WHERE id = " + std::to_string(id)});
    RefreshStableList();
    return 0;
}

int THorse::RaceHorse(int id)
{
    const THorsePtr horse = Find(id);
    if (!horse) return 0;
    // A horse already entered takes up no new lane, so it passes even when the field is full.
    if (!horse->m_Racing && CountRacing() >= kMaxRunners) {
        ShowMessage("CMESSAGE_STABLE_FULLFIELD");
        return 0;
    }
    for (const THorsePtr& each : *gHorseList)
        if (each->m_Id == id) each->m_Racing = 1;
    // Each new entry draws the prices of the whole field again, since the horse's value decides
    // where it stands among the runners.
    SetStakes();
    UpdateStables(0);
    return 0;
}

int THorse::GetValueFunc(int id)
{
    const THorsePtr horse = Find(id);
    return horse ? horse->GetValue() : 0;
}

int THorse::RefreshStableList()
{
    if (gHorseList) {
        // The user's horses come back as fresh objects: a bet on an own runner goes back to cash first.
        for (const THorsePtr& horse : *gHorseList)
            if (horse->m_Owned == 1 || horse->m_Owned == -1) horse->RefundBet();
        // Only nobody's horses stay, with their entries and bets. The others are loaded again from
        // the table, which is how a change of owner reaches the list; an entry of the user's horse
        // for the next race is lost with the old object.
        gHorseList->remove_if([](const THorsePtr& horse) { return horse->m_Owned == 1 || horse->m_Owned == -1; });
    }
    SelectOwned(0);
    SelectSellers(0);
    UpdateStables(0);
    return 0;
}

int THorse::SetStakes()
{
    if (!gHorseList) return 0;
    // Sorted by value, greatest first, so the most valuable runner gets the shortest price, 2/1.
    // The list stays in this order afterwards.
    SortList(32, true);
    int price = 2;
    for (const THorsePtr& horse : *gHorseList) {
        if (horse->m_Racing != 1) {
            horse->m_Price = 0;
            continue;
        }
        horse->m_Price = price;
        // Prices climb by 1 to 5 until they reach exactly 20, then by 5, 10 or 20. Draws of 4, 5,
        // 5 and 5 give 2, 6, 11, 16 and 20, the last cut from 21; a draw of 2 then adds 10 and
        // makes 30.
        if (price < 20) {
            price = std::min(20, price + Rand(1, 5));
        } else {
            static const int kSteps[3] = {5, 10, 20};
            price += kSteps[Rand(1, 3) - 1];
        }
    }
    return 0;
}

int THorse::BetOnHorse(int id, int type, int amount)
{
    const THorsePtr horse = Find(id);
    if (!horse) return 0;
    WriteLog("BetOnHorse:" + std::to_string(id) + " Type:" + std::to_string(type) + " Amount:" + std::to_string(amount));
    // The old stake goes back by the old bet's type.
    horse->RefundBet();
    if (amount == 0) {
        UpdateStables(0);
        return 0;
    }
    // An each-way bet is two stakes: an amount of 50 takes 100. GetBetCost uses the same rule, so
    // a refund returns what was taken.
    const int cost = type == 1 ? 2 * amount : amount;
    // The old stake is already back in cash and can help to pay for the new one. If the payment
    // fails, the horse is left with no bet at all.
    if (ChangeCash(-cost, 1)) {
        horse->m_BetType = type;
        horse->m_BetAmount = amount;
        horse->m_BetSettled = 0;
    }
    UpdateStables(0);
    return 0;
}

int THorse::DoDailyUpdate()
{
    // The order decides what a horse on the edge gets. At health 91 it still gains energy and then
    // drops to 90; at health 70 it drops to 69 and loses strength the same day. The upkeep covers
    // the whole table, not just the user's horses.
    RunBatch({"UPDATE horse SET energy = energy + 10 WHERE energy < 100 And health > 90",
              "UPDATE horse SET health = health - 1 WHERE health < 100",
              "UPDATE horse SET strength = strength - 1 WHERE strength > 1 And health < 70"},
             true);
    // Energy of 95 has become 105 by now and is cut back to 100 here.
    ValidateHorseData();
    // On average one day in 30 brings a sickness, and then only to a horse the user owns that is
    // in full health; without one the day passes quietly.
    if (UpkeepRand(1, 30) != 1) return 0;
    const int id = FirstInt("SELECT id FROM horse WHERE owned = 1 AND health = 100 ORDER BY RANDOM() LIMIT 1");
    if (id < 1) return 0;
    // Once below 100, health falls by 1 a day through the second upkeep statement, so the horse
    // gets worse until it is treated.
    RunBatch({"UPDATE horse SET health = " + std::to_string(UpkeepRand(80, 95)) + " WHERE id = " + std::to_string(id)});
    TNewsItem::Create(5, "CNEWS_HORSE_SICK", 0, 0, 0, 0, std::nullopt, 0, 0, id);
    return 1;
}

int THorse::ValidateHorseData()
{
    // Keeps the three values within 1 to 100. The texts are the same on each call, which lets
    // RunBatch reuse its prepared statements.
    std::vector<std::string> statements;
    for (const char* column : {"energy", "health", "strength"})
        statements.push_back(std::string("UPDATE horse SET ") + column + " = 1 WHERE " + column + " < 1");
    for (const char* column : {"energy", "health", "strength"})
        statements.push_back(std::string("UPDATE horse SET ") + column + " = 100 WHERE " + column + " > 100");
    RunBatch(statements, true);
    return 0;
}

int THorse::FreeHorseList()
{
    int returned = 0;
    if (!gHorseList) return 0;
    for (const THorsePtr& horse : *gHorseList) returned += horse->RefundBet();
    // Only the list lets go of the horses: one still held elsewhere, such as by a TGameHorse,
    // lives on. The empty list itself stays, so gHorseList does not become null again.
    gHorseList->clear();
    return returned;
}

THorsePtr THorse::Find(int id)
{
    if (!gHorseList) return nullptr;
    for (const THorsePtr& horse : *gHorseList)
        if (horse->m_Id == id) return horse;
    return nullptr;
}

void THorse::SortList(int key, bool descending)
{
    // Stored even without a list, because Compare reads the key from here.
    gHorseSortKey = key;
    if (!gHorseList) return;
    // std::list::sort is stable.
    gHorseList->sort([key, descending](const THorsePtr& a, const THorsePtr& b) {
        // Ascending order swaps the arguments, which turns the tie rules round as well: equal
        // strengths then run from A to Z.
        return descending ? Greater(key, *a, *b) : Greater(key, *b, *a);
    });
}

int THorse::CountRacing()
{
    int n = 0;
    if (gHorseList)
        for (const THorsePtr& horse : *gHorseList)
            if (horse->m_Racing) ++n;
    return n;
}

std::string THorse::GetBetString() const
{
    if (m_BetAmount <= 0) return "";
    if (m_BetType == 0) return Money(m_BetAmount) + " " + GetLocaleText("tla_Win");
    if (m_BetType == 1) return Money(m_BetAmount) + " " + GetLocaleText("tla_EachWay");
    return Money(m_BetAmount);
}

// The fraction is cut off, not rounded: 99.9 shows as 99%.
std::string THorse::GetEnergyString() const { return std::to_string(int(m_Energy)) + "%"; }
std::string THorse::GetHealthString() const { return std::to_string(int(m_Health)) + "%"; }

std::string THorse::GetFormString() const
{
    std::string text;
    // Reads from the oldest result to the latest, such as 0-0-3-1-2 for a horse that came second
    // last time.
    for (int i = 0; i < 5; ++i) text += (i ? "-" : "") + std::to_string(m_Form[i]);
    return text;
}

std::string THorse::GetPrizeString() const { return std::to_string(m_Prize); }

int THorse::GetValue() const
{
    static const int kFormValue[7] = {0, 100000, 80000, 60000, 40000, 20000, 10000};
    // Strength 60, places 1 and 3 in the form, prize 5000 and health 90 give 250000 + 600000 +
    // 160000 + 5000 - 10000 = 1005000. The sum is kept in long long so that a large prize cannot
    // overflow before the clamp.
    long long v = 250000 + 10000LL * int(m_Strength);
    for (int form : m_Form)
        if (form >= 1 && form <= 6) v += kFormValue[form];
    v += m_Prize;
    v -= 1000LL * int(100 - m_Health);
    return int(std::clamp<long long>(v, 250000, 3000000));
}

std::string THorse::GetValueString() const { return Money(GetValue()); }
std::string THorse::GetPriceString() const { return std::to_string(m_Price) + "/1"; }

int THorse::GetBetCost() const
{
    if (m_BetAmount <= 0) return 0;
    return m_BetType == 1 ? 2 * m_BetAmount : m_BetAmount;
}

int THorse::RefundBet()
{
    // A settled bet returns nothing but is cleared all the same. Clearing also makes a second call
    // harmless, as it finds no stake.
    const int cost = m_BetSettled ? 0 : GetBetCost();
    if (cost > 0) {
        WriteLog("Bet returned:" + std::to_string(m_Id) + " " + std::to_string(cost));
        ChangeCash(cost, 0);
    }
    m_BetType = -1;
    m_BetAmount = 0;
    m_BetSettled = 0;
    return cost;
}

std::shared_ptr<TGameHorse> THorse::CreateGameHorse(int lane)
{
    // TGameHorse::Create needs the shared pointer that owns this horse, so it is looked up by
    // address in the list. A horse outside the list gives null.
    for (const THorsePtr& horse : gHorseList ? *gHorseList : std::list<THorsePtr>())
        if (horse.get() == this) return TGameHorse::Create(horse, lane);
    return nullptr;
}

int THorse::UpdateData()
{
    // Nobody's horses start their next race fresh, while the user's and those for sale keep their
    // condition and gain 1 to 3 strength, up to 100.
    if (m_Owned == 0) {
        m_Energy = 100;
        m_Health = 100;
    } else {
        m_Strength = std::min(100.0f, m_Strength + float(Rand(1, 3)));
    }
    // Only the first six places count as form, matching the places GetValue pays for; the rest are
    // stored as 0.
    const int place = m_Place > 6 ? 0 : m_Place;
    const std::string id = std::to_string(m_Id);
    sqlite3_stmt* stmt = gDB.PrepareQuery("UPDATE horse SET energy = ?, health = ?, strength = ? WHERE id = ?");
    sqlite3_bind_double(stmt, 1, m_Energy);
    sqlite3_bind_double(stmt, 2, m_Health);
    sqlite3_bind_double(stmt, 3, m_Strength);
    sqlite3_bind_int(stmt, 4, m_Id);
    gDB.Query("BEGIN;");
    const bool written = gDB.StepQuery(stmt) == CSQL_DONE;
    gDB.FinalizeQuery(stmt);
    if (!written) WriteLog("Horse " + id + " could not be written: " + gDB.LastError(), LOG_ERROR);
    // The results move down one column, lowest first, so each is copied before it is overwritten.
    // Going the other way would spread form5 over them all. Form 1-2-3-4-5 with an eighth place
    // becomes 2-3-4-5-0.
    for (int i = 1; i < 5; ++i)
        gDB.Query("UPDATE horse SET form" + std::to_string(i) + " = form" + std::to_string(i + 1) + " WHERE id = " + id);
    gDB.Query("UPDATE horse SET form5 = " + std::to_string(place) + ", prize = " + std::to_string(m_Prize) +
              ", lastran = " + std::to_string(Today()) + " WHERE id = " + id);
    gDB.Query("COMMIT;");
    // The loaded horse shows its new form too.
    std::copy(m_Form + 1, m_Form + 5, m_Form);
    m_Form[4] = place;
    // Runs after the commit because its batch begins a transaction of its own.
    ValidateHorseData();
    return 0;
}

int THorse::Compare(const THorse& other) const
{
    if (&other == this) return 0;
    // Uses the key of the last SortList. A result of 1 means greater by that key: later in
    // ascending order, earlier in the descending order SetStakes leaves.
    switch (gHorseSortKey) {
    case 5: case 30: case 31: case 32: return Greater(gHorseSortKey, *this, other) ? 1 : -1;
    default: return 0;
    }
}
