// The newspaper page as drawn: the masthead by the user's standing with the media, the two story columns, the
// grey filler bars, the match picture's place, and the picture turned grey for a small club.
#include "ScreenTestSupport.h"

#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/MatchReport.h"
#include "data/SQLiter.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"
#include "screens/NewspaperScreen.h"
#include "shell/AssetLoaders.h"

namespace {

// Draws the newspaper page from a hand-made match report and checks the recorded draw commands
// instead of pixels. SetUp fills the globals gNewspaperReport and gNewspaperPicture, a test
// changes them, Draw returns what the page then issued, and Rects and Text search that list. The
// last test leaves drawing aside and checks the picture loader on real files, with club strengths
// from an in-memory database. The expected positions rest on the panel being 770 by 560.
class NewspaperScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        BuildPanels({"pan_NewsPaper"}, {"newspaperscreen"});
        ASSERT_TRUE(gh_pan_newspaper);
        gh_pan_newspaper->SetDimensions(770, 560);
        gNewspaperReport = std::make_shared<TMatchReport>();
        gNewspaperReport->m_NewsFont1 = LoadMyFont(std::string(kEmbeddedPrefix) + "Inc/times.ttf", 48, FONT_SMOOTH);
        gNewspaperReport->m_NewsFont2 = LoadMyFont(std::string(kEmbeddedPrefix) + "Inc/times.ttf", 16, FONT_SMOOTH);
        gNewspaperReport->m_HeadLine = "LANGGATE WIN AT LAST";
        gNewspaperPicture = nullptr;
    }
    void TearDown() override
    {
        gNewspaperReport.reset();
        gNewspaperPicture = nullptr;
        gDB.Close();
        ScreenTest::TearDown();
    }

    // The record is cleared first, so a second Draw in one test holds nothing of the first. The
    // list is returned by value and stays as it was when the page is drawn again.
    static std::vector<TDrawCommand> Draw()
    {
        ClearDrawCommands();
        DrawNewspaperPage();
        return DrawCommands();
    }
    // Filler bars are told from other rectangles by a grey of the given shade, with all three
    // channels equal, and a height of 14.
    static std::vector<TDrawCommand> Rects(const std::vector<TDrawCommand>& draws, int shade)
    {
        std::vector<TDrawCommand> found;
        for (const auto& d : draws)
            if (d.m_Kind == TDrawCommand::RECT && d.m_Red == shade && d.m_Green == shade && d.m_Blue == shade &&
                d.m_H == 14)
                found.push_back(d);
        return found;
    }
    // The pointer leads into the list passed in, so that list must stay in a variable while the
    // result is used. Null means that no text command carries exactly this text.
    static const TDrawCommand* Text(const std::vector<TDrawCommand>& draws, const std::string& text)
    {
        for (const auto& d : draws)
            if (d.m_Kind == TDrawCommand::TEXT && d.m_Text == text) return &d;
        return nullptr;
    }
    void Lines(int count)
    {
        gNewspaperReport->l_Summary.clear();
        for (int i = 0; i < count; ++i) gNewspaperReport->l_Summary.push_back("line " + std::to_string(i));
    }
    // Works out at 370, so the second column's text starts at x 395.
    static constexpr float kHalf = (770 - 30) / 2;  // W' / 2
};

} // namespace

TEST_F(NewspaperScreenTest, TheMastheadTellsThePaperByTheMediaRelationship)
{
    // The second and third rows sit on either side of a limit: 75 still gives the local paper and
    // 75.5 the national one.
    struct {
        float relationship;
        int red, green, blue;
        const char* key;
    } cases[] = {{0, 0, 128, 0, "NEWSPAPER_TITLE_SPORT"},
                 {75, 0, 0, 198, "NEWSPAPER_TITLE_SCANDAL_LOCAL"},
                 {75.5f, 230, 0, 0, "NEWSPAPER_TITLE_SCANDAL_NATIONAL"}};
    for (const auto& c : cases) {
        gNewspaperReport->m_MediaRelationship = c.relationship;
        const auto draws = Draw();
        bool masthead = false;
        for (const auto& d : draws)
            masthead |= d.m_Kind == TDrawCommand::RECT && d.m_X == 20 && d.m_Y == 20 && d.m_W == 740 && d.m_H == 100 &&
                        d.m_Red == c.red && d.m_Green == c.green && d.m_Blue == c.blue;
        EXPECT_TRUE(masthead) << c.relationship;
        const TDrawCommand* title = Text(draws, ToUpper(GetLocaleText(c.key)));
        ASSERT_NE(title, nullptr) << c.key;
        EXPECT_EQ(title->m_X, 30);
        EXPECT_GT(title->m_ScaleX, 0);
    }
}

TEST_F(NewspaperScreenTest, FourteenLinesFillTheFirstColumnAndPushThePictureDown)
{
    Lines(14);
    auto draws = Draw();
    EXPECT_EQ(Text(draws, "line 11")->m_X, 20);
    EXPECT_EQ(Text(draws, "line 11")->m_Y, 200 + 20 * 11);
    EXPECT_EQ(Text(draws, "line 12")->m_X, kHalf + 25);
    EXPECT_EQ(Text(draws, "line 13")->m_Y, 220);
    // No picture: the second column's ten remaining rows are filler bands; the first column has none.
    EXPECT_EQ(Rects(draws, 210).size(), 0u);
    EXPECT_EQ(Rects(draws, 228).size(), 10u);

    gNewspaperPicture = LoadImage(CreatePixmap(200, 150));
    draws = Draw();
    EXPECT_EQ(Rects(draws, 228).size(), 0u);
    bool placed = false;
    // Two text rows of 20 above it move the picture down by 40, to x 393 and y 242.
    for (const auto& d : draws)
        placed |= d.m_Kind == TDrawCommand::IMAGE && d.m_X == kHalf + 23 && d.m_Y == 202 + 40;
    EXPECT_TRUE(placed);
}

TEST_F(NewspaperScreenTest, WithoutLinesBothColumnsShowFillerBarsTheFirstFourDarker)
{
    Lines(0);
    const auto draws = Draw();
    const auto dark = Rects(draws, 210);
    ASSERT_EQ(dark.size(), 4u);
    EXPECT_EQ(dark[0].m_X, 20);
    EXPECT_EQ(dark[0].m_Y, 210);
    EXPECT_EQ(dark[0].m_W, kHalf - 10);
    // Eight light rows in the first column and twelve in the second.
    EXPECT_EQ(Rects(draws, 228).size(), 20u);
    int gaps = 0;
    // Rectangles 6 wide with full red are the gaps that break up a bar. The 4 dark and 20 light
    // bars must have more than five each on average, so over 120.
    for (const auto& d : draws) gaps += d.m_Kind == TDrawCommand::RECT && d.m_W == 6 && d.m_Red == 255;
    EXPECT_GT(gaps, 24 * 5);
    // An empty headline measures nothing and is drawn unscaled.
    gNewspaperReport->m_HeadLine = "";
    const auto blank = Draw();
    const TDrawCommand* headline = Text(blank, "");
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->m_ScaleX, 1);
}

TEST_F(NewspaperScreenTest, ASmallClubsPictureIsTurnedGreyAndSavedBack)
{
    TTempFolder folder;
    gDB.Open(":memory:", 1);
    gDB.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, strength INTEGER); INSERT INTO club VALUES(1, 89), (2, 90);");
    // Strengths 89 and 90 lie on either side of the limit: the first club's picture goes grey and
    // the second's keeps its colour.
    struct {
        int club;
        uint32_t expected;
    } cases[] = {{1, PixelARGB(91, 91, 91)}, {2, PixelARGB(200, 50, 20)}};
    for (const auto& c : cases) {
        const std::string path = folder / ("MatchPix" + std::to_string(c.club) + ".png");
        TPixmapPtr colour = CreatePixmap(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) colour->WritePixel(x, y, PixelARGB(200, 50, 20));
        ASSERT_TRUE(SavePixmapPNG(*colour, path));
        // Set before the load, because the treatment of the picture follows the strength of the
        // user's club.
        gMyClubId = c.club;
        EXPECT_TRUE(LoadNewspaperPicture(path));
        // 200 x 0.299 + 50 x 0.587 + 20 x 0.114 = 91.43: the file keeps what the page showed.
        const TPixmapPtr saved = LoadPixmap(path);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->ReadPixel(2, 2), c.expected) << c.club;
    }
    gMyClubId = 0;
    EXPECT_FALSE(LoadNewspaperPicture(folder / "missing.png"));
}
