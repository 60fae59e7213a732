// Date gadgets: a box showing a date, and its drop-down panel with a month chooser, a year chooser and a
// month calendar in which a click on a day sets the date.
#pragma once
#include <memory>
#include <string>

#include "gui/ComboBox.h"
#include "gui/Gadget.h"
#include "gui/LayoutLoader.h"
#include "gui/Skin.h"

class vex_TTable;
class vex_TDate;
class vex_TDatePanel;
using vex_TDatePtr = std::shared_ptr<vex_TDate>;
using vex_TDatePanelPtr = std::shared_ptr<vex_TDatePanel>;

class vex_TDate : public vex_TGadget {
public:
    std::string gText;
    int gDate = 0;  // a day number of the kit's date routines
    vex_TDatePanelPtr gDatePanel;

    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;

    virtual int SetCalendarDate(int day, int month, int year);
    virtual int SetDate(int n);
    virtual int GetDate() const;
    virtual int Open(int x, int y);
    virtual int Close();
    virtual int SetRange(int start, int end);

    static vex_TDatePtr Create(const std::string& name, int x, int y, int w, int h, int start, int end,
                               const vex_TGadgetPtr& parent);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
};

class vex_TDatePanel : public vex_TGadget {
public:
    std::weak_ptr<vex_TDate> gDate;  // weak: the box holds its panel
    vex_TComboBoxPtr gMonth;
    vex_TComboBoxPtr gYear;
    std::shared_ptr<vex_TTable> gCalendar;
    int gMonthItem = 0;
    int gYearItem = 0;
    int gStart = 0;
    int gEnd = 0;

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int Refresh() override;

    virtual int ProcessEvents();
    virtual int Activate(int x, int y);
    virtual int Deactivate();
    virtual int SetRange(int start, int end);
    virtual int SelectDay(int d);
    virtual int SelectMonth(int m);
    virtual int SelectYear(int y);
    virtual int RefreshCalendar();
    vex_TDatePtr GetDateBox() const { return gDate.lock(); }

    static vex_TDatePanelPtr Create(const std::string& name, const vex_TDatePtr& box);
    static int RefreshSkin();
    static const vex_TSkinTiles& Skin();
};

// Null for an empty name.
vex_TDatePtr CreateDateGadget(const std::string& name, int x, int y, int w, int h, int start, int end,
                              const vex_TGadgetPtr& parent);
vex_TDatePanelPtr CreateDatePanel(const std::string& name, const vex_TDatePtr& box);

// The layout element "date": attributes start and end.
vex_TGadgetPtr CreateDateElement(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                 const vex_TGadgetPtr& parent, TLayoutReader& element);
