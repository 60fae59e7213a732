// Season generation of the competitions: the dispatcher and its generators, not built yet; each only says
// in the log that it was asked and makes no fixtures.
#include "data/Competition.h"
#include "data/Log.h"

int TCompetition::CreateFixtures()
{
    WriteLog("CreateFixtures: " + m_Name + " (no fixture generation yet)");
    return 0;
}

int TCompetition::CreateFixturesInternational()
{
    WriteLog("CreateFixturesInternational: " + m_Name + " (no fixture generation yet)");
    return 0;
}

int TCompetition::CreateFixturesInternationalKO()
{
    WriteLog("CreateFixturesInternationalKO: " + m_Name + " (no fixture generation yet)");
    return 0;
}

int TCompetition::CreateFixturesClubContinentalLeague()
{
    WriteLog("CreateFixturesClubContinentalLeague: " + m_Name + " (no fixture generation yet)");
    return 0;
}

int TCompetition::CreateFixturesClubKO()
{
    WriteLog("CreateFixturesClubKO: " + m_Name + " (no fixture generation yet)");
    return 0;
}

int TCompetition::CreateFixturesLeague()
{
    WriteLog("CreateFixturesLeague: " + m_Name + " (no fixture generation yet)");
    return 0;
}
