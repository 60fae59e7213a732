// Display currencies. The currency list is not read yet: amounts stay in the base currency.
#include "career/Currency.h"

#include "data/Log.h"

void TCurrency::SetUpCurrencies() { WriteLog("SetUpCurrencies"); }
