// The options and search screens in the real window on a small-world career, driven by clicks and typing
// posted as window events; each frame is written to a PNG under the build folder and a few pixels are
// checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/Localisation.h"
#include "data/NewCareerWorld.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "screens/Leaderboard.h"
#include "screens/NewPlayer.h"
#include "screens/Search.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

constexpr int kMyClub = 1003;

void Post(TWindowEvent::TKind kind, int code, int x = 0, int y = 0)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void Passes(int n)
{
    for (int i = 0; i < n; ++i) ASSERT_TRUE(MainLoopPass());
}

void ClickAt(int x, int y)
{
    Post(TWindowEvent::MOUSEMOVE, 0, x, y);
    Passes(2);
    Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y);
    Passes(2);
    Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x, y);
    Passes(3);
}

void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_NE(gadget, nullptr);
    ClickAt(gadget->AbsoluteX() + int(gadget->gW) / 2, gadget->AbsoluteY() + int(gadget->gH) / 2);
}

// Opens the chooser with a click and clicks its item in the menu.
void ChooseByClicks(const vex_TComboBoxPtr& combo, int item)
{
    ASSERT_NE(combo, nullptr);
    Click(combo);
    ASSERT_NE(combo->gMenu, nullptr);
    ASSERT_EQ(combo->gMenu->gHidden, 0) << "the menu opens";
    const vex_TTablePtr& rows = combo->gMenu->gTable;
    ClickAt(rows->AbsoluteX() + 20, rows->AbsoluteY() + rows->gIH * item + rows->gIH / 2);
}

TPixmapPtr Grab(const std::string& name)
{
    const std::string path = BinaryPath("screens/" + name);
    GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, path, 5);
    });
    RenderFrame(1);
    return LoadPixmap(path);
}

std::array<int, 3> Pixel(const TPixmapPtr& pixmap, int x, int y)
{
    const uint8_t* p = pixmap ? pixmap->PixelPtr(x, y) : nullptr;
    return p ? std::array<int, 3>{p[0], p[1], p[2]} : std::array<int, 3>{-1, -1, -1};
}

TEST(LifeOptionsDisplay, AColourSchemeRecoloursTheOptionsScreenAndATypedNameFindsItsPlayer)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "LifeOptionsDisplay", {"1"}), 0);
    GoToHomeScreen();
    Passes(3);

    // The title bar's options button, then "Hell Fire" from the scheme chooser.
    Click(gh_titlepanel_btn_options);
    ASSERT_EQ(CurrentScreenName(), "optionscreen");
    Grab("OptionsScreen.png");
    ChooseByClicks(gh_optionpanelinterface_cmb_resetcolours, 1);
    EXPECT_EQ(gh_optionpanelinterface_cmb_resetcolours->SelectedItem(), 1);
    EXPECT_EQ(Col1, "F12600");
    Post(TWindowEvent::MOUSEMOVE, 0, 5, 300);
    Passes(3);
    const TPixmapPtr fire = Grab("OptionsHellFire.png");
    ASSERT_NE(fire, nullptr);
    const auto& panel = gh_optionpanelinterface;
    const auto corner = Pixel(fire, panel->AbsoluteX() + int(panel->gW) - 12, panel->AbsoluteY() + int(panel->gH) - 12);
    // An empty corner of the interface panel: the scheme's red, drawn at three quarters over the globe.
    EXPECT_GT(corner[0], 150) << corner[1] << " " << corner[2];
    EXPECT_GT(corner[0] - corner[1], 80);
    EXPECT_GT(corner[0] - corner[2], 80);
    EXPECT_EQ(gh_optionpanelinterface_cmb_alpha->SelectedText(), "25%");

    // The search screen: a surname typed, then Search.
    std::string surname;
    int players = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT lastname, COUNT(*) AS n FROM person WHERE simulate = 1 AND classification = 0 AND length(lastname) > 4 "
        "GROUP BY lastname HAVING n BETWEEN 2 AND 6 ORDER BY lastname LIMIT 1");
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        surname = gDB.P(stmt, "lastname");
        players = gDB.PInt(stmt, "n");
    }
    gDB.FinalizeQuery(stmt);
    ASSERT_FALSE(surname.empty());
    // Back to the home screen by the options screen's own button, then the title bar's search button.
    Click(gh_optionnavpanel_btn_play);
    ASSERT_EQ(CurrentScreenName(), "homescreen");
    Click(gh_titlepanel_btn_search);
    ASSERT_EQ(CurrentScreenName(), "searchscreen");
    Click(gh_searchfilterpanel_txt_filtername);
    for (char c : surname) Post(TWindowEvent::CHARACTER, c);
    Passes(2);
    // A click beside the field ends the typing; the next click reaches the button.
    ClickAt(gh_searchfilterpanel_btn_reset->AbsoluteX() + 20, gh_searchfilterpanel_btn_reset->AbsoluteY() - 12);
    EXPECT_EQ(vex_GUI::GetActiveGadget(), nullptr);
    EXPECT_EQ(gh_searchfilterpanel_txt_filtername->GetText(), surname);
    Click(gh_searchfilterpanel_btn_search);
    Passes(2);
    const auto& results = gh_searchresultpanel_tbl_searchresults;
    // Every player of that surname, and only a handful besides whose other names hold it.
    ASSERT_GE(results->CountItems(), players);
    EXPECT_LT(results->CountItems(), players + 10);
    EXPECT_EQ(gSearchPage, 1);
    Post(TWindowEvent::MOUSEMOVE, 0, 5, 300);
    Passes(3);
    const TPixmapPtr found = Grab("SearchResults.png");
    ASSERT_NE(found, nullptr);
    // The first row's name is drawn: the text colour (white in this scheme) shows in its cell.
    int bright = 0;
    const int y0 = results->AbsoluteY() + results->gIH, x0 = results->AbsoluteX() + 30;
    for (int y = y0; y < y0 + results->gIH; ++y)
        for (int x = x0; x < x0 + 130; ++x) bright += Pixel(found, x, y)[1] > 200;
    EXPECT_GT(bright, 10);
    // A click on the second row makes him the current person, shown in the profile.
    ASSERT_GE(results->CountItems(), 2);
    ClickAt(results->AbsoluteX() + 80, results->AbsoluteY() + results->gIH + results->gIH + results->gIH / 2);
    EXPECT_EQ(results->SelectedItem(), 1);
    ASSERT_TRUE(gMyPerson);
    EXPECT_EQ(std::to_string(gMyPerson->m_Id), gSearchResults[1]);
    EXPECT_EQ(gh_personprofile_lbl_name->GetText(), gMyPerson->GetFullName());
    EXPECT_EQ(gh_personprofile_lbl_name->GetText(), results->GetText(1, 1));
    Post(TWindowEvent::MOUSEMOVE, 0, 5, 300);
    Passes(3);
    Grab("SearchResultChosen.png");

    // The leaderboard: with no service set it ranks the save's best and the user, online as offline.
    Click(gh_navpanel_btn_leaderboard);
    ASSERT_EQ(CurrentScreenName(), "leaderboardscreen");
    const auto& board = gh_leaderboardpanel_tbl_leaderboard;
    ASSERT_GT(board->CountItems(), 10);
    Click(gh_leaderboardpanel_btn_online);
    EXPECT_EQ(gLeaderboardOnline, 0);
    ASSERT_GT(board->CountItems(), 10);
    ASSERT_GE(board->SelectedItem(), 0);
    EXPECT_EQ(board->GetText(board->SelectedItem(), 1), gMyPerson->GetFullName());
    Post(TWindowEvent::MOUSEMOVE, 0, 5, 300);
    Passes(3);
    Grab("LeaderboardOffline.png");
}

} // namespace
