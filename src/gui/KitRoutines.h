// The kit's shared small routines: the nearest button in a direction for moving between buttons by keys or
// pad, the test of a span against the viewport, a list element by index, the frame counter and the 2D
// projection.
#pragma once
#include <iterator>
#include <memory>

#include "gui/Button.h"
#include "gui/Panel.h"

// The visible button nearest to (x, y); direction 0 any, 1 up, 2 right, 3 down, 4 left. The candidates are the
// panel's direct children, or without a panel those of every visible panel of the current screen. Null when
// none qualifies.
vex_TButtonPtr FindNearestButton(float x, float y, int direction, const vex_TPanelPtr& panel);

// 1 when x .. x + extent overlaps the viewport across and y .. y + extent overlaps it down.
int SpanInViewport(int x, int y, int extent);

// The element at index (from 0) of a list, or an empty one when index is outside it.
template <typename TList>
typename TList::value_type ListItemAt(const TList& list, int index)
{
    if (index < 0 || index >= int(list.size())) return typename TList::value_type();
    return *std::next(list.begin(), index);
}

// Frames counted over each whole second.
class vex_FPS {
public:
    // Once a frame.
    static int Update();
    // Frames of the last completed second.
    static int GetFPS();
    // Back to the state at start-up.
    static void Reset();
};

// width by height units fill the window, with the origin at its top-left corner.
void SetGuiProjection(int width, int height);
