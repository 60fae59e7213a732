// Incidents: the life events of the user's career, read from the language's incident files.
#pragma once

class TIncident {
public:
    // Reads every incident file of the current language into the incident list. Returns 0.
    static int SetUpIncidents();
};
