// Display currencies. The currency list is not read yet: amounts stay in the base currency.
#include "career/Currency.h"

#include "data/Log.h"

std::string gCurrencyCode = "GBP";

void TCurrency::SetUpCurrencies() { WriteLog("SetUpCurrencies"); }

// Without the currency list the amount shows as its whole base-currency number.
std::string TCurrency::GetStringShort(const std::string& code, float amount)
{
    WriteLog("GetStringShort: " + code);
    return std::to_string(static_cast<long long>(amount));
}
