// The daily career checks: the transfer window's news days, the newspaper button on the two days after the
// user's match, the tournament list, national squads called up before a tournament and released after it,
// and the dates and winners of the player awards, on the small generated world.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Achievement.h"
#include "career/DailyChecks.h"
#include "career/MatchReport.h"
#include "career/NewsItem.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/Panel.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/GadgetHandles.h"
#include "shell/Newspaper.h"

namespace {

class DailyChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_PreviousDir = CurrentDir();
        m_PreviousUserFolder = gUserFolder;
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        gLanguage = "en";
        SetLogging(1, [this](const std::string& line) { m_Log.push_back(line.substr(0, line.find('\r'))); });
        SeedRnd(2008);
        gMyPersonId = 0;
        gMyClubId = 0;
    }
    void TearDown() override
    {
        SetLogging(0);
        gClubList.clear();
        gPersonList.clear();
        gAchievementList.clear();
        gMyPersonId = 0;
        gMyClubId = 0;
        gDB.Close();
        gGameDate = TDateTime();
        gUserFolder = m_PreviousUserFolder;
        ChangeDir(m_PreviousDir);
    }

    // The small world in memory with the career's person, news and achievement tables; every person has an
    // empty row in each statistics table.
    void OpenSmallWorld()
    {
        ASSERT_EQ(gDB.Open(":memory:", 1), 0);
        sqlite3* source = nullptr;
        ASSERT_EQ(sqlite3_open_v2(KORVANE_SMALL_WORLD, &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_backup* backup = sqlite3_backup_init(gDB.db, "main", source, "main");
        ASSERT_NE(backup, nullptr);
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(source);
        CreatePersonTables();
        gDB.Query("BEGIN;");
        for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"})
            gDB.Query(std::string("INSERT INTO ") + table + " (id, started, sub) SELECT id, 0, 0 FROM person");
        gDB.Query("INSERT INTO personstatsinternational (id, selected) SELECT id, 0 FROM person");
        gDB.Query("COMMIT;");
        TNewsItem::SetUpNewsDatabase();
        TAchievement::SetUpAchievementsDatabase();
    }

    static void SetDate(int year, int month, int day) { gGameDate.Set_DateTimeSerial(year, month, day, 12, 0, 0); }
    static int Julian(int year, int month, int day)
    {
        TDateTime date;
        date.Set_DateSerial(year, month, day);
        return TDateTime::Conv_Date2Julian(date);
    }
    static int Count(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        const int count = gDB.StepQuery(stmt) == CSQL_ROW ? sqlite3_column_int(stmt, 0) : -1;
        gDB.FinalizeQuery(stmt);
        return count;
    }
    static std::vector<std::string> News()
    {
        std::vector<std::string> texts;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT content FROM news ORDER BY id");
        while (gDB.StepQuery(stmt) == CSQL_ROW) texts.push_back(gDB.P(stmt, "content"));
        gDB.FinalizeQuery(stmt);
        return texts;
    }
    int LogCount(const std::string& text) const
    {
        int count = 0;
        for (const auto& line : m_Log) count += line.find(text) != std::string::npos;
        return count;
    }

    std::vector<std::string> m_Log;
    std::string m_PreviousDir;
    std::string m_PreviousUserFolder;
};

TEST_F(DailyChecksTest, TransferWindowNewsComesOnTheWindowsOpeningAndClosingDays)
{
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    TNewsItem::SetUpNewsDatabase();
    const struct {
        int month, day;
        std::string news;  // "" for a day without window news
        bool shortLists;
    } cases[] = {
        {6, 1, "The transfer window is open: clubs may now buy and sell players.", true},
        {1, 1, "The transfer window is open: clubs may now buy and sell players.", true},
        {8, 24, "One week left before the transfer window closes.", false},
        {1, 24, "One week left before the transfer window closes.", false},
        {8, 30, "Deadline day tomorrow: the transfer window closes in one day.", false},
        {1, 30, "Deadline day tomorrow: the transfer window closes in one day.", false},
        {9, 1, "The transfer window has closed.", false},
        {2, 1, "The transfer window has closed.", false},
        {6, 2, "", false},
        {8, 31, "", false},
        {9, 2, "", false},
        {12, 1, "", false},
    };
    for (const auto& c : cases) {
        gDB.Query("DELETE FROM news");
        m_Log.clear();
        SetDate(2009, c.month, c.day);
        EXPECT_EQ(DoTransferWindowNews(), c.news.empty() ? 0 : 1) << c.month << "-" << c.day;
        EXPECT_EQ(News(), c.news.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.news})
            << c.month << "-" << c.day;
        EXPECT_EQ(LogCount("SetUpShortLists"), c.shortLists ? 1 : 0) << c.month << "-" << c.day;
    }
}

TEST_F(DailyChecksTest, TheNewspaperButtonShowsOnTheTwoDaysAfterTheMatchOnly)
{
    TTempFolder user;
    gUserFolder = user.Path() + "/";
    ASSERT_TRUE(CreateDir(gUserFolder + "Images/Temp"));
    gMyPersonId = 12;
    ResetGuiKit();
    // The menu bar's buttons as the start-up wiring makes them.
    const vex_TPanelPtr navpanel = CreatePanel("navpanel", 0, 0, 800, 52, nullptr);
    const vex_TButtonPtr news = CreateButton("btn_News", "", 0, 0, 40, 40, navpanel);
    const vex_TButtonPtr play = CreateButton("btn_Play", "", 700, 10, 40, 40, navpanel);
    const vex_TButtonPtr contract = CreateButton("btn_Contract", "", 658, 10, 40, 40, navpanel);
    gh_navpanel_btn_news = news;
    gh_navpanel_btn_play = play;
    gh_navpanel_btn_contract = contract;

    // No report yet: nothing to read.
    SetDate(2009, 3, 10);
    EXPECT_EQ(CheckNewspaperButton(), 0);
    EXPECT_EQ(news->gHidden, 1);

    const int matchDay = Julian(2009, 3, 10);
    const auto report = TMatchReport::CreateMatchReport(1001, 1002);
    report->m_DateJulian = matchDay;
    ASSERT_EQ(report->SaveMatchReport(), 1);
    contract->Hide();
    for (int after = 0; after <= 3; ++after) {
        TDateTime date;
        TDateTime::Conv_Julian2Date(matchDay + after, date);
        SetDate(date.Year, date.Month, date.Day);
        const int shown = after == 1 || after == 2;
        EXPECT_EQ(CheckNewspaperButton(), shown) << "day " << after;
        EXPECT_EQ(news->gHidden, shown ? 0 : 1) << "day " << after;
    }
    SetDate(2009, 3, 11);
    ASSERT_EQ(CheckNewspaperButton(), 1);
    EXPECT_EQ(news->gX, 658.0f);  // beside the play button
    EXPECT_EQ(news->gY, 10.0f);
    contract->Show();
    ASSERT_EQ(CheckNewspaperButton(), 1);
    EXPECT_EQ(news->gX, 616.0f);  // the contract button stands between them
    ClearGadgetHandles();
    ResetGuiKit();
}

TEST_F(DailyChecksTest, TheTournamentListReadsPairsAndSkipsLinesWithoutAComma)
{
    TTempFolder folder;
    const std::string path = folder / "IntComps.ini";
    ASSERT_TRUE(WriteFileBytes(path, "310,311\r\n"
                                     "212,213\n"
                                     "\n"
                                     "314\n"
                                     " 222 , 223 \n"
                                     "note,here\n"
                                     "232,232"));
    std::vector<std::pair<int, int>> tournaments;
    ASSERT_TRUE(ReadIntComps(path, tournaments, 1));
    const std::vector<std::pair<int, int>> expected = {{310, 311}, {212, 213}, {222, 223}, {232, 232}};
    EXPECT_EQ(tournaments, expected);
    EXPECT_EQ(LogCount("IntComps.ini: skipped"), 2);  // "314" and "note,here"; the empty line is quiet

    EXPECT_FALSE(ReadIntComps(folder / "Missing.ini", tournaments, 1));
    EXPECT_TRUE(tournaments.empty());

    // The game's own list is there at start-up; a program folder without one stops with the message.
    EXPECT_EQ(CheckIntCompsFile(), 0);
    ASSERT_TRUE(ChangeDir(folder.Path()));
    EXPECT_EXIT(CheckIntCompsFile(), ::testing::ExitedWithCode(255), "Could not open file: IntComps.ini");
    EXPECT_EXIT(SetUpIntCompSquads(), ::testing::ExitedWithCode(255), "Could not open file: IntComps.ini");
}

TEST_F(DailyChecksTest, NationalSquadsAreCalledUpTwoWeeksAheadAndReleasedAfterTheTournament)
{
    OpenSmallWorld();
    // The world finals open on 12 June 2010; the knockout's last fixture is on 11 July. The game's own
    // tournament list names them as "310,311".
    CreateFixturesTable(310);
    CreateFixturesTable(311);
    gDB.Query("INSERT INTO fixtures310 (id, dateYY, dateMM, dateDD, hometeam, awayteam) VALUES "
              "(1, 2010, 6, 12, 1, 7), (2, 2010, 6, 12, 9, -1), (3, 2010, 6, 16, 7, 9), (4, 2010, 6, 16, 180, 1)");
    gDB.Query("INSERT INTO fixtures311 (id, dateYY, dateMM, dateDD, hometeam, awayteam) VALUES "
              "(1, 2010, 7, 3, -1, -2), (2, 2010, 7, 11, -3, -4)");
    const int endDay = Julian(2010, 7, 11);
    const auto selected = [](int nation, int day) {
        return Count("SELECT COUNT(*) FROM personstatsinternational s JOIN person p ON p.id = s.id "
                     "WHERE p.nationality = " + std::to_string(nation) + " AND s.selected = " + std::to_string(day));
    };
    // A stale call-up that ended yesterday, and one that still runs.
    const int stale = Count("SELECT MIN(id) FROM person WHERE nationality = 2");
    const int running = Count("SELECT MAX(id) FROM person WHERE nationality = 2");
    SetDbInt("personstatsinternational", "selected", Julian(2010, 5, 26), stale);
    SetDbInt("personstatsinternational", "selected", Julian(2010, 6, 5), running);

    // The day before: only the clean-up, which clears what has ended.
    SetDate(2010, 5, 27);
    SetUpIntCompSquads();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM personstatsinternational WHERE selected <> 0"), 1);
    EXPECT_EQ(GetDbInt("selected", "personstatsinternational", running), Julian(2010, 6, 5));

    // Two weeks before the first fixture: the squads of every drawn team, until the knockout's end.
    SetDate(2010, 5, 29);
    SetUpIntCompSquads();
    EXPECT_EQ(LogCount("Do Squad Selection for comp:310"), 1);
    EXPECT_GE(LogCount("End date: 11-07-10"), 1);
    for (int nation : {1, 7, 9, 180}) EXPECT_GE(selected(nation, endDay), 11) << nation;
    for (int nation : {2, 178, 181, 186}) EXPECT_EQ(selected(nation, endDay), 0) << nation;
    const int calledUp = Count("SELECT COUNT(*) FROM personstatsinternational WHERE selected = " +
                               std::to_string(endDay));

    // While the tournament runs the squads stay; once its last day has passed they are released.
    SetDate(2010, 7, 11);
    SetUpIntCompSquads();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM personstatsinternational WHERE selected = " + std::to_string(endDay)),
              calledUp);
    SetDate(2010, 7, 12);
    SetUpIntCompSquads();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM personstatsinternational WHERE selected <> 0"), 0);

    // A competition without fixtures selects and clears nothing.
    SetDbInt("personstatsinternational", "selected", Julian(2010, 7, 1), stale);
    EXPECT_EQ(DoSquadSelectionForComp(399, 399), 0);
    EXPECT_EQ(GetDbInt("selected", "personstatsinternational", stale), Julian(2010, 7, 1));
}

TEST_F(DailyChecksTest, AwardCeremoniesFallOnTheirDays)
{
    OpenSmallWorld();
    gMyClubId = 1003;
    const int league = GetDbInt("division", "club", gMyClubId);
    const int continent = GetDbInt("continent", "nation", GetDbInt("nation", "club", gMyClubId));
    ASSERT_EQ(continent, 6);  // Europe: its season is set up in July, its award comes on 1 May
    const struct {
        int startMonth, duration;
        int month, day;
        int ceremonies;
    } cases[] = {
        {8, 10, 6, 1, 2},  // young player and player of the year: the month after the season ends
        {8, 10, 5, 1, 1},  // the continent's
        {8, 10, 6, 2, 0}, {8, 10, 7, 1, 0}, {8, 10, 4, 30, 0},
        {2, 10, 12, 1, 2},  // a season inside the year
        {7, 11, 6, 1, 2},   // past the year's end
        {7, 11, 7, 1, 0},
        {7, 10, 5, 1, 3},   // all three on one day
    };
    for (const auto& c : cases) {
        gDB.Query("UPDATE competition SET startmonth = " + std::to_string(c.startMonth) +
                  ", duration = " + std::to_string(c.duration) + " WHERE id = " + std::to_string(league));
        SetDate(2009, c.month, c.day);
        m_Log.clear();
        const std::string label = std::to_string(c.startMonth) + "+" + std::to_string(c.duration) + " on " +
                                  std::to_string(c.month) + "-" + std::to_string(c.day);
        EXPECT_EQ(CheckPlayerAwards(), c.ceremonies > 0 ? 1 : 0) << label;
        EXPECT_EQ(LogCount("awardceremony: "), c.ceremonies) << label;
    }

    // Without a club the awards wait.
    gMyClubId = 0;
    SetDate(2009, 5, 1);
    EXPECT_EQ(CheckPlayerAwards(), 0);
}

TEST_F(DailyChecksTest, ThePlayerOfTheYearIsTheBestSeasonAndTheHigherRankOnATie)
{
    OpenSmallWorld();
    gMyClubId = 1003;
    const int league = GetDbInt("division", "club", gMyClubId);
    const int nation = GetDbInt("nation", "club", gMyClubId);
    gDB.Query("UPDATE competition SET startmonth = 8, duration = 10 WHERE id = " + std::to_string(league));
    // Two seniors of the nation's clubs with a full season; nobody else has enough starts.
    const std::string seniors = "SELECT p.id FROM person p JOIN club c ON c.id = p.club WHERE c.nation = " +
                                std::to_string(nation) + " AND p.dobyear <= 1988 AND p.simulate = 1 AND "
                                "p.classification = 0 ORDER BY p.id";
    const int first = Count(seniors + " LIMIT 1");
    const int second = Count(seniors + " LIMIT 1 OFFSET 1");
    const int third = Count(seniors + " LIMIT 1 OFFSET 2");
    ASSERT_GT(third, 0);
    const auto season = [](int id, float rank, int started, int goals, int ratings) {
        const std::string where = " WHERE id = " + std::to_string(id);
        gDB.Query("UPDATE person SET globalrankF = " + FloatToSQL(rank) + ", position = 7" + where);
        gDB.Query("UPDATE personstatsleague SET started = " + std::to_string(started) + ", goals = " +
                  std::to_string(goals) + ", averagerating = " + std::to_string(ratings) + where);
    };
    // Scores: 80 / 20 + 2 x 150 / 25 + 3 = 19 and 60 / 20 + 2 x 150 / 25 + 4 = 19; the third has too few starts.
    season(first, 80, 25, 3, 150);
    season(second, 60, 25, 4, 150);
    season(third, 99, 20, 30, 200);
    gMyPersonId = first;
    SetDate(2009, 6, 1);
    EXPECT_EQ(CheckPlayerAwards(), 1);

    const std::string name = GetPersonName(first, 0);
    const std::string club = GetDbString("name", "club", GetDbInt("club", "person", first));
    const std::string nationality = GetDbString("nationality", "nation", nation);
    EXPECT_EQ(News().front(), name + " of " + club + " has been named " + nationality + " Player of the Year.");
    EXPECT_NE(GetDbInt("awarded", "achievements", 14), 0);
    EXPECT_EQ(GetDbInt("awarded", "achievements", 13), 0);  // no young player had enough starts
    EXPECT_EQ(Count("SELECT COUNT(*) FROM achievements WHERE type = 101 AND description = " +
                    QuoteSQL("2009 " + nationality + " Player of the Year (" + GetClubName(gMyClubId, 1) + ")")),
              1);

    // One more goal for the second, and the award is his.
    gDB.Query("DELETE FROM news");
    season(second, 60, 25, 5, 150);
    SetDate(2010, 6, 1);
    EXPECT_EQ(CheckPlayerAwards(), 1);
    EXPECT_EQ(News().front(), GetPersonName(second, 0) + " of " +
                                  GetDbString("name", "club", GetDbInt("club", "person", second)) +
                                  " has been named " + nationality + " Player of the Year.");
}

TEST_F(DailyChecksTest, TheDeliveredNewspaperNamesServeTheirNationAndTheSharedListTheRest)
{
    // Every delivered list holds names only: an empty line would be drawn as a nameless paper.
    int lists = 0;
    for (const std::string& file : ReadDir("Media/Newspapers")) {
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes("Media/Newspapers/" + file, bytes)) << file;
        EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos) << file;
        EXPECT_NE(bytes.substr(0, 2), "\r\n") << file;
        ++lists;
    }
    EXPECT_GE(lists, 30);
    const auto drawn = [](int nation) {
        std::set<std::string> names;
        for (int draw = 0; draw < 60; ++draw) names.insert(GetNewspaperName(nation));
        return names;
    };
    std::string english;
    ASSERT_TRUE(ReadFileBytes("Media/Newspapers/NewspaperNames_1.txt", english));
    for (const std::string& name : drawn(1)) EXPECT_NE(english.find(name + "\r\n"), std::string::npos) << name;
    std::string shared;
    ASSERT_TRUE(ReadFileBytes("Media/Newspapers/NewspaperNames.txt", shared));
    const std::set<std::string> others = drawn(199);
    EXPECT_GT(others.size(), 1u);
    for (const std::string& name : others) EXPECT_NE(shared.find(name + "\r\n"), std::string::npos) << name;
}

} // namespace
