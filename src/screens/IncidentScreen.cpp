// The incident screen and its choice buttons.
#include "screens/IncidentScreen.h"

#include "career/Incident.h"
#include "data/Log.h"

void SetUpScreen_Incident()
{
    // The relation bars and the sponsor panel come with the screen's layout.
    WriteLog("SetUpScreen_Incident");
}

void ClearCurrentIncident(int n)
{
    if (gCurrentIncident) gCurrentIncident->MakeChoice(n);
    gCurrentIncident = nullptr;
}
