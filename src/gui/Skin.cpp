// Skin pieces: tile cutting of skin pictures and nine-slice drawing.
#include "gui/Skin.h"

#include "gui/Gadget.h"
#include "gui/GuiManager.h"
#include "platform/Files.h"
#include "platform/Log.h"

// Turns skin pictures into images and draws stretchable boxes from them. CutSkinTiles yields the
// nine tiles that DrawNineSlice lays out, and DrawDropDownBox puts an icon and text on top. A
// picture that fails to load is logged and leaves empty images, which the drawing skips, so a
// faulty skin costs only its decoration.
std::string SkinPath(const std::string& path) { return vex_GUI::SkinFolder() + path; }

vex_TSkinTiles CutSkinTiles(const std::string& path, int tile)
{
    vex_TSkinTiles tiles;
    const int side = tile * 3;
    TPixmapPtr source = FileExists(path) ? LoadPixmap(path) : nullptr;
    if (!source || source->Width() < side || source->Height() < side) {
        WriteLog("Skin image missing or smaller than " + std::to_string(side) + " by " + std::to_string(side) +
                     ": " + path,
                 LOG_ERROR);
        return tiles;
    }
    for (int index = 0; index < 9; ++index) {
        // Tiles are numbered row by row: with tile 5, index 5 is column 2, row 1, cut from (10,
        // 5).
        TPixmapPtr piece = source->Window((index % 3) * tile, (index / 3) * tile, tile, tile);
        // Unmasked: the skin's own alpha decides what shows.
        tiles[size_t(index)] = LoadImage(piece, IMAGE_FILTERED);
    }
    return tiles;
}

TImagePtr LoadSkinImage(const std::string& path)
{
    TImagePtr image = FileExists(path) ? LoadImage(path, IMAGE_FILTERED) : nullptr;
    if (!image) WriteLog("Skin image missing: " + path, LOG_ERROR);
    return image;
}

// With x 20, w 100 and tile 5 the columns start at 20, 25 and 115 and are 5, 90 and 5 wide. Needs
// w and h of at least 2 * tile, or the middle size turns negative.
void DrawNineSlice(const vex_TSkinTiles& tiles, int tile, float x, float y, float w, float h)
{
    const float t = float(tile);
    const float xs[3] = {x, x + t, x + w - t};
    const float ws[3] = {t, w - 2 * t, t};
    const float ys[3] = {y, y + t, y + h - t};
    const float hs[3] = {t, h - 2 * t, t};
    for (int index = 0; index < 9; ++index) {
        const TImagePtr& image = tiles[size_t(index)];
        if (!image) continue;
        const int column = index % 3, row = index / 3;
        if (column != 1 && row != 1) DrawImage(image, xs[column], ys[row]);
        else DrawImageRect(image, xs[column], ys[row], ws[column], hs[row]);
    }
}

void DrawDropDownBox(const vex_TGadget& box, const vex_TSkinTiles& tiles, int tile, int bx, int by,
                     const TImagePtr& icon, int iconWidth, int iconY, const std::string& text)
{
    ::SetColour(box.gColour[0], box.gColour[1], box.gColour[2]);
    ::SetAlpha(box.gAlpha);
    SetImageFont(box.gFont);
    DrawNineSlice(tiles, tile, float(bx), float(by), box.gW, box.gH);
    int textX = bx + 5;
    // White at full alpha shows the icon in its own colours, not the box's tint. The text moves
    // right by the kept width even without an icon, so texts line up: with bx 100 and width 16 it
    // starts at 124.
    if (iconWidth > 0) {
        ::SetColour(255, 255, 255);
        ::SetAlpha(1);
        if (icon) DrawImage(icon, float(bx + 3), float(by + iconY));
        textX = bx + 5 + iconWidth + 3;
    }
    ::SetColour(box.gTextColour[0], box.gTextColour[1], box.gTextColour[2]);
    DrawText(text, float(textX), float(by + 3));
}

// Leaves a gap of 2 pixels either way. On a screen 768 high, a box at 700, 24 high, with a pop-up
// of 200 would reach 926, so it opens at 498; an exact fit stays below.
int DropDownY(int by, float boxHeight, float popupHeight)
{
    const int below = int(float(by) + boxHeight + 2);
    if (float(below) + popupHeight > float(vex_GUI::ScreenHeight())) return int(float(by) - 2 - popupHeight);
    return below;
}
