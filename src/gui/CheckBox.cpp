// Check boxes: where the box and caption lie around the anchor, drawing, and the toggle on release.
#include "gui/CheckBox.h"

#include <cstdlib>

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Skin.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// Lays out, draws and toggles a box with a caption beside it. One skin image, held here and
// replaced by RefreshSkin, serves all boxes. Refresh measures that image and the caption and
// derives every horizontal position from the anchor gOrigX, so each change of text, side or place
// ends in it. The skin should be loaded before boxes are created, because their sizes are taken
// from it then and not while drawing.
TImagePtr& CheckBoxSkin()
{
    static TImagePtr image;
    return image;
}

}  // namespace

int vex_TCheckBox::Render(float x, float y)
{
    if (gHidden) return 0;
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    const float top = float(int(gY + y));
    // Frame 1 is the ticked box, and any state other than 0 shows it.
    if (const TImagePtr& box = CheckBoxSkin()) DrawImage(box, x + float(gImgX), top, gTicked ? 1 : 0);
    ::SetColour(gTextColour[0], gTextColour[1], gTextColour[2]);
    DrawText(gText, x + float(gCapX), top);
    return vex_TGadget::Render(x, y);
}

int vex_TCheckBox::UpdateMouseOver(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    return vex_TGadget::UpdateMouseOver(x, y);
}

int vex_TCheckBox::UpdateMouseDown(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    return vex_TGadget::UpdateMouseDown(x, y);
}

int vex_TCheckBox::UpdateMouseRelease(int x, int y)
{
    // Wherever the pointer is let go: the press already chose this box.
    Toggle();
    vex_TGadget::UpdateMouseRelease(x, y);
    // Posted after the toggle, so the event carries the new state.
    PostGuiEvent(EVENT_GADGETACTION, Self(), gTicked);
    return 0;
}

int vex_TCheckBox::PositionGadget(int x, int y)
{
    // gX is not set here: Refresh works it out from the anchor, and with right alignment it is the
    // caption's left edge.
    gOrigX = x;
    gY = float(y);
    return Refresh();
}

int vex_TCheckBox::MoveGadget(int dx, int dy)
{
    // The anchor is moved because a shift of gX alone would be lost at the next Refresh.
    gOrigX += dx;
    gY += float(dy);
    return Refresh();
}

int vex_TCheckBox::Refresh()
{
    // The font is set only to measure the caption, and the pop gives the caller's font back.
    vex_State::Push();
    SetImageFont(gFont);
    const int iw = ImageWidth(CheckBoxSkin());
    const int tw = TextWidth(gText);
    // With anchor 200, a box 15 wide and a caption 60 wide, right alignment puts the box at 185
    // and the caption at 120, so the gadget spans 120 to 200. Left alignment puts the box at 200
    // and the caption at 220. The width is 80 both ways.
    if (gAlign == RIGHT_ALIGN) {
        gImgX = gOrigX - iw;
        gCapX = gImgX - tw - 5;
        gX = float(gCapX);
    } else {
        gImgX = gOrigX;
        gCapX = gOrigX + iw + 5;
        gX = float(gOrigX);
    }
    gW = float(iw + tw + 5);
    vex_State::Pop();
    return 0;
}

int vex_TCheckBox::SetAlign(int a)
{
    if (a == LEFT_ALIGN || a == RIGHT_ALIGN) gAlign = a;
    return Refresh();
}

int vex_TCheckBox::SetText(const std::string& text)
{
    gText = text;
    return Refresh();
}

int vex_TCheckBox::Toggle()
{
    // Turns 0 into 1 and 1 into 0. SetState stores its value unchecked, so callers should pass
    // only these two.
    gTicked = std::abs(gTicked - 1);
    return 0;
}

int vex_TCheckBox::SetState(int v)
{
    gTicked = v;
    return 0;
}

int vex_TCheckBox::GetState() { return gTicked; }

std::shared_ptr<vex_TCheckBox> vex_TCheckBox::Create(const std::string& name, const std::string& text, int x, int y,
                                                     int align, const vex_TGadgetPtr& parent)
{
    auto box = std::make_shared<vex_TCheckBox>();
    box->PopulateGadget(name, x, y, 1, 1, parent);
    // The anchor must be set before SetText, whose Refresh reads it. The size of 1 by 1 given
    // above is provisional: Refresh sets the width, and the height comes from the skin below.
    box->gOrigX = x;
    box->SetText(text);
    box->SetAlign(align);
    box->gH = float(ImageHeight(CheckBoxSkin()));
    return box;
}

int vex_TCheckBox::RefreshSkin()
{
    const std::string path = SkinPath("/graphics/checkbox.png");
    TImagePtr image = FileExists(path) ? LoadAnimImage(path, 15, 15, 0, 2, IMAGE_FILTERED) : nullptr;
    // Render asks for frames 0 and 1, so an image with fewer is refused. The skin is then null and
    // only captions are drawn.
    if (!image || ImageFrames(image) < 2) {
        WriteLog("Skin image missing or without two 15 by 15 frames: " + path, LOG_ERROR);
        image = nullptr;
    }
    CheckBoxSkin() = image;
    return 0;
}

TImagePtr vex_TCheckBox::BoxImage() { return CheckBoxSkin(); }

vex_TCheckBoxPtr CreateCheckBox(const std::string& name, const std::string& text, int x, int y, int align,
                                const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TCheckBox::Create(name, text, x, y, align, parent);
}

vex_TGadgetPtr CreateCheckBoxElement(const std::string& name, int x, int y, int, int, const std::string& text,
                                     const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TCheckBoxPtr box = CreateCheckBox(name, text, x, y, element.IntAttribute("align"), parent);
    // SetState posts no event, so a box ticked by the layout does not look like a user's click.
    // The layout's width and height are ignored, since the skin and caption decide the size.
    if (box && element.Attribute("checked") == "true") box->SetState(1);
    return box;
}
