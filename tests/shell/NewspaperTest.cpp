// Newspaper texts: random lines of the template sections and the newspapers' names.
#include <gtest/gtest.h>

#include <set>

#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/Newspaper.h"

namespace {

// A program folder of its own as the working folder, with the log caught.
class NewspaperFiles : public ::testing::Test {
protected:
    // The working folder is noted before it changes because TearDown goes back to it. gtest skips
    // the test body when an ASSERT fails in SetUp but still runs TearDown, so m_PreviousDir has to
    // be valid by then.
    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        ASSERT_TRUE(ChangeDir(m_Folder.Path()));
        gLanguage = "en";
        SetLogFilePath(m_Folder / "test.log");
        SetLogging(1, [this](const std::string& line) { m_Log += line; });
        SeedRnd(1906);
    }
    void TearDown() override
    {
        // The log callback holds this fixture's pointer, so it is taken off before the fixture is
        // destroyed; a later log line would otherwise write into a dead m_Log.
        SetLogging(0);
        SetLogFilePath("");
        ChangeDir(m_PreviousDir);
    }
    // Paths are relative, so the files land in m_Folder, which SetUp made the working folder. A
    // failing ASSERT here leaves only this helper; the test itself goes on.
    void Write(const std::string& path, const std::string& bytes)
    {
        ASSERT_TRUE(CreateDir(ExtractDir(path)));
        ASSERT_TRUE(WriteFileBytes(path, bytes));
    }
    // Every line a call gives over many draws.
    template <typename Draw>
    std::set<std::string> Seen(Draw draw)
    {
        std::set<std::string> seen;
        // The set folds repeats together, so what remains is which lines can come up, not how
        // often. With two equally likely lines, the chance that one stays unseen in 200 draws is
        // about 2 in 2^200.
        for (int i = 0; i < 200; ++i) seen.insert(draw());
        return seen;
    }

    TTempFolder m_Folder;
    std::string m_PreviousDir;
    std::string m_Log;
};

// A key line opens a section, a slash closes it, and an apostrophe starts a remark. "age<18"
// stands here twice with different text, so a subsection can only be told by the section it
// follows: the first belongs to "rating>6", the second to "rating>8".
const char* const kRatingFile =
    "' Lines of the player's rating\r\n"
    "rating<3\r\n"
    "A poor game.\r\n"
    "\r\n"
    "' not this one\r\n"
    "A game to forget.\r\n"
    "/\r\n"
    "rating>6\r\n"
    "A fine display.\r\n"
    "/\r\n"
    "age<18\r\n"
    "A fine display for one so young.\r\n"
    "/\r\n"
    "rating>8\r\n"
    "A masterclass.\r\n"
    "/\r\n"
    "age<18\r\n"
    "A young master.\r\n"
    "/\r\n";

} // namespace

TEST_F(NewspaperFiles, ALineComesFromTheTopPartWhenNoSectionIsNamed)
{
    // The byte order mark sits right before the first apostrophe. If it were not skipped, that
    // line would no longer start as a remark and could be drawn as text.
    Write("Languages/en/Newspaper/Report_MyRating.txt", "\xEF\xBB\xBF" + std::string(kRatingFile));
    const auto seen = Seen([] { return GetNewspaperLine("Report_MyRating.txt", 0, "", ""); });
    EXPECT_EQ(seen, (std::set<std::string>{"A poor game.", "A game to forget."}));
}

TEST_F(NewspaperFiles, ASectionAndItsSubsectionChooseTheirOwnLines)
{
    Write("Languages/en/Newspaper/Report_MyRating.txt", kRatingFile);
    struct Case { const char* section; const char* subsection; const char* line; };
    // The last two rows pin the misses: an unknown section gives an empty line, and an unknown
    // subsection does not fall back to the lines of its section.
    const Case cases[] = {
        {"rating>6", "", "A fine display."},
        {"rating>6", "age<18", "A fine display for one so young."},
        {"rating>8", "", "A masterclass."},
        {"rating>8", "age<18", "A young master."},
        {"rating>9", "", ""},
        {"rating<3", "saves>2", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetNewspaperLine("Report_MyRating.txt", 0, c.section, c.subsection), c.line)
            << c.section << " " << c.subsection;
    // With 1 as the second argument "... " is added to the line, so the full stop of "A
    // masterclass." and the three dots make four.
    EXPECT_EQ(GetNewspaperLine("Report_MyRating.txt", 1, "rating>8", ""), "A masterclass.... ");
}

TEST_F(NewspaperFiles, KeyLinesOfAnUnclosedSectionAreNeverPrinted)
{
    // No slash ends "saves>2", so it runs to the end of the file across two further key lines.
    // "Agent's delight." begins like the key "age" but is text, so the first letters alone must
    // not decide what counts as a key.
    Write("Languages/en/Newspaper/Report_MySaves.txt", "saves>2\nSafe hands.\nage<18\nrating>3\nAgent's delight.\n");
    const auto seen = Seen([] { return GetNewspaperLine("Report_MySaves.txt", 0, "saves>2", ""); });
    EXPECT_EQ(seen, (std::set<std::string>{"Safe hands.", "Agent's delight."}));
}

TEST_F(NewspaperFiles, TemplatesFollowTheCurrentLanguage)
{
    Write("Languages/en/Newspaper/Report_Headline_Draw.txt", "Honours even\n");
    Write("Languages/de/Newspaper/Report_Headline_Draw.txt", "Unentschieden\n");
    gLanguage = "de";
    EXPECT_EQ(GetNewspaperLine("Report_Headline_Draw.txt", 0, "", ""), "Unentschieden");
}

TEST_F(NewspaperFiles, ATemplateWrittenInLatin1IsReadAsUtf8LikeTheNames)
{
    // The single byte FC must come back as the two bytes C3 BC. The hex escape ends at the "n",
    // which is no hex digit.
    Write("Languages/de/Newspaper/Report_Headline_Draw.txt", "Torlos in M\xFCnchen\r\n");
    gLanguage = "de";
    EXPECT_EQ(GetNewspaperLine("Report_Headline_Draw.txt", 0, "", ""), "Torlos in M\xC3\xBCnchen");
}

TEST_F(NewspaperFiles, AMissingTemplateIsLoggedAndGivesNoLine)
{
    EXPECT_EQ(GetNewspaperLine("Report_Headline_Penalties.txt", 0, "", ""), "");
    EXPECT_NE(m_Log.find("File doesn't exist:Report_Headline_Penalties.txt"), std::string::npos);
}

TEST_F(NewspaperFiles, NewspaperNamesComeFromTheNationsOwnListEmptyLinesIncluded)
{
    // Unlike in the templates, an empty line counts here as an entry that can be drawn. The shared
    // list is written too, to show that "World Sport" is not mixed in when the nation has its own.
    Write("Media/Newspapers/NewspaperNames_44.txt", "The Daily Post\n\nEvening Standard\n");
    Write("Media/Newspapers/NewspaperNames.txt", "World Sport\n");
    const auto seen = Seen([] { return GetNewspaperName(44); });
    EXPECT_EQ(seen, (std::set<std::string>{"The Daily Post", "", "Evening Standard"}));
}

TEST_F(NewspaperFiles, ANationWithoutItsOwnListReadsTheSharedLatin1List)
{
    // The shared list is spelt "NewsPapers"; the folder on disk is "Newspapers".
    Write("Media/Newspapers/NewspaperNames.txt", "M\xFCnchner Sportblatt\r\n");
    EXPECT_EQ(GetNewspaperName(7), "M\xC3\xBCnchner Sportblatt");
}

TEST_F(NewspaperFiles, WithoutAnyNameListThePaperIsCalledNews)
{
    EXPECT_EQ(GetNewspaperName(7), "News");
    EXPECT_NE(m_Log.find("File doesn't exist:Media/NewsPapers/NewspaperNames.txt"), std::string::npos);
}
