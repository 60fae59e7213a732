// The contract screen: the offers due to the user shown one by one with accept, reject and negotiate, the
// terms he asks for, and the previous and next offers.
#pragma once
#include <memory>

#include "career/ContractOffer.h"
#include "gui/Gadget.h"

// The offer the contract screen shows; null when none.
extern TContractOfferPtr gCurrentContractOffer;

// The first due offer, or the home screen when none is due. Returns 0.
int SetUpScreen_Contract();
// The shown offer's player and club become the screens' current ones; the panels and the offer are filled.
// Returns 0.
int OpenOfferPerson();
// The offer's club, length, wage and bonuses; a loan hides what it cannot negotiate. Returns 0.
int ShowContractOffer();
// Fills the five choosers of the terms asked for (a loan's length preset to 6 months). Returns 0.
int FillContractChoosers();
// 1 when a term is asked for (Reset and Negotiate enabled, Accept disabled), else 0. A loan's length chooser
// sets the loan's length.
int UpdateContractButtons();
// Each acts only while its button is enabled. Return 0.
int ButtonResetContract();
int ButtonNegotiateContract();
int ButtonAcceptContract();
// Deletes the shown offer, then shows the next due offer or the home screen; also the club's withdrawal, so
// it does not look at its button (the button's own event does). Returns 0.
int ButtonRejectContract();
// The offer of the next lower (previous) or higher (next) id, wrapping round. Return 0.
int PreviousContractOffer();
int NextContractOffer();
