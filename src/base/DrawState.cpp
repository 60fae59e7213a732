// The 2D draw state the game sets before drawing anything, and the outline of a rectangle.
#include "base/DrawState.h"

#include "base/ProgramValues.h"
#include "platform/Draw2D.h"

// Sets drawing state that stays in force for later draws; nothing here restores what was set
// before. SetDrawState sets everything at once, while DrawRectOutline sets only colour, blend and
// alpha, so the current scale still applies to its four lines.
void SetFontByIndex(int index)
{
    // SetDrawState passes its font through this check too, so font 0 keeps the current one.
    if (index < 1 || index > 3) return;
    SetImageFont(gGameFonts[size_t(index - 1)]);
}

void SetDrawState(int red, int green, int blue, float alpha, int blend, int font)
{
    SetScale(1, 1);
    SetColour(red, green, blue);
    SetAlpha(alpha);
    SetBlend(blend);
    SetFontByIndex(font);
}

void DrawRectOutline(int x, int y, int width, int height, int red, int green, int blue, float alpha)
{
    SetColour(red, green, blue);
    SetBlend(ALPHABLEND);
    SetAlpha(alpha);
    const float left = float(x), top = float(y), right = float(x + width), bottom = float(y + height);
    DrawLine(left, top, right, top);
    DrawLine(right, top, right, bottom);
    DrawLine(right, bottom, left, bottom);
    DrawLine(left, bottom, left, top);
}
