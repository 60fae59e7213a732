// Sliders: a whole number between a start and an end value, picked by dragging the thumb or clicking the
// track on either side of it; a vertical slider grows upward.
#pragma once
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "gui/ScrollBar.h"

class vex_TSlider : public vex_TGadget {
public:
    static constexpr int NO_PART = 0;
    static constexpr int BAR_PART = 1;
    static constexpr int BIGDEC_PART = 4;
    static constexpr int BIGINC_PART = 5;
    static constexpr int VERT_ALIGN = 0;
    static constexpr int HORIZ_ALIGN = 1;

    int gAlign = VERT_ALIGN;
    int gSX = 0;  // start of the usable track in the parent's coordinates
    int gSY = 0;
    int gSLen = 0;  // usable track length
    int gValue = 0;
    int gStartVal = 0;
    int gEndVal = 0;
    float gUnit = 0;  // pixels per step; 0 when the range or the step is 0
    int gInc = 1;
    int gStart = 0;  // thumb position in the parent's coordinates
    int gLength = 15;
    int gPart = NO_PART;
    int gGrab = 0;

    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    virtual int SetValue(int v);
    virtual int GetValue();
    virtual int SetPosition(int p);
    virtual int SetRange(int start, int end);
    virtual int SetIncrement(int i);
    virtual int UpdateUnitLength();
    virtual int UpdateBarPos();

    static std::shared_ptr<vex_TSlider> Create(const std::string& name, int x, int y, int length, int align,
                                               int start, int end, int inc, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TThumbPieces& Thumb();
};

using vex_TSliderPtr = std::shared_ptr<vex_TSlider>;

// Null for an empty name.
vex_TSliderPtr CreateSlider(const std::string& name, int x, int y, int length, int align, int start, int end, int inc,
                            const vex_TGadgetPtr& parent);
// The layout element "slider": length, align, start, end, inc.
vex_TGadgetPtr CreateSliderElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   const vex_TGadgetPtr& parent, TLayoutReader& element);
