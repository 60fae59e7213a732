// Display currencies: every amount is kept in the base currency and shown converted into the user's chosen
// one with its symbol, in full ("£1,234,567") or shortened ("£2.5m").
#pragma once
#include <string>
#include <vector>

class TCurrency {
public:
    std::string m_sName;          // the code, such as "EUR"
    std::string m_sSymbol;
    float m_fExchangeRate = 0.0f; // base amount x rate = the amount in this currency
    std::string m_sDescription;

    // Reads Media/Spend/Currencies.ini into gCurrencyList, sorted by code. A missing file leaves the list
    // empty; a line without its four fields or with a rate that is not a positive number is logged and
    // left out. Returns 0.
    static int SetUpCurrencies();
    // The currency of that code; for an unknown code the "EUR" one; null when there is no "EUR" either.
    // Points into gCurrencyList until the next SetUpCurrencies.
    static const TCurrency* GetCurrency(const std::string& code);
    float DoConversion(float amount) const;
    // The converted amount cut to a whole number, with thousands separators and the symbol in front.
    // Without any currency the base amount shows without a symbol.
    static std::string GetString(const std::string& code, float amount);
    // The converted amount shortened with the "sla_Thousand" and "sla_Million" suffixes: 999, 12 thousand,
    // 2.5 million (one decimal, cut).
    static std::string GetStringShort(const std::string& code, float amount);
    // The description and " (symbol)"; "" for an unknown code.
    static std::string GetDescription(const std::string& code);
    // 1 when the other's code sorts before this one's, otherwise -1.
    int Compare(const TCurrency& other) const;
};

// Every currency read at start-up, sorted by code.
extern std::vector<TCurrency> gCurrencyList;
// The code of the display currency of the career in play (stored in gameoptions.opcurrency).
extern std::string gCurrencyCode;
