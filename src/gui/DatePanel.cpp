// Date gadgets and their panels: drawing, opening below or above the box, the month and year choosers that
// redraw the calendar, a day clicked in it, and a press outside that closes the panel.
#include "gui/DatePanel.h"

#include <algorithm>
#include <cstdlib>

#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "gui/VexDate.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

// The box and panel use the same image files as the combo boxes but cut them into tiles of 5
// instead of 10, so they need a set of skins of their own.
const int kTile = 5;

struct TDateSkins {
    vex_TSkinTiles box;
    TImagePtr arrow;
    vex_TSkinTiles panel;
};

// Created on first use and shared by all date boxes and panels. RefreshSkin changes its contents,
// while references given out by Skin stay valid.
TDateSkins& DateSkins()
{
    static TDateSkins skins;
    return skins;
}

}  // namespace

int vex_TDate::RefreshSkin()
{
    DateSkins().box = CutSkinTiles(SkinPath("/graphics/combobox.png"), kTile);
    DateSkins().arrow = LoadSkinImage(SkinPath("/graphics/combobox arrow.png"));
    return 0;
}

const vex_TSkinTiles& vex_TDate::Skin() { return DateSkins().box; }

int vex_TDatePanel::RefreshSkin()
{
    DateSkins().panel = CutSkinTiles(SkinPath("/graphics/menu.png"), kTile);
    return 0;
}

const vex_TSkinTiles& vex_TDatePanel::Skin() { return DateSkins().panel; }

// The calendar is one of the kit's tables; a build without them makes no date gadgets.

int vex_TDate::Render(float x, float y)
{
    if (gHidden) return 0;
    const int bx = int(x + gX), by = int(y + gY);
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    DrawNineSlice(DateSkins().box, kTile, float(bx), float(by), gW, gH);
    ::SetColour(gTextColour[0], gTextColour[1], gTextColour[2]);
    DrawText(gText, float(bx + 5), float(by + 3));
    if (DateSkins().arrow) DrawImage(DateSkins().arrow, float(bx) + gW - 12, float(by) + gH - 10);
    return vex_TGadget::Render(x, y);
}

int vex_TDate::UpdateMouseOver(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEOVER);
    return vex_TGadget::UpdateMouseOver(x, y);
}

int vex_TDate::UpdateMouseDown(int x, int y)
{
    vex_GUI::SetCursor(CURSOR_MOUSEDOWN);
    return vex_TGadget::UpdateMouseDown(x, y);
}

int vex_TDate::UpdateMouseRelease(int x, int y)
{
    const int bx = int(float(x) + gX), by = int(float(y) + gY);
    // The panel starts 2 below the box. For a box at 560 and 20 high, a panel of 180 and a screen
    // of 600, that is 582; 582 + 180 passes 600, so the panel goes to 560 - 2 - 180 = 378.
    int my = int(float(by) + gH + 2);
    const float panelHeight = gDatePanel ? gDatePanel->gH : 0;
    // Near the bottom of the screen the panel opens above the box.
    if (float(my) + panelHeight > float(vex_GUI::ScreenHeight())) my = int(float(by) - 2 - panelHeight);
    Open(bx, my);
    return vex_TGadget::UpdateMouseRelease(x, y);
}

int vex_TDate::SetCalendarDate(int day, int month, int year) { return SetDate(DateToDayNumber(day, month, year)); }

// Changes the date, its text and the panel's choosers, but posts no event in the box's own name.
// The calendar is not redrawn here; the panel's Update sees that the choosers have moved and does
// it.
int vex_TDate::SetDate(int n)
{
    gDate = n;
    gText = DayNumberString(n, 0, 0);
    int day = 0, month = 0, year = 0;
    DayNumberToDate(n, day, month, year);
    if (gDatePanel) {
        gDatePanel->SelectMonth(month);
        // A year outside the panel's range is not among the items, so the year chooser stays where
        // it was, while the box still takes and shows the date.
        gDatePanel->SelectYear(year);
    }
    return 0;
}

int vex_TDate::GetDate() const { return gDate; }

int vex_TDate::Open(int x, int y)
{
    if (!gDatePanel) return 0;
    // The panel posts its own GadgetOpen in here, ahead of the box's event, which carries the
    // panel along.
    gDatePanel->Activate(x, y);
    PostGuiEvent(EVENT_GADGETOPEN, Self(), 1, 0, 0, vex_TObject(vex_TGadgetPtr(gDatePanel)));
    return 0;
}

int vex_TDate::Close()
{
    if (!gDatePanel) return 0;
    gDatePanel->Hide();
    return gDatePanel->Deactivate();
}

// Refills the year list and puts the choosers back to January and the first year. Set the range
// before the date, or the panel will open on another month than the box shows.
int vex_TDate::SetRange(int start, int end) { return gDatePanel ? gDatePanel->SetRange(start, end) : 0; }

vex_TDatePtr vex_TDate::Create(const std::string& name, int x, int y, int w, int h, int start, int end,
                               const vex_TGadgetPtr& parent)
{
    auto box = std::make_shared<vex_TDate>();
    box->PopulateGadget(name, x, y, w, h, parent);
    // The added suffix means the panel's name is not empty even if the box's is, so the panel is
    // always made. It keeps only a weak pointer to the box.
    box->gDatePanel = CreateDatePanel(name + ":Panel", box);
    box->SetRange(start, end);
    return box;
}

int vex_TDatePanel::Render(float x, float y)
{
    if (gHidden) return 0;
    ::SetColour(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    DrawNineSlice(DateSkins().panel, kTile, float(int(x + gX)), float(int(y + gY)), gW, gH);
    return vex_TGadget::Render(x, y);
}

int vex_TDatePanel::Update(int x, int y)
{
    // The choosers are compared with the month and year last drawn. This one test covers both a
    // pick by the user and a change through SetDate, and it redraws nothing while they agree.
    if (gMonth && gYear && (gMonth->SelectedData() != gMonthItem || gYear->SelectedData() != gYearItem))
        RefreshCalendar();
    vex_TGadget::Update(x, y);
    ProcessEvents();
    // A press that no child took closes the panel without a choice.
    if (vex_GUI::ActiveGadget(this) && MouseDown(MOUSE_LEFT) && !gHidden) UpdateMouseDown(x, y);
    return 0;
}

int vex_TDatePanel::UpdateMouseDown(int x, int y)
{
    vex_TGadget::UpdateMouseDown(x, y);
    // Held on, the press comes back every frame; only the first one closes the panel.
    if (gHidden) return 0;
    // Here the panel itself is the source of the event; when a day is picked, Deactivate posts the
    // close in the date box's name instead.
    PostGuiEvent(EVENT_GADGETCLOSE, Self(), 0, 0, 0, vex_TObject(Self()));
    return Hide();
}

int vex_TDatePanel::Refresh()
{
    if (!gMonth || !gYear) return 0;
    gYear->ClearItems();
    // Both ends are included: 2000 to 2003 makes four items. The year is also the item's datum, by
    // which SelectYear finds it.
    for (int year = gStart; year <= gEnd; ++year) gYear->AddItem(std::to_string(year), year, {}, nullptr);
    gMonth->SelectItem(0);
    gYear->SelectItem(0);
    return RefreshCalendar();
}

int vex_TDatePanel::ProcessEvents()
{
    // A copy is walked because the calls in the loop may change gChildEvents. Selections in the
    // month and year choosers are passed over; only the calendar closes the panel.
    const std::vector<vex_TEventPtr> events = gChildEvents;
    for (const vex_TEventPtr& event : events) {
        if (event->gID != EVENT_GADGETSELECT || !gCalendar || event->gSource != gCalendar) continue;
        Deactivate();
        // An empty cell reads as 0, which changes nothing.
        SelectDay(int(std::strtol(ExtraText(event->gExtra).c_str(), nullptr, 10)));
        Hide();
    }
    return 0;
}

int vex_TDatePanel::Activate(int x, int y)
{
    // The panel has no parent, so the position is stored just as the box worked it out in
    // UpdateMouseRelease.
    gX = float(x);
    gY = float(y);
    Show();
    vex_GUI::SetActiveGadget(Self());
    // Drops the cell picked last time, so the panel opens with no day selected.
    if (gCalendar) gCalendar->SelectItem(-1);
    PostGuiEvent(EVENT_GADGETOPEN, Self(), 1, 0, 0);
    return 0;
}

int vex_TDatePanel::Deactivate()
{
    vex_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    // The source is the date box, so listeners need not know the panel. Hiding is left to the
    // callers.
    PostGuiEvent(EVENT_GADGETCLOSE, GetDateBox(), 0, 0, 0);
    return 0;
}

int vex_TDatePanel::SetRange(int start, int end)
{
    gStart = start;
    // An end before the start shrinks the range to one year: 2010 to 2005 becomes 2010 to 2010, so
    // the year list is never empty.
    gEnd = std::max(end, start);
    return Refresh();
}

int vex_TDatePanel::SelectDay(int d)
{
    if (d < 1 || d > 31) return 0;
    // Uses the month and year the calendar was drawn for, not the choosers' present state, so the
    // date is the one the user saw when clicking.
    if (vex_TDatePtr box = GetDateBox()) box->SetCalendarDate(d, gMonthItem, gYearItem);
    return 0;
}

// Months 1 to 12 were added in order as rows 0 to 11, so month 3 is row 2. Month 0 gives -1, which
// the combo box ignores.
int vex_TDatePanel::SelectMonth(int m) { return gMonth ? gMonth->SelectItem(m - 1) : 0; }
int vex_TDatePanel::SelectYear(int y) { return gYear ? gYear->SelectData(y) : 0; }

int vex_TDatePanel::RefreshCalendar()
{
    if (!gMonth || !gYear || !gCalendar) return 0;
    // Storing what is drawn is what stops Update from redrawing the calendar on every call.
    gMonthItem = gMonth->SelectedData();
    gYearItem = gYear->SelectedData();
    gCalendar->ClearItems();
    const TMonthGrid grid = MonthGrid(gMonthItem, gYearItem);
    // All six rows are made first, so each cell exists before a text is set. Six can be needed: a
    // month of 31 days that begins in the last column fills 1 + 7 + 7 + 7 + 7 + 2 cells.
    for (int row = 0; row < 6; ++row) gCalendar->AddItem(std::vector<std::string>(7), 0, {}, {});
    // The grid is indexed by column first, but SetText takes the row first. A zero in the grid is
    // no day and leaves its cell empty.
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row < 6; ++row)
            if (int day = grid[size_t(column)][size_t(row)]) gCalendar->SetText(row, column, std::to_string(day));
    return 0;
}

vex_TDatePanelPtr vex_TDatePanel::Create(const std::string& name, const vex_TDatePtr& box)
{
    auto panel = std::make_shared<vex_TDatePanel>();
    // The size is fixed, and the places of the choosers and calendar below are worked out for it:
    // the year chooser ends at 105 + 70 = 175, leaving 5 at the right edge.
    panel->PopulateGadget(name, 0, 0, 180, 180, nullptr);
    vex_GUI::AddExtra(panel);
    panel->gDate = box;
    panel->gMonth = CreateComboBox(name + ":Month", "", 5, 5, 95, 20, 95, 270, 18, panel);
    for (int month = 1; month <= 12; ++month) panel->gMonth->AddItem(MonthName(month, 1), month, {}, nullptr);
    panel->gYear = CreateComboBox(name + ":Year", "", 105, 5, 70, 20, 70, 200, 18, panel);
    // The first "S" column is made with the table and the loop adds the other six. Their order has
    // to match the columns of MonthGrid.
    panel->gCalendar = CreateTable(name + ":Results", 5, 30, 145, "S", 22, nullptr, 0, 18, 1, panel);
    for (const char* heading : {"M", "T", "W", "T", "F", "S"}) panel->gCalendar->AddColumn(22, heading, nullptr, 0, 0);
    panel->gCalendar->HexColour("000000", 2, -1);
    panel->gCalendar->SetAlpha(0.5f, 2, -1);
    panel->gCalendar->HexTextColour("FFFFFF", 2, -1);
    panel->Hide();
    // Needs both choosers and the calendar. The range is still 0 to 0 here, so the list holds a
    // single year until SetRange fills it.
    panel->Refresh();
    panel->SetChildEvents(1);
    return panel;
}

vex_TDatePtr CreateDateGadget(const std::string& name, int x, int y, int w, int h, int start, int end,
                              const vex_TGadgetPtr& parent)
{
    if (name.empty()) return nullptr;
    return vex_TDate::Create(name, x, y, w, h, start, end, parent);
}

vex_TDatePanelPtr CreateDatePanel(const std::string& name, const vex_TDatePtr& box)
{
    if (name.empty()) return nullptr;
    return vex_TDatePanel::Create(name, box);
}

namespace {

// This is added to the start year and both ends count, so a layout can ask for at most 201 items.
const int kMaxLayoutYears = 200;

} // namespace

vex_TGadgetPtr CreateDateElement(const std::string& name, int x, int y, int w, int h, const std::string&,
                                 const vex_TGadgetPtr& parent, TLayoutReader& element)
{
    // Every year is a combo item: a layout's range is kept to real years and a span a player can scroll.
    const int start = std::clamp(element.IntAttribute("start"), 1, 9999);
    // The upper limit cannot fall below start, as std::clamp requires. From 1990 an end of 3000
    // becomes 2190, from 9900 it becomes 9999, and an end before the start becomes the start.
    const int end = std::clamp(element.IntAttribute("end"), start, std::min(9999, start + kMaxLayoutYears));
    return CreateDateGadget(name, x, y, w, h, start, end, parent);
}

