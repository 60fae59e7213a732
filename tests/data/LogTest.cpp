// The log file: line format, flags, the notify box, logging on and off, and the line callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// Drives the process-wide logger through its path, its on/off switch and single writes, then
// compares byte for byte what reached the file, stdout, stderr and the callback. The logger's
// state outlives a test, so the fixture switches logging off and sets the path both before and
// after each one. Every test gets its own temporary folder, and the file is often read back while
// logging is still on.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLogging(0);
        SetLogFilePath(m_Folder / "korvane.log");
    }
    void TearDown() override
    {
        // Several tests end with logging on, and stopping writes a last line. It has to stop while
        // the path still points into the temporary folder.
        SetLogging(0);
        SetLogFilePath("");
    }
    std::string LogText() const
    {
        std::string bytes;
        ReadFileBytes(m_Folder / "korvane.log", bytes);
        return bytes;
    }
    bool LogExists() const { return FileExists(m_Folder / "korvane.log"); }

    TTempFolder m_Folder;
};

} // namespace

TEST_F(LogTest, WithLoggingOffNothingIsWrittenAndNoFileOrBoxAppears)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    SetLogging(0);
    EXPECT_EQ(WriteLog("Quiet", 0), 0);
    EXPECT_EQ(WriteLog("Quiet box", 4 | 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(LogExists());
}

TEST_F(LogTest, ARunWithLoggingOnStartsAndStopsItsLogAndEchoesEveryLine)
{
    testing::internal::CaptureStdout();
    SetLogging(1);
    WriteLog("SelectCompetitionsAll");
    SetLogging(0);
    WriteLog("after the log was stopped");
    // Line ends are \r\n on every platform, and the line written after the stop is in neither
    // copy.
    const std::string expected = "Logging started\r\nSelectCompetitionsAll\r\nLogging stopped\r\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    EXPECT_EQ(LogText(), expected);
}

TEST_F(LogTest, ErrorLinesArePrefixedAndALineLeftOpenIsContinuedByTheNext)
{
    SetLogging(1);
    // Flag 1 adds the prefix and flag 2 holds back the line end, so this call and the next give
    // one line: "Error: Could not open KRV4.db\r\n".
    WriteLog("Could not open ", 1 | 2);
    WriteLog("KRV4.db");
    WriteLog("bFixturesToday:", 2);
    WriteLog("1");
    // Empty text still ends a line, which gives the lone \r\n at the end of the expected text.
    WriteLog("", 0);
    EXPECT_EQ(LogText(), "Logging started\r\nError: Could not open KRV4.db\r\nbFixturesToday:1\r\n\r\n");
}

TEST_F(LogTest, FlagFourAlsoShowsTheTextInTheNotifyBoxWithoutThePrefix)
{
    SetLogging(1);
    testing::internal::CaptureStderr();
    WriteLog("Save file written", 4);
    WriteLog("Save file damaged", 4 | 1);
    const std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_NE(boxes.find("[notify box] Save file written"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find("[error box] Save file damaged"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("Error: "), std::string::npos) << boxes;
    EXPECT_EQ(LogText(), "Logging started\r\nSave file written\r\nError: Save file damaged\r\n");
}

TEST_F(LogTest, TheCallbackHearsEachLineAfterItIsWritten)
{
    std::vector<std::string> heard;
    std::vector<bool> alreadyInFile;
    // The callback holds references to locals of this test. It must be dropped before the test
    // returns, or the stop in TearDown would call it with dead references.
    SetLogging(1, [&](const std::string& line) {
        heard.push_back(line);
        const std::string text = LogText();
        // Checks that the file ends with the line just heard. The size test comes first because
        // the unsigned subtraction would wrap if the file were shorter.
        alreadyInFile.push_back(text.size() >= line.size() &&
                                text.compare(text.size() - line.size(), line.size(), line) == 0);
    });
    WriteLog("ContinueGame");
    WriteLog("No list", 1);
    SetLogging(0);
    WriteLog("unheard");
    EXPECT_EQ(heard, (std::vector<std::string>{"Logging started\r\n", "ContinueGame\r\n", "Error: No list\r\n",
                                               "Logging stopped\r\n"}));
    EXPECT_EQ(alreadyInFile, std::vector<bool>(4, true));

    // Logging on again without a callback calls the old one no more.
    SetLogging(1);
    WriteLog("still unheard");
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(LogTest, ALogFileThatCannotBeOpenedIsTriedAgainWithEveryLine)
{
    const std::string folder = m_Folder / "later";
    SetLogFilePath(folder + "/korvane.log");
    testing::internal::CaptureStdout();
    SetLogging(1);
    WriteLog("only on the screen");
    // The folder is missing until here, so the first two lines reach stdout only; they are not
    // written to the file later.
    ASSERT_TRUE(CreateDir(folder));
    WriteLog("in the file");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Logging started\r\nonly on the screen\r\nin the file\r\n");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(folder + "/korvane.log", bytes));
    EXPECT_EQ(bytes, "in the file\r\n");
}

TEST_F(LogTest, EachRunEmptiesTheOldLogAndKeepsItOpenUntilTheEnd)
{
    ASSERT_TRUE(WriteFileBytes(m_Folder / "korvane.log", "last run's lines\r\n"));
    SetLogFilePath(m_Folder / "korvane.log");
    SetLogging(1);
    WriteLog("first");
    SetLogging(0);
    // Restarting on the same path appends: the first run's three lines stay and a fourth follows.
    SetLogging(1);
    EXPECT_EQ(LogText(), "Logging started\r\nfirst\r\nLogging stopped\r\nLogging started\r\n");
}

TEST(LogFile, TheLogLivesBesideTheProgramNamedAfterIt)
{
    // This test runs without the fixture, so it clears the path itself to get the default one.
    SetLogFilePath("");
    const std::string program = ProgramFilePath();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(LogFilePath(), StripExt(program) + ".log");
    EXPECT_EQ(StripDir(LogFilePath()), "test_data.log");
}
