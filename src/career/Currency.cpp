// Display currencies: the currency list read from Media/Spend/Currencies.ini and the money texts made with it.
#include "career/Currency.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>

#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/TextHelpers.h"
#include "platform/Log.h"
#include "platform/Stream.h"

std::vector<TCurrency> gCurrencyList;
std::string gCurrencyCode = "GBP";

namespace {

const char* const kCurrenciesFile = "Media/Spend/Currencies.ini";
// The euro sign, whatever the file gives for "EUR".
const char* const kEuroSymbol = "\xE2\x82\xAC";

const TCurrency* FindCurrency(const std::string& code)
{
    for (const TCurrency& currency : gCurrencyList) {
        if (currency.m_sName == code) return &currency;
    }
    return nullptr;
}

// A real number filling the whole text, blanks around it allowed.
bool ParseRate(const std::string& text, float& rate)
{
    const std::string number = Trim(text);
    if (number.empty()) return false;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, rate);
    return error == std::errc() && stop == end;
}

// Cut toward zero; far beyond any money the game holds, the amount stops at the limit rather than wrapping.
long long WholeAmount(float value)
{
    if (std::isnan(value)) return 0;
    if (value >= 9.0e18f) return LLONG_MAX;
    if (value <= -9.0e18f) return LLONG_MIN;
    return static_cast<long long>(value);
}

// The amount in the currency of the code, and its symbol; without any currency the base amount, no symbol.
long long ConvertedAmount(const std::string& code, float amount, std::string& symbol)
{
    const TCurrency* currency = TCurrency::GetCurrency(code);
    if (!currency) {
        symbol.clear();
        return WholeAmount(amount);
    }
    symbol = currency->m_sSymbol;
    return WholeAmount(currency->DoConversion(amount));
}

} // namespace

int TCurrency::SetUpCurrencies()
{
    WriteLog("SetUpCurrencies");
    gCurrencyList.clear();
    std::unique_ptr<TStream> file = ReadStream(kCurrenciesFile);
    if (!file) {
        WriteLog(std::string("File doesn't exist:") + kCurrenciesFile, LOG_ERROR);
        return 0;
    }
    int lineNumber = 0;
    while (!file->Eof()) {
        // UTF-8, with any stray 8-bit byte taken as Latin-1, so symbols such as the pound sign read either way.
        const std::string line = file->ReadLineUtf8();
        ++lineNumber;
        if (line.empty() || line[0] == ';') continue;

        const size_t comma1 = line.find(',');
        const size_t comma2 = comma1 == std::string::npos ? comma1 : line.find(',', comma1 + 1);
        const size_t comma3 = comma2 == std::string::npos ? comma2 : line.find(',', comma2 + 1);
        if (comma3 == std::string::npos) {
            WriteLog(std::string(kCurrenciesFile) + " line " + std::to_string(lineNumber) +
                         " skipped: code, description, rate and symbol expected: " + line,
                     LOG_ERROR);
            continue;
        }
        TCurrency currency;
        currency.m_sName = line.substr(0, comma1);
        currency.m_sDescription = line.substr(comma1 + 1, comma2 - comma1 - 1);
        float rate = 0.0f;
        if (!ParseRate(line.substr(comma2 + 1, comma3 - comma2 - 1), rate) || !(rate > 0.0f) || std::isinf(rate)) {
            WriteLog(std::string(kCurrenciesFile) + " line " + std::to_string(lineNumber) +
                         " skipped: the exchange rate is not a positive number: " + line,
                     LOG_ERROR);
            continue;
        }
        currency.m_fExchangeRate = rate;
        currency.m_sSymbol = currency.m_sName == "EUR" ? kEuroSymbol : line.substr(comma3 + 1);
        gCurrencyList.push_back(std::move(currency));
    }
    // Stable, so a code listed twice keeps the file's first entry in front, where GetCurrency finds it.
    std::stable_sort(gCurrencyList.begin(), gCurrencyList.end(),
                     [](const TCurrency& a, const TCurrency& b) { return b.Compare(a) == 1; });
    return 0;
}

const TCurrency* TCurrency::GetCurrency(const std::string& code)
{
    if (const TCurrency* currency = FindCurrency(code)) return currency;
    return FindCurrency("EUR");
}

float TCurrency::DoConversion(float amount) const
{
    return amount * m_fExchangeRate;
}

std::string TCurrency::GetString(const std::string& code, float amount)
{
    std::string symbol;
    const long long value = ConvertedAmount(code, amount, symbol);
    return symbol + InsertThousandsSeparators(std::to_string(value));
}

std::string TCurrency::GetStringShort(const std::string& code, float amount)
{
    std::string symbol;
    const long long value = ConvertedAmount(code, amount, symbol);
    if (value < 1000) return symbol + std::to_string(value);
    if (value < 1000000) return symbol + std::to_string(value / 1000) + GetLocaleText("sla_Thousand", "");
    const long long millions = value / 1000000;
    const long long tenths = (value % 1000000) / 100000;
    if (tenths != 0)
        return symbol + std::to_string(millions) + "." + std::to_string(tenths) + GetLocaleText("sla_Million", "");
    return symbol + std::to_string(millions) + GetLocaleText("sla_Million", "");
}

std::string TCurrency::GetDescription(const std::string& code)
{
    const TCurrency* currency = FindCurrency(code);
    if (!currency) return "";
    if (currency->m_sSymbol.empty()) return currency->m_sDescription;
    return currency->m_sDescription + " (" + currency->m_sSymbol + ")";
}

int TCurrency::Compare(const TCurrency& other) const
{
    return other.m_sName < m_sName ? 1 : -1;
}
