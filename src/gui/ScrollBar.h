// Scroll bars: a window of a given size over a larger amount, moved with the arrows, the track, the wheel or
// by dragging the thumb; also the thumb pieces that the slider shares.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "platform/Draw2D.h"

// 0 top cap (15 by 3), 1 bottom cap, 2 vertical middle (15 by 1), 3 left cap (3 by 15), 4 right cap,
// 5 horizontal middle (1 by 15). A missing piece draws nothing.
using vex_TThumbPieces = std::array<TImagePtr, 6>;

// Cut from the skin's vscrollbar.png and hscrollbar.png; a missing or too small picture leaves its pieces
// empty and gives one log line.
vex_TThumbPieces CutThumbPieces();
// Caps unscaled at both ends, the middle stretched between them.
void DrawVerticalThumb(const vex_TThumbPieces& pieces, float x, float y, float w, float length);
void DrawHorizontalThumb(const vex_TThumbPieces& pieces, float x, float y, float length, float h);

class vex_TScrollBar : public vex_TGadget {
public:
    static constexpr int NO_PART = 0;
    static constexpr int BAR_PART = 1;
    static constexpr int DEC_PART = 2;
    static constexpr int INC_PART = 3;
    static constexpr int BIGDEC_PART = 4;
    static constexpr int BIGINC_PART = 5;
    static constexpr int VERT_ALIGN = 0;
    static constexpr int HORIZ_ALIGN = 1;

    int gAlign = VERT_ALIGN;
    int gValue = 0;      // first visible unit, 0 .. gMax - gRange
    int gRange = 0;      // visible amount
    int gMax = 0;        // total amount
    float gUnit = 0;     // pixels per unit along the track
    int gBig = 10;       // track clicks
    int gInc = 1;        // arrow clicks and the wheel
    float gStart = 0;    // thumb position in the parent's coordinates
    float gLength = 0;   // thumb length in pixels
    int gPart = NO_PART;
    int gGrab = 0;       // where in the thumb the drag took hold
    int gOZ = 0;         // the wheel as last seen

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    virtual int SetValue(int v);
    virtual int GetValue();
    virtual int SetPosition(float p);
    virtual int SetLength(int l);
    virtual int SetRange(int r);
    virtual int SetMax(int m);
    virtual int GetRange();
    virtual int GetMax();
    virtual int SetInc(int i);
    virtual int SetBigInc(int b);
    virtual int UpdateBarLength();
    virtual int UpdateBarPos();

    static std::shared_ptr<vex_TScrollBar> Create(const std::string& name, int x, int y, int length, int align,
                                                  int max, int range, const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TThumbPieces& Thumb();
};

using vex_TScrollBarPtr = std::shared_ptr<vex_TScrollBar>;

// Null for an empty name.
vex_TScrollBarPtr CreateScrollBar(const std::string& name, int x, int y, int length, int align, int max, int range,
                                  const vex_TGadgetPtr& parent);
// The layout element "scrollbar": length, align, max, range.
vex_TGadgetPtr CreateScrollBarElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element);
