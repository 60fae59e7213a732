// Two whole seasons of a career on the small world, Continue pressed until the second season's play-off is
// over at the end of June 2010 (the next season is built in July): the cups finish
// round by round, the divisions change as the promotion places say, the continental entries follow the
// final tables, no clash is left after a set-up and the second season's leagues hold the new divisions.
// The small world has no cup that replays a drawn tie, so the England Cup is made one (a single leg that
// replays) and the other cups take the extra-time and penalty route.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "TestSupport.h"
#include "base/CareerOptions.h"
#include "base/LoadingBar.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/DayLoop.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/NewCareerWorld.h"
#include "data/Person.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/NewPlayer.h"
#include "screens/Options.h"
#include "shell/Draw.h"

namespace {

constexpr int kMyClub = 1003;      // Langgate Athletic, England Premier Division
constexpr int kReplayCup = 2015;   // England Cup, made to replay drawn ties
// This bound is what ends the run if the game date stops advancing. The loop then leaves
// reachedEnd false, and SetUp fails with the number of presses instead of the suite hanging.
constexpr int kMaxPresses = 2000;  // more than two seasons can take
constexpr int kSeason1 = 2008;
constexpr int kSeason2 = 2009;

// Fixtures() fills this by position from its SELECT, so the member order here and the column order
// there must change together. day is a Julian day number. A result of 0 is read as unplayed and 1
// as played, and home or away below 1 is a place no club has taken yet.
struct TFix {
    int id, day, round, matchType, leg, home, away, result, score1, score2, pens1, pens2;
};

// One competition's season as it stood at its last sight.
struct TCompSeason {
    std::vector<TFix> fixtures;
    std::vector<std::vector<int>> groups;  // clubs of each group's table in standings order
};

// Filled by position in PlayTwoSeasons, so a new member must go in at the same place in both. The
// tests read type 0 as a league and 1 as a knockout, locale 0 as national and 1 as continental.
// For a national competition, based is the nation's id.
struct TComp {
    int id, type, locale, level, based, groups, status, startMonth, noofLegs;
};

// The three pointers point into the fixtures of the TCompSeason given to Ties(), so a tie must not
// outlive that season or any change to its vector.
struct TTie {
    int round = 0;
    const TFix* first = nullptr;
    const TFix* second = nullptr;
    const TFix* replay = nullptr;
    int winner = 0, loser = 0;  // 0: undecided
};

// PlayTwoSeasons fills this once for the whole suite, and the tests then judge the career from it
// alone, apart from the promotion places, which they still read from the open database.
struct TRun {
    std::map<int, TComp> comps;  // the simulated club competitions
    // Each look overwrites the entry of the season now in the tables. Once a competition's
    // fixtures belong to a new season, a new entry starts and the old one keeps the last state
    // seen, which is the final table and results.
    std::map<int, std::map<int, TCompSeason>> seasons;  // competition -> season -> last sight
    // Keyed by the season of the nation's first-status league rather than by the date, so moves
    // made before the next season's fixtures appear still land under the season that caused them.
    std::map<int, std::map<int, std::map<int, int>>> divisions;  // nation -> season -> club -> division
    std::map<int, int> clubNation;
    std::vector<std::string> clashes;  // left after a set-up
    int setUps = 0;
    int presses = 0;
    bool reachedEnd = false;
};

TRun gRun;
// Held by pointer so the folders are made in SetUpTestSuite and released in TearDownTestSuite, not
// at program start and exit.
std::unique_ptr<TTempFolder> gProgram, gUser;

// Whole day numbers let dates be compared and subtracted directly, as the clash check and the
// Continue loop do.
int Day(const TDateTime& date) { return TDateTime::Conv_Date2Julian(date); }
std::string DateText(int day)
{
    TDateTime date;
    TDateTime::Conv_Julian2Date(day, date);
    return TDateTime::Get_String(date, "DD-MM-YYYY");
}

// Every column is read as an integer, and SQLite gives 0 for a NULL, so a caller can't tell a
// missing value from a real zero. Select number columns only.
std::vector<std::vector<int>> Rows(const std::string& sql)
{
    std::vector<std::vector<int>> rows;
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        std::vector<int> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(sqlite3_column_int(stmt, c));
        rows.push_back(row);
    }
    gDB.FinalizeQuery(stmt);
    return rows;
}

// Fixtures() and Table() ask this first because a SELECT on a table that doesn't exist can't be
// prepared. A competition without its own table then reads as an empty list.
bool TableExists(const std::string& table)
{
    return !Rows("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'").empty();
}

// The season a date belongs to: July to June.
int SeasonOf(int day)
{
    TDateTime date;
    TDateTime::Conv_Julian2Date(day, date);
    // 30 June 2010 gives 2009 and 1 July 2010 gives 2010.
    return date.Month >= 7 ? date.Year : date.Year - 1;
}

std::vector<TFix> Fixtures(int comp)
{
    std::vector<TFix> list;
    const std::string table = "fixtures" + std::to_string(comp);
    if (!TableExists(table)) return list;
    // The order is by id, not by date, so the first row need not be the earliest match. Observe()
    // searches for the earliest day for that reason.
    for (const auto& r : Rows("SELECT id, dateYY, dateMM, dateDD, round, matchtype, leg, hometeam, awayteam, "
                              "result, score1, score2, pens1, pens2 FROM " + table + " ORDER BY id")) {
        TDateTime date;
        date.Set_DateSerial(r[1], r[2], r[3]);
        list.push_back({r[0], Day(date), r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13]});
    }
    return list;
}

// Standings order of the league tables, group by group.
std::vector<std::vector<int>> Table(const TComp& comp)
{
    std::vector<std::vector<int>> groups;
    const std::string table = "league" + std::to_string(comp.id);
    if (!TableExists(table)) return groups;
    // A competition with a group count of 0 still has its group 1 read. Groups without clubs are
    // kept as empty lists, so index g - 1 is always group g.
    for (int g = 1; g <= std::max(1, comp.groups); ++g) {
        std::vector<int> clubs;
        // The last sort key, rowid, settles clubs that are level on everything else, so the same
        // table gives the same order at every call.
        for (const auto& r : Rows("SELECT clubid FROM " + table + " WHERE groupno = " + std::to_string(g) +
                                  " ORDER BY points DESC, (for - against) DESC, for DESC, won DESC, drawn DESC, "
                                  "rowid"))
            clubs.push_back(r[0]);
        groups.push_back(clubs);
    }
    return groups;
}

// Unplayed fixtures of a club on the same or adjacent days, in competitions the clash rules pair: a club
// knockout or continental competition against one of its own nation or continent, or of another locale.
std::vector<std::string> Clashes()
{
    // Only unplayed fixtures are gathered, by competition, so matches already played can't count
    // as a clash.
    std::map<int, std::vector<TFix>> open;
    for (const auto& [id, comp] : gRun.comps)
        for (const TFix& f : Fixtures(id))
            if (f.result == 0) open[id].push_back(f);
    std::vector<std::string> found;
    for (const auto& [cId, cFixtures] : open) {
        const TComp& c = gRun.comps.at(cId);
        // The outer competition must be a knockout or a continental one, while the inner one may
        // be of any type. Two leagues are thus not compared unless one is continental. When both
        // competitions qualify, a clash is found from each side and listed twice.
        if (c.type != 1 && c.locale != 1) continue;
        for (const auto& [oId, oFixtures] : open) {
            const TComp& o = gRun.comps.at(oId);
            // Two competitions of the same locale but different bases are skipped, such as the
            // cups of two nations. A national and a continental competition are always compared,
            // whatever their bases.
            if (o.based != c.based && o.locale == c.locale) continue;
            for (const TFix& f : cFixtures) {
                // With neither place taken by a club there is nobody who could clash.
                if (f.home < 1 && f.away < 1) continue;
                for (const TFix& g : oFixtures) {
                    // Within one competition only different legs are compared. This also keeps a
                    // fixture from clashing with itself.
                    if (oId == cId && g.leg == f.leg) continue;
                    // A gap of 0 or 1 day is a clash; two days apart is accepted.
                    if (std::abs(g.day - f.day) > 1) continue;
                    for (int team : {g.home, g.away})
                        if (team > 0 && (team == f.home || team == f.away))
                            found.push_back("club " + std::to_string(team) + ": " + std::to_string(cId) + "/" +
                                            std::to_string(f.id) + " on " + DateText(f.day) + " and " +
                                            std::to_string(oId) + "/" + std::to_string(g.id) + " on " +
                                            DateText(g.day));
                }
            }
        }
    }
    return found;
}

// The first and last sight of each competition's season, and the clubs' divisions as each nation's season
// stood. Returns 1 when a competition has started a new season since the last look.
int Observe(std::map<int, int>& lastSeason)
{
    // Set when any competition is seen for the first time or with a season other than the one in
    // lastSeason. The caller keeps that map between calls, since it is the only memory of the
    // previous look.
    int setUp = 0;
    std::map<int, int> nationSeason;
    for (const auto& [id, comp] : gRun.comps) {
        std::vector<TFix> fixtures = Fixtures(id);
        if (fixtures.empty()) continue;
        // The season comes from the earliest match rather than from today's date, so fixtures
        // still standing in the tables after a season ends stay with the season they were made
        // for. It must be worked out before the list is moved into the sight below.
        int first = fixtures.front().day;
        for (const TFix& f : fixtures) first = std::min(first, f.day);
        const int season = SeasonOf(first);
        const auto last = lastSeason.find(id);
        if (last == lastSeason.end() || last->second != season) setUp = 1;
        lastSeason[id] = season;
        TCompSeason& sight = gRun.seasons[id][season];
        sight.fixtures = std::move(fixtures);
        sight.groups = Table(comp);
        // The league with status 1 names the season for its whole nation. The divisions are stored
        // after the loop, when that season is known.
        if (comp.locale == 0 && comp.type == 0 && comp.status == 1) nationSeason[comp.based] = season;
    }
    for (const auto& [nation, season] : nationSeason) {
        std::map<int, int>& divisions = gRun.divisions[nation][season];
        // Cleared first so the map holds just what the club table says at this look, with nothing
        // left from an earlier one.
        divisions.clear();
        for (const auto& r : Rows("SELECT id, division FROM club WHERE nation = " + std::to_string(nation)))
            divisions[r[0]] = r[1];
    }
    return setUp;
}

// The wizard to its last step, as the first-season test builds it, then Continue to the end of June 2010.
void PlayTwoSeasons()
{
    // A failed ASSERT leaves this function but not the suite. reachedEnd then stays false, and
    // SetUp fails every test instead of letting them run on a half-built career.
    ASSERT_TRUE(CreateDir(*gProgram / "Database"));
    ASSERT_TRUE(CreateDir(*gProgram / "Settings"));
    ASSERT_TRUE(CreateDir(*gUser / "Save"));
    ASSERT_TRUE(CopyFile(KORVANE_SMALL_WORLD, *gProgram / "Database/KRV4.db"));
    ASSERT_TRUE(CopyFile(SourcePath("game/Settings/Engine.ini"), *gProgram / "Settings/Engine.ini"));
    ASSERT_TRUE(CopyFile(SourcePath("game/Settings/IntComps.ini"), *gProgram / "Settings/IntComps.ini"));
    {
        // The cup is altered through a connection of its own, closed again before the career is
        // created, so the new save is built from the changed world.
        sqlite3* world = nullptr;
        ASSERT_EQ(sqlite3_open((*gProgram / "Database/KRV4.db").c_str(), &world), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(world,
                               ("UPDATE competition SET nooflegs = 1 WHERE id = " + std::to_string(kReplayCup)).c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(world);
    }
    // The working directory moves to the temporary program folder and the user folder to the other
    // one before any game code runs. TearDownTestSuite puts both back.
    ASSERT_TRUE(ChangeDir(gProgram->Path()));
    gUserFolder = gUser->Path() + "/";
    gOnlyCheckFixtures = 0;

    ResetCareerState();
    // A fixed seed, set before the save and the career are made, keeps the draws and results from
    // changing between runs, so a failing tie or clash can be reproduced.
    SeedRnd(2008);
    ASSERT_EQ(CreateNewSaveDatabase(0), 1);
    TNewPlayerForm form = YoungEnglishMidfielder(kMyClub);
    ASSERT_EQ(StartNewCareer(form, "TwoSeasons", {"1"}), 0);
    ASSERT_EQ(gMyClubId, kMyClub);

    // Copied out of the game's own list once, so the checks don't depend on what the career later
    // does to it. Competitions that aren't simulated or have a level other than 0 are left out,
    // and every later check passes over them.
    for (const auto& comp : gCompetitionList)
        if (comp->m_Simulate != 0 && comp->m_Level == 0)
            gRun.comps[comp->m_Id] = {comp->m_Id,     comp->m_CompetitionType, comp->m_Locale,
                                      comp->m_Level,  comp->m_Based,           comp->m_Groups,
                                      comp->m_Status, comp->m_StartMonth,      comp->m_NoofLegs};
    for (const auto& r : Rows("SELECT id, nation FROM club")) gRun.clubNation[r[0]] = r[1];

    // The career's first set-up has run.
    std::map<int, int> lastSeason;
    // The return value is ignored because this set-up is counted by hand on the next line. The
    // call is still needed: it fills lastSeason, without which the first press would be taken for
    // a new set-up.
    Observe(lastSeason);
    ++gRun.setUps;
    for (const std::string& clash : Clashes()) gRun.clashes.push_back("after the first day: " + clash);

    TDateTime end;
    // The end lies before July, when the next season is built, so the last sights hold the end of
    // the second season and not the start of a third.
    end.Set_DateSerial(2010, 6, 28);
    for (; gRun.presses < kMaxPresses && Day(gGameDate) < Day(end); ++gRun.presses) {
        const int before = Day(gGameDate);
        ContinueGame(0);
        // The tables are looked at after every press, so the final state of a season is recorded
        // before the next set-up replaces it. Clashes are searched for only after a press that
        // started a new season in some competition.
        if (Observe(lastSeason) == 0) continue;
        ++gRun.setUps;
        for (const std::string& clash : Clashes())
            gRun.clashes.push_back("after the press from " + DateText(before) + " to " + DateText(Day(gGameDate)) +
                                   ": " + clash);
    }
    // Tells a career that arrived at the end date from one that ran out of presses.
    gRun.reachedEnd = Day(gGameDate) >= Day(end);
}

// Ties of a knockout season: each first match with its second leg and replay, decided as the tie rules do.
std::vector<TTie> Ties(const TCompSeason& season)
{
    std::vector<TTie> ties;
    for (const TFix& f : season.fixtures) {
        // Second legs and replays are not ties of their own; the inner loop attaches them to their
        // first match.
        if (f.leg > 1) continue;
        TTie tie;
        tie.round = f.round;
        tie.first = &f;
        // The later match of a tie is recognised by the same round with home and away swapped. Leg
        // 2 is the return match and leg 3 the replay.
        for (const TFix& g : season.fixtures)
            if (g.round == f.round && g.home == f.away && g.away == f.home) {
                if (g.leg == 2) tie.second = &g;
                if (g.leg == 3) tie.replay = &g;
            }
        // a and b are the two sides, and every goal or penalty count below must be kept for the
        // same side, whichever of them was at home.
        int a = f.home, b = f.away, goalsA = f.score1, goalsB = f.score2, pensA = f.pens1, pensB = f.pens2;
        // A replay decides alone: the goals of the drawn first match are dropped, and the sides
        // are taken from the replay, where they have changed ends.
        if (tie.replay) {
            a = tie.replay->home, b = tie.replay->away;
            goalsA = tie.replay->score1, goalsB = tie.replay->score2;
            pensA = tie.replay->pens1, pensB = tie.replay->pens2;
        } else if (tie.second) {
            // The return match has b at home, so its score2 belongs to a. A first match of 2-1 and
            // a return of 1-0 make 2-2 in total. Away goals are then 0 for a and 1 for b, so b
            // goes through.
            goalsA += tie.second->score2, goalsB += tie.second->score1;
            const int awayA = tie.second->score2, awayB = f.score2;
            if (goalsA == goalsB && awayA != awayB) {
                // Away goals take the place of the totals so that the one comparison below settles
                // this case too.
                goalsA = awayA, goalsB = awayB;
            } else if (goalsA == goalsB) {
                // Level on totals and away goals: the penalties of the return match decide,
                // swapped like its goals.
                pensA = tie.second->pens2, pensB = tie.second->pens1;
            }
        }
        // Goals come first and penalties count only when goals are level, so 1-1 with penalties
        // 4-3 goes to a. If both are level, winner and loser stay 0, which is also how an unplayed
        // 0-0 fixture comes out.
        if (goalsA != goalsB) tie.winner = goalsA > goalsB ? a : b;
        else if (pensA != pensB) tie.winner = pensA > pensB ? a : b;
        if (tie.winner != 0) tie.loser = tie.winner == a ? b : a;
        ties.push_back(tie);
    }
    return ties;
}

int LastRound(const TCompSeason& season)
{
    // Stays 0 for a season without fixtures.
    int last = 0;
    for (const TFix& f : season.fixtures) last = std::max(last, f.round);
    return last;
}

// Takes the first tie of the highest round, so the answer is the cup's winner only if that round
// is a single tie; the domestic cup test checks this. Returns 0 when there are no fixtures or the
// final is undecided.
int CupWinner(const TCompSeason& season)
{
    const int last = LastRound(season);
    for (const TTie& tie : Ties(season))
        if (tie.round == last) return tie.winner;
    return 0;
}

const TCompSeason* Sight(int comp, int season)
{
    // Looked up with find, because indexing the maps would add an empty season and hide that none
    // was seen. The pointer leads into gRun and is valid until the suite is torn down.
    const auto c = gRun.seasons.find(comp);
    if (c == gRun.seasons.end()) return nullptr;
    const auto s = c->second.find(season);
    return s == c->second.end() ? nullptr : &s->second;
}

// National competitions only, in order of id because the map is sorted by it. The pointers lead
// into gRun.comps, which isn't changed after the career has been played.
std::vector<const TComp*> CompsOf(int nation, int type)
{
    std::vector<const TComp*> list;
    for (const auto& [id, comp] : gRun.comps)
        if (comp.locale == 0 && comp.based == nation && comp.type == type) list.push_back(&comp);
    return list;
}

// A nation counts once it has a simulated league; one with nothing but cups is left out.
std::set<int> SimulatedNations()
{
    std::set<int> nations;
    for (const auto& [id, comp] : gRun.comps)
        if (comp.locale == 0 && comp.type == 0) nations.insert(comp.based);
    return nations;
}

// The career is played once for all tests, since two seasons are too much to repeat for each. The
// tests only compare what was recorded, so they can run in any order.
class TwoSeasonsTest : public ::testing::Test {
protected:
    // Static because SetUpTestSuite and TearDownTestSuite are static and run without a test
    // object. They hold global game settings that must be as before for other suites in the same
    // program.
    static inline std::string previousDir, previousUserFolder, previousCol1, previousCurrency;
    static inline float previousAlpha = 0;
    static inline int previousDifficulty = 0, previousOnlyCheck = 0;

    static void SetUpTestSuite()
    {
        // Everything is saved before PlayTwoSeasons, which changes the directory, the user folder
        // and other globals.
        previousDir = CurrentDir();
        previousUserFolder = gUserFolder;
        previousCol1 = Col1;
        previousCurrency = gCurrencyCode;
        previousAlpha = gPanelAlpha;
        previousDifficulty = gDifficulty;
        previousOnlyCheck = gOnlyCheckFixtures;
        gProgram = std::make_unique<TTempFolder>();
        gUser = std::make_unique<TTempFolder>();
        PlayTwoSeasons();
    }

    static void TearDownTestSuite()
    {
        ResetCareerState();
        // The old directory must be restored before the folders are released at the end, as the
        // process would otherwise still be working inside gProgram.
        ChangeDir(previousDir);
        gUserFolder = previousUserFolder;
        gOnlyCheckFixtures = previousOnlyCheck;
        gCurrencyCode = previousCurrency;
        gPanelAlpha = previousAlpha;
        Col1 = previousCol1;
        SetDifficulty(previousDifficulty);
        gUser.reset();
        gProgram.reset();
        gRun = TRun();
    }

    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test judges a career that
        // stopped early.
        ASSERT_TRUE(gRun.reachedEnd) << "the career did not reach 28 June 2010 in " << gRun.presses << " presses";
        ASSERT_FALSE(SimulatedNations().empty());
    }
};

TEST_F(TwoSeasonsTest, EveryDomesticCupFinishesEachSeasonWithAWinner)
{
    int cups = 0;
    for (int nation : SimulatedNations())
        for (const TComp* cup : CompsOf(nation, 1))
            for (int season : {kSeason1, kSeason2}) {
                const TCompSeason* sight = Sight(cup->id, season);
                ASSERT_NE(sight, nullptr) << "cup " << cup->id << " season " << season;
                // Counts a cup once per season, so two cups over two seasons give the 4 asked for
                // below.
                ++cups;
                for (const TFix& f : sight->fixtures) {
                    EXPECT_EQ(f.result, 1) << "cup " << cup->id << " fixture " << f.id << " unplayed";
                    // A place still below 1 means the draw or an earlier round never put a club
                    // there.
                    EXPECT_TRUE(f.home > 0 && f.away > 0) << "cup " << cup->id << " fixture " << f.id << " round "
                                                          << f.round << " kept a place " << f.home << " v " << f.away;
                }
                const int last = LastRound(*sight);
                // More than one tie in the last round means the cup stopped before its final, and
                // CupWinner() would then name the winner of just one of them.
                int finals = 0;
                for (const TTie& tie : Ties(*sight))
                    if (tie.round == last) ++finals;
                EXPECT_EQ(finals, 1) << "cup " << cup->id << " season " << season;
                EXPECT_GT(CupWinner(*sight), 0) << "cup " << cup->id << " season " << season;
            }
    EXPECT_GE(cups, 2 * 2);  // a cup and a play-off of England at least
}

TEST_F(TwoSeasonsTest, EveryTieWinnerIsInTheNextRoundAndNoLoserIs)
{
    int checked = 0;
    for (const auto& [id, comp] : gRun.comps) {
        if (comp.type != 1) continue;
        for (const auto& [season, sight] : gRun.seasons[id]) {
            if (season != kSeason1 && season != kSeason2) continue;
            // The clubs of each round, from first matches, second legs and replays alike. Being
            // sets, they hold a club once however often it plays in the round.
            std::map<int, std::set<int>> teams;
            for (const TFix& f : sight.fixtures) {
                teams[f.round].insert(f.home);
                teams[f.round].insert(f.away);
            }
            const int last = LastRound(sight);
            for (const TTie& tie : Ties(sight)) {
                // The last round has no next one to look in, and a tie whose first match or return
                // is unplayed has no winner yet.
                if (tie.round == last || tie.first->result != 1) continue;
                if (tie.second && tie.second->result != 1) continue;
                ++checked;
                // Fatal, because with a winner of 0 the two look-ups below would search for club 0
                // and say nothing about the tie.
                ASSERT_NE(tie.winner, 0) << "comp " << id << " season " << season << " fixture " << tie.first->id
                                         << " undecided";
                EXPECT_EQ(teams[tie.round + 1].count(tie.winner), 1u)
                    << "comp " << id << " season " << season << " round " << tie.round << ": winner "
                    << tie.winner << " of fixture " << tie.first->id << " missing from the next round";
                EXPECT_EQ(teams[tie.round + 1].count(tie.loser), 0u)
                    << "comp " << id << " season " << season << " round " << tie.round << ": loser " << tie.loser
                    << " of fixture " << tie.first->id << " in the next round";
            }
        }
    }
    // Without this the test would pass when no tie was ever looked at.
    EXPECT_GT(checked, 0);
}

TEST_F(TwoSeasonsTest, LevelTiesAreReplayedWhereTheCupReplaysAndGoToPenaltiesElsewhere)
{
    int replays = 0, decidedOnTheDay = 0;
    for (const auto& [id, comp] : gRun.comps) {
        if (comp.type != 1) continue;
        for (const auto& [season, sight] : gRun.seasons[id]) {
            if (season != kSeason1 && season != kSeason2) continue;
            for (const TTie& tie : Ties(sight)) {
                const TFix& f = *tie.first;
                // The match that ends the tie unless there is a replay: the return leg if there is
                // one, otherwise the first match.
                const TFix& last = tie.second ? *tie.second : f;
                if (last.result != 1) continue;
                if (id == kReplayCup) {
                    const bool level = f.score1 == f.score2;
                    EXPECT_EQ(f.matchType, 2) << "fixture " << f.id;
                    // Checked both ways: 1-1 must have a replay, and 2-1 must not have one.
                    EXPECT_EQ(tie.replay != nullptr, level)
                        << "cup " << id << " season " << season << " fixture " << f.id << " " << f.score1 << "-"
                        << f.score2 << (tie.replay ? " has a replay" : " has none");
                    if (!tie.replay) continue;
                    ++replays;
                    EXPECT_EQ(tie.replay->matchType, 3);
                    EXPECT_EQ(tie.replay->result, 1);
                    EXPECT_GT(tie.replay->day, f.day);
                    // The replay itself can't be replayed, so goals or penalties must have settled
                    // it.
                    EXPECT_NE(tie.winner, 0) << "replay " << tie.replay->id << " undecided";
                } else {
                    ++decidedOnTheDay;
                    EXPECT_EQ(tie.replay, nullptr) << "competition " << id << " replayed fixture " << f.id;
                    // Level after the tie's last match: extra time and penalties decide it.
                    EXPECT_NE(tie.winner, 0) << "competition " << id << " season " << season << " fixture "
                                             << last.id << " " << last.score1 << "-" << last.score2 << " ("
                                             << last.pens1 << "-" << last.pens2 << ") undecided";
                }
            }
        }
    }
    EXPECT_GT(replays, 0);
    EXPECT_GT(decidedOnTheDay, 0);
}

// The divisions each season end leaves: the league a club played in, moved by the places on positions of
// the final tables and on the winners of knockout play-offs.
std::map<int, int> ExpectedDivisions(int nation, int season)
{
    std::map<int, int> expected;
    // Each club starts with the league it played in, so a club that no place moves is expected to
    // stay there.
    for (const TComp* league : CompsOf(nation, 0)) {
        const TCompSeason* sight = Sight(league->id, season);
        if (!sight) continue;
        for (const auto& group : sight->groups)
            for (int club : group) expected[club] = league->id;
    }
    // Only places leading to a national competition of type 0 or 4 are read, so continental places
    // don't count as a division change. They are applied in order of id, and a later place
    // overwrites an earlier one for the same club.
    std::vector<std::vector<int>> places =
        Rows("SELECT p.parentid, p.place, p.promotiontoid FROM promotionplaces p JOIN competition c ON c.id = "
             "p.parentid JOIN competition t ON t.id = p.promotiontoid WHERE c.based = " + std::to_string(nation) +
             " AND c.locale = 0 AND t.locale = 0 AND t.competitiontype IN (0, 4) ORDER BY p.id");
    for (const auto& place : places) {
        const auto parent = gRun.comps.find(place[0]);
        if (parent == gRun.comps.end()) continue;
        const TCompSeason* sight = Sight(place[0], season);
        if (!sight) continue;
        if (parent->second.type == 1) {
            const int winner = CupWinner(*sight);
            // In a knockout, place 103 moves the winner, and its other places move nobody here.
            if (place[1] == 103 && winner > 0) expected[winner] = place[2];
            continue;
        }
        if (sight->groups.empty()) continue;
        const std::vector<int>& table = sight->groups.front();
        const int n = static_cast<int>(table.size());
        // Places 90 to 99 count from the bottom: in a table of 20, 99 is the 20th and 97 is 20 - 2
        // = 18th. Lower numbers are the position itself. In a small table the result can fall
        // below 1, and the range check on the next line drops it.
        const int position = place[1] >= 90 && place[1] <= 99 ? n - (99 - place[1]) : place[1];
        if (place[1] < 100 && position >= 1 && position <= n) expected[table[position - 1]] = place[2];
    }
    return expected;
}

TEST_F(TwoSeasonsTest, DivisionsAfterEachSeasonFollowTheFinalTablesAndThePromotionPlaces)
{
    int moved = 0;
    for (int nation : SimulatedNations())
        for (int season : {kSeason1, kSeason2}) {
            const std::map<int, int> expected = ExpectedDivisions(nation, season);
            ASSERT_FALSE(expected.empty()) << "nation " << nation << " season " << season;
            const auto& divisions = gRun.divisions[nation][season];
            ASSERT_FALSE(divisions.empty()) << "nation " << nation << " season " << season;
            // The reverse check: a club that played in none of the nation's simulated leagues must
            // not turn up in one of their divisions. Clubs with other divisions are ignored.
            std::set<int> leagues;
            for (const TComp* league : CompsOf(nation, 0)) leagues.insert(league->id);
            for (const auto& [club, division] : divisions)
                if (leagues.count(division) && !expected.count(club))
                    ADD_FAILURE() << "nation " << nation << " season " << season << ": club " << club
                                  << " got division " << division << " without playing in a league";
            for (const auto& [club, division] : expected) {
                const auto actual = divisions.find(club);
                ASSERT_NE(actual, divisions.end());
                EXPECT_EQ(actual->second, division) << "nation " << nation << " season " << season << " club " << club;
            }
            for (const TComp* league : CompsOf(nation, 0))
                for (const auto& group : Sight(league->id, season)->groups)
                    for (int club : group) moved += expected.at(club) != league->id;
        }
    EXPECT_GT(moved, 0);  // England promotes and relegates every season
}

TEST_F(TwoSeasonsTest, TheSecondSeasonsLeaguesHoldTheClubsOfTheNewDivisions)
{
    for (int nation : SimulatedNations())
        for (const TComp* league : CompsOf(nation, 0)) {
            const TCompSeason* sight = Sight(league->id, kSeason2);
            ASSERT_NE(sight, nullptr) << "league " << league->id;
            std::set<int> clubs;
            for (const auto& group : sight->groups) clubs.insert(group.begin(), group.end());
            // The fixtures must name no club outside the table, so table and fixture list have to
            // come from the same set of clubs.
            for (const TFix& f : sight->fixtures) {
                EXPECT_TRUE(clubs.count(f.home)) << "league " << league->id << " fixture " << f.id;
                EXPECT_TRUE(clubs.count(f.away)) << "league " << league->id << " fixture " << f.id;
            }
            // The divisions worked out from the first season's final tables must be exactly the
            // clubs of the second season's league: none missing and none extra.
            std::set<int> division;
            for (const auto& [club, d] : ExpectedDivisions(nation, kSeason1))
                if (d == league->id) division.insert(club);
            EXPECT_EQ(clubs, division) << "league " << league->id;
        }
}

// The continental entries a nation's final tables of a season give, in the order the nation's competitions
// hand them out: leagues before cups, each place passing over clubs that already hold an entry.
std::map<int, std::set<int>> ExpectedEntries(int nation, int season)
{
    // The order decides who gets which entry, since a club that already has one is passed over
    // later. Within a type the lower status goes first, and the stable sort leaves equal ones in
    // order of id.
    std::vector<const TComp*> order;
    for (int type : {0, 4, 2, 3, 5, 1}) {
        std::vector<const TComp*> ofType = CompsOf(nation, type);
        std::stable_sort(ofType.begin(), ofType.end(),
                         [](const TComp* a, const TComp* b) { return a->status < b->status; });
        order.insert(order.end(), ofType.begin(), ofType.end());
    }
    // The league with status 1, whose table provides the substitutes for cup places.
    const TComp* top = nullptr;
    for (const TComp* league : CompsOf(nation, 0))
        if (league->status == 1) top = league;
    // One entry per club across all targets; entries holds the same facts by competition. Both are
    // written by enter() so they can't drift apart.
    std::map<int, int> entry;
    std::map<int, std::set<int>> entries;
    const auto enter = [&](int club, int target) {
        entry[club] = target;
        entries[target].insert(club);
    };
    for (const TComp* comp : order) {
        const TCompSeason* sight = Sight(comp->id, season);
        if (!sight) continue;
        for (const auto& place : Rows("SELECT p.place, p.promotiontoid FROM promotionplaces p JOIN competition t ON "
                                      "t.id = p.promotiontoid WHERE p.parentid = " + std::to_string(comp->id) +
                                      " AND t.level = 0 AND t.locale = 1 ORDER BY p.id")) {
            const int code = place[0], target = place[1];
            if (code == 103 || code == 106) {
                const int winner = CupWinner(*sight);
                // A winner without an entry takes the place. If the cup has no winner or its
                // winner already qualified, the place goes to the highest club in the top league
                // without an entry: with the first four entered, the fifth gets it.
                if (winner > 0 && !entry.count(winner)) {
                    enter(winner, target);
                    continue;
                }
                const TCompSeason* topSight = top ? Sight(top->id, season) : nullptr;
                if (topSight && !topSight->groups.empty())
                    for (int club : topSight->groups.front())
                        if (!entry.count(club)) {
                            enter(club, target);
                            break;
                        }
            } else if (code < 90 && !sight->groups.empty()) {
                const std::vector<int>& table = sight->groups.front();
                // The search starts at the named position and goes down. For place 4 it starts at
                // row 3, and if that club already has an entry, the fifth in the table is tried
                // next. If all below are taken, the place stays empty.
                for (size_t row = code - 1; row < table.size(); ++row)
                    if (!entry.count(table[row])) {
                        enter(table[row], target);
                        break;
                    }
            }
        }
    }
    return entries;
}

TEST_F(TwoSeasonsTest, SecondSeasonContinentalEntrantsAreTheClubsThePlacesName)
{
    int entrants = 0;
    for (int nation : SimulatedNations())
        for (const auto& [target, clubs] : ExpectedEntries(nation, kSeason1)) {
            // The entries come from the first season's tables, so they have to show up in the
            // second season's competition.
            const TCompSeason* sight = Sight(target, kSeason2);
            ASSERT_NE(sight, nullptr) << "continental competition " << target << " has no second season";
            // Gathered from both group tables and fixtures, because a competition may have only
            // one of them. Places not yet taken by a club are skipped, and so are clubs of other
            // nations.
            std::set<int> actual;
            for (const auto& group : sight->groups)
                for (int club : group)
                    if (gRun.clubNation[club] == nation) actual.insert(club);
            for (const TFix& f : sight->fixtures)
                for (int club : {f.home, f.away})
                    if (club > 0 && gRun.clubNation[club] == nation) actual.insert(club);
            EXPECT_EQ(actual, clubs) << "nation " << nation << " in competition " << target;
            entrants += static_cast<int>(clubs.size());
        }
    EXPECT_GT(entrants, 0);
}

TEST_F(TwoSeasonsTest, NoClashIsLeftAfterASetUp)
{
    EXPECT_GE(gRun.setUps, 2);  // the first day's and the second season's
    // All clashes go into one message, each with its two fixtures and dates, so a single run shows
    // every one left after any set-up.
    std::ostringstream all;
    for (const std::string& clash : gRun.clashes) all << clash << "\n";
    EXPECT_TRUE(gRun.clashes.empty()) << gRun.clashes.size() << " clashes:\n" << all.str();
}

} // namespace
