// A first season of a new career on the small world, played once for the suite with Continue pressed as a
// player would until the next 1 June: the days stop where they should, every league fixture is played once,
// the tables add up and the same seed plays the same season.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "TestSupport.h"
#include "base/CareerOptions.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/DayLoop.h"
#include "career/MainGameFunctions.h"
#include "career/SeasonSetUp.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "screens/Options.h"
#include "shell/Draw.h"

namespace {

constexpr int kMyClub = 1003;  // Langgate Athletic, England Premier Division
// More presses than a season can take: at least one stop a week, two on fixture days.
constexpr int kMaxPresses = 1000;

struct TPress {
    TDateTime before, after;
};

// The suite's career (seed 2008), played once: its first day, its presses and where it ended.
struct TRun {
    bool started = false, hasFixture = false, hasPerson = false, reachedEnd = false;
    int firstDay = 0, firstFixtureDay = 0, age = 0;
    float potential = 0;
    std::string firstSpare2, endDate;
    std::vector<TPress> presses;
    std::vector<int> overdue;
    size_t digest = 0;
};

class SeasonTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<TTempFolder> program, user;
    static inline std::string previousDir, previousUserFolder, previousCol1, previousCurrency;
    static inline float previousAlpha = 0;
    static inline int previousDifficulty = 0, previousOnlyCheck = 0;

    static inline TRun run;

    static void SetUpTestSuite()
    {
        program = std::make_unique<TTempFolder>();
        user = std::make_unique<TTempFolder>();
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        previousCol1 = Col1;
        previousCurrency = gCurrencyCode;
        previousAlpha = gPanelAlpha;
        previousDifficulty = gDifficulty;
        previousOnlyCheck = gOnlyCheckFixtures;
        ASSERT_TRUE(CreateDir(*program / "Database"));
        ASSERT_TRUE(CreateDir(*program / "Settings"));
        ASSERT_TRUE(CreateDir(*user / "Save"));
        ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, *program / "Database/KRV4.db"));
        // The continents' set-up months.
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/Engine.ini"), *program / "Settings/Engine.ini"));
        ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), *program / "Settings/IntComps.ini"));
        ASSERT_TRUE(ChangeDir(program->Path()));
        gUserFolder = user->Path() + "/";

        gOnlyCheckFixtures = 0;
        StartCareer(2008);
        run.started = gMyClubId == kMyClub && gMyPersonId > 0;
        if (!run.started) return;
        if (const auto first = GetNextFixture(kMyClub)) {
            run.hasFixture = true;
            run.firstFixtureDay = Day(first->m_FixtureDate);
        }
        run.firstDay = Day(gGameDate);
        run.hasPerson = gMyPerson != nullptr;
        if (gMyPerson) run.age = gMyPerson->GetAge();
        run.potential = std::stof(Value("SELECT potentialF FROM person WHERE id = " + std::to_string(gMyPersonId)));
        run.firstSpare2 = Value("SELECT spare2 FROM gamedata WHERE id = 1");
        run.reachedEnd = PlaySeason(run.presses, run.overdue);
        run.digest = Digest();
        // Printed so that a change meant to keep every result can be checked against the previous build.
        std::printf("Season digest: %zx, whole database: %zx\n", run.digest, Digest(true));
        run.endDate = TDateTime::Get_String(gGameDate, "DD-MM-YYYY");
    }

    static void TearDownTestSuite()
    {
        ResetCareerState();
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        gOnlyCheckFixtures = previousOnlyCheck;
        gCurrencyCode = previousCurrency;
        gPanelAlpha = previousAlpha;
        Col1 = previousCol1;
        SetDifficulty(previousDifficulty);
        user.reset();
        program.reset();
        run = TRun();
    }

    void SetUp() override
    {
        ASSERT_TRUE(run.started) << "the career could not be started";
        ASSERT_TRUE(run.reachedEnd) << "the season did not reach 1 June 2009 in " << kMaxPresses << " presses";
    }

    // The wizard to its last step: an English midfielder of 17 at Langgate, England simulated.
    static inline int birthYear = 0;
    static void StartCareer(int seed)
    {
        ResetCareerState();
        SeedRnd(seed);
        ASSERT_EQ(CreateNewSaveDatabase(0), 1);
        TNewPlayerForm form = YoungEnglishMidfielder(kMyClub);
        // The wizard's birth year: the start year less 15 and the age item.
        birthYear = 2008 - 15 - form.m_AgeIndex;
        ASSERT_EQ(StartNewCareer(form, "Season", {"1"}), 0);
        ASSERT_EQ(gMyClubId, kMyClub);
    }

    static int Day(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }

    // Continue pressed until the next 1 June, each press's dates and overdue fixtures kept; false when the
    // season did not end within the presses.
    static bool PlaySeason(std::vector<TPress>& presses, std::vector<int>& overdue)
    {
        TDateTime end;
        end.Set_DateSerial(2009, 6, 1);
        for (int i = 0; i < kMaxPresses && Day(gGameDate) < Day(end); ++i) {
            TPress press;
            gGameDate.Copy(press.before);
            gOverdueFixturesAtClose = 0;
            ContinueGame(0);
            gGameDate.Copy(press.after);
            presses.push_back(press);
            // Left for the closing at the press's end, or, after a stop on a fixture day, left behind.
            overdue.push_back(gOverdueFixturesAtClose + CountOverdueFixtures());
        }
        return Day(gGameDate) >= Day(end);
    }

    static std::string Value(const std::string& sql)
    {
        sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
        std::string value = "<none>";
        if (gDB.StepQuery(stmt) == CSQL_ROW) value = gDB.P(stmt, sqlite3_column_name(stmt, 0));
        gDB.FinalizeQuery(stmt);
        return value;
    }
    static int Int(const std::string& sql) { return std::stoi(Value(sql)); }
    static bool TableExists(const std::string& table)
    {
        return Int("SELECT count() FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'") == 1;
    }

    // The simulated leagues that have a table.
    static std::vector<int> Leagues()
    {
        std::vector<int> ids;
        for (const auto& comp : gCompetitionList)
            if (comp->m_Simulate == 1 && comp->m_CompetitionType == 0 &&
                TableExists("league" + std::to_string(comp->m_Id)))
                ids.push_back(comp->m_Id);
        return ids;
    }

    // Every fixtures, league and player statistics table, the offers, the news, the relationships, the
    // finances and the health of every person, row by row; with everything, every table of the database.
    static size_t Digest(bool everything = false)
    {
        std::vector<std::string> tables;
        sqlite3_stmt* stmt = gDB.PrepareQuery(
            // The person view stands for the two tables it joins, so a split database hashes as a whole one.
            everything ? "SELECT name FROM sqlite_master WHERE (type = 'table' AND name NOT IN ('personcore', "
                         "'personskill')) OR (type = 'view' AND name = 'person') ORDER BY name"
                       : "SELECT name FROM sqlite_master WHERE type = 'table' AND (name LIKE 'fixtures%' OR name "
                         "LIKE 'league%' OR name LIKE 'personstats%' OR name IN ('contractoffer', 'news', "
                         "'relations', 'finances', 'personhealth')) ORDER BY name");
        while (gDB.StepQuery(stmt) == CSQL_ROW) tables.push_back(gDB.P(stmt, "name"));
        gDB.FinalizeQuery(stmt);
        std::string all;
        for (const std::string& table : tables) {
            all += table + ":";
            // A view has no rowid; the person rows are ordered by their id.
            stmt = gDB.PrepareQuery("SELECT * FROM " + table + (table == "person" ? " ORDER BY 1" : " ORDER BY 1, rowid"));
            while (gDB.StepQuery(stmt) == CSQL_ROW) {
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const unsigned char* text = sqlite3_column_text(stmt, c);
                    all += text ? reinterpret_cast<const char*>(text) : "-";
                    all += ",";
                }
                all += ";";
            }
            gDB.FinalizeQuery(stmt);
        }
        return std::hash<std::string>()(all);
    }

    static void ExpectTablesAddUp()
    {
        for (int id : Leagues()) {
            const std::string league = "league" + std::to_string(id);
            EXPECT_EQ(Int("SELECT count() FROM " + league + " WHERE played <> won + drawn + lost"), 0) << league;
            EXPECT_EQ(Int("SELECT count() FROM " + league + " WHERE points <> 3 * won + drawn"), 0) << league;
            EXPECT_EQ(Int("SELECT total(for) - total(against) FROM " + league), 0) << league;
        }
    }
};

TEST_F(SeasonTest, ContinueStopsOnEveryMondayAndFridayAndTheTablesAddUp)
{
    // The first day moved the career to just before the user's first fixture and kept his age.
    ASSERT_TRUE(run.hasFixture);
    EXPECT_LE(run.firstDay, run.firstFixtureDay);
    EXPECT_GE(run.firstDay, run.firstFixtureDay - 3);
    ASSERT_TRUE(run.hasPerson);
    EXPECT_EQ(run.age, 2008 - birthYear);
    // The first days' upkeep may already have moved his potential a little.
    EXPECT_NEAR(run.potential, GetStartingPotential(2008 - birthYear), 2.0f);
    EXPECT_EQ(run.firstSpare2, "2008");

    for (const TPress& press : run.presses)
        for (int d = Day(press.before) + 1; d < Day(press.after); ++d) {
            TDateTime day;
            TDateTime::Conv_Julian2Date(d, day);
            const int weekDay = TDateTime::WeekDay(day);
            EXPECT_TRUE(weekDay != 1 && weekDay != 5)
                << "a press from " << TDateTime::Get_String(press.before, "DD-MM-YYYY") << " to "
                << TDateTime::Get_String(press.after, "DD-MM-YYYY") << " passed "
                << TDateTime::Get_String(day, "DD-MM-YYYY");
        }
    ASSERT_FALSE(Leagues().empty());
    ExpectTablesAddUp();
    // The next season's yearly upkeep ran once, on 1 June 2009.
    EXPECT_EQ(Value("SELECT spare2 FROM gamedata WHERE id = 1"), "2009");
}

TEST_F(SeasonTest, EveryLeagueFixtureIsPlayedOnceAndNoneIsLeftOverdue)
{
    for (size_t i = 0; i < run.presses.size(); ++i)
        EXPECT_EQ(run.overdue[i], 0) << "press " << i << " from "
                                     << TDateTime::Get_String(run.presses[i].before, "DD-MM-YYYY");
    const std::vector<int> leagues = Leagues();
    ASSERT_FALSE(leagues.empty());
    const std::string today = std::to_string(gGameDate.Year * 10000 + gGameDate.Month * 100 + gGameDate.Day);
    for (int id : leagues) {
        const std::string n = std::to_string(id);
        // Played once: each played fixture counts one game for each side, and nothing due is unplayed.
        EXPECT_EQ(Int("SELECT total(played) FROM league" + n), 2 * Int("SELECT count() FROM fixtures" + n +
                                                                      " WHERE result = 1"))
            << "league" << n;
        EXPECT_EQ(Int("SELECT count() FROM fixtures" + n + " WHERE result = 0 AND dateYY * 10000 + dateMM * 100 + "
                      "dateDD < " + today),
                  0)
            << "fixtures" << n;
        EXPECT_EQ(Int("SELECT count() FROM fixtures" + n + " WHERE result NOT IN (0, 1)"), 0) << "fixtures" << n;
    }
    ExpectTablesAddUp();
}

// The whole career: daily upkeep, offers, transfers and every match's figures. The second career starts in
// the same process as the suite's, so whatever the first left behind outside its database shows here.
TEST_F(SeasonTest, TheSameSeedPlaysTheSameSeason)
{
    ASSERT_FALSE(Leagues().empty());
    StartCareer(2008);
    std::vector<TPress> presses;
    std::vector<int> overdue;
    ASSERT_TRUE(PlaySeason(presses, overdue));
    EXPECT_EQ(Digest(), run.digest);
    EXPECT_EQ(TDateTime::Get_String(gGameDate, "DD-MM-YYYY"), run.endDate);
}

// His birthday and Christmas Day (a Thursday in 2008) stop the days and bring their news.
TEST_F(SeasonTest, PersonalDaysStopTheDaysWithTheirNews)
{
    StartCareer(2008);
    gFixtureSwitch = 0;
    const std::string me = std::to_string(gMyPersonId);
    const auto pressUntil = [&](const TDateTime& day) {
        std::vector<int> stops;
        for (int i = 0; i < kMaxPresses && Day(gGameDate) < Day(day); ++i) {
            ContinueGame(0);
            stops.push_back(Day(gGameDate));
        }
        return stops;
    };
    const auto newsCount = [&]() { return Int("SELECT count() FROM news WHERE type = 1"); };

    // His birthday on the coming Wednesday after a Monday.
    TDateTime monday = TDateTime::Add("D", (8 - TDateTime::WeekDay(gGameDate)) % 7 + 7, gGameDate);
    pressUntil(monday);
    while (bFixturesToday) ContinueGame(0);
    const TDateTime wednesday = TDateTime::Add("D", 2, monday);
    gDB.Query("UPDATE person SET dobmonth = " + std::to_string(wednesday.Month) + ", dobday = " +
              std::to_string(wednesday.Day) + " WHERE id = " + me);
    const int before = newsCount();
    const std::vector<int> stops = pressUntil(wednesday);
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back(), Day(wednesday));
    EXPECT_GT(newsCount(), before);
    EXPECT_EQ(Int("SELECT count() FROM news WHERE content LIKE '%CNEWS_HAPPYBIRTHDAY%' OR content LIKE '%birthday%'"),
              1);

    // Christmas Day stops the days too, whatever day of the week it falls on.
    TDateTime christmas;
    christmas.Set_DateSerial(2008, 12, 25);
    const std::vector<int> toChristmas = pressUntil(christmas);
    ASSERT_FALSE(toChristmas.empty());
    EXPECT_EQ(toChristmas.back(), Day(christmas));
    EXPECT_EQ(Int("SELECT count() FROM news WHERE content LIKE '%CNEWS_MERRYCHRISTMAS%' OR content LIKE "
                  "'%Christmas%'"),
              1);
}

} // namespace
