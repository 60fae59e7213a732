// The drawing helpers of the career screens on the whole skin and its wiring: button tooltips, the colours
// put back, the portraits' pictures with their fallbacks, the colour picker, the kit-colour clash test and
// the outline.
#include <gtest/gtest.h>

#include <set>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "gui/Button.h"
#include "gui/Canvas.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "gui/Panel.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/StartUpWiring.h"
#include "shell/WebLinks.h"

namespace {

// Works on one set of real game data, loaded once for the whole suite, so the tests share gadgets,
// handles and globals. A test sets a global or posts window events, calls a drawing helper, then
// reads the result from a gadget field, a returned path or the recorded draw commands. Since no
// set-up runs between tests, one that changes the user folder, the person or a colour puts it back
// itself. The clash and outline tests at the end stand outside the fixture, and the outline test
// opens its own graphics.
class DrawHelpersTest : public ::testing::Test {
protected:
    // The order counts: the working folder comes first because the paths that follow are relative
    // to it, and graphics are open before the skin, font and layouts are loaded.
    static void SetUpTestSuite()
    {
        s_OldDir = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        LoadLocaleFile("Languages/KRV2010.blf");
        SetLocale("en");
        RegisterGadgetTypes();
        LoadGuiSkin("Skin");
        AddGuiFont("Default", "trebucbd.ttf", 11);
        LoadGuiLayouts();
        SetGuiRes(800, 600, 0);
        TCurrency::SetUpCurrencies();
        SetUpStartUpWiring();
        LoadWebAddresses("Settings/Engine.ini");
    }
    static void TearDownTestSuite()
    {
        // Mirrors the set-up backwards: handles and gadgets go while graphics are still open, and
        // the old working folder returns last.
        ClearGadgetHandles();
        ResetGuiKit();
        ResetGuiLayouts();
        CloseGraphics();
        ChangeDir(s_OldDir);
    }
    static std::string s_OldDir;
};

std::string DrawHelpersTest::s_OldDir;

TEST_F(DrawHelpersTest, EveryButtonGetsItsTooltipTheFiveSmallStartButtonsByTheirOrder)
{
    SetButtonTips();
    EXPECT_EQ(gh_navpanel_btn_home->gTip, GetLocaleText("Home"));
    EXPECT_EQ(gh_titlepanel_btn_quit->gTip, GetLocaleText("Quit Game"));
    EXPECT_EQ(gh_optionnavpanel_btn_play->gTip, GetLocaleText("Confirm"));
    EXPECT_EQ(gh_navpanel_btn_play->gTip, GetLocaleText("Continue"));
    EXPECT_EQ(gh_navpanelmatch_btn_matchreplay->gTip, GetLocaleText("Instant Replay") + " (F1)");
    EXPECT_EQ(gh_titlepanel_btn_krv4->gTip, cHomeURL);
    // Without this, an address that failed to load would be empty and could still equal an empty
    // tooltip.
    EXPECT_FALSE(cHomeURL.empty());
    const std::string expected[5] = {GetLocaleText("Music"), GetLocaleText("Check For Update"),
                                     GetLocaleText("Goal Of The Month"), GetLocaleText("Forum"), cHomeURL};
    // The five buttons sit in one array, so the index is what ties a button to its text; a swapped
    // pair fails at both places.
    for (size_t made = 0; made < 5; ++made) {
        ASSERT_NE(gh_copyrightpanel_btn_update[made], nullptr);
        EXPECT_EQ(gh_copyrightpanel_btn_update[made]->gTip, expected[made]) << made;
        // Looks at the expected text itself, since a bad text would match a tooltip made from the
        // same bad text.
        EXPECT_EQ(expected[made].find('@'), std::string::npos) << expected[made];
    }
}

TEST_F(DrawHelpersTest, ResetGadgetColoursPutsTheButtonsBackToWhiteAndThePortraitsToGrey)
{
    // Gives a single button, one of the array and a portrait canvas colours that differ from their
    // defaults, so the reset has something to undo.
    gh_navpanel_btn_club->SetColour(255, 0, 0);
    gh_copyrightpanel_btn_update[3]->SetColour(0, 255, 0);
    gh_personprofile_can_playerimage->SetColour(1, 2, 3);
    ResetGadgetColours();
    EXPECT_EQ(gh_navpanel_btn_club->gColour, (vex_TColour{255, 255, 255}));
    EXPECT_EQ(gh_copyrightpanel_btn_update[3]->gColour, (vex_TColour{255, 255, 255}));
    EXPECT_EQ(gh_personprofile_can_playerimage->gColour, (vex_TColour{128, 128, 128}));
}

TEST_F(DrawHelpersTest, ScreenPicturesTakeTheFirstFileThereElseTheirStandIn)
{
    TTempFolder user;
    const std::string old = gUserFolder;
    // The trailing slash is needed because file paths are appended to this folder directly.
    gUserFolder = user.Path() + "/";
    // Makes person 7 the user: kind 3 with id 7 then finds You.jpg, while id 8 has no file and
    // falls back to the general portrait.
    gMyPersonId = 7;
    ASSERT_TRUE(CreateDir(gUserFolder + "Images/People"));
    ASSERT_TRUE(CreateDir(gUserFolder + "Images/Stadiums"));
    ASSERT_TRUE(CopyFile("Media/Player/PersonIm.jpg", gUserFolder + "Images/People/You.jpg"));
    ASSERT_TRUE(CopyFile("Media/Player/PersonIm.jpg", gUserFolder + "Images/Stadiums/StadiumIm4.png"));
    const struct {
        int kind, id;
        std::string path;
    } cases[] = {
        {3, 7, gUserFolder + "Images/People/You.jpg"},
        {3, 8, "Media/Player/PersonIm.jpg"},
        {2, 8, "Media/Player/BossIm.jpg"},
        {1, 4, gUserFolder + "Images/Stadiums/StadiumIm4.png"},
        {1, 5, "Media/Stadiums/Small/StadiumIm.jpg"},
        {5, 3, ""},
        {9, 3, ""},
    };
    // The calls also leave their pictures in globals, which the next checks read: the portrait and
    // stadium are there, while kind 5 gave an empty path and no competition picture.
    for (const auto& entry : cases) EXPECT_EQ(LoadScreenImage(entry.kind, entry.id), entry.path) << entry.kind;
    EXPECT_NE(gPlayerImage, nullptr);
    EXPECT_NE(gStadiumImage, nullptr);
    EXPECT_EQ(gCompetitionImage, nullptr);

    // The portrait draws inside its canvas, a pixel in from each edge.
    ClearDrawCommands();
    DrawPlayerImage();
    ASSERT_FALSE(DrawCommands().empty());
    EXPECT_EQ(DrawCommands().back().m_Image, gPlayerImage.get());
    EXPECT_EQ(DrawCommands().back().m_W, gh_personprofile_can_playerimage->gW - 2);
    gMyPersonId = 0;
    gUserFolder = old;
}

TEST_F(DrawHelpersTest, ThePickerReadsTheColourOfItsPicture)
{
    gColourPickPixmap = LoadMyPixmap("Media/Interface/ColourPick.png");
    ASSERT_NE(gColourPickPixmap, nullptr);
    // The rightmost sample below is at x = 111, so the picture must be at least 112 pixels wide
    // for the pixel pointer to stay inside its row.
    ASSERT_GE(gColourPickPixmap->Width(), 112);
    for (const auto& [x, y] : {std::pair{0, 0}, {55, 40}, {111, 97}}) {
        const uint8_t* pixel = gColourPickPixmap->PixelPtr(x, y);
        // Six hex digits and the closing zero need seven bytes. A pixel of 255, 128, 0 gives
        // "FF8000", in capitals as the picker writes it.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", pixel[0], pixel[1], pixel[2]);
        EXPECT_EQ(ColourUnderPicker(x, y), hex);
    }
}

TEST_F(DrawHelpersTest, AClickOnThePickerSetsTheColourChosenInItsComboOnceTheButtonIsLetGo)
{
    gColourPickPixmap = LoadMyPixmap("Media/Interface/ColourPick.png");
    ASSERT_NE(gColourPickPixmap, nullptr);
    const std::string old = Col3;
    gh_optionpanelinterface_cmb_colour->SelectItem(2);  // the text colour
    // The canvas position is relative to its panel, and mouse events use window positions, so the
    // two are added.
    const int left = int(gh_optionpanelinterface->gX + gh_optionpanelinterface_can_optioncolour->gX);
    const int top = int(gh_optionpanelinterface->gY + gh_optionpanelinterface_can_optioncolour->gY);
    auto mouse = [](TWindowEvent::TKind kind, int x, int y) {
        TWindowEvent event;
        event.m_Kind = kind;
        event.m_Code = MOUSE_LEFT;
        event.m_X = x;
        event.m_Y = y;
        PostWindowEvent(event);
    };
    mouse(TWindowEvent::MOUSEMOVE, left + 30, top + 20);
    mouse(TWindowEvent::MOUSEDOWN, left + 30, top + 20);
    int waited = 0;
    // DrawOptionColour does not return while the button is held over the picker, so the release
    // has to be posted from inside the call. The hook does this on its third pass, and the count
    // of 3 checked below shows that the call ended with that release.
    SetModalPassHook([&] {
        if (++waited == 3) mouse(TWindowEvent::MOUSEUP, left + 30, top + 20);
    });
    DrawOptionColour();
    // The hook refers to local variables of this test, so it must be gone before they are.
    SetModalPassHook(nullptr);
    EXPECT_EQ(waited, 3);
    const uint8_t* pixel = gColourPickPixmap->PixelPtr(30, 20);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", pixel[0], pixel[1], pixel[2]);
    EXPECT_EQ(Col3, hex);
    // Outside the picker a held button changes nothing.
    Col3 = old;
    // Five pixels left of the canvas. No hook is set this time, so the call must come back by
    // itself although the button is down.
    mouse(TWindowEvent::MOUSEMOVE, left - 5, top + 20);
    mouse(TWindowEvent::MOUSEDOWN, left - 5, top + 20);
    DrawOptionColour();
    mouse(TWindowEvent::MOUSEUP, left - 5, top + 20);
    EXPECT_EQ(Col3, old);
}

// Shares its suite name with the palette tests, which works because both use plain TEST without a
// fixture class.
TEST(KitColours, ClashesAreTheSameColourOrOneOfTheFortyTwoPairsEitherWayRound)
{
    EXPECT_EQ(KitColoursClash(5, 0), 1);
    EXPECT_EQ(KitColoursClash(0, 5), 1);
    EXPECT_EQ(KitColoursClash(0, 1), 0);
    EXPECT_EQ(KitColoursClash(13, 13), 1);
    // Pairs are kept with the smaller index first and never hold a colour with itself, so 5 with 0
    // and 0 with 5 count once and the total covers different colours alone.
    std::set<std::pair<int, int>> pairs;
    for (int a = 0; a <= 30; ++a)
        for (int b = a + 1; b <= 30; ++b)
            if (KitColoursClash(a, b)) {
                pairs.insert({a, b});
                EXPECT_EQ(KitColoursClash(b, a), 1);
            }
    EXPECT_EQ(pairs.size(), 42u);
}

TEST(DrawRectOutline, FourLinesRoundTheRectangleInItsColour)
{
    SetGraphicsDriver(GRAPHICS_NULL);
    ASSERT_TRUE(Graphics(800, 600, false));
    ClearDrawCommands();
    DrawRectOutline(10, 20, 30, 40, 255, 0, 0, 0.5f);
    const auto& lines = DrawCommands();
    ASSERT_EQ(lines.size(), 4u);
    // The start corner is repeated at the end so that line n runs from corner n to corner n + 1,
    // the last one closing the shape. The far corner is 10 + 30 = 40 across and 20 + 40 = 60 down.
    const float corners[5][2] = {{10, 20}, {40, 20}, {40, 60}, {10, 60}, {10, 20}};
    for (size_t line = 0; line < 4; ++line) {
        EXPECT_EQ(lines[line].m_Kind, TDrawCommand::LINE);
        EXPECT_EQ(lines[line].m_X, corners[line][0]);
        EXPECT_EQ(lines[line].m_Y, corners[line][1]);
        // For a line the width and height fields hold its end point, not a size.
        EXPECT_EQ(lines[line].m_W, corners[line + 1][0]);
        EXPECT_EQ(lines[line].m_H, corners[line + 1][1]);
        EXPECT_EQ(lines[line].m_Red, 255);
        EXPECT_EQ(lines[line].m_Green, 0);
        EXPECT_FLOAT_EQ(lines[line].m_Alpha, 0.5f);
        EXPECT_EQ(lines[line].m_Blend, ALPHABLEND);
    }
    CloseGraphics();
}

}  // namespace
