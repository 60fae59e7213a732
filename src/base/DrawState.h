// The 2D draw state the game sets before drawing anything: colour, alpha, blend mode and game font, and the
// outline of a rectangle.
#pragma once

// Scale 1 by 1, then colour, alpha, blend mode and game font (1 to 3).
void SetDrawState(int red, int green, int blue, float alpha, int blend, int font);
// Game font 1, 2 or 3 (9, 16 and 24 points); any other index leaves the font as it is.
void SetFontByIndex(int index);
// A rectangle's outline in the colour and alpha given; (x + width, y + height) is the far corner.
void DrawRectOutline(int x, int y, int width, int height, int red, int green, int blue, float alpha);
