// The program's start-up and main loop run for real on the null back-end, in a fresh user data folder, with
// the repository's game folder as the program folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "gui/GuiManager.h"
#include "gui/Screen.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene3D.h"
#include "shell/Draw.h"
#include "shell/KRVGlobe.h"
#include "shell/WindowHome.h"

namespace {

namespace fs = std::filesystem;

// The outcome of the read is not checked here, so a file that could not be read shows up only when
// the caller compares the text.
std::string ReadText(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// Posts the event a window would deliver, so a key passes through the program's own input
// handling. One call is one change of state: a held key is a down event with no up event after it,
// which is how SetUp holds Enter.
void Key(int code, bool down)
{
    TWindowEvent event;
    event.m_Kind = down ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
    event.m_Code = code;
    PostWindowEvent(event);
}

// Compares what the paths lead to, not their spelling, so a symbolic link or a trailing slash in
// one of them does not matter. With the error argument, a path that does not exist gives false
// instead of an exception.
bool SameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// A user's machine: HOME and the documents folder in a temporary folder, the game folder as working folder.
class StartUpTest : public ::testing::Test {
protected:
    // Everything here has to be in place before a test calls StartUp, which takes its folders,
    // graphics driver and held key from it. Tests that need a settings file call WriteSettings in
    // between.
    void SetUp() override
    {
        // Kept before the working folder changes at the end of SetUp, so that TearDown can go back
        // to it.
        m_OldDir = CurrentDir();
        setenv("HOME", m_Home.Path().c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (m_Home / "Documents").c_str(), 1);
        SetLogFilePath(m_Home / "korvane.log");
        SetGraphicsDriver(GRAPHICS_NULL);
        // Cleared before Enter is posted, so that keys left by an earlier test are gone and the
        // new one is not dropped with them.
        ResetInput();
        // Enter held: the settings window goes on with the choices shown.
        Key(KEY_ENTER, true);
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
    }

    // The program is shut down only if its graphics are still open, since some tests call ShutDown
    // themselves and a failed one may never have opened them. The working folder and the log path
    // are moved away here because m_Home is destroyed after this method.
    void TearDown() override
    {
        if (GraphicsOpen()) ShutDown();
        SetLogging(0);
        SetLogFilePath("");
        ResetInput();
        ChangeDir(m_OldDir);
        unsetenv("XDG_DOCUMENTS_DIR");
    }

    // The closing slash belongs to the value: callers append names straight to it, and gUserFolder
    // is compared with it as a whole.
    std::string UserFolder() const { return m_Home / "Documents/Korvane 2010/"; }

    // Has to run before StartUp, and creates the Settings folder first because a fresh home has
    // none. A failed ASSERT in here leaves this helper only; the calling test still goes on,
    // marked as failed.
    void WriteSettings(const std::string& lines)
    {
        ASSERT_TRUE(CreateDir(UserFolder() + "Settings"));
        ASSERT_TRUE(WriteFileBytes(UserFolder() + "Settings/Settings.ini", lines));
    }

    // The test framework builds a new fixture object for each test, so every test starts from an
    // empty home and sees no folders or settings of another.
    TTempFolder m_Home;
    std::string m_OldDir;
};

// No settings file is written beforehand, so the values checked in the globals are the defaults
// that StartUp also has to put into the new file.
TEST_F(StartUpTest, AFreshStartMakesTheUserFoldersAndDefaultSettingsAndShowsTheStartScreen)
{
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(gUserFolder, UserFolder());
    for (const char* folder :
         {"Images", "Images/Clubs", "Images/Clubs/Kits", "Images/Competitions", "Images/Confederations",
          "Images/Nations", "Images/Nations/Kits", "Images/People", "Images/Stadiums", "Images/Screenshots",
          "Images/Temp", "Replays", "Save", "Settings", "Tactics"})
        EXPECT_EQ(FileType(UserFolder() + folder), FILETYPE_DIR) << folder;
    // Compared as a whole, so the order of the keys and the CR LF line ends are part of what is
    // checked.
    EXPECT_EQ(ReadText(UserFolder() + "Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nfullscreen=1\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n");

    EXPECT_EQ(gScreenWidth, 800);
    EXPECT_EQ(gScreenHeight, 600);
    EXPECT_EQ(gFullScreen, 1);
    EXPECT_EQ(gDetail, 1);
    EXPECT_EQ(gDebug, 0);
    EXPECT_EQ(gLanguage, "en");
    // The layouts are 800 wide, so a window of 800 leaves no margin; the 1024 window in the next
    // test gives 112.
    EXPECT_EQ(gOffsetX, 0);
    EXPECT_TRUE(GraphicsOpen());
    EXPECT_EQ(GraphicsWidth(), 800);
    EXPECT_EQ(CurrentScreenName(), "startscreen");
    EXPECT_EQ(gGameDate.Year, 2008);
    EXPECT_EQ(gGameDate.Month, 6);
    EXPECT_EQ(gGameDate.Hour, 12);
    for (const auto& font : gGameFonts) EXPECT_NE(font, nullptr);
    EXPECT_NE(gBackgroundMain, nullptr);
    EXPECT_NE(gBackgroundStable, nullptr);
    for (size_t track = 0; track < 5; ++track) EXPECT_NE(gMusicTracks[track], nullptr) << track;
    EXPECT_NE(gInterfaceSounds[SOUND_CLICK], nullptr);
    EXPECT_FALSE(gCreditLines.empty());

    // Frames are drawn and flipped: the globe's spinning ball in 3D behind the screen's text line.
    long long flips = FlipCount();
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(MainLoopPass());
    EXPECT_EQ(FlipCount(), flips + 3);
    const auto& frame = FlippedDrawCommands();
    ASSERT_FALSE(frame.empty());
    ASSERT_NE(gGlobe, nullptr);
    ASSERT_EQ(ScenePasses().size(), 1u);
    EXPECT_EQ(ScenePasses()[0].m_Camera, gGlobe->camera_globe.get());
    bool ball = false;
    // The scene may draw other entities besides the ball, so the list is searched and no position
    // is assumed.
    for (const auto& drawn : ScenePasses()[0].m_Drawn) ball = ball || drawn.m_Entity == gGlobe->krvball.get();
    EXPECT_TRUE(ball);
    // The globe stands behind this screen, so the loaded main background must not be drawn in the
    // frame.
    for (const auto& command : frame) EXPECT_NE(command.m_Image, gBackgroundMain.get());
    bool text = false;
    for (const auto& command : frame) text = text || command.m_Kind == TDrawCommand::TEXT;
    EXPECT_TRUE(text);
    EXPECT_GT(gMillisecs, -1);

    // The Exit button clears the running flag: the loop ends after that pass.
    gRunning = 0;
    EXPECT_FALSE(MainLoopPass());
    // Called here so that its effect can be checked; TearDown then finds the graphics closed and
    // does not call it again.
    ShutDown();
    EXPECT_FALSE(GraphicsOpen());
}

// Every value written here differs from the defaults except the language, so a setting that was
// not read would show. The debug setting turns on the log that the second half of the test reads.
TEST_F(StartUpTest, DebugSettingsLogTheStartUpAndPlaceTheLayoutsInABiggerWindow)
{
    WriteSettings("screenw=1024\r\nscreenh=768\r\nfullscreen=0\r\nlanguage=en\r\ndetail=0\r\ndebug=1\r\n");
    ASSERT_TRUE(CreateDir(UserFolder() + "Save"));
    // Stands for a new career that was abandoned in an earlier run; start-up has to delete it.
    ASSERT_TRUE(WriteFileBytes(UserFolder() + "Save/NewSaveFile.db", "left over"));
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(gDebug, 1);
    EXPECT_EQ(gFullScreen, 0);
    EXPECT_EQ(gDetail, 0);
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_EQ(GraphicsHeight(), 768);
    EXPECT_FALSE(GraphicsFullScreen());
    // Half of what the window has beyond the 800 x 600 layout: (1024 - 800) / 2 = 112 across and
    // (768 - 600) / 2 = 84 down.
    EXPECT_EQ(gOffsetX, 112);
    EXPECT_EQ(gOffsetY, 84);
    EXPECT_FALSE(FileExists(UserFolder() + "Save/NewSaveFile.db"));

    std::string log = ReadText(m_Home / "korvane.log");
    // The driver depends on the machine that runs the test, so the expected line is chosen after
    // start-up from the driver in use.
    const std::string audio = AudioDriver() == "OpenAL" ? "Using OpenAL" : "Using the Silent audio driver";
    size_t at = 0;
    for (const std::string& line :
         {std::string("Logging started"), std::string("Include Includes"), std::string("Load Language file"),
          std::string("Include DateTime"), std::string("Include Consts"), std::string("Load variable: cnettimeout = 10.0000000"),
          std::string("Load variable: cupdatespersec = 60.0000000"), std::string("Include KRV_Setup"), audio,
          std::string("Load variable: screenw = 1024.00000"), std::string("SetGraphicsMode: 1024 x 768 window"),
          std::string("SetUpCurrencies"), std::string("LoadCredits"), std::string("CreditsLoaded"),
          std::string("Include KRVTypes"), std::string("Include Draw"), std::string("Include Help"),
          std::string("DeleteAbandonedSaveFile"), std::string("SetUpScreen_StartGame"), std::string("Start Main Loop")}) {
        // Each search begins where the last line was found, so a line that was logged too early
        // counts as missing. The added line end means the text has to close its log line, while
        // anything may stand before it.
        size_t found = log.find(line + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
        at = found;
    }

    // Escape on the start screen ends the loop within the pass that sees it.
    ASSERT_TRUE(MainLoopPass());
    // The pass before this one returned true, so it is the key and nothing else that ends the
    // loop.
    Key(KEY_ESCAPE, true);
    EXPECT_FALSE(MainLoopPass());
}

// The output is caught at file descriptor 2, not at the C++ stream, because the sound libraries
// write to standard error themselves.
TEST_F(StartUpTest, TheSoundLibrariesPrintNothingOfTheirOwnAtTheStart)
{
    WriteSettings("screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=1\r\n");
    // Standard error goes to a file while the program starts.
    std::fflush(stderr);
    // A second descriptor for the real standard error, needed to put it back after the start.
    const int saved = ::dup(2);
    const std::string errors = m_Home / "errors.txt";
    FILE* file = std::fopen(errors.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), 2);
    // The result is kept and asserted only once standard error is back. An ASSERT at this point
    // would leave the test with descriptor 2 still pointing at the file, and later messages would
    // be lost in it.
    const bool started = StartUp();
    // Text still buffered has to reach the file before descriptor 2 is switched back, or it would
    // go to the real standard error and be missed.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(file);
    ASSERT_TRUE(started);
    const std::string text = ReadText(errors);
    EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
    // Needs a check of its own, as the text "ALSA lib" does not contain "AL lib".
    EXPECT_EQ(text.find("AL lib"), std::string::npos) << text;
    const std::string log = ReadText(m_Home / "korvane.log");
    const std::string line = AudioDriver() == "OpenAL" ? "Using OpenAL" : "Using the Silent audio driver";
    EXPECT_NE(log.find(line), std::string::npos);
    // The log must not carry the libraries' messages either.
    EXPECT_EQ(log.find("Sound library: "), std::string::npos);
}

TEST_F(StartUpTest, EscapeOnAnotherScreenDoesNotEndTheProgram)
{
    ASSERT_TRUE(StartUp());
    SetGuiScreen(CreateScreen("homescreen", "career"));
    ASSERT_EQ(CurrentScreenName(), "homescreen");
    Key(KEY_ESCAPE, true);
    // Escape stays down over both passes, so an exit that came one pass late would be caught too.
    EXPECT_TRUE(MainLoopPass());
    EXPECT_TRUE(MainLoopPass());
}

TEST_F(StartUpTest, ADisplayThatRefusesFullScreenGetsAWindowOfTheSameSizeAndTheSettingStays)
{
    WriteSettings("screenw=800\r\nscreenh=600\r\nfullscreen=1\r\nlanguage=en\r\ndetail=1\r\ndebug=1\r\n");
    SetFullScreenRefused(true);
    const bool started = StartUp();
    // Switched off before the first ASSERT, since the refusal is not part of the fixture and would
    // otherwise stay on for later tests if this one stopped early.
    SetFullScreenRefused(false);
    ASSERT_TRUE(started);
    EXPECT_TRUE(GraphicsOpen());
    EXPECT_FALSE(GraphicsFullScreen());
    EXPECT_EQ(GraphicsWidth(), 800);
    EXPECT_EQ(GraphicsHeight(), 600);
    // The wish and the result are kept apart: gFullScreen and the settings file still say 1 while
    // the window itself is not full screen, so the next start will try full screen again.
    EXPECT_EQ(gFullScreen, 1);
    EXPECT_NE(ReadText(UserFolder() + "Settings/Settings.ini").find("fullscreen=1"), std::string::npos);
    const std::string log = ReadText(m_Home / "korvane.log");
    EXPECT_NE(log.find("Full screen could not be had; the game goes on in a window of 800 x 600"), std::string::npos);
    EXPECT_EQ(CurrentScreenName(), "startscreen");
}

TEST_F(StartUpTest, WithoutItsStartScreenTheStartLogsOneErrorAndEscapeStillEnds)
{
    // The game folder with a skin that has every panel and no screen.
    TTempFolder folder;
    // The game folder is rebuilt from symbolic links, one for each entry but Skin. Skin is then
    // made as a real folder and filled the same way without Screens, so the repository's own files
    // are not touched.
    for (const auto& entry : fs::directory_iterator(SourcePath("game")))
        if (entry.path().filename() != "Skin") fs::create_symlink(entry.path(), folder / entry.path().filename());
    ASSERT_TRUE(CreateDir(folder / "Skin"));
    for (const auto& entry : fs::directory_iterator(SourcePath("game/Skin")))
        if (entry.path().filename() != "Screens") fs::create_symlink(entry.path(), folder / ("Skin/" + entry.path().filename().string()));
    ASSERT_TRUE(ChangeDir(folder.Path()));
    WriteSettings("screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=1\r\n");

    ASSERT_TRUE(StartUp());
    EXPECT_EQ(CurrentScreenName(), "");
    const std::string log = ReadText(m_Home / "korvane.log");
    const std::string line = "Error: The start screen could not be loaded from the skin";
    EXPECT_NE(log.find(line), std::string::npos);
    // The first and the last place found are the same, so the line occurs exactly once.
    EXPECT_EQ(log.find(line), log.rfind(line));
    // The loop has to run without a screen, and Escape has to work there as it does on the start
    // screen.
    ASSERT_TRUE(MainLoopPass());
    Key(KEY_ESCAPE, true);
    EXPECT_FALSE(MainLoopPass());
}

TEST_F(StartUpTest, AStartScreenLayoutMissingOrDamagedIsNamedOnceAndEscapeEndsTheProgram)
{
    // The empty text stands for a missing layout, as no file is written for it below; the other is
    // XML cut off inside a tag.
    for (const char* layout : {"", "<screen name=\"startscreen\"><panel"}) {
        SCOPED_TRACE(*layout ? "damaged" : "missing");
        // The game folder whose skin has every screen, the settings window's among them, but the start screen.
        TTempFolder folder;
        for (const auto& entry : fs::directory_iterator(SourcePath("game")))
            if (entry.path().filename() != "Skin") fs::create_symlink(entry.path(), folder / entry.path().filename());
        ASSERT_TRUE(CreateDir(folder / "Skin/Screens"));
        for (const auto& entry : fs::directory_iterator(SourcePath("game/Skin")))
            if (entry.path().filename() != "Screens")
                fs::create_symlink(entry.path(), folder / ("Skin/" + entry.path().filename().string()));
        // Screens is linked file by file here, so that startscreen.xml alone can be left out or
        // replaced by a real file in the temporary folder.
        for (const auto& entry : fs::directory_iterator(SourcePath("game/Skin/Screens")))
            if (entry.path().filename() != "startscreen.xml")
                fs::create_symlink(entry.path(), folder / ("Skin/Screens/" + entry.path().filename().string()));
        if (*layout) { ASSERT_TRUE(WriteFileBytes(folder / "Skin/Screens/startscreen.xml", layout)); }
        ASSERT_TRUE(ChangeDir(folder.Path()));
        WriteSettings("screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=1\r\n");
        // Both rounds log to the same file, because m_Home lasts for the whole test. The log is
        // read from this size on, so the line counted once below is this round's own and not the
        // one before.
        const size_t before = ReadText(m_Home / "korvane.log").size();

        ASSERT_TRUE(StartUp());
        // The settings window's panel does not stay behind.
        EXPECT_EQ(CurrentScreenName(), "");
        const std::string log = ReadText(m_Home / "korvane.log").substr(before);
        const std::string line = "The start screen could not be loaded from the skin: Skin/Screens/startscreen.xml";
        EXPECT_NE(log.find(line), std::string::npos) << log.substr(0, 2000);
        EXPECT_EQ(log.find(line), log.rfind(line));
        ASSERT_TRUE(MainLoopPass());
        Key(KEY_ESCAPE, true);
        EXPECT_FALSE(MainLoopPass());
        // From here the round is undone, so that the next one begins as SetUp left things: Escape
        // released, the program shut down, Enter held again and the working folder back in the
        // repository, out of the temporary folder that is deleted at the end of the round.
        Key(KEY_ESCAPE, false);
        ShutDown();
        ResetInput();
        Key(KEY_ENTER, true);
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
    }
}

TEST_F(StartUpTest, AScreenshotThatCannotBeWrittenIsLoggedWithItsReason)
{
    WriteSettings("screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=1\r\n");
    ASSERT_TRUE(StartUp());
    // A file where the screenshot folder should be.
    ASSERT_TRUE(DeleteDir(UserFolder() + "Images/Screenshots", true));
    // With a plain file in the place of the folder, opening a path below it fails with the
    // system's "Not a directory", the reason expected in the log.
    ASSERT_TRUE(WriteFileBytes(UserFolder() + "Images/Screenshots", "not a folder"));
    // Puts the start three seconds back, past the first two seconds in which F5 takes no shot.
    gStartMillis = MilliSecs() - 3000;
    Key(KEY_F5, true);
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(MainLoopPass());
    Key(KEY_F5, false);
    const std::string log = ReadText(m_Home / "korvane.log");
    EXPECT_NE(log.find("Error: Screenshot could not be written: " + UserFolder() + "Images/Screenshots/Screenshot_1.png (Not a directory)"),
              std::string::npos)
        << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
}

TEST_F(StartUpTest, F5WritesTheNextFreeScreenshotAndAHeldKeyNoMoreThanOneInTwoSeconds)
{
    ASSERT_TRUE(StartUp());
    const std::string shots = UserFolder() + "Images/Screenshots/";
    ASSERT_TRUE(WriteFileBytes(shots + "Screenshot_1.png", "x"));
    ASSERT_TRUE(WriteFileBytes(shots + "Screenshot_2.png", "x"));
    ASSERT_TRUE(WriteFileBytes(shots + "Screenshot_5.png", "x"));
    // The first gap counts, not the highest number: with 1, 2 and 5 taken the next is 3, not 6.
    EXPECT_EQ(NextScreenshotPath(), shots + "Screenshot_3.png");

    // Pretend the program has run for three seconds: no shot is taken in the first two.
    gStartMillis = MilliSecs() - 3000;
    Key(KEY_F5, true);
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(MainLoopPass());
    EXPECT_TRUE(FileExists(shots + "Screenshot_3.png"));
    // The files made above hold one byte, so a size over 100 shows that a real picture was
    // written.
    EXPECT_GT(FileSize(shots + "Screenshot_3.png"), 100);
    // F5 was held for three passes within moments of each other, which may give one shot only.
    EXPECT_FALSE(FileExists(shots + "Screenshot_4.png"));

    // Moving the start back again makes the program's running time jump by 2500 ms, more than the
    // two seconds between shots. F5 is still held, so a single pass takes the next one.
    gStartMillis -= 2500;
    ASSERT_TRUE(MainLoopPass());
    EXPECT_TRUE(FileExists(shots + "Screenshot_4.png"));
}

TEST_F(StartUpTest, SaveLocNamesTheUserFolderWithItsBlanksTrimmed)
{
    // A program folder with just the files this start needs, so that Engine.ini can be changed
    // without touching the repository's copy.
    TTempFolder program;
    std::string engine = ReadText(SourcePath("game/Settings/Engine.ini"));
    size_t line = engine.find("SaveLoc=");
    ASSERT_NE(line, std::string::npos);
    // "SaveLoc=" has 8 characters, so the path goes in right after the equals sign. The blanks
    // around it are to be trimmed, while the one inside "My Saves" has to stay.
    engine.insert(line + 8, "  " + (program / "My Saves") + "  ");
    ASSERT_TRUE(CreateDir(program / "Settings"));
    ASSERT_TRUE(CreateDir(program / "Languages"));
    ASSERT_TRUE(WriteFileBytes(program / "Settings/Engine.ini", engine));
    ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), program / "Settings/IntComps.ini"));
    ASSERT_TRUE(CopyFile(SourcePath("game/Languages/KRV2010.blf"), program / "Languages/KRV2010.blf"));
    // The globe cannot start without its atmosphere.
    ASSERT_TRUE(CreateDir(program / "Media/Planet"));
    ASSERT_TRUE(CopyFile(SourcePath("game/Media/Planet/atmoswhite.png"), program / "Media/Planet/atmoswhite.png"));
    ASSERT_TRUE(ChangeDir(program.Path()));

    ASSERT_TRUE(StartUp());
    EXPECT_EQ(gUserFolder, program / "My Saves/");
    EXPECT_TRUE(FileExists(program / "My Saves/Settings/Settings.ini"));
    // The usual place in the documents folder must not be created as well when SaveLoc names
    // another.
    EXPECT_EQ(FileType(m_Home / "Documents/Korvane 2010"), FILETYPE_NONE);
}

// Runs without the fixture, so it keeps and restores the working folder itself.
TEST(ProgramFolder, AWorkingFolderNamedCodeMovesUpAndOneElsewhereFindsTheGameBesideTheProgramFile)
{
    std::string old = CurrentDir();
    TTempFolder root;
    ASSERT_TRUE(CreateDir(root / "game/Settings"));
    ASSERT_TRUE(WriteFileBytes(root / "game/Settings/Engine.ini", "cPort=80\r\n"));
    ASSERT_TRUE(CreateDir(root / "game/MyCodeFolder"));
    ASSERT_TRUE(ChangeDir(root / "game/MyCodeFolder"));
    EXPECT_TRUE(EnterProgramFolder());
    EXPECT_TRUE(SameFolder(CurrentDir(), root / "game"));

    // Nothing here: the test program lies under the repository's build folder, next to game/.
    ASSERT_TRUE(ChangeDir(root.Path()));
    // The temporary root has a game folder of its own, yet the repository's is expected: the
    // search goes by where the test program lies, not by what is below the working folder.
    EXPECT_TRUE(EnterProgramFolder());
    EXPECT_TRUE(SameFolder(CurrentDir(), SourcePath("game")));
    ChangeDir(old);
}

TEST(ProgramFolderDeathTest, AUserFolderThatCannotBeUsedEndsWithError1NamingTheCause)
{
    // In this style the child process starts the test program afresh and runs this test up to the
    // death statement, instead of going on from a fork of a process that may have threads. The
    // preparation before the statement therefore runs in the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The preparation is a plain function pointer, so its lambdas cannot capture and get the home
    // folder as an argument. The message is a regular expression matched against the child's
    // standard error, hence the escaped brackets and dots.
    struct TCase {
        const char* what;
        void (*prepare)(const TTempFolder& home);
        const char* documents;
        const char* message;
    };
    const TCase cases[] = {
        {"a file where the folder goes",
         [](const TTempFolder& home) { ASSERT_TRUE(WriteFileBytes(home / "blocker", "a file, not a folder")); },
         "blocker/Documents",
         "Error 1: Unable to create save folder .*blocker/Documents.* \\(Not a directory\\)\\. Please go to "},
        {"a folder where Settings.ini goes",
         [](const TTempFolder& home) { ASSERT_TRUE(CreateDir(home / "Documents/Korvane 2010/Settings/Settings.ini")); },
         "Documents", "Error 1: .*Settings/Settings\\.ini is a folder, not a settings file\\. Please go to "},
    };
    for (const TCase& c : cases) {
        TTempFolder home;
        c.prepare(home);
        std::string old = CurrentDir();
        // The environment, graphics driver and working folder are set inside the statement, so
        // they change in the child that exits and not in the process running the other tests.
        EXPECT_EXIT(
            {
                setenv("HOME", home.Path().c_str(), 1);
                setenv("XDG_DOCUMENTS_DIR", (home / c.documents).c_str(), 1);
                SetGraphicsDriver(GRAPHICS_NULL);
                ChangeDir(SourcePath("game"));
                StartUp();
            },
            ::testing::ExitedWithCode(EXIT_FAILURE), c.message)
            << c.what;
        ChangeDir(old);
    }
}

// A top wage with the length and the last entry expected of the list; the entry is text because
// the list holds strings.
struct TWageCase {
    float m_TopWage;
    size_t m_Count;
    const char* m_Last;
};

TEST(WageLists, TheWageListEndsAtTheTopWage)
{
    // The list closes with the top wage even when that is not one of its steps: 50000 gives 19
    // entries, 55000 adds itself as the 20th, and 60000 also gives 20, so 55000 is not among its
    // entries.
    for (TWageCase wage : {TWageCase{500000, 33, "500000"}, TWageCase{50000, 19, "50000"},
                           TWageCase{55000, 20, "55000"}, TWageCase{60000, 20, "60000"}}) {
        cTopWage = wage.m_TopWage;
        // Called once per case in the same process, and the expected length falls from 33 to 19,
        // so the list has to be rebuilt each time and not added to.
        SetUpWageLists();
        EXPECT_EQ(gWageList.size(), wage.m_Count) << wage.m_TopWage;
        EXPECT_EQ(gWageList.back(), wage.m_Last) << wage.m_TopWage;
        EXPECT_EQ(gWageList.front(), "100");
    }
    EXPECT_EQ(gBonusList.size(), 19u);
    EXPECT_EQ(gBonusList.front(), "10");
    EXPECT_EQ(gBonusList.back(), "5000");
    // cTopWage is shared by the whole program, so the last case's 60000 must not stay for later
    // tests.
    cTopWage = 500000;
}

} // namespace
