// Temporary bodies until the simulated clubs' market is built.
#include "career/Transfers.h"
#include "data/Log.h"

int CreateShortListTable() { return 0; }
int UpdateTransferListings() { return 0; }
int UpdateTransferNegotiations() { WriteLog("UpdateTransferNegotiations"); return 0; }
int CheckLoanEnds() { WriteLog("CheckLoanEnds"); return 0; }
int UpdateContracts() { WriteLog("UpdateContracts"); return 0; }
