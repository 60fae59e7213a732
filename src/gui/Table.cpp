// Tables of the GUI kit: columns and rows, their layout and drawing, selection by the mouse, scrolling by the
// wheel, and the table's layout elements.
#include "gui/Table.h"

#include <algorithm>

#include "base/Localisation.h"
#include "gui/GuiManager.h"
#include "gui/KitRoutines.h"
#include "gui/KitUtils.h"
#include "gui/LayoutLoader.h"
#include "gui/ScrollBar.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

// Lays out, draws and handles a scrolling grid of text and image cells. Adding columns or rows
// leads to RefreshFrom(), which sizes the scroll bar, narrows the columns to make room for it and
// places the contents; Render() then only draws from those stored offsets. Update() takes the
// scroll offset from the bar, the mouse-over handler turns the pointer into a row and column, and
// the release handler selects that row and posts an event. Colours are looked up by type, 0 for
// plain rows, 1 for the selected row and 2 for headings, with a column's own setting ahead of the
// table's.
bool ValidType(int type) { return type >= 0 && type < 3; }

// Heading or cell offsets: an image that does not fit the column's room or sits above 2 pixels is dropped;
// a centred text is centred in what is left of the column.
void PlaceContent(const vex_TTableColumn& column, int ih, const std::string& text, TImagePtr& image, int& imageY,
                  int& textX)
{
    imageY = 0;
    if (image) {
        imageY = ih / 2 - ImageHeight(image) / 2;
        // The image is taken by reference, so a dropped one is gone from the cell or heading
        // itself and a wider column later does not bring it back. With ih 20, a height of 16 gives
        // offset 2 and stays; a height of 18 gives 1 and is dropped.
        if (column.gImageWidth < ImageWidth(image) || imageY < 2) image = nullptr;
    }
    if (column.gCentre) {
        // TextWidth() measures in the current font, so the caller must have set the table's font
        // before this runs.
        textX = column.GetWidth() / 2 - TextWidth(text) / 2;
        // Image and text are centred as a pair: for a width of 100, text of 40 and gImageWidth 16,
        // textX goes from 30 to 30 - 19 / 2 = 21, where the image starts.
        if (image) textX -= (column.gImageWidth + 3) / 2;
    } else {
        textX = 2;
    }
}

void UseColour(const vex_TColour& colour, float alpha)
{
    ::SetColour(colour[0], colour[1], colour[2]);
    ::SetAlpha(alpha);
}

}  // namespace

// ---- columns ----

std::shared_ptr<vex_TTableColumn> vex_TTableColumn::Create(int width, const std::string& heading,
                                                           const TImagePtr& image, int imagewidth, int centre)
{
    auto column = std::make_shared<vex_TTableColumn>();
    column->gWidth = width;
    column->gHeading = heading;
    column->gImage = image;
    column->gImageWidth = imagewidth;
    column->gCentre = centre;
    return column;
}

int vex_TTableColumn::Refresh(int ih)
{
    PlaceContent(*this, ih, gHeading, gImage, gImageY, gX);
    return 0;
}

int vex_TTableColumn::SetColour(int r, int g, int b, int type)
{
    if (ValidType(type)) gColour[size_t(type)] = vex_TColour{r, g, b};
    return 0;
}

int vex_TTableColumn::SetTextColour(int r, int g, int b, int type)
{
    if (ValidType(type)) gTextColour[size_t(type)] = vex_TColour{r, g, b};
    return 0;
}

int vex_TTableColumn::SetAlpha(float a, int type)
{
    if (ValidType(type)) gAlpha[size_t(type)] = a;
    return 0;
}

int vex_TTableColumn::SetTextAlpha(float a, int type)
{
    if (ValidType(type)) gTextAlpha[size_t(type)] = a;
    return 0;
}

// Puts the column back to the table's own look for this type: an empty colour and a negative alpha
// both mean not set, and Render() then takes the table's value.
int vex_TTableColumn::ResetColours(int type)
{
    if (!ValidType(type)) return 0;
    gColour[size_t(type)].reset();
    gTextColour[size_t(type)].reset();
    gAlpha[size_t(type)] = -1.0f;
    gTextAlpha[size_t(type)] = -1.0f;
    return 0;
}

int vex_TTableColumn::HasColour(int type) const { return ValidType(type) && gColour[size_t(type)] ? 1 : 0; }
int vex_TTableColumn::HasTextColour(int type) const
{
    return ValidType(type) && gTextColour[size_t(type)] ? 1 : 0;
}
int vex_TTableColumn::HasAlpha(int type) const { return ValidType(type) && gAlpha[size_t(type)] >= 0 ? 1 : 0; }
int vex_TTableColumn::HasTextAlpha(int type) const
{
    return ValidType(type) && gTextAlpha[size_t(type)] >= 0 ? 1 : 0;
}

// ---- rows ----

std::shared_ptr<vex_TTableItem> vex_TTableItem::Create(const std::vector<std::string>& texts, int data,
                                                       const vex_TObject& extra, const std::vector<TImagePtr>& images)
{
    auto item = std::make_shared<vex_TTableItem>();
    item->gText = texts;
    item->gImage = images;
    item->gData = data;
    item->gExtra = extra;
    return item;
}

std::string vex_TTableItem::GetText(int j) const
{
    return j >= 0 && j < int(gText.size()) ? gText[size_t(j)] : std::string();
}

TImagePtr vex_TTableItem::GetImage(int j) const
{
    return j >= 0 && j < int(gImage.size()) ? gImage[size_t(j)] : nullptr;
}

// gImageY is filled by Refresh(), so a row not yet placed answers 0.
int vex_TTableItem::GetImageY(int j) const { return j >= 0 && j < int(gImageY.size()) ? gImageY[size_t(j)] : 0; }

int vex_TTableItem::SetText(int j, const std::string& text)
{
    if (j >= 0 && j < int(gText.size())) gText[size_t(j)] = text;
    return 0;
}

// The number of cells stays as it is: missing texts become empty and surplus ones are ignored.
// gGivenCells still records how many the caller passed.
int vex_TTableItem::SetAllText(const std::vector<std::string>& texts)
{
    for (size_t j = 0; j < gText.size(); ++j) gText[j] = j < texts.size() ? texts[j] : std::string();
    gGivenCells = int(texts.size());
    return 0;
}

int vex_TTableItem::SetImage(int j, const TImagePtr& image)
{
    if (j >= 0 && j < int(gImage.size())) gImage[size_t(j)] = image;
    return 0;
}

int vex_TTableItem::SetAllImages(const std::vector<TImagePtr>& images)
{
    for (size_t j = 0; j < gImage.size(); ++j) gImage[j] = j < images.size() ? images[j] : nullptr;
    return 0;
}

int vex_TTableItem::SetData(int d)
{
    gData = d;
    return 0;
}

int vex_TTableItem::SetExtra(const vex_TObject& x)
{
    gExtra = x;
    return 0;
}

int vex_TTableItem::Refresh(int ih, const std::vector<vex_TTableColumnPtr>& columns)
{
    // A cell is placed only where text, image and column all exist; the offsets of other text
    // cells stay at the zeros assigned below.
    const size_t cells = std::min({gText.size(), gImage.size(), columns.size()});
    gImageY.assign(gText.size(), 0);
    gX.assign(gText.size(), 0);
    for (size_t j = 0; j < cells; ++j) PlaceContent(*columns[j], ih, gText[j], gImage[j], gImageY[j], gX[j]);
    return 0;
}

// ---- the table ----

vex_TTable::vex_TTable() = default;
vex_TTable::~vex_TTable() = default;

// Left edge of column j relative to the table, with 3 pixels between columns. If GetWidth() gives
// 100, 0 and 50, column 2 starts at 103.
int vex_TTable::ColumnStart(int j) const
{
    int start = 0;
    // A column narrowed to nothing takes no gap either, as the table's width counts it.
    for (int k = 0; k < j && k < int(gColumns.size()); ++k)
        if (gColumns[size_t(k)]->gWidth > 0) start += gColumns[size_t(k)]->GetWidth() + 3;
    return start;
}

// Tells whether the pointer is over the fixed area the rows scroll through. The offset oy is added
// to r0 and taken off again in the test, so callers get the same answer with gOY or with 0.
bool vex_TTable::PointerInRows(int x, int y, int oy) const
{
    const int bx = int(gX + float(x));
    int r0 = int(gY + float(y + gIH + 2 + oy));
    if (!gHeader) r0 -= gIH + 2;
    // gHeader is a factor here and in the layout, so it has to be 0 or 1 for the heights to come
    // out right.
    return MouseInRect(bx, r0 - oy, int(gW), int(gH - float((gIH + 2) * gHeader)));
}

int vex_TTable::ScrollValue() const { return gScroll->GetValue(); }
int vex_TTable::ScrollShown() const { return gScroll->gHidden ? 0 : 1; }

int vex_TTable::Refresh() { return RefreshFrom(0); }

// Recomputes the bar, the column reductions, the headings and the rows from firstItem on. The
// steps depend on each other: the row count decides whether the bar shows, the bar decides the
// reductions, and centred contents need the final widths.
int vex_TTable::RefreshFrom(size_t firstItem)
{
    // The old reductions are kept to tell, after the new ones are set, whether the rows before
    // firstItem must be placed again as well.
    std::vector<int> reductions;
    for (const vex_TTableColumnPtr& column : gColumns) reductions.push_back(column->gReduction);
    // The font is set only for measuring texts; Pop() at the end gives the caller its drawing
    // state back.
    vex_State::Push();
    SetImageFont(gFont);
    // Each shown column adds its width and a 3-pixel gap, and starting at -3 takes off the gap
    // after the last: widths 100 and 50 give 153.
    int total = -3;
    int visible = 0;
    for (const vex_TTableColumnPtr& column : gColumns)
        if (column->gWidth > 0) {
            total += column->gWidth + 3;
            ++visible;
        }
    gScroll->PositionGadget(int(gX + float(total - 15)), int(gY + float((gIH + 3) * gHeader)));
    const int length = int(gH - float((gIH + 3) * gHeader));
    gScroll->SetLength(length);
    gScroll->SetRange(length);
    // Rows repeat every gIH + 2 pixels and the last needs no gap: ten rows with gIH 20 take 218
    // pixels.
    gScroll->SetMax(int(gItems.size()) * (gIH + 2) - 2);
    if (gScroll->GetRange() >= gScroll->GetMax()) {
        gScroll->Hide();
        for (const vex_TTableColumnPtr& column : gColumns) column->gReduction = 0;
    } else {
        gScroll->Show();
        // The bar starts 15 pixels before the old right edge, so giving up 18 leaves a 3-pixel gap
        // between the last column and the bar.
        total -= 18;
        for (size_t j = 0; j < gColumns.size(); ++j) {
            vex_TTableColumn& column = *gColumns[j];
            column.gReduction = 0;
            // The 18 pixels are shared in whole numbers with the remainder going to the first
            // columns: four columns, all shown, give up 5, 5, 4 and 4.
            if (column.gWidth > 0 && visible > 0) column.gReduction = 18 / visible + (int(j) < 18 % visible ? 1 : 0);
        }
    }
    for (const vex_TTableColumnPtr& column : gColumns) column->Refresh(gIH);
    // gW leaves out the bar when it is shown, so the row test in PointerInRows() does not reach
    // over it.
    gW = float(total);
    // Rows already placed stay as they are while the columns keep their widths.
    for (size_t j = 0; j < gColumns.size() && firstItem > 0; ++j)
        if (gColumns[j]->gReduction != reductions[j]) firstItem = 0;
    for (size_t i = std::min(firstItem, gItems.size()); i < gItems.size(); ++i) gItems[i]->Refresh(gIH, gColumns);
    vex_State::Pop();
    return 0;
}

int vex_TTable::Render(float x, float y)
{
    if (gHidden) {
        // Refresh() can show the bar again while the table is hidden, so it is hidden here at each
        // drawing.
        gScroll->Hide();
        return 0;
    }
    const float fx = x + gX;
    float fy = y + gY;
    vex_State::Push();
    SetImageFont(gFont);
    // The left edges are worked out once per drawing, since ColumnStart() adds up all earlier
    // columns on each call.
    std::vector<float> lefts(gColumns.size());
    for (size_t j = 0; j < gColumns.size(); ++j) lefts[j] = fx + float(ColumnStart(int(j)));

    if (gHeader) {
        for (size_t j = 0; j < gColumns.size(); ++j) {
            const vex_TTableColumn& column = *gColumns[j];
            const float left = lefts[j];
            const int w = column.GetWidth();
            if (gBackground[1])
                UseColour(column.gColour[2].value_or(gColour[2]), column.HasAlpha(2) ? column.gAlpha[2] : gAlpha[2]);
            if (gBackground[1]) DrawRect(left, fy, float(w), float(gIH));
            vex_State::Push();
            // Long headings are cut at the column's edge. The clip lies between its own Push() and
            // Pop(), so it does not carry over to the next column.
            SetClippedViewport(int(left), int(fy), w, gIH);
            float textX = left + 3 + float(column.gX);
            if (column.gImage && column.gImageWidth > 0) {
                // White at full alpha keeps the text or background colour from tinting the image.
                UseColour({255, 255, 255}, 1.0f);
                DrawImage(column.gImage, textX, fy + float(column.gImageY));
                textX += float(column.gImageWidth + 3);
            }
            UseColour(column.gTextColour[2].value_or(gTextColour[2]),
                      column.HasTextAlpha(2) ? column.gTextAlpha[2] : gTextAlpha[2]);
            // The text sits 2 pixels left of textX: a heading that is not centred starts 3 pixels
            // into the column, or 22 when an image with gImageWidth 16 comes first.
            if (!column.gHeading.empty()) DrawText(column.gHeading, textX - 2, fy + 3);
            vex_State::Pop();
        }
    }

    // Without headings the origin moves up by one row, so the same sums below put row 0 at the
    // table's top edge.
    if (!gHeader) fy -= float(gIH + 2);
    SetClippedViewport(int(fx), int(fy + float(gIH + 2)), int(gW), int(gH - float((gIH + 2) * gHeader)));
    for (size_t i = 0; i < gItems.size(); ++i) {
        const vex_TTableItem& item = *gItems[i];
        // The added 1 skips the heading's place. With gIH 20 and gOY -44, row 2 lands at fy - 44 +
        // 66 = fy + 22, directly below the heading.
        const float ry = fy + float(gOY) + float((int(i) + 1) * (gIH + 2));
        const bool selected = int(i) == gSelected;
        const int kind = selected ? 1 : 0;
        // Only the first 99 rows can have colours of their own, and 0, 0, 0 counts as not set.
        const bool rowColour = i < 99 && (gRowColour[i][0] > 0 || gRowColour[i][1] > 0 || gRowColour[i][2] > 0);
        const bool rowText =
            i < 99 && (gRowTextColour[i][0] > 0 || gRowTextColour[i][1] > 0 || gRowTextColour[i][2] > 0);
        for (size_t j = 0; j < gColumns.size() && j < item.gText.size(); ++j) {
            const vex_TTableColumn& column = *gColumns[j];
            const float left = lefts[j];
            const int w = column.GetWidth();
            if (!SpanInViewport(int(left), int(ry), w)) continue;
            if (gBackground[0]) {
                vex_TColour colour = column.gColour[size_t(kind)].value_or(gColour[size_t(kind)]);
                // A row's own colour wins over the column's and the table's, also while the row is
                // selected; the alpha still comes from the column or the table.
                if (rowColour) colour = gRowColour[i];
                UseColour(colour, column.HasAlpha(kind) ? column.gAlpha[size_t(kind)] : gAlpha[size_t(kind)]);
                DrawRect(left, ry, float(w), float(gIH));
            }
            const int ty = int(ry);
            vex_State::Push();
            SetClippedViewport(int(left), ty, w, gIH);
            // Offsets exist once the row has been through Refresh(); until then the text starts
            // without one.
            const int offset = j < item.gX.size() ? item.gX[j] : 0;
            float textX = left + 3 + float(offset);
            const TImagePtr& image = j < item.gImage.size() ? item.gImage[j] : nullptr;
            if (image && column.gImageWidth > 0) {
                UseColour({255, 255, 255}, 1.0f);
                DrawImage(image, textX, float(ty + item.GetImageY(int(j))));
                textX += float(column.gImageWidth + 3);
            }
            vex_TColour text = column.gTextColour[size_t(kind)].value_or(gTextColour[size_t(kind)]);
            if (rowText) text = gRowTextColour[i];
            UseColour(text, column.HasTextAlpha(kind) ? column.gTextAlpha[size_t(kind)] : gTextAlpha[size_t(kind)]);
            if (!item.gText[j].empty()) DrawText(item.gText[j], textX - 2, float(ty + 3));
            vex_State::Pop();
        }
    }
    vex_State::Pop();
    return vex_TGadget::Render(x, y);
}

// Renews the scroll offset before the base class runs, so pointer handling after it maps rows to
// where they now stand.
int vex_TTable::Update(int x, int y)
{
    gOY = -gScroll->GetValue();
    // While the table is idle the wheel reading is simply followed, so turns made elsewhere do not
    // scroll the rows when the pointer arrives.
    if (gState == IDLE_STATE) gOZ = MouseZ();
    return vex_TGadget::Update(x, y);
}

int vex_TTable::UpdateMouseOver(int x, int y)
{
    const int bx = int(gX + float(x));
    // r0 is the top of row 0 after scrolling, which may lie above the visible area.
    int r0 = int(gY + float(y + gIH + 2 + gOY));
    if (!gHeader) r0 -= gIH + 2;
    vex_TGadget::UpdateMouseOver(x, y);
    if (PointerInRows(x, y, gOY)) {
        // With gIH 20 and gOY -44, a pointer 5 pixels into the row area is 49 pixels below r0, and
        // 49 / 22 gives row 2. The 2-pixel gap counts as part of the row above it.
        gHiRow = (MouseY() - r0) / (gIH + 2);
        // The first column whose right edge plus 2 pixels lies beyond the pointer is taken: a
        // first column 100 wide answers for offsets 0 to 101.
        for (size_t j = 0; j < gColumns.size(); ++j)
            if (bx + ColumnStart(int(j)) + gColumns[j]->GetWidth() + 2 > MouseX()) {
                gHiColumn = int(j);
                break;
            }
    } else {
        gHiRow = gHiColumn = -1;
    }
    if (gHiRow < int(gItems.size())) vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    const int wheel = MouseZ();
    if (wheel != gOZ) {
        // One step per change of the wheel, however far it turned.
        // The bar steps through its own release, so it posts its action as a click on an arrow would.
        gScroll->gPart = wheel > gOZ ? vex_TScrollBar::DEC_PART : vex_TScrollBar::INC_PART;
        gScroll->UpdateMouseRelease(0, 0);
        // Storing the reading ends the step; otherwise the same turn would move the bar again at
        // the next call.
        gOZ = wheel;
    }
    return 0;
}

int vex_TTable::UpdateMouseDown(int x, int y)
{
    if (gHiRow < int(gItems.size())) vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    return vex_TGadget::UpdateMouseDown(x, y);
}

int vex_TTable::UpdateMouseRelease(int x, int y)
{
    vex_TGadget::UpdateMouseRelease(x, y);
    // The row is the one under the pointer when the button went down; tracking stops while it is held.
    if (PointerInRows(x, y, 0) && gHiRow >= 0 && gHiRow < int(gItems.size())) {
        // Selecting comes first because the event reads its data and text from gSelectedItem,
        // which SelectItem() sets for a row number in range.
        SelectItem(gHiRow);
        PostGuiEvent(EVENT_GADGETSELECT, Self(), gSelectedItem->gData, gHiColumn, gHiRow,
                     vex_TObject(gSelectedItem->GetText(gHiColumn)));
    }
    return 0;
}

// Column -1 sets the table's own colour, used where a column has none; other numbers go to that
// column. A type or column out of range changes nothing.
int vex_TTable::SetColour(int r, int g, int b, int type, int column)
{
    if (!ValidType(type)) return 0;
    if (column == -1) gColour[size_t(type)] = {r, g, b};
    else if (column >= 0 && column < int(gColumns.size())) gColumns[size_t(column)]->SetColour(r, g, b, type);
    return 0;
}

int vex_TTable::HexColour(const std::string& hex, int type, int column)
{
    int r = 0, g = 0, b = 0;
    HexToRgb(hex, r, g, b);
    return SetColour(r, g, b, type, column);
}

int vex_TTable::SetTextColour(int r, int g, int b, int type, int column)
{
    if (!ValidType(type)) return 0;
    if (column == -1) gTextColour[size_t(type)] = {r, g, b};
    else if (column >= 0 && column < int(gColumns.size())) gColumns[size_t(column)]->SetTextColour(r, g, b, type);
    return 0;
}

int vex_TTable::HexTextColour(const std::string& hex, int type, int column)
{
    int r = 0, g = 0, b = 0;
    HexToRgb(hex, r, g, b);
    return SetTextColour(r, g, b, type, column);
}

int vex_TTable::SetAlpha(float a, int type, int column)
{
    if (!ValidType(type)) return 0;
    if (column == -1) gAlpha[size_t(type)] = a;
    else if (column >= 0 && column < int(gColumns.size())) gColumns[size_t(column)]->SetAlpha(a, type);
    return 0;
}

int vex_TTable::SetTextAlpha(float a, int type, int column)
{
    if (!ValidType(type)) return 0;
    if (column == -1) gTextAlpha[size_t(type)] = a;
    else if (column >= 0 && column < int(gColumns.size())) gColumns[size_t(column)]->SetTextAlpha(a, type);
    return 0;
}

// The bar was created with the table's parent as its own parent, so it is hidden separately.
int vex_TTable::Hide()
{
    vex_TGadget::Hide();
    gScroll->Hide();
    return 0;
}

int vex_TTable::Show()
{
    vex_TGadget::Show();
    gScroll->Show();
    return 0;
}

int vex_TTable::ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour, float panelAlpha)
{
    // The table keeps its own colours; its columns take the scheme's, the background a tenth darker.
    int r = 0, g = 0, b = 0;
    HexToRgb(gadgetColour, r, g, b);
    int tr = 0, tg = 0, tb = 0;
    HexToRgb(textColour, tr, tg, tb);
    for (const vex_TTableColumnPtr& column : gColumns) {
        // Only type 0 is set, so selected rows and headings keep their colours; a part of 255
        // becomes 229. Columns added later do not get these colours until the scheme is applied
        // again.
        column->SetColour(int(r * 0.9), int(g * 0.9), int(b * 0.9), 0);
        column->SetTextColour(tr, tg, tb, 0);
        column->SetAlpha(panelAlpha, 0);
    }
    return 0;
}

int vex_TTable::AddColumn(int width, const std::string& heading, const TImagePtr& image, int imagewidth, int centre)
{
    // A heading is passed through the locale lookup only here; SetColumnHeading() and
    // SetColumnTextAll() store the text as given.
    const std::string shown = heading.empty() ? heading : GetLocaleText(heading, "");
    gColumns.push_back(vex_TTableColumn::Create(width, shown, image, imagewidth, centre));
    // Rows added before the column get an empty cell in it, so every row has a cell for every column.
    for (const vex_TTableItemPtr& item : gItems) {
        item->gText.resize(gColumns.size());
        item->gImage.resize(gColumns.size());
    }
    // A new column changes the total width and the shares given up for the bar, so everything is
    // placed again.
    return Refresh();
}

int vex_TTable::CountColumns() { return int(gColumns.size()); }

// Only stores the width, with negative values held at 0, which hides the column. The bar, the
// table's width and the text offsets follow at the next Refresh().
int vex_TTable::SetColumnWidth(int j, int w)
{
    if (j >= 0 && j < int(gColumns.size())) gColumns[size_t(j)]->gWidth = std::max(w, 0);
    return 0;
}

// Columns beyond the list are narrowed to nothing: 80 and -5 for three columns give 80, 0 and 0.
// An empty list changes nothing.
int vex_TTable::SetColumnWidthAll(const std::vector<int>& widths)
{
    if (widths.empty()) return 0;
    for (size_t j = 0; j < gColumns.size(); ++j) gColumns[j]->gWidth = j < widths.size() ? std::max(widths[j], 0) : 0;
    return 0;
}

int vex_TTable::SetColumnTextAll(const std::vector<std::string>& texts)
{
    if (texts.empty()) return 0;
    for (size_t j = 0; j < gColumns.size(); ++j) gColumns[j]->gHeading = j < texts.size() ? texts[j] : std::string();
    return 0;
}

int vex_TTable::SetColumnHeading(int j, const std::string& text)
{
    if (j >= 0 && j < int(gColumns.size())) gColumns[size_t(j)]->gHeading = text;
    return 0;
}

int vex_TTable::CentreColumn(int j, int flag)
{
    if (j >= 0 && j < int(gColumns.size())) gColumns[size_t(j)]->gCentre = flag;
    return 0;
}

// Width 0 keeps a column's images from being drawn. A width smaller than an image makes the next
// Refresh() drop that image for good.
int vex_TTable::SetImageWidth(int j, int w)
{
    if (j >= 0 && j < int(gColumns.size())) gColumns[size_t(j)]->gImageWidth = std::max(w, 0);
    return 0;
}

int vex_TTable::SetItemHighlight(int flag)
{
    gHighlight = flag;
    return 0;
}

// Index 0 switches the fill behind the rows and index 1 the one behind the headings.
int vex_TTable::SetBackground(int index, int flag)
{
    if (index == 0 || index == 1) gBackground[size_t(index)] = flag;
    return 0;
}

int vex_TTable::SetHeader(int flag)
{
    gHeader = flag;
    return 0;
}

int vex_TTable::AddItem(const std::vector<std::string>& texts, int data, const vex_TObject& extra,
                        const std::vector<TImagePtr>& images)
{
    vex_TTableItemPtr item = vex_TTableItem::Create(texts, data, extra, images);
    item->gGivenCells = int(texts.size());
    // Both lists are fitted to the columns, so a row has a cell for each: with three columns, two
    // texts gain an empty third and a fourth text is cut. The number given is noted before that.
    item->gText.resize(gColumns.size());
    item->gImage.resize(gColumns.size());
    gItems.push_back(item);
    // Only the new row is placed, unless the columns changed: filling a table costs one pass over its rows.
    return RefreshFrom(gItems.size() - 1);
}

// The row is searched for by its pointer because i may be -2 for the selected row, which is not a
// position in gItems. An unknown number removes nothing.
int vex_TTable::RemoveItem(int i)
{
    vex_TTableItemPtr item = GetItem(i);
    auto found = std::find(gItems.begin(), gItems.end(), item);
    if (item && found != gItems.end()) gItems.erase(found);
    return Refresh();
}

// The number -2 stands for the selected row, and this holds for the getters and setters that go
// through here. The result is null when nothing is selected or the number is out of range.
vex_TTableItemPtr vex_TTable::GetItem(int i)
{
    if (i == -2) return gSelectedItem;
    return i >= 0 && i < int(gItems.size()) ? gItems[size_t(i)] : nullptr;
}

int vex_TTable::CountItems() { return int(gItems.size()); }

int vex_TTable::ClearItems()
{
    gItems.clear();
    // Dropping the selection also lets go of gSelectedItem, which would otherwise keep a cleared
    // row alive.
    return SelectItem(-1);
}

// Number and pointer are set together: Render() compares the number, while -2 lookups use the
// pointer. A number out of range clears both.
int vex_TTable::SelectItem(int i)
{
    if (i >= 0 && i < int(gItems.size())) {
        gSelected = i;
        gSelectedItem = gItems[size_t(i)];
    } else {
        gSelected = -1;
        gSelectedItem = nullptr;
    }
    return 0;
}

// Scrolls toward putting row i at the top. Create() sets the bar's step to one row's height, so
// with gIH 20 row 5 asks for 5 * 22 = 110.
int vex_TTable::ShowItem(int i)
{
    gScroll->SetValue(i <= 0 ? 0 : i * gScroll->gInc);
    // gOY is renewed at once, so a drawing before the next Update() already uses the new place.
    gOY = -gScroll->GetValue();
    return Refresh();
}

int vex_TTable::SelectedItem() { return gSelected; }

std::string vex_TTable::GetText(int i, int j)
{
    vex_TTableItemPtr item = GetItem(i);
    return item ? item->GetText(j) : std::string();
}

std::vector<std::string> vex_TTable::GetAllText(int i)
{
    vex_TTableItemPtr item = GetItem(i);
    return item ? item->GetAllText() : std::vector<std::string>();
}

TImagePtr vex_TTable::GetImage(int i, int j)
{
    vex_TTableItemPtr item = GetItem(i);
    return item ? item->GetImage(j) : nullptr;
}

std::vector<TImagePtr> vex_TTable::GetAllImages(int i)
{
    vex_TTableItemPtr item = GetItem(i);
    return item ? item->GetAllImages() : std::vector<TImagePtr>();
}

int vex_TTable::GetImageY(int i, int j)
{
    vex_TTableItemPtr item = GetItem(i);
    return item ? item->GetImageY(j) : 0;
}

int vex_TTable::GetData(int i)
{
    vex_TTableItemPtr item = GetItem(i);
    return item ? item->GetData() : 0;
}

vex_TObject vex_TTable::GetExtra(int i)
{
    vex_TTableItemPtr item = GetItem(i);
    return item ? item->GetExtra() : vex_TObject();
}

// Changes the text without placing it again, so centred text keeps its old offset until the next
// Refresh(). A row or cell that does not exist is ignored.
int vex_TTable::SetText(int i, int j, const std::string& text)
{
    if (vex_TTableItemPtr item = GetItem(i)) item->SetText(j, text);
    return 0;
}

// Returns the text shortened with an ellipsis to fit column j, leaving the cells untouched. Whole
// characters are taken off the end until the rest fits; if none does, the ellipsis alone is
// returned. For an unknown column the text comes back unchanged.
std::string vex_TTable::FitToColumn(int j, const std::string& text)
{
    if (j < 0 || j >= int(gColumns.size())) return text;
    // The cell's text starts 3 pixels in; the scroll bar may take a few more, so room is left for it.
    const int room = gColumns[size_t(j)]->gWidth - 3 - 18 / std::max<int>(1, int(gColumns.size()));
    // The width must be measured in the table's font, and the caller's state is restored
    // afterwards.
    vex_State::Push();
    SetImageFont(gFont);
    std::string fitted = text;
    if (TextWidth(text) > room) {
        static const std::string kEllipsis = "\xE2\x80\xA6";
        size_t end = text.size();
        fitted = kEllipsis;
        while (end > 0) {
            // Back to the start of the previous UTF-8 character.
            do --end;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
            const std::string candidate = text.substr(0, end) + kEllipsis;
            if (TextWidth(candidate) <= room) {
                fitted = candidate;
                break;
            }
        }
    }
    vex_State::Pop();
    return fitted;
}

int vex_TTable::SetAllText(int i, const std::vector<std::string>& texts)
{
    if (vex_TTableItemPtr item = GetItem(i)) item->SetAllText(texts);
    return 0;
}

int vex_TTable::SetImage(int i, int j, const TImagePtr& image)
{
    if (vex_TTableItemPtr item = GetItem(i)) item->SetImage(j, image);
    return 0;
}

int vex_TTable::SetAllImages(int i, const std::vector<TImagePtr>& images)
{
    if (vex_TTableItemPtr item = GetItem(i)) item->SetAllImages(images);
    return 0;
}

int vex_TTable::SetData(int i, int d)
{
    if (vex_TTableItemPtr item = GetItem(i)) item->SetData(d);
    return 0;
}

int vex_TTable::SetExtra(int i, const vex_TObject& x)
{
    if (vex_TTableItemPtr item = GetItem(i)) item->SetExtra(x);
    return 0;
}

// Returns the first row at or after start that carries d, or -1. To find further matches, call
// again with the last result plus 1.
int vex_TTable::FindData(int d, int start)
{
    for (int i = std::max(start, 0); i < int(gItems.size()); ++i)
        if (gItems[size_t(i)]->gData == d) return i;
    return -1;
}

std::shared_ptr<vex_TTable> vex_TTable::Create(const std::string& name, int x, int y, int h,
                                               const std::string& heading, int width, const TImagePtr& image,
                                               int imagewidth, int ih, int header, const vex_TGadgetPtr& parent)
{
    auto table = std::make_shared<vex_TTable>();
    // The width starts at 0 because Refresh() works it out from the columns.
    table->PopulateGadget(name, x, y, 0, h, parent);
    table->gIH = ih == 0 ? 20 : ih;
    table->gHeader = header;
    const int length = h - (table->gIH + 3);
    // The bar has to exist before AddColumn(), which refreshes the table and so uses gScroll.
    table->gScroll = CreateScrollBar(name + ":Scroll", x + 2, y + table->gIH + 3, length, vex_TScrollBar::VERT_ALIGN,
                                     0, length, parent);
    // One step moves one row and a big step ten: with gIH 20 that is 22 and 220 pixels.
    table->gScroll->SetInc(table->gIH + 2);
    table->gScroll->SetBigInc((table->gIH + 2) * 10);
    table->AddColumn(width, heading, image, imagewidth, 0);
    table->Refresh();
    return table;
}

vex_TTablePtr CreateTable(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                          const TImagePtr& image, int imagewidth, int ih, int header, const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TTable::Create(name, x, y, h, heading, width, image, imagewidth, ih, header, parent);
}

namespace {

// The heading and selected-row colour attributes of a table or a column (column -1: the table).
void ApplyTableColours(vex_TTable& table, TLayoutReader& element, int column, bool withRowColours)
{
    struct TColourAttribute {
        const char* colour;
        const char* text;
        const char* alpha;
        const char* textAlpha;
        int type;
    };
    const TColourAttribute attributes[] = {
        {"headcolour", "headtext", "headalpha", "headtextalpha", 2},
        {"selectcolour", "selecttext", "selectalpha", "selecttextalpha", 1},
        {"colour", "textcolour", "alpha", "textalpha", 0},
    };
    for (const TColourAttribute& attribute : attributes) {
        // The plain row colours are read for a column only; for the table itself they are passed
        // over.
        if (attribute.type == 0 && !withRowColours) continue;
        // Only attributes with a value are applied, so the rest keep what they had, and a column
        // without its own colour goes on using the table's.
        if (!element.Attribute(attribute.colour).empty())
            table.HexColour(element.Attribute(attribute.colour), attribute.type, column);
        if (!element.Attribute(attribute.text).empty())
            table.HexTextColour(element.Attribute(attribute.text), attribute.type, column);
        if (!element.Attribute(attribute.alpha).empty())
            table.SetAlpha(element.FloatAttribute(attribute.alpha), attribute.type, column);
        if (!element.Attribute(attribute.textAlpha).empty())
            table.SetTextAlpha(element.FloatAttribute(attribute.textAlpha), attribute.type, column);
    }
}

}  // namespace

vex_TGadgetPtr CreateTableElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    // The element's width and heading go to the first column, as the table's own width is the sum
    // of its columns.
    vex_TTablePtr table = vex_TTable::Create(name, x, y, h, element.Attribute("heading"), w, nullptr,
                                             element.IntAttribute("imagewidth"), element.IntAttribute("ih"), 1,
                                             parent);
    ApplyTableColours(*table, element, -1, false);
    if (!element.Attribute("background").empty()) table->SetBackground(0, element.IntAttribute("background"));
    if (!element.Attribute("headbackground").empty())
        table->SetBackground(1, element.IntAttribute("headbackground"));
    // Headings are on unless the attribute is exactly "false"; other values leave them shown.
    if (element.Attribute("header") == "false") table->SetHeader(0);
    if (element.Attribute("highlight") == "false") table->SetItemHighlight(0);
    return table;
}

vex_TGadgetPtr CreateTableColumnElement(const std::string& name, int, int, int w, int, const std::string&,
                                        const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    // The cast also gives null for a null parent, so both cases end in the log line and the column
    // is skipped.
    auto table = std::dynamic_pointer_cast<vex_TTable>(parent);
    if (!table) {
        WriteLog("Layout: table column " + name + " skipped, its parent is not a table");
        return nullptr;
    }
    table->AddColumn(w, element.Attribute("heading"), nullptr, element.IntAttribute("imagewidth"),
                     element.IntAttribute("centre"));
    // AddColumn() appends, so the new column is the last one, and the colours are set by its
    // number.
    ApplyTableColours(*table, element, table->CountColumns() - 1, true);
    // A column is part of its table and not a gadget, so null is returned on success too.
    return nullptr;
}
