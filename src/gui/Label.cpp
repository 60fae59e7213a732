// Labels: word-wrapping and alignment of the text, and its drawing.
#include "gui/Label.h"

#include "gui/GuiManager.h"
#include "gui/KitUtils.h"
#include "platform/Draw2D.h"

// Text is wrapped and placed once in Refresh, which stores the lines and their offsets from the
// label's corner; Render only draws them there. The text, alignment and background setters run
// Refresh themselves, while a direct change to the font or size needs a call to it before the next
// drawing. The unwrapped text is kept apart in gOrigText, so each new layout starts from it and
// not from earlier line breaks.
int vex_TLabel::Render(float x, float y)
{
    if (gHidden) return 0;
    const float bx = float(int(x + gX)), by = float(int(y + gY));
    SetImageFont(gFont);
    if (gBackground) {
        ::SetColour(gColour[0], gColour[1], gColour[2]);
        ::SetAlpha(gAlpha);
        DrawRect(bx, by, gW, gH);
    }
    ::SetColour(gTextColour[0], gTextColour[1], gTextColour[2]);
    ::SetAlpha(gTextAlpha);
    // Stopping at the shortest array keeps the indexes valid even if the lines and offsets differ
    // in number.
    for (size_t line = 0; line < gText.size() && line < gTX.size() && line < gTY.size(); ++line)
        DrawText(gText[line], bx + float(gTX[line]), by + float(gTY[line]));
    return vex_TGadget::Render(x, y);
}

int vex_TLabel::UpdateMouseDown(int, int)
{
    // A label never takes the mouse from the gadgets around it.
    gState = MOUSEDOWN_STATE;
    return 0;
}

int vex_TLabel::Refresh()
{
    // Measuring needs the label's font selected, so the drawing state is saved here and restored
    // by the Pop at the end; an early return between them would leave the stack unbalanced.
    vex_State::Push();
    SetImageFont(gFont);
    int available = int(gW);
    int inset = 0;
    if (gBackground) {
        // A background leaves 2 units free on each side, so a label 100 wide wraps at 96.
        available -= 4;
        inset = 2;
    }
    gText.clear();
    // Zero width means no wrapping: the whole text becomes one line.
    if (gW == 0.0f) {
        gText.push_back(gOrigText);
    } else {
        std::string line;
        for (const std::string& word : SplitAtSeparator(gOrigText, " ")) {
            // A word that is too wide is not broken but gets a line of its own and sticks out.
            // Leading spaces give empty pieces and vanish here.
            if (line.empty()) line = word;
            else if (TextWidth(line + " " + word) <= available) line += " " + word;
            else {
                gText.push_back(line);
                line = word;
            }
        }
        gText.push_back(line);
    }
    const int pitch = TextHeight("yY") + 3;
    // The gap of 3 below the last line is taken off: three lines of text height 12 have pitch 15
    // and block 42.
    const int block = int(gText.size()) * pitch - 3;
    int top = 0;
    switch (gYAlign) {
    case 0: top = inset; break;
    // With gH 100 and block 42 the top is 50 - 21 = 29. Text taller than the label gives a
    // negative top and overhangs both edges.
    case 1: top = int(gH / 2 - float(block / 2)); break;
    case 2: top = int(gH - float(block + inset)); break;
    default: top = 0; break;
    }
    gTX.assign(gText.size(), 0);
    gTY.assign(gText.size(), 0);
    for (size_t line = 0; line < gText.size(); ++line) {
        gTY[line] = top + int(line) * pitch;
        const int width = TextWidth(gText[line]);
        // Each line is aligned by its own width, so centred lines start at different offsets.
        switch (gXAlign) {
        case 0: gTX[line] = inset; break;
        case 1: gTX[line] = int(gW / 2) - width / 2; break;
        case 2: gTX[line] = int(gW - float(width + inset)); break;
        default: gTX[line] = 0; break;
        }
    }
    vex_State::Pop();
    return 0;
}

int vex_TLabel::SetText(const std::string& text)
{
    gOrigText = text;
    return Refresh();
}

std::string vex_TLabel::GetText() { return gOrigText; }

int vex_TLabel::SetXAlign(int align)
{
    gXAlign = align;
    return Refresh();
}

int vex_TLabel::SetYAlign(int align)
{
    gYAlign = align;
    return Refresh();
}

int vex_TLabel::SetBackground(int flag)
{
    gBackground = flag;
    return Refresh();
}

std::shared_ptr<vex_TLabel> vex_TLabel::Create(const std::string& name, const std::string& text, int x, int y,
                                               int w, int h, int xalign, int yalign, const vex_TGadgetPtr& parent)
{
    auto label = std::make_shared<vex_TLabel>();
    // The size has to be in place before the setters, as each of them lays the text out; the
    // layout made by SetText is the one that remains.
    label->PopulateGadget(name, x, y, w, h, parent);
    label->SetXAlign(xalign);
    label->SetYAlign(yalign);
    label->SetText(text);
    return label;
}

vex_TLabelPtr CreateLabel(const std::string& name, const std::string& text, int x, int y, int w, int h, int xalign,
                          int yalign, const vex_TGadgetPtr& parent)
{
    return vex_TLabel::Create(name, text, x, y, w, h, xalign, yalign, parent);
}
