// Continents and competitions of the football world: the rows of tables continent and competition held in
// memory, the shared lists of both, the look-ups other code uses to find competitions, and their sort orders.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"

// Competition types (m_CompetitionType). Type 0 is a league, type 5 a table ordered by stadium position.
enum {
    CCOMPTYPE_KO = 1,
    CCOMPTYPE_BESTPLACED = 2,
    CCOMPTYPE_POOL = 3,
    CCOMPTYPE_LEAGUECONTINUATION = 4,
};
// Competition level (m_Level): 0 club competition, 1 national teams.
enum { CLEVEL_INTERNATIONAL = 1 };

class TContinent {
public:
    int m_Id = 0;
    std::string m_Name;
    std::string m_TLA;
    std::string m_Continentality;
    std::string m_FederationName;
    std::string m_FederationShortName;
    int m_Strength = 0;

    // Appends a continent made of the values to gContinentList. Returns 0.
    static int Create(int id, const std::string& name, const std::string& tla, const std::string& continentality,
                      const std::string& federationName, const std::string& federationShortName, int strength);
    // Reloads gContinentList from table continent. Returns 0.
    static int SelectContinentsAll();
};

class TCompetition;
using TCompetitionList = std::vector<std::shared_ptr<TCompetition>>;

class TCompetition {
public:
    int m_Id = 0;
    std::string m_Name;
    std::string m_TLA;
    int m_Locale = 0;           // 0 national, 1 continental, 2 world
    int m_Level = 0;            // 0 clubs, 1 national teams
    int m_Based = 0;            // nation id of a national competition, else continent id
    int m_CompetitionType = 0;
    int m_StartYear = 0;        // year of the next season's start
    int m_StartMonth = 0;
    int m_StartWeek = 0;        // 1 = days 1 to 7 of the month
    int m_Duration = 0;         // months
    int m_Break = 0;            // months between seasons
    int m_PrimaryMatchDay = 0;  // 0 Sunday .. 6 Saturday
    int m_SecondaryMatchDay = 0;  // 99 none
    int m_Groups = 0;
    int m_Rounds = 0;
    int m_NoofLegs = 0;
    int m_Region = 0;
    int m_MidBreakMonth = 0;
    int m_MidBreakWeek = 0;
    int m_MidBreakDuration = 0;  // weeks, 0 none
    int m_Status = 0;           // division within the nation, 1 top; 0 none
    int m_Priority = 0;         // processing class, smaller first
    int m_PrevCompId = 0;
    int m_NextCompId = 0;
    int m_Simulate = 0;

    // The order gCompetitionSortMode selects: negative when this competition belongs before the other.
    int Compare(const TCompetition& other) const;

    // Appends a competition made of the values (in column order) to gCompetitionList, with the load rules
    // applied and priority, previous and next competition worked out. Returns 0.
    static int Create(int id, const std::string& name, const std::string& tla, int locale, int level, int based,
                      int competitionType, int startYear, int startMonth, int startWeek, int duration, int breakMonths,
                      int primaryMatchDay, int secondaryMatchDay, int groups, int rounds, int noofLegs, int region,
                      int midBreakMonth, int midBreakWeek, int midBreakDuration, int status, int simulate);
    // Reloads gCompetitionList from table competition, in the order the rows come back. Returns 0.
    static int SelectCompetitionsAll();
    // A new competition read from its row and not listed; every field at its default when there is no row.
    static std::shared_ptr<TCompetition> SelectCompetition(int id);
    // The shared list without the competitions that still wait for a tie whose two teams are both undrawn.
    static TCompetitionList GetCompetitionsByCreation();
    // The club competitions of the continent.
    static TCompetitionList GetClubCompetitionsByContinentId(int continentId);
    // The id of the nation's top division, 0 (and an error line) when it has none.
    static int GetTopDivisionByNationId(int nationId);
    // 1 when the nation has national club competitions and, with mode 0, clubs; with any other mode, a
    // competition with league rows or fixtures. Otherwise 0.
    static int ClubCompetitionInThisNationCheck(int nationId, int mode);

    // Season generation.
    int CreateFixtures();
    int CreateFixturesInternational();
    int CreateFixturesInternationalKO();
    int CreateFixturesClubContinentalLeague();
    int CreateFixturesClubKO();
    int CreateFixturesLeague();

    // The first day of the next season: day (week - 1) x 7 + 1 of the start month, not normalised.
    TDateTime GetCompetitionStartDate() const;
};

extern std::vector<std::shared_ptr<TContinent>> gContinentList;
extern TCompetitionList gCompetitionList;
// 3: by priority, base, division, id (the day's processing order); 45: by type, division, start.
extern int gCompetitionSortMode;

// Sorts a competition list by gCompetitionSortMode, ascending unless told otherwise.
void SortCompetitionList(TCompetitionList& list, bool ascending = true);
