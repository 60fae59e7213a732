// The layout loader: panels, buttons and screens from the skin's XML files, translated texts, screen links,
// the common attributes, which files are read, and damaged or odd layouts.
#include "GuiTestSupport.h"

#include "base/Localisation.h"
#include "gui/Button.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "platform/Log.h"

namespace {

// Runs the layout loader from files to gadgets: a test writes small XML files into its own
// temporary skin folder, loads them, then looks up the resulting gadgets and screens by path or
// name. Panel and Screen only write files, so everything a test needs must be written before Load.
// Several tests go on to press the mouse, run frames or drain the event queue to see the loaded
// layout at work. The last test leaves the temporary skin aside and checks the game's own.
class LayoutLoaderTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        skin = folder / "Skin";
        RegisterGadgetTypes();
    }
    void Panel(const std::string& file, const std::string& xml) { WriteTextFile(skin + "/Panels/" + file, xml); }
    void Screen(const std::string& file, const std::string& xml) { WriteTextFile(skin + "/Screens/" + file, xml); }
    void Load()
    {
        // LoadGuiLayouts is given no path, so the skin must be set first for it to read the
        // layouts from there.
        LoadGuiSkin(skin);
        LoadGuiLayouts();
    }
    // The test framework builds a new fixture for each test, so each one starts with its own
    // folder and no layouts left by another.
    TTempFolder folder;
    std::string skin;
};

TEST_F(LayoutLoaderTest, AButtonWithATextKeyAndALinkOpensItsScreen)
{
    AddLocaleText("OK_TAG", "Okay then", "en", 0);
    Panel("a.xml", R"(<?xml version="1.0"?>
<panel name="pan_a" x="100" y="50" w="300" h="200">
  <!-- the one button -->
  <button name="btn_ok" x="10" y="20" w="80" h="25" text="OK_TAG" link="homescreen"/>
</panel>)");
    Screen("home.xml", R"(<screen name="homescreen" family="career"><panel name="pan_a"/></screen>)");
    // "PAN_A" finds pan_a because panel names are matched without regard to case, while pan_none
    // is made by no file. That leaves one panel on the screen.
    Screen("start.xml", R"(<screen name="startscreen"><panel name="PAN_A"/><panel name="pan_none"/></screen>)");
    Load();

    auto button = std::dynamic_pointer_cast<vex_TButton>(GetGadgetByPath("pan_a/btn_ok"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gLabel->GetText(), "Okay then");
    EXPECT_EQ((std::vector<float>{button->gX, button->gY, button->gW, button->gH}),
              (std::vector<float>{10, 20, 80, 25}));
    // The panel file gives the link only as a name, and the screen comes from another file. After
    // loading, the button must hold the screen itself.
    ASSERT_NE(button->GetLink(), nullptr);
    EXPECT_EQ(button->GetLink()->GetName(), "homescreen");
    vex_TScreenPtr start = vex_GUI::GetScreen("startscreen");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->gPanels.size(), 1u);  // a panel no file made is skipped
    EXPECT_EQ(vex_GUI::GetScreen("homescreen")->GetFamily(), "career");

    SetGuiScreen(start, 0);
    // The button's place is relative to its panel: 100 + 10 and 50 + 20 put it at 110 to 190
    // across and 70 to 95 down, so (115, 75) lies inside it.
    Press(115, 75);
    Frame();
    Release(115, 75);
    Frame();
    EXPECT_EQ(CurrentScreenName(), "homescreen");
}

TEST_F(LayoutLoaderTest, CommonAttributesAreAppliedAndHideMustBeExactlyTrue)
{
    Panel("b.xml", R"(<panel name="pan_b" w="300" h="200" border="false">
  <label name="lbl_one" hide="true" colour="FF8000" textcolour="0000ff" alpha="0.25" textalpha="0.5" w="50" h="10" text=""/>
  <label name="lbl_two" hide="True" background="true" xalign="2"/>
  <label text="no name"/>
  <panel name="pan_inner" background="false" hide="true"/>
</panel>)");
    Load();
    auto one = GetGadgetByPath("pan_b/lbl_one");
    auto two = std::dynamic_pointer_cast<vex_TLabel>(GetGadgetByPath("pan_b/lbl_two"));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->gHidden, 1);
    // Only the exact text "true" hides a gadget, so "True" leaves this one showing and it also
    // posts no EVENT_HIDE.
    EXPECT_EQ(two->gHidden, 0);
    EXPECT_EQ(two->gBackground, 1);
    EXPECT_EQ(two->gXAlign, 2);
    EXPECT_EQ(one->gColour, (vex_TColour{255, 128, 0}));
    EXPECT_EQ(one->gTextColour, (vex_TColour{0, 0, 255}));
    EXPECT_EQ(one->gAlpha, 0.25f);
    EXPECT_EQ(one->gTextAlpha, 0.5f);
    auto panel = GetGuiPanel("pan_b");
    // The four are lbl_one, lbl_two, the label without a name and pan_inner.
    EXPECT_EQ(panel->gChildren.size(), 4u);  // a label is made even without a name
    EXPECT_EQ(panel->gBorder, 0);
    // The file gives pan_b no background attribute, so it keeps the default of 1.
    EXPECT_EQ(panel->gBackground, 1);
    EXPECT_EQ(GetGuiPanel("pan_inner")->gBackground, 0);
    // Hiding while loading posts its events, which wait in the queue.
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_HIDE, "lbl_one"}, {EVENT_HIDE, "pan_inner"}}));
}

TEST_F(LayoutLoaderTest, ImageButtonsAreCirclesOnlyForCircleOne)
{
    WriteSkinPicture(folder / "Media/round.png", 30, 30, 255, 0, 0);
    const std::string url = folder / "Media/round.png";
    Panel("c.xml", "<panel name=\"pan_c\" w=\"300\" h=\"200\">"
                   "<imagebutton name=\"btn_round\" url=\"" + url + "\" x=\"100\" y=\"100\" circle=\"1\" radius=\"20\"/>"
                   "<imagebutton name=\"btn_square\" url=\"" + url + "\" x=\"10\" y=\"10\" circle=\"true\" radius=\"20\"/>"
                   "<imagebutton url=\"" + url + "\"/></panel>");
    Load();
    auto round = std::dynamic_pointer_cast<vex_TButton>(GetGadgetByPath("pan_c/btn_round"));
    auto square = std::dynamic_pointer_cast<vex_TButton>(GetGadgetByPath("pan_c/btn_square"));
    ASSERT_NE(round, nullptr);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(round->gCircle, 1);
    // The radius of 20 sets the size to 40 by 40, whatever the picture's 30 by 30.
    EXPECT_EQ(round->gW, 40);
    EXPECT_EQ(round->gH, 40);
    // "true" doesn't count as "1" here, so the button stays square and its radius is ignored.
    EXPECT_EQ(square->gCircle, 0);
    EXPECT_EQ(square->gW, 30);  // the picture's own size
    // Two of the three elements become buttons; unlike a label, an image button needs a name.
    EXPECT_EQ(GetGuiPanel("pan_c")->gChildren.size(), 2u);  // no name, no button
}

TEST_F(LayoutLoaderTest, HugeNumbersAreLimitedSoTheKitDrawsAndMovesWithoutOverflow)
{
    // The largest and smallest 32-bit integers. Adding a position to a width of this size would
    // overflow, so the loader has to limit them before any gadget does sums with them.
    const std::string big = "2147483647", small = "-2147483648";
    // Each row puts extreme values into other kinds of gadget. The width 99999999999999 doesn't
    // even fit in 32 bits, so reading the number is tested as well as limiting it.
    const std::string lines[] = {
        "<panel name=\"pan_big\" x=\"" + big + "\" y=\"" + small + "\" w=\"" + big + "\" h=\"" + big + "\"/>",
        "<panel name=\"pan_kids\" w=\"800\" h=\"600\"><label name=\"lbl\" x=\"" + big + "\" w=\"" + big +
            "\" xalign=\"" + big + "\" text=\"x\"/><button name=\"btn\" x=\"" + small + "\" w=\"" + big +
            "\" h=\"" + big + "\"/></panel>",
        "<panel name=\"pan_combo\" w=\"99999999999999\" h=\"600\"><combobox name=\"cmb\" w=\"" + big + "\" h=\"" +
            big + "\" mw=\"" + big + "\" mh=\"" + big + "\" ih=\"" + big + "\"><comboitem text=\"a\" data=\"" + big +
            "\"/></combobox></panel>",
        "<panel name=\"pan_bars\" w=\"800\" h=\"600\"><scrollbar name=\"sb\" length=\"" + big + "\" max=\"" + big +
            "\" range=\"" + small + "\"/><slider name=\"sl\" length=\"" + big + "\" start=\"" + small + "\" end=\"" +
            big + "\" inc=\"" + big + "\"/><progressbar name=\"pb\" w=\"" + big + "\" value=\"" + big + "\"/></panel>",
        "<panel name=\"pan_table\" w=\"800\" h=\"600\"><table name=\"tbl\" w=\"" + big + "\" h=\"" + big + "\" ih=\"" +
            big + "\"><tablecolumn w=\"" + big + "\" heading=\"h\"/></table><group name=\"grp\" xgap=\"" + big +
            "\" ygap=\"" + small + "\"/><date name=\"dt\" start=\"" + small + "\" end=\"" + big + "\"/></panel>",
    };
    int file = 0;
    for (const std::string& line : lines) Panel("big" + std::to_string(file++) + ".xml", line);
    Screen("start.xml", "<screen name=\"startscreen\"><panel name=\"pan_big\"/><panel name=\"pan_kids\"/>"
                        "<panel name=\"pan_combo\"/><panel name=\"pan_bars\"/><panel name=\"pan_table\"/></screen>");
    Load();
    auto panel = GetGuiPanel("pan_big");
    ASSERT_NE(panel, nullptr);
    // Positions and sizes are limited to 100000 either way, and the sign is kept.
    EXPECT_EQ((std::vector<float>{panel->gX, panel->gY, panel->gW, panel->gH}),
              (std::vector<float>{100000, -100000, 100000, 100000}));
    ASSERT_NE(GetGadgetByPath("pan_kids/lbl"), nullptr);
    EXPECT_EQ(GetGadgetByPath("pan_kids/btn")->gX, -100000);
    SetGuiScreen(vex_GUI::GetScreen("startscreen"), 0);
    // No result is compared in this loop: drawing and mouse handling only have to get through the
    // limited numbers. The point lies inside the 800 by 600 panels.
    for (int pass = 0; pass < 3; ++pass) {
        Press(400, 300);
        Frame();
        Release(400, 300);
        Frame();
    }
    Drain();
}

TEST_F(LayoutLoaderTest, PanelFilesAreFoundInSubFoldersWithTheExactExtension)
{
    Panel("Extra/more.xml", R"(<panel name="pan_more"/>)");
    // The extension is matched with its case, so "notes.XML" is passed over, although names inside
    // the files are matched without it.
    Panel("notes.XML", R"(<panel name="pan_notes"/>)");
    Panel("readme.txt", R"(<panel name="pan_readme"/>)");
    Panel("Pan_X.xml", R"(<panel name="Pan_X"/>)");
    Screen("Deep/x.xml", R"(<screen name="xscreen"><panel name="pan_x"/></screen>)");
    const std::string before = CurrentDir();
    Load();
    EXPECT_EQ(CurrentDir(), before);  // files are opened by their full paths
    EXPECT_NE(GetGuiPanel("pan_more"), nullptr);
    EXPECT_EQ(GetGuiPanel("pan_notes"), nullptr);
    EXPECT_EQ(GetGuiPanel("pan_readme"), nullptr);
    ASSERT_NE(vex_GUI::GetScreen("xscreen"), nullptr);
    // The panel was written as Pan_X, and both spellings must lead to the same object.
    EXPECT_EQ(vex_GUI::GetScreen("xscreen")->GetPanel("PAN_X"), GetGuiPanel("pan_x"));
}

TEST_F(LayoutLoaderTest, UnknownElementsMakeNothingButTheirNestedPanelsStillCount)
{
    Panel("d.xml", R"(<panel name="pan_d" w="100" h="100">
  <gizmo name="gz_one"><panel name="pan_nested"><button name="btn_in" w="10" h="10"/></panel></gizmo>
  <button name="btn_after" w="10" h="10"/>
</panel>)");
    Load();
    EXPECT_EQ(GetGadgetByPath("pan_d/gz_one"), nullptr);
    EXPECT_NE(GetGadgetByPath("pan_nested/btn_in"), nullptr);
    // The unknown element made no gadget that could hold the nested panel, so the panel stands on
    // its own without a parent. It is therefore reached as "pan_nested/btn_in", not through pan_d.
    EXPECT_EQ(GetGuiPanel("pan_nested")->GetParent(), nullptr);
    // After the unknown element is closed, what follows must still go into pan_d.
    EXPECT_NE(GetGadgetByPath("pan_d/btn_after"), nullptr);
}

TEST_F(LayoutLoaderTest, ADamagedFileIsLoggedAndTheOtherFilesStillLoad)
{
    // The tag of btn_two is never closed, so reading breaks there. The test leaves open whether
    // pan_bad and btn_one survive, and asks only that btn_two is not made.
    Panel("bad.xml", R"(<panel name="pan_bad"><button name="btn_one" w="10" h="10"/><button name="btn_two" </panel>)");
    Panel("good.xml", R"(<panel name="pan_good"/>)");
    // A well-formed file with the wrong root element makes no screen, and neither does the empty
    // one below, so the list of screens must stay empty.
    Screen("bad.xml", R"(<notascreen name="x"/>)");
    Screen("empty.xml", "");
    TTempFolder logs;
    SetLogFilePath(logs / "test.log");
    std::vector<std::string> lines;
    SetLogging(1, [&](const std::string& line) { lines.push_back(line); });
    Load();
    // The callback holds a reference to the local lines, so logging must be switched off before
    // the test ends.
    SetLogging(0);
    SetLogFilePath("");
    EXPECT_EQ(GetGadgetByPath("pan_bad/btn_two"), nullptr);
    EXPECT_NE(GetGuiPanel("pan_good"), nullptr);
    EXPECT_TRUE(vex_GUI::Screens().empty());
    int badLines = 0;
    // The comparison counts as 1 when the text is found and 0 when not.
    for (const std::string& line : lines) badLines += line.find("not well-formed") != std::string::npos;
    EXPECT_GE(badLines, 1);
}

TEST_F(LayoutLoaderTest, OutsideFilesNamedByEntitiesAreNeverRead)
{
    WriteTextFile(folder / "secret.txt", "SECRET-TEXT");
    // The entity points at the file just written, and is used both in an attribute and as element
    // text, two places a parser may treat differently.
    Panel("e.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE panel [<!ENTITY secret SYSTEM \"file://" + (folder / "secret.txt") +
                       "\">]>\n<panel name=\"pan_e\" w=\"100\" h=\"100\"><label name=\"lbl_e\" text=\"&secret;\"/>"
                       "<label name=\"lbl_f\">&secret;</label></panel>");
    Load();
    for (const char* path : {"pan_e/lbl_e", "pan_e/lbl_f"}) {
        auto label = std::dynamic_pointer_cast<vex_TLabel>(GetGadgetByPath(path));
        // A loader that turns down the whole file makes no label, and that passes too. Where a
        // label exists, its text must not hold the outside file's words.
        if (!label) continue;
        EXPECT_EQ(label->GetText().find("SECRET"), std::string::npos) << path;
    }
}

TEST_F(LayoutLoaderTest, TheGeneratedSkinHasEveryPictureTheKitCuts)
{
    const std::string gameSkin = SourcePath("game/Skin");
    const struct {
        std::string file;
        // The smallest size each picture may have; larger ones pass.
        int minWidth, minHeight;
    } pictures[] = {
        {"panel.png", 30, 30},        {"button.png", 30, 30},      {"design.png", 1, 1},
        {"textfield.png", 15, 15},    {"search.png", 8, 8},        {"combobox.png", 30, 30},
        {"combobox arrow.png", 6, 4}, {"menu.png", 30, 30},        {"scrollback.png", 5, 5},
        {"vscrollbar.png", 15, 7},    {"hscrollbar.png", 7, 15},   {"scrollup.png", 15, 15},
        {"scrolldown.png", 15, 15},   {"scrollleft.png", 15, 15},  {"scrollright.png", 15, 15},
        {"checkbox.png", 30, 15},     {"progress.png", 30, 30},    {"progress_design.png", 1, 1},
        {"cursors/normal.png", 1, 1}, {"cursors/mouseover.png", 1, 1}, {"cursors/mousedown.png", 1, 1},
        {"cursors/caret.png", 1, 1},
    };
    for (const auto& picture : pictures) {
        TPixmapPtr pixmap = LoadPixmap(gameSkin + "/graphics/" + picture.file);
        // The check has to stop the test, since the pixmap is used on the next line.
        ASSERT_NE(pixmap, nullptr) << picture.file;
        EXPECT_GE(pixmap->Width(), picture.minWidth) << picture.file;
        EXPECT_GE(pixmap->Height(), picture.minHeight) << picture.file;
    }
    // Replaces the fixture's temporary skin with the game's, so the tiles and cursors checked
    // below come from the real pictures.
    LoadGuiSkin(gameSkin);
    for (const TImagePtr& tile : vex_TPanel::Skin()) EXPECT_NE(tile, nullptr);
    for (const TImagePtr& tile : vex_TButton::Skin()) EXPECT_NE(tile, nullptr);
    // The four kinds match the four cursor pictures in the table above.
    for (int kind = 0; kind < 4; ++kind) EXPECT_NE(vex_GUI::CursorImage(kind), nullptr);
    // The fonts list reads as far as its end tag without complaint.
    LoadGuiFonts();
}

}  // namespace
