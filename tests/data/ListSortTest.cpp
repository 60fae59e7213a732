// The list sort: stable orders both ways, the game's one-sided ties, contradictory comparisons, keys read once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ListSort.h"
#include "platform/Random.h"

namespace {

struct TEntry {
    int m_Id = 0;
    int m_Rating = 0;
    std::string m_Name;
};
using TEntryList = std::vector<std::shared_ptr<TEntry>>;

TEntryList MakeSquad(int count, int ratings, uint64_t seed)
{
    TRandom random(seed);
    TEntryList squad;
    for (int id = 1; id <= count; ++id) {
        squad.push_back(std::make_shared<TEntry>(TEntry{id, random.Rand(1, ratings), "p" + std::to_string(id % 7)}));
    }
    return squad;
}

std::vector<int> Ids(const TEntryList& list)
{
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry->m_Id);
    return ids;
}

// The order a correct stable sort gives, worked out with the standard library's strict ordering.
std::vector<int> StableOrder(TEntryList list, bool ascending)
{
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return ascending ? a->m_Rating < b->m_Rating : a->m_Rating > b->m_Rating;
    });
    return Ids(list);
}

int CompareRatings(const std::shared_ptr<TEntry>& a, const std::shared_ptr<TEntry>& b)
{
    return a->m_Rating - b->m_Rating;
}

// Equal ratings answer "less" both ways, as the game's rating sorts do.
int CompareRatingsNeverEqual(const std::shared_ptr<TEntry>& a, const std::shared_ptr<TEntry>& b)
{
    return a->m_Rating > b->m_Rating ? 1 : -1;
}

} // namespace

TEST(ListSort, EqualRatingsKeepTheirSquadOrderAscendingAndDescending)
{
    for (int count : {0, 1, 2, 3, 7, 64, 100, 1000}) {
        const TEntryList squad = MakeSquad(count, 5, 11 + count);
        for (bool ascending : {true, false}) {
            TEntryList sorted = squad;
            SortList(sorted, CompareRatings, ascending);
            EXPECT_EQ(Ids(sorted), StableOrder(squad, ascending))
                << count << (ascending ? " ascending" : " descending");
        }
    }
}

TEST(ListSort, RatingsThatNeverTieKeepTiesInOrderAscendingAndReverseThemDescending)
{
    for (int count : {2, 5, 33, 500}) {
        const TEntryList squad = MakeSquad(count, 4, 5 + count);
        TEntryList ascending = squad;
        SortList(ascending, CompareRatingsNeverEqual, true);
        EXPECT_EQ(Ids(ascending), StableOrder(squad, true)) << count;

        // Descending, persons of equal rating come out in the reverse of their order before the sort.
        TEntryList descending = squad;
        SortList(descending, CompareRatingsNeverEqual, false);
        TEntryList reversed(squad.rbegin(), squad.rend());
        EXPECT_EQ(Ids(descending), StableOrder(reversed, false)) << count;
    }

    TEntryList allLess = MakeSquad(50, 1, 3);
    SortList(allLess, [](const auto&, const auto&) { return -1; }, false);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(allLess[i]->m_Id, 50 - i);
}

TEST(ListSort, AComparisonThatContradictsItselfStillGivesOneFixedPermutation)
{
    // Each pair answers from a hash of both ids, so a before b and b before a can both hold and no order is
    // transitive; the sort must neither crash nor lose, repeat or vary its elements.
    auto contradictory = [](const std::shared_ptr<TEntry>& a, const std::shared_ptr<TEntry>& b) {
        const uint32_t hash = static_cast<uint32_t>(a->m_Id) * 2654435761u ^ static_cast<uint32_t>(b->m_Id) * 40503u;
        return static_cast<int>(hash % 3) - 1;
    };
    const TEntryList squad = MakeSquad(2000, 100, 17);
    for (bool ascending : {true, false}) {
        TEntryList first = squad, second = squad;
        SortList(first, contradictory, ascending);
        SortList(second, contradictory, ascending);
        EXPECT_EQ(Ids(first), Ids(second));
        std::vector<int> ids = Ids(first);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, Ids(squad));
    }
}

TEST(ListSort, EachPairIsComparedAtMostOnceAndNoEntryWithItself)
{
    const int count = 1000;
    const TEntryList squad = MakeSquad(count, 30, 23);
    std::map<std::pair<int, int>, int> asked;
    long comparisons = 0;
    TEntryList sorted = squad;
    SortList(sorted, [&](const auto& a, const auto& b) {
        EXPECT_NE(a->m_Id, b->m_Id);
        ++asked[{std::min(a->m_Id, b->m_Id), std::max(a->m_Id, b->m_Id)}];
        ++comparisons;
        return CompareRatings(a, b);
    });
    for (const auto& [pair, times] : asked) EXPECT_EQ(times, 1) << pair.first << " " << pair.second;
    EXPECT_LE(comparisons, count * 10L);  // n log2 n for n = 1000
    EXPECT_EQ(Ids(sorted), StableOrder(squad, true));
}

TEST(ListSort, AKeyIsWorkedOutOncePerEntryInListOrderBeforeTheMerge)
{
    const TEntryList squad = MakeSquad(300, 1, 29);
    std::vector<int> keyedIds;
    TRandom draws(99);
    std::map<int, int> keyOfId;
    TEntryList sorted = squad;
    // A random draw per entry, as the draw-order sorts make: asking twice would change the order.
    SortListByKey(sorted, [&](const std::shared_ptr<TEntry>& entry) {
        keyedIds.push_back(entry->m_Id);
        const int key = draws.Rand(1, 10);
        keyOfId[entry->m_Id] = key;
        return key;
    });
    EXPECT_EQ(keyedIds, Ids(squad));
    for (size_t i = 1; i < sorted.size(); ++i) {
        const int previous = keyOfId[sorted[i - 1]->m_Id], current = keyOfId[sorted[i]->m_Id];
        ASSERT_LE(previous, current);
        if (previous == current) {
            EXPECT_LT(sorted[i - 1]->m_Id, sorted[i]->m_Id);
        }
    }
}

TEST(ListSort, KeysMergeByTheirOwnComparisonInEitherDirection)
{
    const TEntryList squad = MakeSquad(200, 50, 31);
    // Names held by reference, compared as text; ties keep the squad order.
    TEntryList byName = squad;
    SortListByKey(byName, [](const std::shared_ptr<TEntry>& entry) -> const std::string& { return entry->m_Name; });
    TEntryList expected = squad;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a->m_Name < b->m_Name; });
    EXPECT_EQ(Ids(byName), Ids(expected));

    // A key comparison with the game's one-sided ties reverses equal keys under a descending sort.
    TEntryList byRating = squad;
    SortListByKey(
        byRating, [](const std::shared_ptr<TEntry>& entry) { return entry->m_Rating; },
        [](int a, int b) { return a > b ? 1 : -1; }, false);
    TEntryList reversed(squad.rbegin(), squad.rend());
    EXPECT_EQ(Ids(byRating), StableOrder(reversed, false));

    TEntryList empty;
    SortListByKey(empty, [](const std::shared_ptr<TEntry>& entry) { return entry->m_Rating; });
    EXPECT_TRUE(empty.empty());
}

TEST(ListSort, PlainRecordsSortByValueWithoutADefaultConstructor)
{
    struct TRow {
        explicit TRow(int points, int order) : m_Points(points), m_Order(order) {}
        int m_Points;
        int m_Order;
    };
    std::vector<TRow> rows;
    for (int i = 0; i < 9; ++i) rows.emplace_back(i % 3, i);
    SortList(rows, [](const TRow& a, const TRow& b) { return b.m_Points - a.m_Points; });
    std::vector<int> orders;
    for (const TRow& row : rows) orders.push_back(row.m_Order);
    EXPECT_EQ(orders, (std::vector<int>{2, 5, 8, 1, 4, 7, 0, 3, 6}));
    SortListByKey(rows, [](const TRow& row) { return row.m_Order; });
    EXPECT_EQ(rows.front().m_Order, 0);
    EXPECT_EQ(rows.back().m_Order, 8);
}
