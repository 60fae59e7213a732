// Clubs of the football world: the bare records of the selection queries and their sort orders.
#include "data/Club.h"

#include "data/ListSort.h"
#include "data/Log.h"
#include "platform/Random.h"

TClubList gClubList;
int gClubSortMode = 0;

int TClub::Compare(const TClub& other) const
{
    if (this == &other) return 0;
    switch (gClubSortMode) {
    case 0:
        if (m_Strength > other.m_Strength) return -1;
        if (m_Strength < other.m_Strength) return 1;
        return 0;
    case 5:
        if (m_RandNo < other.m_RandNo) return -1;
        if (m_RandNo > other.m_RandNo) return 1;
        return 0;
    case 46:
        if (m_Harmony < other.m_Harmony) return -1;
        if (m_Harmony > other.m_Harmony) return 1;
        if (m_Id < other.m_Id) return -1;
        if (m_Id > other.m_Id) return 1;
        return 0;
    default: return 0;
    }
}

int TClub::CreateQuick(int id, int strength, int squadMode, int squadArgument, int nationalTeam)
{
    (void)squadArgument;
    if (squadMode != -1) WriteLog("TClub.CreateQuick: squads are not loaded here (mode " + std::to_string(squadMode) + ")");
    auto club = std::make_shared<TClub>();
    club->m_Id = id;
    club->m_Strength = strength;
    club->m_NationalTeam = nationalTeam;
    club->m_RandNo = Rand(1, 1000);
    gClubList.push_back(club);
    return 0;
}

int TClub::CreateDummyClub(int id)
{
    auto club = std::make_shared<TClub>();
    club->m_Id = id;
    club->m_RandNo = Rand(1, 1000);
    gClubList.push_back(club);
    return 0;
}

void SortClubList(TClubList& list, bool ascending)
{
    SortList(list, [](const std::shared_ptr<TClub>& a, const std::shared_ptr<TClub>& b) { return a->Compare(*b); },
             ascending);
}
