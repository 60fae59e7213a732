// Per-competition fixture and league tables and the promotion-place queries that chain competitions:
// the tables fixtures<N> and league<N>, the fixture and standings rows held in memory with their shared
// lists, the queries over them and the rules that decide a tie.
#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/DateTime.h"

class TNation;
class TClub;

// A team value of a fixture that no tie rule can name.
constexpr int CNO_WINNER = -9999;

// ---- Fixtures ------------------------------------------------------------------------------------------

class TFixture {
public:
    int m_Id = 0;
    TDateTime m_FixtureDate;  // match day at 15:00; year 0 until set
    int m_Round = 0;
    int m_MatchType = 0;  // 0 group, 1 league, 2 replayed when drawn, 3 decided on the day, 4 first leg, 5 second leg
    int m_Leg = 0;        // 0 league or group, 1 single match or first leg, 2 second leg, 3 replay
    int m_HomeTeam = 0;   // below 0: a slot still to be filled
    int m_AwayTeam = 0;
    std::string m_HomeTeamName;
    std::string m_AwayTeamName;
    int m_Result = 0;  // 0 unplayed, 1 played; -1, -2, -3 a team given as a fixture of m_PrevCompId
    int m_ResultType = 0;
    int m_Score1 = 0;
    int m_Score2 = 0;
    int m_Pens1 = 0;
    int m_Pens2 = 0;
    int m_GroupNo = 0;
    int m_PrevGroup = 0;
    int m_Rank = 0;
    int m_CompetitionId = 0;
    int m_Level = 0;
    int m_NoofGroups = 0;
    int m_PrevCompId = 0;

    // The order gFixtureSortMode selects (9 competition, round, day, group, leg; 4 day, group, leg).
    int Compare(const TFixture& other) const;

    // A fixture with its team names, appended to gFixtureList. Returns 0.
    static int Create(int id, int year, int month, int day, int round, int groupNo, int matchType, int leg,
                      int homeTeam, int awayTeam, int result, int resultType, int score1, int score2, int pens1,
                      int pens2, int prevGroup, int rank, int competitionId, int prevCompId);
    // A light fixture without names or look-ups, appended to gFixtureList. Returns 0.
    static int CreateQuick(int id, int year, int month, int day, int round, int matchType, int leg, int homeTeam,
                           int awayTeam, int competitionId);
    // The same light fixture, not listed anywhere.
    static std::shared_ptr<TFixture> CreateQuickFixture(int id, int year, int month, int day, int round,
                                                        int matchType, int leg, int homeTeam, int awayTeam,
                                                        int competitionId);
    // Writes every listed fixture's teams and result back; own not 0 wraps them in one batch.
    static int UpdateAllFixtures(int own);
    int UpdateFixtureInDb(int own) const;
    int UpdateFixtureDateInDb(int own) const;
    // The fixture of the table, not listed; id 0 and no date when there is no row.
    static std::shared_ptr<TFixture> SelectFixture(int fixtureId, int competitionId);

    // The winning team, CNO_WINNER when the match (or the tie, for a second leg) has none.
    int GetWinningTeam() const;
    // The away team when the home team won, otherwise the home team.
    int GetLosingTeam() const;
};

using TFixtureList = std::vector<std::shared_ptr<TFixture>>;
extern TFixtureList gFixtureList;
extern int gFixtureSortMode;
void SortFixtureList(TFixtureList& list, bool ascending = true);

// A club entering a cup round.
class TCupClub {
public:
    int m_Id = 0;
    int m_PromotionToId = 0;
    int m_NewCompType = 0;
    int m_PointToPrevFix = 0;
    int m_RandNo = 0;

    // Entries compare equal: a sort keeps their order.
    int Compare(const TCupClub&) const { return 0; }
    static int Create(int clubId, int promotionToId, int newCompType, int pointToPrevFix);
};
extern std::vector<std::shared_ptr<TCupClub>> gCupClubList;

// Drops and creates table fixtures<N> with its date, round and unplayed-row indexes. Returns 0.
int CreateFixturesTable(int competitionId);
// The names of the fixtures tables; a table without the unplayed-row indexes (an older save) gets them.
std::set<std::string> FixturesTables();
// Writes gFixtureList into fixtures<N> in list order. Returns 0.
int InsertFixtures(int competitionId);
// Loads fixtures<N> into gFixtureList: round 0 any round, year 9999 any date, result -1 any result.
int SelectFixtures(int competitionId, int round, int year, int month, int day, int clear, int result);
int SelectFixturesQuick(int competitionId, int clear, int result);
// The club's fixtures of every club competition whose draw is complete, into a fresh gFixtureList.
int SelectClubFixtures(int clubId);

// 1 when the competition has a fixture on the date with that result (99: any).
int CompetitionHasFixtureOnDate(const TDateTime& date, int result, int competitionId);
// The competition's fixtures on the date, played or not.
int CountFixturesOnDate(const TDateTime& date, int competitionId);
// 1 when a competition of BuildCompetitionLists (scope) has a fixture on the date with that result (99: any).
int AnyFixturesOnDate(const TDateTime& date, int result, int scope);
int GetLastRound(int competitionId);
int AllFixturesPlayed(int competitionId);
int IsTeamInFixtures(int competitionId, int team);
int HasLaterRounds(int competitionId, int round);
int GetTeamGroupNo(int team, int competitionId);
std::optional<TDateTime> GetFirstFixtureDate(int competitionId);
// legsBelow3 1 leaves replays out.
std::optional<TDateTime> GetLastFixtureDate(int competitionId, int legsBelow3);
// The winner's name of the fixture, else "home or away"; nations 1 names nations, short 1 short names.
std::string GetPlaceholderTeamName(int competitionId, int fixtureId, int nations, int shortName);

// ---- League tables -------------------------------------------------------------------------------------

class TLeague {
public:
    int m_ClubId = 0;
    int m_Played = 0;
    int m_Won = 0;
    int m_Drawn = 0;
    int m_Lost = 0;
    int m_For = 0;
    int m_Against = 0;
    int m_Points = 0;

    // The order gLeagueSortMode selects: 1 names, 2 across groups, 26-29 by stadium position.
    int Compare(const TLeague& other) const;
    static int Create(int clubId, int played, int won, int drawn, int lost, int goalsFor, int against, int points);
    // A table without points yet is shown in name order. Returns 0.
    static int CheckNameSort();
};

struct TLeagueTableData {
    int pld = 0;
    int won = 0;
    int drn = 0;
    int lst = 0;
    int gf = 0;
    int ga = 0;
    int pts = 0;
};

using TLeagueList = std::vector<std::shared_ptr<TLeague>>;
extern TLeagueList gLeagueList;
extern int gLeagueSortMode;
extern int gLeagueNameKind;  // 0 the rows are clubs, 1 nations
void SortLeagueList(TLeagueList& list, bool ascending = true);

int CreateLeagueTable(int competitionId);
// One zero row per club of gClubList in the group.
int InsertLeagueRows(int competitionId, int group);
// Rows for an array laid out group after group: perGroup each, one more for the first extraGroups.
int InsertLeagueRowsForNations(int competitionId, int perGroup, int extraGroups,
                               const std::vector<std::shared_ptr<TNation>>& nations);
int InsertLeagueRowsForClubs(int competitionId, int perGroup, int extraGroups,
                             const std::vector<std::shared_ptr<TClub>>& clubs);
// Loads the standings (of one group when group is not 0) into gLeagueList.
int SelectLeagueTable(int competitionId, int group, int clear);
int UpdateLeagueTable(int competitionId, int own);
TLeagueTableData SelectLeagueTableData(int competitionId, int clubId, int group);

// ---- Promotion-place queries ---------------------------------------------------------------------------

// Place codes from here on are qualification rules.
inline constexpr int kFirstRulePlace = 101;

// parentid of the first rule place (code 101 or more) whose target is the competition; 0 when none.
int GetFirstRuleParentId(int competitionId);
// parentid of the last rule place (code above 100) whose target is the competition; 0 when none.
int GetLastRuleParentId(int competitionId);
// promotiontoid of the first rule place (code 101 or more) of the competition as parent; 0 when none.
int GetFirstRuleTargetId(int competitionId);
// The id when a promotion place leads into the competition, else 0.
int IsPromotionTarget(int competitionId);
// 1 when table league<N> or fixtures<N> of the competition holds a row.
int CompetitionHasRows(int competitionId);
// 1 when a place feeding the cup comes out of an earlier stage.
int CheckCupForPreviousRounds(int competitionId);
