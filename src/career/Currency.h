// Display currencies: every amount is shown multiplied by the current currency's rate.
#pragma once

class TCurrency {
public:
    // Reads Media\Spend\Currencies.ini into the currency list.
    static void SetUpCurrencies();
};
