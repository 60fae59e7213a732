// Tables of the GUI kit: rows of cells under fixed columns, an optional heading row, one selected row, colours
// by table, column and row, an image in front of each cell's text, and vertical scrolling when the rows overflow.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/Gadget.h"
#include "gui/GuiEvent.h"
#include "platform/Draw2D.h"

class TLayoutReader;
class vex_TScrollBar;

// One column: its heading, width, image and its own colours by row kind (0 normal, 1 selected, 2 heading).
class vex_TTableColumn {
public:
    std::string gHeading;
    TImagePtr gImage;
    int gCentre = 0;
    int gWidth = 0;
    int gReduction = 0;  // taken from the width while the scroll bar is shown
    int gX = 0;          // heading text offset
    int gImageY = 0;
    int gImageWidth = 0;  // room for images in this column; 0 = no images
    std::array<std::optional<vex_TColour>, 3> gColour;  // empty = the table's
    std::array<std::optional<vex_TColour>, 3> gTextColour;
    std::array<float, 3> gAlpha{-1.0f, -1.0f, -1.0f};  // negative = the table's
    std::array<float, 3> gTextAlpha{-1.0f, -1.0f, -1.0f};

    static std::shared_ptr<vex_TTableColumn> Create(int width, const std::string& heading, const TImagePtr& image,
                                                    int imagewidth, int centre);
    int Refresh(int ih);
    int GetWidth() const { return gWidth - gReduction; }
    int SetColour(int r, int g, int b, int type);
    int SetTextColour(int r, int g, int b, int type);
    int SetAlpha(float a, int type);
    int SetTextAlpha(float a, int type);
    int ResetColours(int type);
    int HasColour(int type) const;
    int HasTextColour(int type) const;
    int HasAlpha(int type) const;
    int HasTextAlpha(int type) const;
};

using vex_TTableColumnPtr = std::shared_ptr<vex_TTableColumn>;

// One row: a text and an image per column, the offsets the last refresh gave them, a datum and an object.
class vex_TTableItem {
public:
    std::vector<std::string> gText;
    int gGivenCells = 0;  // the texts the game gave the row, before they were fitted to the columns
    std::vector<TImagePtr> gImage;
    std::vector<int> gImageY;
    std::vector<int> gX;
    int gData = 0;
    vex_TObject gExtra;

    static std::shared_ptr<vex_TTableItem> Create(const std::vector<std::string>& texts, int data,
                                                  const vex_TObject& extra, const std::vector<TImagePtr>& images);
    std::string GetText(int j) const;
    std::vector<std::string> GetAllText() const { return gText; }
    TImagePtr GetImage(int j) const;
    std::vector<TImagePtr> GetAllImages() const { return gImage; }
    int GetImageY(int j) const;
    int GetData() const { return gData; }
    vex_TObject GetExtra() const { return gExtra; }
    int SetText(int j, const std::string& text);
    int SetAllText(const std::vector<std::string>& texts);
    int SetImage(int j, const TImagePtr& image);
    int SetAllImages(const std::vector<TImagePtr>& images);
    int SetData(int d);
    int SetExtra(const vex_TObject& x);
    int Refresh(int ih, const std::vector<vex_TTableColumnPtr>& columns);
};

using vex_TTableItemPtr = std::shared_ptr<vex_TTableItem>;

class vex_TTable : public vex_TGadget {
public:
    std::vector<vex_TTableColumnPtr> gColumns;
    std::vector<vex_TTableItemPtr> gItems;  // in the order the game added them; never sorted
    int gIH = 0;
    int gHeader = 0;
    int gHighlight = 1;
    std::shared_ptr<vex_TScrollBar> gScroll;  // a sibling under the same parent
    int gSelected = -1;
    vex_TTableItemPtr gSelectedItem;
    int gOY = 0;
    int gHiRow = 0;
    int gHiColumn = 0;
    int gOZ = 0;
    // By row kind: 0 normal row, 1 selected row, 2 heading row. These hide the base gadget's single colours.
    std::array<vex_TColour, 3> gColour{{{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}};
    std::array<vex_TColour, 3> gTextColour{{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}}};
    // Rows 0 to 98; an entry applies when any component is above 0, so (1, 1, 1) is the way to ask for black.
    std::array<std::array<int, 3>, 99> gRowColour{};
    std::array<std::array<int, 3>, 99> gRowTextColour{};
    std::array<float, 3> gAlpha{1.0f, 1.0f, 1.0f};
    std::array<float, 3> gTextAlpha{1.0f, 1.0f, 1.0f};
    std::array<int, 2> gBackground{1, 1};  // [0] rows, [1] heading row

    vex_TTable();
    ~vex_TTable() override;

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    // type: the row kind; column -1 is the table's own value, a valid index that column's, others are ignored.
    int SetColour(int r, int g, int b, int type, int column) override;
    int HexColour(const std::string& hex, int type, int column) override;
    int SetTextColour(int r, int g, int b, int type, int column) override;
    int HexTextColour(const std::string& hex, int type, int column) override;
    int SetAlpha(float a, int type, int column) override;
    int SetTextAlpha(float a, int type, int column) override;
    int Hide() override;
    int Show() override;
    int Refresh() override;
    int ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour, float panelAlpha) override;

    virtual int AddColumn(int width, const std::string& heading, const TImagePtr& image, int imagewidth, int centre);
    virtual int CountColumns();
    virtual int SetColumnWidth(int j, int w);
    virtual int SetColumnWidthAll(const std::vector<int>& widths);
    virtual int SetColumnTextAll(const std::vector<std::string>& texts);
    virtual int SetColumnHeading(int j, const std::string& text);
    virtual int CentreColumn(int j, int flag);
    virtual int SetImageWidth(int j, int w);
    virtual int SetItemHighlight(int flag);
    virtual int SetBackground(int index, int flag);
    virtual int SetHeader(int flag);
    virtual int AddItem(const std::vector<std::string>& texts, int data, const vex_TObject& extra = {},
                        const std::vector<TImagePtr>& images = {});
    virtual int RemoveItem(int i);
    // -2 is the selected row.
    virtual vex_TTableItemPtr GetItem(int i);
    virtual int CountItems();
    virtual int ClearItems();
    virtual int SelectItem(int i);
    virtual int ShowItem(int i);
    virtual int SelectedItem();
    virtual std::string GetText(int i, int j);
    virtual std::vector<std::string> GetAllText(int i);
    virtual TImagePtr GetImage(int i, int j);
    virtual std::vector<TImagePtr> GetAllImages(int i);
    virtual int GetImageY(int i, int j);
    virtual int GetData(int i);
    virtual vex_TObject GetExtra(int i);
    virtual int SetText(int i, int j, const std::string& text);
    virtual int SetAllText(int i, const std::vector<std::string>& texts);
    virtual int SetImage(int i, int j, const TImagePtr& image);
    virtual int SetAllImages(int i, const std::vector<TImagePtr>& images);
    virtual int SetData(int i, int d);
    virtual int SetExtra(int i, const vex_TObject& x);
    virtual int FindData(int d, int start);
    // The text as column j shows it whole: cut at the last character that fits before an ellipsis when it is
    // wider than the column (lists whose selected row is shown in full elsewhere).
    std::string FitToColumn(int j, const std::string& text);

    // The scrolling the table reads and sets: the first visible pixel and whether the rows overflow.
    int ScrollValue() const;
    int ScrollShown() const;

    static std::shared_ptr<vex_TTable> Create(const std::string& name, int x, int y, int h, const std::string& heading,
                                              int width, const TImagePtr& image, int imagewidth, int ih, int header,
                                              const vex_TGadgetPtr& parent);

private:
    // Left edge of column j from the table's left edge: each column's width plus a 3-pixel gap before it.
    int ColumnStart(int j) const;
    bool PointerInRows(int x, int y, int oy) const;
    // Refresh that places the rows from that one on, and every row when the columns' widths changed.
    int RefreshFrom(size_t firstItem);
};

using vex_TTablePtr = std::shared_ptr<vex_TTable>;

// Null for an empty name.
vex_TTablePtr CreateTable(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                          const TImagePtr& image, int imagewidth, int ih, int header, const vex_TGadgetPtr& parent);

// The layout elements "table" and "tablecolumn"; a column under anything but a table is logged and skipped.
vex_TGadgetPtr CreateTableElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                  const vex_TGadgetPtr& parent, TLayoutReader& element);
vex_TGadgetPtr CreateTableColumnElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                        const vex_TGadgetPtr& parent, TLayoutReader& element);
