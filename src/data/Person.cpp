// People of the world: building a person from his rows, writing him back, and his side tables of health,
// contract and statistics.
#include "data/Person.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/KitColours.h"
#include "data/PersonTables.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "match/TacPlayer.h"
#include "platform/Log.h"
#include "platform/Random.h"

float gTopGlobalRank = 0.0f;
// Create and CreateQuick append here and CreateDummy does not. The list shares ownership, so a
// person stays alive at least as long as his entry, and UpdateDatabaseAll saves exactly the
// persons found in it.
TPersonList gPersonList;
TPersonPtr gMyPerson;
int gPersonSortMode = 0;
int gPersonSortSide = 0;

namespace {

// Raised by the constructor before it is stored, so the first person built gets order 1, and
// dummies use up numbers too.
uint64_t gPersonsBuilt = 0;

using TAbilityField = float TPerson::*;
using TCoachingField = int TPerson::*;

// Ability number n sits at index n - 1, and the coaching, pre-match and column-name tables below
// keep the same order: number 8 is the weak foot in all five. An entry moved in one table alone
// would load or save one ability as another.
constexpr TAbilityField kAbilityFields[kAbilityCount] = {
    &TPerson::m_AbTacklingF, &TPerson::m_AbShootingF, &TPerson::m_AbPassingF,      &TPerson::m_AbHeadingF,
    &TPerson::m_AbCrossingF, &TPerson::m_AbDribblingF, &TPerson::m_AbSetPieceF,    &TPerson::m_AbWeakFootF,
    &TPerson::m_AbFlairF,    &TPerson::m_AbControlF,   &TPerson::m_AbPaceF,        &TPerson::m_AbAccelerationF,
    &TPerson::m_AbStrengthF, &TPerson::m_AbStaminaF,   &TPerson::m_AbPositioningF, &TPerson::m_AbVisionF,
};
constexpr TCoachingField kCoachingFields[kAbilityCount] = {
    &TPerson::m_CoachAbTackling, &TPerson::m_CoachAbShooting,  &TPerson::m_CoachAbPassing,
    &TPerson::m_CoachAbHeading,  &TPerson::m_CoachAbCrossing,  &TPerson::m_CoachAbDribbling,
    &TPerson::m_CoachAbSetPiece, &TPerson::m_CoachAbWeakFoot,  &TPerson::m_CoachAbFlair,
    &TPerson::m_CoachAbControl,  &TPerson::m_CoachAbPace,      &TPerson::m_CoachAbAcceleration,
    &TPerson::m_CoachAbStrength, &TPerson::m_CoachAbStamina,   &TPerson::m_CoachAbPositioning,
    &TPerson::m_CoachAbVision,
};
constexpr TAbilityField kPreMatchFields[kAbilityCount] = {
    &TPerson::m_PreMatchTacklingF, &TPerson::m_PreMatchShootingF,    &TPerson::m_PreMatchPassingF,
    &TPerson::m_PreMatchHeadingF,  &TPerson::m_PreMatchCrossingF,    &TPerson::m_PreMatchDribblingF,
    &TPerson::m_PreMatchSetPieceF, &TPerson::m_PreMatchWeakFootF,    &TPerson::m_PreMatchFlairF,
    &TPerson::m_PreMatchControlF,  &TPerson::m_PreMatchPaceF,        &TPerson::m_PreMatchAccelerationF,
    &TPerson::m_PreMatchStrengthF, &TPerson::m_PreMatchStaminaF,     &TPerson::m_PreMatchPositioningF,
    &TPerson::m_PreMatchVisionF,
};
constexpr const char* kAbilityColumns[kAbilityCount] = {
    "tacklingF", "shootingF", "passingF", "headingF", "crossingF", "dribblingF", "setpieceF", "weakfootF",
    "flairF",    "controlF",  "paceF",    "accelerationF", "strengthF", "staminaF", "positioningF", "visionF",
};
constexpr const char* kCoachingColumns[kAbilityCount] = {
    "tackling", "shooting", "passing", "heading", "crossing", "dribbling", "setpiece", "weakfoot",
    "flair",    "control",  "pace",    "acceleration", "strength", "stamina", "positioning", "vision",
};
// The person row keeps its abilities in another order than the fields: the field numbers in column order.
constexpr int kAbilityColumnOrder[kAbilityCount] = {1, 2, 3, 6, 4, 5, 7, 10, 11, 12, 13, 14, 15, 16, 9, 8};

// The index is the statistics kind, and it also picks the slot of the table's prepared UPDATE.
// Code below tests for 3 (international, with its extra "selected" column) and 4 (career) as plain
// numbers, so the order cannot change without them.
constexpr const char* kStatTables[kStatKinds] = {
    "personstatsleague", "personstatscup", "personstatscontinent", "personstatsinternational", "personstatscareer",
};

// Ability numbers start at 1. A number outside the range gives the nearest valid one, so 0 reads
// ability 1, and the index n - 1 stays inside the tables.
int Clamped(int number) { return number < 1 ? 1 : (number > kAbilityCount ? kAbilityCount : number); }

// Statements of fixed shapes held by number, prepared once per working database.
class TStatementSlots {
public:
    // Has to stay above the highest slot in use, which is kContractSlot: 6 with the five
    // statistics kinds. A slot at or past this limit gets no statement, and its row is then
    // written as plain SQL text.
    static constexpr size_t kSlots = 8;
    ~TStatementSlots() { Clear(); }

    // The statement of the slot, prepared from sql() the first time; null when it cannot be prepared.
    template <class TMakeSql>
    sqlite3_stmt* Get(size_t slot, const TMakeSql& sql)
    {
        // A prepared statement belongs to the connection it was made on. When the working
        // database's handle changes, the old statements are dropped before the new handle is taken
        // over, or an update would still go to the previous database.
        if (m_Db != gDB.db) {
            Clear();
            m_Db = gDB.db;
        }
        // Null is a normal answer here: TBoundSet::RunWith then writes the row with a statement
        // spelled out in full.
        if (!m_Db || slot >= kSlots) return nullptr;
        // A statement that cannot be prepared (a table missing) is tried again next time.
        if (!m_Statements[slot]) m_Statements[slot] = gDB.PrepareQuery(sql());
        return m_Statements[slot];
    }

private:
    void Clear()
    {
        // The loop takes each pointer by reference so that the array itself is emptied. Finalizing
        // a null statement does nothing, so unused slots need no test.
        for (sqlite3_stmt*& stmt : m_Statements) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
        m_Db = nullptr;
    }

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Statements[kSlots] = {};
};

TStatementSlots& Slots()
{
    static TStatementSlots slots;
    return slots;
}

// The slots of the side tables' writers: 0 to 4 the statistics sets, then health and contract.
constexpr size_t kHealthSlot = kStatKinds;
// A slot keeps the SQL of the first set that ran through it and does not look at the columns
// again. Whoever writes through a slot must therefore add the same columns in the same order on
// each call; a different list would bind values to the wrong columns.
constexpr size_t kContractSlot = kStatKinds + 1;

// An UPDATE of one row by id, prepared once and run with its values bound: an integer as itself, a text as
// the query would have held it, a float as the text the statement would have written, cast as its literal is
// read, so the row gets the same value (a whole number, which that text holds exactly, is bound as the
// number); a float that text cannot hold (not finite) sends the row through the written statement.
class TBoundSet {
public:
    // onlyChanged: a row that already holds every value is left unwritten.
    explicit TBoundSet(const char* table, bool onlyChanged = false) : m_Table(table), m_OnlyChanged(onlyChanged)
    {
        // The longest side-table set is the international statistics row with 20 values, so those
        // sets do not regrow. A person row's set can be longer and simply grows.
        m_Values.reserve(24);
    }
    void Int(const char* column, int value) { m_Values.push_back({column, kInt, value, 0.0f, {}}); }
    void Float(const char* column, float value)
    {
        // One infinite or NaN value sends the whole row through the written statement, since
        // values are bound for all the columns of a row or for none.
        if (!std::isfinite(value)) m_Finite = false;
        m_Values.push_back({column, kReal, 0, value, {}});
    }
    void Text(const char* column, const std::string& value) { m_Values.push_back({column, kText, 0, 0.0f, value}); }
    bool Empty() const { return m_Values.empty(); }

    // Runs the update through the statement of the slot, which holds this set's shape.
    void Run(int id, size_t slot) const
    {
        RunWith(m_Finite ? Slots().Get(slot, [this] { return Shape(); }) : nullptr, id);
    }
    // Runs the update through the statement kept for its shape.
    void Run(int id) const { RunWith(m_Finite ? personsql::Statements().Prepared(Shape()) : nullptr, id); }

private:
    enum TKind { kInt, kReal, kText };
    // The kind tells which one of integer, number and text counts; the other two hold fillers. The
    // column is a borrowed pointer, so it must outlive the set, as literals and the static name
    // tables do.
    struct TValue {
        const char* column;
        TKind kind;
        int integer;
        float number;
        std::string text;
    };

    void RunWith(sqlite3_stmt* stmt, int id) const
    {
        if (!stmt) {
            gDB.Query(Written(id));
            return;
        }
        // Parameters are numbered from 1 in the order the values were added, with the id last,
        // just as Shape numbers them. The eight health values take ?1 to ?8 and the id takes ?9.
        int parameter = 1;
        for (const TValue& value : m_Values) {
            if (value.kind == kInt) {
                sqlite3_bind_int(stmt, parameter, value.integer);
            } else if (value.kind == kText) {
                gDB.Bind(stmt, parameter, value.text);
            } else if (std::trunc(value.number) == value.number && std::fabs(value.number) < 1e9f) {
                // A whole number below a thousand million, such as 75, is bound directly and
                // spares the trip through text. A value such as 75.3 takes the branch below.
                sqlite3_bind_double(stmt, parameter, value.number);
            } else {
                const std::string text = FloatToSQL(value.number);
                // The text goes out of scope before the statement is stepped, so SQLite is told to
                // make its own copy. Shape's CAST turns it back into a real number.
                sqlite3_bind_text(stmt, parameter, text.c_str(), -1, SQLITE_TRANSIENT);
            }
            ++parameter;
        }
        sqlite3_bind_int(stmt, parameter, id);
        gDB.StepQuery(stmt);
        // The reset ends the run and lets the statement be bound again. Old bindings survive a
        // reset, but no stale value can slip through because each run binds all the parameters
        // anew.
        gDB.ResetQuery(stmt);
    }

    // Builds the text with numbered parameters, so the changed test can reuse a value bound once.
    // For two values a and b and onlyChanged it gives "SET a = ?1, b = ?2 WHERE id = ?3 AND (a IS
    // NOT ?1 OR b IS NOT ?2)". IS NOT also counts a null column as different, where <> would yield
    // null and skip the row.
    std::string Shape() const
    {
        std::string sql = std::string("UPDATE ") + m_Table + " SET ";
        std::string changed;
        int parameter = 1;
        for (const TValue& value : m_Values) {
            if (parameter > 1) {
                sql += ", ";
                changed += " OR ";
            }
            const std::string p = "?" + std::to_string(parameter++);
            const std::string bound = value.kind == kReal ? "CAST(" + p + " AS REAL)" : p;
            sql += std::string(value.column) + " = " + bound;
            changed += std::string(value.column) + " IS NOT " + bound;
        }
        sql += " WHERE id = ?" + std::to_string(parameter);
        if (m_OnlyChanged && !changed.empty()) sql += " AND (" + changed + ")";
        return sql;
    }

    // The fallback carries its values in the text, so it needs no prepared statement. It leaves
    // out the onlyChanged test and writes the row even when nothing differs, which stores the same
    // values at the cost of a write.
    std::string Written(int id) const
    {
        std::string sql = std::string("UPDATE ") + m_Table + " SET ";
        for (size_t i = 0; i < m_Values.size(); ++i) {
            if (i > 0) sql += ", ";
            const TValue& value = m_Values[i];
            sql += std::string(value.column) + " = ";
            if (value.kind == kInt) sql += std::to_string(value.integer);
            else if (value.kind == kText) sql += QuoteSQL(value.text);
            else sql += FloatToSQL(value.number);
        }
        return sql + " WHERE id = " + std::to_string(id);
    }

    const char* m_Table;
    bool m_OnlyChanged;
    std::vector<TValue> m_Values;
    bool m_Finite = true;
};

// The SET lists of a person row: one UPDATE of each table that holds the columns set.
class TPersonSetList {
public:
    // Whether the person table is split is asked once for each list. Unsplit, all columns go to
    // the core table, the skill set stays empty and Run does not touch "personskill".
    TPersonSetList() : m_Split(persontables::IsSplit()), m_Core(persontables::CoreTable()), m_Skill("personskill") {}
    void Int(const char* column, int value) { For(column).Int(column, value); }
    void Float(const char* column, float value) { For(column).Float(column, value); }
    void Text(const char* column, const std::string& value) { For(column).Text(column, value); }
    void Run(int flag, int id) const
    {
        // The flag gives the one or two updates a transaction of their own, so both halves of a
        // split person are committed together. Pass 0 when a transaction is already open: SQLite
        // does not nest BEGIN, and the COMMIT here would end the caller's transaction early.
        if (flag) gDB.Query("BEGIN;");
        if (!m_Core.Empty()) m_Core.Run(id);
        if (!m_Skill.Empty()) m_Skill.Run(id);
        if (flag) gDB.Query("COMMIT;");
    }

private:
    TBoundSet& For(const char* column) { return m_Split && persontables::IsSkillColumn(column) ? m_Skill : m_Core; }
    bool m_Split;
    TBoundSet m_Core, m_Skill;
};

} // namespace

// The returned names are static and go into SQL text as they are. Number 11 gives "paceF" here and
// "pace" from CoachingColumn: the first is the ability itself, the second its coaching value.
const char* AbilityColumn(int number) { return kAbilityColumns[Clamped(number) - 1]; }
const char* CoachingColumn(int number) { return kCoachingColumns[Clamped(number) - 1]; }

// Create and CreateQuick replace all six random traits with the row's values, while a dummy keeps
// them. The draws happen either way, so building a person moves the random sequence on.
TPerson::TPerson() : m_RootOrder(++gPersonsBuilt)
{
    m_AbConsistency = Rand(1, 100);
    m_AbAggression = Rand(1, 100);
    m_AbDetermination = Rand(1, 100);
    m_Ego = Rand(1, 100);
    m_Flamboyance = Rand(1, 100);
    m_Intelligence = Rand(1, 100);
    tacp = std::make_shared<TacPlayer>();
}

TPerson::~TPerson() = default;

float& TPerson::Ability(int number) { return this->*kAbilityFields[Clamped(number) - 1]; }
const float& TPerson::Ability(int number) const { return this->*kAbilityFields[Clamped(number) - 1]; }
int& TPerson::Coaching(int number) { return this->*kCoachingFields[Clamped(number) - 1]; }
float& TPerson::PreMatchAbility(int number) { return this->*kPreMatchFields[Clamped(number) - 1]; }

// Builds a full person from values already read from his row and adds him to gPersonList. Health,
// contract and statistics are not part of these values and come from the Select methods. The
// global rank is taken in here, but UpdateDatabase does not write it back.
TPersonPtr TPerson::Create(const TPersonValues& v)
{
    auto person = std::make_shared<TPerson>();
    TPerson& p = *person;
    p.m_DateOfBirth.Set_DateSerial(v.dobYear, v.dobMonth, v.dobDay);
    p.m_JoinedClubDate.Set_DateSerial(v.joinedYear, v.joinedMonth, v.joinedDay);
    p.m_ContractStart.Set_DateSerial(v.contractStartYear, v.contractStartMonth, v.contractStartDay);
    p.m_ContractExpires.Set_DateSerial(v.contractEndYear, v.contractEndMonth, v.contractEndDay);
    p.m_Id = v.id;
    p.m_RandNo = Rand(1, 1000);
    p.m_FirstName = v.firstName;
    p.m_LastName = v.lastName;
    p.m_KnownName = v.knownName;
    p.m_Classification = v.classification;
    p.m_Nationality = v.nationality;
    p.m_SecondaryNationality = v.secondNationality;
    p.m_Club = v.club;
    p.m_FavouriteClub = v.favouriteClub;
    p.m_DislikedClub = v.dislikedClub;
    p.m_Foot = v.foot;
    p.m_Position = v.position;
    p.m_SecondPosition = v.secondPosition;
    p.m_Side = v.side;
    for (int n = 1; n <= kAbilityCount; ++n) p.Coaching(n) = v.coaching[n - 1];
    // A negative potential becomes 0, and the next full save stores that 0.
    p.m_AbPotentialF = v.potential < 0 ? 0.0f : v.potential;
    p.m_AbConsistency = v.consistency;
    p.m_AbAggression = v.aggression;
    p.m_AbDetermination = v.determination;
    p.m_Height = v.height;
    p.m_Weight = v.weight;
    p.m_HairCol = v.hairCol;
    p.m_HairStyle = v.hairStyle;
    p.m_SkinCol = v.skinCol;
    p.m_EyeCol = v.eyeCol;
    ValidateKitColour(p.m_EyeCol);
    p.m_BootCol = v.bootCol;
    p.m_Ego = v.ego;
    p.m_Flamboyance = v.flamboyance;
    p.m_Intelligence = v.intelligence;
    p.m_Loyalty = v.loyalty;
    p.m_TacticalAbility = v.tacticalAbility;
    p.m_Motivation = v.motivation;
    p.m_PreferredFormation = v.preferredFormation;
    p.m_KeeperCoaching = v.keeperCoaching;
    p.m_IntCaps = v.intCaps;
    p.m_IntGoals = v.intGoals;
    // Anything below 1 means no squad number and is held as 0, so a stored -1 comes back from the
    // next save as 0.
    p.m_SquadNumber = v.squadNo < 1 ? 0 : v.squadNo;
    p.m_PreferredSquadNumber = v.prefSquadNo;
    p.m_PlaceOfBirth = v.placeOfBirth;
    p.m_JoinedAs = v.joinedAs;
    p.m_SquadStatus = v.squadStatus;
    p.m_InternationalStatus = v.internationalStatus;
    p.m_OnLoanTo = v.onLoanTo;
    p.m_LoanLength = v.loanLength;
    for (int n = 1; n <= kAbilityCount; ++n) p.Ability(n) = v.abilities[n - 1];
    p.m_SelectionNo = v.selectionNo;
    p.m_GlobalRankF = v.globalRank;
    p.m_FreeKickOrder = v.freeKickOrder;
    p.m_CornerOrder = v.cornerOrder;
    p.m_PenaltyOrder = v.penaltyOrder;
    // Must follow the last assignment: when an ability is faulty this saves the whole row at once,
    // and any field not yet filled would overwrite the stored value with its default.
    p.CheckAbilities(1);
    gPersonList.push_back(person);
    return person;
}

// Fills only part of the fields; names, dates, looks and coaching values keep their defaults.
// m_QuickPlayer guards the row against them, because UpdateDatabase returns at once for such a
// person. An ability repaired by CheckAbilities therefore changes in memory only.
TPersonPtr TPerson::CreateQuick(const TPersonQuickValues& v)
{
    auto person = std::make_shared<TPerson>();
    TPerson& p = *person;
    p.m_QuickPlayer = 1;
    p.m_Id = v.id;
    p.m_RandNo = Rand(1, 1000);
    p.m_Classification = v.classification;
    p.m_Club = v.club;
    p.m_Foot = v.foot;
    p.m_Position = v.position;
    p.m_SecondPosition = v.secondPosition;
    p.m_Side = v.side;
    p.m_AbConsistency = v.consistency;
    p.m_AbAggression = v.aggression;
    p.m_AbDetermination = v.determination;
    p.m_Ego = v.ego;
    p.m_Flamboyance = v.flamboyance;
    p.m_Intelligence = v.intelligence;
    p.m_SquadStatus = v.squadStatus;
    for (int n = 1; n <= kAbilityCount; ++n) p.Ability(n) = v.abilities[n - 1];
    p.m_SelectionNo = v.selectionNo;
    p.m_GlobalRankF = v.globalRank;
    p.m_FreeKickOrder = v.freeKickOrder;
    p.m_CornerOrder = v.cornerOrder;
    p.m_PenaltyOrder = v.penaltyOrder;
    p.m_PreferredFormation = v.preferredFormation;
    p.CheckAbilities(1);
    gPersonList.push_back(person);
    return person;
}

TPersonPtr TPerson::CreateDummy(int level)
{
    auto person = std::make_shared<TPerson>();
    person->m_QuickPlayer = 1;
    person->m_Id = 0;
    person->m_RandNo = Rand(1, 1000);
    // Each ability lands 1 to 10 below the level: level 50 gives 40 to 49. From level 11 up none
    // falls below 1. At level 5 a draw of 7 gives -2, which CheckAbilities replaces with a random
    // value from 1 to 100.
    for (int n = 1; n <= kAbilityCount; ++n) person->Ability(n) = static_cast<float>(level - Rand(1, 10));
    person->CheckAbilities(0);
    return person;
}

// Saves the whole list in one transaction, which is far faster than one commit per row; the calls
// pass flag 0 because that transaction is already open. Everything is written from memory, so a
// person's side tables must have been read first, or defaults replace his stored values.
int TPerson::UpdateDatabaseAll()
{
    gDB.Query("BEGIN;");
    for (const TPersonPtr& person : gPersonList) {
        person->UpdateDatabase(0);
        person->UpdateHealth(0);
        person->UpdateContract(0);
        person->UpdateStats(0, 0);
    }
    gDB.Query("END;");
    return 0;
}

int TPerson::CheckAbilities(int write)
{
    bool changed = false;
    for (int n = 1; n <= kAbilityCount; ++n) {
        // Only the low end is checked: 0 or 0.5 is replaced by a random whole number from 1 to
        // 100, 1.0 stays, and values above 100 pass.
        if (Ability(n) < 1.0f) {
            Ability(n) = static_cast<float>(Rand(1, 100));
            changed = true;
        }
    }
    if (write && changed) {
        // Saves the full row in a transaction of its own, so pass write as 0 while another
        // transaction is open. One save after the loop covers all the repaired abilities.
        UpdateDatabase(1);
        WriteLog("CORRECTED FAULTY PLAYER!");
    }
    return 0;
}

namespace {

// The side table's row of the person, from a statement prepared once; null without one. Reset after
// reading with DoneWithRow, so that no read stays open on the working database.
sqlite3_stmt* SideTableRow(const std::string& table, int id)
{
    // A table name cannot be bound, so it is joined into the text, while the id is a parameter.
    // The statement is kept and shared by later calls for the same table, so a row must be
    // finished with before the next person's is asked for.
    sqlite3_stmt* stmt = personsql::Statements().Prepared("SELECT * FROM " + table + " WHERE id = ?1");
    if (!stmt) return nullptr;
    sqlite3_bind_int(stmt, 1, id);
    if (gDB.StepQuery(stmt) == CSQL_ROW) return stmt;
    sqlite3_reset(stmt);
    return nullptr;
}

void DoneWithRow(sqlite3_stmt* stmt) { sqlite3_reset(stmt); }

// The side table's row of the person with the columns named, read by place; null without the row, or when
// the table lacks a column (read by name then).
sqlite3_stmt* SideTableColumns(const std::string& sql, int id, bool& prepared)
{
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    // Separates the two null results. False means the SQL does not fit the table, and the caller
    // reads by name instead; true means the person has no row, and a second query would find
    // nothing either.
    prepared = stmt != nullptr;
    if (!stmt) return nullptr;
    sqlite3_bind_int(stmt, 1, id);
    if (gDB.StepQuery(stmt) == CSQL_ROW) return stmt;
    sqlite3_reset(stmt);
    return nullptr;
}

// The health columns read by place, then the statistics columns (with "selected" for the international row);
// " WHERE id = ?1" follows for one person's row.
const char* const kHealthColumns = "energy, freetime, confidence, gambling, alcohol, drugs, injurytype, injurylength";
// ReadStatsRow reads these by position: 0 to 13 are the counters and the rating, 14 to 18 the
// form, and "selected" follows at 19 for the international table. A column added or moved here
// must change there too.
const char* const kStatColumns = "started, sub, goals, hattricks, tackles, passes, shots, assists, motm, reds, "
                                 "yellows, currentban, currentyellows, averagerating, form0, form1, form2, form3, "
                                 "form4";

std::string StatColumns(int kind) { return std::string(kStatColumns) + (kind == 3 ? ", selected" : ""); }

void ReadHealthColumns(TPerson& p, sqlite3_stmt* stmt)
{
    p.m_EnergyF = gDB.PFloatAt(stmt, 0);
    p.m_FreeTime = gDB.PFloatAt(stmt, 1);
    p.m_Confidence = gDB.PFloatAt(stmt, 2);
    p.m_Gambling = gDB.PFloatAt(stmt, 3);
    p.m_Alcohol = gDB.PFloatAt(stmt, 4);
    p.m_Drugs = gDB.PFloatAt(stmt, 5);
    p.m_InjuryType = gDB.PIntAt(stmt, 6);
    p.m_InjuryLength = gDB.PIntAt(stmt, 7);
}

void ReadStatsRow(TPerson& p, sqlite3_stmt* stmt, int i)
{
    int* const values[] = {&p.m_AppStarted[i], &p.m_AppOnAsSub[i], &p.m_Goals[i],         &p.m_Hattricks[i],
                           &p.m_Tackles[i],    &p.m_Passes[i],     &p.m_Shots[i],         &p.m_Assists[i],
                           &p.m_MOTM[i],       &p.m_Reds[i],       &p.m_Yellows[i],       &p.m_CurrentBan[i],
                           &p.m_CurrentYellows[i], &p.m_AverageRating[i]};
    int column = 0;
    for (int* value : values) *value = gDB.PIntAt(stmt, column++);
    for (int j = 0; j < kFormSlots; ++j) p.m_Form[i][j] = gDB.PIntAt(stmt, column++);
    // By now column stands at 19. Only the international query has "selected" there; in the squad
    // query of the other kinds position 19 holds the person's id, so reading it without this test
    // would store an id.
    if (i == 3) p.m_InternationalSelection = gDB.PIntAt(stmt, column);
}

// A statistics kind's load reads these rows: a cup or continental load also brings the club career row.
bool LoadsStatRow(int kind, int i) { return kind == 0 || i == kind || (kind < 3 && i == 4); }

} // namespace

// Reads health and statistics for many persons with one query per table instead of one per person
// and table. Contracts are left out. A person without a row in a table keeps the values he had.
void SelectSquadHealthAndStats(const std::vector<TPerson*>& persons, int kind)
{
    // One statement a table for every person, the ids bound as one list; the rows go to their persons as each
    // person's own reads would put them.
    std::unordered_map<int, std::vector<TPerson*>> byId;
    std::string ids = "[";
    for (TPerson* person : persons) {
        std::vector<TPerson*>& same = byId[person->m_Id];
        // Each id is listed once though several objects may share it: persons 12, 7 and 12 give
        // "[12,7]", and both objects with id 12 are filled from the one row. No persons give "[]",
        // which matches nothing.
        if (same.empty()) ids += (ids.size() > 1 ? "," : "") + std::to_string(person->m_Id);
        same.push_back(person);
    }
    ids += "]";
    static const std::string kList = " WHERE id IN (SELECT value FROM json_each(?1))";
    std::vector<std::pair<int, sqlite3_stmt*>> tables;  // -1 health, else the statistics kind
    tables.emplace_back(-1, personsql::Statements().Prepared(std::string("SELECT ") + kHealthColumns +
                                                             ", id FROM personhealth" + kList));
    for (int i = 0; i < kStatKinds; ++i) {
        if (!LoadsStatRow(kind, i)) continue;
        tables.emplace_back(i, personsql::Statements().Prepared("SELECT " + StatColumns(i) + ", id FROM " +
                                                                kStatTables[i] + kList));
    }
    // Tested before any row is read, so the squad is loaded entirely one way or the other. The
    // per-person reads can cope with a table that lacks a column.
    if (std::any_of(tables.begin(), tables.end(), [](const auto& table) { return table.second == nullptr; })) {
        for (TPerson* person : persons) {
            person->SelectPersonHealth();
            person->SelectPersonStats(kind);
        }
        return;
    }
    for (const auto& [table, stmt] : tables) {
        sqlite3_bind_text(stmt, 1, ids.c_str(), static_cast<int>(ids.size()), SQLITE_TRANSIENT);
        // The id was added last in each query, so this finds it whether 8, 19 or 20 data columns
        // come before it, and the readers' positions stay the same as in the one-person queries.
        const int idColumn = sqlite3_column_count(stmt) - 1;
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            const auto found = byId.find(static_cast<int>(sqlite3_column_int64(stmt, idColumn)));
            if (found == byId.end()) continue;
            for (TPerson* person : found->second) {
                if (table < 0) ReadHealthColumns(*person, stmt);
                else ReadStatsRow(*person, stmt, table);
            }
        }
        gDB.ResetQuery(stmt);
    }
}

// Kind 0 is the full load, with the contract and all five statistics tables. Other kinds bring
// health and their own statistics only, leaving the contract fields as they were.
int TPerson::SelectPersonExtraTables(int kind)
{
    SelectPersonHealth();
    if (kind == 0) SelectPersonContract();
    SelectPersonStats(kind);
    return 0;
}

int TPerson::SelectPersonHealth()
{
    bool prepared = false;
    static const std::string kHealth = std::string("SELECT ") + kHealthColumns + " FROM personhealth WHERE id = ?1";
    if (sqlite3_stmt* stmt = SideTableColumns(kHealth, m_Id, prepared)) {
        ReadHealthColumns(*this, stmt);
        DoneWithRow(stmt);
        return 0;
    }
    // The query worked but the person has no row, so his current values stand.
    if (prepared) return 0;
    // Reached only when the fast query could not be prepared, for example because the table lacks
    // one of its columns. SELECT * still works then, and the values are fetched by name.
    if (sqlite3_stmt* stmt = SideTableRow("personhealth", m_Id)) {
        m_EnergyF = gDB.PFloat(stmt, "energy");
        m_FreeTime = gDB.PFloat(stmt, "freetime");
        m_Confidence = gDB.PFloat(stmt, "confidence");
        m_Gambling = gDB.PFloat(stmt, "gambling");
        m_Alcohol = gDB.PFloat(stmt, "alcohol");
        m_Drugs = gDB.PFloat(stmt, "drugs");
        m_InjuryType = gDB.PInt(stmt, "injurytype");
        m_InjuryLength = gDB.PInt(stmt, "injurylength");
        DoneWithRow(stmt);
    }
    return 0;
}

int TPerson::SelectPersonContract()
{
    if (sqlite3_stmt* stmt = SideTableRow("personcontract", m_Id)) {
        m_Wage = gDB.PInt(stmt, "wage");
        m_GoalBonus = gDB.PInt(stmt, "goalbonus");
        m_AssistBonus = gDB.PInt(stmt, "assistbonus");
        m_CleanSheetBonus = gDB.PInt(stmt, "cleansheetbonus");
        m_ClauseMinFee = gDB.PInt(stmt, "minfee");
        m_ClauseBigClub = gDB.PInt(stmt, "bigclub");
        m_ClauseManagerJob = gDB.PInt(stmt, "managerjob");
        m_ClauseRelegation = gDB.PInt(stmt, "relegation");
        m_TransferListed = gDB.PInt(stmt, "transferlisted");
        DoneWithRow(stmt);
    }
    return 0;
}

// Kind 0 reads all five tables, 1 and 2 read their own and the career table, 3 and 4 only their
// own. Kind 1 thus fills indexes 1 and 4 of the arrays and leaves the rest untouched.
int TPerson::SelectPersonStats(int kind)
{
    for (int i = 0; i < kStatKinds; ++i) {
        if (!LoadsStatRow(kind, i)) continue;
        // The texts for all kinds are built once, on the first pass that gets here, and later
        // calls only look them up.
        static const std::array<std::string, kStatKinds> kSql = [] {
            std::array<std::string, kStatKinds> sql;
            for (int k = 0; k < kStatKinds; ++k)
                sql[size_t(k)] = "SELECT " + StatColumns(k) + " FROM " + kStatTables[k] + " WHERE id = ?1";
            return sql;
        }();
        bool prepared = false;
        if (sqlite3_stmt* stmt = SideTableColumns(kSql[size_t(i)], m_Id, prepared)) {
            ReadStatsRow(*this, stmt, i);
            DoneWithRow(stmt);
            continue;
        }
        if (prepared) continue;
        if (sqlite3_stmt* stmt = SideTableRow(kStatTables[i], m_Id)) {
            m_AppStarted[i] = gDB.PInt(stmt, "started");
            m_AppOnAsSub[i] = gDB.PInt(stmt, "sub");
            m_Goals[i] = gDB.PInt(stmt, "goals");
            m_Hattricks[i] = gDB.PInt(stmt, "hattricks");
            m_Tackles[i] = gDB.PInt(stmt, "tackles");
            m_Passes[i] = gDB.PInt(stmt, "passes");
            m_Shots[i] = gDB.PInt(stmt, "shots");
            m_Assists[i] = gDB.PInt(stmt, "assists");
            m_MOTM[i] = gDB.PInt(stmt, "motm");
            m_Reds[i] = gDB.PInt(stmt, "reds");
            m_Yellows[i] = gDB.PInt(stmt, "yellows");
            m_CurrentBan[i] = gDB.PInt(stmt, "currentban");
            m_CurrentYellows[i] = gDB.PInt(stmt, "currentyellows");
            m_AverageRating[i] = gDB.PInt(stmt, "averagerating");
            static const char* const kFormColumns[kFormSlots] = {"form0", "form1", "form2", "form3", "form4"};
            for (int j = 0; j < kFormSlots; ++j) m_Form[i][j] = gDB.PInt(stmt, kFormColumns[j]);
            if (i == 3) m_InternationalSelection = gDB.PInt(stmt, "selected");
            DoneWithRow(stmt);
        }
    }
    return 0;
}

int TPerson::UpdateDatabase(int flag)
{
    // A quick person holds only part of his row, so writing it would replace the stored names,
    // dates and looks with defaults.
    if (m_QuickPlayer != 0) return 0;
    TPersonSetList set;
    set.Text("firstname", m_FirstName);
    set.Text("lastname", m_LastName);
    set.Text("knownname", m_KnownName);
    set.Int("classification", m_Classification);
    set.Int("nationality", m_Nationality);
    set.Int("secondnationality", m_SecondaryNationality);
    set.Int("club", m_Club);
    set.Int("favouriteclub", m_FavouriteClub);
    set.Int("dislikedclub", m_DislikedClub);
    set.Int("dobyear", m_DateOfBirth.Year);
    set.Int("dobmonth", m_DateOfBirth.Month);
    set.Int("dobday", m_DateOfBirth.Day);
    set.Int("joinedclubyear", m_JoinedClubDate.Year);
    set.Int("joinedclubmonth", m_JoinedClubDate.Month);
    set.Int("joinedclubday", m_JoinedClubDate.Day);
    set.Int("contractstartyear", m_ContractStart.Year);
    set.Int("contractstartmonth", m_ContractStart.Month);
    set.Int("contractstartday", m_ContractStart.Day);
    set.Int("contractendyear", m_ContractExpires.Year);
    set.Int("contractendmonth", m_ContractExpires.Month);
    set.Int("contractendday", m_ContractExpires.Day);
    set.Int("foot", m_Foot);
    set.Int("position", m_Position);
    set.Int("secondposition", m_SecondPosition);
    set.Int("side", m_Side);
    // These are the whole-number coaching columns, such as "tackling"; the abilities themselves go
    // to "tacklingF" and its like further down. The names differ by one letter, so take care not
    // to swap the two tables.
    for (int n = 1; n <= kAbilityCount; ++n) set.Int(kCoachingColumns[n - 1], Coaching(n));
    set.Float("potentialF", m_AbPotentialF);
    set.Int("consistency", m_AbConsistency);
    set.Int("aggression", m_AbAggression);
    set.Int("determination", m_AbDetermination);
    set.Int("height", m_Height);
    set.Int("weight", m_Weight);
    set.Int("haircol", m_HairCol);
    set.Int("hairstyle", m_HairStyle);
    set.Int("skincol", m_SkinCol);
    set.Int("eyecol", m_EyeCol);
    set.Int("bootcol", m_BootCol);
    set.Int("ego", m_Ego);
    set.Int("flamboyance", m_Flamboyance);
    set.Int("intelligence", m_Intelligence);
    set.Int("loyalty", m_Loyalty);
    set.Int("tacticalability", m_TacticalAbility);
    set.Int("motivation", m_Motivation);
    set.Int("preferredformation", m_PreferredFormation);
    set.Int("keepercoaching", m_KeeperCoaching);
    set.Int("intcaps", m_IntCaps);
    set.Int("intgoals", m_IntGoals);
    set.Int("squadno", m_SquadNumber);
    set.Int("prefsquadno", m_PreferredSquadNumber);
    set.Text("placeofbirth", m_PlaceOfBirth);
    set.Int("joinedas", m_JoinedAs);
    set.Int("squadstatus", m_SquadStatus);
    set.Int("internationalstatus", m_InternationalStatus);
    set.Int("onloanto", m_OnLoanTo);
    set.Int("loanlength", m_LoanLength);
    // The order list holds ability numbers, not indexes: its fourth entry, 6, writes Ability(6) to
    // "dribblingF". Name and value come from the same number, so the order cannot mix them up.
    for (int number : kAbilityColumnOrder) set.Float(kAbilityColumns[number - 1], Ability(number));
    set.Int("selectionno", m_SelectionNo);
    set.Int("freekickorder", m_FreeKickOrder);
    set.Int("cornerorder", m_CornerOrder);
    set.Int("penaltyorder", m_PenaltyOrder);
    set.Run(flag, m_Id);
    return 0;
}

// This only updates: a person without a health row stays without one. The columns belong to
// kHealthSlot's kept statement, so their list and order must not vary from call to call.
int TPerson::UpdateHealth(int flag)
{
    TBoundSet set("personhealth");
    set.Float("energy", m_EnergyF);
    set.Float("freetime", m_FreeTime);
    set.Float("confidence", m_Confidence);
    set.Float("gambling", m_Gambling);
    set.Float("alcohol", m_Alcohol);
    set.Float("drugs", m_Drugs);
    set.Int("injurytype", m_InjuryType);
    set.Int("injurylength", m_InjuryLength);
    if (flag) gDB.Query("BEGIN;");
    set.Run(m_Id, kHealthSlot);
    if (flag) gDB.Query("COMMIT;");
    return 0;
}

// Saves these two traits alone, leaving the person's other unsaved changes out of the database. It
// writes straight to the core table without the split's column routing, so both columns have to
// live there.
int TPerson::UpdateConsistencyAggression(int flag)
{
    if (flag) gDB.Query("BEGIN;");
    personsql::Run(std::string("UPDATE ") + persontables::CoreTable() +
                       " SET consistency = ?1, aggression = ?2 WHERE id = ?3",
                   {m_AbConsistency, m_AbAggression, m_Id});
    if (flag) gDB.Query("COMMIT;");
    return 0;
}

int TPerson::UpdateContract(int flag)
{
    TBoundSet set("personcontract");
    set.Int("wage", m_Wage);
    set.Int("goalbonus", m_GoalBonus);
    set.Int("assistbonus", m_AssistBonus);
    set.Int("cleansheetbonus", m_CleanSheetBonus);
    set.Int("minfee", m_ClauseMinFee);
    set.Int("bigclub", m_ClauseBigClub);
    set.Int("managerjob", m_ClauseManagerJob);
    set.Int("relegation", m_ClauseRelegation);
    set.Int("transferlisted", m_TransferListed);
    if (flag) gDB.Query("BEGIN;");
    set.Run(m_Id, kContractSlot);
    if (flag) gDB.Query("COMMIT;");
    return 0;
}

// Kind 0 means all five tables here, but only the league table in UpdateStatsRow. To save the
// league row by itself, call UpdateStatsRow with kind 0.
int TPerson::UpdateStats(int flag, int kind)
{
    if (flag) gDB.Query("BEGIN;");
    for (int i = 0; i < kStatKinds; ++i) {
        // The career row is not written along with a season table: callers write it themselves.
        if (kind == 0 || i == kind) UpdateStatsRow(0, i);
    }
    if (flag) gDB.Query("COMMIT;");
    return 0;
}

int TPerson::UpdateStatsRow(int flag, int kind)
{
    // An unknown kind leaves before BEGIN, so no transaction is left open and no array is read out
    // of range.
    if (kind < 0 || kind >= kStatKinds) return 0;
    const int i = kind;
    if (flag) gDB.Query("BEGIN;");
    // Most rows of a match's squads come back as they were read.
    TBoundSet set(kStatTables[i], true);
    set.Int("started", m_AppStarted[i]);
    set.Int("sub", m_AppOnAsSub[i]);
    set.Int("goals", m_Goals[i]);
    set.Int("hattricks", m_Hattricks[i]);
    set.Int("tackles", m_Tackles[i]);
    set.Int("passes", m_Passes[i]);
    set.Int("shots", m_Shots[i]);
    set.Int("assists", m_Assists[i]);
    set.Int("motm", m_MOTM[i]);
    set.Int("reds", m_Reds[i]);
    set.Int("yellows", m_Yellows[i]);
    set.Int("currentban", m_CurrentBan[i]);
    set.Int("currentyellows", m_CurrentYellows[i]);
    set.Int("averagerating", m_AverageRating[i]);
    static const char* const kFormColumns[kFormSlots] = {"form0", "form1", "form2", "form3", "form4"};
    for (int j = 0; j < kFormSlots; ++j) set.Int(kFormColumns[j], m_Form[i][j]);
    // Makes the international set one value longer than the others. That works because each kind
    // has its own slot and so its own statement.
    if (i == 3) set.Int("selected", m_InternationalSelection);
    set.Run(m_Id, i);
    if (flag) gDB.Query("COMMIT;");
    return 0;
}

int TPerson::UpdateSelectionNo(int flag)
{
    // Prepared once: a squad's line-up writes this for every member. A row that already holds these whole
    // numbers is left as it is, as rewriting it would leave it.
    if (flag) gDB.Query("BEGIN;");
    // The typeof tests make the skip strict: a stored 3.0 equals 3 but is a real, so it is
    // rewritten as an integer. A null column fails its typeof test as well, which makes the NOT
    // true and lets the row be written.
    personsql::Run(std::string("UPDATE ") + persontables::CoreTable() +
                       " SET selectionno = ?1, freekickorder = ?2, cornerorder = ?3, penaltyorder = ?4 WHERE id = ?5 "
                       "AND NOT (typeof(selectionno) = 'integer' AND selectionno = ?1 AND "
                       "typeof(freekickorder) = 'integer' AND freekickorder = ?2 AND "
                       "typeof(cornerorder) = 'integer' AND cornerorder = ?3 AND "
                       "typeof(penaltyorder) = 'integer' AND penaltyorder = ?4)",
                   {m_SelectionNo, m_FreeKickOrder, m_CornerOrder, m_PenaltyOrder, m_Id});
    if (flag) gDB.Query("COMMIT;");
    return 0;
}

// Prepares the person for a new match, in memory only. The two substitution fields and the saves
// start at -1, so there a 0 is a value in its own right, while the other match fields start at 0.
int TPerson::ResetMatchStats()
{
    m_MatchAppearance = 0;
    m_MatchSubbedOff = -1;
    m_MatchSubbedOn = -1;
    m_MatchSaves = -1;
    m_MatchPasses = m_MatchDefensiveHeaders = m_MatchShots = m_MatchGoals = m_MatchAssists = 0;
    m_MatchTackles = m_MatchYellows = m_MatchReds = m_MatchRating = m_MatchInjured = m_MatchFouls = 0;
    return 0;
}
