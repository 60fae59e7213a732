// What the club, person, squad and tournament screen tests share: one small-world career made from the
// wizard's form, copied aside and put back before every test, and the screens' gadgets made in code on the
// null back-end so that the fills can be read back.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../e2e/CareerFixture.h"
#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "career/Currency.h"
#include "career/DayLoop.h"
#include "data/ClubLinks.h"
#include "data/NewCareerWorld.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "screens/ClubScreen.h"
#include "screens/NewPlayer.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/SquadSelect.h"
#include "shell/AssetLoaders.h"
#include "shell/MessageBox.h"

// Gives the screen tests a real career at little cost. The suite set-up builds temporary program
// and user folders, starts one career in them and copies its database into memory; SetUp copies it
// back over gDB before each test and then reloads the globals that depend on it. The Make methods
// create gadgets and store them in the screens' global handles through Keep, which also notes how
// to clear them. A test calls the Make method it needs before any fill, and afterwards reads
// message keys from messages and texts through Text, Column and Value.
constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division

class ClubScreensTest : public ::testing::Test {
protected:
    // Static, because the folders must outlive the single tests: the program runs inside them
    // until the suite is torn down.
    static inline std::unique_ptr<TTempFolder> program, user;
    static inline std::string previousDir, previousUserFolder;
    // An in-memory copy of the finished career. After the suite set-up it is just read from, so
    // each test starts from the same state.
    static inline sqlite3* snapshot = nullptr;
    // The keys of the message boxes shown, in order. A test clears the list itself when it wants
    // the messages of one action.
    std::vector<std::string> messages;
    // One entry per handle filled by Keep. The handles are globals and outlive the test object, so
    // TearDown has to run these.
    std::vector<std::function<void()>> resets;

    static void SetUpTestSuite()
    {
        program = std::make_unique<TTempFolder>();
        user = std::make_unique<TTempFolder>();
        // Both are noted before anything is changed, so that the tear-down can put them back.
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        const TTempFolder& p = *program;
        ASSERT_TRUE(CreateDir(p / "Database"));
        ASSERT_TRUE(CreateDir(p / "Settings"));
        ASSERT_TRUE(CreateDir(*user / "Save"));
        ASSERT_TRUE(CreateDir(*user / "Tactics"));
        // The career is built from a copy, so the small world in the source tree stays as it is.
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, p / "Database/KRV4.db"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/Engine.ini"), p / "Settings/Engine.ini"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), p / "Settings/IntComps.ini"));
        std::filesystem::create_directories(p / "Media");
        std::filesystem::copy(SourcePath("game/Media/Spend"), p / "Media/Spend", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(p / "Languages");
        std::filesystem::copy(SourcePath("game/Languages/en"), p / "Languages/en",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy(SourcePath("game/Media/Tactics"), p / "Media/Tactics",
                              std::filesystem::copy_options::recursive);
        // The table icons, told apart by their heights (injured 3, booked 4, red 5, called up 6), and the
        // tactics markers.
        ASSERT_TRUE(CreateDir(p / "Skin/Graphics/Buttons"));
        int height = 3;
        for (const char* icon : {"tbl_Inj", "tbl_Yel", "tbl_Red", "tbl_Int"})
            ASSERT_TRUE(SavePixmapPNG(*CreatePixmap(6, height++), p / (std::string("Skin/Graphics/Buttons/") + icon + ".png")));
        for (const char* marker : {"TacPitch", "TacTag", "TacTagOff", "TacTagInj", "TacControlStar"})
            ASSERT_TRUE(SavePixmapPNG(*CreatePixmap(12, 12), p / (std::string("Media/Tactics/") + marker + ".png")));
        // Files are opened by relative paths such as Media and Settings, so the program folder
        // becomes the working directory before anything is loaded from it.
        ASSERT_TRUE(ChangeDir(p.Path()));
        // Ends in a slash, since names are appended to it directly.
        gUserFolder = user->Path() + "/";
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        TCurrency::SetUpCurrencies();
        gCurrencyCode = "GBP";
        ResetCareerState();
        // No window and every box answered at once while the career is built.
        CloseGraphics();
        SetMessageBoxAnswer(0);
        // A fixed seed makes the random parts of the new career come out alike on each run.
        SeedRnd(2018);
        // The two calls report success differently: 1 here, but 0 from StartNewCareer on the next
        // line.
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(kMyClub), "ClubScreens", {"1"}), 0);
        RefreshCurrentPersonAndClub();
        // The snapshot is taken last, when the career is complete; anything changed in the
        // database later would be undone by the first SetUp.
        ASSERT_EQ(sqlite3_open(":memory:", &snapshot), SQLITE_OK);
        Copy(gDB.db, snapshot);
    }

    static void TearDownTestSuite()
    {
        // If the set-up stopped before the snapshot was opened the pointer is still null, which
        // sqlite3_close accepts as nothing to do.
        sqlite3_close(snapshot);
        snapshot = nullptr;
        ResetCareerState();
        // The working directory is left before the folders are dropped, since a directory in use
        // as the current one cannot be removed on every platform.
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        program.reset();
        user.reset();
    }

    // A void function of its own, as the ASSERT macros need one to return from.
    static void Copy(sqlite3* from, sqlite3* to) { ASSERT_TRUE(CopyDatabase(from, to)); }

    void SetUp() override
    {
        // The database comes first, because the lines below read the person and the club from it.
        Copy(snapshot, gDB.db);
        gMyClassification = GetDbInt("classification", "person", gMyPersonId);
        // A test may have moved him to another club, as a loan does, so the id is set again before
        // the refresh loads that club.
        gMyClubId = kMyClub;
        RefreshCurrentPersonAndClub();
        // This state lives in globals and not in the database, so copying the snapshot back would
        // not reset it. For the picked slot, -1 means none.
        gClubMatchView = TClubMatchView();
        gSquadPanelExpanded = 0;
        gPickedSelectionSlot = -1;
        // Questions are answered yes unless a test says otherwise; the career was built with 0.
        SetMessageBoxAnswer(1);
        // The callback writes into this test object, so logging has to be switched off before the
        // object goes.
        SetLogging(1, [this](const std::string& line) {
            // The prefix is 12 characters long and the key runs up to the first space, so a line
            // "ShowMessage:SOME_KEY text" gives SOME_KEY. With no space the length becomes huge
            // and substr takes the rest of the line.
            if (line.rfind("ShowMessage:", 0) == 0) messages.push_back(line.substr(12, line.find(' ') - 12));
        });
        // The null driver is chosen before the mode is set, so no window opens but gadgets can
        // still be made.
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetInput();
        // The gadgets and layouts of the last test are dropped before the layout module starts and
        // the resolution is set.
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        SetGuiRes(800, 600, 0);
        // Set again each time, because a test may pretend to have a larger window.
        gScreenWidth = 800;
        gScreenHeight = 600;
    }

    void TearDown() override
    {
        SetLogging(0);
        // The handles let go of their gadgets before the GUI kit is reset, so none still points at
        // a gadget of this test.
        for (auto& reset : resets) reset();
        ResetGuiKit();
        ResetGuiLayouts();
        ResetInput();
        gClubMatchView = TClubMatchView();
    }

    // Returns the first column of the first row as text. A query without rows and a NULL value
    // both give an empty string.
    static std::string Value(const std::string& sql)
    {
        std::string value;
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        if (gDB.StepQuery(stmt) == CSQL_ROW && sqlite3_column_text(stmt, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text belongs to the statement and goes with it, so it has been copied into the
        // string by now.
        gDB.FinalizeQuery(stmt);
        return value;
    }
    static std::string Me() { return std::to_string(gMyPersonId); }

    // Gadgets made in code under their panels, each handle put back to null after the test.
    template <class T> void Keep(std::shared_ptr<T>& handle, std::shared_ptr<T> gadget)
    {
        handle = gadget;
        // The handle is captured by reference and used in TearDown, so it has to be one of the
        // global handles; a local variable would be gone by then.
        resets.push_back([&handle] { handle.reset(); });
    }
    vex_TPanelPtr Panel(vex_TPanelPtr& handle, const std::string& name, int w = 515, int h = 460)
    {
        Keep(handle, CreatePanel(name, 0, 0, w, h, nullptr));
        return handle;
    }
    // A panel that the screens never look up itself.
    static vex_TPanelPtr Panel(const std::string& name, int w = 515, int h = 460)
    {
        return CreatePanel(name, 0, 0, w, h, nullptr);
    }
    void Label(vex_TLabelPtr& handle, const vex_TPanelPtr& panel) { Keep(handle, CreateLabel("lbl", "", 0, 0, 200, 20, 0, 0, panel)); }
    void Bar(vex_TProgressBarPtr& handle, const vex_TPanelPtr& panel) { Keep(handle, CreateProgressBar("prg", "", 0, 0, 200, 20, panel)); }
    void Combo(vex_TComboBoxPtr& handle, const vex_TPanelPtr& panel) { Keep(handle, CreateComboBox("cmb", "", 0, 0, 150, 20, 0, 0, 0, panel)); }
    void Button(vex_TButtonPtr& handle, const vex_TPanelPtr& panel) { Keep(handle, CreateButton("btn", "", 0, 0, 80, 20, panel)); }
    void Table(std::shared_ptr<vex_TTable>& handle, const vex_TPanelPtr& panel, int columns)
    {
        // CreateTable makes the first column itself, which is why the loop below starts at 1 and
        // the table ends with the given number of columns.
        Keep(handle, CreateTable("tbl", 0, 30, 200, "", 30, nullptr, 0, 20, 1, panel));
        for (int j = 1; j < columns; ++j) handle->AddColumn(30, "", nullptr, 0, 0);
    }

    // Makes every gadget the club screen, the squad list, the tactics panel and the choosers fill,
    // and the person panels as well. Places and sizes hardly matter on the null back-end, apart
    // from the few a test checks.
    void MakeClubScreen()
    {
        auto profile = Panel(gh_clubprofile, "clubprofile");
        // The loop goes over the addresses of the handles, so that Label can fill the globals
        // themselves and not copies of them.
        for (auto* label : {&gh_clubprofile_lbl_clubname, &gh_clubprofile_lbl_divname, &gh_clubprofile_lbl_lastopp,
                            &gh_clubprofile_lbl_nextopp, &gh_clubprofile_lbl_managername, &gh_clubprofile_lbl_class,
                            &gh_clubprofile_lbl_age, &gh_clubprofile_lbl_detail0, &gh_clubprofile_lbl_detail1,
                            &gh_clubprofile_lbl_detail2, &gh_clubprofile_lbl_detail3})
            Label(*label, profile);
        for (auto* bar : {&gh_clubprofile_prg_ego, &gh_clubprofile_prg_flamboyance, &gh_clubprofile_prg_intelligence})
            Bar(*bar, profile);
        Table(gh_clubprofile_table_league, profile, 5);
        Button(gh_clubprofile_btn_clubfixtures, profile);
        Button(gh_clubprofile_btn_clubstadium, profile);
        Keep(gh_clubprofile_can_clubimage, CreateCanvas("can", 9, 29, 62, 82, profile));
        Keep(gh_clubprofile_can_managerimage, CreateCanvas("can", 275, 29, 62, 82, profile));
        auto personalities = Panel(gh_clubpersonalities, "clubpersonalities");
        Label(gh_clubpersonalities_lbl_harmony, personalities);
        for (auto* bar : {&gh_clubpersonalities_prg_ego, &gh_clubpersonalities_prg_flamboyance,
                          &gh_clubpersonalities_prg_intelligence})
            Bar(*bar, personalities);
        auto squad = Panel(gh_clubsquad, "clubsquad");
        // Thirteen columns hold the widest squad views; views with fewer cells fit as well.
        Table(gh_clubsquad_tbl_squad, squad, 13);
        for (auto* combo : {&gh_clubsquad_cmb_filterpos, &gh_clubsquad_cmb_filterside, &gh_clubsquad_cmb_view,
                            &gh_clubsquad_cmb_freekicktaker, &gh_clubsquad_cmb_cornertaker,
                            &gh_clubsquad_cmb_penaltytaker})
            Combo(*combo, squad);
        // Only the filters get their items here. Tests choose them by index, so the order matters:
        // item 0 lets everyone through and item 1 keeps goalkeepers.
        for (const char* item : {"All Positions", "Goalkeepers", "Defenders", "Midfielders", "Attackers"})
            gh_clubsquad_cmb_filterpos->AddItem(item, 0, {}, nullptr);
        // Here item 1, Left, keeps the players with side 0, so an item stands one above the side
        // it selects.
        for (const char* item : {"All Sides", "Left", "Center", "Right"})
            gh_clubsquad_cmb_filterside->AddItem(item, 0, {}, nullptr);
        for (auto* label : {&gh_clubsquad_lbl_fk, &gh_clubsquad_lbl_crn, &gh_clubsquad_lbl_pen}) Label(*label, squad);
        Button(gh_clubsquad_btn_pickteam, squad);
        Button(gh_clubsquad_btn_sqdexpand, squad);
        auto tactics = Panel(gh_tacticspanel, "tacticspanel", 265, 460);
        Combo(gh_tacticspanel_combo_tacselect, tactics);
        Button(gh_tacticspanel_btn_tacedit, tactics);
        Button(gh_tacticspanel_btn_tacsave, tactics);
        Button(gh_tacticspanel_btn_tacdelete, tactics);
        Button(gh_tacticspanel_btn_teamcontrol, tactics);
        Label(gh_tacticspanel_lbl_controlteam, tactics);
        Keep(gh_tacticspanel_txt_savename, CreateTextField("txt", "", 0, 0, 150, 20, 0, tactics));
        Keep(gh_tacticspanel_can_tacticspitch, CreateCanvas("can", 5, 34, 255, 420, tactics));
        auto title = Panel(gh_titlepanel, "titlepanel", 800, 60);
        for (auto* combo : {&gh_titlepanel_cmb_nation, &gh_titlepanel_cmb_division, &gh_titlepanel_cmb_club,
                            &gh_titlepanel_cmb_player, &gh_titlepanel_cmb_action})
            Combo(*combo, title);
        MakePersonPanels();
    }

    // Enough on its own for tests that fill person panels without a club screen. MakeClubScreen
    // calls it too, so a test needs one of the two.
    void MakePersonPanels()
    {
        auto profile = Panel(gh_personprofile, "personprofile", 255, 220);
        for (auto* label : {&gh_personprofile_lbl_name, &gh_personprofile_lbl_class, &gh_personprofile_lbl_age,
                            &gh_personprofile_lbl_detail0, &gh_personprofile_lbl_detail1,
                            &gh_personprofile_lbl_detail2, &gh_personprofile_lbl_detail3})
            Label(*label, profile);
        for (auto* bar : {&gh_personprofile_prg_ego, &gh_personprofile_prg_flamboyance,
                          &gh_personprofile_prg_intelligence})
            Bar(*bar, profile);
        auto health = Panel(gh_personhealth, "personhealth", 250, 230);
        for (auto* bar : {&gh_personhealth_prg_energy, &gh_personhealth_prg_freetime, &gh_personhealth_prg_confidence,
                          &gh_personhealth_prg_gambling, &gh_personhealth_prg_alcohol, &gh_personhealth_prg_drugs,
                          &gh_personhealth_prg_injury})
            Bar(*bar, health);
        auto stats = Panel("personstats");
        // Fourteen columns, as the club history writes its average rating into the last one,
        // number 13.
        Table(gh_personstats_tbl_playerstats, stats, 14);
        // The attribute test works out the centred position from this width and height, so they
        // cannot be changed alone.
        auto abilities = Panel(gh_personabilities, "personabilities", 400, 300);
        Table(gh_personabilities_tbl_playerabilities, abilities, 10);
        for (auto* bar : {&gh_personabilities_prg_tackling, &gh_personabilities_prg_shooting,
                          &gh_personabilities_prg_passing, &gh_personabilities_prg_dribbling,
                          &gh_personabilities_prg_heading, &gh_personabilities_prg_crossing,
                          &gh_personabilities_prg_setpiece, &gh_personabilities_prg_control,
                          &gh_personabilities_prg_pace, &gh_personabilities_prg_acceleration,
                          &gh_personabilities_prg_strength, &gh_personabilities_prg_stamina,
                          &gh_personabilities_prg_positioning, &gh_personabilities_prg_vision,
                          &gh_personabilities_prg_flair, &gh_personabilities_prg_weakfoot,
                          &gh_personabilities_prg_potential, &gh_personabilities_prg_consistency,
                          &gh_personabilities_prg_aggression, &gh_personabilities_prg_determination})
            Bar(*bar, abilities);
        auto details = Panel("persondetails");
        Table(gh_persondetails_tbl_playerdetails, details, 2);
        for (auto* combo : {&gh_persondetails_cmb_boots1, &gh_persondetails_cmb_boots2, &gh_persondetails_cmb_hair})
            Combo(*combo, details);
        auto contract = Panel("personcontract");
        Table(gh_personcontract_tbl_contact, contract, 2);
    }

    // Makes the three tournament panels. Two of them are kept in local variables because no global
    // handle exists for them here; the gadgets inside them are what the fills and the tests reach.
    void MakeTournamentScreen()
    {
        auto select = Panel("tournamentselect", 800, 60);
        Button(gh_tournamentselect_btn_level, select);
        Button(gh_tournamentselect_btn_comptype, select);
        Label(gh_tournamentselect_lbl_location, select);
        Combo(gh_tournamentselect_combo_location, select);
        Combo(gh_tournamentselect_combo_competitions, select);
        auto league = Panel(gh_tournamentsleague, "tournamentsleague");
        Label(gh_tournamentsleague_lblgroupno, league);
        Label(gh_tournamentsleague_promplace, league);
        // Ten columns for the league table, against four for the fixtures below; tests read them
        // back through Column.
        Table(gh_tournamentsleague_table_league, league, 10);
        Button(gh_tournamentsleague_btnleagueleft, league);
        Button(gh_tournamentsleague_btnleagueright, league);
        auto fixtures = Panel("tournamentsfixtures");
        Table(gh_tournamentsfixtures_table_fixtures, fixtures, 4);
        Button(gh_tournamentsfixtures_btn_fixswitch, fixtures);
        Label(gh_tournamentsfixtures_lbl_view, fixtures);
        for (auto* button : {&gh_tournamentsfixtures_btnfixstart, &gh_tournamentsfixtures_btnfixleft,
                             &gh_tournamentsfixtures_btnfixcurrent, &gh_tournamentsfixtures_btnfixright,
                             &gh_tournamentsfixtures_btnfixend})
            Button(*button, fixtures);
    }

    static std::string Text(const vex_TLabelPtr& label) { return label ? label->GetText() : "<none>"; }
    // Reads one column from top to bottom, so a test can compare a whole table at once; an empty
    // table gives an empty list.
    static std::vector<std::string> Column(const std::shared_ptr<vex_TTable>& table, int j)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < table->CountItems(); ++i) texts.push_back(table->GetText(i, j));
        return texts;
    }
};
