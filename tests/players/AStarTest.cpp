// The grid path finder on small maps drawn as text: straight and diagonal paths by neighbour mode, walled end
// cells, a walled-in end, and a search from a cell to itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "players/AStar.h"

namespace {

// A map drawn row by row ('#' a wall, '.' free), kept column-major as the finder reads it.
struct TTextMap {
    int columns = 0, rows = 0;
    // A cell at 1 or more is a wall. Anything lower is the extra cost of stepping onto it, added
    // to the 0.1 that a step costs anyway.
    std::vector<float> cells;
    // The width comes from the first row, so the text needs at least one row and every later row
    // must be as wide as the first.
    explicit TTextMap(const std::vector<std::string>& text)
    {
        rows = int(text.size());
        columns = int(text[0].size());
        cells.assign(size_t(columns * rows), 0.0f);
        // Cells of one column lie together: with 4 rows, column 1 row 2 goes to 1 * 4 + 2 = 6.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                cells[size_t(c * rows + r)] = text[size_t(r)][size_t(c)] == '#' ? 1.0f : 0.0f;
    }
    TTextMap(int c, int r) : columns(c), rows(r), cells(size_t(c * r), 0.0f) {}
    // No range check here; callers test the column and row first.
    float At(int c, int r) const { return cells[size_t(c * rows + r)]; }
};

// Each step of the last path goes to a neighbour the mode allows, onto no wall, from the end to the start.
void ExpectWalkable(const TTextMap& map, int mode, int sx, int sy, int ex, int ey, const std::string& name)
{
    const std::vector<int>& cells = TPathfinder::PathCells;
    // A path holds two ints per cell, column then row. The two asserts end this helper early, so
    // the indexing below never runs on an empty path.
    ASSERT_EQ(cells.size(), size_t(2 * TPathfinder::PathLength)) << name;
    ASSERT_GE(TPathfinder::PathLength, 2) << name;
    EXPECT_EQ(cells[0], ex) << name;
    EXPECT_EQ(cells[1], ey) << name;
    EXPECT_EQ(cells[cells.size() - 2], sx) << name;
    EXPECT_EQ(cells[cells.size() - 1], sy) << name;
    for (size_t n = 2; n < cells.size(); n += 2) {
        const int c = cells[n], r = cells[n + 1], pc = cells[n - 2], pr = cells[n - 1];
        const int dc = std::abs(c - pc), dr = std::abs(r - pr);
        // The sum above 0 rules out a step that stays on its cell.
        EXPECT_TRUE(dc <= 1 && dr <= 1 && dc + dr > 0) << name << " step " << n / 2;
        if (mode == 0) {
            EXPECT_EQ(dc + dr, 1) << name << " step " << n / 2;
        }
        // A diagonal in mode 2 needs both cells beside it free. Between (1,2) and (0,1) these are
        // (0,2) and (1,1).
        if (mode == 2 && dc + dr == 2) {
            EXPECT_TRUE(map.At(c, pr) < 1 && map.At(pc, r) < 1) << name << " cuts a corner at step " << n / 2;
        }
        // The last pair is the start cell, which is left out because a search may begin on a wall.
        if (n + 2 < cells.size()) {
            EXPECT_LT(map.At(c, r), 1.0f) << name << " walks through a wall";
        }
    }
}

// The search as plainly written: a fresh node for each cell reached, each new node placed by walking the
// sorted list on from the node being expanded. Sets path to the cells from the end back to the start.
int PlainSearch(const TTextMap& map, int mode, float noise, int sx, int sy, int ex, int ey, std::vector<int>& path)
{
    struct TNode {
        int x, y;
        TNode* parent;
        float cost, dist;
        TNode* after;
    };
    // Cleared before any return, so a failed search and a search from a cell to itself both leave
    // it empty.
    path.clear();
    // This comes before the range and wall tests, so equal cells give 1 wherever they lie.
    if (sx == ex && sy == ey) return 1;
    const auto inside = [&](int c, int d) { return c >= 0 && c < map.columns && d >= 0 && d < map.rows; };
    if (!inside(sx, sy) || !inside(ex, ey) || map.At(ex, ey) >= 1.0f) return 0;
    std::vector<TNode> nodes;
    // The grid, the parents and the list all keep pointers into this vector, so it must not
    // reallocate. A cell gets at most one node, so one slot per cell is enough.
    nodes.reserve(map.cells.size());
    std::vector<TNode*> grid(map.cells.size(), nullptr);
    const auto add = [&](int c, int d) {
        nodes.push_back(TNode{c, d, nullptr, 0, 0, nullptr});
        return grid[size_t(c * map.rows + d)] = &nodes.back();
    };
    // The four straight neighbours come first and the diagonals after them, so mode 0 stops at 4
    // and k >= 4 means a diagonal. The order also settles ties and which neighbour gets which
    // noise draw.
    const int stepX[8] = {1, 0, -1, 0, 1, -1, -1, 1}, stepY[8] = {0, 1, 0, -1, 1, 1, -1, -1};
    TNode* end = nullptr;
    for (TNode* n = add(sx, sy); n && !end; n = n->after) {
        for (int k = 0; k < (mode == 0 ? 4 : 8); ++k) {
            const int c = n->x + stepX[k], d = n->y + stepY[k];
            if (!inside(c, d) || map.At(c, d) >= 1.0f) continue;
            if (k >= 4 && mode == 2 && (map.At(c, n->y) >= 1.0f || map.At(n->x, d) >= 1.0f)) continue;
            // The draw is made before looking whether the cell was reached already, so known cells
            // use up a number too. Moving it would shift all later draws.
            const float v = map.At(c, d), r = noise > 0 ? RndF(0, noise) : 0.0f;
            const float cost = k >= 4 ? n->cost + (v + 0.1f + r) * TPathfinder::Root2 : n->cost + v + 0.1f + r;
            // A known cell may get a new parent and cost but keeps its place in the list, and
            // costs already worked out from it stay as they were.
            if (TNode* m = grid[size_t(c * map.rows + d)]) {
                if (m->cost > n->cost + 0.1f + v * TPathfinder::Root2 + noise) m->parent = n, m->cost = cost;
                continue;
            }
            TNode* m = add(c, d);
            m->parent = n;
            m->cost = cost;
            // The estimate sets the order of expansion and so the path found. From (0,0) to (3,3)
            // it is 18 / 240 = 0.075 with diagonals and 6 / 8 = 0.75 without.
            m->dist = mode != 0 ? float((c - ex) * (c - ex) + (d - ey) * (d - ey)) / 240.0f
                                : float(std::abs(c - ex) + std::abs(d - ey)) / 8.0f;
            // Nodes up to n are already expanded, so the walk starts at n. The <= puts a new node
            // behind those with an equal sum, so ties are expanded in the order they were added.
            TNode* before = n;
            while (before->after && before->after->cost + before->after->dist <= m->cost + m->dist) before = before->after;
            m->after = before->after;
            before->after = m;
            // The search ends when the end cell is first reached, not when its turn in the list
            // comes, so its remaining neighbours draw no noise.
            if (c == ex && d == ey) {
                end = m;
                break;
            }
        }
    }
    // A chain longer than the number of cells means the parents form a loop. Counting first keeps
    // the copy below from running forever; the result is then 0.
    size_t length = 0;
    for (const TNode* node = end; node && length <= map.cells.size(); node = node->parent) ++length;
    if (!end || length > map.cells.size()) return 0;
    for (const TNode* node = end; node; node = node->parent) path.insert(path.end(), {node->x, node->y});
    return 1;
}

class PathfinderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The finder's settings are static and outlive a test. Tests that set no mode rely on
        // finding 1 here.
        TPathfinder::DiagonalMode = 1;
        TPathfinder::CostNoise = 0;
        // The test's map is gone by now, so the finder must let go of its cells.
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
        // The length counts cells with both ends: rows 5 to 10 make 6.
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
    // Cells are given as column, row. The refused corner step becomes (0,1), (0,0), (1,0), (2,0),
    // (2,1), (2,2), (1,2), which is 7 cells.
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
    // A zigzag could also use 6 cells, but its diagonals cost more, so the exact list can be
    // expected.
    EXPECT_EQ(TPathfinder::PathCells, (std::vector<int>{5, 10, 5, 9, 5, 8, 5, 7, 5, 6, 5, 5}));
}

TEST_F(PathfinderTest, ASearchFromACellToItselfSucceedsWithAnEmptyPathNeverTheLastOne)
{
    const TTextMap map(28, 56);
    TPathfinder::SetMap(map.cells.data(), map.columns, map.rows);
    // This leaves a path of 7 cells behind, which the next search has to clear.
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
    // SetMap is not called again: the finder reads the caller's cells, so the new wall counts at
    // once.
    map.cells[size_t(5 * map.rows + 5)] = 1.0f;
    EXPECT_EQ(TPathfinder::FindPath(0, 0, 5, 5), 0);
    // Columns run from 0 to 9, so 10 is the first one outside.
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
    // A copy, because the next search replaces PathCells.
    const std::vector<int> first = TPathfinder::PathCells;
    SeedRnd(7);
    ASSERT_EQ(TPathfinder::FindPath(3, 3, 20, 40), 1);
    EXPECT_EQ(TPathfinder::PathCells, first);
}

TEST_F(PathfinderTest, EverySearchOfASeriesFindsThePathOfThePlainSearch)
{
    // Maps of many sizes and wall densities with some partly costly cells, in every mode, with and without
    // noise; each map serves several searches with cells changed between them, so that what one search
    // leaves behind would show in the next.
    std::mt19937 gen(2010);
    for (int t = 0; t < 300; ++t) {
        TTextMap map(3 + int(gen() % 30), 3 + int(gen() % 60));
        const int walls = int(gen() % 45);
        const auto roll = [&] {
            const int r = int(gen() % 100);
            // With walls at 20, rolls 0 to 19 give a wall, 20 to 34 a cost from 0 to 0.99, and the
            // rest a free cell.
            return r < walls ? 1.0f : (r < walls + 15 ? float(gen() % 100) / 100.0f : 0.0f);
        };
        for (float& cell : map.cells) cell = roll();
        TPathfinder::SetMap(map.cells.data(), map.columns, map.rows);
        for (int search = 0; search < 4; ++search) {
            const std::string name = "map " + std::to_string(t) + " search " + std::to_string(search);
            for (int n = 0; n < 5; ++n) map.cells[gen() % map.cells.size()] = roll();
            const int mode = int(gen() % 3);
            const float noise = gen() % 4 == 0 ? 0.3f : 0.0f;
            // Both ends may fall on a wall or on the same cell, so failures and empty paths are
            // compared as well.
            const int sx = int(gen() % unsigned(map.columns)), sy = int(gen() % unsigned(map.rows));
            const int ex = int(gen() % unsigned(map.columns)), ey = int(gen() % unsigned(map.rows));
            std::vector<int> expected;
            SeedRnd(uint64_t(t));
            const int found = PlainSearch(map, mode, noise, sx, sy, ex, ey, expected);
            // The number that follows the plain search's draws. After the same seed the finder
            // must leave the generator at this very point, which the last check of the loop tests.
            const double nextDraw = Rnd(0, 1);
            TPathfinder::DiagonalMode = mode;
            TPathfinder::CostNoise = noise;
            SeedRnd(uint64_t(t));
            ASSERT_EQ(TPathfinder::FindPath(sx, sy, ex, ey), found) << name;
            ASSERT_EQ(TPathfinder::PathCells, expected) << name;
            EXPECT_EQ(TPathfinder::PathLength, int(expected.size() / 2)) << name;
            EXPECT_EQ(Rnd(0, 1), nextDraw) << name << " draws as many numbers";
        }
    }
}
