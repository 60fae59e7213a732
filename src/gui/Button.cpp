// Buttons: skin, drawing, tooltips, the events of a press and a release, and screen links.
#include "gui/Button.h"

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Input.h"

namespace {

// Draws buttons and turns presses and releases on them into GUI events and screen changes. All
// buttons share one skin, which RefreshSkin fills and Render reads anew each time, so a changed
// skin shows at the next drawing. The factories place the gadget first and add its label or
// picture afterwards, because Refresh centres the picture from the position and size already set.
// The picture's place is stored, not worked out while drawing, so a change of picture or size has
// to be followed by Refresh.
const int kTile = 10;

struct TButtonSkin {
    vex_TSkinTiles tiles;
    TImagePtr design;
    int tooltips = 1;
};

// The skin is built at the first call, so it exists whenever a button or a static setter first
// asks for it.
TButtonSkin& ButtonSkin()
{
    static TButtonSkin skin;
    return skin;
}

}  // namespace

int vex_TButton::Render(float x, float y)
{
    if (gHidden) return 0;
    // The skin is put on whole pixels: x 10.6 with gX 5 draws at 15.
    const float bx = float(int(x + gX)), by = float(int(y + gY));
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    // A circle button has no nine-slice skin, since gX, gY are its centre and not a corner.
    if (gBackground && !gCircle) DrawNineSlice(ButtonSkin().tiles, kTile, bx, by, gW, gH);
    if (gButtonImage) DrawImage(gButtonImage, x + float(gImgX), y + float(gImgY));
    if (const TImagePtr& design = ButtonSkin().design) {
        // The blend mode is global drawing state, so it goes back to ALPHABLEND before the base
        // draws.
        SetBlend(LIGHTBLEND);
        DrawImageRect(design, bx, by, gW, gH);
        SetBlend(ALPHABLEND);
    }
    return vex_TGadget::Render(x, y);
}

int vex_TButton::Update(int x, int y)
{
    // Unlike the base, a button keeps its children's events.
    UpdateStates(x, y, false, [this](int px, int py) {
        // The circle is tested around gX, gY as its centre, the rectangle from gX, gY as its
        // top-left corner. Both add the parent's position handed in by UpdateStates.
        if (gCircle) return MouseInCircle(int(px + gX), int(py + gY), gRadius) != 0;
        return MouseInRect(int(px + gX), int(py + gY), int(gW), int(gH));
    });
    return 0;
}

int vex_TButton::UpdateMouseOver(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    vex_TGadget::UpdateMouseOver(x, y);
    if (gHidden || !ButtonSkin().tooltips || gTip.empty()) return 0;
    // Drawn during the update: after the frame's gadgets and before the cursor.
    SetImageFont(gFont);
    const int tw = TextWidth(gTip), th = TextHeight(gTip);
    const int mx = MouseX(), my = MouseY();
    // Within 100 pixels of the right edge the tip goes to the left of the pointer. On a screen 800
    // wide, a pointer at 750 and a tip 60 wide give 750 - 10 - 60 = 680, while a pointer at 300
    // gives 322.
    const float tx = float(mx > vex_GUI::ScreenWidth() - 100 ? mx - 10 - tw : mx + 22);
    const float ty = float(my + 12);
    ::SetColour(255, 255, 255);
    // This white rectangle reaches one pixel further on each side than the grey one drawn over it,
    // which leaves a thin border.
    DrawRect(tx - 2, ty - 1, float(tw + 4), float(th + 3));
    ::SetColour(198, 198, 198);
    DrawRect(tx - 1, ty, float(tw + 2), float(th + 1));
    ::SetColour(0, 0, 0);
    DrawText(gTip, tx, ty);
    return 0;
}

int vex_TButton::UpdateMouseDown(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    vex_TGadget::UpdateMouseDown(x, y);
    PostGuiEvent(EVENT_GADGETACTION, Self());
    return 0;
}

int vex_TButton::UpdateMouseRelease(int x, int y)
{
    vex_TGadget::UpdateMouseRelease(x, y);
    PostGuiEvent(EVENT_GADGETSELECT, Self());
    // GetLink locks the weak pointer, so the screen stays alive through this block; a screen
    // already destroyed gives null and nothing opens. Listeners get the select event first, and
    // EVENT_SETSCREEN is posted only after the new screen has been set.
    if (vex_TScreenPtr link = GetLink()) {
        vex_GUI::SetScreen(link);
        PostGuiEvent(EVENT_SETSCREEN, Self(), 0, 0, 0, vex_TObject(link));
    }
    return 0;
}

int vex_TButton::SetTopLeft(int x, int y)
{
    if (!gCircle) PositionGadget(x, y);
    // Keeps a circle button's centre in gX, gY; for any other button the radius is 0 and this repeats the call.
    return PositionGadget(x + gRadius, y + gRadius);
}

int vex_TButton::SetTextColour(int r, int g, int b, int i, int j)
{
    // Image and circle buttons are made without a label, so gLabel may be null here and in SetFont
    // and SetText.
    if (gLabel) gLabel->SetTextColour(r, g, b, 0, 0);
    return vex_TGadget::SetTextColour(r, g, b, i, j);
}

int vex_TButton::SetFont(const std::string& name)
{
    // The button's own font stays: it draws the tooltip.
    if (gLabel) gLabel->SetFont(name);
    return 0;
}

int vex_TButton::Refresh()
{
    if (!gButtonImage) return 0;
    const int iw = ImageWidth(gButtonImage) / 2, ih = ImageHeight(gButtonImage) / 2;
    // A picture 40 wide on a circle centred at gX 100 starts at 100 - 20 = 80. On a rectangle with
    // gX 10 and gW 100 it starts at 10 + 50 - 20 = 40.
    if (gCircle) {
        gImgX = int(gX - float(iw));
        gImgY = int(gY - float(ih));
    } else {
        gImgX = int(gX + gW / 2 - float(iw));
        gImgY = int(gY + gH / 2 - float(ih));
    }
    return 0;
}

int vex_TButton::SetText(const std::string& text)
{
    if (gLabel) gLabel->SetText(text);
    return Refresh();
}

int vex_TButton::SetImage(const TImagePtr& image)
{
    // A null image leaves the present picture in place.
    if (!image) return 0;
    gButtonImage = image;
    return Refresh();
}

int vex_TButton::LoadImage(const std::string& path)
{
    // The leading colons are needed: inside the class the plain name means this method, not the
    // platform function.
    TImagePtr image = !path.empty() && FileExists(path) ? ::LoadImage(path) : nullptr;
    if (!image) {
        GuiDebugLog("Null image, matey!");
        return 0;
    }
    return SetImage(image);
}

int vex_TButton::SetLink(const vex_TScreenPtr& screen)
{
    gLink = screen;
    return 0;
}

int vex_TButton::SetNameLink(const std::string& name)
{
    // The name is looked up now, not at the release, so the screen must already be known to
    // vex_GUI. An unknown name keeps the earlier link.
    if (vex_TScreenPtr screen = vex_GUI::GetScreen(name)) SetLink(screen);
    return 0;
}

int vex_TButton::SetBackground(int flag)
{
    gBackground = flag;
    return 0;
}

std::shared_ptr<vex_TButton> vex_TButton::Create(const std::string& name, const std::string& text, int x, int y,
                                                 int w, int h, const vex_TGadgetPtr& parent)
{
    auto button = std::make_shared<vex_TButton>();
    button->PopulateGadget(name, x, y, w, h, parent);
    // The label is a child covering the whole button. It is made empty, and SetText below fills
    // it, so it has to exist before that call.
    button->gLabel = vex_TLabel::Create(name + ":Label", "", 0, 0, w, h, 1, 1, button);
    button->SetText(text);
    return button;
}

std::shared_ptr<vex_TButton> vex_TButton::CreateImg(const std::string& name, const std::string& path, int x, int y,
                                                    int w, int h, const vex_TGadgetPtr& parent)
{
    auto button = std::make_shared<vex_TButton>();
    button->PopulateGadget(name, x, y, w, h, parent);
    button->LoadImage(path);
    button->SetBackground(0);
    if (button->gButtonImage) {
        // A width or height of 0 means the picture's own size. LoadImage has already centred the
        // picture with the old size, so Refresh has to run again below.
        if (w == 0) button->gW = float(ImageWidth(button->gButtonImage));
        if (h == 0) button->gH = float(ImageHeight(button->gButtonImage));
    }
    button->Refresh();
    return button;
}

std::shared_ptr<vex_TButton> vex_TButton::CreateCircle(const std::string& name, const std::string& path, int x,
                                                       int y, int r, const vex_TGadgetPtr& parent)
{
    auto button = std::make_shared<vex_TButton>();
    button->PopulateGadget(name, x, y, 2 * r, 2 * r, parent);
    // Set before LoadImage, whose Refresh picks the way of centring by gCircle.
    button->gCircle = 1;
    button->gRadius = r;
    button->LoadImage(path);
    button->SetBackground(0);
    return button;
}

int vex_TButton::RefreshSkin()
{
    TButtonSkin& skin = ButtonSkin();
    skin.tiles = CutSkinTiles(SkinPath("/graphics/button.png"), kTile);
    // The gloss overlay may be left out of a skin: then no overlay is drawn.
    const std::string design = SkinPath("/graphics/design.png");
    // Assigning null also removes the overlay of the skin used before.
    skin.design = FileExists(design) ? ::LoadImage(design, IMAGE_FILTERED) : nullptr;
    return 0;
}

const vex_TSkinTiles& vex_TButton::Skin() { return ButtonSkin().tiles; }

TImagePtr vex_TButton::Design() { return ButtonSkin().design; }

void vex_TButton::SetTooltips(int on) { ButtonSkin().tooltips = on; }

int vex_TButton::Tooltips() { return ButtonSkin().tooltips; }

vex_TButtonPtr CreateButton(const std::string& name, const std::string& text, int x, int y, int w, int h,
                            const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TButton::Create(name, text, x, y, w, h, parent);
}

vex_TButtonPtr CreateImageButton(const std::string& name, const std::string& path, int x, int y, int w, int h,
                                 const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TButton::CreateImg(name, path, x, y, w, h, parent);
}

// Here x and y are the centre of the button, where the two functions above take the top-left
// corner.
vex_TButtonPtr CreateCircleButton(const std::string& name, const std::string& path, int x, int y, int r,
                                  const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TButton::CreateCircle(name, path, x, y, r, parent);
}
