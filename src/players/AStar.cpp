// The grid path finder: a best-first (A*) search between two cells of a cost grid, over a list of search
// nodes kept sorted by insertion. One finder serves the whole program; the dribblers share it.
#include "players/AStar.h"

#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "platform/Random.h"

const float* TPathfinder::MapCells = nullptr;
int TPathfinder::MapColumns = 0;
int TPathfinder::MapRows = 0;
int TPathfinder::DiagonalMode = 1;
float TPathfinder::CostNoise = 0;
int TPathfinder::PathLength = 0;
std::vector<int> TPathfinder::PathCells;
std::vector<TPath*> TPathfinder::NodeGrid;
std::vector<TPath> TPathfinder::Pool;

namespace {

// The neighbours in the order they are tried: the four straight steps, then the four diagonals.
const int kStepX[8] = {1, 0, -1, 0, 1, -1, -1, 1};
const int kStepY[8] = {0, 1, 0, -1, 1, 1, -1, -1};

} // namespace

int TPathfinder::SetMap(const float* cells, int columns, int rows)
{
    MapCells = cells;
    MapColumns = columns > 0 ? columns : 0;
    MapRows = rows > 0 ? rows : 0;
    const size_t count = size_t(MapColumns) * size_t(MapRows);
    NodeGrid.assign(count, nullptr);
    Pool.assign(count, TPath{});
    return 0;
}

int TPathfinder::FindPath(int sx, int sy, int ex, int ey)
{
    PathLength = 0;
    PathCells.clear();
    if (sx == ex && sy == ey) return 1;
    // The grid read into locals: the nodes' stores cannot then be taken for changes of it.
    const float* const cells = MapCells;
    const int columns = MapColumns, rows = MapRows, mode = DiagonalMode;
    const float noise = CostNoise;
    const auto inside = [columns, rows](int c, int d) { return c >= 0 && c < columns && d >= 0 && d < rows; };
    if (!cells || !inside(sx, sy) || !inside(ex, ey)) return 0;
    if (cells[ex * rows + ey] >= 1.0f) return 0;

    if (NodeGrid.size() < size_t(columns) * size_t(rows)) SetMap(cells, columns, rows);
    TPath** const grid = NodeGrid.data();
    TPath* const pool = Pool.data();
    size_t used = 0;
    // Only the cells this search reached are cleared again, whichever way it ends.
    struct TClearReached {
        TPath** grid;
        const TPath* pool;
        const size_t& used;
        int rows;
        ~TClearReached()
        {
            for (size_t i = 0; i < used; ++i) grid[pool[i].X * rows + pool[i].Y] = nullptr;
        }
    } clearReached{grid, pool, used, rows};
    auto newNode = [&](int c, int d, int i) {
        TPath* node = &pool[used++];
        *node = TPath{};
        node->X = c;
        node->Y = d;
        grid[i] = node;
        return node;
    };
    TPath* start = newNode(sx, sy, sx * rows + sy);
    TPath* end = nullptr;
    const int neighbours = mode == 0 ? 4 : 8;
    int offset[8];
    for (int k = 0; k < 8; ++k) offset[k] = kStepX[k] * rows + kStepY[k];
    // The nodes placed while n is expanded. Every node from n up to one of them has a key no greater than its
    // own, as long as no key changes: a node with a key at least as great is placed by walking on from there.
    TPath* placed[8];
    int placedCount = 0;
    for (TPath* n = start; n && !end; n = n->After) {
        placedCount = 0;
        const int ni = n->X * rows + n->Y;
        const bool interior = n->X > 0 && n->X < columns - 1 && n->Y > 0 && n->Y < rows - 1;
        for (int k = 0; k < neighbours; ++k) {
            if (!interior && !inside(n->X + kStepX[k], n->Y + kStepY[k])) continue;
            const int i = ni + offset[k];
            const float v = cells[i];
            if (v >= 1.0f) continue;
            const bool diagonal = k >= 4;
            if (diagonal && mode == 2 && (cells[ni + kStepX[k] * rows] >= 1.0f || cells[ni + kStepY[k]] >= 1.0f))
                continue;
            // No draw for a noise of 0: it could only give 0.
            const float r = noise > 0 ? RndF(0, noise) : 0.0f;
            TPath* m = grid[i];
            if (m) {
                // A node keeps its place in the list when it finds a cheaper parent, even one already expanded.
                if (m->Cost > n->Cost + 0.1f + v * Root2 + noise) {
                    m->Parent = n;
                    m->Cost = diagonal ? n->Cost + (v + 0.1f + r) * Root2 : n->Cost + v + 0.1f + r;
                    m->Sum = m->Cost + m->Dist;
                    placedCount = 0;
                }
                continue;
            }
            const int c = n->X + kStepX[k], d = n->Y + kStepY[k];
            m = newNode(c, d, i);
            m->Parent = n;
            m->Cost = diagonal ? n->Cost + (v + 0.1f + r) * Root2 : n->Cost + v + 0.1f + r;
            m->Dist = mode != 0 ? float((c - ex) * (c - ex) + (d - ey) * (d - ey)) / 240.0f
                                : float(std::abs(c - ex) + std::abs(d - ey)) / 8.0f;
            const float sum = m->Cost + m->Dist;
            m->Sum = sum;
            // Of the placed nodes with keys not above this one, the one with the greatest lies farthest along.
            TPath* before = n;
            for (int p = 0; p < placedCount; ++p)
                if (placed[p]->Sum <= sum && (before == n || placed[p]->Sum >= before->Sum)) before = placed[p];
            while (before->After && before->After->Sum <= sum) before = before->After;
            m->After = before->After;
            before->After = m;
            placed[placedCount++] = m;
            if (c == ex && d == ey) {
                end = m;
                break;
            }
        }
    }
    if (!end) return 0;

    // A later cheaper parent may close a loop in the chain: a walk longer than the grid has cells is one.
    const int limit = columns * rows;
    int length = 0;
    for (const TPath* node = end; node; node = node->Parent) {
        if (++length > limit) {
            WriteLog("TPathfinder.FindPath: the path back from " + std::to_string(ex) + "," + std::to_string(ey) +
                     " does not reach the start");
            return 0;
        }
    }
    PathLength = length;
    PathCells.reserve(size_t(2 * length));
    for (const TPath* node = end; node; node = node->Parent) {
        PathCells.push_back(node->X);
        PathCells.push_back(node->Y);
    }
    return 1;
}
