// Clubs and national teams of the football world: the club record with its squad, formation and kits, the
// loading of club and national squads, the squad's figures and match-day checks, the computer's team
// management, the shared club list and its sort orders.
#pragma once
#include <array>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/Formation.h"
#include "data/Kit.h"
#include "data/Person.h"

// The values TClub::Create takes, in the order of its arguments.
struct TClubValues {
    int id = 0;
    std::string name, shortName, sixLetterName, nickname;
    int nation = 0, strength = 0, stadium = 0;
    std::array<int, 3> rivals{};
    int financialStatus = 0, fanLoyalty = 0;
    std::array<int, 3> competitions{};
    std::array<TKit, 4> kits{};  // home, away, third, goalkeeper
    int bTeamOf = 0, region = 0;
    int squadMode = 0, managerId = 0, formationId = 0, nationalTeam = 0;
};

class TClub {
public:
    int m_Id = 0;  // for a national team the nation id
    std::string m_Name, m_ShortName, m_SixLetterName, m_Nickname;
    int m_Nation = 0;
    int m_Strength = 0;
    int m_Stadium = 0;
    std::array<int, 3> m_RivalClub{};
    int m_FinancialStatus = 0;
    std::array<int, 3> m_Competition{};  // 0 the league; 1 and 2 continental entries
    int m_FanLoyalty = 0;
    std::array<TKit, 4> m_Kit{};
    int m_BTeamOf = 0;
    int m_Region = 0;
    int m_RandNo = 0;  // 1 to 1000, drawn when the record is made: the order of a cup draw
    int m_ManagerId = 0;
    std::shared_ptr<TFormation> m_Formation;
    std::shared_ptr<TPersonList> l_Squad = std::make_shared<TPersonList>();
    int m_SubsUsed = 0;
    int m_LastTacticalChange = 0;
    float m_Harmony = 0;  // squad harmony; scratch space of the regional split (the stadium's coordinate)
    int m_Pos_Priority = 0, m_Side_Priority = 0;
    int m_NationalTeam = 0;

    // The order gClubSortMode selects: negative when this club belongs before the other.
    int Compare(const TClub& other) const;

    // A full club with formation and squad appended to gClubList. Returns 0.
    static int Create(const TClubValues& values);
    // A light record appended to gClubList; squad mode -1 loads no squad. Returns 0.
    static int CreateQuick(int id, int strength, int squadMode, int quick, int nationalTeam);
    // A stand-in club with that id (0 or a placeholder below 0) appended to gClubList. Returns 0.
    static int CreateDummyClub(int id);
    // Yearly drift of every club's strength and finances in table club, kept within 5 and 95. Returns 0.
    static int UpdateClubStrengths();

    TPersonPtr SelectPersonFromSquadBySelectionNo(int selectionNo) const;
    TPersonPtr SelectPersonFromSquadById(int personId) const;
    // Squad mode -1 nothing, 0 keep the stored selection, other modes load without it. Returns 0.
    int LoadSquad(int squadMode, int quick);
    int LoadInternationalSquad(int squadMode, int quick);
    // -1: the manager's preferred formation. Returns 0.
    int LoadFormation(int formationId);
    // Cuts the person-player links and drops the squad list. Returns 0.
    int ClearSquadList();
    int CheckGameObjects(int flag);
    int ResetPersonMatchStatsAll();
    int UpdateSquadSelectionNos();
    int UpdatePlayersInDatabase();
    int ListSquad(std::ostream* stream);

    // Squad figures.
    int CalculatePersonalityBalance() const;
    float GetPersonalityBalance(int trait) const;
    int UpdateHarmony();
    float GetAverageRatingOfTeam();
    float GetAverageEnergyOfTeam() const;
    float GetAverageConsistencyOfTeam() const;
    int CountFirstTeam() const;
    int CountSubs() const;
    // Match-day checks of the user's player.
    int CheckSquadForEligibility();
    int PutHumanPlayerInTrainingTeam();
    int CheckIfSelectedForMatch();
    int SetInternationalSelection(int julianDay);

    // Computer team management.
    int SelectCaptain();
    int ComPickTeam(int write);
    int UpdateRequiredPosition();
    int CheckComManagement(int goalsFor, int goalsAgainst, int possessionFor, int possessionAgainst);
    int SwitchPositions(int a, int b);
    std::string SubPerson(const TPersonPtr& off);
    int CheckComTacticalChange(int goalsFor, int goalsAgainst, int possessionFor, int possessionAgainst);
    int GoAttacking();
    int GoModerate();
    int GoDefensive();
    int KeeperConcedes();
    int UpdateMatchRatingAll(int minute, int score1, int score2, int side);
};

using TClubPtr = std::shared_ptr<TClub>;
using TClubList = std::vector<TClubPtr>;
extern TClubList gClubList;
// 0 stronger first, 5 by draw number, 46 by the coordinate in m_Harmony then id.
extern int gClubSortMode;
// The user's loaded club (null without one).
extern TClubPtr gMyClub;
// The formation the user chose on the squad screen of a quick match.
extern int gQuickMatchFormation;

// Sorts a club list by gClubSortMode, ascending unless told otherwise.
void SortClubList(TClubList& list, bool ascending = true);
// Where a substitute's match-time selection number (above 100) goes back to: the lowest number from 16 up
// that none of the squad's other numbers is.
int LowestFreeSubSelectionNo(const std::set<int>& held);
