// The grid path finder on small maps drawn as text: straight and diagonal paths by neighbour mode, walled end
// cells, a walled-in end, and a search from a cell to itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "players/AStar.h"

namespace {

// A map drawn row by row ('#' a wall, '.' free), kept column-major as the finder reads it.
struct TTextMap {
    int columns = 0, rows = 0;
    std::vector<float> cells;
    explicit TTextMap(const std::vector<std::string>& text)
    {
        rows = int(text.size());
        columns = int(text[0].size());
        cells.assign(size_t(columns * rows), 0.0f);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) cells[size_t(c * rows + r)] = text[size_t(r)][size_t(c)] == '#' ? 1.0f : 0.0f;
    }
    TTextMap(int c, int r) : columns(c), rows(r), cells(size_t(c * r), 0.0f) {}
    float At(int c, int r) const { return cells[size_t(c * rows + r)]; }
};

// Each step of the last path goes to a neighbour the mode allows, onto no wall, from the end to the start.
void ExpectWalkable(const TTextMap& map, int mode, int sx, int sy, int ex, int ey, const std::string& name)
{
    const std::vector<int>& cells = TPathfinder::PathCells;
    ASSERT_EQ(cells.size(), size_t(2 * TPathfinder::PathLength)) << name;
    ASSERT_GE(TPathfinder::PathLength, 2) << name;
    EXPECT_EQ(cells[0], ex) << name;
    EXPECT_EQ(cells[1], ey) << name;
    EXPECT_EQ(cells[cells.size() - 2], sx) << name;
    EXPECT_EQ(cells[cells.size() - 1], sy) << name;
    for (size_t n = 2; n < cells.size(); n += 2) {
        const int c = cells[n], r = cells[n + 1], pc = cells[n - 2], pr = cells[n - 1];
        const int dc = std::abs(c - pc), dr = std::abs(r - pr);
        EXPECT_TRUE(dc <= 1 && dr <= 1 && dc + dr > 0) << name << " step " << n / 2;
        if (mode == 0) {
            EXPECT_EQ(dc + dr, 1) << name << " step " << n / 2;
        }
        if (mode == 2 && dc + dr == 2) {
            EXPECT_TRUE(map.At(c, pr) < 1 && map.At(pc, r) < 1) << name << " cuts a corner at step " << n / 2;
        }
        if (n + 2 < cells.size()) {
            EXPECT_LT(map.At(c, r), 1.0f) << name << " walks through a wall";
        }
    }
}

class PathfinderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        TPathfinder::DiagonalMode = 1;
        TPathfinder::CostNoise = 0;
        TPathfinder::SetMap(nullptr, 0, 0);
    }
};

} // namespace

TEST_F(PathfinderTest, PathsByNeighbourModeAndWalls)
{
    struct TCase {
        const char* name;
        std::vector<std::string> map;  // empty: the open 28 by 56 grid
        int mode, sx, sy, ex, ey;
        int found, length;
    };
    const std::vector<std::string> corner = {
        "..........",
        ".#........",
        "#.........",
        "..........",
    };
    const std::vector<std::string> walledIn = {
        "..........",
        "...###....",
        "...#.#....",
        "...###....",
        "..........",
    };
    const std::vector<std::string> detour = {
        "..........",
        "....#.....",
        "....#.....",
        "....#.....",
        "..........",
    };
    const std::vector<TCase> cases = {
        {"straight along the open grid", {}, 1, 5, 5, 5, 10, 1, 6},
        {"diagonal across the open grid", {}, 1, 0, 0, 3, 3, 1, 4},
        {"four neighbours go round the corner", {}, 0, 0, 0, 3, 3, 1, 7},
        {"eight neighbours step between walls touching at a corner", corner, 1, 0, 1, 1, 2, 1, 2},
        {"no corner cutting refuses that step and goes round", corner, 2, 0, 1, 1, 2, 1, 7},
        {"a wall in the way is walked round", detour, 1, 2, 2, 6, 2, 1, 5},
        {"a walled end cell next to the start", walledIn, 1, 3, 0, 3, 1, 0, 0},
        {"a walled-in end cell", walledIn, 1, 0, 0, 4, 2, 0, 0},
        {"a walled start cell is still searched from", walledIn, 1, 3, 1, 0, 1, 1, 4},
    };
    for (const TCase& c : cases) {
        const TTextMap map = c.map.empty() ? TTextMap(28, 56) : TTextMap(c.map);
        TPathfinder::SetMap(map.cells.data(), map.columns, map.rows);
        TPathfinder::DiagonalMode = c.mode;
        TPathfinder::CostNoise = 0;
        EXPECT_EQ(TPathfinder::FindPath(c.sx, c.sy, c.ex, c.ey), c.found) << c.name;
        EXPECT_EQ(TPathfinder::PathLength, c.length) << c.name;
        if (c.found) ExpectWalkable(map, c.mode, c.sx, c.sy, c.ex, c.ey, c.name);
        else EXPECT_TRUE(TPathfinder::PathCells.empty()) << c.name;
    }
}

TEST_F(PathfinderTest, TheStraightPathListsItsCellsFromTheEndBackToTheStart)
{
    const TTextMap map(28, 56);
    TPathfinder::SetMap(map.cells.data(), map.columns, map.rows);
    ASSERT_EQ(TPathfinder::FindPath(5, 5, 5, 10), 1);
    EXPECT_EQ(TPathfinder::PathCells, (std::vector<int>{5, 10, 5, 9, 5, 8, 5, 7, 5, 6, 5, 5}));
}

TEST_F(PathfinderTest, ASearchFromACellToItselfSucceedsWithAnEmptyPathNeverTheLastOne)
{
    const TTextMap map(28, 56);
    TPathfinder::SetMap(map.cells.data(), map.columns, map.rows);
    ASSERT_EQ(TPathfinder::FindPath(2, 2, 2, 8), 1);
    ASSERT_EQ(TPathfinder::PathLength, 7);
    EXPECT_EQ(TPathfinder::FindPath(4, 4, 4, 4), 1);
    EXPECT_EQ(TPathfinder::PathLength, 0);
    EXPECT_TRUE(TPathfinder::PathCells.empty());
}

TEST_F(PathfinderTest, TheGridIsHeldSoLaterWallsCountAndCellsOffTheGridFindNothing)
{
    TTextMap map(10, 10);
    TPathfinder::SetMap(map.cells.data(), map.columns, map.rows);
    ASSERT_EQ(TPathfinder::FindPath(0, 0, 5, 5), 1);
    map.cells[size_t(5 * map.rows + 5)] = 1.0f;
    EXPECT_EQ(TPathfinder::FindPath(0, 0, 5, 5), 0);
    EXPECT_EQ(TPathfinder::FindPath(0, 0, 10, 5), 0);
    EXPECT_EQ(TPathfinder::FindPath(-1, 0, 3, 3), 0);
}

TEST_F(PathfinderTest, CostNoiseBendsThePathButASeedRepeatsIt)
{
    const TTextMap map(28, 56);
    TPathfinder::SetMap(map.cells.data(), map.columns, map.rows);
    TPathfinder::CostNoise = 0.5f;
    SeedRnd(7);
    ASSERT_EQ(TPathfinder::FindPath(3, 3, 20, 40), 1);
    ExpectWalkable(map, 1, 3, 3, 20, 40, "noisy");
    const std::vector<int> first = TPathfinder::PathCells;
    SeedRnd(7);
    ASSERT_EQ(TPathfinder::FindPath(3, 3, 20, 40), 1);
    EXPECT_EQ(TPathfinder::PathCells, first);
}
