// Skin pieces shared by the gadget kinds: a skin picture's top-left corner cut into nine tiles, and the
// nine-slice drawing of a rectangle from them.
#pragma once
#include <array>
#include <string>

#include "platform/Draw2D.h"

// Index 0 top-left, 1 top edge, 2 top-right, 3 left edge, 4 centre, 5 right edge, 6 bottom-left,
// 7 bottom edge, 8 bottom-right. A missing tile draws nothing.
using vex_TSkinTiles = std::array<TImagePtr, 9>;

// The skin folder followed by path ("/graphics/panel.png").
std::string SkinPath(const std::string& path);

// Cuts the top-left 3 * tile square of the skin file into nine tile by tile images: pixel (px, py) goes to
// pixel (px mod tile, py mod tile) of tile (py div tile) * 3 + px div tile. A missing or too small file gives
// empty tiles and one log line.
vex_TSkinTiles CutSkinTiles(const std::string& path, int tile);
// A skin image as it stands; null and one log line when missing.
TImagePtr LoadSkinImage(const std::string& path);

// Corners unscaled, edges stretched to w - 2 * tile or h - 2 * tile, the centre stretched between them.
void DrawNineSlice(const vex_TSkinTiles& tiles, int tile, float x, float y, float w, float h);

class vex_TGadget;

// The closed box of a drop-down gadget (combo box, search box) at (bx, by): its nine-sliced skin in the
// gadget's colour, alpha and font, an optional icon in the kept icon width, and its text.
void DrawDropDownBox(const vex_TGadget& box, const vex_TSkinTiles& tiles, int tile, int bx, int by,
                     const TImagePtr& icon, int iconWidth, int iconY, const std::string& text);
// Where a drop-down's pop-up opens: just below the box, or above it when it would run off the screen.
int DropDownY(int by, float boxHeight, float popupHeight);
