// The contract screen. Until the screen is drawn, its buttons act on the offer set as current.
#include "screens/ContractScreen.h"

#include "data/Log.h"

TContractOfferPtr gCurrentContractOffer;

int SetUpScreen_Contract()
{
    WriteLog("SetUpScreen_Contract");
    return 0;
}

int ButtonAcceptContract()
{
    WriteLog("ButtonAcceptContract");
    if (auto offer = gCurrentContractOffer) {
        gCurrentContractOffer = nullptr;
        offer->AcceptOffer();
    }
    return 0;
}

int ButtonRejectContract()
{
    WriteLog("ButtonRejectContract");
    if (auto offer = gCurrentContractOffer) {
        gCurrentContractOffer = nullptr;
        offer->DeleteContractOffer();
    }
    return 0;
}

int ButtonNegotiateContract()
{
    WriteLog("ButtonNegotiateContract");
    return 0;
}

int OpenOfferPerson()
{
    WriteLog("OpenOfferPerson");
    return 0;
}

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int ContractLengthChanged()
{
    return LeastBody("ContractLengthChanged");
}

int PreviousContractOffer()
{
    return LeastBody("PreviousContractOffer");
}

int NextContractOffer()
{
    return LeastBody("NextContractOffer");
}

int UpdateContractButtons()
{
    return LeastBody("UpdateContractButtons");
}
