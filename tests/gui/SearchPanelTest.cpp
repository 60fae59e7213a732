// Search boxes: "[None]" and chosen items, icons that fit or not, opening the panel below or above the box,
// the "None" button, the search line handing its text to the game's hook, and a press outside the panel.
#include "GuiTestSupport.h"

#include "gui/Button.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/SearchPanel.h"

namespace {

// Checks search boxes together with the panel each one owns, which holds a "None" button, a search
// line and a table of results. SetUp writes the extra pictures, loads the skin and makes one box
// at 110, 60 in the window, whose panel opens at 110, 82. Most tests click the box to open the
// panel, act inside or outside it, and compare the exact order of the events. The box keeps the
// chosen text, datum and icon, while the panel's gadgets report under names built from the box's
// own.
class SearchPanelTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        for (const char* file : {"textfield.png", "combobox.png", "menu.png"})
            WriteSkinPicture(skinFolder / ("Skin/graphics/" + std::string(file)), 30, 30, 230, 230, 230);
        WriteSkinPicture(skinFolder / "Skin/graphics/search.png", 10, 10, 90, 90, 90);
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("searchscreen", "");
        panel = CreatePanel("searchpanel", 100, 50, 400, 500, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
        box = CreateSearchBox("srch_club", 10, 10, 150, 20, 0, 0, 0, -1, panel);  // the box is at 110, 60
        // Making a box already posts events, as the first test shows, so they are removed here.
        Drain();
    }
    static void Click(int x, int y)
    {
        // Press and release each get their own frame, so that the GUI sees the mouse down before
        // it sees it up.
        Press(x, y);
        Frame();
        Release(x, y);
        Frame();
    }
    static TImagePtr Picture(int w, int h) { return LoadImage(CreatePixmap(w, h)); }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
    vex_TSearchBoxPtr box;
};

TEST_F(SearchPanelTest, ANewBoxShowsNoneAndAnEmptyChoiceReportsTheNullDatum)
{
    vex_TSearchBoxPtr fresh = CreateSearchBox("srch_person", 0, 0, 150, 20, 0, 0, 0, -1, panel);
    // The results table hides its scroll bar at each refresh while the rows fit.
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_HIDE, "srch_person:Panel:Results:Scroll"},
                                                {EVENT_HIDE, "srch_person:Panel:Results:Scroll"},
                                                {EVENT_HIDE, "srch_person:Panel"},
                                                {EVENT_GADGETSELECT, "srch_person"}}));
    EXPECT_EQ(GuiEventData(), -1);
    EXPECT_EQ(ExtraText(GuiEventExtra()), "[None]");
    EXPECT_EQ(fresh->GetText(), "[None]");
    EXPECT_EQ(fresh->gSearchPanel->gW, 150);  // panel as wide as the box, 200 high
    EXPECT_EQ(fresh->gSearchPanel->gH, 200);

    box->SetIconWidth(20);
    box->SetAll("Smith", 7, Picture(16, 12));
    EXPECT_EQ(box->GetText(), "Smith");
    EXPECT_EQ(box->GetData(), 7);
    ASSERT_NE(box->gIcon, nullptr);
    // The icon is centred in the height of the box: (20 - 12) / 2 = 4.
    EXPECT_EQ(box->gIconY, 4);
    // An empty text means no choice, so the datum 5 and the picture passed with it are dropped and
    // the null datum -1 is stored.
    box->SetAll("", 5, Picture(16, 12));
    EXPECT_EQ(box->GetText(), "[None]");
    EXPECT_EQ(box->GetData(), -1);
    EXPECT_EQ(box->gIcon, nullptr);
    // Too wide for the icon width, or too tall for the box: not shown.
    box->SetIcon(Picture(30, 10));
    EXPECT_EQ(box->gIcon, nullptr);
    // At 10 wide it fits the icon width of 20, but 19 high is too tall for the box of 20.
    box->SetIcon(Picture(10, 19));
    EXPECT_EQ(box->gIcon, nullptr);
    // A negative width is ignored and the earlier 20 stays.
    box->SetIconWidth(-4);
    EXPECT_EQ(box->gIconWidth, 20);
    EXPECT_EQ(CreateSearchBox("", 0, 0, 10, 10, 0, 0, 0, 0, nullptr), nullptr);
}

TEST_F(SearchPanelTest, ReleasingOnTheBoxOpensThePanelBelowItOrAboveNearTheBottom)
{
    Click(120, 65);
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_SHOW, "srch_club:Panel"},
                                                {EVENT_GADGETOPEN, "srch_club:Panel"},
                                                {EVENT_GADGETOPEN, "srch_club"}}));
    // any_cast needs the exact type that was stored, so the panel travels as a plain
    // vex_TGadgetPtr.
    EXPECT_EQ(std::any_cast<vex_TGadgetPtr>(GuiEventExtra()), box->gSearchPanel);
    EXPECT_EQ(box->gSearchPanel->gHidden, 0);
    EXPECT_EQ(box->gSearchPanel->gX, 110);
    // The panel leaves a gap of 2 under the box: 60 + 20 + 2 = 82.
    EXPECT_EQ(box->gSearchPanel->gY, 82);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
    box->Close();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_HIDE, "srch_club:Panel"}, {EVENT_GADGETCLOSE, "srch_club"}}));

    vex_TSearchBoxPtr low = CreateSearchBox("srch_low", 10, 420, 150, 20, 0, 0, 0, 0, panel);  // at 110, 470
    Drain();
    Click(120, 475);
    // Below the box the panel would run from 492 to 692, so it goes above instead, with the same
    // gap of 2 and its height of 200, and starts at 268.
    EXPECT_EQ(low->gSearchPanel->gY, 470 - 2 - 200);
}

TEST_F(SearchPanelTest, TheNoneButtonChoosesNoneAndClosesThePanel)
{
    // Starts from a real choice, so that the change to "[None]" can be seen.
    box->SetAll("Smith", 7, nullptr);
    Click(120, 65);
    Drain();
    Click(120, 90);  // the "None" button at 115, 87
    // The box reports its close and its new choice before the panel is hidden. When a result is
    // clicked, the select comes after the hide instead, so the two lists differ in order.
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "srch_club:Panel:Null"},
                                                {EVENT_GADGETSELECT, "srch_club:Panel:Null"},
                                                {EVENT_GADGETCLOSE, "srch_club"},
                                                {EVENT_GADGETSELECT, "srch_club"},
                                                {EVENT_HIDE, "srch_club:Panel"}}));
    EXPECT_EQ(box->GetText(), "[None]");
    EXPECT_EQ(box->GetData(), -1);
    EXPECT_EQ(box->gSearchPanel->gHidden, 1);
}

TEST_F(SearchPanelTest, FinishingTheSearchLineRunsTheHookAndPostsNoAction)
{
    std::vector<std::string> searched;
    Click(120, 65);
    Click(200, 92);  // the search line at 160, 87
    const vex_TTextFieldPtr line = box->gSearchPanel->gSearch;
    ASSERT_EQ(line->gMode, vex_TTextField::INPUT_MODE);
    // The characters go in as window events and not by setting the text, so they reach the line
    // only because the click above put it in input mode.
    for (char c : std::string("Ken")) {
        TWindowEvent event;
        event.m_Kind = TWindowEvent::CHARACTER;
        event.m_Code = c;
        PostWindowEvent(event);
    }
    Frame();
    Key(KEY_ENTER);
    Frame();  // no hook yet: nothing happens
    EXPECT_EQ(line->gMode, vex_TTextField::IDLE_MODE);
    Drain();
    box->SetSearch([&searched](const vex_TSearchBoxPtr& from, const std::string& text) {
        EXPECT_EQ(from->gName, "srch_club");
        searched.push_back(text);
        return 0;
    });
    // The line still holds "Ken" from before. Tab ends the input just as Enter does, and the hook
    // must run once with the whole text.
    Click(200, 92);
    Key(KEY_TAB);
    Frame();
    EXPECT_EQ(searched, (std::vector<std::string>{"Ken"}));
    for (const TEventSeen& seen : Drain()) EXPECT_NE(seen.first, EVENT_GADGETACTION) << seen.second;
    EXPECT_EQ(box->gSearchPanel->gHidden, 0);  // the panel stays open for the results
}

TEST_F(SearchPanelTest, APressOutsideClosesThePanelOnceAndReachesNothingBelow)
{
    CreateButton("btn_behind", "Behind", 300, 300, 80, 25, panel);  // at 400, 350
    box->SetAll("Smith", 7, nullptr);
    Click(120, 65);
    Drain();
    // The open panel covers 110 to 260 by 82 to 282, so this point is outside it but on the button
    // behind.
    Press(410, 360);
    Frame();
    Frame();
    Frame();
    Release(410, 360);
    Frame();
    // One close for three frames with the mouse down, and nothing from the button. Here the panel
    // reports the close, where Close() and a choice report it from the box.
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETCLOSE, "srch_club:Panel"},
                                                {EVENT_HIDE, "srch_club:Panel"}}));
    EXPECT_EQ(box->GetText(), "Smith");
    EXPECT_EQ(box->GetData(), 7);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
}

TEST_F(SearchPanelTest, TheLayoutElementTakesItsPanelSizeNullDatumAndIconWidth)
{
    // The element types have to be registered before the layouts are read, or the searchbox
    // element could not be turned into a gadget.
    RegisterGadgetTypes();
    WriteTextFile(skinFolder / "Skin/Panels/find.xml", R"(<panel name="pan_find" x="0" y="0" w="300" h="100">
  <searchbox name="srch_nation" x="5" y="5" w="120" h="20" pw="250" ph="150" ih="18" null="-3" iconwidth="16"/>
</panel>)");
    LoadGuiLayouts();
    auto found = std::dynamic_pointer_cast<vex_TSearchBox>(GetGadgetByPath("pan_find/srch_nation"));
    ASSERT_NE(found, nullptr);
    // The null attribute sets the datum of an empty choice, which a new box starts with.
    EXPECT_EQ(found->GetData(), -3);
    EXPECT_EQ(found->gIconWidth, 16);
    EXPECT_EQ(found->gSearchPanel->gW, 250);
    EXPECT_EQ(found->gSearchPanel->gH, 150);
}

TEST_F(SearchPanelTest, TheHookFillsTheResultsAndAClickedResultIsChosen)
{
    box->SetSearch([](const vex_TSearchBoxPtr& from, const std::string& text) {
        // The hook fills the table itself; clearing first keeps the results of an earlier search
        // from staying in the list.
        from->ClearItems();
        from->AddItem(text + " Town", 4, nullptr);
        from->AddItem(text + " City", 9, nullptr);
        return 0;
    });
    Click(120, 65);
    Click(200, 92);
    for (char c : std::string("York")) {
        TWindowEvent event;
        event.m_Kind = TWindowEvent::CHARACTER;
        event.m_Code = c;
        PostWindowEvent(event);
    }
    Frame();
    Key(KEY_ENTER);
    Frame();
    Drain();
    // Rows are 22 apart, so the second covers 134 to 156 and the click at 144 hits its middle.
    Click(150, 112 + 22 + 10);  // the second result; the list starts at 110 + 5, 82 + 30
    std::vector<TEventSeen> seen;
    // Actions are left out, so that the list pins only the order of select, close and hide.
    for (const TEventSeen& event : Drain())
        if (event.first != EVENT_GADGETACTION) seen.push_back(event);
    EXPECT_EQ(seen, (std::vector<TEventSeen>{{EVENT_GADGETSELECT, "srch_club:Panel:Results"},
                                             {EVENT_GADGETCLOSE, "srch_club"},
                                             {EVENT_HIDE, "srch_club:Panel"},
                                             {EVENT_GADGETSELECT, "srch_club"}}));
    EXPECT_EQ(box->GetText(), "York City");
    EXPECT_EQ(box->GetData(), 9);
}

}  // namespace
