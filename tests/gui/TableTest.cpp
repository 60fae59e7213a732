// Tables: columns and rows read back, padding when a column comes late, the layout when rows overflow,
// selection by the mouse with its event, cell colours, icons, scrolling and the table's layout elements.
#include "GuiTestSupport.h"

#include "base/Localisation.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/ScrollBar.h"
#include "gui/Table.h"

namespace {

class TableTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("squadscreen", "");
        panel = CreatePanel("squadpanel", 100, 50, 600, 500, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
    }
    // A table at (10, 10) in the panel, so its heading row starts at (110, 60) and row i at y = 82 + 22 i.
    vex_TTablePtr MakeTable(int h, int width = 100)
    {
        return CreateTable("tbl_squad", 10, 10, h, "Name", width, nullptr, 0, 20, 1, panel);
    }
    static void AddRows(const vex_TTablePtr& table, int count)
    {
        for (int i = 0; i < count; ++i)
            table->AddItem({"Player " + std::to_string(i), std::to_string(20 + i)}, 100 + i);
    }
    static void Click(int x, int y)
    {
        MoveTo(x, y);
        Frame();
        Press(x, y);
        Frame();
        Release(x, y);
        Frame();
    }
    // The filled rectangles drawn at this top-left corner in the last frame.
    static std::vector<TDrawCommand> RectsAt(float x, float y)
    {
        std::vector<TDrawCommand> found;
        for (const TDrawCommand& command : DrawCommands())
            if (command.m_Kind == TDrawCommand::RECT && command.m_X == x && command.m_Y == y) found.push_back(command);
        return found;
    }
    static const TDrawCommand* TextDrawn(const std::string& text)
    {
        for (const TDrawCommand& command : DrawCommands())
            if (command.m_Kind == TDrawCommand::TEXT && command.m_Text == text) return &command;
        return nullptr;
    }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
};

TEST_F(TableTest, RowsKeepTheirOrderAndAreCutOrPaddedToTheColumns)
{
    vex_TTablePtr table = MakeTable(300);
    table->AddColumn(50, "Age", nullptr, 0, 0);
    table->AddColumn(0, "", nullptr, 0, 0);
    EXPECT_EQ(table->CountColumns(), 3);
    EXPECT_EQ(table->gColumns[1]->gHeading, GetLocaleText("Age", ""));
    EXPECT_EQ(table->gColumns[2]->gHeading, "");
    EXPECT_EQ(table->gW, 153.0f);  // 100 + 3 + 50; the empty column takes no room

    table->AddItem({"Zola", "31", "spare", "dropped"}, 9, std::string("keeper"));
    table->AddItem({"Adams"}, 4);
    table->AddItem({"Moore", "29"}, 9);
    ASSERT_EQ(table->CountItems(), 3);
    EXPECT_EQ(table->GetAllText(0), (std::vector<std::string>{"Zola", "31", "spare"}));
    EXPECT_EQ(table->GetAllText(1), (std::vector<std::string>{"Adams", "", ""}));
    EXPECT_EQ(table->GetAllImages(1).size(), 3u);
    EXPECT_EQ(table->GetText(2, 0), "Moore");  // added last, shown last: tables never sort
    EXPECT_EQ(std::any_cast<std::string>(table->GetExtra(0)), "keeper");
    EXPECT_EQ(table->FindData(9, 0), 0);
    EXPECT_EQ(table->FindData(9, 1), 2);
    EXPECT_EQ(table->FindData(9, 3), -1);
    EXPECT_EQ(table->FindData(4, 17), -1);

    // Out of range reads are empty and writes do nothing.
    EXPECT_EQ(table->GetText(-2, 0), "");
    EXPECT_EQ(table->GetText(0, 7), "");
    EXPECT_EQ(table->GetItem(3), nullptr);
    EXPECT_EQ(table->GetData(5), 0);
    table->SetText(0, 7, "x");
    table->SetText(8, 0, "x");
    table->SetAllText(1, {"Adams", "33", "a", "b"});
    EXPECT_EQ(table->GetAllText(1), (std::vector<std::string>{"Adams", "33", "a"}));

    table->SelectItem(1);
    EXPECT_EQ(table->GetText(-2, 1), "33");
    table->RemoveItem(1);  // the selection keeps its index
    EXPECT_EQ(table->SelectedItem(), 1);
    EXPECT_EQ(table->CountItems(), 2);
    EXPECT_EQ(table->GetText(1, 0), "Moore");
    table->ClearItems();
    EXPECT_EQ(table->CountItems(), 0);
    EXPECT_EQ(table->SelectedItem(), -1);
    EXPECT_EQ(table->GetItem(-2), nullptr);
    EXPECT_EQ(CreateTable("", 0, 0, 100, "", 50, nullptr, 0, 20, 1, panel), nullptr);
}

TEST_F(TableTest, AColumnAddedToATableWithRowsPadsEveryRow)
{
    vex_TTablePtr table = MakeTable(300);
    AddRows(table, 4);
    table->AddColumn(60, "Club", nullptr, 0, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table->GetAllText(i).size(), 2u) << i;
        EXPECT_EQ(table->GetText(i, 1), "") << i;
        EXPECT_EQ(table->GetImage(i, 1), nullptr) << i;
    }
    table->SetText(2, 1, "Rovers");
    table->Refresh();
    Frame();  // every row is drawn by every column
    EXPECT_EQ(table->GetText(2, 1), "Rovers");
    EXPECT_NE(TextDrawn("Rovers"), nullptr);
}

TEST_F(TableTest, OverflowingRowsShowTheScrollBarAndNarrowTheColumns)
{
    struct TCase {
        std::vector<int> widths;
        int rows;
        std::vector<int> shownWidths;
        float tableWidth;
        int scrollShown;
    };
    // Height 100 with a heading leaves 77 pixels: three rows (64) fit, four (86) do not.
    const std::vector<TCase> cases = {
        {{100, 50, 0}, 3, {100, 50, 0}, 153, 0},
        {{100, 50, 0}, 4, {91, 41, 0}, 135, 1},
        {{0, 80, 80, 80, 80}, 4, {0, 75, 76, 76, 76}, 311, 1},
        {{0, 80, 80, 80, 80}, 0, {0, 80, 80, 80, 80}, 329, 0},
    };
    for (const TCase& test : cases) {
        vex_TTablePtr table = MakeTable(100, test.widths[0]);
        for (size_t j = 1; j < test.widths.size(); ++j) table->AddColumn(test.widths[j], "", nullptr, 0, 0);
        AddRows(table, test.rows);
        std::vector<int> shown;
        for (const vex_TTableColumnPtr& column : table->gColumns) shown.push_back(column->GetWidth());
        EXPECT_EQ(shown, test.shownWidths) << test.rows << " rows";
        EXPECT_EQ(table->gW, test.tableWidth) << test.rows << " rows";
        EXPECT_EQ(table->ScrollShown(), test.scrollShown) << test.rows << " rows";
    }
}

TEST_F(TableTest, ClickingACellSelectsItsRowAndReportsTheCell)
{
    vex_TTablePtr table = MakeTable(300);
    table->AddColumn(50, "", nullptr, 0, 0);
    AddRows(table, 5);
    Drain();
    // Column 1 starts 103 pixels right of the table; row 3 starts at 82 + 66.
    Click(110 + 103 + 5, 148 + 5);
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETSELECT, "tbl_squad"}}));
    EXPECT_EQ(GuiEventData(), 103);
    EXPECT_EQ(GuiEventX(), 1);
    EXPECT_EQ(GuiEventY(), 3);
    EXPECT_EQ(ExtraText(GuiEventExtra()), "23");
    EXPECT_EQ(table->SelectedItem(), 3);
    EXPECT_EQ(table->GetText(-2, 0), "Player 3");

    // Pressed on row 1 and let go over row 4: the row pressed is the one chosen.
    MoveTo(120, 104 + 5);
    Frame();
    Press(120, 104 + 5);
    Frame();
    MoveTo(120, 170 + 5);
    Frame();
    Release(120, 170 + 5);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETSELECT, "tbl_squad"}}));
    EXPECT_EQ(GuiEventY(), 1);
    EXPECT_EQ(GuiEventX(), 0);
    EXPECT_EQ(table->SelectedItem(), 1);

    // The heading row and the empty space below the last row select nothing.
    Click(120, 65);
    Click(120, 82 + 5 * 22 + 5);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(table->SelectedItem(), 1);
}

TEST_F(TableTest, AnEmptyTableTakesClicksWithoutSelecting)
{
    vex_TTablePtr table = MakeTable(300);
    Drain();
    Click(120, 90);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(table->SelectedItem(), -1);
}

TEST_F(TableTest, CellBackgroundsFollowTheColumnTheSelectionAndTheRowColours)
{
    vex_TTablePtr table = MakeTable(400);
    table->AddColumn(50, "", nullptr, 0, 0);
    AddRows(table, 8);
    table->SetColour(10, 20, 30, 0, -1);
    table->SetColour(200, 0, 0, 1, -1);
    table->SetColour(0, 90, 0, 0, 1);  // column 1's own normal-row colour
    table->SetAlpha(0.5f, 1, -1);
    table->gRowColour[5] = {0, 0, 0};  // no override
    table->gRowColour[6] = {1, 1, 1};  // nearly black
    table->SelectItem(2);
    table->gRowColour[2] = {0, 0, 255};  // the row colour wins over the selection
    Frame();

    auto colourAt = [](float x, float y) {
        auto rects = RectsAt(x, y);
        if (rects.empty()) return std::vector<int>{-1};
        return std::vector<int>{rects[0].m_Red, rects[0].m_Green, rects[0].m_Blue};
    };
    const float column1 = 110 + 103;
    EXPECT_EQ(colourAt(110, 82), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(colourAt(column1, 82), (std::vector<int>{0, 90, 0}));
    EXPECT_EQ(colourAt(110, 82 + 5 * 22), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(colourAt(110, 82 + 6 * 22), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(colourAt(110, 82 + 2 * 22), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(RectsAt(110, 82 + 2 * 22)[0].m_Alpha, 0.5f);  // the selected row's alpha stays

    table->gRowColour[2] = {0, 0, 0};
    table->gRowTextColour[3] = {5, 5, 5};
    Frame();
    EXPECT_EQ(colourAt(110, 82 + 2 * 22), (std::vector<int>{200, 0, 0}));
    const TDrawCommand* selectedText = TextDrawn("Player 2");
    ASSERT_NE(selectedText, nullptr);
    EXPECT_EQ(selectedText->m_Red, 255);  // the table's selected-row text colour
    EXPECT_EQ(TextDrawn("Player 3")->m_Red, 5);
    EXPECT_EQ(TextDrawn("Player 4")->m_Red, 0);

    table->SetBackground(0, 0);
    Frame();
    EXPECT_TRUE(RectsAt(110, 82).empty());
}

TEST_F(TableTest, RowsBeyondNinetyEightNeverUseRowColours)
{
    vex_TTablePtr table = MakeTable(100);
    AddRows(table, 120);
    table->gRowColour[98] = {9, 9, 9};
    table->ShowItem(98);
    Frame();
    // Row 98 is now at the top; row 99 is below it and keeps the normal colour.
    ASSERT_FALSE(RectsAt(110, 82).empty());
    EXPECT_EQ(RectsAt(110, 82)[0].m_Red, 9);
    ASSERT_FALSE(RectsAt(110, 104).empty());
    EXPECT_EQ(RectsAt(110, 104)[0].m_Red, 255);
}

TEST_F(TableTest, CellImagesThatFitAreDrawnBeforeTheTextAndOthersAreDropped)
{
    vex_TTablePtr table = MakeTable(300);
    table->SetImageWidth(0, 18);
    TImagePtr flag = LoadImage(CreatePixmap(16, 16));
    TImagePtr tall = LoadImage(CreatePixmap(16, 18));  // would sit 1 pixel from the top
    TImagePtr wide = LoadImage(CreatePixmap(24, 10));  // wider than the room for images
    table->AddItem({"Brazil"}, 1, {}, {flag});
    table->AddItem({"Tall"}, 2, {}, {tall});
    table->AddItem({"Wide"}, 3, {}, {wide});
    EXPECT_EQ(table->GetImage(0, 0), flag);
    EXPECT_EQ(table->GetImageY(0, 0), 2);
    EXPECT_EQ(table->GetImage(1, 0), nullptr);
    EXPECT_EQ(table->GetImage(2, 0), nullptr);
    Frame();
    auto draws = DrawsOf(flag);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].m_X, 110 + 3 + 2);
    EXPECT_EQ(draws[0].m_Y, 82 + 2);
    const TDrawCommand* text = TextDrawn("Brazil");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_X, 110 + 3 + 2 + 18 + 3 - 2);
    EXPECT_EQ(TextDrawn("Tall")->m_X, 110 + 3 + 2 - 2);
}

TEST_F(TableTest, TheWheelAndShowItemScrollTheRows)
{
    vex_TTablePtr table = MakeTable(100);
    AddRows(table, 10);  // 218 pixels of rows in a window of 77
    table->ShowItem(3);
    EXPECT_EQ(table->ScrollValue(), 66);
    Frame();
    EXPECT_EQ(TextDrawn("Player 3")->m_Y, 82 + 3);

    table->ShowItem(50);  // limited to the last window
    EXPECT_EQ(table->ScrollValue(), 218 - 77);
    table->ShowItem(0);
    EXPECT_EQ(table->ScrollValue(), 0);

    MoveTo(120, 100);
    Frame();
    Frame();
    TWindowEvent wheel;
    wheel.m_Kind = TWindowEvent::MOUSEWHEEL;
    wheel.m_Wheel = -3;  // towards the user: one row down, however far it turned
    PostWindowEvent(wheel);
    Frame();
    EXPECT_EQ(table->ScrollValue(), 22);
    Frame();
    EXPECT_EQ(table->gOY, -22);
    Click(120, 82 + 1);  // the top row shown is now row 1
    EXPECT_EQ(table->SelectedItem(), 1);
    wheel.m_Wheel = 1;
    PostWindowEvent(wheel);
    Frame();
    EXPECT_EQ(table->ScrollValue(), 0);
}

TEST_F(TableTest, TheScrollBarBesideTheRowsIsDraggedAndReportsItsValue)
{
    vex_TTablePtr table = MakeTable(100);
    AddRows(table, 10);
    table->Refresh();
    auto bar = std::dynamic_pointer_cast<vex_TScrollBar>(GetGadgetByPath("squadpanel/tbl_squad:Scroll"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, table->gScroll);
    // Inside the table's right edge, below the heading row: panel (100, 50), table (10, 10), 100 wide.
    EXPECT_EQ((std::vector<float>{bar->gX, bar->gY, bar->gW, bar->gH}), (std::vector<float>{95, 33, 15, 77}));
    EXPECT_EQ(bar->gInc, 22);
    EXPECT_EQ(bar->gBig, 220);

    // The thumb starts at y 50 + 33 + 15; dragging it 20 pixels down scrolls the rows with it.
    MoveTo(202, 100);
    Frame();
    Drain();
    Press(202, 100);
    Frame();
    MoveTo(202, 120);
    Frame();
    Release(202, 120);
    Frame();
    Frame();
    EXPECT_GT(table->ScrollValue(), 0);
    EXPECT_EQ(table->gOY, -table->ScrollValue());
    bool acted = false;
    for (const TEventSeen& seen : Drain()) acted |= seen == TEventSeen{EVENT_GADGETACTION, "tbl_squad:Scroll"};
    EXPECT_TRUE(acted);

    // The wheel over the rows moves the bar, which posts its action with the new value.
    table->ShowItem(0);
    Drain();
    MoveTo(120, 100);
    Frame();
    Frame();
    TWindowEvent wheel;
    wheel.m_Kind = TWindowEvent::MOUSEWHEEL;
    wheel.m_Wheel = -1;
    PostWindowEvent(wheel);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "tbl_squad:Scroll"}}));
    EXPECT_EQ(GuiEventData(), 22);
}

TEST_F(TableTest, AHiddenTableDrawsNothingAndShowingItShowsItsScrollBar)
{
    vex_TTablePtr table = MakeTable(300);
    AddRows(table, 2);
    EXPECT_EQ(table->ScrollShown(), 0);
    table->Hide();
    Frame();
    EXPECT_EQ(TextDrawn("Player 0"), nullptr);
    table->Show();
    EXPECT_EQ(table->ScrollShown(), 1);  // until the next refresh
    Frame();
    EXPECT_NE(TextDrawn("Player 0"), nullptr);
    table->Refresh();
    EXPECT_EQ(table->ScrollShown(), 0);
}

TEST_F(TableTest, TheColourSchemeColoursTheColumnsATenthDarker)
{
    vex_TTablePtr table = MakeTable(300);
    table->AddColumn(40, "", nullptr, 0, 0);
    SetGuiColourScheme("000000", "FFFFFF", "102030", 0.75f, "000000");
    for (const vex_TTableColumnPtr& column : table->gColumns) {
        EXPECT_EQ(column->gColour[0], (vex_TColour{229, 229, 229}));
        EXPECT_EQ(column->gTextColour[0], (vex_TColour{16, 32, 48}));
        EXPECT_EQ(column->gAlpha[0], 0.75f);
    }
    EXPECT_EQ(table->gColour[0], (vex_TColour{255, 255, 255}));  // the table keeps its own
}

TEST_F(TableTest, LayoutElementsMakeATableWithItsColumnsAndSkipAStrayColumn)
{
    const std::string skin = skinFolder / "Skin";
    WriteTextFile(skin + "/Panels/squad.xml", R"(<?xml version="1.0"?>
<panel name="pan_squad" x="0" y="0" w="400" h="300">
  <table name="tbl_players" x="10" y="10" w="120" h="200" ih="18" heading="Name"
         selectcolour="FF0000" headbackground="0">
    <tablecolumn w="40" heading="Age" centre="1" colour="00FF00" headtext="0000FF"/>
  </table>
  <tablecolumn w="40" heading="Stray"/>
</panel>)");
    ResetGuiLayouts();
    RegisterGadgetTypes();
    LoadGuiLayouts();
    auto table = std::dynamic_pointer_cast<vex_TTable>(GetGadgetByPath("pan_squad/tbl_players"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->CountColumns(), 2);
    EXPECT_EQ(table->gIH, 18);
    EXPECT_EQ(table->gHeader, 1);
    EXPECT_EQ(table->gBackground[1], 0);
    EXPECT_EQ(table->gColour[1], (vex_TColour{255, 0, 0}));
    EXPECT_EQ(table->gColumns[1]->gCentre, 1);
    EXPECT_EQ(table->gColumns[1]->gColour[0], (vex_TColour{0, 255, 0}));
    EXPECT_EQ(table->gColumns[1]->gTextColour[2], (vex_TColour{0, 0, 255}));
    EXPECT_FALSE(table->gColumns[0]->HasColour(0));
    EXPECT_EQ(table->gW, 163.0f);
}

}  // namespace
