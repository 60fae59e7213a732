// Contract and loan offers to the user's player.
#include "career/ContractOffer.h"

#include "data/Log.h"

int TContractOffer::CheckContractButton()
{
    WriteLog("CheckContractButton");
    return 0;
}

std::shared_ptr<TContractOffer> TContractOffer::CreateContractOffer(int personId, int clubId, int loan)
{
    WriteLog("CreateContractOffer:" + std::to_string(personId) + "," + std::to_string(clubId) + "," +
             std::to_string(loan));
    return nullptr;
}

int TContractOffer::InsertOfferIntoDb()
{
    WriteLog("InsertOfferIntoDb");
    return 0;
}

// Until offers are made the career needs no table for them.
int TContractOffer::SetUpContractOfferDatabase()
{
    WriteLog("SetUpContractOfferDatabase");
    return 0;
}
