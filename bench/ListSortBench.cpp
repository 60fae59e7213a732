// The list sort: a squad-sized and a world-sized list of shared persons by rating, by comparison and by key.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/ListSort.h"
#include "platform/Random.h"

namespace {

// Compares two ways to sort a list of shared pointers by rating: SortList with a comparison
// function and SortListByKey with a function that reads the key. MakeList uses a fixed seed, so
// both get the same ratings for the same count.
struct TEntry {
    int m_Rating = 0;
};

std::vector<std::shared_ptr<TEntry>> MakeList(int count)
{
    TRandom random(7);
    std::vector<std::shared_ptr<TEntry>> list;
    // With 100 possible ratings, the 20000-entry list is bound to hold many equal ones.
    for (int i = 0; i < count; ++i) list.push_back(std::make_shared<TEntry>(TEntry{random.Rand(1, 100)}));
    return list;
}

} // namespace

static void BM_SortByComparison(benchmark::State& state)
{
    const auto list = MakeList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each iteration needs an unsorted list again. The copy shares the entries, and its cost
        // is part of the time in both benchmarks.
        auto sorted = list;
        SortList(sorted, [](const auto& a, const auto& b) { return a->m_Rating > b->m_Rating ? 1 : -1; }, false);
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortByComparison)->Arg(30)->Arg(20000);

static void BM_SortByKey(benchmark::State& state)
{
    const auto list = MakeList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto sorted = list;
        SortListByKey(sorted, [](const std::shared_ptr<TEntry>& entry) { return entry->m_Rating; });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortByKey)->Arg(30)->Arg(20000);

BENCHMARK_MAIN();
