// The dribbler's path search on the match's 28 by 56 grid: a typical dribble past ten opponents to the cell
// twenty yards ahead, and the worst case, the dribbler's own cell walled in so that the search runs through
// every reachable cell before it gives up.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <utility>

#include "players/AStar.h"

namespace {

constexpr int kColumns = 28, kRows = 56;
// Twenty yards along a pitch of 115 yards split into 56 rows.
constexpr int kRowsAhead = 20 * kRows / 115;
constexpr int kPlayerColumn = 14, kPlayerRow = 12;

std::array<float, kColumns * kRows> gGrid{};

void Wall(int column, int row) { gGrid[size_t(column * kRows + row)] = 1.0f; }

// The grid as the dribbler fills it: the border walled, and each outfield opponent's cell and the cell he is
// heading for.
void FillGrid(bool walledIn)
{
    gGrid.fill(0.0f);
    for (int c = 0; c < kColumns; ++c) {
        Wall(c, 0);
        Wall(c, kRows - 1);
    }
    for (int r = 0; r < kRows; ++r) {
        Wall(0, r);
        Wall(kColumns - 1, r);
    }
    // A back four and a midfield four ahead of him, two forwards behind; each has moved one cell.
    const std::pair<int, int> opponents[10] = {{14, 17}, {11, 19}, {17, 19}, {8, 20}, {20, 20},
                                               {13, 23}, {16, 23}, {10, 24}, {12, 9}, {18, 8}};
    for (const auto& [c, r] : opponents) {
        Wall(c, r);
        Wall(c, r + 1);
    }
    if (walledIn)
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (dc != 0 || dr != 0) Wall(kPlayerColumn + dc, kPlayerRow + dr);
}

void Search(benchmark::State& state, bool walledIn)
{
    FillGrid(walledIn);
    TPathfinder::SetMap(gGrid.data(), kColumns, kRows);
    TPathfinder::DiagonalMode = 1;
    TPathfinder::CostNoise = 0;
    int found = 0;
    // Searched from the target back to the dribbler, as the dribbler asks.
    for (auto _ : state) {
        found = TPathfinder::FindPath(kPlayerColumn, kPlayerRow + kRowsAhead, kPlayerColumn, kPlayerRow);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    state.counters["cells"] = TPathfinder::PathLength;
}

void TypicalDribble(benchmark::State& state) { Search(state, false); }
void WalledInDribbler(benchmark::State& state) { Search(state, true); }

} // namespace

BENCHMARK(TypicalDribble)->Unit(benchmark::kMicrosecond);
BENCHMARK(WalledInDribbler)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
