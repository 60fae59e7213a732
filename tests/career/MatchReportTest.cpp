// The match report of the user's match: its file, the de-bounce of repeated events, and the newspaper
// write-up chosen from the templates by the match's facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <map>
#include <set>

#include "TestSupport.h"
#include "base/FrameClock.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/MatchReport.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/SQLiter.h"
#include "platform/Draw2D.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/NewspaperScreen.h"
#include "shell/AssetLoaders.h"

namespace {

// Plays small invented matches through TMatchReport and checks what comes out: the event list, the
// saved file, and the headline and story built from text templates. AddEvent or a direct push
// fills the events, FinalizeReport files them, LoadMatchReport reads them back, WriteUpMatchReport
// makes the story and FreeMatchReport deletes the file. Some tests call a single stage, such as
// GetSummary or GetDetails, on a report filled in by hand. The fixture gives each test its own
// folders, database and log, while globals such as gLanguage, gSaveLoc and gMyPersonId are shared
// and set anew by SetUp.
constexpr int kMe = 1051, kMate = 1077, kTheirKeeper = 2001, kTheirDefender = 2004, kOurKeeper = 1001;
// These ids match the club rows SetUp inserts. Club 13, written as a bare number in the headline
// cases, is the rival of 11 while 12 is not, so the opponent's id decides whether a match counts
// as one between rivals.
constexpr int kHome = 11, kAway = 12;

// The template files that hold keyed sections, with their keys.
const std::map<std::string, std::vector<std::string>> kKeyedFiles = {
    {"Report_MyRating.txt", {"rating<3", "rating>2", "rating>4", "rating>6", "rating>8"}},
    {"Report_MyDebut_Club.txt", {"rating<3", "rating>2", "rating>4", "rating>6", "rating>8"}},
    {"Report_MyDebut_Club_Sub.txt", {"rating<5", "rating>4", "rating>6", "rating>8"}},
    {"Report_MyDebut_International.txt", {"rating<3", "rating>2", "rating>4", "rating>6", "rating>8"}},
    {"Report_MyDebut_International_Sub.txt", {"rating<5", "rating>4", "rating>6", "rating>8"}},
    {"Report_MyGoals.txt", {"goals=0", "goals=2", "goals=3", "goals>3"}},
    {"Report_MyAssists.txt", {"assists=2", "assists>2"}},
    {"Report_MySaves.txt", {"saves=0", "saves>2", "saves>7"}},
    {"Report_MyPasses.txt", {"passes=0", "passes>1", "passes>10"}},
    {"Report_MyTackles.txt", {"tackles>5", "tackles>8"}},
};

// A program folder with the game's English templates and a marker language "xx" whose every line names
// its file and section, a save folder, and a small world in gDB.
class MatchReportTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the fixture, and the locale stays English from then on.
    // Tests that want the marker templates change gLanguage alone, so the shot words expected
    // there, such as "clumsy kick", are still English.
    static void SetUpTestSuite()
    {
        SetLocaleDefault("en");
        SetLocale("en");
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
    }

    // Templates are laid out first, then the working directory, save folder and log are set, and
    // the database and font come last. A failed ASSERT ends the set-up at that point; Google Test
    // then skips the test body but still runs TearDown.
    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        const std::string english = SourcePath("game/Languages/en/Newspaper");
        ASSERT_TRUE(CreateDir(m_Program / "Languages/en/Newspaper"));
        ASSERT_TRUE(CreateDir(m_Program / "Languages/xx/Newspaper"));
        for (const std::string& name : ReadDir(english)) {
            // With a start of 0, rfind can match at the front only, so this is a prefix test.
            // Other files of the newspaper folder stay out of both languages and out of
            // m_TemplateNames.
            if (name.rfind("Report_", 0) != 0) continue;
            ASSERT_TRUE(CopyFile(english + "/" + name, m_Program / ("Languages/en/Newspaper/" + name)));
            ASSERT_TRUE(WriteFileBytes(m_Program / ("Languages/xx/Newspaper/" + name), MarkerFile(name)));
            m_TemplateNames.push_back(name);
        }
        // From here relative paths such as Languages/en/Newspaper/Report_Summary_Dull.txt lead
        // into the temporary folder, so a test can delete a template without touching the source
        // tree.
        ASSERT_TRUE(ChangeDir(m_Program.Path()));
        gLanguage = "en";
        gSaveLoc = m_Save.Path() + "/";
        ASSERT_TRUE(CreateDir(gSaveLoc + "Images/Temp"));
        SetLogFilePath(m_Save / "test.log");
        // The callback holds a pointer to this fixture and gathers lines in m_Log for the tests to
        // search, so logging has to be switched off before the fixture is destroyed.
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });
        // A fixed seed starts each test from the same point, so counts that depend on chance, as
        // in the near-miss test, can be repeated.
        SeedRnd(2010);

        gMyPersonId = kMe;
        gMyClubId = kHome;
        gGameDate.Set_DateSerial(2009, 3, 14);
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        // The international row totals 1 + 0 = 1, which makes a match of level 1 his debut: the
        // count already includes the match being reported. The club figures put him well past his
        // first, and the cases that need a club debut lower the career row. Each knownname is
        // empty, and the stories then use the last name.
        gDB.Query(
            "CREATE TABLE club (id INTEGER PRIMARY KEY, name TEXT, shortname TEXT, rivalclub1 INTEGER);"
            "INSERT INTO club VALUES (11, 'Harbour Town Athletic', 'Harbour Town', 13);"
            "INSERT INTO club VALUES (12, 'Ridge United', 'Ridge', 14);"
            "INSERT INTO club VALUES (13, 'Harbour Rovers', 'Rovers', 11);"
            "CREATE TABLE person (id INTEGER PRIMARY KEY, firstname TEXT, lastname TEXT, knownname TEXT, "
            "position INTEGER, favouriteclub INTEGER, dislikedclub INTEGER);"
            "INSERT INTO person VALUES (1051, 'Danny', 'Keane', '', 8, 0, 0);"
            "INSERT INTO person VALUES (1077, 'Tom', 'Ashworth', '', 6, 0, 0);"
            "INSERT INTO person VALUES (1001, 'Joe', 'Fenn', '', 1, 0, 0);"
            "INSERT INTO person VALUES (2001, 'Piet', 'Van Laar', '', 1, 0, 0);"
            "INSERT INTO person VALUES (2004, 'Marco', 'Bellini', '', 3, 0, 0);"
            "INSERT INTO person VALUES (2007, 'Luca', 'Moretti', '', 8, 0, 0);"
            "INSERT INTO person VALUES (2008, 'Sven', 'Holm', '', 7, 0, 0);"
            "CREATE TABLE personstatscareer (id INTEGER PRIMARY KEY, started INTEGER, sub INTEGER);"
            "INSERT INTO personstatscareer VALUES (1051, 20, 6);"
            "CREATE TABLE personstatsclubhistory (id INTEGER PRIMARY KEY, started INTEGER, sub INTEGER);"
            "INSERT INTO personstatsclubhistory VALUES (1, 10, 4);"
            "CREATE TABLE personstatsinternational (id INTEGER PRIMARY KEY, started INTEGER, sub INTEGER);"
            "INSERT INTO personstatsinternational VALUES (1051, 1, 0);");
        m_Font = LoadMyFont(std::string(kEmbeddedPrefix) + "Inc/trebucbd.ttf", 16, FONT_SMOOTH);
        ASSERT_TRUE(m_Font);
    }

    // Logging is turned off while m_Log still exists, and the working directory moves back out of
    // m_Program before that member is destroyed. The database lives in memory, so closing it drops
    // the tables and the next SetUp can create them again.
    void TearDown() override
    {
        gDB.Close();
        SetLogging(0);
        SetLogFilePath("");
        ChangeDir(m_PreviousDir);
    }

    // Every line of a marker file names the file and its section: "[Report_X]" or "[Report_X|key]", with
    // "|young" for the age<18 part. Headline markers carry the headline placeholders, detail markers theirs.
    static std::string MarkerFile(const std::string& name)
    {
        // Takes off the four characters of ".txt", so the name must have that ending:
        // Report_MyGoals.txt becomes Report_MyGoals.
        const std::string stem = name.substr(0, name.size() - 4);
        auto it = kKeyedFiles.find(name);
        if (it == kKeyedFiles.end()) {
            // Colons between the placeholders let an expected headline show the value of each one.
            // The text closes with a line holding a lone slash, as the sections of the other
            // marker files do.
            if (stem.rfind("Report_Headline_", 0) == 0)
                return stem + ":$winningclubname:$losingclubname:$score1-$score2:$winninggoaltally\r\n/\r\n";
            if (stem.rfind("Report_Details_", 0) == 0)
                return "[" + stem + "|$player1|$player2|$shotpower|$shottype|$matchtime|$score1-$score2|$passcount|"
                       "$goaldistanceyards|$goaldistancemetres]\r\n/\r\n";
            return "[" + stem + "]\r\n/\r\n";
        }
        // Each key gets two parts, the second under age<18. For rating>8 in Report_MyRating.txt, a
        // rating of 9 fills %i and gives [Report_MyRating|rating>8|9], or
        // [Report_MyRating|rating>8|9|young] when the second part is taken.
        std::string text;
        for (const std::string& key : it->second)
            text += key + "\r\n[" + stem + "|" + key + "|%i]\r\n/\r\nage<18\r\n[" + stem + "|" + key +
                    "|%i|young]\r\n/\r\n";
        return text;
    }

    // A finished report of the facts given, its events the closing one unless others are given.
    std::shared_ptr<TMatchReport> Report(int score1, int score2, int pens1 = 0, int pens2 = 0,
                                         int away = kAway)
    {
        // No file is written here and the event list starts empty. A test sets the remaining facts
        // itself and calls one stage, or adds a closing event with Close and runs the whole
        // write-up.
        auto report = TMatchReport::CreateMatchReport(kHome, away);
        report->m_matchscore1 = score1;
        report->m_matchscore2 = score2;
        report->m_penscore1 = pens1;
        report->m_penscore2 = pens2;
        // An outfield player's report carries -1 saves, as the reloaded report in the first test
        // shows. Zero would be a real figure, with a template section of its own, saves=0.
        report->m_MySaves = -1;
        report->m_NewsFont2 = m_Font;
        return report;
    }

    // The summary as one text, rows joined and the justifying blanks taken out.
    static std::string Text(const TMatchReport& report)
    {
        // Justifying widens the gaps inside a row, so runs of blanks are cut to one before texts
        // are compared. A single blank at the end survives, which is why the expected marker texts
        // finish with "... ".
        std::string text;
        for (const std::string& row : report.l_Summary) text += (text.empty() ? "" : " ") + row;
        std::string single;
        for (char c : text)
            if (!(c == ' ' && !single.empty() && single.back() == ' ')) single += c;
        return single;
    }

    static void Close(TMatchReport& report, int kind = CEVENT_FULLTIME)
    {
        // Pushed straight into the list, past AddEvent, so neither clock can cause the event to be
        // dropped as a repeat.
        report.l_MatchReport->push_back({kind, 90, report.m_matchscore1, report.m_matchscore2, 0, 0, 0, 0, 0, 0});
    }

    // A fresh stretch of frame clock, far from any event an earlier test accepted.
    static void NewFrameClock() { gMillisecs += 100000; }

    TTempFolder m_Program, m_Save;
    std::string m_PreviousDir, m_Log;
    std::vector<std::string> m_TemplateNames;
    TImageFontPtr m_Font;
};

std::vector<std::string> FileLines(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        // Without this break a missing line end would loop for ever: npos + 2 wraps round to 1,
        // and the search would start again near the front of the file.
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Follows one report from its events through file, reload and write-up to its deletion, using the
// real English templates. The story is checked for names and leftover placeholders rather than
// whole sentences, so the checks do not hang on which text is picked.
TEST_F(MatchReportTest, SimulatedMatchOfTheUserIsFiledAndReadsAsANewspaperStory)
{
    ASSERT_EQ(m_TemplateNames.size(), 41u);
    NewFrameClock();
    // The minutes the user watched from the bench were simulated: no frame is drawn, so the clock stands
    // still and two goals of one minute both count.
    auto report = TMatchReport::CreateMatchReport(kHome, kAway);
    // The two ids have a fixed order by kind: scorer then provider for a goal, keeper then shooter
    // for a save, booked player then opponent for a card. The four numbers after them are pass
    // count, kick type, kick power and distance in yards.
    report->AddEvent(CEVENT_SAVE, 12, 0, 0, kTheirKeeper, kMe, 3, 2, 64, 22);
    report->AddEvent(CEVENT_GOAL, 23, 1, 0, kMe, kMate, 4, 1, 93, 12);
    report->AddEvent(CEVENT_GOAL, 23, 2, 0, kMate, kMe, 2, 3, 55, 18);
    report->AddEvent(CEVENT_YELLOW, 40, 2, 0, kMe, kTheirDefender, 0, 0, 0, 0);
    report->AddEvent(CEVENT_YELLOW, 52, 2, 0, kTheirDefender, kMate, 0, 0, 0, 0);
    report->AddEvent(CEVENT_GOAL, 71, 2, 1, 2007, 2008, 5, 2, 47, 9);
    report->AddEvent(CEVENT_SAVE, 80, 2, 1, kOurKeeper, 2008, 1, 1, 35, 30);
    report->AddEvent(CEVENT_FULLTIME, 90, 2, 1, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(report->l_MatchReport->size(), 8u);

    TPerson me;
    // The match is on 14 March 2009 and his birthday is 2 June, so 2009 - 1991 = 18 has to lose a
    // year. The file is expected to hold 17, which also puts him under the age<18 limit of the
    // templates.
    me.m_DateOfBirth.Set_DateSerial(1991, 6, 2);
    me.m_MatchAppearance = 1;
    me.m_MatchSubbedOn = 10;
    me.m_MatchPasses = 14;
    me.m_MatchShots = 3;
    me.m_MatchGoals = 1;
    me.m_MatchAssists = 1;
    me.m_MatchRating = 8;
    const std::vector<int> statistics = {54, 46, 11, 6, 5, 8, 41, 33, 7, 9, 2, 1, 6, 3, 8, 10, 14, 17,
                                         0, 0, 1, 1, 0, 0, 0, 1};
    report->FinalizeReport(&me, 0, kHome, kAway, 2, 1, 0, 0, statistics, kMe);

    const std::vector<std::string> lines = FileLines(TMatchReport::ReportPath());
    ASSERT_EQ(lines.size(), 49u + 8u);
    EXPECT_EQ(lines[0], "11");
    EXPECT_EQ(lines[1], "12");
    EXPECT_EQ(lines[2], std::to_string(TDateTime::Conv_Date2Julian(gGameDate)));
    EXPECT_EQ(lines[3], "2");
    EXPECT_EQ(lines[7], "54");
    EXPECT_EQ(lines[33], "0") << "match level";
    EXPECT_EQ(lines[34], "1") << "appearance";
    EXPECT_EQ(lines[36], "10") << "subbed on";
    EXPECT_EQ(lines[47], std::to_string(kMe)) << "man of the match";
    EXPECT_EQ(lines[48], "17") << "age";
    // An event line does not keep the order of AddEvent. It reads kind, distance 12, power 93,
    // kick type 1, minute 23, passes 4, the two ids, then the score 1 and 0. Writer and reader
    // must agree on this order.
    EXPECT_EQ(lines[50], "6,12,93,1,23,4,1051,1077,1,0,");

    // Read back, the report holds the same numbers and events.
    auto loaded = TMatchReport::LoadMatchReport();
    ASSERT_TRUE(loaded);
    for (const char* line : {"Score1:2", "Score2:1", "Pens1:0", "Pens2:0"})
        EXPECT_NE(m_Log.find(line), std::string::npos) << line;
    EXPECT_EQ(loaded->m_DateJulian, report->m_DateJulian);
    EXPECT_EQ(loaded->m_injuries2, 1);
    EXPECT_EQ(loaded->m_MySaves, -1);
    EXPECT_EQ(loaded->m_MySubbedOff, -1);
    EXPECT_EQ(loaded->m_MyAge, 17);
    // Both saves count here, the one by the user's own keeper included, although the story tells
    // only the one from the user's shot.
    EXPECT_EQ(loaded->saveincidents, 2);
    ASSERT_EQ(loaded->l_MatchReport->size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const TMatchEvent& a = (*report->l_MatchReport)[i];
        const TMatchEvent& b = (*loaded->l_MatchReport)[i];
        EXPECT_EQ(std::tie(a.m_EventType, a.m_MatchTime, a.m_Score1, a.m_Score2, a.m_PlayerId1, a.m_PlayerId2,
                           a.m_PassCount, a.m_KickType, a.m_KickPower, a.m_GoalDist),
                  std::tie(b.m_EventType, b.m_MatchTime, b.m_Score1, b.m_Score2, b.m_PlayerId1, b.m_PlayerId2,
                           b.m_PassCount, b.m_KickType, b.m_KickPower, b.m_GoalDist));
    }

    // The fonts are set by hand on the reloaded report, because the file holds numbers only and
    // the write-up has to measure its rows.
    loaded->m_NewsFont1 = m_Font;
    loaded->m_NewsFont2 = m_Font;
    loaded->WriteUpMatchReport();
    EXPECT_EQ(loaded->m_WinningClubName, "Harbour Town");
    EXPECT_EQ(loaded->m_LosingClubName, "Ridge");
    EXPECT_FALSE(loaded->m_HeadLine.empty());
    EXPECT_EQ(loaded->m_HeadLine, ToUpper(loaded->m_HeadLine));
    EXPECT_EQ(loaded->m_HeadLine.find('$'), std::string::npos) << loaded->m_HeadLine;
    ASSERT_GE(loaded->l_Summary.size(), 3u);

    // Rows are set in the 370-pixel column: each but the last widened to it, none beyond it.
    SetImageFont(m_Font);
    // Rows are filled with whole blanks, so they cannot hit the column width exactly. The checks
    // allow one blank short of it and one blank beyond it.
    const int target = kReportColumnWidth - TextWidth(" ");
    for (size_t i = 0; i < loaded->l_Summary.size(); ++i) {
        const std::string& row = loaded->l_Summary[i];
        EXPECT_LE(TextWidth(row), kReportColumnWidth + TextWidth(" ")) << row;
        // The last row keeps its natural width, like the end of any justified paragraph.
        if (i + 1 < loaded->l_Summary.size()) {
            EXPECT_GE(TextWidth(row), target) << row;
        }
        EXPECT_EQ(row.find('$'), std::string::npos) << row;
        EXPECT_EQ(row.find("%i"), std::string::npos) << row;
    }
    const std::string story = Text(*loaded);
    // His goal, his team-mate's goal that he set up, his booking and the save from his shot are told; the
    // booking and the save among other players are not; every goal is.
    EXPECT_NE(story.find("Keane"), std::string::npos);
    EXPECT_NE(story.find("Ashworth"), std::string::npos);
    EXPECT_NE(story.find("Van Laar"), std::string::npos);
    EXPECT_EQ(story.find("Fenn"), std::string::npos);
    EXPECT_NE(story.find("out of ten"), std::string::npos) << "his rating sentence";
    EXPECT_EQ(story.find("debut"), std::string::npos);
    EXPECT_NE(story.find("Harbour Town"), std::string::npos) << "the closing sentence names the winner";

    std::printf("\n%s\n\n", loaded->m_HeadLine.c_str());
    for (const std::string& row : loaded->l_Summary) std::printf("  |%s|\n", row.c_str());

    // Freeing a report deletes its file and lets go of its fonts. The next load then returns null
    // and logs a message, so a match can be read once.
    loaded->FreeMatchReport();
    EXPECT_FALSE(FileExists(TMatchReport::ReportPath()));
    EXPECT_FALSE(loaded->m_NewsFont2);
    EXPECT_FALSE(TMatchReport::LoadMatchReport());
    EXPECT_NE(m_Log.find("Match report does not exist."), std::string::npos);
}

// A repeat is dropped when it has the kind of the last accepted event and the clock has moved by
// less than 500 ms since then. The goal at 0 ms is kept, and those at 16 and 499 ms are taken for
// the same goal.
TEST_F(MatchReportTest, RepeatedEventsWithinHalfASecondOfMovingFramesAreOneEvent)
{
    auto report = TMatchReport::CreateMatchReport(kHome, kAway);
    NewFrameClock();
    const int start = gMillisecs;
    report->AddEvent(CEVENT_GOAL, 30, 1, 0, kMe, kMate, 1, 1, 50, 10);
    gMillisecs = start + 16;
    report->AddEvent(CEVENT_GOAL, 30, 1, 0, kMe, kMate, 1, 1, 50, 10);  // the same goal on the next frame
    gMillisecs = start + 499;
    report->AddEvent(CEVENT_GOAL, 30, 1, 0, kMe, kMate, 1, 1, 50, 10);
    EXPECT_EQ(report->l_MatchReport->size(), 1u);

    // Another kind between them lets the second goal through; so does half a second.
    gMillisecs = start + 520;
    // This goal comes 520 ms after the accepted one but just 21 ms after the dropped one. It
    // counts, so a dropped repeat does not restart the half second.
    report->AddEvent(CEVENT_GOAL, 31, 2, 0, kMe, kMate, 1, 1, 50, 10);
    gMillisecs = start + 540;
    report->AddEvent(CEVENT_YELLOW, 31, 2, 0, kMate, kTheirDefender, 0, 0, 0, 0);
    gMillisecs = start + 560;
    // Only 40 ms have passed since the last accepted goal, but the card in between is now the last
    // event, and the kinds differ.
    report->AddEvent(CEVENT_GOAL, 31, 3, 0, kMe, kMate, 1, 1, 50, 10);
    EXPECT_EQ(report->l_MatchReport->size(), 4u);

    // Simulated minutes draw no frame: with the clock still, repeated kinds all count.
    for (int goal = 0; goal < 3; ++goal) report->AddEvent(CEVENT_GOAL, 60, 4 + goal, 0, kMe, kMate, 1, 1, 50, 10);
    // These three goals carry the same clock value as the goal before them. A difference of zero
    // counts as a new event, while 16 ms was dropped above, so a clock that stands still is a case
    // of its own and not just a very short gap.
    EXPECT_EQ(report->l_MatchReport->size(), 7u);
}

// While gEventClock points at a clock, repeats are judged by that clock and gMillisecs is ignored.
// The frame times here are chosen to give the opposite answer at each step.
TEST_F(MatchReportTest, WithinTheMatchStepsRepeatsAreJudgedByTheMatchClockNotTheFrames)
{
    auto report = TMatchReport::CreateMatchReport(kHome, kAway);
    NewFrameClock();
    const int frame = gMillisecs;
    int matchClock = 600000;
    // This points at a local variable, so it must be set back to null before the test returns.
    gEventClock = &matchClock;
    // Two saves 16 match seconds apart while the frames moved 100 ms: both count, whatever the frame rate.
    report->AddEvent(CEVENT_SAVE, 10, 0, 0, kOurKeeper, 2008, 1, 1, 40, 20);
    // By the frame clock the gap is 100 ms and the save would be dropped; by the match clock it is
    // 16000 ms, so it counts.
    matchClock += 16000, gMillisecs = frame + 100;
    report->AddEvent(CEVENT_SAVE, 10, 0, 0, kOurKeeper, 2008, 1, 1, 40, 20);
    EXPECT_EQ(report->l_MatchReport->size(), 2u);
    // The same save on the next step is one event, however long the frame between the steps took.
    matchClock += 16, gMillisecs = frame + 5000;
    report->AddEvent(CEVENT_SAVE, 10, 0, 0, kOurKeeper, 2008, 1, 1, 40, 20);
    EXPECT_EQ(report->l_MatchReport->size(), 2u);
    // Outside the steps the frame clock counts again, and a save of the simulated rest is not dropped for the
    // last one of the steps.
    gEventClock = nullptr;
    // The last accepted save was stamped 616000 on the match clock, and the frame clock now reads
    // 616116. Comparing the two would give 116 ms and drop the save; it counts because stamps of
    // different clocks are not compared.
    gMillisecs = matchClock + 100;
    report->AddEvent(CEVENT_SAVE, 70, 0, 0, kOurKeeper, 2008, 1, 1, 40, 20);
    EXPECT_EQ(report->l_MatchReport->size(), 3u);
}

// Checks which headline file is picked and how its placeholders are filled. The score stays in
// home-away order even when the away club wins, as in 0-3 with Ridge named first.
TEST_F(MatchReportTest, HeadlineComesFromTheFileOfTheResult)
{
    gLanguage = "xx";
    struct Case {
        int score1, score2, pens1, pens2, away;
        std::string headline;
    };
    // A margin of 2 is a normal score, 3 and 4 are heavy, 5 is crushing, and a rival opponent
    // turns each into its rivals file. A level score goes to penalties if there was a shoot-out,
    // otherwise to the draw file with the home club in the winner's place. Those two leave the
    // goal tally placeholder unfilled, in capitals because the whole headline is upper-cased.
    const std::vector<Case> cases = {
        {1, 1, 0, 0, kAway, "REPORT_HEADLINE_DRAW:HARBOUR TOWN:RIDGE:1-1:$WINNINGGOALTALLY"},
        {1, 1, 4, 3, kAway, "REPORT_HEADLINE_PENALTIES:HARBOUR TOWN:RIDGE:1-1:$WINNINGGOALTALLY"},
        {1, 1, 2, 4, kAway, "REPORT_HEADLINE_PENALTIES:RIDGE:HARBOUR TOWN:1-1:$WINNINGGOALTALLY"},
        {2, 0, 0, 0, kAway, "REPORT_HEADLINE_NORMALSCORE:HARBOUR TOWN:RIDGE:2-0:2"},
        {0, 3, 0, 0, kAway, "REPORT_HEADLINE_HEAVYSCORE:RIDGE:HARBOUR TOWN:0-3:3"},
        {5, 1, 0, 0, kAway, "REPORT_HEADLINE_HEAVYSCORE:HARBOUR TOWN:RIDGE:5-1:5"},
        {6, 1, 0, 0, kAway, "REPORT_HEADLINE_CRUSHINGSCORE:HARBOUR TOWN:RIDGE:6-1:6"},
        {1, 0, 0, 0, 13, "REPORT_HEADLINE_NORMALSCORERIVALS:HARBOUR TOWN:ROVERS:1-0:1"},
        {4, 0, 0, 0, 13, "REPORT_HEADLINE_HEAVYSCORERIVALS:HARBOUR TOWN:ROVERS:4-0:4"},
        {0, 7, 0, 0, 13, "REPORT_HEADLINE_CRUSHINGSCORERIVALS:ROVERS:HARBOUR TOWN:0-7:7"},
    };
    for (const Case& c : cases) {
        auto report = Report(c.score1, c.score2, c.pens1, c.pens2, c.away);
        Close(*report);
        report->WriteUpMatchReport();
        EXPECT_EQ(report->m_HeadLine, c.headline) << c.score1 << "-" << c.score2;
    }
}

// The cases stand on either side of the limits. Three goals need 9 shots to be hugely entertaining
// and 8 are too few; good passing needs more than 50 passes and is not said of a dull match; 11
// free kicks are held against a match with 50 passes but not with 51.
TEST_F(MatchReportTest, OpeningSentencesFollowGoalsShotsPassesFreeKicksAndCards)
{
    gLanguage = "xx";
    struct Case {
        int goals, shots, passes, freekicks, cards;
        std::string opening;
    };
    const std::vector<Case> cases = {
        {3, 9, 50, 0, 0, "[Report_Summary_HugelyEntertaining]... "},
        {3, 9, 51, 0, 0, "[Report_Summary_HugelyEntertaining]... [Report_Summary_GoodPassing]... "},
        {3, 8, 51, 0, 0, "[Report_Summary_Entertaining]... [Report_Summary_GoodPassing]... "},
        {2, 5, 0, 0, 0, "[Report_Summary_Entertaining]... "},
        {1, 20, 0, 0, 0, "[Report_Summary_Dull]... "},
        {0, 0, 50, 11, 0, "[Report_Summary_Dull]... [Report_Summary_TooManyFreeKicks]... "},
        {0, 0, 51, 11, 0, "[Report_Summary_Dull]... "},
        {0, 0, 0, 0, 6, "[Report_Summary_Dull]... [Report_Summary_TooManyCards]... "},
        {0, 0, 0, 0, 5, "[Report_Summary_Dull]... "},
    };
    for (const Case& c : cases) {
        auto report = Report(c.goals, 0);
        report->m_shots1 = c.shots;
        report->m_passes2 = c.passes;
        report->m_freekicks1 = c.freekicks;
        // Splits the cards over both colours and both clubs, to show that they are added up. For 6
        // cards this gives 4 yellow and 2 red, for 5 it gives 4 and 1, and 6 is the first total to
        // earn the sentence.
        report->m_yellowcards1 = c.cards - c.cards / 3;
        report->m_redcards2 = c.cards / 3;
        report->GetSummary();
        EXPECT_EQ(Text(*report), c.opening) << c.goals << " goals, " << c.shots << " shots";
    }
}

// The powers sit at the edges of the bands: 91 takes one of the strongest words, 90 and 81 are
// wicked, 80 is powerful, 11 is deft, and 10 down to 0 are delicate. Type 9 has no word, and its
// placeholder then stays in the text.
TEST_F(MatchReportTest, ShotPowerAndTypeBecomeTheirWords)
{
    gLanguage = "xx";
    const std::set<std::string> strongest = {"rocket", "ferocious", "blistering", "awesome", "trail-blazing",
                                             "almighty"};
    struct Case {
        int power, type;
        std::set<std::string> powers, types;
    };
    const std::vector<Case> cases = {
        {91, 0, strongest, {"clumsy kick"}}, {90, 1, {"wicked"}, {"shot"}}, {81, 2, {"wicked"}, {"low shot"}},
        {80, 3, {"powerful"}, {"lobbed shot"}}, {11, 4, {"deft"}, {"tap"}},
        {10, 5, {"delicate"}, {"headed shot", "header"}}, {0, 7, {"delicate"}, {"looping header"}},
        {45, 9, {"firm"}, {"$shottype"}},
    };
    for (const Case& c : cases) {
        auto report = Report(1, 0);
        report->l_MatchReport->push_back({CEVENT_GOAL, 37, 1, 0, kMe, kMate, 4, c.type, c.power, 12});
        report->GetDetails();
        // The detail marker puts a bar between its placeholders, so splitting gives ten parts: the
        // file name first, then the nine values. The count is asserted before the parts are
        // indexed.
        const std::vector<std::string> parts = SplitString(Text(*report), '|');
        ASSERT_EQ(parts.size(), 10u) << Text(*report);
        EXPECT_EQ(parts[1], "Keane");
        EXPECT_EQ(parts[2], "Ashworth");
        EXPECT_TRUE(c.powers.count(parts[3])) << c.power << ": " << parts[3];
        EXPECT_TRUE(c.types.count(parts[4])) << c.type << ": " << parts[4];
        EXPECT_EQ(parts[5] + "|" + parts[6] + "|" + parts[7] + "|" + parts[8], "37|1-0|4|12");
        // The distance in metres comes from 12 yards times 0.9144 = 10.9728; the extra digits are
        // those of a single-precision float.
        EXPECT_EQ(parts[9], "10.9728003]... ");
    }
}

// GetDetails is run on matches that differ only in goals and saves, to find when near misses are
// told. Up to four goals and four saves each is told, at five goals none is, and at five saves
// chance decides.
TEST_F(MatchReportTest, NearMissesGiveWayToGoalsAndOtherPlayersCardsAreLeftOut)
{
    gLanguage = "xx";
    auto countOf = [](const std::string& text, const std::string& what) {
        // The search moves on by one character after each hit. A shared beginning such as
        // GoalMissed therefore counts saves, posts and bars together.
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    auto withMisses = [&](int goals, int saves) {
        auto report = Report(goals, 0);
        // The events below are pushed straight into the list, so the count of saves has to be set
        // by hand. It leaves out the extra save by the user's own keeper, so the limit of four is
        // tested exactly.
        report->saveincidents = saves;
        for (int i = 0; i < saves; ++i)
            report->l_MatchReport->push_back({CEVENT_SAVE, 10 + i, 0, 0, kTheirKeeper, kMe, 1, 1, 50, 20});
        report->l_MatchReport->push_back({CEVENT_POST, 50, 0, 0, kMe, 0, 1, 1, 50, 20});
        report->l_MatchReport->push_back({CEVENT_BAR, 51, 0, 0, kMe, 0, 1, 1, 50, 20});
        // Saves by the user's keeper of other players' shots, and cards among others, are not his story.
        report->l_MatchReport->push_back({CEVENT_SAVE, 60, 0, 0, kOurKeeper, kTheirDefender, 1, 1, 50, 20});
        report->l_MatchReport->push_back({CEVENT_YELLOW, 61, 0, 0, kMate, kTheirDefender, 0, 0, 0, 0});
        report->l_MatchReport->push_back({CEVENT_YELLOW, 62, 0, 0, kTheirDefender, kMe, 0, 0, 0, 0});
        report->GetDetails();
        return Text(*report);
    };
    const std::string fewGoals = withMisses(4, 4);
    // The keeper is the first player of a save and the shooter the second, so this also checks
    // that the names go in the right way round.
    EXPECT_EQ(countOf(fewGoals, "[Report_Details_GoalMissedSave|Van Laar|Keane"), 4);
    EXPECT_EQ(countOf(fewGoals, "GoalMissedPost"), 1);
    EXPECT_EQ(countOf(fewGoals, "GoalMissedBar"), 1);
    EXPECT_EQ(countOf(fewGoals, "Fenn"), 0);
    EXPECT_EQ(countOf(fewGoals, "CardYellow"), 1) << "only the booking his opponent took against him";

    const std::string manyGoals = withMisses(5, 2);
    EXPECT_EQ(countOf(manyGoals, "GoalMissed"), 0);
    EXPECT_EQ(countOf(manyGoals, "CardYellow"), 1);

    // With more than four saved shots each near miss has an even chance.
    int told = 0;
    for (int match = 0; match < 40; ++match) told += countOf(withMisses(4, 5), "GoalMissed");
    // Each match has 5 + 1 + 1 = 7 near misses, so 40 matches have 280 and an even chance tells
    // about 140. The bounds of 70 and 210 are wide enough for chance, yet rule out telling nearly
    // all or nearly none.
    EXPECT_GT(told, 40 * 7 / 4);
    EXPECT_LT(told, 40 * 7 * 3 / 4);
}

// His figures are told in a fixed order: rating or debut, goals, assists, saves, tackles, passes.
// Each figure takes at most one section, the highest limit it passes: a rating of 7 uses rating>6,
// not rating>4.
TEST_F(MatchReportTest, HisOwnGameIsToldByHisFigures)
{
    gLanguage = "xx";
    // Some figures give no sentence: a single goal, assist or pass, no goal by a midfielder, a
    // keeper's passes. A subbedOn of -1 means he started, and other values lead to the debut files
    // for substitutes. Being under 18 does not always bring the young part: at 17 a rating of 9
    // has it and a rating of 2 does not.
    struct Case {
        std::string name;
        int level, clubApps, subbedOn, rating, age, saves, goals, assists, passes, tackles, position;
        std::string expected;
    };
    // Club appearances: career 20 + 6 less 10 + 4 of earlier clubs = 12, unless the case changes them.
    const std::vector<Case> cases = {
        {"rating", 0, 0, -1, 7, 21, -1, 1, 0, 1, 0, 8, "[Report_MyRating|rating>6|7]... "},
        {"young striker scores twice", 0, 0, -1, 9, 17, -1, 2, 2, 11, 9, 8,
         "[Report_MyRating|rating>8|9|young]... [Report_MyGoals|goals=2|2]... [Report_MyAssists|assists=2|2]... "
         "[Report_MyTackles|tackles>8|9|young]... [Report_MyPasses|passes>10|11]... "},
        {"midfielder without a goal", 0, 0, -1, 2, 17, -1, 0, 1, 0, 6, 4,
         "[Report_MyRating|rating<3|2]... [Report_MyTackles|tackles>5|6]... [Report_MyPasses|passes=0|0|young]... "},
        {"striker without a goal", 0, 0, -1, 5, 25, -1, 0, 3, 2, 0, 7,
         "[Report_MyRating|rating>4|5]... [Report_MyGoals|goals=0|0]... [Report_MyAssists|assists>2|3]... "
         "[Report_MyPasses|passes>1|2]... "},
        {"keeper", 0, 0, -1, 6, 16, 8, 0, 0, 40, 0, 1, "[Report_MyRating|rating>4|6|young]... "
                                                       "[Report_MySaves|saves>7|8|young]... "},
        {"club debut", 0, 1, -1, 6, 17, -1, 0, 0, 1, 0, 3, "[Report_MyDebut_Club|rating>4|6]... "},
        {"club debut from the bench", 0, 1, 70, 4, 17, -1, 0, 0, 1, 0, 3,
         "[Report_MyDebut_Club_Sub|rating<5|4]... "},
        {"international debut", 1, 0, 55, 9, 19, -1, 0, 0, 1, 0, 3,
         "[Report_MyDebut_International_Sub|rating>8|9]... "},
    };
    for (const Case& c : cases) {
        gDB.Query("UPDATE person SET position = " + std::to_string(c.position) + " WHERE id = 1051");
        // Both branches write the row, so no case inherits the figures of the one before. For a
        // debut, 10 + 5 = 15 less the 14 at earlier clubs leaves 1, this match.
        gDB.Query(c.clubApps ? "UPDATE personstatscareer SET started = 10, sub = 5"
                             : "UPDATE personstatscareer SET started = 20, sub = 6");
        auto report = Report(1, 0);
        report->m_MatchLevel = c.level;
        report->m_MySubbedOn = c.subbedOn;
        report->m_MyRating = c.rating;
        report->m_MyAge = c.age;
        report->m_MySaves = c.saves;
        report->m_MyGoals = c.goals;
        report->m_MyAssists = c.assists;
        report->m_MyPasses = c.passes;
        report->m_MyTackles = c.tackles;
        report->GetMyPlayerPerformance();
        EXPECT_EQ(Text(*report), c.expected) << c.name;
    }

    // Against the club he supported as a boy, a line of its own after his figures.
    gDB.Query("UPDATE person SET favouriteclub = 12, dislikedclub = 12, position = 4 WHERE id = 1051");
    auto report = Report(1, 0);
    // A rating of 11 has no sentence although it is above 8, and one pass has none either, which
    // leaves the club line alone in the text. The club is both favourite and disliked here, and
    // the favourite line wins.
    report->m_MyRating = 11;
    report->m_MyPasses = 1;
    report->GetMyPlayerPerformance();
    EXPECT_EQ(Text(*report), "[Report_MyFavouriteClub]... ");
}

TEST_F(MatchReportTest, MissingTemplateIsLoggedAndLeavesItsSentenceOut)
{
    // A match without goals or shots needs exactly these two files, for its opening sentence and
    // its headline. The paths are relative and reach the copies in the temporary folder.
    ASSERT_TRUE(DeleteFile("Languages/en/Newspaper/Report_Summary_Dull.txt"));
    ASSERT_TRUE(DeleteFile("Languages/en/Newspaper/Report_Headline_Draw.txt"));
    auto report = Report(0, 0);
    Close(*report);
    report->WriteUpMatchReport();
    EXPECT_NE(m_Log.find("File doesn't exist:Report_Summary_Dull.txt"), std::string::npos);
    EXPECT_NE(m_Log.find("File doesn't exist:Report_Headline_Draw.txt"), std::string::npos);
    // Without its template the headline stays empty, and the write-up still goes on to the story.
    EXPECT_EQ(report->m_HeadLine, "");
    ASSERT_FALSE(report->l_Summary.empty());
    EXPECT_GT(Text(*report).size(), 10u) << "the closing sentence is still there";

    // A report never given an event list is not written up.
    TMatchReport bare;
    // This report was made without CreateMatchReport, and the write-up has to return early,
    // leaving headline and summary untouched.
    bare.WriteUpMatchReport();
    EXPECT_TRUE(bare.l_Summary.empty());
    EXPECT_EQ(bare.m_HeadLine, "");
}

TEST_F(MatchReportTest, ReportFileThatCannotBeWrittenOrIsDamaged)
{
    // The folder is never created, so the file cannot be opened; saving reports this by returning
    // 0.
    gSaveLoc = m_Save / "missing/";
    auto report = TMatchReport::CreateMatchReport(kHome, kAway);
    EXPECT_EQ(report->SaveMatchReport(), 0);

    gSaveLoc = m_Save.Path() + "/";
    // The file stops after four lines, and the third is not a number. Loading still returns a
    // report: the bad date becomes 0 and is logged, the score on the next line is read as 2, and
    // the event list stays empty.
    ASSERT_TRUE(WriteFileBytes(TMatchReport::ReportPath(), "11\r\n12\r\nseven\r\n2\r\n"));
    auto damaged = TMatchReport::LoadMatchReport();
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->m_ClubId2, 12);
    EXPECT_EQ(damaged->m_DateJulian, 0);
    EXPECT_EQ(damaged->m_matchscore1, 2);
    EXPECT_TRUE(damaged->l_MatchReport->empty());
    EXPECT_NE(m_Log.find("Match report: date is not a number: 'seven'"), std::string::npos);
}

TEST_F(MatchReportTest, SummaryRunsOnAsOneParagraph)
{
    auto report = Report(0, 0);
    // An empty text still makes the first row. Later texts are added to the end of the paragraph,
    // so this row does not become a blank line above the story.
    report->AddToSummary("");
    ASSERT_EQ(report->l_Summary.size(), 1u);
    EXPECT_EQ(report->l_Summary[0], "");
    report->AddToSummary("The match never caught fire... ");
    report->AddToSummary("");
    report->AddToSummary("A point each.");
    EXPECT_EQ(Text(*report), "The match never caught fire... A point each.");

    // A word wider than the column takes a row of its own and is not cut.
    const std::string longWord(80, 'W');
    // The blank in front keeps the long word apart from "each." before it; texts are joined as
    // they come, with no blank put in between.
    report->AddToSummary(" " + longWord + " end");
    report->JustifySummary();
    // Finding the word as a whole row shows that it was neither cut nor widened. The last row is
    // then plain "end", without filling.
    EXPECT_NE(std::find(report->l_Summary.begin(), report->l_Summary.end(), longWord), report->l_Summary.end());
    EXPECT_EQ(report->l_Summary.back(), "end");
}

// The page builds the story when it opens and deletes the report and its picture when it is
// closed, so the same match is not shown twice.
TEST_F(MatchReportTest, NewspaperPageShowsTheLastMatchOnceAndThrowsItAway)
{
    auto report = TMatchReport::CreateMatchReport(kHome, kAway);
    report->AddEvent(CEVENT_FULLTIME, 90, 0, 2, 0, 0, 0, 0, 0, 0);
    // No person is passed, as for a match without figures of the user's own, and filing still
    // works. The score of 0-2 makes the away club the winner named below.
    report->FinalizeReport(nullptr, 0, kHome, kAway, 0, 2, 0, 0, std::vector<int>(26, 1), 0);
    ASSERT_TRUE(FileExists(TMatchReport::ReportPath()));
    // The picture's name carries the user's id, and its folder was made by SetUp. Its content is
    // no real image, because the test only asks whether the file is removed.
    const std::string picture = gSaveLoc + "Images/Temp/MatchPix" + std::to_string(kMe) + ".png";
    ASSERT_TRUE(WriteFileBytes(picture, "png"));

    // The page takes its fonts from these slots of gGameFonts, so they must be filled before it is
    // opened.
    gGameFonts[1] = m_Font;
    gGameFonts[2] = m_Font;
    SetUpScreen_Newspaper("");
    ASSERT_TRUE(gNewspaperReport);
    EXPECT_EQ(gNewspaperReport->m_WinningClubName, "Ridge");
    EXPECT_FALSE(gNewspaperReport->m_HeadLine.empty());
    EXPECT_FALSE(gNewspaperReport->l_Summary.empty());
    DrawNewspaperPage();
    FreeNewspaper();
    // Lets go of the shared font before the fixture ends. The second, empty page below is
    // therefore drawn with no game fonts set.
    gGameFonts = {};
    EXPECT_FALSE(gNewspaperReport);
    EXPECT_FALSE(FileExists(TMatchReport::ReportPath()));
    EXPECT_FALSE(FileExists(picture));

    // With the report read, the page opens empty.
    SetUpScreen_Newspaper("");
    EXPECT_FALSE(gNewspaperReport);
    // Drawing and freeing must both accept a page whose gNewspaperReport is null.
    DrawNewspaperPage();
    FreeNewspaper();
}

} // namespace
