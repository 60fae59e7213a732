// The grid path finder: a best-first (A*) search between two cells of a cost grid, over a list of search
// nodes kept sorted by insertion. One finder serves the whole program; the dribblers share it.
#include "players/AStar.h"

#include <algorithm>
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
    const auto inside = [](int c, int d) { return c >= 0 && c < MapColumns && d >= 0 && d < MapRows; };
    if (!MapCells || !inside(sx, sy) || !inside(ex, ey)) return 0;
    const auto cell = [](int c, int d) { return MapCells[c * MapRows + d]; };
    if (cell(ex, ey) >= 1.0f) return 0;

    std::fill(NodeGrid.begin(), NodeGrid.end(), nullptr);
    size_t used = 0;
    auto newNode = [&](int c, int d) {
        TPath* node = &Pool[used++];
        *node = TPath{};
        node->X = c;
        node->Y = d;
        NodeGrid[size_t(c * MapRows + d)] = node;
        return node;
    };
    TPath* start = newNode(sx, sy);
    TPath* end = nullptr;
    const int neighbours = DiagonalMode == 0 ? 4 : 8;
    for (TPath* n = start; n && !end; n = n->After) {
        for (int k = 0; k < neighbours; ++k) {
            const int c = n->X + kStepX[k], d = n->Y + kStepY[k];
            if (!inside(c, d)) continue;
            const float v = cell(c, d);
            if (v >= 1.0f) continue;
            const bool diagonal = k >= 4;
            if (diagonal && DiagonalMode == 2 && (cell(c, n->Y) >= 1.0f || cell(n->X, d) >= 1.0f)) continue;
            // No draw for a noise of 0: it could only give 0.
            const float r = CostNoise > 0 ? RndF(0, CostNoise) : 0.0f;
            const float cost = diagonal ? n->Cost + (v + 0.1f + r) * Root2 : n->Cost + v + 0.1f + r;
            TPath* m = NodeGrid[size_t(c * MapRows + d)];
            if (m) {
                // A node keeps its place in the list when it finds a cheaper parent, even one already expanded.
                if (m->Cost > n->Cost + 0.1f + v * Root2 + CostNoise) {
                    m->Parent = n;
                    m->Cost = cost;
                }
                continue;
            }
            m = newNode(c, d);
            m->Parent = n;
            m->Cost = cost;
            m->Dist = DiagonalMode != 0 ? float((c - ex) * (c - ex) + (d - ey) * (d - ey)) / 240.0f
                                        : float(std::abs(c - ex) + std::abs(d - ey)) / 8.0f;
            const float sum = m->Cost + m->Dist;
            TPath* before = n;
            while (before->After && before->After->Cost + before->After->Dist <= sum) before = before->After;
            m->After = before->After;
            before->After = m;
            if (c == ex && d == ey) {
                end = m;
                break;
            }
        }
    }
    if (!end) return 0;

    // A later cheaper parent may close a loop in the chain: a walk longer than the grid has cells is one.
    const int limit = MapColumns * MapRows;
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
