// Date gadgets: the shown text, the year range, the month calendar's grid, a day clicked in the calendar
// and a click on an empty cell.
#include "GuiTestSupport.h"

#include "gui/DatePanel.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/Table.h"
#include "gui/VexDate.h"

namespace {

class DatePanelTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        for (const char* file : {"combobox.png", "menu.png", "combobox arrow.png"})
            WriteSkinPicture(skinFolder / ("Skin/graphics/" + std::string(file)), 30, 30, 230, 230, 230);
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("personscreen", "");
        panel = CreatePanel("personpanel", 100, 50, 400, 500, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
        date = CreateDateGadget("dat_birth", 10, 10, 150, 20, 2008, 2012, panel);  // box at 110, 60
        Drain();
    }
    std::vector<std::string> Row(int row)
    {
        return date->gDatePanel->gCalendar->GetAllText(row);
    }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
    vex_TDatePtr date;
};

TEST_F(DatePanelTest, TheBoxShowsTheDateAndTheChoosersFollowIt)
{
    EXPECT_EQ(date->gText, "");
    date->SetCalendarDate(5, 1, 2010);
    EXPECT_EQ(date->gText, "5 January 2010");
    EXPECT_EQ(date->GetDate(), DateToDayNumber(5, 1, 2010));
    EXPECT_EQ(date->gDatePanel->gMonth->SelectedData(), 1);
    EXPECT_EQ(date->gDatePanel->gYear->SelectedData(), 2010);
    date->SetCalendarDate(5, 3, 2030);  // a year outside the range leaves the year chooser as it was
    EXPECT_EQ(date->gDatePanel->gYear->SelectedData(), 2010);
    date->SetRange(2010, 2005);
    EXPECT_EQ(date->gDatePanel->gYear->CountItems(), 1);
    EXPECT_EQ(date->gDatePanel->gYear->GetText(0), "2010");
    EXPECT_EQ(CreateDateGadget("", 0, 0, 10, 10, 2000, 2001, nullptr), nullptr);
}

TEST_F(DatePanelTest, TheCalendarLaysTheDaysOutFromSundayInSixRows)
{
    vex_TDatePanelPtr days = date->gDatePanel;
    days->SelectMonth(1);  // January 2011 starts on a Saturday and has 31 days
    days->SelectYear(2011);
    days->RefreshCalendar();
    ASSERT_EQ(days->gCalendar->CountItems(), 6);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"", "", "", "", "", "", "1"}));
    EXPECT_EQ(Row(5), (std::vector<std::string>{"30", "31", "", "", "", "", ""}));
    days->SelectMonth(2);  // February 2009 starts on a Sunday and has 28 days
    days->SelectYear(2009);
    days->RefreshCalendar();
    EXPECT_EQ(Row(0)[0], "1");
    EXPECT_EQ(Row(3)[6], "28");
    EXPECT_EQ(Row(4), std::vector<std::string>(7));
    EXPECT_EQ(Row(5), std::vector<std::string>(7));
    date->SetCalendarDate(10, 2, 2009);
    days->SelectDay(0);
    days->SelectDay(32);
    EXPECT_EQ(date->gText, "10 February 2009");
}

TEST_F(DatePanelTest, ClickingADaySetsTheDateAndAnEmptyCellOnlyCloses)
{
    date->SetCalendarDate(3, 2, 2009);  // February 2009: the 1st is row 0, column 0
    Frame();
    Drain();
    Press(120, 65);
    Frame();
    Release(120, 65);
    Frame();
    EXPECT_EQ(date->gDatePanel->gHidden, 0);
    EXPECT_EQ(date->gDatePanel->gY, 82);
    Drain();
    // The calendar starts at 115, 112; its heading row is 20 high, the rows 20 apart, the columns 22 wide.
    const int cellX = 115 + 2 * 22 + 11, cellY = 112 + 20 + 20 + 10;  // row 1, column 2: the 10th
    Press(cellX, cellY);
    Frame();
    Release(cellX, cellY);
    Frame();
    std::vector<TEventSeen> seen;
    for (const TEventSeen& event : Drain())
        if (event.first != EVENT_GADGETACTION) seen.push_back(event);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), (TEventSeen{EVENT_GADGETSELECT, "dat_birth:Panel:Results"}));
    EXPECT_EQ(seen[1], (TEventSeen{EVENT_GADGETCLOSE, "dat_birth"}));
    EXPECT_EQ(seen.back(), (TEventSeen{EVENT_HIDE, "dat_birth:Panel"}));
    EXPECT_EQ(date->gText, "10 February 2009");
    EXPECT_EQ(date->gDatePanel->gHidden, 1);

    Press(120, 65);
    Frame();
    Release(120, 65);
    Frame();
    Drain();
    const int emptyX = 115 + 3 * 22 + 11, emptyY = 112 + 20 + 5 * 20 + 10;  // row 5 of February 2009
    Press(emptyX, emptyY);
    Frame();
    Release(emptyX, emptyY);
    Frame();
    seen.clear();
    for (const TEventSeen& event : Drain())
        if (event.first != EVENT_GADGETACTION) seen.push_back(event);
    EXPECT_EQ(seen, (std::vector<TEventSeen>{{EVENT_GADGETSELECT, "dat_birth:Panel:Results"},
                                             {EVENT_GADGETCLOSE, "dat_birth"},
                                             {EVENT_HIDE, "dat_birth:Panel"}}));
    EXPECT_EQ(date->gText, "10 February 2009");
}

}  // namespace
