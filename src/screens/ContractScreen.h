// The contract screen: the offers due to the user shown one by one with accept, reject and negotiate, and
// the next and previous offers.
#pragma once
#include <memory>

#include "career/ContractOffer.h"
#include "gui/Gadget.h"

// The offer the contract screen shows; null when none.
extern TContractOfferPtr gCurrentContractOffer;

// Switches to the contract screen with the first due offer. Returns 0.
int SetUpScreen_Contract();
// Signs the offer shown. Returns 0.
int ButtonAcceptContract();
// Deletes the offer shown, then shows the next offer or the home screen. Returns 0.
int ButtonRejectContract();
// Sends the terms asked for on the screen to the club. Returns 0.
int ButtonNegotiateContract();
// Makes the shown offer's person and club the current ones of the screens. Returns 0.
int OpenOfferPerson();

// Not built yet: each logs and returns 0.
int ContractLengthChanged();
int PreviousContractOffer();
int NextContractOffer();
int UpdateContractButtons();
