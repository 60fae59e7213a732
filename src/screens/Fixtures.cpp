// The fixture screen's competition lists.
#include "screens/Fixtures.h"

#include <string>

#include "data/LoadSave.h"
#include "data/Log.h"
#include "data/SQLFunctions.h"

TCompetitionList BuildCompetitionLists(int global)
{
    gCompetitionSortMode = 3;
    SortCompetitionList(gCompetitionList);
    if (global != 0) {
        WriteLog("GlobalList:" + std::to_string(gCompetitionList.size()));
        return gCompetitionList;
    }
    const int clubNation = GetDbInt("nation", "club", gMyClubId);
    const int continent = GetDbInt("continent", "nation", GetDbInt("nationality", "person", gMyPersonId));
    TCompetitionList local;
    for (const auto& competition : gCompetitionList) {
        const bool national = competition->m_Level == 0 && competition->m_Locale == 0 && competition->m_Based == clubNation;
        const bool continental =
            competition->m_Level == 0 && competition->m_Locale == 1 && competition->m_Based == continent;
        const bool internationalTeams = competition->m_Level == 1 && competition->m_Based == continent;
        if (national || continental || internationalTeams) local.push_back(competition);
    }
    WriteLog("LocalList:" + std::to_string(local.size()));
    return local;
}
