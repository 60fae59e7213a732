// Contract and loan offers to the user's player.
#include "career/ContractOffer.h"

#include "data/Log.h"

int TContractOffer::CheckContractButton()
{
    WriteLog("CheckContractButton");
    return 0;
}
