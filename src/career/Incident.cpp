// Incidents: the life events of the user's career.
#include "career/Incident.h"

#include "data/Log.h"

int TIncident::SetUpIncidents()
{
    WriteLog("SetUpIncidents");
    return 0;
}
