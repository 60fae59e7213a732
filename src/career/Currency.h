// Display currencies: every amount is kept in the base currency and shown in the user's chosen one.
#pragma once
#include <string>

// The code of the display currency of the career in play.
extern std::string gCurrencyCode;

class TCurrency {
public:
    // Reads Media\Spend\Currencies.ini into the currency list.
    static void SetUpCurrencies();
    // The amount in the currency of that code, written short ("12" and the thousand suffix).
    static std::string GetStringShort(const std::string& code, float amount);
};
