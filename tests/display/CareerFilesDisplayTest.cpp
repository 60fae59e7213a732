// The start screen's load list in the real window: a career whose save is lost and only its backup is
// left stands in the list beside a whole one, and loads from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../e2e/CareerFixture.h"
#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/SettingsFiles.h"
#include "data/LoadSave.h"
#include "data/NewCareerWorld.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "platform/Files.h"
#include "screens/NewPlayer.h"
#include "screens/Startgame.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"

// One running career is saved under two names, the second file is renamed to a .bak, and posted
// mouse clicks then pick that row and load it. The folder is arranged before the start screen is
// set up, so the list is checked against its final contents.
TEST(CareerFilesDisplay, ACareerWithOnlyItsBackupStandsInTheLoadListAndLoads)
{
    const char* display = std::getenv("DISPLAY");
    // An unset and an empty DISPLAY both skip, before the program object changes the environment
    // and folder.
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    ASSERT_EQ(StartNewCareer(YoungEnglishMidfielder(1003), "Whole", {"1"}), 0);
    // The new name sends the next save to Lost.db, beside the career started as Whole.
    ASSERT_TRUE(SetCareerSaveName("Lost"));
    ASSERT_EQ(SaveGame(), 1);
    const std::string folder = gUserFolder + "Save/";
    ASSERT_TRUE(RenameExactFile(folder + "Lost.db", folder + "Lost.bak"));

    SetGuiScreen(std::string("startscreen"), 1);
    SetUpScreen_StartGame();
    Passes(3);
    Click(gh_startpanel_btn_loadgame);
    const auto& table = gh_loadgamepanel_tbl_load;
    ASSERT_TRUE(table);
    ASSERT_EQ(table->CountItems(), 2);
    Grab("LoadListBackupOnly.png");
    // The row is found by name, so the list's order does not matter; -1 means not found.
    int lost = -1;
    for (int row = 0; row < table->CountItems(); ++row)
        if (table->GetText(row, 0) == "Lost") lost = row;
    ASSERT_GE(lost, 0);
    table->SelectItem(lost);
    // Click runs three passes after the release, so the checks below see the screen after the
    // button was handled.
    Click(gh_loadgamepanel_btn_loadgame);
    EXPECT_EQ(gSaveName, "Lost");
    EXPECT_NE(CurrentScreenName(), "startscreen");
    Passes(3);
    Grab("LoadedFromBackup.png");
    ShutDown();
}
