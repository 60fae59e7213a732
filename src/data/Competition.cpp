// Continents and competitions of the football world: loading, derived values, look-ups and sort orders.
#include "data/Competition.h"

#include "data/FixtureData.h"
#include "data/ListSort.h"
#include "data/SQLiter.h"
#include "platform/Log.h"

#include <unordered_map>

// Loads continents and competitions from the database into two shared lists and answers questions
// about them by scanning the competition list. A competition row is read raw, corrected by the
// load rules, then given its priority and its links to neighbouring competitions.
// SelectCompetitionsAll has to run before the list look-ups, which otherwise find an empty list,
// while SelectCompetition goes to the database itself and leaves the list untouched. Sorting takes
// its order from a global mode that the comparison reads at every call.
std::vector<std::shared_ptr<TContinent>> gContinentList;
TCompetitionList gCompetitionList;
// Set this before sorting. Compare knows modes 3 and 45; under other values, the initial 0
// included, all competitions tie.
int gCompetitionSortMode = 0;

namespace {

const int kSaturday = 6;
// Valid as a secondary match day, where it means there is none. As a primary match day it is
// replaced by Saturday.
const int kNoMatchDay = 99;

bool IsWeekDay(int day) { return day >= 0 && day <= 6; }

// The load rules every competition row goes through, whichever road loads it.
void ApplyLoadRules(TCompetition& comp)
{
    if (comp.m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION) {
        // A continuation starts when its fixtures are made, not on a date of its own.
        comp.m_StartYear = 0;
        comp.m_StartMonth = 0;
        comp.m_StartWeek = 0;
    }
    // The value 99 turns into Saturday silently, since a primary day is needed. Other values
    // outside 0 to 6 are logged first, so 7 leaves a log line and becomes 6.
    if (comp.m_PrimaryMatchDay == kNoMatchDay) {
        comp.m_PrimaryMatchDay = kSaturday;
    } else if (!IsWeekDay(comp.m_PrimaryMatchDay)) {
        // A weekday outside the week would never match a date: the season would get no rounds.
        WriteLog("Competition " + std::to_string(comp.m_Id) + " primary match day " +
                     std::to_string(comp.m_PrimaryMatchDay) + " read as " + std::to_string(kSaturday),
                 LOG_ERROR);
        comp.m_PrimaryMatchDay = kSaturday;
    }
    // Here 99 is legitimate and has to be let through before the range test. A stray 8 is logged
    // and becomes 99, so the competition keeps only its primary day.
    if (comp.m_SecondaryMatchDay != kNoMatchDay && !IsWeekDay(comp.m_SecondaryMatchDay)) {
        WriteLog("Competition " + std::to_string(comp.m_Id) + " secondary match day " +
                     std::to_string(comp.m_SecondaryMatchDay) + " read as " + std::to_string(kNoMatchDay),
                 LOG_ERROR);
        comp.m_SecondaryMatchDay = kNoMatchDay;
    }
    if (comp.m_Groups < 1) comp.m_Groups = 1;
}

// Level is tested before locale and type, so level 1 gives 1 whatever the rest holds. At level 0,
// locale 1 or 2 gives 2, and only locale 0 looks at the type: a knockout gets 3, type 0 gets 4.
// Combinations not covered get 0, which sorts ahead of the others in ascending mode 3.
int PriorityOf(const TCompetition& comp)
{
    if (comp.m_Level == 1) return 1;
    if (comp.m_Level != 0) return 0;
    if (comp.m_Locale == 1 || comp.m_Locale == 2) return 2;
    if (comp.m_Locale != 0) return 0;
    switch (comp.m_CompetitionType) {
    case CCOMPTYPE_KO: return 3;
    case 0: return 4;
    case CCOMPTYPE_BESTPLACED:
    case CCOMPTYPE_POOL:
    case CCOMPTYPE_LEAGUECONTINUATION:
    case 5: return 5;
    default: return 0;
    }
}

// The first and last rule parents of each target and the first rule target of each parent, read from the
// promotion places in one pass, in the order the single look-ups read them.
struct TRuleLinks {
    std::unordered_map<int, int> firstParent, lastParent, firstTarget;

    static TRuleLinks Read()
    {
        TRuleLinks links;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT place, parentid, promotiontoid FROM promotionplaces");
        // When the statement could not be prepared the maps stay empty, and each later look-up
        // yields 0.
        while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
            if (gDB.PInt(stmt, "place") < kFirstRulePlace) continue;
            const int parent = gDB.PInt(stmt, "parentid"), target = gDB.PInt(stmt, "promotiontoid");
            // emplace keeps the entry already there, while the assignment below overwrites it.
            // With rules 10 to 40 and then 20 to 40, firstParent of 40 stays 10 and lastParent
            // ends as 20.
            links.firstParent.emplace(target, parent);
            links.lastParent[target] = parent;
            links.firstTarget.emplace(parent, target);
        }
        gDB.FinalizeQuery(stmt);
        return links;
    }
    // Gives 0 when no rule is recorded, the same value DeriveLinks uses for a competition without
    // a link.
    static int Find(const std::unordered_map<int, int>& links, int id)
    {
        const auto found = links.find(id);
        return found == links.end() ? 0 : found->second;
    }
};

// The list loader takes a continuation's feeder from the last rule leading into it; a single load uses
// the knockout rule for both types. The list loader passes the rules it read once.
void DeriveLinks(TCompetition& comp, bool listLoad, const TRuleLinks* rules = nullptr)
{
    comp.m_Priority = PriorityOf(comp);
    // Cleared first because types other than knockout and continuation take neither branch below
    // and keep 0.
    comp.m_PrevCompId = 0;
    comp.m_NextCompId = 0;
    if (comp.m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION && listLoad) {
        comp.m_PrevCompId = rules ? TRuleLinks::Find(rules->lastParent, comp.m_Id) : GetLastRuleParentId(comp.m_Id);
        // Both links name the feeder here, so in a list load a continuation points back to it from
        // either side. A rule leading out of the continuation is not consulted.
        comp.m_NextCompId = comp.m_PrevCompId;
    } else if (comp.m_CompetitionType == CCOMPTYPE_KO || comp.m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION) {
        // Reached by knockouts in both kinds of load and by continuations in a single load.
        // Without the prepared maps each link is looked up on its own.
        comp.m_PrevCompId = rules ? TRuleLinks::Find(rules->firstParent, comp.m_Id) : GetFirstRuleParentId(comp.m_Id);
        comp.m_NextCompId = rules ? TRuleLinks::Find(rules->firstTarget, comp.m_Id) : GetFirstRuleTargetId(comp.m_Id);
    }
}

// Set while SelectCompetitionsAll loads the list.
const TRuleLinks* gListRules = nullptr;

// Copies the columns as stored. The priority and both links are not columns and stay unset until
// DeriveLinks, and the match days and groups are uncorrected until ApplyLoadRules.
void ReadRow(sqlite3_stmt* stmt, TCompetition& comp)
{
    comp.m_Id = gDB.PInt(stmt, "id");
    comp.m_Name = gDB.P(stmt, "name");
    comp.m_TLA = gDB.P(stmt, "tla");
    comp.m_Locale = gDB.PInt(stmt, "locale");
    comp.m_Level = gDB.PInt(stmt, "level");
    comp.m_Based = gDB.PInt(stmt, "based");
    comp.m_CompetitionType = gDB.PInt(stmt, "competitiontype");
    comp.m_StartYear = gDB.PInt(stmt, "startyear");
    comp.m_StartMonth = gDB.PInt(stmt, "startmonth");
    comp.m_StartWeek = gDB.PInt(stmt, "startweek");
    comp.m_Duration = gDB.PInt(stmt, "duration");
    comp.m_Break = gDB.PInt(stmt, "break");
    comp.m_PrimaryMatchDay = gDB.PInt(stmt, "primarymatchday");
    comp.m_SecondaryMatchDay = gDB.PInt(stmt, "secondarymatchday");
    comp.m_Groups = gDB.PInt(stmt, "groups");
    comp.m_Rounds = gDB.PInt(stmt, "rounds");
    comp.m_NoofLegs = gDB.PInt(stmt, "nooflegs");
    comp.m_Region = gDB.PInt(stmt, "region");
    comp.m_MidBreakMonth = gDB.PInt(stmt, "midbreakmonth");
    comp.m_MidBreakWeek = gDB.PInt(stmt, "midbreakweek");
    comp.m_MidBreakDuration = gDB.PInt(stmt, "midbreakduration");
    comp.m_Status = gDB.PInt(stmt, "status");
    comp.m_Simulate = gDB.PInt(stmt, "simulate");
}

// Divisions from the top down, with competitions that are no division after division 4.
int StatusRank(int status) { return status == 0 ? 5 : status; }

// Puts type 0 first, then continuations, then best-placed, pool and type 5 together, and knockouts
// last. An unknown type ranks with type 0.
int TypeRank(int type)
{
    switch (type) {
    case 0: return 0;
    case CCOMPTYPE_LEAGUECONTINUATION: return 1;
    case CCOMPTYPE_BESTPLACED:
    case CCOMPTYPE_POOL:
    case 5: return 2;
    case CCOMPTYPE_KO: return 3;
    default: return 0;
    }
}

// Compares instead of subtracting, so values far apart cannot overflow and flip the sign.
int CompareInts(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

int TContinent::Create(int id, const std::string& name, const std::string& tla, const std::string& continentality,
                       const std::string& federationName, const std::string& federationShortName, int strength)
{
    auto continent = std::make_shared<TContinent>();
    continent->m_Id = id;
    continent->m_Name = name;
    continent->m_TLA = tla;
    continent->m_Continentality = continentality;
    continent->m_FederationName = federationName;
    continent->m_FederationShortName = federationShortName;
    continent->m_Strength = strength;
    gContinentList.push_back(std::move(continent));
    return 0;
}

int TContinent::SelectContinentsAll()
{
    WriteLog("SelectContinents");
    // Create only appends and does not look for duplicates, so a repeated load has to start from
    // an empty list.
    gContinentList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM continent");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        Create(gDB.PInt(stmt, "id"), gDB.P(stmt, "name"), gDB.P(stmt, "tla"), gDB.P(stmt, "continentality"),
               gDB.P(stmt, "federationname"), gDB.P(stmt, "federationshortname"), gDB.PInt(stmt, "strength"));
    }
    gDB.FinalizeQuery(stmt);
    return 0;
}

int TCompetition::Compare(const TCompetition& other) const
{
    if (this == &other) return 0;
    int order = 0;
    // Groups by priority, then by the nation or continent the competition is based in, then by
    // division. The id settles what is left, so two records with different ids never tie in this
    // mode.
    if (gCompetitionSortMode == 3) {
        if ((order = CompareInts(m_Priority, other.m_Priority)) != 0) return order;
        if ((order = CompareInts(m_Based, other.m_Based)) != 0) return order;
        if ((order = CompareInts(StatusRank(m_Status), StatusRank(other.m_Status))) != 0) return order;
        return CompareInts(m_Id, other.m_Id);
    }
    // Orders by kind of competition, then division, then start date from year down to week. There
    // is no id step, so equal dates tie. Continuations of the same status tie too, because their
    // start dates are all zeros.
    if (gCompetitionSortMode == 45) {
        if ((order = CompareInts(TypeRank(m_CompetitionType), TypeRank(other.m_CompetitionType))) != 0) return order;
        if ((order = CompareInts(StatusRank(m_Status), StatusRank(other.m_Status))) != 0) return order;
        if ((order = CompareInts(m_StartYear, other.m_StartYear)) != 0) return order;
        if ((order = CompareInts(m_StartMonth, other.m_StartMonth)) != 0) return order;
        return CompareInts(m_StartWeek, other.m_StartWeek);
    }
    // Full ties keep their list order under the stable sort, so a replayed career sorts the same way.
    return 0;
}

int TCompetition::Create(int id, const std::string& name, const std::string& tla, int locale, int level, int based,
                         int competitionType, int startYear, int startMonth, int startWeek, int duration,
                         int breakMonths, int primaryMatchDay, int secondaryMatchDay, int groups, int rounds,
                         int noofLegs, int region, int midBreakMonth, int midBreakWeek, int midBreakDuration,
                         int status, int simulate)
{
    auto comp = std::make_shared<TCompetition>();
    comp->m_Id = id;
    comp->m_Name = name;
    comp->m_TLA = tla;
    comp->m_Locale = locale;
    comp->m_Level = level;
    comp->m_Based = based;
    comp->m_CompetitionType = competitionType;
    comp->m_StartYear = startYear;
    comp->m_StartMonth = startMonth;
    comp->m_StartWeek = startWeek;
    comp->m_Duration = duration;
    comp->m_Break = breakMonths;
    comp->m_PrimaryMatchDay = primaryMatchDay;
    comp->m_SecondaryMatchDay = secondaryMatchDay;
    comp->m_Groups = groups;
    comp->m_Rounds = rounds;
    comp->m_NoofLegs = noofLegs;
    comp->m_Region = region;
    comp->m_MidBreakMonth = midBreakMonth;
    comp->m_MidBreakWeek = midBreakWeek;
    comp->m_MidBreakDuration = midBreakDuration;
    comp->m_Status = status;
    comp->m_Simulate = simulate;
    ApplyLoadRules(*comp);
    // gListRules is set only during SelectCompetitionsAll. A call from elsewhere passes null, and
    // the links are then queried for this one competition.
    DeriveLinks(*comp, true, gListRules);
    gCompetitionList.push_back(std::move(comp));
    return 0;
}

int TCompetition::SelectCompetitionsAll()
{
    WriteLog("SelectCompetitionsAll");
    gCompetitionList.clear();
    const TRuleLinks rules = TRuleLinks::Read();
    // Points at a local variable, so it must be reset before this method returns. Left set, a
    // later Create would read a destroyed object.
    gListRules = &rules;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM competition");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TCompetition row;
        ReadRow(stmt, row);
        Create(row.m_Id, row.m_Name, row.m_TLA, row.m_Locale, row.m_Level, row.m_Based, row.m_CompetitionType,
               row.m_StartYear, row.m_StartMonth, row.m_StartWeek, row.m_Duration, row.m_Break,
               row.m_PrimaryMatchDay, row.m_SecondaryMatchDay, row.m_Groups, row.m_Rounds, row.m_NoofLegs,
               row.m_Region, row.m_MidBreakMonth, row.m_MidBreakWeek, row.m_MidBreakDuration, row.m_Status,
               row.m_Simulate);
    }
    gDB.FinalizeQuery(stmt);
    gListRules = nullptr;
    return 0;
}

// The result is never null and is a separate object from the one in gCompetitionList, so changes
// to it do not show up in the list.
std::shared_ptr<TCompetition> TCompetition::SelectCompetition(int id)
{
    auto comp = std::make_shared<TCompetition>();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM competition WHERE id = " + std::to_string(id));
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        ReadRow(stmt, *comp);
        ApplyLoadRules(*comp);
    }
    gDB.FinalizeQuery(stmt);
    // Without a row the defaults stay, groups 0 among them, and the derivations still run on them.
    DeriveLinks(*comp, false);
    return comp;
}

TCompetitionList TCompetition::GetCompetitionsByCreation()
{
    WriteLog("GetCompetitionsByCreation");
    TCompetitionList list;
    for (const auto& comp : gCompetitionList) {
        // Each competition has its own fixture table, named by its id, so this runs one query per
        // competition. A single row with both teams negative, result below 1 and leg below 2 keeps
        // the competition out; a row with only one negative team does not.
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM fixtures" + std::to_string(comp->m_Id) +
                                              " WHERE hometeam < 0 AND awayteam < 0 AND result < 1 AND leg < 2");
        const bool waiting = gDB.StepQuery(stmt) == CSQL_ROW;
        gDB.FinalizeQuery(stmt);
        if (!waiting) list.push_back(comp);
    }
    return list;
}

TCompetitionList TCompetition::GetClubCompetitionsByContinentId(int continentId)
{
    WriteLog("GetClubCompetitionsByContinentId");
    TCompetitionList list;
    for (const auto& comp : gCompetitionList) {
        // At locale 1 m_Based holds a continent id, at locale 0 a nation id. The locale test keeps
        // a nation with the same number from matching.
        if (comp->m_Level == 0 && comp->m_Locale == 1 && comp->m_Based == continentId) list.push_back(comp);
    }
    return list;
}

int TCompetition::GetTopDivisionByNationId(int nationId)
{
    WriteLog("GetTopDivisionByNationId:" + std::to_string(nationId));
    // The first match in list order wins, so sorting gCompetitionList can change the answer if a
    // nation has several such divisions. Callers get 0 when there is none.
    for (const auto& comp : gCompetitionList) {
        if (comp->m_Level == 0 && comp->m_Locale == 0 && comp->m_CompetitionType == 0 && comp->m_Based == nationId &&
            comp->m_Status == 1) {
            return comp->m_Id;
        }
    }
    WriteLog("Cannot find top division!", LOG_ERROR);
    return 0;
}

int TCompetition::ClubCompetitionInThisNationCheck(int nationId, int mode)
{
    bool hasCompetition = false;
    for (const auto& comp : gCompetitionList) {
        if (comp->m_Locale != 0 || comp->m_Level != 0 || comp->m_Based != nationId) continue;
        // With a non-zero mode, one competition with rows of its own is enough and the club table
        // is not asked. With mode 0, one matching competition ends the scan and the answer depends
        // on the nation having a club.
        if (mode != 0) {
            if (CompetitionHasRows(comp->m_Id)) return 1;
        } else {
            hasCompetition = true;
            break;
        }
    }
    // In a non-zero mode the flag is never set, so a scan that found no rows ends here with 0.
    if (!hasCompetition) return 0;
    // The club query does not depend on the competition: one run answers for all of them.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE nation = " + std::to_string(nationId));
    const int hasClub = gDB.StepQuery(stmt) == CSQL_ROW ? 1 : 0;
    gDB.FinalizeQuery(stmt);
    return hasClub;
}

TDateTime TCompetition::GetCompetitionStartDate() const
{
    TDateTime date;
    // Turns the week of the month into its first day: week 1 gives day 1, week 3 gives (3 - 1) * 7
    // + 1 = 15.
    date.Set_DateSerial(m_StartYear, m_StartMonth, (m_StartWeek - 1) * 7 + 1);
    return date;
}

void SortCompetitionList(TCompetitionList& list, bool ascending)
{
    using TItem = std::shared_ptr<TCompetition>;
    // Reorders the pointers in the list passed in, not the records. Passing gCompetitionList
    // therefore changes the order in which the look-ups above scan it.
    SortList(list, [](const TItem& a, const TItem& b) { return a->Compare(*b); }, ascending);
}
