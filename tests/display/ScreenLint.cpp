// The screen lint: table rows against their columns, texts against their gadgets' room, texts drawn over
// one another, and texts that show a missing key, an unfilled token or a price of nothing.
#include "ScreenLint.h"

#include <algorithm>

#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Draw2D.h"

namespace {

// Pixels a text may pass its room by before it reads as cut: anti-aliased edges and the last glyph's bearing,
// which its advance counts but its ink does not fill.
constexpr int kSlackPixels = 2;
// A combo box's arrow takes this much of the box's right end.
constexpr int kComboArrowPixels = 12;

// A pixel rectangle by top left corner and size. Most are in screen coordinates, while Captions
// compares siblings in their parent's own coordinates.
struct TRect {
    int x = 0, y = 0, w = 0, h = 0;
    // A zero or negative side counts as empty, and Intersect relies on this to report rectangles
    // that do not meet.
    bool Empty() const { return w <= 0 || h <= 0; }
};

// Rectangles that lie apart give a negative width or height instead of a special value, so a
// caller must test Empty or the size. For spans 10 to 30 and 25 to 45 the result starts at 25 and
// is 5 wide.
TRect Intersect(const TRect& a, const TRect& b)
{
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {x, y, right - x, bottom - y};
}

// A drawn text: where its ink may fall, clipped to its panel, and whose it is.
struct TShownText {
    std::string path;
    TRect rect;
};

// Gathers the findings of one group of panels. Panel must run for each panel before Overlaps,
// because the walk fills m_Texts and Overlaps only compares what is already there.
class TLint {
public:
    TLint(std::string where, bool prices) : m_Where(std::move(where)), m_Prices(prices) {}

    // Walks the panel's gadgets depth first with the panel's own rectangle as the first clip. A
    // null or hidden panel adds neither findings nor texts.
    void Panel(const vex_TPanelPtr& panel)
    {
        if (!panel || panel->gHidden) return;
        const TRect clip{panel->AbsoluteX(), panel->AbsoluteY(), int(panel->gW), int(panel->gH)};
        for (const vex_TGadgetPtr& child : panel->gChildren) Gadget(child, panel->gName, clip);
        // Only the panel's direct children are searched for orphaned captions; gadgets nested
        // deeper are not.
        Captions(*panel, panel->gName);
    }

    // Texts of two gadgets drawn over one another.
    void Overlaps()
    {
        // Each pair is compared once, across all panels walked so far, and the finding is filed
        // under the text met first.
        for (size_t i = 0; i < m_Texts.size(); ++i)
            for (size_t j = i + 1; j < m_Texts.size(); ++j) {
                const TRect both = Intersect(m_Texts[i].rect, m_Texts[j].rect);
                // Both sides must pass the slack, so texts that share a strip 2 pixels high over
                // their whole width are let through, while a shared patch of 3 by 3 is reported.
                if (both.w > kSlackPixels && both.h > kSlackPixels)
                    Find(m_Texts[i].path, "its text overlaps " + m_Texts[j].path + "'s");
            }
    }

    std::vector<std::string> m_Findings;

private:
    void Find(const std::string& path, const std::string& what) { m_Findings.push_back(m_Where + ": " + path + ": " + what); }

    // Records a text for Overlaps. What the clip cuts off is dropped first, so a text scrolled or
    // placed wholly outside its parent cannot collide with anything.
    void Shown(const std::string& path, const TRect& rect, const TRect& clip)
    {
        const TRect drawn = Intersect(rect, clip);
        if (!drawn.Empty()) m_Texts.push_back({path, drawn});
    }

    void CheckText(const std::string& path, const std::string& text)
    {
        if (const std::string fault = LintText(text, m_Prices); !fault.empty()) Find(path, fault);
    }

    // TextWidth measures with the current image font, which is global state, so the gadget's font
    // is set for the call and the previous one put back.
    static int Width(const vex_TGadget& gadget, const std::string& text)
    {
        const TImageFontPtr previous = GetImageFont();
        SetImageFont(gadget.gFont);
        const int width = TextWidth(text);
        SetImageFont(previous);
        return width;
    }
    static int Height(const vex_TGadget& gadget)
    {
        const TImageFontPtr previous = GetImageFont();
        SetImageFont(gadget.gFont);
        // A fixed sample with a capital and a descender gives one line height per font, whatever
        // letters the text itself has.
        const int height = TextHeight("yY");
        SetImageFont(previous);
        return height;
    }

    // Checks one gadget by its type, then its children. A hidden gadget ends the walk there, so
    // its children are skipped with it. Types without a branch, such as a slider, are only passed
    // through to reach their children.
    void Gadget(const vex_TGadgetPtr& gadget, const std::string& parentPath, const TRect& parentClip)
    {
        if (!gadget || gadget->gHidden) return;
        // A button's text is its own label child: it is named after the button.
        const bool buttonLabel = gadget->gName.find(":Label") != std::string::npos;
        // For a button's label the parent path already ends in the button's name, so nothing is
        // added to it.
        const std::string path = buttonLabel ? parentPath : parentPath + "/" + gadget->gName;
        const TRect rect{gadget->AbsoluteX(), gadget->AbsoluteY(), int(gadget->gW), int(gadget->gH)};
        // The checks receive the parent's clip, not the gadget's own rectangle, so a text that
        // spills out of its gadget is still recorded where it lands and can be found to overlap a
        // neighbour.
        if (auto label = std::dynamic_pointer_cast<vex_TLabel>(gadget)) Label(*label, path, rect, parentClip);
        else if (auto table = std::dynamic_pointer_cast<vex_TTable>(gadget)) Table(*table, path, rect, parentClip);
        else if (auto combo = std::dynamic_pointer_cast<vex_TComboBox>(gadget)) Combo(*combo, path, rect, parentClip);
        else if (auto box = std::dynamic_pointer_cast<vex_TCheckBox>(gadget)) CheckBox(*box, path, parentClip);
        else if (auto bar = std::dynamic_pointer_cast<vex_TProgressBar>(gadget)) Progress(*bar, path, rect, parentClip);
        // Children are drawn clipped to their parent.
        const TRect clip = Intersect(rect, parentClip);
        for (const vex_TGadgetPtr& child : gadget->gChildren) Gadget(child, path, clip);
    }

    // Checks the original text once for faults of wording, then measures the laid-out lines in
    // gText at their offsets gTX and gTY, which are relative to the label. The union of the lines
    // is recorded as one rectangle.
    void Label(vex_TLabel& label, const std::string& path, const TRect& rect, const TRect& clip)
    {
        if (label.gOrigText.empty()) return;
        CheckText(path, label.gOrigText);
        // A label with a background loses 2 pixels on each side. At a width of 100 its line has 96
        // pixels of room; starting at 2 it may be 98 wide with the slack, and 99 is reported.
        const int inset = label.gBackground ? 2 : 0;
        const int height = Height(label);
        // The ink starts inverted, from the label's far corner back to its near one, so that the
        // first line sets its bounds. If all lines are empty the size comes out zero or negative
        // and Shown drops it.
        TRect ink{rect.x + int(label.gW), rect.y + int(label.gH), 0, 0};
        int right = rect.x, bottom = rect.y;
        // The three arrays are bounded together, so a line without a stored offset is not
        // measured.
        for (size_t line = 0; line < label.gText.size() && line < label.gTX.size() && line < label.gTY.size(); ++line) {
            if (label.gText[line].empty()) continue;
            const int width = Width(label, label.gText[line]);
            const int x = rect.x + label.gTX[line], y = rect.y + label.gTY[line];
            // A label of zero width has no room to measure against, so this check is skipped, but
            // its ink is still recorded.
            if (label.gW > 0 && (label.gTX[line] < inset - kSlackPixels ||
                                 label.gTX[line] + width > int(label.gW) - inset + kSlackPixels))
                Find(path, "\"" + label.gText[line] + "\" is " + std::to_string(width) + " pixels wide in a label of " +
                               std::to_string(int(label.gW) - 2 * inset));
            ink.x = std::min(ink.x, x);
            ink.y = std::min(ink.y, y);
            right = std::max(right, x + width);
            bottom = std::max(bottom, y + height);
        }
        ink.w = right - ink.x;
        ink.h = bottom - ink.y;
        // Wrapped lines that run below the label's foot are drawn over what stands there.
        if (label.gText.size() > 1 && label.gH > 0 && bottom > rect.y + int(label.gH) + kSlackPixels)
            Find(path, "its " + std::to_string(label.gText.size()) + " lines need " + std::to_string(bottom - rect.y) +
                           " pixels in a label " + std::to_string(int(label.gH)) + " high");
        Shown(path, ink, clip);
    }

    // Checks the headings, then the cell count of each row, then each cell's text against its
    // column. A table without columns is left alone.
    void Table(vex_TTable& table, const std::string& path, const TRect& rect, const TRect& clip)
    {
        const size_t columns = table.gColumns.size();
        if (columns == 0) return;
        if (table.gHeader)
            for (size_t j = 0; j < columns; ++j) {
                const vex_TTableColumn& column = *table.gColumns[j];
                if (column.gHeading.empty() || column.GetWidth() <= 0) continue;
                CheckText(path + " heading " + std::to_string(j + 1), column.gHeading);
                Cell(table, path, "heading " + std::to_string(j + 1), column, column.gHeading, column.gX,
                     column.gImage && column.gImageWidth > 0);
            }
        // Columns narrowed to nothing are left out of a view; its rows need no cells for them.
        size_t shownColumns = 0;
        for (const vex_TTableColumnPtr& column : table.gColumns) shownColumns += column->gWidth > 0 ? 1 : 0;
        // Shown columns stand 3 pixels apart: widths of 50, 0 and 30 make 83. This sum, not the
        // table's own width, is what the table occupies for the overlap check.
        int tableWidth = 0;
        for (size_t j = 0; j < columns; ++j)
            if (table.gColumns[j]->gWidth > 0) tableWidth += table.gColumns[j]->GetWidth() + (tableWidth ? 3 : 0);
        for (size_t i = 0; i < table.gItems.size(); ++i) {
            const vex_TTableItem& item = *table.gItems[i];
            const std::string row = "row " + std::to_string(i + 1);
            // A row of one cell in a table of several is a heading row (a date over its fixtures).
            const size_t given = size_t(item.gGivenCells);
            // With five columns of which two are narrowed away, a row may be given 3, 4 or 5
            // cells; 2 or 6 are reported. A row given none passes, as does a heading row of one.
            if (given > columns || (given > 1 && given < shownColumns))
                Find(path, row + " is given " + std::to_string(given) + " cells for " + std::to_string(columns) +
                               " columns");
            for (size_t j = 0; j < columns && j < item.gText.size(); ++j) {
                // A column the screen narrows to nothing shows nothing.
                if (item.gText[j].empty() || table.gColumns[j]->GetWidth() <= 0) continue;
                CheckText(path + " " + row, item.gText[j]);
                // The image takes room only when this row has one and its column reserves a width
                // for it.
                const bool image = j < item.gImage.size() && item.gImage[j] && table.gColumns[j]->gImageWidth > 0;
                Cell(table, path, row + " column " + std::to_string(j + 1), *table.gColumns[j], item.gText[j],
                     j < item.gX.size() ? item.gX[j] : 0, image);
            }
        }
        // The whole table counts as one text, so anything drawn over any part of it is reported,
        // even over a gap between cells.
        Shown(path, {rect.x, rect.y, tableWidth, int(table.gH)}, clip);
    }

    // A cell's text is drawn one pixel past its offset (and past the image, when it has one).
    void Cell(vex_TTable& table, const std::string& path, const std::string& where, const vex_TTableColumn& column,
              const std::string& text, int offset, bool image)
    {
        // With a 16 pixel image and no offset the text starts at 20. In a column of 60 it may then
        // be 42 wide with the slack; 43 is reported, against a room of 41.
        const int left = 1 + offset + (image ? column.gImageWidth + 3 : 0);
        const int width = Width(table, text);
        if (left < -kSlackPixels || left + width > column.GetWidth() + kSlackPixels)
            Find(path, where + ": \"" + text + "\" is " + std::to_string(width) + " pixels wide in a column of " +
                           std::to_string(column.GetWidth() - (image ? column.gImageWidth + 3 : 0)));
    }

    void Combo(vex_TComboBox& combo, const std::string& path, const TRect& rect, const TRect& clip)
    {
        // The text starts 5 pixels in, and an icon pushes it on by its width and 3 more. A box of
        // 100 without an icon leaves 100 - 5 - 12 = 83 pixels.
        const int left = 5 + (combo.gIconWidth > 0 ? combo.gIconWidth + 3 : 0);
        const int room = int(combo.gW) - left - kComboArrowPixels;
        if (!combo.gText.empty()) {
            CheckText(path, combo.gText);
            const int width = Width(combo, combo.gText);
            if (width > room + kSlackPixels)
                Find(path, "\"" + combo.gText + "\" is " + std::to_string(width) + " pixels wide in a box of " +
                               std::to_string(room));
        }
        // The whole box is recorded, even when its text is empty, since another text drawn over
        // any part of it would collide. The list below is passed an empty clip, so its rows are
        // checked for fit but take no part in the overlaps.
        Shown(path, rect, clip);
        // The list as it opens: its rows against the menu's one column.
        if (combo.gMenu && combo.gMenu->gTable) Table(*combo.gMenu->gTable, path + " list", {}, {});
    }

    // The caption has no room of its own to be measured against, so only its wording and its
    // overlaps are checked.
    void CheckBox(vex_TCheckBox& box, const std::string& path, const TRect& clip)
    {
        if (box.gText.empty()) return;
        CheckText(path, box.gText);
        // gCapX and gY count from the parent, not from the box, hence the parent's absolute
        // position is added. Without a parent they are taken as screen coordinates.
        const vex_TGadgetPtr parent = box.GetParent();
        const int parentX = parent ? parent->AbsoluteX() : 0, parentY = parent ? parent->AbsoluteY() : 0;
        Shown(path, {parentX + box.gCapX, parentY + int(box.gY), Width(box, box.gText), Height(box)}, clip);
    }

    // The text is centred in the bar, with 6 pixels of the width kept free. In a bar of 100, a
    // text of 40 starts at 50 - 20 = 30.
    void Progress(vex_TProgressBar& bar, const std::string& path, const TRect& rect, const TRect& clip)
    {
        if (bar.gText.empty()) return;
        CheckText(path, bar.gText);
        const int width = Width(bar, bar.gText);
        if (width > int(bar.gW) - 6 + kSlackPixels)
            Find(path, "\"" + bar.gText + "\" is " + std::to_string(width) + " pixels wide in a bar of " +
                           std::to_string(int(bar.gW) - 6));
        Shown(path, {rect.x + int(bar.gW) / 2 - width / 2, rect.y + 3, width, Height(bar)}, clip);
    }

    // A caption whose gadget is hidden: a shown label with a hidden chooser, slider or field just to its right
    // on its row, where no shown gadget stands instead.
    void Captions(const vex_TGadget& parent, const std::string& path)
    {
        // The gadget types a caption may belong to; any other hidden neighbour is ignored.
        const auto input = [](const vex_TGadgetPtr& g) {
            return std::dynamic_pointer_cast<vex_TComboBox>(g) || std::dynamic_pointer_cast<vex_TSlider>(g) ||
                   std::dynamic_pointer_cast<vex_TTextField>(g);
        };
        for (const vex_TGadgetPtr& caption : parent.gChildren) {
            auto label = std::dynamic_pointer_cast<vex_TLabel>(caption);
            if (!label || label->gHidden || label->gOrigText.empty()) continue;
            // Caption and input are siblings, so their parent-relative positions compare directly.
            // The label's middle must fall within the input's height for the two to share a row.
            const float middle = label->gY + label->gH / 2;
            for (const vex_TGadgetPtr& hidden : parent.gChildren) {
                if (!input(hidden) || !hidden->gHidden) continue;
                // The space from the label's right edge to the input's left. A label at 10, 80
                // wide, with an input at 95 has a gap of 5; a slight overlap down to -5 still
                // counts as beside.
                const float gap = hidden->gX - (label->gX + label->gW);
                if (middle < hidden->gY || middle > hidden->gY + hidden->gH || gap < -5 || gap > 20) continue;
                // Inputs that take turns in one place share a caption, so a shown one that touches
                // the hidden one's rectangle keeps the caption valid.
                bool covered = false;
                for (const vex_TGadgetPtr& other : parent.gChildren)
                    covered = covered || (other != caption && !other->gHidden && input(other) &&
                                          !Intersect({int(other->gX), int(other->gY), int(other->gW), int(other->gH)},
                                                     {int(hidden->gX), int(hidden->gY), int(hidden->gW),
                                                      int(hidden->gH)})
                                               .Empty());
                // A label without a name is identified by its quoted text instead.
                if (!covered)
                    Find(path + "/" + (label->gName.empty() ? "\"" + label->gOrigText + "\"" : label->gName),
                         "a caption beside the hidden " + hidden->gName);
            }
        }
    }

    std::string m_Where;
    bool m_Prices = false;
    // Filled by Shown during the walk, in the order the gadgets are visited, and read by Overlaps.
    std::vector<TShownText> m_Texts;
};

}  // namespace

// Scans from the left and returns at the first fault, so a text with several yields only one
// finding.
std::string LintText(const std::string& text, bool prices)
{
    // Positions past the end answer false, as they do in digit below, so the scans can look ahead
    // without a check of their own.
    const auto letter = [&](size_t i, bool upper) {
        if (i >= text.size()) return false;
        const char c = text[i];
        return (c >= 'a' && c <= 'z') || c == '_' || (upper && c >= 'A' && c <= 'Z');
    };
    const auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    for (size_t i = 0; i < text.size(); ++i) {
        // The look-up answers a key it does not know with "@" and the key.
        if (text[i] == '@' && (i == 0 || text[i - 1] == ' ') && letter(i + 1, true))
            return "\"" + text + "\" is a missing language key";
        // Only a lower-case letter or underscore opens a token, so an amount like "$5" passes. In
        // "$player_name won" the token reported is "$player_name".
        if (text[i] == '$' && letter(i + 1, false)) {
            size_t end = i + 1;
            while (letter(end, false)) ++end;
            return "\"" + text + "\" holds the unfilled token " + text.substr(i, end - i);
        }
        // A price of nothing: the pound or euro sign, then 0 with no figure but zeros after it.
        if (!prices) continue;
        // The signs take more than one byte in UTF-8, so they are compared as strings and skipped
        // by their size.
        for (const std::string sign : {"\u00a3", "\u20ac"})
            if (text.compare(i, sign.size(), sign) == 0 && i + sign.size() < text.size() && text[i + sign.size()] == '0') {
                size_t end = i + sign.size() + 1;
                // A further digit means a larger figure, and the search moves on to the next sign.
                if (digit(end)) continue;
                if (end < text.size() && (text[end] == '.' || text[end] == ',')) {
                    ++end;
                    while (end < text.size() && text[end] == '0') ++end;
                    // "£0.50" and "£0.05" reach a 5 here and pass, while "£0.00" and a bare "£0"
                    // fall through and are reported.
                    if (digit(end)) continue;
                }
                return "\"" + text + "\" names an amount of nothing";
            }
    }
    return "";
}

// Each call starts its own TLint, so texts are compared for overlap only within the panels given
// here.
std::vector<std::string> LintPanels(const std::vector<vex_TPanelPtr>& panels, const std::string& where, bool prices)
{
    TLint lint(where, prices);
    for (const vex_TPanelPtr& panel : panels) lint.Panel(panel);
    lint.Overlaps();
    return lint.m_Findings;
}

// Without a current screen the pop-ups are still checked, under the name "no screen pop-up".
// Amounts of nothing are looked for in the pop-ups only.
std::vector<std::string> LintShownScreen()
{
    std::vector<std::string> findings;
    const vex_TScreenPtr screen = vex_GUI::CurrentScreen();
    const std::string name = screen ? screen->gName : "no screen";
    if (screen) findings = LintPanels(screen->gPanels, name, false);
    std::vector<vex_TPanelPtr> popUps;
    for (const vex_TPanelPtr& panel : vex_GUI::PopUps())
        if (panel && !panel->gHidden) popUps.push_back(panel);
    const std::vector<std::string> boxes = LintPanels(popUps, name + " pop-up", true);
    findings.insert(findings.end(), boxes.begin(), boxes.end());
    return findings;
}

// Each finding ends in a newline, and no findings give an empty string.
std::string JoinFindings(const std::vector<std::string>& findings)
{
    std::string text;
    for (const std::string& finding : findings) text += finding + "\n";
    return text;
}
