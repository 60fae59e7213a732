// The grid path finder: a best-first (A*) search between two cells of a cost grid, over a list of search
// nodes kept sorted by insertion. One finder serves the whole program; the dribblers share it.
#pragma once
#include <vector>

// One search node: its cell, the node it was reached from, its cost from the start, its estimate to the end,
// and the next node of the sorted list.
struct TPath {
    int X = 0, Y = 0;
    TPath* Parent = nullptr;
    float Cost = 0;
    float Dist = 0;
    TPath* After = nullptr;
    // Cost + Dist, the key the list is sorted by, kept with every change of Cost.
    float Sum = 0;
};

class TPathfinder {
public:
    // Cell (column, row) costs MapCells[column * MapRows + row]: 1.0 or more is a wall, less adds to a step.
    // Held, not copied: the caller's later changes are seen by every search.
    static const float* MapCells;
    static int MapColumns, MapRows;
    // 0 four neighbours; 1 eight; 2 eight, but no diagonal step past a wall.
    static int DiagonalMode;
    // The upper bound of the random amount added to each step's cost; 0 gives the same path every time.
    static float CostNoise;
    // The last path found: its cell count (0 after a failed search) and its column, row pairs, the search's
    // end cell first and its start cell last.
    static int PathLength;
    static std::vector<int> PathCells;
    static constexpr float Root2 = 1.4142f;

    // Keeps the grid and its size. Returns 0.
    static int SetMap(const float* cells, int columns, int rows);
    // 1 when a path from the start cell to the end cell was found, else 0. Start equal to end answers 1 with
    // an empty path.
    static int FindPath(int sx, int sy, int ex, int ey);

private:
    // The node of each cell reached by the running search, null elsewhere; a search leaves it all null.
    static std::vector<TPath*> NodeGrid;
    // The nodes of a search: one a cell at most, so the pool never grows once it has the grid's size.
    static std::vector<TPath> Pool;
};
