// The kit's shared small routines: button navigation, the viewport test, the frame counter and the 2D
// projection.
#include "gui/KitRoutines.h"

#include <cmath>

#include "gui/GuiManager.h"
#include "gui/Screen.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"

namespace {

// Picks a button for directional movement, tests spans against the viewport, measures the frame
// rate and sets the projection. The frame rate state lives in one function-local counter that the
// vex_FPS functions share: Update advances it, GetFPS reads the last stored rate and Reset starts
// it afresh.
struct TFrameCounter {
    int frames = 0;
    int rate = 0;
    int64_t due = 0;
};

TFrameCounter& FrameCounter()
{
    static TFrameCounter counter;
    return counter;
}

}  // namespace

vex_TButtonPtr FindNearestButton(float x, float y, int direction, const vex_TPanelPtr& panel)
{
    std::vector<vex_TGadgetPtr> candidates;
    // A panel passed in is searched even when it is hidden; the hidden test applies only to the
    // screen's own panels.
    if (panel) {
        candidates = panel->gChildren;
    } else if (vex_TScreenPtr screen = vex_GUI::CurrentScreen()) {
        for (const vex_TPanelPtr& shown : screen->gPanels)
            if (shown && !shown->gHidden)
                candidates.insert(candidates.end(), shown->gChildren.begin(), shown->gChildren.end());
    }
    vex_TButtonPtr nearest;
    double nearestDistance = 0.0;
    for (const vex_TGadgetPtr& gadget : candidates) {
        auto button = std::dynamic_pointer_cast<vex_TButton>(gadget);
        if (!button || button->gHidden) continue;
        // Distances run to the button's centre, not to its nearest edge.
        const float bx = float(button->AbsoluteX()) + button->gW / 2;
        const float by = float(button->AbsoluteY()) + button->gH / 2;
        float dx = x - bx, dy = y - by;
        // A button nearly in line with the point counts as closer along that line.
        if (std::fabs(bx - x) < 5) dy /= 5;
        // A button 100 to the right and 3 lower counts as 20 across, about 20.2 away, and so beats
        // one 30 right and 30 down at about 42.4.
        if (std::fabs(by - y) < 5) dx /= 5;
        const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
        bool kept = true;
        // The margin of 5 keeps a button centred on the point itself from being chosen, except
        // with direction 0. Up means a smaller y.
        switch (direction) {
        case 1: kept = by <= y - 5; break;
        case 2: kept = bx >= x + 5; break;
        case 3: kept = by >= y + 5; break;
        case 4: kept = bx <= x - 5; break;
        default: break;
        }
        if (!kept) continue;
        // On a tie the earlier candidate stays.
        if (!nearest || distance < nearestDistance) {
            nearest = button;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int SpanInViewport(int x, int y, int extent)
{
    int vx = 0, vy = 0, vw = 0, vh = 0;
    GetViewport(vx, vy, vw, vh);
    // Touching edges count: with vx 0 and vw 800, a span from -20 with extent 20 passes, and so
    // does one starting at 800.
    const bool across = x < vx ? x + extent >= vx : x <= vx + vw;
    const bool down = y < vy ? y + extent >= vy : y <= vy + vh;
    return across && down ? 1 : 0;
}

int vex_FPS::Update()
{
    TFrameCounter& counter = FrameCounter();
    ++counter.frames;
    const int64_t now = MilliSecs();
    // The frame that passes the due time is still counted in the closing period; the next period
    // starts from now, not from the old due time.
    if (now > counter.due) {
        counter.rate = counter.frames;
        counter.due = now + 1000;
        counter.frames = 0;
    }
    return 0;
}

int vex_FPS::GetFPS() { return FrameCounter().rate; }

void vex_FPS::Reset() { FrameCounter() = TFrameCounter(); }

void SetGuiProjection(int width, int height) { SetVirtualResolution(float(width), float(height)); }
