// The start screen's quick-match and replays panels in the real window on the small world: the quick-match
// panel opened, its sides filled and one side made a national team; the replays panel listing a stored replay;
// no career save touched. Frames are written to build/screens/<name>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <map>

#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "platform/Files.h"
#include "shell/EventDispatch.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

// The bytes of every .db of the save folder but the quick-match database, by name.
std::map<std::string, size_t> CareerSaveDigests()
{
    std::map<std::string, size_t> digests;
    const std::string folder = gUserFolder + "Save/";
    for (const std::string& entry : ReadDir(folder)) {
        if (entry == "QuickMatch.db" || entry.size() < 3 || entry.compare(entry.size() - 3, 3, ".db") != 0) continue;
        std::string bytes;
        if (ReadFileBytes(folder + entry, bytes)) digests[entry] = std::hash<std::string>{}(bytes);
    }
    return digests;
}

TEST(QuickMatchDisplay, TheQuickMatchPanelFillsBothSidesAndTheReplaysPanelListsAStoredReplay)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    std::filesystem::create_directories(BinaryPath("screens"));
    Passes(3);
    ASSERT_EQ(CurrentScreenName(), "startscreen");
    // A career beside the quick match, whose file must not change.
    CreateDir(gUserFolder + "Save");
    ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, gUserFolder + "Save/Hadley.db"));
    const auto before = CareerSaveDigests();
    ASSERT_EQ(before.size(), 1u);

    Click(gh_startpanel_btn_quickmatch);
    EXPECT_TRUE(FileExists(gUserFolder + "Save/QuickMatch.db"));
    ASSERT_GT(gh_quickmatchpanel_cmb_nation1->CountItems(), 0);
    EXPECT_GE(gh_quickmatchpanel_cmb_club1->SelectedItem(), 0);
    EXPECT_GE(gh_quickmatchpanel_cmb_club2->SelectedItem(), 0);
    Click(gh_quickmatchpanel_btn_intclub2);
    EXPECT_EQ(gQuickMatchNational2, 1);
    EXPECT_EQ(gh_quickmatchpanel_btn_intclub2->gLabel->GetText(), GetLocaleText("International"));
    Passes(3);
    Grab("QuickMatchPanel.png");
    Click(gh_quickmatchpanel_btn_intclub2);
    EXPECT_EQ(gQuickMatchNational2, 0);

    // A stored replay and a file cut short beside it.
    CreateDir(gUserFolder + "Replays");
    std::string replay = "Replay\r\nLanggate\r\nHadley Town\r\n";
    for (int score : {2, 1})
        for (int shift = 0; shift < 32; shift += 8) replay.push_back(char((unsigned(score) >> shift) & 0xFF));
    ASSERT_TRUE(WriteFileBytes(gUserFolder + "Replays/Langgate_1.rep", replay + "frames"));
    ASSERT_TRUE(WriteFileBytes(gUserFolder + "Replays/Broken_1.rep", replay.substr(0, 12)));
    Click(gh_startpanel_btn_replays);
    const auto& table = gh_replayspanel_tbl_replays;
    ASSERT_EQ(table->CountItems(), 1);
    EXPECT_EQ(table->GetText(0, 2), "2-1");
    Passes(3);
    Grab("ReplaysPanel.png");
    Click(gh_startpanel_btn_replays);

    EXPECT_EQ(CareerSaveDigests(), before);
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
}

} // namespace
