// Scroll bars: thumb size and position from the value, the pointer's parts, wheel steps, dragging, drawing.
#include "gui/ScrollBar.h"

#include <algorithm>

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Skin.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

// Ties a whole-number value from 0 to gMax - gRange to the pixel position of a thumb that runs
// between two 15-pixel arrows. UpdateBarLength derives the scale and the thumb's length,
// UpdateBarPos places the thumb from the value, and SetPosition goes the other way during a drag.
// A press picks a part in UpdateMouseDown; the thumb follows the pointer at once, while arrows and
// track act on release. SetValue and SetPosition post the value as an event. All bars share one
// skin, loaded by RefreshSkin.
struct TScrollBarSkin {
    TImagePtr back;
    std::array<TImagePtr, 4> arrows;  // up, down, left, right
    vex_TThumbPieces thumb;
};

TScrollBarSkin& ScrollSkin()
{
    static TScrollBarSkin skin;
    return skin;
}

// The size is checked so that the windows cut later lie inside the picture. Too small counts as
// missing: it is logged and gives null.
TPixmapPtr LoadThumbSource(const std::string& path, int w, int h)
{
    TPixmapPtr source = FileExists(path) ? LoadPixmap(path) : nullptr;
    if (!source || source->Width() < w || source->Height() < h) {
        WriteLog("Skin image missing or smaller than " + std::to_string(w) + " by " + std::to_string(h) + ": " +
                     path,
                 LOG_ERROR);
        return nullptr;
    }
    return source;
}

}  // namespace

// Slots 0 to 2 are the upright thumb's top, bottom and middle, slots 3 to 5 the level thumb's
// left, right and middle. Of the 7 rows, 0 to 2 are the top, 3 the middle and 4 to 6 the bottom.
// If one source fails, just its three slots stay empty.
vex_TThumbPieces CutThumbPieces()
{
    vex_TThumbPieces pieces;
    if (TPixmapPtr v = LoadThumbSource(SkinPath("/graphics/vscrollbar.png"), 15, 7)) {
        pieces[0] = LoadImage(v->Window(0, 0, 15, 3), IMAGE_FILTERED);
        pieces[1] = LoadImage(v->Window(0, 4, 15, 3), IMAGE_FILTERED);
        pieces[2] = LoadImage(v->Window(0, 3, 15, 1), IMAGE_FILTERED);
    }
    if (TPixmapPtr h = LoadThumbSource(SkinPath("/graphics/hscrollbar.png"), 7, 15)) {
        pieces[3] = LoadImage(h->Window(0, 0, 3, 15), IMAGE_FILTERED);
        pieces[4] = LoadImage(h->Window(4, 0, 3, 15), IMAGE_FILTERED);
        pieces[5] = LoadImage(h->Window(3, 0, 1, 15), IMAGE_FILTERED);
    }
    return pieces;
}

// The 3-pixel ends keep their size and the middle is stretched. A length of 40 puts a middle of 34
// at y + 3 and the bottom at y + 37; at length 6 the ends meet.
void DrawVerticalThumb(const vex_TThumbPieces& pieces, float x, float y, float w, float length)
{
    if (pieces[0]) DrawImage(pieces[0], x, y);
    if (pieces[2]) DrawImageRect(pieces[2], x, y + 3, w, length - 6);
    if (pieces[1]) DrawImage(pieces[1], x, y + length - 3);
}

void DrawHorizontalThumb(const vex_TThumbPieces& pieces, float x, float y, float length, float h)
{
    if (pieces[3]) DrawImage(pieces[3], x, y);
    if (pieces[5]) DrawImageRect(pieces[5], x + 3, y, length - 6, h);
    if (pieces[4]) DrawImage(pieces[4], x + length - 3, y);
}

int vex_TScrollBar::Render(float x, float y)
{
    if (gHidden) return 0;
    const float bx = float(int(x + gX)), by = float(int(y + gY));
    const TScrollBarSkin& skin = ScrollSkin();
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    if (gAlign == VERT_ALIGN) {
        // The background reaches 5 pixels under each arrow and is drawn first, so the arrows cover
        // its ends.
        if (skin.back) DrawImageRect(skin.back, bx, by + 10, gW, gH - 20);
        if (skin.arrows[0]) DrawImage(skin.arrows[0], bx, by);
        if (skin.arrows[1]) DrawImage(skin.arrows[1], bx, by + gH - 15);
        // gStart already includes gY, so it is added to y and not to by.
        DrawVerticalThumb(skin.thumb, bx, y + gStart, gW, gLength);
    } else {
        if (skin.back) DrawImageRect(skin.back, bx + 10, by, gW - 20, gH);
        if (skin.arrows[2]) DrawImage(skin.arrows[2], bx, by);
        if (skin.arrows[3]) DrawImage(skin.arrows[3], bx + gW - 15, by);
        DrawHorizontalThumb(skin.thumb, x + gStart, by, gLength, gH);
    }
    return vex_TGadget::Render(x, y);
}

int vex_TScrollBar::Update(int x, int y)
{
    // While idle the wheel position is just followed, so turns made elsewhere don't scroll the bar
    // when the pointer arrives.
    if (gState == IDLE_STATE) gOZ = MouseZ();
    return vex_TGadget::Update(x, y);
}

int vex_TScrollBar::UpdateMouseOver(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    vex_TGadget::UpdateMouseOver(x, y);
    const int z = MouseZ();
    if (z != gOZ) {
        // One step a change, however far the wheel turned.
        gPart = z > gOZ ? DEC_PART : INC_PART;
        gOZ = z;
        // The release code carries out the step and clears gPart, just as for a clicked arrow.
        UpdateMouseRelease(0, 0);
    }
    return 0;
}

int vex_TScrollBar::UpdateMouseDown(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    vex_TGadget::UpdateMouseDown(x, y);
    const int bx = int(float(x) + gX), by = int(float(y) + gY);
    const bool vertical = gAlign == VERT_ALIGN;
    // The part is chosen once and kept until release, so a drag goes on when the pointer slips off
    // the thumb.
    if (gPart == NO_PART) {
        if (vertical) {
            if (MouseInRect(bx, by, int(gW), 15)) gPart = DEC_PART;
            if (MouseInRect(bx, int(float(by) + gH - 15), int(gW), 15)) gPart = INC_PART;
            // Tested after the arrows, so the thumb wins where they overlap.
            if (MouseInRect(bx, int(float(y) + gStart), int(gW), int(gLength))) {
                gPart = BAR_PART;
                // Keeps the pointer's distance from the thumb's start. With y 100, gStart 65 and
                // the pointer at 175 it is 10; moving the pointer to 195 asks for 195 - 100 - 10 =
                // 85, so the thumb moves the same 20 pixels without a jump.
                gGrab = int(float(MouseY()) - (float(y) + gStart));
            }
            // What is left between the arrows is track: before the thumb's start it means a big
            // step back, otherwise a big step forward.
            if (gPart == NO_PART && MouseInRect(bx, by + 15, int(gW), int(gH - 30)))
                gPart = float(MouseY()) >= float(y) + gStart ? BIGINC_PART : BIGDEC_PART;
        } else {
            if (MouseInRect(bx, by, 15, int(gH))) gPart = DEC_PART;
            if (MouseInRect(int(float(bx) + gW - 15), by, 15, int(gH))) gPart = INC_PART;
            if (MouseInRect(int(float(x) + gStart), by, int(gLength), int(gH))) {
                gPart = BAR_PART;
                gGrab = int(float(MouseX()) - (float(x) + gStart));
            }
            if (gPart == NO_PART && MouseInRect(bx + 15, by, int(gW - 30), int(gH)))
                gPart = float(MouseX()) >= float(x) + gStart ? BIGINC_PART : BIGDEC_PART;
        }
    }
    if (gPart == BAR_PART) {
        if (vertical) SetPosition(float(MouseY() - y - gGrab));
        else SetPosition(float(MouseX() - x - gGrab));
    }
    return 0;
}

int vex_TScrollBar::UpdateMouseRelease(int x, int y)
{
    vex_TGadget::UpdateMouseRelease(x, y);
    // The chosen part acts wherever the pointer is now. A drag has already set the value and falls
    // to the default.
    switch (gPart) {
    case DEC_PART: SetValue(gValue - gInc); break;
    case INC_PART: SetValue(gValue + gInc); break;
    case BIGDEC_PART: SetValue(gValue - gBig); break;
    case BIGINC_PART: SetValue(gValue + gBig); break;
    default: break;
    }
    gPart = NO_PART;
    return 0;
}

int vex_TScrollBar::SetValue(int v)
{
    // With gMax 100 and gRange 20 the highest value is 80. When everything fits in the range, it
    // is 0.
    gValue = std::clamp(v, 0, std::max(gMax - gRange, 0));
    UpdateBarPos();
    PostGuiEvent(EVENT_GADGETACTION, Self(), gValue);
    return 0;
}

int vex_TScrollBar::GetValue() { return gValue; }

// p is in the parent's coordinates, like gStart. With gY 50, gH 230, gMax 100 and gRange 20, the
// thumb is 40 long and moves from 65 to 225; at 105 the value is (105 - 65) / 2 = 20. The thumb
// stays at the pixel asked for and doesn't snap to the value.
int vex_TScrollBar::SetPosition(float p)
{
    const float o = gAlign == VERT_ALIGN ? gY : gX;
    const int l = gAlign == VERT_ALIGN ? int(gH) : int(gW);
    const float far = o + float(l) - (gLength + 15);
    gStart = p;
    if (gStart < o + 15) {
        gStart = o + 15;
        gValue = 0;
    } else if (gStart > far) {
        gStart = far;
        // The end value is set outright because a thumb held at its 6-pixel minimum stops short of
        // it: on a track of 200 with gMax 1000 and gRange 10, the scale alone would give about
        // 970, not 990.
        gValue = std::max(gMax - gRange, 0);
    } else {
        // A bar too short for a track has no pixels per unit; it stays at the start.
        gValue = gUnit > 0 ? std::clamp(int((gStart - (o + 15)) / gUnit), 0, std::max(gMax - gRange, 0)) : 0;
    }
    PostGuiEvent(EVENT_GADGETACTION, Self(), gValue);
    return 0;
}

int vex_TScrollBar::SetLength(int l)
{
    if (gAlign == VERT_ALIGN) gH = float(l);
    else gW = float(l);
    return UpdateBarLength();
}

// A range of at least 1 is kept. The value is pulled back into its new limits, but no event tells
// of it.
int vex_TScrollBar::SetRange(int r)
{
    gRange = std::max(r, 1);
    gValue = std::clamp(gValue, 0, std::max(gMax - gRange, 0));
    return UpdateBarLength();
}

int vex_TScrollBar::SetMax(int m)
{
    // At least 1, so the scale never divides by zero.
    gMax = std::max(m, 1);
    gValue = std::clamp(gValue, 0, std::max(gMax - gRange, 0));
    return UpdateBarLength();
}

int vex_TScrollBar::GetRange() { return gRange; }

int vex_TScrollBar::GetMax() { return gMax; }

// A negative step would turn the arrows round, so it becomes 0, which leaves the value where it
// is.
int vex_TScrollBar::SetInc(int i)
{
    gInc = std::max(i, 0);
    return 0;
}

int vex_TScrollBar::SetBigInc(int b)
{
    gBig = std::max(b, 0);
    return 0;
}

int vex_TScrollBar::UpdateBarLength()
{
    const int track = gAlign == VERT_ALIGN ? int(gH - 30) : int(gW - 30);
    gUnit = gMax > 0 ? float(track) / float(gMax) : 0.0f;
    // The thumb covers the same share of the track as gRange does of gMax: a track of 200 for 100
    // units gives 2 pixels a unit, and a range of 20 gives 40. It is kept at 6 or more to stay
    // easy to grab, but no longer than the track.
    gLength = std::min(std::max(gUnit * float(gRange), 6.0f), float(track));
    return UpdateBarPos();
}

int vex_TScrollBar::UpdateBarPos()
{
    // Uses gUnit, so it must follow each change of the scale. For value 20 in the example of
    // SetPosition: 50 + 15 + 2 * 20 = 105.
    gStart = (gAlign == VERT_ALIGN ? gY : gX) + 15 + gUnit * float(gValue);
    return 0;
}

std::shared_ptr<vex_TScrollBar> vex_TScrollBar::Create(const std::string& name, int x, int y, int length, int align,
                                                       int max, int range, const vex_TGadgetPtr& parent)
{
    auto bar = std::make_shared<vex_TScrollBar>();
    if (align == 0) {
        bar->PopulateGadget(name, x, y, 15, length, parent);
    } else {
        bar->PopulateGadget(name, x, y, length, 15, parent);
        // Set before SetMax and SetRange, whose length calculation picks height or width by it.
        bar->gAlign = HORIZ_ALIGN;
    }
    bar->SetMax(max);
    bar->SetRange(range);
    return bar;
}

int vex_TScrollBar::RefreshSkin()
{
    TScrollBarSkin& skin = ScrollSkin();
    skin.back = LoadSkinImage(SkinPath("/graphics/scrollback.png"));
    // The order must be that of the arrows array, as Render picks arrows by index.
    const char* arrows[4] = {"/graphics/scrollup.png", "/graphics/scrolldown.png", "/graphics/scrollleft.png",
                             "/graphics/scrollright.png"};
    for (size_t i = 0; i < 4; ++i) skin.arrows[i] = LoadSkinImage(SkinPath(arrows[i]));
    skin.thumb = CutThumbPieces();
    return 0;
}

const vex_TThumbPieces& vex_TScrollBar::Thumb() { return ScrollSkin().thumb; }

vex_TScrollBarPtr CreateScrollBar(const std::string& name, int x, int y, int length, int align, int max, int range,
                                  const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TScrollBar::Create(name, x, y, length, align, max, range, parent);
}

// The element's w and h are ignored: the length has its own attribute and the thickness is fixed
// at 15. A missing align reads as 0, an upright bar; a missing max or range reads as 0 and is
// raised to 1.
vex_TGadgetPtr CreateScrollBarElement(const std::string& name, int x, int y, int, int, const std::string&,
                                      const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    return CreateScrollBar(name, x, y, element.IntAttribute("length"), element.IntAttribute("align"),
                           element.IntAttribute("max"), element.IntAttribute("range"), parent);
}
