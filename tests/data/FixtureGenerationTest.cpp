// Season generation: the round-robin templates, the calendar tests, league schedules, group draws and
// knockout brackets, the start year of the next season, and a whole season of the small world.
#include <map>
#include <set>

#include "SeasonWorld.h"
#include "data/FixtureGeneration.h"

namespace {

// Checks the generator by producing seasons into the database and reading the resulting tables. A
// test adds competitions, clubs, nations and places, calls Generate, and takes the rows back
// through Fixtures as TRow values whose day numbers can be compared and subtracted.
// ExpectRoundRobins then judges leagues and groups, while knockout tests count ties by round.
// Input must be in the database before Generate, and nations must also be loaded into their list
// before national teams are drawn. Generating again replaces the fixtures and moves the start year
// on, which later expectations in the same test have to allow for.
class FixtureGenerationTest : public SeasonWorld {
protected:
    // The date is kept in two forms: day is a Julian day number, so that gaps between matches are
    // plain subtractions, and weekDay is 6 for Saturday and 3 for Wednesday.
    struct TRow {
        int id, day, weekDay, round, group, matchType, leg, home, away;
        TDateTime date;
    };
    // Rows come in id order, which the tests rely on when they take the first or last row, index
    // the legs of a tie, or expect first legs before their return matches.
    std::vector<TRow> Fixtures(int comp)
    {
        std::vector<TRow> rows;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM fixtures" + std::to_string(comp) + " ORDER BY id");
        while (gDB.StepQuery(stmt) == CSQL_ROW) {
            TRow row{};
            row.id = gDB.PInt(stmt, "id");
            row.date.Set_DateSerial(gDB.PInt(stmt, "dateYY"), gDB.PInt(stmt, "dateMM"), gDB.PInt(stmt, "dateDD"));
            row.day = TDateTime::Conv_Date2Julian(row.date);
            row.weekDay = TDateTime::WeekDay(row.date);
            row.round = gDB.PInt(stmt, "round");
            row.group = gDB.PInt(stmt, "groupno");
            row.matchType = gDB.PInt(stmt, "matchtype");
            row.leg = gDB.PInt(stmt, "leg");
            row.home = gDB.PInt(stmt, "hometeam");
            row.away = gDB.PInt(stmt, "awayteam");
            rows.push_back(row);
        }
        gDB.FinalizeQuery(stmt);
        return rows;
    }
    // Generates the listed competition's season.
    void Generate(int id)
    {
        auto comp = Load(id);
        // ASSERT_NE works in a void function and returns from Generate alone, so the calling test
        // carries on after a failed load.
        ASSERT_NE(comp, nullptr);
        comp->CreateFixtures();
    }
    // Gives the same day numbers as TRow::day, so a calendar date can be compared with a row.
    static int Day(int y, int m, int d)
    {
        TDateTime date;
        date.Set_DateSerial(y, m, d);
        return TDateTime::Conv_Date2Julian(date);
    }

    // roundSets round robins of the teams: each round on one day, a team at most once a round, rounds on
    // later days than the ones before.
    void ExpectRoundRobins(const std::vector<TRow>& rows, const std::set<int>& teams, int roundSets,
                                const std::string& what)
    {
        std::map<std::pair<int, int>, int> pairs;
        std::map<int, int> roundDay;
        std::map<int, std::set<int>> roundTeams;
        for (const TRow& row : rows) {
            ++pairs[{row.home, row.away}];
            EXPECT_TRUE(teams.count(row.home) && teams.count(row.away)) << what;
            // The first row of a round stores its day. For later rows emplace changes nothing and
            // hands back the stored day, which the next line compares.
            auto [at, fresh] = roundDay.emplace(row.round, row.day);
            EXPECT_EQ(at->second, row.day) << what << " round " << row.round;
            // insert reports false for a team already in the set, which catches a second match in
            // the same round. Home and away share the set, so the role makes no difference.
            EXPECT_TRUE(roundTeams[row.round].insert(row.home).second) << what;
            EXPECT_TRUE(roundTeams[row.round].insert(row.away).second) << what;
        }
        // Each two round robins play every ordered pair once; an odd last one plays each pair one way.
        for (const int home : teams) {
            for (const int away : teams) {
                if (home == away) continue;
                // count is asked first because indexing the map with a missing pair would add an
                // empty entry.
                const int there = pairs.count({home, away}) ? pairs[{home, away}] : 0;
                const int back = pairs.count({away, home}) ? pairs[{away, home}] : 0;
                // With roundSets 2 a pair meets once at each ground: 1 + 1 = 2, difference 0. With
                // 3 it must be 2 and 1: the sum is 3 and the difference 1, which is 3 % 2.
                EXPECT_EQ(there + back, roundSets) << what;
                EXPECT_LE(std::abs(there - back), roundSets % 2) << what;
            }
        }
        // The map runs in round order and Julian day numbers are far above 0, so the first round
        // passes and later ones are compared with their predecessor.
        int previous = 0;
        for (const auto& [round, day] : roundDay) {
            EXPECT_GT(day, previous) << what << " round " << round;
            previous = day;
        }
    }
};

// A template is read like a cursor: SelectFixtureTemplate chooses it and sets the start,
// ReadFixtureTemplatePair hands out the next pair, and -1, -1 marks the end. The literal lists pin
// the exact order, and the loop checks the general rules for 2 to 24 teams.
TEST_F(FixtureGenerationTest, TemplatesPairEverySlotOnceARoundAndEveryOrderedPairOnce)
{
    SelectFixtureTemplate(4);
    // Two pairs make a round. The first six pairs are three rounds, and the last six repeat them
    // with home and away swapped.
    const std::vector<std::pair<int, int>> fourTeams = {{1, 2}, {3, 4}, {4, 1}, {2, 3}, {3, 1}, {2, 4},
                                                        {2, 1}, {4, 3}, {1, 4}, {3, 2}, {1, 3}, {4, 2}};
    for (const auto& pair : fourTeams) EXPECT_EQ(ReadFixtureTemplatePair(), pair);
    EXPECT_EQ(ReadFixtureTemplatePair(), std::make_pair(-1, -1));
    SelectFixtureTemplate(20);
    const std::vector<std::pair<int, int>> twentyTeams = {
        {1, 20}, {3, 18}, {5, 16}, {7, 14}, {9, 12}, {11, 10}, {13, 8}, {15, 6}, {17, 4}, {19, 2},
        {20, 3}, {18, 5}, {16, 7}, {14, 9}, {12, 11}, {10, 13}, {8, 15}, {6, 17}, {4, 19}, {2, 1}};
    // Reading stops here after two of the rounds, so the next selection also has to start afresh
    // from a template that was not read to its end.
    for (const auto& pair : twentyTeams) EXPECT_EQ(ReadFixtureTemplatePair(), pair);

    for (int n = 2; n <= 24; ++n) {
        // An odd number of teams is rounded up by slot 0, whose opponent is idle that round. Five
        // teams use six slots.
        const int even = n + n % 2;
        SelectFixtureTemplate(n);
        std::vector<std::pair<int, int>> pairs;
        for (auto pair = ReadFixtureTemplatePair(); pair.first != -1; pair = ReadFixtureTemplatePair()) {
            pairs.push_back(pair);
        }
        // For n = 5, even is 6: three pairs a round, five rounds and two halves make 30 pairs,
        // counting those with slot 0.
        ASSERT_EQ(pairs.size(), static_cast<size_t>(even / 2 * (even - 1) * 2)) << n;
        std::set<std::pair<int, int>> ordered;
        std::map<int, int> homes;
        for (size_t round = 0; round < pairs.size() / (even / 2); ++round) {
            std::set<int> slots;
            for (int i = 0; i < even / 2; ++i) {
                const auto [home, away] = pairs[round * (even / 2) + i];
                slots.insert(home);
                slots.insert(away);
                // Pairs with slot 0 are not matches. For n = 5 they are 10 of the 30, which leaves
                // the 20 = 5 * 4 ordered pairs expected below.
                if (home != 0 && away != 0) ordered.insert({home, away});
                // Home matches are counted in the first half alone, because the second half evens
                // them out and would hide a lopsided template.
                if (round < static_cast<size_t>(even - 1) && home != 0 && away != 0) ++homes[home];
            }
            // The right number of different slots, together with the highest and lowest value
            // below, leaves no gap: for n = 5 six slots from 0 to 5 must be 0, 1, 2, 3, 4 and 5.
            EXPECT_EQ(slots.size(), static_cast<size_t>(even)) << n;
            EXPECT_EQ(*slots.rbegin(), n) << n;
            EXPECT_EQ(*slots.begin(), n % 2 == 0 ? 1 : 0) << n;
        }
        EXPECT_EQ(ordered.size(), static_cast<size_t>(n * (n - 1))) << n;
        int fewest = n, most = 0;
        for (int slot = 1; slot <= n; ++slot) {
            // Indexing gives 0 for a slot that had no home match. With n = 2 the first half is one
            // match, so the counts are 1 and 0 and the difference of 1 is allowed.
            fewest = std::min(fewest, homes[slot]);
            most = std::max(most, homes[slot]);
        }
        EXPECT_LE(most - fewest, 1) << n;
    }
}

TEST_F(FixtureGenerationTest, CalendarRulesForBreaksAndKnockoutRounds)
{
    AddCompetition(2011, {{"midbreakmonth", "12"}, {"midbreakweek", "3"}, {"midbreakduration", "2"}});
    const auto comp = Load(2011);
    // Week 3 starts on day (3 - 1) * 7 + 1 = 15, and two weeks later is the 29th. Both ends belong
    // to the break, so the 14th and 30th are the nearest free days.
    const struct { int day; int inBreak; } days[] = {{14, 0}, {15, 1}, {29, 1}, {30, 0}};
    for (const auto& d : days) {
        TDateTime date;
        date.Set_DateSerial(2008, 12, d.day);
        EXPECT_EQ(IsDateInMidBreak(date, *comp), d.inBreak) << d.day;
    }
    // A duration of 0 switches the break off even though month and week are still set; the 20th
    // lay inside it before.
    comp->m_MidBreakDuration = 0;
    TDateTime date;
    date.Set_DateSerial(2008, 12, 20);
    EXPECT_EQ(IsDateInMidBreak(date, *comp), 0);

    // The count is the number of halvings down to one winner, rounded up to a full bracket: 5
    // entrants need a bracket of 8 and so 3 rounds, and 513 go past 512 and need 10. A single
    // entrant still gets one round.
    const struct { int entrants, rounds; } ko[] = {{1, 1}, {2, 1}, {3, 2}, {5, 3}, {8, 3}, {16, 4}, {257, 9},
                                                   {512, 9}, {513, 10}, {1000, 10}};
    for (const auto& k : ko) EXPECT_EQ(GetNoofKORounds(k.entrants), k.rounds) << k.entrants;
}

TEST_F(FixtureGenerationTest, ALeagueMeetsEveryOpponentHomeAndAwayOnItsSaturdays)
{
    for (const int clubs : {20, 19}) {
        // Both passes use the same ids, so the clubs and the competition of the first pass have to
        // go, along with the start year it moved on.
        gDB.Query("DELETE FROM club");
        gDB.Query("DELETE FROM competition");
        AddCompetition(2011);
        AddClubs(1001, clubs, 2011);
        AddClub(2001, 2012);  // another division's club stays out
        Generate(2011);
        const auto rows = Fixtures(2011);
        std::set<int> teams;
        for (int i = 0; i < clubs; ++i) teams.insert(1001 + i);
        ExpectRoundRobins(rows, teams, 2, std::to_string(clubs) + " clubs");
        std::set<int> rounds;
        for (const TRow& row : rows) {
            rounds.insert(row.round);
            EXPECT_EQ(row.weekDay, 6);
            EXPECT_EQ(row.matchType, 1);
            EXPECT_EQ(row.leg, 0);
            // 8 August 2008 is a Friday, so the season may begin on Saturday the 9th at the
            // earliest.
            EXPECT_GT(row.day, Day(2008, 8, 8));
        }
        // Nineteen clubs use the template for twenty and also need 38 rounds, with one club idle
        // in each: 38 * 9 = 342 matches instead of 38 * 10 = 380.
        EXPECT_EQ(rounds.size(), 38u);
        EXPECT_EQ(rows.size(), static_cast<size_t>(clubs == 20 ? 380 : 342));
        EXPECT_EQ(Count("SELECT clubid FROM league2011"), clubs);
        // Generating has a lasting effect: the start year in the competition row moves from 2008
        // to 2009, ready for the next season.
        EXPECT_EQ(GetDbInt("startyear", "competition", 2011), 2009);
    }
}

// Nine months have too few Saturdays for 38 rounds once the winter break is taken out, so some
// rounds must move to Wednesday.
TEST_F(FixtureGenerationTest, AShortSeasonPlacesItsExtraRoundsMidweekOutsideTheBreak)
{
    AddCompetition(2011, {{"duration", "9"}, {"break", "3"}, {"midbreakmonth", "12"}, {"midbreakweek", "3"},
                          {"midbreakduration", "2"}});
    AddClubs(1001, 20, 2011);
    Generate(2011);
    const auto rows = Fixtures(2011);
    std::set<int> midweekRounds;
    for (const TRow& row : rows) {
        if (row.weekDay == 3) midweekRounds.insert(row.round);
        else EXPECT_EQ(row.weekDay, 6);
        // Week 3 of December for two weeks is the 15th to the 29th, both included, and the
        // Wednesday rounds have to respect it too.
        EXPECT_FALSE(row.day >= Day(2008, 12, 15) && row.day <= Day(2008, 12, 29)) << row.round;
    }
    // Three rounds go midweek, spread evenly at every twelfth round rather than bunched at one
    // end.
    EXPECT_EQ(midweekRounds, (std::set<int>{12, 24, 36}));
}

// The clubs belong to nation 10, which plays away on 6 September and at home on 11 October, so
// both sides of a national match are covered.
TEST_F(FixtureGenerationTest, NoRoundFallsWithinTwoDaysOfTheNationalTeamsMatch)
{
    AddNation(10, 6, 50);
    AddNation(11, 6, 50);
    AddCompetition(306, {{"level", "1"}, {"locale", "1"}, {"based", "6"}, {"startyear", "2010"}});
    AddCompetition(2011);
    AddClubs(1001, 6, 2011);
    CreateFixturesTable(306);
    AddFixture(306, 1, 2008, 9, 6, 1, 0, 11, 10);
    AddFixture(306, 2, 2008, 10, 11, 2, 0, 10, 11);
    Generate(2011);
    std::set<int> days;
    for (const TRow& row : Fixtures(2011)) {
        days.insert(row.day);
        // The gap must be 3 days or more, which closes 4 to 8 September to the league around the
        // match on the 6th.
        EXPECT_GT(std::abs(row.day - Day(2008, 9, 6)), 2);
        EXPECT_GT(std::abs(row.day - Day(2008, 10, 11)), 2);
    }
    // After the clash the Wednesday serves.
    EXPECT_TRUE(days.count(Day(2008, 9, 10)));
    // The same generation reading every table anew gives the same season.
    TDateTime date;
    // The 12th is one day after the match of 11 October and clashes; the 14th is three days after
    // it and does not.
    date.Set_DateSerial(2008, 10, 12);
    EXPECT_EQ(InternationalClash(date, *Load(2011)), 1);
    date.Set_DateSerial(2008, 10, 14);
    EXPECT_EQ(InternationalClash(date, *Load(2011)), 0);
}

// The order of the three calls is the point. League 2011 is generated against the old national
// fixtures, then 306 replaces them, and league 2012 must see the new ones although the batch is
// still open.
TEST_F(FixtureGenerationTest, ABatchOfGenerationsAvoidsTheNationalTeamsNewSeasonNotTheOldOne)
{
    AddNation(10, 6, 50);
    AddNation(11, 6, 50);
    // The national teams for 306 are drawn from the loaded list, so it has to be filled after the
    // nations are added and before generation.
    TNation::SelectNationsAll();
    AddCompetition(306, {{"level", "1"}, {"locale", "1"}, {"based", "6"}});
    AddCompetition(2011);
    AddCompetition(2012);
    AddClubs(1001, 6, 2011);
    AddClubs(1101, 12, 2012);
    CreateFixturesTable(306);
    AddFixture(306, 1, 2009, 5, 2, 1, 0, 11, 10);  // last season's, gone once 306 is generated
    {
        // The batch lasts as long as this object. The braces end it before the results are read.
        TGenerationBatch batch;
        Generate(2011);  // reads the old national-team season
        Generate(306);
        Generate(2012);
    }
    const std::vector<TRow> national = Fixtures(306);
    ASSERT_FALSE(national.empty());
    const std::vector<TRow> league = Fixtures(2012);
    // Guards the loop below: if the league ended before the first national match, the gaps would
    // be wide by chance and prove nothing.
    ASSERT_GT(league.back().day, national.front().day);
    for (const TRow& row : league) {
        for (const TRow& match : national) EXPECT_GT(std::abs(row.day - match.day), 2) << row.id;
    }
}

// Compares three views of the same dates: a club league of nation 10, a national competition and a
// continental cup. Test dates often lie a day or two beside the match, so the margin is tested as
// well as the day.
TEST_F(FixtureGenerationTest, ClashTestsLookAtTheFixturesThatConcernTheCompetition)
{
    AddNation(10, 6, 50);
    AddNation(11, 6, 50);
    AddCompetition(2011);                                                                          // nation 10, Europe
    AddCompetition(306, {{"level", "1"}, {"locale", "1"}, {"based", "6"}});                       // Europe's nations
    AddCompetition(304, {{"level", "1"}, {"locale", "1"}, {"based", "4"}});                       // another continent
    AddCompetition(310, {{"level", "1"}, {"locale", "2"}, {"based", "0"}});                       // the world
    AddCompetition(162, {{"locale", "1"}, {"based", "6"}, {"competitiontype", "1"}});             // continental cup
    AddCompetition(164, {{"locale", "1"}, {"based", "6"}, {"competitiontype", "1"}});             // its next stage
    AddCompetition(163, {{"locale", "1"}, {"based", "6"}, {"competitiontype", "1"}});             // unrelated
    // The place leading from 162 to 164 makes the latter a concern of the cup, while 163 has no
    // such link.
    AddPlace(1, 162, 103, 164);
    for (const int id : {306, 304, 310, 164, 163}) CreateFixturesTable(id);
    AddFixture(306, 1, 2008, 9, 6, 1, 0, 11, 12);    // Europe, without nation 10
    AddFixture(306, 2, 2008, 9, 20, 2, 0, -1, -2);   // Europe, undrawn
    AddFixture(304, 1, 2008, 10, 4, 1, 0, -1, -2);   // another continent, undrawn
    AddFixture(310, 1, 2008, 10, 18, 1, 0, -1, -2);  // the world, undrawn
    AddFixture(164, 1, 2008, 11, 1, 1, 1, 1001, 1002);
    AddFixture(163, 1, 2008, 11, 15, 1, 1, 1003, 1004);
    TCompetition::SelectCompetitionsAll();
    const auto league = Load(2011);
    const auto cup = Load(162);
    const auto nations = Load(306);
    // On 6 September the league is free, as nation 10 is not playing. On the 21st the undrawn
    // match of the 20th could still involve it, so it clashes. The other continent's match on 4
    // October concerns neither. On 16 October the undrawn world match two days later stops the
    // league but not 306. On 2 November the cup meets its next stage, played the day before.
    const struct { int m, d; int leagueClash, nationsClash, cupNearby; } days[] = {
        {9, 6, 0, 1, 0},  {9, 21, 1, 1, 0}, {10, 4, 0, 0, 0},
        {10, 16, 1, 0, 0}, {11, 2, 0, 0, 1}, {11, 15, 0, 0, 0},
    };
    for (const auto& d : days) {
        TDateTime date;
        date.Set_DateSerial(2008, d.m, d.d);
        EXPECT_EQ(InternationalClash(date, *league), d.leagueClash) << d.m << "/" << d.d;
        EXPECT_EQ(InternationalClash(date, *nations), d.nationsClash) << d.m << "/" << d.d;
        EXPECT_EQ(CheckNearbyFixtureClash(date, *cup), d.cupNearby) << d.m << "/" << d.d;
    }
}

// Duration and break together give the cycle. For 2011 that is 12 + 12 = 24 months, two years on
// from 2008 to 2010; for 2015 it is 10 + 5 = 15 months, which moves the year by one.
TEST_F(FixtureGenerationTest, TheNextSeasonStartsAfterTheCycleAndARunOnceCompetitionNeverAgain)
{
    AddCompetition(2011, {{"duration", "12"}, {"break", "12"}});
    AddCompetition(2015, {{"competitiontype", "2"}, {"duration", "10"}, {"break", "5"}});
    AddCompetition(163, {{"locale", "1"}, {"competitiontype", "1"}});
    // The list holds ids as text and must be set before generation, since that is when the next
    // start year is written.
    listRunOnceComps = {"163"};
    Generate(2011);
    Generate(2015);
    Generate(163);
    EXPECT_EQ(GetDbInt("startyear", "competition", 2011), 2010);
    EXPECT_EQ(GetDbInt("startyear", "competition", 2015), 2009);
    // A start year of 1 lies before any game year, so the competition is not due again.
    EXPECT_EQ(GetDbInt("startyear", "competition", 163), 1);
    EXPECT_EQ(Count("SELECT clubid FROM league2015"), 0);  // a table without fixtures
    // For this competition type the fixtures table is not even created, so readers have to cope
    // with its absence.
    EXPECT_EQ(Count("SELECT name FROM sqlite_master WHERE name = 'fixtures2015'"), 0);
}

// The start month and week in the row are replaced by ones worked out from the parents' last
// matches, and the three places leading here are drawn as -1 to -3 beside the two clubs already
// present.
TEST_F(FixtureGenerationTest, AContinuationStartsTwoWeeksAfterItsParentsFinish)
{
    AddCompetition(2011);
    AddCompetition(2012, {{"status", "2"}});
    AddCompetition(2017, {{"competitiontype", "4"}, {"status", "0"}, {"rounds", "1"}, {"duration", "2"}});
    AddPlace(1, 2011, 1, 2017);
    AddPlace(2, 2011, 2, 2017);
    AddPlace(3, 2012, 1, 2017);
    AddClubs(1001, 2, 2017);
    CreateFixturesTable(2011);
    CreateFixturesTable(2012);
    AddFixture(2011, 1, 2009, 5, 10, 38, 0, 1, 2);
    AddFixture(2011, 2, 2009, 6, 30, 39, 3, 1, 2);  // a replay does not hold the start back
    // This parent ends earlier than 2011, so the later of the two finishes has to decide.
    AddFixture(2012, 1, 2009, 4, 25, 38, 0, 3, 4);
    auto comp = Load(2017);
    comp->CreateFixtures();
    // The last ordinary match is on 10 May and two weeks later is the 24th. That falls in week 4,
    // which begins on day (4 - 1) * 7 + 1 = 22. Counting the replay of 30 June would have led into
    // July.
    EXPECT_EQ(comp->m_StartMonth, 5);
    EXPECT_EQ(comp->m_StartWeek, 4);
    const auto rows = Fixtures(2017);
    std::set<int> teams = {1001, 1002, -1, -2, -3};
    ASSERT_FALSE(rows.empty());
    // The smallest day is searched for, so the check does not depend on the rows being in date
    // order.
    int first = rows.front().day;
    for (const TRow& row : rows) {
        first = std::min(first, row.day);
        EXPECT_TRUE(teams.count(row.home) && teams.count(row.away));
    }
    EXPECT_EQ(first, Day(2009, 5, 23));  // the first Saturday after 22 May
    EXPECT_EQ(Count("SELECT clubid FROM league2017"), 0);  // rows come with the qualifiers

    // Parents without dates: two weeks from today, never from the past.
    CreateFixturesTable(2011);
    CreateFixturesTable(2012);
    gGameDate.Set_DateSerial(2009, 1, 10);
    // Loaded again because the earlier object now carries the start month and week computed for
    // May.
    comp = Load(2017);
    comp->CreateFixtures();
    EXPECT_EQ(comp->m_StartMonth, 1);
    // A date far beyond the season, so that the first row read replaces it.
    int earliest = Day(2100, 1, 1);
    for (const TRow& row : Fixtures(2017)) earliest = std::min(earliest, row.day);
    // 10 January plus two weeks is the 24th, again in week 4, which begins on the 22nd. The 24th
    // is itself the first Saturday from there.
    EXPECT_EQ(earliest, Day(2009, 1, 24));
}

// Strengths fall from 194 for nation 1 to 8 for nation 32. Nation 40 with 99 would rank between
// nations 16 and 17 and shift the groups from there on if its continent were not looked at.
TEST_F(FixtureGenerationTest, NationalTeamsAreSeededIntoGroupsAndPlayEachOtherHomeAndAway)
{
    for (int i = 1; i <= 32; ++i) AddNation(i, 6, 200 - 6 * i);  // nation i is the i-th strongest
    AddNation(40, 4, 99);                                          // another continent
    TNation::SelectNationsAll();
    AddCompetition(261, {{"level", "1"}, {"locale", "1"}, {"based", "6"}, {"groups", "8"}, {"duration", "14"},
                         {"startmonth", "9"}, {"startweek", "1"}});
    Generate(261);
    for (int group = 1; group <= 8; ++group) {
        std::set<int> members;
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT clubid FROM league261 WHERE groupno = " + std::to_string(group));
        while (gDB.StepQuery(stmt) == CSQL_ROW) members.insert(gDB.PInt(stmt, "clubid"));
        gDB.FinalizeQuery(stmt);
        // Seeds are dealt in passes of eight in the same direction, so group 3 gets 3, 11, 19 and
        // 27.
        EXPECT_EQ(members, (std::set<int>{group, group + 8, group + 16, group + 24})) << group;
        std::vector<TRow> rows;
        for (const TRow& row : Fixtures(261)) {
            if (row.group == group) rows.push_back(row);
        }
        ExpectRoundRobins(rows, members, 2, "group " + std::to_string(group));
        // Four teams meeting home and away make 4 * 3 = 12 matches.
        EXPECT_EQ(rows.size(), 12u);
        for (const TRow& row : rows) {
            EXPECT_EQ(row.matchType, 1);
            EXPECT_TRUE(row.weekDay == 6 || row.weekDay == 3);
        }
    }

    // Nine nations in two groups: five and four, one idle each round in the first.
    gDB.Query("DELETE FROM nation WHERE id > 9");
    // The loaded list still holds the deleted nations until it is read again.
    TNation::SelectNationsAll();
    gDB.Query("UPDATE competition SET groups = 2 WHERE id = 261");
    Generate(261);
    EXPECT_EQ(Count("SELECT clubid FROM league261 WHERE groupno = 1"), 5);
    EXPECT_EQ(Count("SELECT clubid FROM league261 WHERE groupno = 2"), 4);
    EXPECT_EQ(Count("SELECT id FROM fixtures261 WHERE groupno = 1"), 20);
    // Five teams use the six-slot template: ten rounds with two real matches each, which gives the
    // 20 above. Group 2 has 4 * 3 = 12.
    EXPECT_EQ(Count("SELECT DISTINCT round FROM fixtures261 WHERE groupno = 1"), 10);
    EXPECT_EQ(Count("SELECT id FROM fixtures261 WHERE groupno = 2"), 12);
}

// Competition 241 has five groups and sends the first of each, so 242 expects five teams before
// one is known. They appear as -1 to -5.
TEST_F(FixtureGenerationTest, QualifiersStillToComeGetPlaceholderGroupsWithoutByeMatches)
{
    AddCompetition(241, {{"level", "1"}, {"locale", "1"}, {"based", "4"}, {"groups", "5"}});
    AddCompetition(242, {{"level", "1"}, {"locale", "1"}, {"based", "4"}, {"groups", "1"}, {"duration", "14"},
                         {"startmonth", "9"}});
    AddPlace(1, 241, 1, 242);
    // With a second match day, without one, and with both the same day.
    for (const char* secondary : {"3", "99", "6"}) {
        gDB.Query(std::string("UPDATE competition SET secondarymatchday = ") + secondary + " WHERE id = 242");
        Generate(242);
        const auto rows = Fixtures(242);
        // The template for five teams has 30 pairs, of which the 10 with the idle slot must not
        // become fixtures.
        EXPECT_EQ(rows.size(), 20u);
        std::map<std::pair<int, int>, int> pairs;
        for (const TRow& row : rows) {
            EXPECT_TRUE(row.home <= -1 && row.home >= -5 && row.away <= -1 && row.away >= -5);
            // Matches between placeholders carry type 0 here, whereas the group matches of known
            // nations carry 1.
            EXPECT_EQ(row.matchType, 0);
            ++pairs[{row.home, row.away}];
        }
        // Twenty different ordered pairs out of 5 * 4 possible ones mean that each meeting occurs
        // exactly once.
        EXPECT_EQ(pairs.size(), 20u);
        // Rounds come in order, never two on one day.
        std::map<int, int> roundDay;
        for (const TRow& row : rows) roundDay.emplace(row.round, row.day);
        int previous = 0;
        for (const auto& [round, day] : roundDay) {
            EXPECT_GT(day, previous) << round << " secondary " << secondary;
            previous = day;
        }
    }
}

// The number of entrants comes from the parent: 16 groups with one place each give 16 qualifiers,
// and with rounds set to 0 the bracket is played down to the final.
TEST_F(FixtureGenerationTest, ANationalKnockoutBracketHalvesEachRound)
{
    AddCompetition(310, {{"level", "1"}, {"locale", "2"}, {"groups", "16"}});
    AddCompetition(311, {{"level", "1"}, {"locale", "2"}, {"competitiontype", "1"}, {"rounds", "0"},
                         {"startmonth", "7"}, {"startweek", "1"}});
    AddPlace(1, 310, 1, 311);
    Generate(311);
    std::map<int, int> ties;
    for (const TRow& row : Fixtures(311)) {
        ++ties[row.round];
        EXPECT_EQ(row.matchType, 3);
        EXPECT_EQ(row.leg, 1);
    }
    EXPECT_EQ(ties, (std::map<int, int>{{1, 8}, {2, 4}, {3, 2}, {4, 1}}));
    // Unknown qualifiers are paired in number order, the lower number at home.
    EXPECT_EQ(Fixtures(311)[0].home, -1);
    EXPECT_EQ(Fixtures(311)[0].away, -2);

    // Eight qualifiers over two legs: first legs two a day, second legs a week apart each.
    gDB.Query("UPDATE competition SET groups = 8 WHERE id = 310");
    // With rounds set to 1 the bracket stops after the first round, so the eight rows are four
    // first legs and four return matches.
    gDB.Query("UPDATE competition SET rounds = 1, nooflegs = 2 WHERE id = 311");
    Generate(311);
    const auto rows = Fixtures(311);
    ASSERT_EQ(rows.size(), 8u);
    // The first generation moved the start year on, so this bracket begins in July 2009.
    const int start = Day(2009, 7, 1);
    // First legs fall on days 0, 0, 1 and 1. The first return match waits a week after the last of
    // them, on day 8, and the others follow at 15, 22 and 29.
    const int expectedDays[] = {0, 0, 1, 1, 8, 15, 22, 29};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rows[i].day - start, expectedDays[i]) << i;
        EXPECT_EQ(rows[i].matchType, i < 4 ? 4 : 5);
    }
    // Row 4 is the return of row 0, -1 against -2, with the home side changed.
    EXPECT_EQ(rows[4].home, -2);
    EXPECT_EQ(rows[4].away, -1);
}

// Twelve clubs and four announced places make 16 entrants, a full bracket of four rounds. Had the
// four not been counted, the twelve clubs would leave byes instead of placeholders.
TEST_F(FixtureGenerationTest, ACupDrawsItsClubsAndLeavesMissingPlacesAsPlaceholders)
{
    AddCompetition(2011);
    AddCompetition(2012, {{"status", "2"}});
    AddCompetition(2015, {{"competitiontype", "1"}, {"rounds", "0"}, {"status", "0"}, {"startmonth", "9"},
                          {"duration", "6"}});
    AddClubs(1001, 12, 2011);
    AddPlace(1, 2011, 100, 2015);
    for (int i = 0; i < 4; ++i) AddPlace(2 + i, 2012, 102, 2015);  // counted, but nobody drawn here
    Generate(2015);
    const auto rows = Fixtures(2015);
    std::map<int, int> ties;
    std::set<int> firstRound;
    std::set<int> placeholders;
    for (const TRow& row : rows) {
        ++ties[row.round];
        EXPECT_EQ(row.weekDay, 6);
        if (row.round != 1) continue;
        for (const int team : {row.home, row.away}) {
            // The set spans the whole round, so a team drawn twice fails here whether at home or
            // away.
            EXPECT_TRUE(firstRound.insert(team).second);
            if (team < 0) placeholders.insert(team);
        }
    }
    EXPECT_EQ(ties, (std::map<int, int>{{1, 8}, {2, 4}, {3, 2}, {4, 1}}));
    EXPECT_EQ(placeholders, (std::set<int>{-1, -2, -3, -4}));
    for (int id = 1001; id <= 1012; ++id) EXPECT_TRUE(firstRound.count(id)) << id;

    // Over two legs the return match carries the same pair, placeholders included.
    gDB.Query("UPDATE competition SET nooflegs = 2 WHERE id = 2015");
    Generate(2015);
    std::map<std::pair<int, int>, int> firstLegs;
    int secondLegs = 0;
    for (const TRow& row : Fixtures(2015)) {
        if (row.round != 1) continue;
        if (row.leg == 1) {
            EXPECT_EQ(row.matchType, 4);
            ++firstLegs[{row.home, row.away}];
        } else {
            EXPECT_EQ(row.matchType, 5);
            // The lookup swaps home and away and works because first legs have lower ids and are
            // read before their return matches. A pair not yet seen would count 0 and fail.
            EXPECT_EQ(firstLegs[std::make_pair(row.away, row.home)], 1) << row.home << " v " << row.away;
            ++secondLegs;
        }
    }
    EXPECT_EQ(secondLegs, 8);
}

// 24 clubs between the brackets of 16 and 32: eight first-round ties, the other eight clubs straight into
// round 2, whose eight open places take the first round's winners; every later round halves to the final.
TEST_F(FixtureGenerationTest, ACupOfTwentyFourClubsGivesEightOfThemAByeToAFullSecondRound)
{
    AddCompetition(2011);
    AddCompetition(2015, {{"competitiontype", "1"}, {"rounds", "0"}, {"status", "0"}, {"startmonth", "9"},
                          {"duration", "6"}});
    AddClubs(1001, 24, 2011);
    AddPlace(1, 2011, 100, 2015);
    Generate(2015);
    std::map<int, int> ties;
    std::map<int, std::set<int>> clubs;
    int open = 0;
    for (const TRow& row : Fixtures(2015)) {
        ++ties[row.round];
        for (const int team : {row.home, row.away}) {
            // Positive numbers are clubs and must occur once a round; negative ones are slots and
            // are left out of the duplicate check.
            if (team > 0) {
                EXPECT_TRUE(clubs[row.round].insert(team).second) << team;
            }
            if (row.round == 2 && team < 0) ++open;
        }
    }
    EXPECT_EQ(ties, (std::map<int, int>{{1, 8}, {2, 8}, {3, 4}, {4, 2}, {5, 1}}));
    EXPECT_EQ(clubs[1].size(), 16u);
    EXPECT_EQ(clubs[2].size(), 8u);
    EXPECT_EQ(open, 8);
    // The two counts must add up to 1: a club in neither round was forgotten, and one in both got
    // a bye as well as a first-round tie.
    for (int id = 1001; id <= 1024; ++id) EXPECT_EQ(clubs[1].count(id) + clubs[2].count(id), 1u) << id;
    EXPECT_EQ(KnockoutByes(16, 4), 0);
    // Byes fill the bracket of 2 to the power of the rounds: 32 - 17 = 15, which leaves two clubs
    // for a single tie. In the same way 16 - 12 = 4.
    EXPECT_EQ(KnockoutByes(17, 5), 15);
    EXPECT_EQ(KnockoutByes(12, 4), 4);
    EXPECT_EQ(KnockoutByes(6, 4), 0);  // fewer than half a bracket: stand-ins, not byes
}

// Eight leagues send one club each, but six clubs are known. Their strengths fall from 90 to 85,
// and the two missing entrants rank behind them.
TEST_F(FixtureGenerationTest, AContinentalGroupStageFillsMissingEntrantsWithPlaceholders)
{
    AddCompetition(161, {{"locale", "1"}, {"based", "6"}, {"groups", "2"}, {"startmonth", "9"}, {"duration", "3"}});
    for (int i = 0; i < 8; ++i) AddPlace(1 + i, 2011 + i, 1, 161);
    for (int i = 0; i < 6; ++i) AddClub(1001 + i, 2011 + i, 90 - i, 10 + i, 161);
    Generate(161);
    // The league table lists the known clubs alone, while the fixtures below also contain the two
    // placeholders.
    EXPECT_EQ(Count("SELECT clubid FROM league161"), 6);
    for (int group = 1; group <= 2; ++group) {
        std::set<int> teams;
        for (const TRow& row : Fixtures(161)) {
            if (row.group != group) continue;
            teams.insert(row.home);
            teams.insert(row.away);
            EXPECT_EQ(row.weekDay, 6);
        }
        EXPECT_EQ(teams.size(), 4u) << group;
        // Slots 7 and 8 are the open ones and go to groups 1 and 2 as -1 and -2. A set is sorted,
        // so the placeholder comes first.
        EXPECT_EQ(*teams.begin(), -group) << group;  // the weakest slot of each group waits for a qualifier
    }
    EXPECT_EQ(Count("SELECT id FROM fixtures161"), 24);
}

// Generates everything in one go, so that leagues, cups and national teams compete for the same
// calendar, and then checks the rules that must hold together.
TEST_F(FixtureGenerationTest, EveryCompetitionOfTheSmallWorldGetsItsSeason)
{
    LoadSmallWorld();
    TNation::SelectNationsAll();
    TCompetition::SelectCompetitionsAll();
    // The mode is a global read by the sort, so it has to be set first; the sorted order is the
    // order of generation.
    gCompetitionSortMode = 3;
    SortCompetitionList(gCompetitionList);
    // The loop walks over a copy, so changes to the shared list during generation cannot disturb
    // it.
    const TCompetitionList all = gCompetitionList;
    for (const auto& comp : all) comp->CreateFixtures();

    int leagues = 0;
    for (const auto& comp : all) {
        const auto rows = Fixtures(comp->m_Id);
        if (comp->m_CompetitionType == 0 && comp->m_Locale == 0) {
            ++leagues;
            std::set<int> clubs;
            sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE division = " + std::to_string(comp->m_Id));
            while (gDB.StepQuery(stmt) == CSQL_ROW) clubs.insert(gDB.PInt(stmt, "id"));
            gDB.FinalizeQuery(stmt);
            // With one club or none the round-robin check would have no pairs to look at and would
            // pass without proving anything.
            ASSERT_GT(clubs.size(), 1u) << comp->m_Name;
            // m_Rounds gives the number of round robins, so a league with an odd number is held to
            // the looser home and away balance.
            ExpectRoundRobins(rows, clubs, comp->m_Rounds, comp->m_Name);
            std::set<int> days;
            for (const TRow& row : rows) {
                EXPECT_TRUE(row.weekDay == comp->m_PrimaryMatchDay || row.weekDay == comp->m_SecondaryMatchDay)
                    << comp->m_Name;
                // Matches of a round share a day, so the set leaves one clash test per match day.
                days.insert(row.day);
            }
            // Read afresh, the national teams' fixtures are clear of every league day.
            for (const int day : days) {
                TDateTime date;
                TDateTime::Conv_Julian2Date(day, date);
                EXPECT_EQ(InternationalClash(date, *comp), 0) << comp->m_Name << " " << date.mGet_String("DD-MM-YYYY");
            }
        } else if (comp->m_CompetitionType == 0 || comp->m_CompetitionType == 1) {
            EXPECT_FALSE(rows.empty()) << comp->m_Name;
        }
        // A row left with a zero date would fail here, whatever the competition type.
        for (const TRow& row : rows) EXPECT_GT(row.date.Year, 2000) << comp->m_Name;
    }
    // Makes sure that the league branch was really entered, for six competitions, and that the
    // checks in it were not skipped.
    EXPECT_EQ(leagues, 6);
}

} // namespace
