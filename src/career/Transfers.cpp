// Transfers and loans of the simulated clubs.
#include "career/Transfers.h"

#include "data/Log.h"

// Until the transfer market exists the clubs keep no shortlists.
int SetUpShortLists()
{
    WriteLog("SetUpShortLists");
    return 0;
}

// Until loans are followed day by day their lengths stay as the master world gives them.
int ConvertLoanLengthsToDates()
{
    WriteLog("ConvertLoanLengthsToDates");
    return 0;
}
