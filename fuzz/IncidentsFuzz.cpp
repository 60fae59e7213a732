// An incidents file: read into the incident lists or skipped with a log line.
#include "FuzzSupport.h"
#include "career/Incident.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gIncidentList.clear();
    gGirlfriendIncidentList.clear();
    TIncident::ParseIncidentsFile(WriteFuzzInput(data, size, "Incidents.xml"));
    gIncidentList.clear();
    gGirlfriendIncidentList.clear();
    return 0;
}
