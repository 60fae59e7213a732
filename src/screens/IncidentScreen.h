// The incident screen: the incident of the day with its choice buttons, and the handler of those buttons.
#pragma once

// Switches to "incidentscreen" and fills it for gCurrentIncident.
void SetUpScreen_Incident();
// Applies option n of gCurrentIncident, then lets the incident go.
void ClearCurrentIncident(int n);
