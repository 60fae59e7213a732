// The start screen's quick-match and replays panels in the real window on the small world: the quick-match
// panel opened, its sides filled and one side made a national team; the replays panel listing a stored replay;
// a quick match played with a replay saved in it, the replay listed, viewed with its camera keys, left and
// deleted; no career save touched; Human/Computer on a quick match's kit screen. Frames are written to build/screens/<name>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <map>

#include "DisplayInput.h"
#include "DisplayProgram.h"
#include "MatchPlay.h"
#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "data/FixtureData.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/ReplayFile.h"
#include "match/TBall.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Notify.h"
#include "players/TPlayer.h"
#include "screens/QuickMatch.h"
#include "shell/ScreenSwitching.h"
#include "shell/EventDispatch.h"
#include "shell/GadgetHandles.h"
#include "base/MessageBox.h"
#include "shell/MessageBox.h"
#include "shell/WindowHome.h"

namespace {

const bool gDriverPinned = [] {
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

// A new database's lob key: C.
constexpr int kLobKey = 67;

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
    // Closed and opened again, the panel reads the saved file and lists the same nations.
    const int nations = gh_quickmatchpanel_cmb_nation1->CountItems();
    const auto built = std::filesystem::last_write_time(gUserFolder + "Save/QuickMatch.db");
    Click(gh_startpanel_btn_quickmatch);
    Click(gh_startpanel_btn_quickmatch);
    EXPECT_EQ(std::filesystem::last_write_time(gUserFolder + "Save/QuickMatch.db"), built) << "reused, not rebuilt";
    EXPECT_EQ(gh_quickmatchpanel_cmb_nation1->CountItems(), nations);
    EXPECT_GT(gh_quickmatchpanel_cmb_club1->CountItems(), 0);
    Passes(3);
    Grab("QuickMatchPanelReused.png");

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

// Steps of a quick match after its kick-off before its replay is saved and the match is left.
constexpr int kStepsBeforeSave = 150;

TEST(QuickMatchDisplay, AReplaySavedInAQuickMatchIsListedViewedLeftWithEscapeAndDeleted)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    SetNotifyWindows(false);
    std::filesystem::create_directories(BinaryPath("screens"));
    Passes(3);
    CreateDir(gUserFolder + "Save");
    ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, gUserFolder + "Save/Hadley.db"));
    const auto before = CareerSaveDigests();

    Click(gh_startpanel_btn_quickmatch);
    ASSERT_GT(gh_quickmatchpanel_cmb_club1->CountItems(), 1);
    // Two different clubs of one division.
    gh_quickmatchpanel_cmb_nation2->SelectItem(gh_quickmatchpanel_cmb_nation1->SelectedItem());
    UpdateQuickDivisionCmb2(0);
    gh_quickmatchpanel_cmb_club2->SelectItem(1);
    Passes(1);

    // One fixed step a pass; the match is watched, a replay saved in it, and the match left.
    int64_t now = MilliSecs();
    SetMatchClock([&now] { return now; });
    struct TSeen {
        int steps = 0, inPlay = 0, kickedAt = 0, home = 0, away = 0, localTeam = 0, level = -1, matchType = 0;
        std::string replay;
        bool left = false;
    } seen;
    SetModalPassHook([&] {
        now += gUpdateStepMs;
        PressPlayOnMatchScreens();
        if (!gMatchEngine || seen.left || gMatchEngine->matchstatus != 2) return;
        TMatchEngine& e = *gMatchEngine;
        ++seen.steps;
        // The user's kick-off waits for his key: his player plays the ball up field at once instead.
        const TBallPtr ball = TBall::SelectActiveBall();
        if (seen.inPlay == 0 && e.localPlayer && ball) {
            e.PlayStatus = 1;
            e.localPlayer->m_kickdirection = 0;
            e.localPlayer->m_kicktype = 1;
            e.localPlayer->m_kickpower = 60;
            ball->Kick(*e.localPlayer, 1, 0);
            seen.kickedAt = seen.steps;
        }
        if (e.PlayStatus == 1) ++seen.inPlay;
        if (seen.inPlay == 0 || seen.steps - seen.kickedAt < kStepsBeforeSave) return;
        seen.home = e.fixture->m_HomeTeam;
        seen.away = e.fixture->m_AwayTeam;
        seen.level = e.fixture->m_Level;
        seen.matchType = e.fixture->m_MatchType;
        seen.localTeam = e.localPlayer ? e.localPlayer->m_team : 0;
        seen.replay = TReplay::CreateReplay();
        seen.left = true;
        QuitMatchButton();
    });
    Click(gh_quickmatchpanel_btn_quickmatchplay);
    SetModalPassHook(nullptr);
    ASSERT_TRUE(seen.left) << "the quick match ran";
    EXPECT_GT(seen.inPlay, 10) << "the ball was in play";
    EXPECT_EQ(seen.matchType, 3);
    EXPECT_EQ(seen.level, 0) << "club against club";
    EXPECT_NE(seen.home, seen.away);
    EXPECT_EQ(seen.localTeam, 1) << "the user steers the home side";
    ASSERT_FALSE(seen.replay.empty());
    EXPECT_EQ(gMatchEngine, nullptr);
    Passes(2);
    ASSERT_EQ(CurrentScreenName(), "startscreen");

    // A file whose header reads but whose frames are broken is listed, and refused when opened.
    std::string stored;
    ASSERT_TRUE(ReadFileBytes(gUserFolder + "Replays/" + seen.replay, stored));
    // Its match type, the fourth number after the three name lines, made 99.
    size_t numbers = 0;
    for (int line = 0; line < 3; ++line) numbers = stored.find('\n', numbers) + 1;
    std::string broken = stored;
    broken[numbers + 12] = char(99);
    ASSERT_TRUE(WriteFileBytes(gUserFolder + "Replays/ZBroken.rep", broken));
    Click(gh_startpanel_btn_replays);
    const auto& table = gh_replayspanel_tbl_replays;
    ASSERT_EQ(table->CountItems(), 2);
    EXPECT_EQ(table->GetText(0, 0) + ".rep", seen.replay);
    EXPECT_NE(table->GetText(0, 1).find(" "), std::string::npos);
    EXPECT_EQ(table->GetText(0, 2), "0-0");
    table->SelectItem(1);
    Passes(1);
    Click(gh_replayspanel_btn_loadreplay);
    EXPECT_EQ(gMatchEngine, nullptr) << "a refused file is not viewed";
    Passes(2);
    EXPECT_EQ(CurrentScreenName(), "startscreen");

    // The stored replay plays in the viewer at the real clock's pace: the ball moves from frame to frame until
    // Escape.
    SetMatchClock(nullptr);
    Click(gh_startpanel_btn_replays);
    table->SelectItem(0);
    Passes(1);
    struct TViewed {
        int passes = 0, status = 0;
        float firstZ = 0, lastZ = 0, turnedFrom = 0, turnedTo = 0;
        bool escaped = false;
        std::string screen;
    } viewed;
    const auto key = [](TWindowEvent::TKind kind, int code) {
        TWindowEvent event;
        event.m_Kind = kind;
        event.m_Code = code;
        PostWindowEvent(event);
    };
    SetModalPassHook([&] {
        if (!gMatchEngine) return;
        const TBallPtr ball = TBall::SelectActiveBall();
        ++viewed.passes;
        // The pointer at the window's centre: with a mouse as the device, it is the stick, and left of the
        // centre (where the Play button was) it plays the replay backward.
        if (viewed.passes == 1) Mouse(TWindowEvent::MOUSEMOVE, 400, 300);
        if (viewed.passes == 2 && ball) viewed.firstZ = ball->GetZ();
        // Lob held with the stick right turns the replay camera (and holds the playback still).
        if (viewed.passes == 61) {
            viewed.turnedFrom = gMatchEngine->replaycamdirection;
            key(TWindowEvent::KEYDOWN, kLobKey);
            key(TWindowEvent::KEYDOWN, KEY_RIGHT);
        }
        if (viewed.passes == 68) {
            viewed.turnedTo = gMatchEngine->replaycamdirection;
            key(TWindowEvent::KEYUP, kLobKey);
            key(TWindowEvent::KEYUP, KEY_RIGHT);
        }
        if (viewed.passes == 60) {
            viewed.status = gMatchEngine->matchstatus;
            if (ball) viewed.lastZ = ball->GetZ();
            viewed.screen = CurrentScreenName();
            const std::string path = BinaryPath("screens/ReplayViewer.png");
            GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
                if (pixmap) SavePixmapPNG(*pixmap, path, 5);
            });
        }
        if (viewed.passes == 70 && !viewed.escaped) {
            viewed.escaped = true;
            TWindowEvent escape;
            escape.m_Code = KEY_ESCAPE;
            PostWindowEvent(escape);
            escape.m_Kind = TWindowEvent::KEYUP;
            PostWindowEvent(escape);
        }
        // A viewer that does not leave fails here rather than hanging.
        if (viewed.passes > 400) gMatchEngine->matchstatus = 0;
    });
    Click(gh_replayspanel_btn_loadreplay);
    SetModalPassHook(nullptr);
    EXPECT_EQ(viewed.status, 7);
    EXPECT_EQ(viewed.screen, "matchreplayscreen");
    EXPECT_NE(viewed.firstZ, viewed.lastZ) << "the ball moves in the replay";
    EXPECT_NE(viewed.turnedTo, viewed.turnedFrom) << "the camera keys turn the replay camera";
    EXPECT_TRUE(viewed.escaped);
    EXPECT_LE(viewed.passes, 80) << "Escape left the viewer";
    EXPECT_EQ(gMatchEngine, nullptr);
    Passes(2);
    EXPECT_EQ(CurrentScreenName(), "startscreen");
    EXPECT_NE(LoadPixmap(BinaryPath("screens/ReplayViewer.png")), nullptr);

    // Delete asks, and removes the file the row shows.
    Click(gh_startpanel_btn_replays);
    ASSERT_EQ(table->CountItems(), 2);
    table->SelectItem(0);
    Passes(1);
    Click(gh_replayspanel_btn_delreplay);
    EXPECT_FALSE(FileExists(gUserFolder + "Replays/" + seen.replay));
    EXPECT_TRUE(FileExists(gUserFolder + "Replays/ZBroken.rep"));
    EXPECT_EQ(table->CountItems(), 1);

    EXPECT_EQ(CareerSaveDigests(), before) << "no career save touched";
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
}

// The kit screen of a quick match: Human/Computer of the away side gives the user that side, and of the side he
// has leaves both to the computer.
TEST(QuickMatchDisplay, HumanOrComputerOnTheKitScreenMovesTheUserToTheOtherSideOrLeavesBothToTheComputer)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    TDisplayProgram program;
    ASSERT_TRUE(program.StartUpPastSettings());
    SetMessageBoxAnswer(1);
    SetNotifyWindows(false);
    Passes(3);
    Click(gh_startpanel_btn_quickmatch);
    ASSERT_GT(gh_quickmatchpanel_cmb_club1->CountItems(), 1);
    gh_quickmatchpanel_cmb_nation2->SelectItem(gh_quickmatchpanel_cmb_nation1->SelectedItem());
    UpdateQuickDivisionCmb2(0);
    gh_quickmatchpanel_cmb_club2->SelectItem(1);
    Passes(1);

    struct TCase {
        const char* name;
        const vex_TButtonPtr* button;
        int controlled;  // the side the user steers, 0 for neither
    };
    const TCase cases[] = {{"the away side's button", &gh_kitselectpanel_btn_controls2, 2},
                           {"the user's own side's button", &gh_kitselectpanel_btn_controls1, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t now = MilliSecs();
        SetMatchClock([&now] { return now; });
        int kitPasses = 0, running = 0, localTeam = -1;
        std::string caption1, caption2;
        SetModalPassHook([&] {
            now += gUpdateStepMs;
            if (!gMatchEngine) return;
            TMatchEngine& e = *gMatchEngine;
            if (e.matchstatus == 9) {
                const vex_TButtonPtr& button = *c.button;
                const int x = button->AbsoluteX() + int(button->gW) / 2, y = button->AbsoluteY() + int(button->gH) / 2;
                const int pass = kitPasses++;
                if (pass == 2) Mouse(TWindowEvent::MOUSEMOVE, x, y);
                if (pass == 4) Mouse(TWindowEvent::MOUSEDOWN, x, y);
                if (pass == 6) Mouse(TWindowEvent::MOUSEUP, x, y);
                if (pass < 12) return;
                caption1 = gh_kitselectpanel_btn_controls1->gLabel->GetText();
                caption2 = gh_kitselectpanel_btn_controls2->gLabel->GetText();
            }
            if (e.matchstatus != 2) return PressPlayOnMatchScreens();
            if (++running == 5) {
                localTeam = e.localPlayer ? e.localPlayer->m_team : 0;
                QuitMatchButton();
            }
        });
        Click(gh_quickmatchpanel_btn_quickmatchplay);
        SetModalPassHook(nullptr);
        SetMatchClock(nullptr);
        EXPECT_EQ(localTeam, c.controlled);
        EXPECT_EQ(caption1, c.controlled == 1 ? "Human" : "Computer");
        EXPECT_EQ(caption2, c.controlled == 2 ? "Human" : "Computer");
        EXPECT_EQ(gMatchEngine, nullptr);
        Passes(2);
        ASSERT_EQ(CurrentScreenName(), "startscreen");
        if (gh_quickmatchpanel->gHidden) Click(gh_startpanel_btn_quickmatch);
    }
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    ShutDown();
}

} // namespace
