// The start screen: which files the load list takes, the panel buttons, and deleting a career.
#include "ScreenTestSupport.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/SettingsFiles.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "screens/Startgame.h"
#include "shell/MessageBox.h"

namespace {

// A save file holding only its gamedata rows.
void WriteSave(const std::string& path, const std::string& rows)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TABLE gamedata (id INTEGER, year INTEGER, month INTEGER, day INTEGER);" + rows;
    // Runs the table's creation and the caller's rows as one script, so the path must not already
    // hold a gamedata table.
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Fills a temporary Save folder with one proper career and several files that the load list must
// pass over, then builds the start screen's panels. The folder is a member, so it outlasts
// TearDown, which points gUserFolder back first.
class StartgameTest : public ScreenTest {
protected:
    TTempFolder user;
    std::string previousUserFolder;

    void SetUp() override
    {
        ScreenTest::SetUp();
        previousUserFolder = gUserFolder;
        gUserFolder = user.Path() + "/";
        ASSERT_TRUE(CreateDir(user / "Save"));
        WriteSave(user / "Save/Career.db", "INSERT INTO gamedata VALUES(1, 2008, 6, 1);");
        ASSERT_TRUE(WriteFileBytes(user / "Save/Career.bak", "backup"));
        // From here on each file misses one condition: this one is a sound save but bears the
        // quick match's name, the next has its extension in capitals, NoCareer has no gamedata row
        // with id 1, Broken isn't a database, and notes has another extension.
        WriteSave(user / "Save/QuickMatch.db", "INSERT INTO gamedata VALUES(1, 2009, 1, 1);");
        WriteSave(user / "Save/Shouting.DB", "INSERT INTO gamedata VALUES(1, 2009, 1, 1);");
        WriteSave(user / "Save/NoCareer.db", "INSERT INTO gamedata VALUES(2, 2009, 1, 1);");
        ASSERT_TRUE(WriteFileBytes(user / "Save/Broken.db", "not a database"));
        ASSERT_TRUE(WriteFileBytes(user / "Save/notes.txt", "notes"));
        BuildPanels({"startpanel", "loadgamepanel", "replayspanel", "quickmatchpanel", "copyrightpanel",
                     "starttitlepanel", "startexitpanel"},
                    {"startscreen"});
    }
    void TearDown() override
    {
        SetMessageBoxAnswer(0);
        gUserFolder = previousUserFolder;
        ScreenTest::TearDown();
    }
};

} // namespace

TEST_F(StartgameTest, TheLoadListTakesOnlyCareerSavesWithTheirDate)
{
    const auto rows = ListSavedCareers(user / "Save/");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Career");
    EXPECT_EQ(rows[0].date, "01 Jun 2008");
    // Reading the list leaves the working database alone.
    EXPECT_EQ(gDB.db, nullptr);
}

TEST_F(StartgameTest, APanelButtonOpensItsPanelAndASecondPressClosesIt)
{
    SetUpScreen_StartGame();
    ASSERT_TRUE(gh_loadgamepanel);
    EXPECT_EQ(gh_loadgamepanel->gHidden, 1);
    ButtonLoadGamePanel();
    EXPECT_EQ(gh_loadgamepanel->gHidden, 0);
    EXPECT_EQ(gh_loadgamepanel_tbl_load->CountItems(), 1);
    // The first row is selected on opening, so the delete test can press its button without
    // choosing a row.
    EXPECT_EQ(gh_loadgamepanel_tbl_load->SelectedItem(), 0);
    // The button of the open panel stays at full strength while the others are dimmed to half;
    // closing the panel brings them back.
    EXPECT_FLOAT_EQ(gh_startpanel_btn_loadgame->gAlpha, 1.0f);
    EXPECT_FLOAT_EQ(gh_startpanel_btn_newgame->gAlpha, 0.5f);
    ButtonLoadGamePanel();
    EXPECT_EQ(gh_loadgamepanel->gHidden, 1);
    EXPECT_FLOAT_EQ(gh_startpanel_btn_newgame->gAlpha, 1.0f);
}

TEST_F(StartgameTest, DeletingACareerAsksAndTakesItsSaveAndBackup)
{
    SetUpScreen_StartGame();
    ButtonLoadGamePanel();
    // Answer 0 refuses the question and must leave both files; answer 1 below accepts it.
    SetMessageBoxAnswer(0);
    ButtonDeleteGame();
    EXPECT_TRUE(FileExists(user / "Save/Career.db"));
    EXPECT_TRUE(FileExists(user / "Save/Career.bak"));
    SetMessageBoxAnswer(1);
    ButtonDeleteGame();
    EXPECT_FALSE(FileExists(user / "Save/Career.db"));
    EXPECT_FALSE(FileExists(user / "Save/Career.bak"));
    // The list is filled again after the deletion, which leaves no row to select for the last
    // press.
    EXPECT_EQ(gh_loadgamepanel_tbl_load->CountItems(), 0);
    // Nothing selected: nothing asked, nothing deleted.
    ButtonDeleteGame();
    EXPECT_TRUE(FileExists(user / "Save/QuickMatch.db"));
}

TEST_F(StartgameTest, ACareerIsListedOnceByItsIdentityAndDeleteTakesOnlyItsFiles)
{
    // Career.db and Career.bak of the fixture; a second spelling of that career, a career that has only
    // its backup left, and careers whose names come close.
    WriteSave(user / "Save/career.db", "INSERT INTO gamedata VALUES(1, 2008, 7, 1);");
    ASSERT_TRUE(WriteFileBytes(user / "Save/career.bak", "backup"));
    // This backup is a real database, unlike the others, because the list has to read the date 4
    // March 2010 from it.
    WriteSave(user / "Save/Lost.bak", "INSERT INTO gamedata VALUES(1, 2010, 3, 4);");
    WriteSave(user / "Save/Careers.db", "INSERT INTO gamedata VALUES(1, 2009, 1, 1);");
    WriteSave(user / "Save/Career2.db", "INSERT INTO gamedata VALUES(1, 2009, 1, 1);");
    ASSERT_TRUE(WriteFileBytes(user / "Save/Career2.bak", "backup"));

    std::vector<std::string> names;
    for (const auto& row : ListSavedCareers(user / "Save/")) {
        names.push_back(row.name);
        if (row.name == "Lost") {
            EXPECT_EQ(row.date, "04 Mar 2010");
        }
    }
    // Sorted here without regard to case, so the test doesn't depend on the order of the list. '2'
    // comes before 's', which puts Career2 ahead of Careers.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ToLower(a) < ToLower(b);
    });
    ASSERT_EQ(names.size(), 4u);
    // Either spelling may stand for the pair, so only the lower-case form is compared, here and
    // when the row is picked below.
    EXPECT_EQ(ToLower(names[0]), "career");
    EXPECT_EQ(names[1], "Career2");
    EXPECT_EQ(names[2], "Careers");
    EXPECT_EQ(names[3], "Lost");

    SetUpScreen_StartGame();
    ButtonLoadGamePanel();
    const auto& table = gh_loadgamepanel_tbl_load;
    ASSERT_EQ(table->CountItems(), 4);
    for (int row = 0; row < table->CountItems(); ++row)
        if (ToLower(table->GetText(row, 0)) == "career") table->SelectItem(row);
    SetMessageBoxAnswer(1);
    ButtonDeleteGame();
    auto files = ReadDir(user / "Save");
    std::sort(files.begin(), files.end());
    // Of the 13 files, the four named Career or career with .db or .bak are gone and nine remain.
    // The plain sort puts capitals first, so notes.txt comes last.
    EXPECT_EQ(files, (std::vector<std::string>{"Broken.db", "Career2.bak", "Career2.db", "Careers.db", "Lost.bak",
                                               "NoCareer.db", "QuickMatch.db", "Shouting.DB", "notes.txt"}));
    EXPECT_EQ(table->CountItems(), 3);
}
