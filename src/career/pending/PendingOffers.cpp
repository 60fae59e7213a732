// Temporary bodies until contract offers and signings are built.
#include "career/ContractOffer.h"
#include "data/Log.h"

int TContractOffer::SignContract() { WriteLog("SignContract"); return 0; }
int TContractOffer::CheckForOffers() { return 0; }
int TContractOffer::UpdateDelay() { return 0; }
