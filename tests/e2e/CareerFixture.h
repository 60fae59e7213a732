// What the e2e careers share: the new-career wizard's form of their player.
#pragma once
#include "data/NewCareerDatabase.h"

// An English midfielder of 17, born in Hull, joining the middle one of three clubs offered (1001, club, 1005).
inline TNewPlayerForm YoungEnglishMidfielder(int club)
{
    TNewPlayerForm form;
    form.m_FirstName = "Owen";
    form.m_LastName = "Hadley";
    form.m_KnownName = "Hadley";
    form.m_Nationality = "English";
    form.m_BirthPlace = "Hull";
    form.m_DobDayIndex = 3;
    form.m_DobMonthIndex = 4;
    form.m_AgeIndex = 2;
    form.m_ClubIds = {1001, club, 1005};
    form.m_ClubIndex = 1;
    form.m_FavClubIds = form.m_ClubIds;
    form.m_FavClubIndex = 1;
    form.m_HateClubIds = form.m_ClubIds;
    form.m_HateClubIndex = 2;
    form.m_FootIndex = 1;
    form.m_SideIndex = 2;
    form.m_SquadNoIndex = 7;
    form.m_PositionIndex = 4;
    form.m_HeightSlider = 40;
    form.m_WeightSlider = 30;
    form.m_Abilities = {55, 55, 45, 60, 50, 58, 52, 30, 60, 45, 50, 40, 35, 52, 40, 35};
    return form;
}
