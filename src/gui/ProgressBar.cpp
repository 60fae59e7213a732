// Progress bars: the frame, the empty part, the fill with its closed ends, the gloss and the caption.
#include "gui/ProgressBar.h"

#include <algorithm>

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/KitUtils.h"
#include "platform/Draw2D.h"

namespace {

// Draws a percentage as a filled part and an empty part inside a frame cut into 10-pixel tiles,
// the size used for both cutting and drawing. SetValue limits the number and posts an event, and
// Render turns it into pixels anew each time. The caption's place, in contrast, is computed by
// Refresh and kept, so it must be refreshed after a change of text, font, position or width. All
// bars share one skin, which RefreshSkin replaces.
const int kTile = 10;

struct TProgressSkin {
    vex_TSkinTiles tiles;
    TImagePtr design;
};

// One skin for all bars; its images are unset until RefreshSkin has run.
TProgressSkin& ProgressSkin()
{
    static TProgressSkin skin;
    return skin;
}

}  // namespace

int vex_TProgressBar::Render(float x, float y)
{
    if (gHidden) return 0;
    const float bx = float(int(x + gX)), by = float(int(y + gY));
    const TProgressSkin& skin = ProgressSkin();
    const TImagePtr& centre = skin.tiles[4];
    ::SetColour(gColour[0][0], gColour[0][1], gColour[0][2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    DrawNineSlice(skin.tiles, kTile, bx, by, gW, gH);
    // The inside is 5 pixels in from each side. With gW 210 and gValue 50, fill is 200 * 50 / 100
    // = 100: the empty part starts at bx + 105 and is 100 wide, the fill starts at bx + 5.
    const int fill = int((gW - 10) * float(gValue) / 100);
    if (centre) DrawImageRect(centre, bx + 5 + float(fill), by + 5, gW - 10 - float(fill), gH - 10);
    ::SetColour(gColour[1][0], gColour[1][1], gColour[1][2]);
    if (centre) DrawImageRect(centre, bx + 5, by + 2, float(fill), gH - 4);
    // The two lines close the ends of the fill. At 0 they are left out, or an empty bar would show
    // a coloured sliver.
    if (gValue > 0) {
        DrawLine(bx + 4, by + 3, bx + 4, by + gH - 4);
        DrawLine(bx + 5 + float(fill), by + 3, bx + 5 + float(fill), by + gH - 4);
    }
    // Wide bars go without the gloss: stretched that far it shows its grain.
    if (gW - 6 < 400 && skin.design) {
        ::SetColour(255, 255, 255);
        ::SetAlpha(0.35f);
        DrawImageRect(skin.design, bx + 3, by + 2, gW - 6, gH - 4);
    }
    ::SetAlpha(1);
    ::SetColour(gTextColour[0], gTextColour[1], gTextColour[2]);
    // gCapX already contains gX, so it is added to x; adding it to bx would count gX twice.
    DrawText(gText, x + float(gCapX), by + 3);
    return vex_TGadget::Render(x, y);
}

// Other indexes are ignored. This method hides the global SetColour inside the class, which is why
// Render writes ::SetColour.
int vex_TProgressBar::SetColour(int r, int g, int b, int i, int)
{
    if (i == 0 || i == 1) gColour[size_t(i)] = {r, g, b};
    return 0;
}

int vex_TProgressBar::HexColour(const std::string& hex, int i, int j)
{
    int r = 0, g = 0, b = 0;
    HexToRgb(hex, r, g, b);
    return SetColour(r, g, b, i, j);
}

int vex_TProgressBar::Refresh()
{
    // Measuring needs the bar's font to be current, so the drawing state is saved and restored
    // around it.
    vex_State::Push();
    SetImageFont(gFont);
    // With gX 20, gW 200 and a caption 60 wide: 20 + 100 - 30 = 90.
    gCapX = int(gX + gW / 2 - float(TextWidth(gText) / 2));
    vex_State::Pop();
    return 0;
}

int vex_TProgressBar::ApplySchemeColours(const std::string&, const std::string& textColour, float)
{
    return HexTextColour(textColour, 0, 0);
}

int vex_TProgressBar::SetText(const std::string& text)
{
    gText = text;
    return Refresh();
}

int vex_TProgressBar::SetValue(int v)
{
    gValue = std::clamp(v, 0, 100);
    // The event carries the limited value and is posted even when nothing changed.
    PostGuiEvent(EVENT_GADGETACTION, Self(), gValue);
    return 0;
}

int vex_TProgressBar::GetValue() { return gValue; }

std::shared_ptr<vex_TProgressBar> vex_TProgressBar::Create(const std::string& name, const std::string& text, int x,
                                                           int y, int w, int h, const vex_TGadgetPtr& parent)
{
    auto bar = std::make_shared<vex_TProgressBar>();
    bar->PopulateGadget(name, x, y, w, h, parent);
    // The text comes after PopulateGadget, because centring it needs the bar's position and width.
    bar->SetText(text);
    return bar;
}

int vex_TProgressBar::RefreshSkin()
{
    TProgressSkin& skin = ProgressSkin();
    skin.tiles = CutSkinTiles(SkinPath("/graphics/progress.png"), kTile);
    skin.design = LoadSkinImage(SkinPath("/graphics/progress_design.png"));
    return 0;
}

const vex_TSkinTiles& vex_TProgressBar::Skin() { return ProgressSkin().tiles; }

TImagePtr vex_TProgressBar::Design() { return ProgressSkin().design; }

vex_TProgressBarPtr CreateProgressBar(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                      const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TProgressBar::Create(name, text, x, y, w, h, parent);
}

vex_TGadgetPtr CreateProgressBarElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                        const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    vex_TProgressBarPtr bar = CreateProgressBar(name, text, x, y, w, h, parent);
    if (!bar) return nullptr;
    // A missing value reads as 0 and is still set, so loading a layout posts an event for each
    // bar.
    bar->SetValue(element.IntAttribute("value"));
    const std::string fill = element.Attribute("fillcolour");
    // Index 1 is the fill. The common "colour" attribute is applied later, to index 0, and doesn't
    // disturb it.
    if (!fill.empty()) bar->HexColour(fill, 1, 0);
    return bar;
}
