// The real program on a real window and the small world, played as a person would: the settings window, a
// new career through the wizard, the home screen, the first match day on the fixture screen, the match, the
// newspaper, Quit and Exit; then a second start that lists, deletes and loads careers. Frames of step 7, the
// home screen, the fixture screen and the newspaper are written to PNGs under the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "ScreenLint.h"
#include "TestSupport.h"
#include "match/Match.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/LoadSave.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "screens/Fixtures.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/MessageBox.h"
#include "shell/StartUpWiring3D.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

void Post(TWindowEvent::TKind kind, int code, int x = 0, int y = 0)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

void Passes(int count)
{
    for (int i = 0; i < count; ++i) ASSERT_TRUE(MainLoopPass());
}

// A left click in the middle of the gadget, each step on a pass of its own.
void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_TRUE(gadget);
    const int x = gadget->AbsoluteX() + static_cast<int>(gadget->gW) / 2;
    const int y = gadget->AbsoluteY() + static_cast<int>(gadget->gH) / 2;
    Post(TWindowEvent::MOUSEMOVE, 0, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x, y);
    Passes(2);
}

// The screen shown, read by the screen lint.
void Lint()
{
    const std::vector<std::string> findings = LintShownScreen();
    EXPECT_TRUE(findings.empty()) << JoinFindings(findings);
}

void Type(const vex_TTextFieldPtr& field, const std::string& text)
{
    Click(field);
    for (char c : text) Post(TWindowEvent::CHARACTER, c);
    Passes(2);
}

// The item with that text chosen as the menu would choose it.
void Choose(const std::shared_ptr<vex_TComboBox>& combo, const std::string& text)
{
    ASSERT_TRUE(combo);
    for (int i = 0; i < combo->CountItems(); ++i)
        if (combo->GetText(i).rfind(text, 0) == 0) {
            combo->SelectItem(i);
            Passes(2);
            return;
        }
    FAIL() << "no item " << text;
}

void Grab(const std::string& name)
{
    GrabPixmapAtFlip(0, 0, 800, 600, [name](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, BinaryPath(name), 5);
    });
    Passes(2);
    EXPECT_TRUE(FileExists(BinaryPath(name))) << name;
}

// The game folder with the small world in place of the full one.
void MakeProgramFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(SourcePath("game")))
        if (entry.path().filename() != "Database")
            fs::create_directory_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    fs::create_directories(fs::path(folder) / "Database");
    fs::copy_file(KORVANE_SMALL_WORLD, fs::path(folder) / "Database/KRV4.db");
}

bool StartTheProgram()
{
    // Enter once the settings window shows: its Ok.
    int pass = 0;
    SetModalPassHook([&] {
        if (++pass == 5) Post(TWindowEvent::KEYDOWN, KEY_ENTER);
        if (pass == 6) Post(TWindowEvent::KEYUP, KEY_ENTER);
        if (pass > 2000) PostCloseRequest();
    });
    const bool started = StartUp();
    SetModalPassHook(nullptr);
    // The career's match days are simulated here, not played in 3D as the shipped settings say.
    cMatchIn3D = 0;
    return started;
}

TEST(CareerDisplay, ACareerIsCreatedPlayedQuitAndLoadedFromTheWindow)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TTempFolder home, program;
    const std::string old = CurrentDir();
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
    SetLogFilePath(BinaryPath("CareerDisplay.log"));
    SetGraphicsDriver(GRAPHICS_OPENGL);
    MakeProgramFolder(program.Path());
    ASSERT_TRUE(ChangeDir(program.Path()));
    ResetInput();
    ASSERT_TRUE(StartTheProgram());
    Passes(3);
    ASSERT_EQ(CurrentScreenName(), "startscreen");
    Lint();

    // Every box and tip from here on answers yes.
    SetMessageBoxAnswer(1);
    Click(gh_startpanel_btn_newgame);
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen1");
    ForgetLastMessageKey();
    Click(gh_playbuttonpanel_btn_fwd);
    EXPECT_EQ(CurrentScreenName(), "newplayerscreen1");
    EXPECT_EQ(gh_newplayerpanel1_lbl_fname->gTextColour, (vex_TColour{200, 0, 0}));
    EXPECT_EQ(LastMessageKey(), "");
    Type(gh_newplayerpanel1_txt_fname, "Owen");
    Type(gh_newplayerpanel1_txt_lname, "Hadley");
    EXPECT_EQ(gh_newplayerpanel1_txt_fname->GetText(), "Owen");
    Choose(gh_newplayerpanel1_cmb_firstnat, "English");
    Choose(gh_newplayerpanel1_cmb_age, "17");
    Lint();
    Click(gh_playbuttonpanel_btn_fwd);
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen2");
    Lint();
    Click(gh_playbuttonpanel_btn_fwd);
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen3");
    Lint();
    Grab("CareerStep3.png");
    // The height slider dragged from its middle to the right.
    const auto& height = gh_newplayerpanel3_sld_height;
    ASSERT_TRUE(height);
    const int y = height->AbsoluteY() + static_cast<int>(height->gH) / 2;
    const int x = height->AbsoluteX() + static_cast<int>(height->gW) / 2;
    Post(TWindowEvent::MOUSEMOVE, 0, x, y);
    Passes(1);
    Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, x, y);
    Passes(1);
    for (int step = 1; step <= 5; ++step) {
        Post(TWindowEvent::MOUSEMOVE, 0, x + step * 8, y);
        Passes(1);
    }
    Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, x + 40, y);
    Passes(2);
    EXPECT_GT(height->GetValue(), 50);
    EXPECT_NE(gh_newplayerpanel3_lbl_heightcm->GetText(), "Height: 180 cm");
    // The preview beside the steps takes the darkest skin and the fourth hair colour.
    ASSERT_TRUE(gPlayerPreviewMesh);
    Choose(gh_newplayerpanel3_cmb_skin, gh_newplayerpanel3_cmb_skin->GetText(4));
    Choose(gh_newplayerpanel3_cmb_haircol, gh_newplayerpanel3_cmb_haircol->GetText(3));
    Choose(gh_newplayerpanel3_cmb_eye, gh_newplayerpanel3_cmb_eye->GetText(2));
    Passes(20);
    Grab("CareerStep3.png");
    Click(gh_playbuttonpanel_btn_fwd);
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen7");
    Choose(gh_newplayerpanel7_cmb_preset, "Midfielder");
    EXPECT_GE(gh_newplayerpanel7_sld_passing->GetValue(), 8);
    Grab("CareerStep7.png");
    Lint();
    Click(gh_playbuttonpanel_btn_fwd);
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen6");
    Lint();
    Grab("CareerStep6.png");
    Click(gh_playbuttonpanel_btn_fwd);
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen4");
    Choose(gh_newplayerpanel4_cmb_clubteam, "Langgate");
    Lint();
    Passes(20);
    Grab("CareerStep4.png");
    Click(gh_playbuttonpanel_btn_fwd);
    ASSERT_EQ(CurrentScreenName(), "newplayerscreen5");
    // One more nation: the first of the rejected list.
    ASSERT_GT(gh_pan_selectleagues_tbl_reject->CountItems(), 0);
    gh_pan_selectleagues_tbl_reject->SelectItem(0);
    PostGuiEvent(EVENT_GADGETSELECT, gh_pan_selectleagues_tbl_reject);
    Passes(2);
    EXPECT_EQ(gh_pan_selectleagues_tbl_include->CountItems(), 2);
    Lint();
    gh_savegamepanel_txt_savename->SetText("");
    Type(gh_savegamepanel_txt_savename, "Hadley");
    EXPECT_EQ(gh_savegamepanel_txt_savename->GetText(), "Hadley");
    // The first click takes the focus from the text field.
    for (int press = 0; press < 3 && CurrentScreenName() == "newplayerscreen5"; ++press)
        Click(gh_playbuttonpanel_btn_fwd);
    ASSERT_EQ(CurrentScreenName(), "homescreen") << gh_savegamepanel_txt_savename->GetText() << " "
                                                 << gh_savegamepanel_lbl_savename->gTextColour[0];
    EXPECT_FALSE(gPlayerPreviewMesh);
    EXPECT_EQ(gSaveName, "Hadley");
    EXPECT_TRUE(FileExists(gUserFolder + "Save/Hadley.db"));
    EXPECT_FALSE(gh_datepanel_date->GetText().empty());
    Grab("CareerHome.png");
    Lint();
    // His club's screen and his own, then home again.
    Click(gh_navpanel_btn_club);
    EXPECT_EQ(CurrentScreenName(), "clubscreen");
    Grab("CareerClub.png");
    Lint();
    Click(gh_navpanel_btn_person);
    EXPECT_EQ(CurrentScreenName(), "personscreen");
    Grab("CareerPerson.png");
    Lint();
    GoToHomeScreen();
    Passes(2);

    // Continue until the first match day stops on the fixture screen with his row selected.
    for (int press = 0; press < 80 && !(CurrentScreenName() == "fixturescreen" && bFixturesToday); ++press) {
        Click(gh_navpanel_btn_play);
        // An incident on the way leaves the loading screen up (see below).
        if (CurrentScreenName() == "loadingscreen") {
            GoToHomeScreen();
            Passes(2);
        }
    }
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    const auto& table = gh_fixturespanel_tbl_fixtures;
    const int mine = table->SelectedItem();
    ASSERT_GE(mine, 0);
    const std::string before = table->GetText(mine, 4);
    Grab("CareerFixtures.png");
    Lint();
    // The switch shows his club's season, every row against one opponent, and then the day again.
    const int dayRows = table->CountItems();
    const std::string dayText = gh_fixturespanel_btnfixswitch->gLabel->GetText();
    Click(gh_fixturespanel_btnfixswitch);
    ASSERT_TRUE(gMyClub);
    EXPECT_EQ(gh_fixturespanel_btnfixswitch->gLabel->GetText(), gMyClub->m_Name);
    ASSERT_GT(table->CountItems(), 1);
    for (int row = 0; row < table->CountItems(); ++row) EXPECT_EQ(table->GetText(row, 3).substr(0, 1), "(") << row;
    Click(gh_fixturespanel_btnfixswitch);
    EXPECT_EQ(gh_fixturespanel_btnfixswitch->gLabel->GetText(), dayText);
    EXPECT_EQ(table->CountItems(), dayRows);
    ASSERT_GE(table->SelectedItem(), 0);
    EXPECT_EQ(table->GetText(table->SelectedItem(), 4), before);
    Click(gh_navpanel_btn_play);
    ASSERT_EQ(CurrentScreenName(), "fixturescreen");
    EXPECT_NE(table->GetText(table->SelectedItem(), 4), before) << "the score shows";
    Click(gh_navpanel_btn_play);
    // An incident after the match shows its screen: a choice, its outcome, then home.
    if (CurrentScreenName() == "incidentscreen") {
        Grab("CareerIncident.png");
        Lint();
        Click(gh_pan_incident_btn_option1);
        if (CurrentScreenName() == "newspaperscreen") Click(gh_newspapernavpanel_btn_play);
        else Click(gh_navpanelincident_btn_incidentplay);
        EXPECT_EQ(CurrentScreenName(), "homescreen");
    }
    EXPECT_NE(CurrentScreenName(), "loadingscreen");
    ASSERT_TRUE(gh_navpanel_btn_news);
    if (gh_navpanel_btn_news->gHidden == 0) {
        Click(gh_navpanel_btn_news);
        EXPECT_EQ(CurrentScreenName(), "newspaperscreen");
        Passes(3);
        Grab("CareerNewspaper.png");
        Lint();
        Click(gh_newspapernavpanel_btn_play);
        EXPECT_NE(CurrentScreenName(), "newspaperscreen");
    } else {
        ADD_FAILURE() << "no newspaper after the match";
    }
    const std::string gameDate = TDateTime::Get_String(gGameDate, "DD MMM YYYY");

    Click(gh_titlepanel_btn_quit);
    EXPECT_EQ(CurrentScreenName(), "startscreen");
    // Exit: the pass that handles the release ends the loop.
    const auto& exitButton = gh_startexitpanel_btn_exit;
    ASSERT_TRUE(exitButton);
    const int ex = exitButton->AbsoluteX() + static_cast<int>(exitButton->gW) / 2;
    const int ey = exitButton->AbsoluteY() + static_cast<int>(exitButton->gH) / 2;
    Post(TWindowEvent::MOUSEMOVE, 0, ex, ey);
    Passes(1);
    Post(TWindowEvent::MOUSEDOWN, MOUSE_LEFT, ex, ey);
    Passes(1);
    Post(TWindowEvent::MOUSEUP, MOUSE_LEFT, ex, ey);
    bool running = true;
    for (int pass = 0; pass < 5 && running; ++pass) running = MainLoopPass();
    EXPECT_FALSE(running);
    ShutDown();

    // The second start lists the career beside a save placed here; that one is deleted, the career loaded.
    ASSERT_TRUE(CopyFile(gUserFolder + "Save/Hadley.db", gUserFolder + "Save/Other.db"));
    ASSERT_TRUE(WriteFileBytes(gUserFolder + "Save/Other.bak", "backup"));
    ResetInput();
    gRunning = 1;
    ASSERT_TRUE(StartTheProgram());
    Passes(3);
    Click(gh_startpanel_btn_loadgame);
    Lint();
    const auto& saves = gh_loadgamepanel_tbl_load;
    ASSERT_EQ(saves->CountItems(), 2);
    int other = -1, career = -1;
    for (int i = 0; i < 2; ++i) {
        (saves->GetText(i, 0) == "Other" ? other : career) = i;
        EXPECT_EQ(saves->GetText(i, 1), gameDate);
    }
    ASSERT_GE(other, 0);
    saves->SelectItem(other);
    Click(gh_loadgamepanel_btn_delgame);
    EXPECT_FALSE(FileExists(gUserFolder + "Save/Other.db"));
    EXPECT_FALSE(FileExists(gUserFolder + "Save/Other.bak"));
    ASSERT_EQ(saves->CountItems(), 1);
    saves->SelectItem(0);
    Click(gh_loadgamepanel_btn_loadgame);
    EXPECT_TRUE(CurrentScreenName() == "homescreen" || CurrentScreenName() == "fixturescreen");
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD MMM YYYY"), gameDate);
    SetMessageBoxAnswer(-1);
    gRunning = 0;
    MainLoopPass();
    ShutDown();
    ChangeDir(old);
}

}  // namespace
