// Combo boxes: opening the menu below or above the box, choosing a row with the mouse or by code and the
// events of each, the menu's height, a press outside the menu, clearing, and the layout elements.
#include "GuiTestSupport.h"

#include "base/Localisation.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/Table.h"

namespace {

// Opens, fills and clears a combo box, by mouse and by direct calls, and compares the posted
// events, in order, with an expected list. The box owns a menu, which holds a table of rows; a
// click on a row passes from table to menu to box, and each posts a selection of its own. Mouse
// input takes effect when Frame runs, so the tests follow each Press and Release with one. Events
// wait in one shared queue, so leftovers are drained before the step under test.
class ComboBoxTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        // The pictures must be on disk before LoadGuiSkin reads the skin, and the skin loaded
        // before the gadgets are made.
        for (const char* file : {"combobox.png", "menu.png", "combobox arrow.png"})
            WriteSkinPicture(skinFolder / ("Skin/graphics/" + std::string(file)), 30, 30, 230, 230, 230);
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("optionsscreen", "");
        panel = CreatePanel("optionspanel", 100, 50, 400, 500, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
        combo = CreateComboBox("cmb_position", "Choose", 10, 10, 150, 20, 0, 0, 0, panel);  // box at 110, 60
        // The items carry the data 10, 20, 30 and the extras xA, xB, xC, so a test can tell index,
        // datum and extra apart.
        for (int i = 0; i < 3; ++i) {
            const char letter = char('A' + i);
            combo->AddItem(std::string("Item ") + letter, 10 * (i + 1), vex_TObject(std::string("x") + letter),
                           nullptr);
        }
        Drain();
    }
    static void Click(int x, int y)
    {
        // The frame in between lets the gadgets see the button down before it comes up.
        Press(x, y);
        Frame();
        Release(x, y);
        Frame();
    }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
    vex_TComboBoxPtr combo;
};

TEST_F(ComboBoxTest, PickingARowClosesTheMenuAndTheBoxReportsTheChoice)
{
    Click(120, 65);
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_SHOW, "cmb_position:Menu"},
                                                {EVENT_GADGETOPEN, "cmb_position:Menu"},
                                                {EVENT_GADGETOPEN, "cmb_position"}}));
    EXPECT_EQ(combo->gMenu->gX, 110);
    // The box's top 60 plus its height 20 plus a gap of 2.
    EXPECT_EQ(combo->gMenu->gY, 82);
    EXPECT_EQ(combo->gMenu->gH, 3 * 22 + 8);
    // Row 0 starts at 87, 5 below the menu's top, and rows are 22 high, so this lands 10 pixels
    // into row 1.
    Click(150, 87 + 22 + 10);  // row 1
    std::vector<TEventSeen> seen;
    int boxData = 0, boxIndex = 0;
    std::string boxExtra;
    // Polled by hand instead of with Drain, because the data, index and extra belong to the event
    // polled last and must be read before the next one.
    while (int id = PollGuiEvent()) {
        if (id == EVENT_MOUSEOVER || id == EVENT_GADGETACTION) continue;
        seen.emplace_back(id, GuiEventSourceName());
        if (id == EVENT_GADGETSELECT && GuiEventSourceName() == "cmb_position") {
            boxData = GuiEventData();
            boxIndex = GuiEventY();
            boxExtra = ExtraText(GuiEventExtra());
        }
    }
    EXPECT_EQ(seen, (std::vector<TEventSeen>{{EVENT_GADGETSELECT, "cmb_position:Menu:Table"},
                                             {EVENT_GADGETCLOSE, "cmb_position:Menu"},
                                             {EVENT_GADGETSELECT, "cmb_position"},
                                             {EVENT_HIDE, "cmb_position:Menu"},
                                             {EVENT_GADGETSELECT, "cmb_position:Menu"}}));
    EXPECT_EQ(boxData, 20);
    EXPECT_EQ(boxIndex, 1);
    EXPECT_EQ(boxExtra, "xB");
    EXPECT_EQ(combo->gText, "Item B");
    EXPECT_EQ(combo->SelectedItem(), 1);
    EXPECT_EQ(combo->gMenu->gHidden, 1);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
}

TEST_F(ComboBoxTest, ChoosingByCodePostsFromTheMenuThenTheBox)
{
    combo->SelectItem(2);
    // The menu posts before the box here; after a mouse click its selection comes last.
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETSELECT, "cmb_position:Menu"},
                                                {EVENT_GADGETSELECT, "cmb_position"}}));
    EXPECT_EQ(combo->SelectedText(), "Item C");
    EXPECT_EQ(combo->SelectedData(), 30);
    // An index out of range or an unknown datum keeps the choice and posts nothing.
    combo->SelectItem(3);  // past the last item
    combo->SelectItem(-1);
    combo->SelectData(99);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(combo->SelectedItem(), 2);
    combo->AddItem("Item D", 10, {}, nullptr);
    combo->SelectData(10);  // the first of two items with the datum
    EXPECT_EQ(combo->SelectedItem(), 0);
    // Item 0 is the chosen one, so its new text shows in the box at once; renaming item 1 does not
    // touch the box.
    combo->SetText(0, "Keeper");
    EXPECT_EQ(combo->gText, "Keeper");
    combo->SetText(1, "Back");
    EXPECT_EQ(combo->gText, "Keeper");
    EXPECT_EQ(combo->GetText(7), "");
    EXPECT_EQ(combo->GetData(-2), 10);
    Drain();
    // Clearing counts as a change of choice: the box posts a selection with index -1 and no extra,
    // and shows its first text again.
    combo->ClearItems();
    std::vector<TEventSeen> seen = Drain();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), (TEventSeen{EVENT_GADGETSELECT, "cmb_position"}));
    // Drain has emptied the queue, but the getters still describe the last event it took.
    EXPECT_EQ(GuiEventY(), -1);
    EXPECT_FALSE(GuiEventExtra().has_value());
    EXPECT_EQ(combo->gText, "Choose");
    EXPECT_EQ(combo->SelectedItem(), -1);
    EXPECT_EQ(combo->SelectedText(), "");
    EXPECT_EQ(CreateComboBox("cmb_empty", "", 0, 0, 100, 20, 0, 0, 0, panel)->gMenu->gH, 8);  // an empty menu
}

TEST_F(ComboBoxTest, TheMenuStopsAtItsGreatestHeightAndOpensAboveNearTheBottom)
{
    vex_TComboBoxPtr low = CreateComboBox("cmb_low", "", 10, 420, 150, 20, 0, 0, 0, panel);  // at 110, 470
    for (int i = 0; i < 10; ++i) low->AddItem(std::to_string(i), i, {}, nullptr);
    // Ten rows would need 10 * 22 + 8 = 228, so the height is cut to 200; the table inside is 10
    // less.
    EXPECT_EQ(low->gMenu->gH, 200);
    EXPECT_EQ(low->gMenu->gTable->gH, 190);
    Drain();
    Click(120, 475);
    // Below the box the menu would run from 492 to 692; above it, it starts at 268.
    EXPECT_EQ(low->gMenu->gY, 470 - 2 - 200);
    EXPECT_EQ(low->gMenu->gHidden, 0);
}

TEST_F(ComboBoxTest, APressOutsideTheMenuClosesItOnceAndKeepsTheChoice)
{
    vex_TButtonPtr behind = CreateButton("btn_behind", "Behind", 300, 300, 80, 25, panel);  // at 400, 350
    // A choice is made first, so that there is one to keep when the menu closes.
    combo->SelectItem(0);
    Click(120, 65);
    Drain();
    Press(410, 360);
    Frame();
    // A second frame with the button still held shows that the close is posted once, not once a
    // frame.
    Frame();
    Release(410, 360);
    Frame();
    // Nothing from btn_behind is in the list, though the press landed on it: the open menu takes
    // the press.
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETCLOSE, "cmb_position:Menu"},
                                                {EVENT_HIDE, "cmb_position:Menu"}}));
    EXPECT_EQ(combo->SelectedItem(), 0);
    EXPECT_EQ(combo->gText, "Item A");
}

TEST_F(ComboBoxTest, LayoutItemsGoToTheirComboBoxAndStrayItemsAreSkipped)
{
    RegisterGadgetTypes();
    WriteTextFile(skinFolder / "Skin/Panels/opts.xml", R"(<panel name="pan_opts" x="0" y="0" w="300" h="100">
  <combobox name="cmb_lang" x="5" y="5" w="120" h="20" mh="100" ih="18" iconwidth="16">
    <comboitem text="English" data="1"/>
    <comboitem text="Deutsch" data="2"/>
  </combobox>
  <comboitem text="Stray" data="3"/>
</panel>)");
    LoadGuiLayouts();
    auto lang = std::dynamic_pointer_cast<vex_TComboBox>(GetGadgetByPath("pan_opts/cmb_lang"));
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->CountItems(), 2);
    // Comparing with GetLocaleText keeps the check true whichever translation is loaded.
    EXPECT_EQ(lang->GetText(1), GetLocaleText("Deutsch", ""));  // layout texts are keys
    EXPECT_EQ(lang->GetData(1), 2);
    EXPECT_EQ(lang->gIconWidth, 16);
    EXPECT_EQ(lang->gMenu->gMaxH, 100);
    // The one child is the combo box; the stray item has not become a gadget of the panel.
    EXPECT_EQ(GetGuiPanel("pan_opts")->gChildren.size(), 1u);
}

}  // namespace
