// Season generation of the competitions: the dispatcher, the round-robin templates, the calendar tests,
// the league schedule and the group and knockout generators.
#include "data/FixtureGeneration.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "career/FixtureFunctions.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/PreparedStatements.h"
#include "data/PromotionPlace.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Turns a competition's settings into a dated list of fixtures. CreateFixtures opens a generation
// scope and picks a generator by type, level and locale; the generator creates its tables,
// collects the entrants, then walks rounds while a calendar search moves a date forward. Leagues
// and groups take their pairings from one shared template reader that must be selected before it
// is read, while knockouts number their ties directly with negative placeholders. Fixtures gather
// in the global gFixtureList, which a generator empties first and hands to InsertFixtures last.
// The clash tests read other competitions' fixtures through a cache whose lifetime is bound to
// scope objects.
std::string Str(int value) { return std::to_string(value); }

// A secondary match day with this value means there is none. Weekday searches would not match it,
// so code that alternates between two days has to test for it first.
const int kNoMatchDay = 99;
const int kMaxSearchDays = 366;  // a day search gives up after a year

// ---- Round-robin templates -----------------------------------------------------------------------------

using TPairs = std::vector<std::pair<int, int>>;

// One single round robin of an even count by the circle method: slot n stays, the others turn; the
// alternating sides keep the home counts of any two slots within one.
std::vector<TPairs> CircleRounds(int n)
{
    const int m = n - 1;
    std::vector<TPairs> rounds;
    for (int r = 0; r < m; ++r) {
        TPairs pairs;
        // The fixed slot n changes sides from round to round. Without this it would play its whole
        // first round robin at home or away.
        if (r % 2 == 0) pairs.emplace_back(r + 1, n);
        else pairs.emplace_back(n, r + 1);
        for (int i = 1; i < n / 2; ++i) {
            const int x = (r + i) % m + 1;
            // The remainder of a negative number is negative in C++, so m is added before the
            // second modulo. With n = 6, r = 0 and i = 1 the value goes from -1 to 4, giving slot
            // 5, and the pair becomes (5, 2).
            const int y = ((r - i) % m + m) % m + 1;
            if (i % 2 == 1) pairs.emplace_back(y, x);
            else pairs.emplace_back(x, y);
        }
        rounds.push_back(pairs);
    }
    return rounds;
}

// The twenty-team table opens with the rounds (1, 20) (3, 18) ... (19, 2) and (20, 3) (18, 5) ... (2, 1):
// the circle rounds from the second on, relabelled so that the cycle its first two rounds form runs
// 1, 20, 3, 18, ... 19, 2.
std::vector<TPairs> TwentyTeamRounds()
{
    std::vector<TPairs> circle = CircleRounds(20);
    // Starting from the second circle round and moving the first to the back keeps the round robin
    // complete; just the order of rounds changes.
    std::vector<TPairs> rounds(circle.begin() + 1, circle.end());
    rounds.push_back(circle.front());
    // Both maps hold a pair in both directions, so the walk below can step from any slot to its
    // opponent in the first or the second round.
    std::map<int, int> first, second;
    for (const auto& [a, b] : rounds[0]) {
        first[a] = b;
        first[b] = a;
    }
    for (const auto& [a, b] : rounds[1]) {
        second[a] = b;
        second[b] = a;
    }
    std::map<int, int> label;
    int slot = rounds[0].front().first;
    for (int i = 0; i < 20; ++i) {
        // The walk alternates between the opponent in round one and the opponent in round two.
        // Even steps get 1, 3, 5 and odd steps 20, 18, 16, ending with 2 at step 19. It relies on
        // the two rounds joining all twenty slots in a single cycle; a shorter cycle would leave
        // slots without a label, and the map would then return 0 for them.
        label[slot] = i % 2 == 0 ? i + 1 : 21 - i;
        slot = i % 2 == 0 ? first[slot] : second[slot];
    }
    for (TPairs& round : rounds) {
        for (auto& [a, b] : round) {
            a = label[a];
            b = label[b];
        }
    }
    // Pairs listed as the table lists them: along the cycle.
    std::sort(rounds[0].begin(), rounds[0].end());
    std::sort(rounds[1].begin(), rounds[1].end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    return rounds;
}

// Two round robins, the second with home and away reversed; the four-team table is the stored one.
TPairs BuildTemplate(int n)
{
    TPairs pairs;
    if (n < 2) return pairs;
    if (n == 4) {
        pairs = {{1, 2}, {3, 4}, {4, 1}, {2, 3}, {3, 1}, {2, 4}, {2, 1}, {4, 3}, {1, 4}, {3, 2}, {1, 3}, {4, 2}};
        return pairs;
    }
    // An odd count borrows the table of the next even count, whose last slot is the bye. For n = 5
    // the circle pair (1, 6) comes out as (1, 0). The bye keeps its place in the list, so a round
    // still has (n + 1) / 2 pairs and callers can find round borders by counting.
    const int even = n % 2 == 0 ? n : n + 1;
    const auto rounds = n == 20 ? TwentyTeamRounds() : CircleRounds(even);
    for (int leg = 0; leg < 2; ++leg) {
        for (const TPairs& round : rounds) {
            for (auto [home, away] : round) {
                if (leg == 1) std::swap(home, away);
                // An odd count plays its bye as slot 0.
                if (home == even && even != n) home = 0;
                if (away == even && even != n) away = 0;
                pairs.emplace_back(home, away);
            }
        }
    }
    return pairs;
}

// The reading position is shared by all generators, so one template is read at a time. Selecting
// another count, or the same one again, restarts at the first pair.
struct TTemplateReader {
    int n = 0;
    TPairs pairs;
    size_t next = 0;
} gTemplate;

// Templates are built once per count and kept for the life of the program. The function-local
// static is constructed at the first call, which avoids depending on the initialisation order of
// globals.
std::map<int, TPairs>& TemplateStore()
{
    static std::map<int, TPairs> store;
    return store;
}

// ---- Fixtures read by the clash tests ------------------------------------------------------------------

struct TClashRow {
    int day;  // day number
    int home;
    int away;
};

// While a season is generated, the fixtures tables the clash tests read are kept; they do not change
// during one generation (the competition's own fixtures reach its table only at the end). A scope around
// several generations keeps them from one to the next, each generated competition's table read again.
std::map<int, std::vector<TClashRow>>* gClashCache = nullptr;

// The days on which national-team fixtures concern the competition being generated, sorted; built at its
// first national-team clash test.
struct TInternationalDays {
    // Null means the days have not been built yet. InternationalClash sets it after filling the
    // list and compares it by address, so the list is used just for that same object.
    const TCompetition* comp = nullptr;
    std::vector<int> days;
};
TInternationalDays* gInternationalDays = nullptr;

// The first scope alive lends its map to gClashCache and later ones leave the pointer alone, so
// nested generations share the outermost map. Copying is deleted because the global points into
// the owning object.
class TClashCacheScope {
public:
    TClashCacheScope()
    {
        if (gClashCache == nullptr) {
            gClashCache = &m_Tables;
            m_Owner = true;
        }
    }
    ~TClashCacheScope()
    {
        // A scope nested in another must not clear the pointer, or the outer scope would lose its
        // cache halfway through.
        if (m_Owner) gClashCache = nullptr;
    }
    TClashCacheScope(const TClashCacheScope&) = delete;
    TClashCacheScope& operator=(const TClashCacheScope&) = delete;

private:
    std::map<int, std::vector<TClashRow>> m_Tables;
    bool m_Owner = false;
};

// One generation: its own table is read afresh, before and after, and its national-team days are its own.
class TGenerationScope {
public:
    explicit TGenerationScope(int competitionId) : m_CompetitionId(competitionId)
    {
        // The cache member is constructed before this body runs, so a cache exists here, either
        // this scope's own or an outer one. Rows of this competition kept from an earlier
        // generation in a batch are dropped so that they are read again.
        Forget();
        m_Outer = gInternationalDays;
        gInternationalDays = &m_Days;
    }
    ~TGenerationScope()
    {
        // The previous day list is put back first, then the competition's rows are dropped once
        // more, because generation has rewritten its table. The cache member is destroyed after
        // this body, so the pointer used by Forget is still valid.
        gInternationalDays = m_Outer;
        Forget();
    }
    TGenerationScope(const TGenerationScope&) = delete;
    TGenerationScope& operator=(const TGenerationScope&) = delete;

private:
    void Forget() const
    {
        if (gClashCache != nullptr) gClashCache->erase(m_CompetitionId);
    }
    int m_CompetitionId;
    TInternationalDays m_Days;
    TInternationalDays* m_Outer = nullptr;
    TClashCacheScope m_Cache;
};

int DayNumber(int year, int month, int day)
{
    TDateTime date;
    date.Set_DateSerial(year, month, day);
    return TDateTime::Conv_Date2Julian(date);
}

// Reads one competition's fixtures table into memory, with dates turned into day numbers so that
// the clash tests can compare plain integers across month and year borders.
std::vector<TClashRow> ReadClashRows(int competitionId)
{
    std::vector<TClashRow> rows;
    sqlite3_stmt* stmt =
        gDB.PrepareQuery("SELECT dateYY, dateMM, dateDD, hometeam, awayteam FROM fixtures" + Str(competitionId));
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int year = gDB.PInt(stmt, "dateYY");
        if (year <= 0) continue;  // an undated fixture is near no day
        rows.push_back({DayNumber(year, gDB.PInt(stmt, "dateMM"), gDB.PInt(stmt, "dateDD")),
                        gDB.PInt(stmt, "hometeam"), gDB.PInt(stmt, "awayteam")});
    }
    gDB.FinalizeQuery(stmt);
    return rows;
}

// Returns the rows from the cache and reads the table at the first request. Without a cache the
// caller's scratch vector holds them, so the reference lasts until that scratch is used again.
// Cached references survive further insertions, since a std::map does not move its elements, but
// not the erase in Forget.
const std::vector<TClashRow>& ClashRows(int competitionId, std::vector<TClashRow>& scratch)
{
    if (gClashCache == nullptr) {
        scratch = ReadClashRows(competitionId);
        return scratch;
    }
    auto found = gClashCache->find(competitionId);
    if (found == gClashCache->end()) found = gClashCache->emplace(competitionId, ReadClashRows(competitionId)).first;
    return found->second;
}

// Both ends count: day 100 clashes with 98 and 102 but not with 103.
bool WithinTwoDays(int dayA, int dayB) { return dayA - dayB >= -2 && dayA - dayB <= 2; }

// ---- Calendar helpers ----------------------------------------------------------------------------------

TDateTime NextDay(const TDateTime& date, int days = 1) { return TDateTime::Add("D", days, date); }

// Counts the days of a search; true once a year has gone by without a match, with a log line.
bool SearchExhausted(int& steps, const TCompetition& comp)
{
    // The counter belongs to the caller and has to start at 0 for each search. The loops ask this
    // after the day itself has been rejected, or straight after stepping on, and stop at the 367th
    // count. The date then stays where the search ended and the round is still created on it.
    if (++steps <= kMaxSearchDays) return false;
    WriteLog("No match day found within a year for " + comp.m_Name, LOG_ERROR);
    return true;
}

// May to August stay free of group and knockout dates unless the season is short or starts in summer.
struct TSeasonWindow {
    bool active = false;
    bool Holds(int month) const { return active && month >= 5 && month <= 8; }
};

// The window is off when m_Duration is below two or the start month is June or July, since such a
// competition may have to play in the very months the window closes.
TSeasonWindow WindowOf(const TCompetition& comp)
{
    TSeasonWindow window;
    window.active = !(comp.m_Duration < 2 || comp.m_StartMonth == 6 || comp.m_StartMonth == 7);
    return window;
}

// The months of the season that lie outside the free window.
int MonthsOutsideWindow(const TCompetition& comp)
{
    const TSeasonWindow window = WindowOf(comp);
    TDateTime date = comp.GetCompetitionStartDate();
    int months = 0;
    for (int i = 0; i < comp.m_Duration; ++i) {
        // The month is advanced before it is tested, so the starting month is not counted and the
        // month at the end of the season is. A start in August with a duration of ten tests
        // September to June and, with the window active, counts eight months, as May and June fall
        // inside it.
        date = TDateTime::Add("M", 1, date);
        if (!window.Holds(date.Month)) ++months;
    }
    return months;
}

// ---- Groups --------------------------------------------------------------------------------------------

struct TGroupLayout {
    // Groups lie one after another in a flat entrant list, and Base gives the index where a group
    // begins. Ten entrants in four groups give perGroup 2 and extra 2, so the sizes are 3, 3, 2, 2
    // and the bases 0, 3, 6, 8. Code that deals, inserts league rows or looks up entrants has to
    // use the same layout.
    int groups = 1;
    int perGroup = 0;
    int extra = 0;  // the first extra groups hold one entrant more

    int Size(int index) const { return perGroup + (index < extra ? 1 : 0); }
    int Base(int index) const
    {
        return index < extra ? index * (perGroup + 1) : extra * (perGroup + 1) + (index - extra) * perGroup;
    }
};

// A group count below one is treated as one, which also keeps the division from meeting zero. A
// single group takes all the entrants and has no extra places.
TGroupLayout LayoutFor(int entrants, int groups)
{
    TGroupLayout layout;
    layout.groups = groups < 1 ? 1 : groups;
    if (layout.groups > 1) {
        layout.perGroup = entrants / layout.groups;
        layout.extra = entrants - layout.perGroup * layout.groups;
    } else {
        layout.perGroup = entrants;
    }
    return layout;
}

// Deals the seeded entrants group after group, so consecutive entrants land in consecutive groups.
template <class T>
std::vector<T> DealIntoGroups(const std::vector<T>& seeded, const TGroupLayout& layout)
{
    const int count = static_cast<int>(seeded.size());
    std::vector<T> dealt(seeded.size());
    std::vector<bool> used(seeded.size(), false);
    int position = 0;
    int extraLeft = layout.extra;
    for (const T& entrant : seeded) {
        int at = position;
        // If the stepping arrives at a place that is taken or out of range, the entrant gets the
        // first free one. There are as many places as entrants, so a free one is always left.
        if (at < 0 || at >= count || used[at]) {
            at = 0;
            while (at < count && used[at]) ++at;
        }
        dealt[at] = entrant;
        used[at] = true;
        if (extraLeft > 0) {
            position += layout.perGroup + 1;
            --extraLeft;
        } else {
            position += layout.perGroup;
        }
        if (position > count - 1) {
            // Stepping back by count - 1 instead of count moves on to the next place of the first
            // group. With ten entrants and sizes 3, 3, 2, 2 the places run 0, 3, 6, 8, then 10
            // becomes 1, followed by 4, 7, 9, then 11 becomes 2, and finally 5. The larger steps
            // for the extra groups are restored at the same moment.
            position -= count - 1;
            extraLeft = layout.extra;
        }
    }
    return dealt;
}

// Reads every group's template pairs: newRound(round, groupIndex, date) dates each round, make(fixture
// number, date, round, group number, a, b, base) turns a pair into a fixture.
template <class NewRound, class Make>
void ScheduleGroups(const TCompetition& comp, const TGroupLayout& layout, NewRound newRound, Make make)
{
    // Numbering runs on through all groups. It also advances for bye pairs that make later
    // ignores, so the numbers of an odd-sized group have gaps.
    int fixtureNo = 1;
    for (int index = 0; index < layout.groups; ++index) {
        const int size = layout.Size(index);
        if (size < 2) continue;
        const int padded = size + size % 2;
        const int perRound = padded / 2;
        // m_Rounds counts single round robins. A group of five is padded to six, giving three
        // pairs in each of five rounds, or 30 pairs when m_Rounds is 2.
        const int total = perRound * (padded - 1) * comp.m_Rounds;
        SelectFixtureTemplate(size);
        // Every group starts over from the competition's start date, so groups run side by side.
        // The date is then carried from round to round, and newRound changes it in place.
        TDateTime date = comp.GetCompetitionStartDate();
        int round = 0;
        for (int k = 0; k < total; ++k) {
            auto [a, b] = ReadFixtureTemplatePair();
            // The template holds two round robins. When more are wanted, the end marker leads back
            // to its beginning, so a third one repeats the sides of the first.
            if (a == -1 && b == -1) {
                SelectFixtureTemplate(size);
                std::tie(a, b) = ReadFixtureTemplatePair();
            }
            if (k % perRound == 0) {
                ++round;
                newRound(round, index, date);
            }
            make(fixtureNo, date, round, index + 1, a, b, layout.Base(index));
            ++fixtureNo;
        }
    }
}

// The first group is never smaller than the others because extra entrants go to the leading
// groups. Its round count is therefore the one that has to fit into the season.
int PaddedFirstGroup(const TGroupLayout& layout)
{
    const int size = layout.Size(0);
    return size + size % 2;
}

// Takes the leg count as configured, not the one raised to at least one. Settings 0 and 1 both
// play a single leg but get different match types, 3 and 2.
int KnockoutMatchType(int noofLegs, int leg)
{
    if (noofLegs == 0) return 3;
    if (noofLegs == 1) return 2;
    return leg == 1 ? 4 : 5;
}

void CreateDated(int id, const TDateTime& date, int round, int group, int matchType, int leg, int home, int away)
{
    TFixture::Create(id, date.Year, date.Month, date.Day, round, group, matchType, leg, home, away, 0, 0, 0, 0, 0,
                     0, 0, 0, 0, 0);
}

} // namespace

// ---- Generation batches ----------------------------------------------------------------------------------

struct TClashTables {
    // Holding a cache scope for as long as a batch lives makes it the outermost one, so the scopes
    // of generations inside the batch share its tables. The struct is completed in this file,
    // before the batch's constructor and destructor, because destroying a unique_ptr needs the
    // complete type.
    TClashCacheScope scope;
};

TGenerationBatch::TGenerationBatch() : m_Tables(std::make_unique<TClashTables>()) {}

TGenerationBatch::~TGenerationBatch() = default;

// ---- Templates -----------------------------------------------------------------------------------------

int SelectFixtureTemplate(int n)
{
    auto& store = TemplateStore();
    auto found = store.find(n);
    if (found == store.end()) found = store.emplace(n, BuildTemplate(n)).first;
    gTemplate.n = n;
    // The reader takes a copy, so reading does not touch the stored template. A count below two
    // selects an empty list, and the first read then returns the end marker at once.
    gTemplate.pairs = found->second;
    gTemplate.next = 0;
    return 0;
}

std::pair<int, int> ReadFixtureTemplatePair()
{
    // The end is marked by (-1, -1). Slots start at 1 and a bye is 0, so no real pair can be
    // mistaken for it, and reading past the end keeps returning the marker.
    if (gTemplate.next >= gTemplate.pairs.size()) return {-1, -1};
    return gTemplate.pairs[gTemplate.next++];
}

// ---- Calendar tests ------------------------------------------------------------------------------------

int IsDateInMidBreak(const TDateTime& date, const TCompetition& comp)
{
    // A duration of zero means no break and has to be caught here, because the range test below
    // includes both ends and would otherwise still block the first day.
    if (comp.m_MidBreakDuration == 0) return 0;
    TDateTime start;
    start.Set_DateSerial(date.Year, comp.m_MidBreakMonth, 1);
    // Weeks are counted from the first of the month, not from a weekday. Week 3 with a duration of
    // 2 blocks the 15th to the 29th, both included.
    start = NextDay(start, (comp.m_MidBreakWeek - 1) * 7);
    const TDateTime end = NextDay(start, comp.m_MidBreakDuration * 7);
    const int day = TDateTime::Conv_Date2Julian(date);
    return day >= TDateTime::Conv_Date2Julian(start) && day <= TDateTime::Conv_Date2Julian(end) ? 1 : 0;
}

namespace {

// The days of the national-team fixtures that concern the competition.
std::vector<int> InternationalDays(const TCompetition& comp, bool sameBase)
{
    // The continent is needed just when club fixtures are weighed against national-team fixtures.
    // With sameBase, m_Based is compared directly between competitions and the continent goes
    // unused.
    const int continent = sameBase ? 0 : GetDbInt("continent", "nation", comp.m_Based);
    std::vector<int> days;
    std::vector<TClashRow> scratch;
    for (const auto& other : gCompetitionList) {
        if (other->m_Simulate == 0 || other->m_Priority != 1) continue;
        if (sameBase && other->m_Based != comp.m_Based) continue;
        const bool placeholdersCount =
            (other->m_Locale == 1 && other->m_Based == continent) || other->m_Locale == 2;
        for (const TClashRow& row : ClashRows(other->m_Id, scratch)) {
            if (!sameBase) {
                const bool nationPlays = row.home == comp.m_Based || row.away == comp.m_Based;
                // Negative team numbers stand for qualifiers not yet known. The nation might turn
                // out to be one of them, so such a fixture counts if the competition belongs to
                // the nation's continent or has locale 2.
                const bool placeholder = row.home < 0 || row.away < 0;
                if (!nationPlays && !(placeholder && placeholdersCount)) continue;
            }
            days.push_back(row.day);
        }
    }
    // InternationalClash searches this list by bisection, so it has to be sorted. Removing
    // duplicates keeps it short when many fixtures share a day.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

} // namespace

int InternationalClash(const TDateTime& date, const TCompetition& comp)
{
    const int day = TDateTime::Conv_Date2Julian(date);
    // Two cases compare by the same m_Based: level 1, and level 0 with locale 1. The remaining
    // level 0 competitions look for fixtures of their own nation instead, and other levels have no
    // clash.
    const bool sameBase = comp.m_Level == 1 || (comp.m_Level == 0 && comp.m_Locale == 1);
    if (!sameBase && comp.m_Level != 0) return 0;
    std::vector<int> scratch;
    const std::vector<int>* days = &scratch;
    // Three cases: the list was already built for this competition, it is still empty and gets
    // built now, or there is no list for it. In the last case the days are worked out for this one
    // call, so a test for another competition does not overwrite the list.
    if (gInternationalDays != nullptr && gInternationalDays->comp == &comp) {
        days = &gInternationalDays->days;
    } else if (gInternationalDays != nullptr && gInternationalDays->comp == nullptr) {
        gInternationalDays->days = InternationalDays(comp, sameBase);
        gInternationalDays->comp = &comp;
        days = &gInternationalDays->days;
    } else {
        scratch = InternationalDays(comp, sameBase);
    }
    // The first day not earlier than day - 2 decides the matter, as later ones are further on. For
    // day 100 with fixtures on 95 and 102 the search finds 102, which is within two days, so it is
    // a clash.
    const auto near = std::lower_bound(days->begin(), days->end(), day - 2);
    if (near != days->end() && *near <= day + 2) {
        WriteLog("InternationalClash for: " + comp.m_Name);
        return 1;
    }
    return 0;
}

// Tells whether a competition with the same base has a fixture within two days. Simulated
// competitions of priority 2, or of priority 3 with a status above 0, are considered. A tested
// competition of priority 2, or of priority 3 with status 0, is held against its m_NextCompId
// alone.
int CheckNearbyFixtureClash(const TDateTime& date, const TCompetition& comp)
{
    const int day = TDateTime::Conv_Date2Julian(date);
    std::vector<TClashRow> scratch;
    for (const auto& other : gCompetitionList) {
        if (comp.m_Priority == 2 && other->m_Id != comp.m_NextCompId) continue;
        if (comp.m_Priority == 3 && comp.m_Status == 0 && other->m_Id != comp.m_NextCompId) continue;
        if (other->m_Simulate == 0) continue;
        if (!(other->m_Priority == 2 || (other->m_Priority == 3 && other->m_Status > 0))) continue;
        if (other->m_Id == comp.m_Id || other.get() == &comp || other->m_Based != comp.m_Based) continue;
        for (const TClashRow& row : ClashRows(other->m_Id, scratch)) {
            if (WithinTwoDays(row.day, day)) return 1;
        }
    }
    return 0;
}

// ---- Knockout helpers ----------------------------------------------------------------------------------

int GetNoofKORounds(int n)
{
    // Doubles the bracket until it holds n teams: five teams need 2, 4, 8 and so three rounds. Two
    // or fewer still give one round. The wider integer keeps the doubling from overflowing for
    // large n.
    int rounds = 1;
    long long reach = 2;
    while (reach < n) {
        reach *= 2;
        ++rounds;
    }
    return rounds;
}

int KnockoutByes(int entrants, int rounds)
{
    // The upper limit keeps the shift in range and the result within an int.
    if (rounds < 1 || rounds > 30) return 0;
    const long long bracket = 1LL << rounds;
    // Byes make sense when the entrants fill more than half of the bracket but not the whole.
    // Twelve entrants over four rounds give 16 - 12 = 4 byes, while 16 entrants, or 8 and fewer,
    // give none.
    return entrants > bracket / 2 && entrants < bracket ? static_cast<int>(bracket - entrants) : 0;
}

int NumberKOPlaceholders(int byes)
{
    // Places are handed out in list order, so this sort decides which clubs meet and, as the byes
    // go to those left once round one is full, which clubs wait for round two.
    gClubSortMode = 5;
    SortClubList(gClubList);
    // Finds the next open place of a round, home side before away side. Zero means that none is
    // left, which works because open places are negative.
    const auto firstSlot = [](int round) {
        for (const auto& fixture : gFixtureList) {
            if (fixture->m_Round != round) continue;
            if (fixture->m_HomeTeam < 0) return fixture->m_HomeTeam;
            if (fixture->m_AwayTeam < 0) return fixture->m_AwayTeam;
        }
        return 0;
    };
    for (const auto& club : gClubList) {
        int round = 1;
        int slot = firstSlot(round);
        // Stand-ins never take a bye: their places are renumbered as first-round placeholders below.
        if (slot == 0 && byes > 0 && club->m_Id > 0) {
            round = 2;
            slot = firstSlot(round);
            --byes;
        }
        if (slot == 0) continue;  // the bracket is full
        // The slot number is replaced throughout the round, not just in the fixture where it was
        // found, so the second leg of the tie gets the same club on the other side.
        for (const auto& fixture : gFixtureList) {
            if (fixture->m_Round != round) continue;
            if (fixture->m_HomeTeam == slot) fixture->m_HomeTeam = club->m_Id;
            if (fixture->m_AwayTeam == slot) fixture->m_AwayTeam = club->m_Id;
        }
    }
    // Places taken by stand-in clubs become placeholders again, both legs of a tie with the same pair.
    int firstLegSlot = 0;
    int secondLegSlot = 0;
    for (const auto& fixture : gFixtureList) {
        if (fixture->m_Leg == 1) {
            if (fixture->m_HomeTeam == 0) fixture->m_HomeTeam = --firstLegSlot;
            if (fixture->m_AwayTeam == 0) fixture->m_AwayTeam = --firstLegSlot;
        } else if (fixture->m_Leg == 2) {
            if (fixture->m_AwayTeam == 0) fixture->m_AwayTeam = --secondLegSlot;
            if (fixture->m_HomeTeam == 0) fixture->m_HomeTeam = --secondLegSlot;
        }
    }
    return 0;
}

// ---- Dispatcher ----------------------------------------------------------------------------------------

int TCompetition::CreateFixtures()
{
    WriteLog("CreateFixtures: " + m_Name);
    {
        // The scope ends with the inner block, before the start year is moved on, so the
        // competition's rewritten table is dropped from a shared cache as soon as its fixtures are
        // done.
        TGenerationScope generation(m_Id);
        switch (m_CompetitionType) {
        case 0:
            if (m_Level == 1) CreateFixturesInternational();
            else if (m_Level == 0 && m_Locale == 0) CreateFixturesLeague();
            else if (m_Level == 0 && m_Locale == 1) CreateFixturesClubContinentalLeague();
            break;
        case CCOMPTYPE_KO:
            if (m_Level == 1) CreateFixturesInternationalKO();
            else if (m_Level == 0 && (m_Locale == 0 || m_Locale == 1)) CreateFixturesClubKO();
            break;
        case CCOMPTYPE_BESTPLACED:
        case CCOMPTYPE_POOL:
        case 5: CreateLeagueTable(m_Id); break;
        case CCOMPTYPE_LEAGUECONTINUATION:
            if (m_Level == 0 && m_Locale == 0) CreateFixturesLeague();
            break;
        default: break;
        }
    }

    if (IsRunOnceComp(m_Id) != 0) m_StartYear = 0;
    // Moves the start year on to the next season, so it must come after the generators, which
    // still read the current one. The cycle is duration plus break in months: 10 + 2 falls to the
    // default and adds one year, 24 adds two. The new value is kept in the object and written to
    // the database.
    switch (m_Duration + m_Break) {
    case 24: m_StartYear += 2; break;
    case 36: m_StartYear += 3; break;
    case 48: m_StartYear += 4; break;
    default: m_StartYear += 1; break;
    }
    gDB.Query("BEGIN;");
    personsql::Run("UPDATE competition SET startyear = ?1 WHERE id = ?2", {m_StartYear, m_Id});
    gDB.Query("COMMIT;");
    return 0;
}

// ---- League schedule -----------------------------------------------------------------------------------

int TCompetition::CreateFixturesLeague()
{
    int fixtureNo = 1;
    CreateFixturesTable(m_Id);
    CreateLeagueTable(m_Id);
    SelectClubsByDivision(m_Id, 1);

    if (m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION) {
        const int qualifiers = GetNoofTeamsInRound(m_Id, 1);
        WriteLog("CCOMPTYPE_LEAGUECONTINUATION NoofQs=" + Str(qualifiers));
        for (int i = 1; i <= qualifiers; ++i) TClub::CreateDummyClub(-i);
        if (m_StartMonth == 0) {
            SelectPromotionPlacesByPromotionToId(m_Id);
            // Never a start in the past: from the later of the career's first day and today.
            TDateTime date;
            date.Set_DateSerial(gStartYear, gStartMonth, gStartDay);
            if (gGameDate.Year > 0 && TDateTime::Conv_Date2Julian(gGameDate) > TDateTime::Conv_Date2Julian(date)) {
                date.Set_DateSerial(gGameDate.Year, gGameDate.Month, gGameDate.Day);
            }
            int previousParent = 0;
            for (const auto& place : gPromotionPlaceList) {
                // Places of the same parent that follow one another need its last fixture looked
                // up just once.
                if (place->m_ParentId == previousParent) continue;
                previousParent = place->m_ParentId;
                const auto last = GetLastFixtureDate(place->m_ParentId, 1);
                if (last && TDateTime::Conv_Date2Julian(*last) > TDateTime::Conv_Date2Julian(date)) {
                    date.Set_DateSerial(last->Year, last->Month, last->Day);
                }
            }
            date = NextDay(date, 14);
            m_StartYear = date.Year;
            m_StartMonth = date.Month;
            // The start is stored as a week, which is turned back into day 1, 8, 15, 22 or 29
            // further down. The 20th gives 21 / 7 + 1 = week 4 and so the 22nd; the 19th gives
            // week 3 and so the 15th. The rounding can lose up to four of the fourteen days added
            // above.
            m_StartWeek = (date.Day + 1) / 7 + 1;
        }
    }

    if (!gClubList.empty()) {
        if (m_CompetitionType == 0) InsertLeagueRows(m_Id, 1);
        TDateTime date;
        date.Set_DateSerial(m_StartYear, m_StartMonth, (m_StartWeek - 1) * 7 + 1);

        const int teams = static_cast<int>(gClubList.size());
        const int slots = teams + teams % 2;  // an odd league has a bye slot
        const TClubList clubs = gClubList;
        // Shifting all slots by one random amount gives different opponents per round from season
        // to season, while the template's balance of home and away matches is kept.
        const int offset = Rand(1, slots);

        const int totalRounds = (slots - 1) * m_Rounds;
        // These are the weeks usable for one round each, after taking off the mid break and two
        // spare weeks. If they are too few, the missing rounds are played midweek. With 38 rounds
        // and 28 weeks extra is 10 and spacing 3, so every third round is a candidate until ten
        // have been placed.
        const int weeks = TDateTime::Diff("W", date, TDateTime::Add("M", m_Duration, date)) - m_MidBreakDuration - 2;
        int extra = 0;
        int spacing = 0;
        if (weeks < totalRounds) {
            extra = totalRounds - weeks;
            spacing = totalRounds / extra;
        }

        SelectFixtureTemplate(slots);
        gFixtureList.clear();
        const int perRound = slots / 2;
        int round = 0;
        int extraPlaced = 0;
        for (int k = 0; k < perRound * totalRounds; ++k) {
            auto [a, b] = ReadFixtureTemplatePair();
            if (a == -1 && b == -1) {
                SelectFixtureTemplate(slots);
                std::tie(a, b) = ReadFixtureTemplatePair();
            }
            // Turns template slots 1 to slots into club indexes 0 to slots - 1. With 20 slots and
            // an offset of 5, slot 18 becomes 22 and wraps to 2.
            a = a - 1 + offset;
            b = b - 1 + offset;
            if (a > slots - 1) a -= slots;
            if (b > slots - 1) b -= slots;

            if (k % perRound == 0) {
                ++round;
                int steps = 0;
                // The cap on extraPlaced is needed because spacing is rounded down: a spacing of 3
                // in 38 rounds would yield twelve midweek rounds where ten are wanted.
                if (spacing >= 1 && round % spacing == 0 && extraPlaced < extra) {
                    // A midweek round: the next primary or secondary day.
                    do {
                        date = NextDay(date);
                        if (SearchExhausted(steps, *this)) break;
                        const int weekDay = TDateTime::WeekDay(date);
                        if ((weekDay == m_PrimaryMatchDay || weekDay == m_SecondaryMatchDay) &&
                            IsDateInMidBreak(date, *this) == 0 && InternationalClash(date, *this) == 0) {
                            break;
                        }
                    } while (true);
                    ++extraPlaced;
                } else {
                    // After a clash with the national team the secondary day serves as well.
                    bool clashSeen = false;
                    do {
                        date = NextDay(date);
                        if (SearchExhausted(steps, *this)) break;
                        // The clash is tested on every day passed, not just on match days, since a
                        // clash on the way is what opens the secondary day for this round.
                        const int clash = InternationalClash(date, *this);
                        if (clash != 0) clashSeen = true;
                        const int weekDay = TDateTime::WeekDay(date);
                        const bool matchDay =
                            weekDay == m_PrimaryMatchDay || (clashSeen && weekDay == m_SecondaryMatchDay);
                        if (matchDay && IsDateInMidBreak(date, *this) == 0 && clash == 0) break;
                    } while (true);
                }
            }
            // With an odd number of clubs the index equal to teams is the bye. Its pair is skipped
            // without using up a fixture number.
            if (a >= 0 && a < teams && b >= 0 && b < teams) {
                CreateDated(fixtureNo, date, round, 0, 1, 0, clubs[a]->m_Id, clubs[b]->m_Id);
                ++fixtureNo;
            }
        }
        InsertFixtures(m_Id);
    }
    return 0;
}

// ---- Groups of national teams --------------------------------------------------------------------------

int TCompetition::CreateFixturesInternational()
{
    WriteLog("CreateFixturesInternational:" + m_Name);
    CreateFixturesTable(m_Id);
    CreateLeagueTable(m_Id);
    gSelectedNationList.clear();
    gFixtureList.clear();

    int qualifiers = 0;
    // Nations are entered directly when no other competition feeds this one and its locale is not
    // 2. Otherwise just the number of qualifiers is known, and the second half of the method
    // creates placeholder groups.
    if (IsPromotionTarget(m_Id) == 0 && m_Locale != 2) TNation::SelectNationsByContinent(m_Based);
    else qualifiers = GetNoofTeamsInRound(m_Id, 1);

    const TSeasonWindow window = WindowOf(*this);
    const TDateTime start = GetCompetitionStartDate();
    const bool twoDays = m_PrimaryMatchDay != m_SecondaryMatchDay && m_SecondaryMatchDay != kNoMatchDay;

    if (!gSelectedNationList.empty() && qualifiers == 0) {
        for (auto& nation : gSelectedNationList) nation->m_RandNo = Rand(1, 999);
        gNationSortMode = 47;
        SortNationList(gSelectedNationList);
        const TGroupLayout layout = LayoutFor(static_cast<int>(gSelectedNationList.size()), m_Groups);
        const TNationList nations = DealIntoGroups(gSelectedNationList, layout);
        InsertLeagueRowsForNations(m_Id, layout.perGroup, layout.extra, nations);

        const double credits = 4.25 * MonthsOutsideWindow(*this);
        // With two match days, rounds come in pairs that share one gap, so half as many gaps are
        // needed. Nine months give 38.25 weeks; a group of six with m_Rounds 2 has ten rounds,
        // halved to five, and 38.25 / 6 * 7 gives a gap of 44 days.
        int rounds = (PaddedFirstGroup(layout) - 1) * m_Rounds;
        if (m_PrimaryMatchDay != m_SecondaryMatchDay) rounds /= 2;
        const int gapDays = static_cast<int>((credits / (rounds + 1)) * 7);

        ScheduleGroups(*this, layout,
            [&](int round, int, TDateTime& date) {
                int steps = 0;
                if (round == 1) date = start;
                if (m_Duration <= 2) {
                    date = NextDay(date);
                    while (TDateTime::WeekDay(date) != m_PrimaryMatchDay &&
                           TDateTime::WeekDay(date) != m_SecondaryMatchDay && !SearchExhausted(steps, *this)) {
                        date = NextDay(date);
                    }
                } else if (round % 2 == 0 || !twoDays) {
                    // With two match days an even round makes the long jump and lands on a primary
                    // day, and the odd round after it takes the next secondary day. Stepping past
                    // May to August comes before the weekday search, so the search begins on an
                    // allowed date.
                    date = NextDay(date, gapDays);
                    while (window.Holds(date.Month) && !SearchExhausted(steps, *this)) date = NextDay(date);
                    do {
                        date = NextDay(date);
                    } while ((TDateTime::WeekDay(date) != m_PrimaryMatchDay || InternationalClash(date, *this) != 0) &&
                             !SearchExhausted(steps, *this));
                } else {
                    do {
                        date = NextDay(date);
                    } while (TDateTime::WeekDay(date) != m_SecondaryMatchDay && !SearchExhausted(steps, *this));
                }
            },
            [&](int fixtureNo, const TDateTime& date, int round, int group, int a, int b, int base) {
                if (a < 1 || b < 1) return;
                // Template slots start at 1 within a group, so base + a - 1 leads to the entrant
                // in the flat list. The list must be the dealt one, not the sorted one, to agree
                // with the league rows inserted above.
                CreateDated(fixtureNo, date, round, group, 1, 0, nations[base + a - 1]->m_Id,
                            nations[base + b - 1]->m_Id);
            });
        InsertFixtures(m_Id);
        return 0;
    }

    // Groups of placeholders for the qualifiers still to come.
    const TGroupLayout layout = LayoutFor(qualifiers, m_Groups);
    const int credits = 4 * MonthsOutsideWindow(*this);
    // With no qualifiers the padded size is 0, so m_Rounds of 2 gives -2 here, and -2 / 2 + 1 is
    // 0. The lower limit of one in the next statement prevents a division by zero.
    const int rounds = (PaddedFirstGroup(layout) - 1) * m_Rounds;
    const int gapWeeks = credits / std::max(1, rounds / 2 + 1);  // no qualifiers known: no gap to share
    int lastRoundDay = 0;
    ScheduleGroups(*this, layout,
        [&](int round, int groupIndex, TDateTime& date) {
            int steps = 0;
            // From the second round on, the date passed in is still that of the group's previous
            // round, so it is noted before being moved.
            if (round > 1) lastRoundDay = TDateTime::Conv_Date2Julian(date);
            if (m_Duration <= 2 && m_SecondaryMatchDay == kNoMatchDay) {
                // Each group plays on a day of its own.
                date = NextDay(start, m_Groups * (round - 1) + groupIndex);
            } else if (m_Duration <= 2) {
                date = NextDay(date);
                while (TDateTime::WeekDay(date) != m_PrimaryMatchDay &&
                       TDateTime::WeekDay(date) != m_SecondaryMatchDay && !SearchExhausted(steps, *this)) {
                    date = NextDay(date);
                }
            } else if (round % 2 == 0 || !twoDays) {
                // Without a distinct secondary day every round is a primary-day round, so two rounds
                // never share a day.
                date = NextDay(date, gapWeeks * 7);
                while (window.Holds(date.Month) && !SearchExhausted(steps, *this)) date = NextDay(date, 7);
                // With a gap of zero weeks the date has not moved and is already a primary day, so
                // the weekday search would stop at once and put two rounds on one day. One step
                // forward avoids that.
                if (round > 1 && TDateTime::Conv_Date2Julian(date) == lastRoundDay) date = NextDay(date);
                while (TDateTime::WeekDay(date) != m_PrimaryMatchDay && !SearchExhausted(steps, *this)) {
                    date = NextDay(date);
                }
            } else {
                // This search accepts the day it starts from, so the first round may fall on the
                // start date itself. Later odd rounds start from a primary day, which differs from
                // the secondary one here, and so move on.
                while (TDateTime::WeekDay(date) != m_SecondaryMatchDay && !SearchExhausted(steps, *this)) {
                    date = NextDay(date);
                }
            }
        },
        [&](int fixtureNo, const TDateTime& date, int round, int group, int a, int b, int) {
            if (a < 1 || b < 1) return;
            // Placeholder numbers start again at -1 in every group, so a qualifier's place is
            // known by its number together with the group.
            CreateDated(fixtureNo, date, round, group, 0, 0, -a, -b);
        });
    InsertFixtures(m_Id);
    return 0;
}

// ---- Groups of a continental club competition ----------------------------------------------------------

int TCompetition::CreateFixturesClubContinentalLeague()
{
    WriteLog("CreateFixturesClubContinentalLeague");
    const int qualifiers = GetNoofTeamsInRound(m_Id, 1);
    WriteLog("NoofQualifiers:" + Str(qualifiers));
    CreateFixturesTable(m_Id);
    CreateLeagueTable(m_Id);
    SelectClubsByContinentalComp(m_Id, 1);
    gFixtureList.clear();
    if (gClubList.empty()) return 0;
    // Missing clubs are made up with ids -1, -2 and so on, so the groups are laid out at full size
    // and the schedule has an entrant for every slot.
    for (int id = -1; static_cast<int>(gClubList.size()) < qualifiers; --id) TClub::CreateDummyClub(id);

    const int entrants = static_cast<int>(gClubList.size());
    TGroupLayout layout = LayoutFor(qualifiers, m_Groups);
    // The group size follows the expected qualifiers, but the extra places follow the clubs really
    // entered. With 32 qualifiers in 8 groups, 34 entrants make two groups of five. With 41, extra
    // would be 9 for 8 groups, so the layout is worked out again as one group of six and seven of
    // five.
    layout.extra = entrants - layout.perGroup * layout.groups;
    if (layout.extra >= layout.groups) {
        // More clubs entered than the feeders promise: share them all out.
        WriteLog("More entrants than qualifiers in " + m_Name + ": " + Str(entrants), LOG_ERROR);
        layout = LayoutFor(entrants, m_Groups);
    }
    WriteLog("leftoverTeams:" + Str(layout.extra));
    gClubSortMode = 0;
    SortClubList(gClubList);
    const TClubList clubs = DealIntoGroups(gClubList, layout);
    InsertLeagueRowsForClubs(m_Id, layout.perGroup, layout.extra, clubs);
    gDB.Query("BEGIN;");
    gDB.Query("DELETE FROM league" + Str(m_Id) + " WHERE clubid < 1");
    gDB.Query("END;");

    const int credits = 4 * MonthsOutsideWindow(*this);
    int rounds = (PaddedFirstGroup(layout) - 1) * m_Rounds;
    // Guards the division below, for instance when m_Rounds is 0.
    if (rounds < 1) rounds = 1;
    // The division is done in whole weeks before multiplying by seven, so a jump keeps the
    // weekday. Nine months give 36 weeks; a group of four with m_Rounds 2 has six rounds, so the
    // gap is 42 days. The first round gets this gap as well.
    const int gapDays = (credits / rounds) * 7;
    ScheduleGroups(*this, layout,
        [&](int round, int, TDateTime& date) {
            int steps = 0;
            date = NextDay(date, gapDays);
            // Without a gap the next round still needs a day of its own.
            if (gapDays == 0 && round > 1) date = NextDay(date);
            while ((TDateTime::WeekDay(date) != m_PrimaryMatchDay || IsDateInMidBreak(date, *this) != 0 ||
                    InternationalClash(date, *this) != 0) &&
                   !SearchExhausted(steps, *this)) {
                date = NextDay(date);
            }
        },
        [&](int fixtureNo, const TDateTime& date, int round, int group, int a, int b, int base) {
            if (a < 1 || b < 1) return;
            CreateDated(fixtureNo, date, round, group, 0, 0, clubs[base + a - 1]->m_Id, clubs[base + b - 1]->m_Id);
        });
    InsertFixtures(m_Id);
    return 0;
}

// ---- Knockout brackets ---------------------------------------------------------------------------------

int TCompetition::CreateFixturesInternationalKO()
{
    const int qualifiers = GetNoofTeamsInRound(m_Id, 1);
    CreateFixturesTable(m_Id);
    TDateTime date = GetCompetitionStartDate();
    gFixtureList.clear();
    int fixtureNo = 1;
    const int rounds = m_Rounds != 0 ? m_Rounds : GetNoofKORounds(qualifiers);
    const int legs = m_NoofLegs < 1 ? 1 : m_NoofLegs;
    int teams = qualifiers;
    for (int round = 1; round <= rounds; ++round) {
        for (int leg = 1; leg <= legs; ++leg) {
            // Stepping by two makes the ties -1 against -2, -3 against -4 and so on. The numbering
            // starts again in each round, where a number stands for a place in that round.
            for (int i = 1; i + 1 <= teams; i += 2) {
                int home = -i;
                int away = -(i + 1);
                if (leg == 2) {
                    std::swap(home, away);
                    date = NextDay(date, 7);
                } else if (i > 1 && i % 4 == 1) {
                    date = NextDay(date);  // two ties a day
                }
                CreateDated(fixtureNo, date, round, 0, KnockoutMatchType(m_NoofLegs, leg), leg, home, away);
                ++fixtureNo;
            }
        }
        teams /= 2;
        date = NextDay(date, 3);
    }
    InsertFixtures(m_Id);
    return 0;
}

int TCompetition::CreateFixturesClubKO()
{
    WriteLog("CreateFixturesClubKO:" + m_Name);
    const int qualifiers = GetNoofTeamsInRound(m_Id, 1);
    // A copy is needed because the list is global and is walked near the end of the method, after
    // other calls and while clubs are being selected.
    const auto places = gPromotionPlaceList;
    CreateFixturesTable(m_Id);
    TDateTime date = GetCompetitionStartDate();
    const int credits = 6 * MonthsOutsideWindow(*this);
    const int breakWeeks = m_MidBreakDuration;
    gFixtureList.clear();
    int fixtureNo = 1;
    const int rounds = m_Rounds != 0 ? m_Rounds : GetNoofKORounds(qualifiers);
    const int legs = m_NoofLegs < 1 ? 1 : m_NoofLegs;
    // Clubs that wait in round 2 leave round 1 just the ties that make round 2 a full bracket.
    const int byes = KnockoutByes(qualifiers, rounds);
    // Twelve qualifiers over four rounds have 4 byes, so 8 teams play 4 ties in round one. Four
    // winners and the four waiting clubs then make a round two of eight.
    int teams = qualifiers - byes;

    // A day is free if it lies outside the mid break and has no national-team or related
    // competition's fixture within two days. The tests stop at the first that fails, so the cheap
    // calendar test goes first.
    const auto dayFree = [this](const TDateTime& day) {
        return IsDateInMidBreak(day, *this) == 0 && InternationalClash(day, *this) == 0 &&
               CheckNearbyFixtureClash(day, *this) == 0;
    };
    for (int round = 1; round <= rounds; ++round) {
        for (int leg = 1; leg <= legs; ++leg) {
            for (int i = 1; i + 1 <= teams; i += 2) {
                // The day is looked for at the first tie, and the other ties of the leg share it.
                // A second leg also accepts the secondary day, so it can follow the first one
                // sooner.
                if (i == 1) {
                    int steps = 0;
                    if (leg == 1) {
                        if (round > 1) date = NextDay(date, ((credits - breakWeeks) / rounds) * 7);
                        do {
                            date = NextDay(date);
                        } while (!(TDateTime::WeekDay(date) == m_PrimaryMatchDay && dayFree(date)) &&
                                 !SearchExhausted(steps, *this));
                    } else {
                        do {
                            date = NextDay(date);
                        } while (!((TDateTime::WeekDay(date) == m_PrimaryMatchDay ||
                                    TDateTime::WeekDay(date) == m_SecondaryMatchDay) &&
                                   dayFree(date)) &&
                                 !SearchExhausted(steps, *this));
                    }
                }
                int home = -i;
                int away = -(i + 1);
                if (leg == 2) std::swap(home, away);
                CreateDated(fixtureNo, date, round, 0, KnockoutMatchType(m_NoofLegs, leg), leg, home, away);
                ++fixtureNo;
            }
        }
        // The waiting clubs join after round one alone; from then on the field simply halves.
        teams = round == 1 ? teams / 2 + byes : teams / 2;
        date = NextDay(date, 4);
    }

    // Clubs left over from an earlier selection would otherwise take places in this bracket.
    gClubList.clear();
    if (m_Locale == 1) {
        sqlite3_stmt* stmt =
            gDB.PrepareQuery("SELECT count() AS n FROM club WHERE continentalcompetition1 = " + Str(m_Id));
        const int count = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, "n") : 0;
        gDB.FinalizeQuery(stmt);
        WriteLog("My Count:" + Str(count));
        SelectClubsByContinentalComp(m_Id, 1);
    } else {
        for (const auto& place : places) {
            WriteLog("PromPlaceId:" + Str(place->m_Id));
            if (place->m_Place == CQUAL_ALL_TEAMS) {
                SelectClubsByDivision(place->m_ParentId, 0);
                WriteLog("SelectClubsByDivision");
            } else if (place->m_Place == CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS ||
                       place->m_Place == CQUAL_CLUBS_IN_CONTINENTAL_COMPS) {
                SelectClubsByCondition(place->m_ParentId, place->m_Place, 0);
                WriteLog("SelectClubsByCondition");
            }
        }
    }
    if (static_cast<int>(gClubList.size()) < qualifiers) {
        WriteLog("Not enough qualifiers. Creating dummy clubs.");
        while (static_cast<int>(gClubList.size()) < qualifiers) TClub::CreateDummyClub(0);
    }
    // This needs the whole bracket and the full club list, and it changes the fixtures in memory,
    // so it has to come before they are inserted.
    NumberKOPlaceholders(byes);
    InsertFixtures(m_Id);
    return 0;
}
