// Canvases: an empty rectangle where the game draws its own pictures through a hook every frame, and which
// can report presses and releases at their position inside it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"

using vex_TDrawHook = std::function<int()>;

class vex_TCanvas : public vex_TGadget {
public:
    vex_TDrawHook fDraw;  // draws in the canvas's own coordinates
    int gBackground = 1;  // cleared to the gadget colour before the hook
    int gEvents = 0;      // presses and releases are reported

    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    virtual int SetBackground(int flag);
    virtual int SetDraw(const vex_TDrawHook& hook);
    virtual int SetEvents(int flag);

    static std::shared_ptr<vex_TCanvas> Create(const std::string& name, int x, int y, int w, int h,
                                               const vex_TGadgetPtr& parent);
};

using vex_TCanvasPtr = std::shared_ptr<vex_TCanvas>;

// Null for an empty name.
vex_TCanvasPtr CreateCanvas(const std::string& name, int x, int y, int w, int h, const vex_TGadgetPtr& parent);
// The layout element "canvas": background="false", events="true".
vex_TGadgetPtr CreateCanvasElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   const vex_TGadgetPtr& parent, TLayoutReader& element);
