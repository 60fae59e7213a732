// Screen switching: the menu bar and header bar by screen, the options and newspaper screens returning to
// where the user came from, the home screen's news list with its delete buttons, and the key names.
#include "../gui/GuiTestSupport.h"

#include <string>

#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "gui/Screen.h"
#include "gui/Table.h"
#include "platform/Log.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/Keynames.h"
#include "shell/MessageBox.h"
#include "shell/ScreenSwitching.h"

namespace {

class ScreenSwitchingTest : public GuiTest {
protected:
    // The base fixture is set up first, since the screens and gadgets below are made on top of it.
    // Old handles are cleared before new ones are stored, so a handle this fixture does not set
    // cannot point to a gadget of an earlier test.
    void SetUp() override
    {
        GuiTest::SetUp();
        ClearGadgetHandles();
        // Tips and questions are answered at once; a test that needs another answer presets its own.
        SetMessageBoxAnswer(0);
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });
        for (const char* screen : {"homescreen", "optionscreen", "relationscreen", "newspaperscreen",
                                   "incidentscreen", "clubscreen", "personscreen", "newplayerscreen3",
                                   "startscreen", "awardscreen"})
            CreateScreen(screen, "");
        m_Title = CreatePanel("titlepanel", 0, 0, 800, 50, nullptr);
        m_Nav = CreatePanel("navpanel", 0, 550, 800, 50, nullptr);
        gh_titlepanel = m_Title;
        // The buttons start at other places than the menu bar gives them: quit stands at 738 here
        // and is expected at 758 after UpdateMenuBar. The position checks therefore fail if the
        // layout step does nothing.
        gh_titlepanel_btn_search = CreateButton("btn_Search", "", 612, 10, 32, 32, m_Title);
        gh_titlepanel_btn_options = CreateButton("btn_Options", "", 654, 10, 32, 32, m_Title);
        gh_titlepanel_btn_help = CreateButton("btn_Help", "", 696, 10, 32, 32, m_Title);
        gh_titlepanel_btn_quit = CreateButton("btn_Quit", "", 738, 10, 32, 32, m_Title);
        gh_titlepanel_prg_title = CreateProgressBar("prg_title", "", 300, 10, 200, 20, m_Title);
        gh_navpanel_btn_home = CreateButton("btn_Home", "", 10, 10, 32, 32, m_Nav);
        gh_navpanel_btn_relations = CreateButton("btn_Relations", "", 220, 10, 32, 32, m_Nav);
        gh_navpanel_btn_club = CreateButton("btn_Club", "", 136, 10, 32, 32, m_Nav);
        gh_titlepanel_cmb_nation = vex_TComboBox::Create("cmb_nation", "", 0, 0, 80, 20, 80, 100, 16, m_Title);
        gh_titlepanel_cmb_action = vex_TComboBox::Create("cmb_action", "", 0, 0, 80, 20, 80, 100, 16, m_Title);

        // The database lives in memory and is made anew for each test, with just the columns these
        // tests fill. Both rows carry id 7, the same as gMyPersonId below, so the header bar finds
        // 1234 in cash and 30 in free time.
        gDB.Open(":memory:", 1);
        gDB.Query("CREATE TABLE finances (id INTEGER PRIMARY KEY, cash INTEGER)");
        gDB.Query("CREATE TABLE personhealth (id INTEGER PRIMARY KEY, freetime INTEGER, energy INTEGER)");
        gDB.Query("CREATE TABLE news (id INTEGER PRIMARY KEY, date INTEGER, content TEXT, type INTEGER)");
        gDB.Query("INSERT INTO finances VALUES(7, 1234); INSERT INTO personhealth VALUES(7, 30, 80);");
        gMyPersonId = 7;
        gCurrencyCode = "";
    }
    void TearDown() override
    {
        // Logging stops first because its callback writes to m_Log. The preset answer, the person
        // id and the gadget handles are program-wide and would otherwise carry over into the next
        // test.
        SetLogging(0);
        SetMessageBoxAnswer(-1);
        gDB.Close();
        gMyPersonId = 0;
        ClearGadgetHandles();
        GuiTest::TearDown();
    }
    static void Show(const std::string& screen) { SetGuiScreen(screen, 0); }
    static bool Visible(const vex_TButtonPtr& button) { return button->gHidden == 0; }

    vex_TPanelPtr m_Title;
    vex_TPanelPtr m_Nav;
    std::string m_Log;
};

TEST_F(ScreenSwitchingTest, TheMenuBarMarksTheScreenAndLaysOutTheRightHandButtons)
{
    // The handles are copied into the table when it is built, so it has to stand inside the test,
    // after SetUp has made the buttons. A null "marked" means that none of the compared buttons is
    // dimmed.
    const struct {
        const char* screen;
        vex_TButtonPtr marked;
        bool search, options, help, quit, header;
    } cases[] = {
        {"homescreen", gh_navpanel_btn_home, true, true, true, true, true},
        {"optionscreen", gh_titlepanel_btn_options, false, false, true, false, false},
        {"relationscreen", gh_navpanel_btn_relations, true, true, true, true, true},
        {"newspaperscreen", nullptr, false, false, false, false, true},
        {"newplayerscreen3", nullptr, false, false, true, true, false},
        {"startscreen", nullptr, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        Show(c.screen);
        UpdateMenuBar();
        // The button of the current screen is the dimmed one, at alpha 0.5, and the others stay at
        // 1. This holds for a hidden button too: on the options screen the options button is both
        // marked and hidden.
        for (const auto& button : {gh_navpanel_btn_home, gh_navpanel_btn_relations, gh_titlepanel_btn_options})
            EXPECT_EQ(button->gAlpha, button == c.marked ? 0.5f : 1.0f) << c.screen << " " << button->gName;
        EXPECT_EQ(Visible(gh_titlepanel_btn_search), c.search) << c.screen;
        EXPECT_EQ(Visible(gh_titlepanel_btn_options), c.options) << c.screen;
        EXPECT_EQ(Visible(gh_titlepanel_btn_help), c.help) << c.screen;
        EXPECT_EQ(Visible(gh_titlepanel_btn_quit), c.quit) << c.screen;
        EXPECT_EQ(gh_titlepanel_prg_title->gHidden == 0, c.header) << c.screen;
        // Packed from the right in steps of 42.
        float x = 800 - 42;
        for (const auto& button : {gh_titlepanel_btn_quit, gh_titlepanel_btn_help, gh_titlepanel_btn_options,
                                   gh_titlepanel_btn_search}) {
            // A hidden button takes no place, so the next visible one moves up to the right. On
            // the home screen quit, help, options and search stand at 758, 716, 674 and 632; on
            // the options screen help alone stands at 758.
            if (!Visible(button)) continue;
            EXPECT_EQ(button->gX, x) << c.screen << " " << button->gName;
            x -= 42;
        }
    }
    // The title-bar choosers show on the club screen only as far as it uses them.
    Show("clubscreen");
    UpdateMenuBar();
    EXPECT_EQ(gh_titlepanel_cmb_nation->gHidden, 0);
    EXPECT_EQ(gh_titlepanel_cmb_action->gHidden, 0);
    Show("homescreen");
    UpdateMenuBar();
    EXPECT_EQ(gh_titlepanel_cmb_nation->gHidden, 1);
    EXPECT_EQ(gh_titlepanel_cmb_action->gHidden, 1);
}

TEST_F(ScreenSwitchingTest, TheHeaderBarShowsCashOrFreeTimeColouredByWhatASpendNeeds)
{
    Show("homescreen");
    UpdateMenuBar();
    EXPECT_EQ(gh_titlepanel_prg_title->gText, TCurrency::GetString(gCurrencyCode, 1234));

    // cTimeSpend is shared by the whole program, so its value is kept and put back below. The
    // checks in between are EXPECTs, which let the test run on to that line even when one fails.
    const float spend = cTimeSpend;
    cTimeSpend = 40;
    Show("relationscreen");
    UpdateMenuBar();
    // The bar shows the 30 of free time from personhealth. A spend of 40 is more than that and
    // turns the fill red; a spend of exactly 30 is still covered and turns it green.
    EXPECT_EQ(gh_titlepanel_prg_title->GetValue(), 30);
    // The bar's fill takes the colour; its frame keeps the scheme's.
    const vex_TColour frame = gh_titlepanel_prg_title->gColour[0];
    EXPECT_EQ(gh_titlepanel_prg_title->gColour[1], (vex_TColour{255, 0, 0}));
    cTimeSpend = 30;
    UpdateMenuBar();
    EXPECT_EQ(gh_titlepanel_prg_title->gColour[1], (vex_TColour{0, 255, 0}));
    // The frame was read while the fill was red, so this compares it across the change to green.
    EXPECT_EQ(gh_titlepanel_prg_title->gColour[0], frame);
    cTimeSpend = spend;

    // Cash changes refresh the bar.
    Show("homescreen");
    UpdateMenuBar();
    // UpdateMenuBar is not called after this, so the new text can only come from ChangeCash
    // itself: 1234 - 1000 = 234.
    ChangeCash(-1000, 0);
    EXPECT_EQ(gh_titlepanel_prg_title->gText, TCurrency::GetString(gCurrencyCode, 234));
}

TEST_F(ScreenSwitchingTest, OptionsAndNewspaperReturnToTheScreenTheyWereOpenedFrom)
{
    // The first call opens the options and has to remember the club screen; the second finds the
    // options open and goes back there. The newspaper pair below works the same way.
    Show("clubscreen");
    ToggleOptionsScreen();
    EXPECT_EQ(CurrentScreenName(), "optionscreen");
    ToggleOptionsScreen();
    EXPECT_EQ(CurrentScreenName(), "clubscreen");

    Show("clubscreen");
    ToggleNewspaperScreen("");
    EXPECT_EQ(CurrentScreenName(), "newspaperscreen");
    ToggleNewspaperScreen("");
    EXPECT_EQ(CurrentScreenName(), "clubscreen");

    // From the incident screen the way back is home.
    Show("incidentscreen");
    ToggleNewspaperScreen("");
    ToggleNewspaperScreen("");
    EXPECT_EQ(CurrentScreenName(), "homescreen");
}

TEST_F(ScreenSwitchingTest, QuittingFromTheWizardDoesNotSave)
{
    Show("newplayerscreen3");
    // A save name is set so that the missing "SaveGame" line cannot be put down to an empty name.
    // The log is emptied next, which leaves only what QuitToStartScreen writes.
    gSaveName = "Career1";
    m_Log.clear();
    QuitToStartScreen();
    EXPECT_EQ(CurrentScreenName(), "startscreen");
    EXPECT_EQ(m_Log.find("SaveGame"), std::string::npos) << m_Log;
    EXPECT_EQ(gMyPersonId, 0);
    // From any other screen the career is saved (the name under which nothing is written keeps it a log line).
    gSaveName = "KRV4.db";
    Show("homescreen");
    QuitToStartScreen();
    // The log was not emptied since the first quit, but the check above found no "SaveGame" in it,
    // so a match here belongs to the second quit.
    EXPECT_NE(m_Log.find("SaveGame"), std::string::npos);
}

class HomeNewsTest : public ScreenSwitchingTest {
protected:
    // The base SetUp has to come first: it opens the database and creates the news table that the
    // inserts below fill.
    void SetUp() override
    {
        ScreenSwitchingTest::SetUp();
        const vex_TPanelPtr home = CreatePanel("homenews", 0, 50, 500, 220, nullptr);
        const vex_TPanelPtr home2 = CreatePanel("homenews2", 500, 50, 300, 220, nullptr);
        gh_homenews_tbl_news = vex_TTable::Create("tbl_news", 0, 30, 150, "", 100, nullptr, 0, 16, 0, home);
        gh_homenews_tbl_news->AddColumn(300, "", nullptr, 0, 0);
        gh_homenews_btn_news_personal = CreateButton("btn_news_personal", "", 0, 0, 80, 20, home);
        gh_homenews_btn_news_transfers = CreateButton("btn_news_transfers", "", 90, 0, 80, 20, home);
        gh_homenews_btn_trash = CreateButton("btn_Trash", "", 485, 190, 20, 20, home);
        gh_homenews2_btn_delete = CreateButton("btn_delete", "", 0, 190, 60, 20, home2);
        gh_homenews2_lbl_name = CreateLabel("lbl_name", "", 0, 0, 200, 20, 0, 0, home2);
        gh_homenews2_lbl_news = CreateLabel("lbl_news", "", 0, 30, 200, 100, 0, 0, home2);
        // The game date is set before it is turned into a day number, because the items are dated
        // relative to it: item 1 is from yesterday, items 2 and 3 are from today. Types 1 and 2
        // are the personal and the transfer news.
        gGameDate.Set_DateSerial(2009, 3, 10);
        const int today = TDateTime::Conv_Date2Julian(gGameDate);
        gDB.Query("INSERT INTO news VALUES(1, " + std::to_string(today - 1) + ", 'Signed a boot deal', 1)");
        gDB.Query("INSERT INTO news VALUES(2, " + std::to_string(today) + ", 'Rival striker sold', 2)");
        gDB.Query("INSERT INTO news VALUES(3, " + std::to_string(today) + ", 'Scored twice', 1)");
    }
    static int CountNews()
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT COUNT(*) AS n FROM news");
        // A query that yields no row gives -1, so a failure cannot pass for an empty table. The
        // statement is finalized on either path, before the count is returned.
        const int count = gDB.StepQuery(stmt) == CSQL_ROW ? gDB.PInt(stmt, "n") : -1;
        gDB.FinalizeQuery(stmt);
        return count;
    }
};

TEST_F(HomeNewsTest, TheListSelectsItsTabAndFirstLineAndEnablesTheDeleteButtons)
{
    // Asking for 0 lists the personal news, which are items 1 and 3. Item 3 is the newer one,
    // stands first and is selected, so its text fills the label.
    TNewsItem::ListNewsItems(0);
    ASSERT_EQ(gh_homenews_tbl_news->CountItems(), 2);
    // The tabs work the other way round from the menu bar: here the chosen one has full alpha and
    // the other one is dimmed.
    EXPECT_EQ(gh_homenews_btn_news_personal->gAlpha, 1.0f);
    EXPECT_EQ(gh_homenews_btn_news_transfers->gAlpha, 0.5f);
    EXPECT_EQ(gh_homenews2_lbl_news->GetText(), "Scored twice");
    EXPECT_EQ(gh_homenews2_btn_delete->gAlpha, 1.0f);
    // Selecting the tab and the line from code must leave no event in the queue, or the screen
    // would later handle it like a click by the user.
    EXPECT_EQ(CountGuiEvents(), 0);

    // Deleting the selected line lists the same tab again.
    DeleteNews();
    // Item 3 was the selected one, so two of the three items are left, and yesterday's item moves
    // up and becomes the selection.
    EXPECT_EQ(CountNews(), 2);
    ASSERT_EQ(gh_homenews_tbl_news->CountItems(), 1);
    EXPECT_EQ(gh_homenews2_lbl_news->GetText(), "Signed a boot deal");

    TNewsItem::ListNewsItems(2);
    EXPECT_EQ(gh_homenews_btn_news_transfers->gAlpha, 1.0f);
    DeleteNews();
    // The one transfer item has just been deleted, so this lists an empty tab. With nothing to
    // select, both delete buttons have to go to half alpha.
    TNewsItem::ListNewsItems(2);
    EXPECT_EQ(gh_homenews_tbl_news->CountItems(), 0);
    EXPECT_EQ(gh_homenews2_btn_delete->gAlpha, 0.5f);
    EXPECT_EQ(gh_homenews_btn_trash->gAlpha, 0.5f);
    // Disabled buttons delete nothing.
    const int left = CountNews();
    DeleteNews();
    // The answer is preset to yes, so a question would be agreed to. The count can then only stay
    // the same if the dimmed button stops the deletion.
    SetMessageBoxAnswer(1);
    DeleteNewsAll();
    EXPECT_EQ(CountNews(), left);
}

TEST_F(HomeNewsTest, TheTrashAsksForTheSelectedTabAndDeletesOnlyOnYes)
{
    TNewsItem::ListNewsItems(1);
    SetMessageBoxAnswer(0);
    DeleteNewsAll();
    EXPECT_EQ(CountNews(), 3);
    // The log line with the text key shows that the question was asked for the personal tab, so
    // the unchanged count comes from the answer no and not from a question that was never put.
    EXPECT_NE(m_Log.find("CMESSAGE_DELETENEWS_PERSONAL"), std::string::npos);
    SetMessageBoxAnswer(1);
    // The tab is chosen again before the second try, because DeleteNewsAll works on the tab that
    // is selected at that moment. Items 1 and 3 go, which takes the count from 3 to 1.
    TNewsItem::ListNewsItems(1);
    DeleteNewsAll();
    EXPECT_EQ(CountNews(), 1);  // the transfer news stays
    // Back on the personal view afterwards.
    EXPECT_EQ(gh_homenews_btn_news_personal->gAlpha, 1.0f);
}

TEST(KeyNamesTest, CodesGetTheirLocalisedNamesAndTheRestStayEmpty)
{
    // A language of its own, so that the keys it lacks show the missing-key text whatever else is loaded.
    const std::string language = GetLocale();
    const std::string fallback = GetLocaleDefault();
    // The default language is switched as well as the current one; otherwise a key missing in "xq"
    // could be filled from the fallback language and the "@" checks below would depend on what is
    // loaded.
    SetLocaleDefault("xq");
    SetLocale("xq");
    AddLocaleText("key_Minus", "Minus", "xq", 0);
    AddLocaleText("key_Numpad+", "Numpad +", "xq", 0);
    AddLocaleText("key_Numpad/", "Numpad /", "xq", 0);
    SetUpKeyNames();
    // The names are already stored in gKeyNames as plain strings, so both languages can be put
    // back before the checks, and a failing check cannot leave "xq" behind for other tests.
    SetLocaleDefault(fallback);
    SetLocale(language);
    EXPECT_EQ(gKeyNames[189], "Minus");
    EXPECT_EQ(gKeyNames[107], "Numpad +");
    EXPECT_EQ(gKeyNames[108], "Numpad /");
    // Two codes share one name, so a name does not lead back to a single code.
    EXPECT_EQ(gKeyNames[108], gKeyNames[111]);
    EXPECT_EQ(gKeyNames[220], "");
    EXPECT_EQ(gKeyNames[0], "");
    EXPECT_EQ(gKeyNames[93], "");
    // A key without a text shows "@" and its own name, which reveals the key that was looked up
    // for each code. Letters and digits sit at their ASCII codes, 65 for A and 57 for 9.
    EXPECT_EQ(gKeyNames[116], "@key_F5");
    EXPECT_EQ(gKeyNames[226], "@key_Backslash");
    EXPECT_EQ(gKeyNames[65], "@key_A");
    EXPECT_EQ(gKeyNames[57], "@key_9");
    EXPECT_EQ(gKeyNames[123], "@key_F12");
    int named = 0;
    for (const std::string& name : gKeyNames) named += name.empty() ? 0 : 1;
    // The total guards the codes not checked singly: a name added or dropped anywhere in the table
    // changes it.
    EXPECT_EQ(named, 114);
}

} // namespace
