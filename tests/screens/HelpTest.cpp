// The help pages: lines a page from the panel's height, page breaks, headings pushed off a page's last line,
// wrapping, colours and button pictures as drawn, Escape, and a screen without a help file.
#include "ScreenTestSupport.h"

#include "base/Localisation.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "screens/Help.h"
#include "shell/Draw.h"
#include "shell/MessageBox.h"

namespace {

// Each test runs in a temporary folder of its own, used as the working directory, so the only help
// file and button picture found there are those it writes itself. The panel's size is tied to the
// font, which keeps the page length at 20 lines whatever the font's height.
class HelpTest : public ScreenTest {
protected:
    // As a member it outlives TearDown, which leaves the folder before the destructor runs.
    TTempFolder program;
    std::string previousDir;

    void SetUp() override
    {
        ScreenTest::SetUp();
        previousDir = CurrentDir();
        ASSERT_TRUE(ChangeDir(program.Path()));
        BuildPanels({"pan_messageboxback", "pan_helpfore"}, {"homescreen"});
        ASSERT_TRUE(gh_pan_helpfore);
        // The font has to be chosen before TextHeight is asked, as the measure depends on it.
        SetFontByIndex(THelpPage::gHelpFont);
        // The panel height set below is the 80 for the margins plus twenty of these. With a text
        // height of 16 a line takes 18, the panel is 440 high, and (440 - 80) / 18 gives 20 again.
        lineHeight = TextHeight("I") + 2;
        // Twenty lines a page.
        gh_pan_helpfore->SetDimensions(780, 80 + 20 * lineHeight);
    }
    void TearDown() override
    {
        ChangeDir(previousDir);
        ScreenTest::TearDown();
    }

    // The file is named after the screen that SetUp opens, homescreen, which is how LoadHelp is
    // expected to find it.
    void WriteHelp(const std::string& text) { WriteTextFile(program / "Languages/en/Help/homescreen.txt", text); }

    static std::string Paragraphs(int count, const std::string& prefix = "line ")
    {
        std::string text;
        for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\n";
        return text;
    }

    int lineHeight = 0;
};

} // namespace

TEST_F(HelpTest, AFullPageOfParagraphsCountsASecondEmptyPage)
{
    WriteHelp(Paragraphs(20));
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    EXPECT_EQ(THelpPage::gHelpLinesPerPage, 20);
    // gHelpPageCount is the index of the last page, counted from 0: 20 lines at 20 a page give 1,
    // which is shown as "1/2".
    EXPECT_EQ(THelpPage::gHelpPageCount, 1);
    THelpPage::DrawHelp();
    EXPECT_EQ(gh_pan_helpfore_lbl_page->GetText(), GetLocaleText("Page") + " 1/2");
    EXPECT_FLOAT_EQ(gh_pan_helpfore_btn_prev->gAlpha, 0.5f);
    THelpPage::PageNext();
    EXPECT_EQ(THelpPage::gHelpPage, 1);
    EXPECT_FLOAT_EQ(gh_pan_helpfore_btn_next->gAlpha, 0.5f);
    // Already on the last page, so Next must leave the index where it is.
    THelpPage::PageNext();
    EXPECT_EQ(THelpPage::gHelpPage, 1);
    THelpPage::PagePrevious();
    EXPECT_EQ(THelpPage::gHelpPage, 0);
}

TEST_F(HelpTest, APageBreakFillsThePageAndAHeadingNeverTakesItsLastLine)
{
    WriteHelp(Paragraphs(4) + "pagebreak/\nnext page\n" + Paragraphs(18, "more ") + "c/u/Heading\n");
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    const auto& lines = THelpPage::gHelpLines;
    // Four lines, fifteen fillers, the break as line 20; the next paragraph opens page 2.
    ASSERT_GE(lines.size(), 21u);
    EXPECT_EQ(std::count(lines.begin(), lines.begin() + 19, "blank/"), 15);
    EXPECT_EQ(lines[19], "pagebreak/");
    EXPECT_EQ(lines[20], "next page");
    // Lines 21 to 38 hold page 2 up to its 19th line; the heading would be its 20th: a spacer goes first.
    EXPECT_EQ(lines[38], "more 17");
    EXPECT_EQ(lines[39], " ");
    EXPECT_EQ(lines[40], "c/u/Heading");
    // Page 2 takes indexes 20 to 39, so the heading at 40 opens the third page, whose index is 2.
    EXPECT_EQ(THelpPage::gHelpPageCount, 2);
}

TEST_F(HelpTest, ParagraphsWrapAtWordsAndALongWordStaysWhole)
{
    // Loading an empty file still succeeds and prepares the page; the lines are then cleared, so
    // that only those made by AddToPage are looked at.
    WriteHelp("");
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    THelpPage::gHelpLines.clear();
    std::string paragraph;
    for (int i = 0; i < 60; ++i) paragraph += "word ";
    THelpPage::AddToPage(paragraph + std::string(120, 'W'));
    SetFontByIndex(THelpPage::gHelpFont);
    const auto& lines = THelpPage::gHelpLines;
    ASSERT_GE(lines.size(), 3u);
    // The last line is left out, because the unbroken word of 120 letters may be wider than the
    // limit. The limit of 740 is the panel's 780 less 40.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_LE(TextWidth(lines[i]), 740);
        EXPECT_NE(lines[i].back(), ' ');
    }
    EXPECT_EQ(lines.back(), std::string(120, 'W'));
}

TEST_F(HelpTest, ColoursAndPicturesAreDrawnAndTheirMarksRemoved)
{
    WriteSkinPicture(program / "Skin/Graphics/Buttons/Leaderboard.png", 32, 32, 10, 200, 10);
    WriteHelp("skyblue/Sky text\nc/u/red/Title\nbtn_Leaderboard/ The leaderboard\n");
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    // Drops what was drawn before, so the counts below belong to DrawHelp alone.
    ClearDrawCommands();
    THelpPage::DrawHelp();
    std::vector<TDrawCommand> texts, lines, images;
    for (const auto& d : DrawCommands()) {
        if (d.m_Kind == TDrawCommand::TEXT) texts.push_back(d);
        if (d.m_Kind == TDrawCommand::LINE) lines.push_back(d);
        if (d.m_Kind == TDrawCommand::IMAGE) images.push_back(d);
    }
    // Each line twice: its black shadow, then its colour one pixel lower and to the right.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].m_Text, "Sky text");
    EXPECT_EQ(std::make_tuple(texts[0].m_Red, texts[0].m_Green, texts[0].m_Blue), std::make_tuple(0, 0, 0));
    EXPECT_EQ(std::make_tuple(texts[1].m_Red, texts[1].m_Green, texts[1].m_Blue), std::make_tuple(128, 128, 255));
    EXPECT_EQ(texts[1].m_X, texts[0].m_X + 1);
    EXPECT_EQ(texts[2].m_Text, "Title");
    // The "c/" mark centres the text on x 380, so it starts half its own width to the left of
    // that. The "u/" mark accounts for the two line commands checked below.
    EXPECT_EQ(texts[2].m_X, 380 - TextWidth("Title") / 2);
    EXPECT_EQ(std::make_tuple(texts[3].m_Red, texts[3].m_Green, texts[3].m_Blue), std::make_tuple(255, 0, 0));
    EXPECT_EQ(lines.size(), 2u);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].m_X, 10);
    EXPECT_EQ(texts[4].m_Text, " The leaderboard");
    // The text follows the picture: left edge 10, picture width 32 and a gap of 10 put it at 52.
    EXPECT_EQ(texts[4].m_X, 10 + 32 + 10);
}

TEST_F(HelpTest, AMissingFileLoadsNothingAndOkClosesTheWindow)
{
    SetMessageBoxAnswer(0);
    EXPECT_EQ(THelpPage::LoadHelp(), 0);
    EXPECT_TRUE(THelpPage::gHelpLines.empty());
    WriteHelp(Paragraphs(3));
    // The click on OK is queued before the window opens, so that ShowHelp finds it and returns.
    PostGuiEvent(EVENT_GADGETSELECT, gh_pan_helpfore_btn_ok);
    ShowHelp();
    EXPECT_EQ(THelpPage::gHelpLines.size(), 3u);
    EXPECT_TRUE(vex_GUI::PopUps().empty());
}

TEST_F(HelpTest, APanelTooLowForItsMarginsStillShowsOneLineAPage)
{
    // 50 is less than the 80 the margins take, so no line would fit by the sum; one line a page is
    // the least allowed.
    gh_pan_helpfore->SetDimensions(780, 50);
    WriteHelp(Paragraphs(3));
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    EXPECT_EQ(THelpPage::gHelpLinesPerPage, 1);
    EXPECT_EQ(THelpPage::gHelpPageCount, 3);
}
