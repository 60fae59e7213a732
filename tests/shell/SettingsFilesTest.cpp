// Settings files: key matching, the last line winning, clamping, the log lines, the default Settings.ini and
// the credits.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "base/SettingsFiles.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// A user folder of its own and a log that the test can read.
class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder ends in a slash because file paths are made by appending straight to it, as
        // in gUserFolder + "Settings/Test.ini".
        gUserFolder = m_Folder.Path() + "/";
        ASSERT_TRUE(CreateDir(m_Folder / "Settings"));
        SetLogFilePath(m_Folder / "test.log");
        // Each entry is cut at its line end so that Logged can compare whole lines. Without a line
        // end, find gives npos and substr keeps the full text.
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find("\r\n"))); });
    }
    void TearDown() override
    {
        SetLogging(0);
        SetLogFilePath("");
        gUserFolder.clear();
    }
    // Each call overwrites the same Test.ini, so a case never sees lines from the one before. The
    // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    std::string Settings(const std::string& content)
    {
        std::string path = gUserFolder + "Settings/Test.ini";
        EXPECT_TRUE(WriteFileBytes(path, content));
        return path;
    }
    // The whole line has to be equal; a part of it is not enough.
    bool Logged(const std::string& line) const
    {
        return std::find(m_Log.begin(), m_Log.end(), line) != m_Log.end();
    }

    TTempFolder m_Folder;
    std::vector<std::string> m_Log;
};

} // namespace

TEST_F(SettingsFilesTest, NumbersFollowTheMatchingAndClampingRules)
{
    struct Case {
        const char* content;
        const char* key;
        float min, max, expected;
    };
    // One character after the key is dropped as the separator and the rest is read as a number, 0
    // if it does not start with one. "screenw = 1024" leaves "= 1024" and "screenwidth=1024"
    // leaves "dth=1024", so both read 0 and are raised to 800. Limits come last: "abc" gives 0
    // within 0 to 100 but 5 within 5 to 10.
    const Case cases[] = {
        {"screenw=1024\r\nscreenw=1280\r\n", "screenw", 800, 10000, 1280},  // the last match wins
        {"SCREENW=1024\r\n", "screenw", 800, 10000, 1024},
        {"ScreenW=1024\r\n", "SCREENW", 800, 10000, 1024},
        {"screenw = 1024\r\n", "screenw", 800, 10000, 800},                // the blank is the separator
        {" screenw=1024\r\n", "screenw", 800, 10000, 800},                 // a leading blank never matches
        {"screenwidth=1024\r\n", "screenw", 800, 10000, 800},              // matched as a prefix, reads 0
        {"screenw:1024", "screenw", 800, 10000, 1024},                     // any separator, no line end
        {"cGameSpeed=500\n", "cGameSpeed", 10, 100, 100},
        {"cPort=abc\n", "cPort", 0, 100, 0},
        {"cPort=abc\n", "cPort", 5, 10, 5},
        {"cChancelow=12.9x\n", "cChancelow", 10, 10000, 12.9f},
        {"x=  -2.5e1\n", "x", -100, 100, -25},
        {"x=1e99\n", "x", 0, 7, 7},
        {"x\n", "x", -1, 1, 0},
        {"'comment\r\nother=3\r\n", "debug", 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Settings runs while the arguments are evaluated, so the file is on disk before
        // LoadVariable opens it.
        EXPECT_FLOAT_EQ(LoadVariable(Settings(c.content), c.key, c.min, c.max), c.expected)
            << c.content << " key " << c.key;
    }
}

TEST_F(SettingsFilesTest, AMissingKeyIsLoggedAndReadsZeroClamped)
{
    std::string path = Settings("screenw=1024\r\n");
    // The key is logged in lower case however the caller spells it. A missing key counts as 0,
    // which stays 0 within 0 to 1 but becomes 600 for screenh below.
    EXPECT_EQ(LoadVariable(path, "Debug", 0, 1), 0.0f);
    EXPECT_TRUE(Logged("Could not load variable: debug"));
    EXPECT_TRUE(Logged("Load variable: debug = 0.00000000"));

    EXPECT_EQ(LoadVariable(path, "screenh", 600, 10000), 600.0f);
    // Logged numbers carry nine digits in all, so the count of decimals depends on the size:
    // 0.00000000, 600.000000, 99999.0000.
    EXPECT_TRUE(Logged("Load variable: screenh = 600.000000"));
}

TEST_F(SettingsFilesTest, AValueOutOfRangeIsLoggedWhenItIsLimited)
{
    std::string path = Settings("screenw=99999\r\nscreenh=700\r\ndebug=-3\r\n");
    EXPECT_EQ(LoadVariable(path, "screenw", 800, 10000), 10000.0f);
    EXPECT_EQ(LoadVariable(path, "screenh", 600, 10000), 700.0f);
    EXPECT_EQ(LoadVariable(path, "debug", 0, 1), 0.0f);
    // Two of the three values are limited, 99999 down to 10000 and -3 up to 0. The 700 lies within
    // its range and must not add a line.
    EXPECT_EQ(std::count_if(m_Log.begin(), m_Log.end(),
                            [](const std::string& line) { return line.starts_with("Error: Setting out of range: "); }),
              2);
    EXPECT_TRUE(Logged("Error: Setting out of range: screenw = 99999.0000 in " + path + ", limited to 800.000000..10000.0000"));
}

TEST_F(SettingsFilesTest, AMissingFileReadsAsEmptyForNumbers)
{
    std::string path = gUserFolder + "Settings/Missing.ini";
    // For numbers a missing file is no reason to stop: the value is 0 raised to the lower limit of
    // 10, and both the file and the key are reported in the log.
    EXPECT_EQ(LoadVariable(path, "cUpdatesPerSec", 10, 1000), 10.0f);
    EXPECT_TRUE(Logged("Could not open file: " + path + ": cupdatespersec"));
    EXPECT_TRUE(Logged("Could not load variable: cupdatespersec"));
}

// A file read again is read as it stands then: rewritten in place with the same length, or gone.
TEST_F(SettingsFilesTest, AFileChangedBetweenReadsIsReadAsItIsNow)
{
    const std::string path = Settings("cGameSpeed=3\r\nStadium=a.b3d\r\n");
    EXPECT_EQ(LoadVariable(path, "cGameSpeed", 1, 10), 3.0f);
    EXPECT_EQ(LoadVariableStringQuiet(path, "stadium"), "a.b3d");
    // The new content is as long as the old one, so a reader that kept the text and compared only
    // file sizes would still answer 3 and "a.b3d".
    Settings("cGameSpeed=7\r\nStadium=b.b3d\r\n");
    EXPECT_EQ(LoadVariable(path, "cGameSpeed", 1, 10), 7.0f);
    EXPECT_EQ(LoadVariableStringQuiet(path, "stadium"), "b.b3d");
    ASSERT_TRUE(DeleteFile(path));
    EXPECT_EQ(LoadVariable(path, "cGameSpeed", 1, 10), 1.0f);
    EXPECT_TRUE(Logged("Could not open file: " + path + ": cgamespeed"));
}

TEST_F(SettingsFilesTest, TextValuesComeBackInLowerCase)
{
    std::string path = Settings("Language=DE\r\nStadium=Media/Stadium/Arena.B3D\r\n");
    EXPECT_EQ(LoadVariableStringQuiet(path, "language"), "de");
    // The quiet reader gives an empty string for a key that is not there, while LoadVariableString
    // ends the program in that case.
    EXPECT_EQ(LoadVariableStringQuiet(path, "SaveLoc"), "");
    EXPECT_EQ(LoadVariableString(path, "Stadium"), "media/stadium/arena.b3d");
    EXPECT_TRUE(Logged("stadium:media/stadium/arena.b3d"));
}

TEST_F(SettingsFilesTest, AFolderNameCanBeReadWithItsLetterCaseKept)
{
    std::string path = Settings("saveloc=/home/Ann/My Saves\r\n");
    // The third argument keeps the case of the value only; the key is still matched without regard
    // to case, "SaveLoc" against "saveloc". The blank inside the folder name belongs to the value.
    EXPECT_EQ(LoadVariableStringQuiet(path, "SaveLoc", true), "/home/Ann/My Saves");
    EXPECT_EQ(LoadVariableStringQuiet(path, "SaveLoc"), "/home/ann/my saves");
}

TEST_F(SettingsFilesTest, TheTextReadersEndTheProgramOnAMissingFileOrKey)
{
    std::string missing = gUserFolder + "Settings/Missing.ini";
    // EXPECT_EXIT runs the call in a child process, so the exit with code 255 does not end the
    // test run. The pattern is matched against what the child writes to stderr.
    EXPECT_EXIT(LoadVariableString(missing, "Stadium"), ::testing::ExitedWithCode(255),
                "Could not open file: .*Missing.ini");
    EXPECT_EXIT(LoadVariableStringQuiet(missing, "SaveLoc"), ::testing::ExitedWithCode(255), "Could not open file: ");
    std::string path = Settings("SeatSurface=seats.png\r\n");
    EXPECT_EXIT(LoadVariableString(path, "FlagSurface"), ::testing::ExitedWithCode(255),
                "Could not load variable: flagsurface");
}

TEST_F(SettingsFilesTest, TheDefaultSettingsFileHoldsTheSixDefaultLinesAndReadsBack)
{
    WriteDefaultSettingsFile();
    std::string path = gUserFolder + "Settings/Settings.ini";
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    // The bytes are compared as a whole, which fixes the order of the lines and their CR LF ends
    // as well as the values.
    EXPECT_EQ(bytes, "screenw=800\r\nscreenh=600\r\nfullscreen=1\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n");
    EXPECT_EQ(LoadVariable(path, "screenw", 800, 10000), 800.0f);
    EXPECT_EQ(LoadVariable(path, "fullscreen", 0, 1), 1.0f);
    EXPECT_EQ(LoadVariableStringQuiet(path, "language"), "en");
}

TEST_F(SettingsFilesTest, NoDefaultSettingsFileIsWrittenWhereItsFolderIsMissing)
{
    // SetUp made this folder, so it has to be removed first. The writer must neither create it
    // again nor end the program.
    ASSERT_TRUE(DeleteDir(gUserFolder + "Settings"));
    WriteDefaultSettingsFile();
    EXPECT_FALSE(FileExists(gUserFolder + "Settings/Settings.ini"));
}

TEST_F(SettingsFilesTest, TheCreditsAreReadLineByLineWithTheirEmptyLines)
{
    gCreditLines.clear();
    LoadCredits();
    // This is an ASSERT because front() and the index below would read outside a list that came
    // back too short.
    ASSERT_GT(gCreditLines.size(), 3u);
    EXPECT_EQ(gCreditLines.front(), "Korvane 2010");
    EXPECT_EQ(gCreditLines[1], "");
    EXPECT_TRUE(Logged("LoadCredits"));
    EXPECT_TRUE(Logged("CreditsLoaded"));
    gCreditLines.clear();
}

TEST_F(SettingsFilesTest, PathsOutsideTheProgramAndUserFoldersAreTakenInsideTheProgramFolder)
{
    std::string previous = CurrentDir();
    // The program folder is the working folder at the time of the call. The plain path, the one
    // with a leading slash and the full path must all lead to this one file and its value of 12.
    ASSERT_TRUE(CreateDir(m_Folder / "Program/Settings"));
    ASSERT_TRUE(WriteFileBytes(m_Folder / "Program/Settings/Engine.ini", "cMaxLeagues=12\r\n"));
    ASSERT_TRUE(ChangeDir(m_Folder / "Program"));
    EXPECT_EQ(LoadVariable("Settings/Engine.ini", "cMaxLeagues", 1, 50), 12.0f);
    EXPECT_EQ(LoadVariable("/Settings/Engine.ini", "cMaxLeagues", 1, 50), 12.0f);
    EXPECT_EQ(LoadVariable(m_Folder / "Program/Settings/Engine.ini", "cMaxLeagues", 1, 50), 12.0f);
    // TearDown of this fixture does not restore the working folder, so the test has to go back by
    // itself before m_Folder is destroyed.
    ASSERT_TRUE(ChangeDir(previous));
}

TEST_F(SettingsFilesTest, TheGamesEngineIniGivesEveryStartUpKeyWithinItsRange)
{
    std::string previous = CurrentDir();
    ASSERT_TRUE(ChangeDir(SourcePath("game")));
    struct Key {
        const char* name;
        float min, max;
    };
    const Key keys[] = {
        {"cNetTimeOut", 1, 30},        {"cPort", 0, 100000000},     {"cUpdatesPerSec", 10, 1000},
        {"cGameSpeed", 10, 100},       {"cYellowCardFreq", 100, 1000}, {"cTimeSpend", 10, 100},
        {"cTopWage", 50000, 500000},   {"gOnlyCheckFixtures", 0, 1}, {"cMaxLeagues", 1, 50},
        {"cSetUpAsia", 1, 12},         {"cSetUpAfrica", 1, 12},     {"cSetUpNorthAmerica", 1, 12},
        {"cSetUpSouthAmerica", 1, 12}, {"cSetUpOceania", 1, 12},    {"cSetUpEurope", 1, 12},
    };
    // The returned values are not used here; what counts is the log, where the loop at the end
    // finds any key that could not be loaded.
    for (const Key& key : keys) LoadVariable("Settings/Engine.ini", key.name, key.min, key.max);
    EXPECT_EQ(LoadVariable("Settings/Engine.ini", "cTopWage", 50000, 500000), 500000.0f);
    EXPECT_EQ(LoadVariableStringQuiet("Settings/Engine.ini", "SaveLoc"), "");
    EXPECT_EQ(LoadVariableStringQuiet("Settings/Engine.ini", "cProxy"), "");
    ASSERT_TRUE(ChangeDir(previous));
    for (const std::string& line : m_Log) EXPECT_EQ(line.find("Could not"), std::string::npos) << line;
}
