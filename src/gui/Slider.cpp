// Sliders: steps along the usable track, the nearest step under the pointer, track clicks and drawing.
#include "gui/Slider.h"

#include <algorithm>
#include <cstdlib>

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Skin.h"
#include "platform/Input.h"

namespace {

// Turns pointer input into a whole-number value and draws the track and thumb that show it. A
// press picks a part, which stays chosen until release: a held thumb sends the pointer's distance
// along the track through SetPosition() to SetValue() at once, while a press on the bare track
// moves the value one step on release. SetValue() clamps, places the thumb and posts the action
// event. Range and increment feed gUnit, which must be current before a value is set. The track
// and thumb images are shared by all sliders.
struct TSliderSkin {
    TImagePtr back;
    vex_TThumbPieces thumb;
};

TSliderSkin& SliderSkin()
{
    static TSliderSkin skin;
    return skin;
}

}  // namespace

int vex_TSlider::Render(float x, float y)
{
    if (gHidden) return 0;
    const float bx = float(int(x + gX)), by = float(int(y + gY));
    const float sx = float(int(float(gSX) + x)), sy = float(int(float(gSY) + y));
    const TSliderSkin& skin = SliderSkin();
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    const float len = float(gSLen);
    if (gAlign == VERT_ALIGN) {
        if (skin.back) {
            DrawImageRect(skin.back, sx + 5, sy, 5, len);
            DrawImageRect(skin.back, sx + 2, sy + float(gSLen / 2) - 1, 11, 2);
        }
        // gStart is already in the parent's coordinates, so it is added to y alone; adding gY too
        // would count the gadget's place twice.
        DrawVerticalThumb(skin.thumb, bx, y + float(gStart), gW, float(gLength));
    } else {
        if (skin.back) {
            DrawImageRect(skin.back, sx, sy + 5, len, 5);
            DrawImageRect(skin.back, sx + float(gSLen / 2) - 1, sy + 2, 2, 11);
        }
        DrawHorizontalThumb(skin.thumb, x + float(gStart), by, float(gLength), gH);
    }
    return vex_TGadget::Render(x, y);
}

int vex_TSlider::UpdateMouseOver(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    return vex_TGadget::UpdateMouseOver(x, y);
}

int vex_TSlider::UpdateMouseDown(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    vex_TGadget::UpdateMouseDown(x, y);
    const int bx = int(float(x) + gX), by = int(float(y) + gY);
    const bool vertical = gAlign == VERT_ALIGN;
    if (gPart == NO_PART) {
        const bool onThumb = vertical ? MouseInRect(bx, y + gStart, int(gW), gLength)
                                      : MouseInRect(x + gStart, by, gLength, int(gH));
        if (onThumb) {
            gPart = BAR_PART;
            gGrab = gStart + 7;
        } else if (MouseInRect(bx, by, int(gW), int(gH))) {
            // A vertical slider has its end value at the top, so a press above the thumb raises
            // the value, while on a horizontal one a press to the left lowers it. The value itself
            // waits for the release.
            if (vertical) gPart = MouseY() < y + gStart ? BIGINC_PART : BIGDEC_PART;
            else gPart = MouseX() < x + gStart ? BIGDEC_PART : BIGINC_PART;
        }
    }
    // Tested apart from the choice above, so the press that takes the thumb already moves it, and
    // later calls follow the pointer even after it has left the thumb.
    if (gPart == BAR_PART) {
        if (vertical) SetPosition(MouseY() - (y + gSY));
        else SetPosition(MouseX() - (x + gSX));
    }
    return 0;
}

int vex_TSlider::UpdateMouseRelease(int x, int y)
{
    vex_TGadget::UpdateMouseRelease(x, y);
    if (gPart == BIGDEC_PART) SetValue(gValue - gInc);
    else if (gPart == BIGINC_PART) SetValue(gValue + gInc);
    gPart = NO_PART;
    return 0;
}

int vex_TSlider::SetValue(int v)
{
    // Without a step the value cannot move from the start.
    gValue = gUnit > 0 ? std::clamp(v, gStartVal, gEndVal) : gStartVal;
    UpdateBarPos();
    PostGuiEvent(EVENT_GADGETACTION, Self(), gValue);
    return 0;
}

int vex_TSlider::GetValue() { return gValue; }

int vex_TSlider::SetPosition(int p)
{
    if (gUnit > 0) {
        // The nearest step; exactly half a step goes down. Far beyond the track the count is held to one
        // step past either end, so a tiny step cannot overflow it.
        const int most = (gEndVal - gStartVal) / gInc + 1;
        // The cast cuts the fraction off and the next line rounds: with gUnit 10, p = 26 gives 2
        // steps with 6 pixels left, so 3, while p = 25 stays at 2.
        int steps = int(std::clamp(float(p) / gUnit, float(-most), float(most)));
        if (float(p) - float(steps) * gUnit > gUnit / 2) ++steps;
        // On a vertical track p grows downward from the end value, so the steps are taken off
        // gEndVal.
        if (gAlign == HORIZ_ALIGN) SetValue(gStartVal + steps * gInc);
        else SetValue(gEndVal - steps * gInc);
    } else {
        SetValue(gStartVal);
    }
    PostGuiEvent(EVENT_GADGETACTION, Self(), gValue);
    return 0;
}

int vex_TSlider::SetRange(int start, int end)
{
    gStartVal = start;
    gEndVal = std::max(end, start);
    return UpdateUnitLength();
}

int vex_TSlider::SetIncrement(int i)
{
    gInc = std::abs(i);
    return UpdateUnitLength();
}

int vex_TSlider::UpdateUnitLength()
{
    const int span = gEndVal - gStartVal;
    // A 100-pixel track for 0 to 10 in steps of 2 holds 5 steps, so gUnit is 20.
    gUnit = span > 0 && gInc > 0 ? float(gSLen) / (float(span) / float(gInc)) : 0.0f;
    return UpdateBarPos();
}

int vex_TSlider::UpdateBarPos()
{
    // gUnit is per step, so the offset counts steps from the start.
    const float offset = gInc > 0 ? gUnit * float(gValue - gStartVal) / float(gInc) : 0.0f;
    // The thumb is centred on the value's point: with gSX 7, an offset of 30 and gLength 15 it
    // starts at 7 + 30 - 7 = 30.
    if (gAlign == HORIZ_ALIGN) gStart = int(float(gSX) + offset - float(gLength / 2));
    else gStart = int(float(gSY + gSLen) - offset - float(gLength / 2));
    return 0;
}

std::shared_ptr<vex_TSlider> vex_TSlider::Create(const std::string& name, int x, int y, int length, int align,
                                                 int start, int end, int inc, const vex_TGadgetPtr& parent)
{
    auto slider = std::make_shared<vex_TSlider>();
    if (align != 0) {
        slider->gAlign = HORIZ_ALIGN;
        slider->PopulateGadget(name, x, y, length, 15, parent);
        slider->gSX = x + 7;
        slider->gSY = y;
    } else {
        slider->PopulateGadget(name, x, y, 15, length, parent);
        slider->gSX = x;
        slider->gSY = y + 7;
    }
    slider->gSLen = length - 14;
    // gUnit is worked out from gSLen, so the track comes before the range. SetValue() comes last
    // because it needs gUnit, and it posts an action event already during creation.
    slider->SetRange(start, end);
    slider->SetIncrement(inc);
    slider->SetValue(start);
    return slider;
}

// Replaces the shared images in place, so existing sliders use the new ones at their next
// Render().
int vex_TSlider::RefreshSkin()
{
    TSliderSkin& skin = SliderSkin();
    skin.back = LoadSkinImage(SkinPath("/graphics/scrollback.png"));
    skin.thumb = CutThumbPieces();
    return 0;
}

const vex_TThumbPieces& vex_TSlider::Thumb() { return SliderSkin().thumb; }

vex_TSliderPtr CreateSlider(const std::string& name, int x, int y, int length, int align, int start, int end, int inc,
                            const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TSlider::Create(name, x, y, length, align, start, end, inc, parent);
}

vex_TGadgetPtr CreateSliderElement(const std::string& name, int x, int y, int, int, const std::string&,
                                   const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    return CreateSlider(name, x, y, element.IntAttribute("length"), element.IntAttribute("align"),
                        element.IntAttribute("start"), element.IntAttribute("end"), element.IntAttribute("inc"),
                        parent);
}
