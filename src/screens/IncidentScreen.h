// The incident screen: the incident of the day with its choice buttons, beside the user's health and
// relationships, or his finances and sponsors for a sponsorship offer.
#pragma once

// Switches to "incidentscreen" and fills its panels for gCurrentIncident, whose text and choices
// DisplayIncident has already put up.
void SetUpScreen_Incident();
// Fills the eight relationship bars of "pan_relationsall" and shows the panel.
void ShowIncidentRelations();
// Applies choice n (1..4) of gCurrentIncident, when there is one, then lets the incident go.
void ClearCurrentIncident(int n);
