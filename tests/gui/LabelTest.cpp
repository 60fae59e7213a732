// Labels: word-wrapping to the width, alignment both ways, the background inset, and a press that takes
// nothing from the gadgets around the label.
#include "GuiTestSupport.h"

#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Screen.h"

namespace {

class LabelTest : public GuiTest {};

TEST_F(LabelTest, TextWrapsAtSpacesToTheLabelsWidth)
{
    const int twoWords = TextWidth("alpha bravo");
    const struct {
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"alpha bravo charlie", twoWords, {"alpha bravo", "charlie"}},
        {"alpha bravo charlie", twoWords - 1, {"alpha", "bravo", "charlie"}},
        {"supercalifragilistic", 10, {"supercalifragilistic"}},  // a word is never broken
        {"alpha bravo charlie", 0, {"alpha bravo charlie"}},      // no width, no wrapping
        {"", 50, {""}},
    };
    for (const auto& c : cases) {
        vex_TLabelPtr label = CreateLabel("lbl", c.text, 0, 0, c.width, 50, 0, 0, nullptr);
        EXPECT_EQ(label->gText, c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(LabelTest, LinesAreAlignedInsideTheLabel)
{
    const int pitch = TextHeight("yY") + 3;
    vex_TLabelPtr middle = CreateLabel("lbl", "a b c", 0, 0, 1, 60, 0, 1, nullptr);  // one word a line
    ASSERT_EQ(middle->gText.size(), 3u);
    const int block = 3 * pitch - 3;
    EXPECT_EQ(middle->gTY[0], 30 - block / 2);
    EXPECT_EQ(middle->gTY[2], 30 - block / 2 + 2 * pitch);

    vex_TLabelPtr right = CreateLabel("lbl", "word", 0, 0, 0, 20, 2, 0, nullptr);
    EXPECT_EQ(right->gTX[0], -TextWidth("word"));  // no width: the line ends at the label's left edge

    vex_TLabelPtr boxed = CreateLabel("lbl", "word", 0, 0, 100, 40, 0, 0, nullptr);
    boxed->SetBackground(1);
    EXPECT_EQ(boxed->gTX[0], 2);
    EXPECT_EQ(boxed->gTY[0], 2);
    boxed->SetYAlign(2);
    EXPECT_EQ(boxed->gTY[0], 40 - (TextHeight("yY") + 2));
}

TEST_F(LabelTest, PressingALabelTakesNoMouseAndPostsNothing)
{
    vex_TScreenPtr screen = CreateScreen("s", "");
    vex_TPanelPtr panel = CreatePanel("pan", 0, 0, 200, 200, nullptr);
    vex_TLabelPtr label = CreateLabel("lbl_info", "Info", 10, 10, 100, 20, 0, 0, panel);
    screen->AddPanel(panel);
    SetGuiScreen(screen, 0);
    Press(20, 15);
    Frame();
    EXPECT_EQ(label->gState, vex_TGadget::MOUSEDOWN_STATE);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
    Release(20, 15);
    Frame();
    EXPECT_EQ(Drain(), std::vector<TEventSeen>{});
}

}  // namespace
