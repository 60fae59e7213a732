// What the e2e careers share: the new-career wizard's form of their player and the reset of the shared
// career state between careers.
#pragma once
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/DayLoop.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/Person.h"
#include "data/SQLiter.h"
#include "screens/ContractScreen.h"

// An English midfielder (17 with age index 2), born in Hull, joining the middle one of three clubs offered
// (1001, club, 1005).
inline TNewPlayerForm YoungEnglishMidfielder(int club, int ageIndex = 2)
{
    TNewPlayerForm form;
    form.m_FirstName = "Owen";
    form.m_LastName = "Hadley";
    form.m_KnownName = "Hadley";
    form.m_Nationality = "English";
    form.m_BirthPlace = "Hull";
    form.m_DobDayIndex = 3;
    form.m_DobMonthIndex = 4;
    form.m_AgeIndex = ageIndex;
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

// The working database closed and every shared list and id of a career emptied, as before a new career.
inline void ResetCareerState()
{
    gDB.Close();
    gSaveName = "KRV4.db";
    gMyPerson.reset();
    gMyClub.reset();
    gPersonList.clear();
    gNationList.clear();
    gCompetitionList.clear();
    gContinentList.clear();
    gContractOfferList.clear();
    gCurrentContractOffer.reset();
    gMyPersonId = gMyClubId = gMyClassification = 0;
    gGameDate = TDateTime();
    bFixturesToday = 0;
    gFixtureSwitch = 1;
    gOverdueFixturesAtClose = 0;
}
