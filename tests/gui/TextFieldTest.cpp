// Text fields: typing and the editing keys, the caret placed by a click and kept in view, finishing the
// entry with Enter, Tab or the search icon, a click elsewhere, drawing, and the layout element.
#include "GuiTestSupport.h"

#include "gui/Button.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/TextField.h"

namespace {

// Drives text fields through posted window events and checks the state they leave behind. The
// fixture builds a temporary skin, then a screen, a panel and a 200 by 20 field, and makes that
// screen current so frames reach the field. Input helpers queue events, and a frame has to run
// before the field has acted on them. Tests then read the field's mode, text and caret, drain the
// reported GUI events, or look through the draw commands. Mouse positions are in screen pixels,
// while field positions are relative to the panel at 100, 50.
class TextFieldTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteTestSkin(skinFolder / "Skin");
        // A 15-pixel picture gives nine 5-pixel tiles, and the drawing test's expected coordinates
        // depend on that size. Both pictures have to exist before the skin is loaded below.
        WriteSkinPicture(skinFolder / "Skin/graphics/textfield.png", 15, 15, 240, 240, 240);
        WriteSkinPicture(skinFolder / "Skin/graphics/search.png", 10, 10, 90, 90, 90);
        LoadGuiSkin(skinFolder / "Skin");
        screen = CreateScreen("searchscreen", "");
        panel = CreatePanel("searchpanel", 100, 50, 400, 300, nullptr);
        screen->AddPanel(panel);
        SetGuiScreen(screen, 0);
        field = CreateTextField("txt_name", "", 10, 10, 200, 20, 0, panel);  // the box is at 110, 60
    }
    // A press and a release, one frame each.
    static void Click(int x, int y)
    {
        // The frame between press and release lets the field see the button held down before it
        // comes up.
        Press(x, y);
        Frame();
        Release(x, y);
        Frame();
    }
    // Only queues the characters, so the caller must run a frame before checking the text. Each
    // byte becomes one character code, which suits plain ASCII; the accented-letter test posts its
    // codes itself.
    static void Type(const std::string& text)
    {
        for (char c : text) {
            TWindowEvent event;
            event.m_Kind = TWindowEvent::CHARACTER;
            // Where char is signed, a byte above 127 would otherwise turn into a negative code.
            event.m_Code = static_cast<unsigned char>(c);
            PostWindowEvent(event);
        }
    }
    // Gives each key a frame of its own. Tests that need several keys in the same frame call Key
    // directly.
    static void KeyFrame(int code)
    {
        Key(code);
        Frame();
    }
    TTempFolder skinFolder;
    vex_TScreenPtr screen;
    vex_TPanelPtr panel;
    vex_TTextFieldPtr field;
};

TEST_F(TextFieldTest, TypingAndEditingKeysMoveTheCaretAndChangeTheText)
{
    // The point lies inside the box, which spans 110 to 310 across and 60 to 80 down, and far to
    // the right of any short text, so the caret lands at the end.
    Click(300, 70);
    ASSERT_EQ(field->gMode, vex_TTextField::INPUT_MODE);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), field);
    // On an empty text each editing key must leave both text and caret alone, with no step below 0
    // or past the end.
    for (int code : {KEY_BACKSPACE, KEY_DELETE, KEY_HOME, KEY_END, KEY_LEFT, KEY_RIGHT}) {
        KeyFrame(code);
        EXPECT_EQ(field->gText, "") << code;
        EXPECT_EQ(field->gCursor, 0) << code;
    }
    Type("abc");
    Frame();
    EXPECT_EQ(field->gText, "abc");
    EXPECT_EQ(field->gCursor, 3);
    // Two steps left take the caret from 3 to 1, so x goes in between a and b and the caret moves
    // on to 2. Backspace then removes the x before the caret, and Delete removes the b after it
    // without moving the caret.
    KeyFrame(KEY_LEFT);
    KeyFrame(KEY_LEFT);
    Type("x");
    Frame();
    EXPECT_EQ(field->gText, "axbc");
    EXPECT_EQ(field->gCursor, 2);
    KeyFrame(KEY_BACKSPACE);
    EXPECT_EQ(field->gText, "abc");
    EXPECT_EQ(field->gCursor, 1);
    KeyFrame(KEY_DELETE);
    EXPECT_EQ(field->gText, "ac");
    EXPECT_EQ(field->gCursor, 1);
    KeyFrame(KEY_HOME);
    EXPECT_EQ(field->gCursor, 0);
    KeyFrame(KEY_END);
    EXPECT_EQ(field->gCursor, 2);
    // gCX is the pixel width of the text before the caret, here the whole text.
    EXPECT_EQ(field->gCX, TextWidth("ac"));
    EXPECT_TRUE(Drain().empty());  // nothing is reported before the entry is finished
}

TEST_F(TextFieldTest, ControlCodesAreDroppedAndAccentedLettersCountAsOneCharacter)
{
    Click(300, 70);
    for (int code : {0xE9, 7, 0x41}) {  // é, a bell, A
        TWindowEvent event;
        event.m_Kind = TWindowEvent::CHARACTER;
        event.m_Code = code;
        PostWindowEvent(event);
    }
    Frame();
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \xA9 escape. Code 0xE9 is stored as two UTF-8 bytes, yet the caret stands at 2, as it counts
    // characters and not bytes.
    EXPECT_EQ(field->gText, "\xC3\xA9" "A");
    EXPECT_EQ(field->gCursor, 2);
    KeyFrame(KEY_LEFT);
    // With the caret at 1, Backspace must take out both bytes of the accented letter; removing one
    // would leave broken UTF-8.
    KeyFrame(KEY_BACKSPACE);
    EXPECT_EQ(field->gText, "A");
    EXPECT_EQ(field->gCursor, 0);
}

TEST_F(TextFieldTest, EnterAndTabInOneFramePostOneActionWithTheText)
{
    Click(300, 70);
    Type("Rovers");
    Frame();
    // No frame runs between the two keys. Either could finish an entry, but the first one ends
    // input mode, so the second must not post another action.
    Key(KEY_ENTER);
    Key(KEY_TAB);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "txt_name"}}));
    // The text stays readable through the event's extra after the queue has been drained.
    EXPECT_EQ(ExtraText(GuiEventExtra()), "Rovers");
    EXPECT_EQ(GuiEventData(), 0);
    EXPECT_EQ(field->gMode, vex_TTextField::IDLE_MODE);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
    // Out of input mode the field takes no more keys.
    Type("x");
    KeyFrame(KEY_BACKSPACE);
    EXPECT_EQ(field->gText, "Rovers");
    KeyFrame(KEY_TAB);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(TextFieldTest, KeysPressedBeforeTheClickAreNotTaken)
{
    // No frame runs here, so these characters and the Enter reach the field in the same frame as
    // the press that activates it. They must still be lost, as they came before the field was in
    // input mode.
    Type("zz");
    Key(KEY_ENTER);
    Click(300, 70);
    Frame();
    EXPECT_EQ(field->gText, "");
    EXPECT_TRUE(Drain().empty());
}

TEST_F(TextFieldTest, AClickPlacesTheCaretAtTheNearestBoundary)
{
    field->SetText("aa");
    // Widths are measured, so the cases hold for whatever font is loaded.
    const int one = TextWidth("a"), two = TextWidth("aa");
    // With a width of 1 the cases one - 1 and 0 would be the same pixel but expect different
    // carets.
    ASSERT_GT(one, 1);
    // px is relative to the panel; the drawn text starts at gX + 3 = 13.
    const struct {
        int d;
        int caret;
    } cases[] = {
        {-5, 0}, {0, 0}, {one / 2 - 1, 0}, {one - 1, 1}, {one + 1, 1}, {two, 2}, {two + 40, 2},
    };
    // With letters 8 pixels wide, offsets -5, 0 and 3 give caret 0, offsets 7 and 9 give 1, and 16
    // and 56 give 2. Clicks outside the text are held to its ends.
    for (const auto& c : cases) {
        field->SetMouseCursor(13 + c.d);
        EXPECT_EQ(field->gCursor, c.caret) << "d = " << c.d;
    }
    // Exactly half-way between two boundaries goes to the later one.
    if ((one + two) % 2 == 0) {
        field->SetMouseCursor(13 + (one + two) / 2);
        EXPECT_EQ(field->gCursor, 2);
    }
    if (one % 2 == 0) {
        field->SetMouseCursor(13 + one / 2);
        EXPECT_EQ(field->gCursor, 1);
    }
    // And through the mouse: a press right of the text puts the caret at its end.
    field->SetCursor(0);
    Click(300, 70);
    EXPECT_EQ(field->gCursor, 2);
}

TEST_F(TextFieldTest, LongTextScrollsToKeepTheCaretInsideAndHomeScrollsBack)
{
    vex_TTextFieldPtr narrow = CreateTextField("txt_short", "", 10, 40, 40, 20, 0, panel);  // box at 110, 90
    Click(130, 100);
    ASSERT_EQ(narrow->gMode, vex_TTextField::INPUT_MODE);
    Type("abcdefghijklmnopqrstuvwxyz");
    Frame();
    EXPECT_EQ(narrow->gCX, TextWidth("abcdefghijklmnopqrstuvwxyz"));
    // The caret's place in the box is gCX plus the scroll offset gTX, limited to 35 in this
    // 40-pixel box. For a text 150 pixels wide gTX would be -115.
    EXPECT_EQ(narrow->gCX + narrow->gTX, 35);
    KeyFrame(KEY_BACKSPACE);  // deleting does not scroll back by itself
    EXPECT_LE(narrow->gCX + narrow->gTX, 35);
    KeyFrame(KEY_HOME);
    EXPECT_EQ(narrow->gTX, 0);
    EXPECT_EQ(narrow->gCX, 0);
}

TEST_F(TextFieldTest, AClickElsewhereOnlyEndsInputModeAndTheButtonActsOnTheNextClick)
{
    vex_TButtonPtr button = CreateButton("btn_go", "Go", 10, 100, 80, 25, panel);  // at 110, 150
    Click(300, 70);
    Type("Ken");
    Frame();
    // This click lies on the button but is used up by ending input mode. It posts neither the
    // button's action nor one for the unfinished entry.
    Click(130, 160);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(field->gMode, vex_TTextField::IDLE_MODE);
    EXPECT_EQ(field->gText, "Ken");
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
    Click(130, 160);
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "btn_go"}, {EVENT_GADGETSELECT, "btn_go"}}));
}

TEST_F(TextFieldTest, AClickOnTheSearchIconFinishesTheEntry)
{
    vex_TTextFieldPtr search = CreateTextField("txt_search", "Lee", 10, 40, 200, 20, 1, panel);  // at 110, 90
    search->SetCursor(0);
    // Left of the icon the press places the caret; on the icon it does not.
    Press(300, 95);
    Frame();
    // A press to the right of "Lee" in the text area would have moved the caret to 3, so 0 shows
    // that the icon took the press.
    EXPECT_EQ(search->gCursor, 0);
    EXPECT_EQ(vex_GUI::CursorKind(), CURSOR_MOUSEDOWN);
    Release(300, 95);
    Frame();
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_GADGETACTION, "txt_search"}}));
    EXPECT_EQ(ExtraText(GuiEventExtra()), "Lee");
    EXPECT_EQ(search->gMode, vex_TTextField::IDLE_MODE);
    // A plain field has no icon: the same spot only places the caret.
    Click(300, 70);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(field->gMode, vex_TTextField::INPUT_MODE);
}

TEST_F(TextFieldTest, SetTextKeepsTheCaretInsideTheNewText)
{
    field->SetText("Barnsley");
    field->SetCursor(8);
    field->SetText("Bury");
    EXPECT_EQ(field->gCursor, 4);
    EXPECT_EQ(field->GetText(), "Bury");
    field->SetCursor(-3);
    EXPECT_EQ(field->gCursor, 0);
    // A negative start is moved to 0 without shortening the count, so two characters go and "Bury"
    // becomes "ry". Below, a count running past the end stops there.
    field->RemoveText(-1, 2);
    EXPECT_EQ(field->gText, "ry");
    field->RemoveText(1, 10);
    EXPECT_EQ(field->gText, "r");
}

TEST_F(TextFieldTest, TheBoxTextAndCaretAreDrawnInsideTheClip)
{
    field->SetText("Hull");
    Frame();
    const vex_TSkinTiles& tiles = vex_TTextField::Skin();
    // Tiles are numbered row by row, so 2 is the top right corner and 4 the centre. The centre is
    // stretched over what the 5-pixel borders leave, 190 by 10.
    auto topRight = DrawsOf(tiles[2]);
    ASSERT_EQ(topRight.size(), 1u);
    EXPECT_EQ(topRight[0].m_X, 305);  // 110 + 200 - 5
    EXPECT_EQ(topRight[0].m_Y, 60);
    auto centre = DrawsOf(tiles[4]);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ((std::vector<float>{centre[0].m_X, centre[0].m_Y, centre[0].m_W, centre[0].m_H}),
              (std::vector<float>{115, 65, 190, 10}));
    // Reads the draw commands afresh on each call, so it can be used before and after the click.
    auto lines = [] {
        std::vector<TDrawCommand> found;
        for (const TDrawCommand& command : DrawCommands())
            if (command.m_Kind == TDrawCommand::LINE) found.push_back(command);
        return found;
    };
    EXPECT_TRUE(lines().empty());  // no caret out of input mode
    bool textSeen = false;
    for (const TDrawCommand& command : DrawCommands())
        if (command.m_Kind == TDrawCommand::TEXT && command.m_Text == "Hull") {
            textSeen = true;
            EXPECT_EQ(command.m_X, 112);
            EXPECT_EQ(command.m_Y, 63);
            // The clip is the box drawn in by 2 pixels on each side: 200 - 4 wide and 20 - 4 high.
            EXPECT_EQ((std::vector<int>(command.m_Viewport, command.m_Viewport + 4)),
                      (std::vector<int>{112, 62, 196, 16}));
        }
    EXPECT_TRUE(textSeen);
    Click(300, 70);  // the caret shows at once after a click, at the end of the text
    Frame();
    auto caret = lines();
    // The caret is three lines side by side, the last 2 pixels right of the first.
    ASSERT_EQ(caret.size(), 3u);
    const float cx = float(110 + TextWidth("Hull") + 2);
    EXPECT_EQ(caret[0].m_X, cx);
    EXPECT_EQ(caret[2].m_X, cx + 2);
    EXPECT_EQ(caret[0].m_Y, 62);
    // For a line this is the y where it ends: 62 to 76 lies within the box, which a height of 76
    // would not.
    EXPECT_EQ(caret[0].m_H, 76);
}

TEST_F(TextFieldTest, TheLayoutElementMakesAFieldWithOrWithoutTheSearchIcon)
{
    // The element types must be registered before the layouts are loaded, or the loader could not
    // make the fields.
    RegisterGadgetTypes();
    WriteTextFile(skinFolder / "Skin/Panels/find.xml", R"(<panel name="pan_find" x="0" y="0" w="300" h="100">
  <textfield name="txt_plain" x="5" y="5" w="100" h="20" text="Name"/>
  <textfield name="txt_find" x="5" y="30" w="100" h="20" search="true"/>
</panel>)");
    LoadGuiLayouts();
    // The cast gives null both for a path that finds nothing and for a gadget of another type, so
    // the asserts below cover both.
    auto plain = std::dynamic_pointer_cast<vex_TTextField>(GetGadgetByPath("pan_find/txt_plain"));
    auto find = std::dynamic_pointer_cast<vex_TTextField>(GetGadgetByPath("pan_find/txt_find"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(plain->gSearch, 0);
    EXPECT_EQ(find->gSearch, 1);
    EXPECT_EQ(find->gW, 100);
    // With no parent panel, and here no name either, no field is made and null comes back.
    EXPECT_EQ(CreateTextField("", "x", 0, 0, 10, 10, 0, nullptr), nullptr);
}

}  // namespace
