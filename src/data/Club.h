// Clubs of the football world as the season generators see them: the bare club record the selection
// queries build, the shared club list and its sort orders.
#pragma once
#include <memory>
#include <vector>

class TClub {
public:
    int m_Id = 0;
    int m_Strength = 0;
    int m_Stadium = 0;
    int m_NationalTeam = 0;
    int m_RandNo = 0;      // 1 to 1000, drawn when the record is made: the order of a cup draw
    float m_Harmony = 0;   // scratch space of the regional split: the stadium's coordinate

    // The order gClubSortMode selects: negative when this club belongs before the other.
    int Compare(const TClub& other) const;

    // A record without squad (squad mode -1) appended to gClubList. Returns 0.
    static int CreateQuick(int id, int strength, int squadMode, int squadArgument, int nationalTeam);
    // A stand-in club with that id (0 or a placeholder below 0) appended to gClubList. Returns 0.
    static int CreateDummyClub(int id);
};

using TClubList = std::vector<std::shared_ptr<TClub>>;
extern TClubList gClubList;
// 0 stronger first, 5 by draw number, 46 by the coordinate in m_Harmony then id.
extern int gClubSortMode;

// Sorts a club list by gClubSortMode, ascending unless told otherwise.
void SortClubList(TClubList& list, bool ascending = true);
