// Display currencies: the currency list read from the currencies file and amounts shown in full and
// shortened in another currency, with its symbol, thousands separators and the cut of the decimals.
#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "base/Localisation.h"
#include "career/Currency.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// The signs are spelled as UTF-8 bytes, so the comparisons do not depend on how this source file
// itself is encoded.
const std::string kEuro = "\xE2\x82\xAC";
const std::string kPound = "\xC2\xA3";

// Each test changes state shared by the whole process: the current folder, the locale, the log
// sink and gCurrencyList. SetUp points them at the delivered game data, and TearDown empties the
// list, stops the logging and returns to the old folder, so a test added here can start from the
// same state.
class CurrencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the first ChangeDir, because TearDown returns here. The currencies file is
        // looked up relative to the current folder, which is why the tests move between folders at
        // all.
        m_PreviousDir = CurrentDir();
        ASSERT_TRUE(ChangeDir(SourcePath("game")));
        LoadLocaleFile(SourcePath("game/Languages/KRV2010.blf"));
        SetLocaleDefault("en");
        SetLocale("en");
        SetLogFilePath(m_Folder / "test.log");
        // The callback holds this fixture's pointer, so logging has to be switched off in TearDown
        // before the fixture is destroyed.
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });
    }
    void TearDown() override
    {
        gCurrencyList.clear();
        SetLogging(0);
        SetLogFilePath("");
        ChangeDir(m_PreviousDir);
    }

    // Reads the currencies from a program folder whose currencies file holds the bytes.
    void SetUpFromText(const std::string& bytes)
    {
        ASSERT_TRUE(CreateDir(m_Folder / "Media"));
        ASSERT_TRUE(CreateDir(m_Folder / "Media/Spend"));
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before SetUpCurrencies reads them. Binary mode keeps line ends and 8-bit characters
        // exactly as given.
        std::ofstream(m_Folder / "Media/Spend/Currencies.ini", std::ios::binary) << bytes;
        ASSERT_TRUE(ChangeDir(m_Folder.Path()));
        TCurrency::SetUpCurrencies();
    }

    // Keeps the order of the list, so a comparison with the result checks the sorting as well as
    // the contents.
    std::vector<std::string> Codes()
    {
        std::vector<std::string> codes;
        for (const TCurrency& currency : gCurrencyList) codes.push_back(currency.m_sName);
        return codes;
    }

    TTempFolder m_Folder;
    std::string m_PreviousDir;
    std::string m_Log;
};

TEST_F(CurrencyTest, TheGameListHoldsThePoundAsBaseAndIsSortedByCode)
{
    TCurrency::SetUpCurrencies();
    EXPECT_NE(m_Log.find("SetUpCurrencies"), std::string::npos);
    EXPECT_EQ(m_Log.find("Error"), std::string::npos) << m_Log;
    const std::vector<std::string> codes = Codes();
    ASSERT_GE(codes.size(), 3u);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // A fatal check, because the lines below dereference the returned pointers.
    for (const char* code : {"EUR", "GBP", "USD"}) ASSERT_NE(TCurrency::GetCurrency(code), nullptr) << code;
    EXPECT_EQ(TCurrency::GetCurrency("GBP")->m_fExchangeRate, 1.0f);
    EXPECT_EQ(TCurrency::GetCurrency("GBP")->m_sSymbol, kPound);
    EXPECT_EQ(TCurrency::GetCurrency("EUR")->m_sSymbol, kEuro);
    // The default currency of a new career is in the list.
    EXPECT_EQ(TCurrency::GetCurrency(gCurrencyCode)->m_sName, gCurrencyCode);
    EXPECT_EQ(TCurrency::GetDescription("GBP"), "British Pound (" + kPound + ")");
    // An unknown code has an empty description, whereas GetString falls back to euros for it.
    EXPECT_EQ(TCurrency::GetDescription("XYZ"), "");
}

TEST_F(CurrencyTest, AmountsShowConvertedCutToWholeNumbersWithSeparatorsAndSymbol)
{
    TCurrency::SetUpCurrencies();
    struct TCase {
        std::string code;
        float amount;
        std::string shown;
    };
    // The expected figures rest on the delivered rates: 1,000 pounds at 1.26 gives 1,260 euros,
    // and 500,000 at 1.98 gives 990,000 dollars. The cut goes towards zero, so -1234.9 shows
    // -1,234 and not -1,235. The yen literal is split because its hex escape would otherwise
    // swallow the digits that follow.
    const TCase cases[] = {
        {"GBP", 1234567.0f, kPound + "1,234,567"},
        {"GBP", 999.99f, kPound + "999"},
        {"GBP", 0.0f, kPound + "0"},
        {"GBP", -1234.9f, kPound + "-1,234"},
        {"EUR", 1000.0f, kEuro + "1,260"},
        {"USD", 500000.0f, "$990,000"},
        {"JPY", 1000.0f, "\xC2\xA5" "210,000"},
        // An unknown code shows in euros.
        {"XYZ", 1000.0f, kEuro + "1,260"},
        {"", 1000.0f, kEuro + "1,260"},
    };
    for (const TCase& c : cases) EXPECT_EQ(TCurrency::GetString(c.code, c.amount), c.shown) << c.code << " " << c.amount;
}

TEST_F(CurrencyTest, ShortAmountsUseThousandAndMillionWithOneCutDecimal)
{
    TCurrency::SetUpCurrencies();
    struct TCase {
        std::string code;
        float amount;
        std::string shown;
    };
    // The unit is chosen after conversion: 800 pounds are 1,008 euros and so show as 1k. Thousands
    // carry no decimal (12,500 gives 12k), and a cut decimal of zero is dropped (3.05 million
    // gives 3m). The yen case reaches 4,200,000,000, above the signed 32-bit limit of
    // 2,147,483,647.
    const TCase cases[] = {
        {"GBP", 999.0f, kPound + "999"},
        {"GBP", 1000.0f, kPound + "1k"},
        {"GBP", 12500.0f, kPound + "12k"},
        {"GBP", 999999.0f, kPound + "999k"},
        {"GBP", 1000000.0f, kPound + "1m"},
        {"GBP", 1999999.0f, kPound + "1.9m"},
        {"GBP", 2500000.0f, kPound + "2.5m"},
        {"GBP", 3000000.0f, kPound + "3m"},
        {"GBP", 3050000.0f, kPound + "3m"},
        {"USD", 1000000.0f, "$1.9m"},
        {"EUR", 800.0f, kEuro + "1k"},
        // Far beyond a whole 32-bit number once converted.
        {"JPY", 20000000.0f, "\xC2\xA5" "4200m"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TCurrency::GetStringShort(c.code, c.amount), c.shown) << c.code << " " << c.amount;
}

TEST_F(CurrencyTest, EuroShowsItsSignAndBrokenLinesAreLoggedAndLeftOut)
{
    // The rows are deliberately out of order and mix both line endings, so sorting and the
    // trimming of a carriage return are exercised together with the broken lines.
    SetUpFromText("; code,description,rate,symbol\n"
                  "ZZZ,Last Dollar,2,Z$\r\n"
                  "EUR,Euro,1.5,E\n"
                  "ABC,Only two fields\n"
                  "XYZ,Bad Rate,abc,X\n"
                  "NIL,No Rate,0,N\n"
                  "ODD,Odd Symbol,3,a,b\n"
                  "NOS,No Symbol,1,\n"
                  "\n"
                  "AAA,First Pound,0.5,\xA3\n");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"AAA", "EUR", "NOS", "ODD", "ZZZ"}));
    // The file gives "E" as the symbol, yet EUR shows the real euro sign; the rate of 1.5 still
    // comes from the file.
    EXPECT_EQ(TCurrency::GetString("EUR", 1000.0f), kEuro + "1,500");
    // The symbol is everything after the third comma; an 8-bit pound sign reads as Latin-1.
    EXPECT_EQ(TCurrency::GetString("ODD", 1000.0f), "a,b3,000");
    EXPECT_EQ(TCurrency::GetString("AAA", 1000.0f), kPound + "500");
    // An empty symbol is valid, and the description then leaves out the brackets too.
    EXPECT_EQ(TCurrency::GetDescription("NOS"), "No Symbol");
    EXPECT_EQ(TCurrency::GetDescription("EUR"), "Euro (" + kEuro + ")");
    EXPECT_EQ(TCurrency::GetString("ABC", 1000.0f), kEuro + "1,500");
    // Line numbers start at one and count the leading comment line: 4 has too few fields, 5 a rate
    // that is not a number and 6 a rate of zero.
    EXPECT_NE(m_Log.find("Currencies.ini line 4 skipped"), std::string::npos) << m_Log;
    EXPECT_NE(m_Log.find("Currencies.ini line 5 skipped"), std::string::npos) << m_Log;
    EXPECT_NE(m_Log.find("Currencies.ini line 6 skipped"), std::string::npos) << m_Log;

    // Reading again replaces the list rather than adding to it.
    TCurrency::SetUpCurrencies();
    EXPECT_EQ(gCurrencyList.size(), 5u);
}

TEST_F(CurrencyTest, WithoutAnyCurrencyAmountsShowInBaseMoneyWithoutSymbol)
{
    SetUpFromText("USD,US Dollar,2,$\n");
    // No "EUR" to fall back on.
    EXPECT_EQ(TCurrency::GetCurrency("GBP"), nullptr);
    // With neither the code nor EUR in the list, the amount stays unconverted, as if the rate were
    // 1.
    EXPECT_EQ(TCurrency::GetString("GBP", 1234.0f), "1,234");
    EXPECT_EQ(TCurrency::GetStringShort("GBP", 2500000.0f), "2.5m");
    EXPECT_EQ(TCurrency::GetString("USD", 1234.0f), "$2,468");

    ASSERT_TRUE(DeleteFile(m_Folder / "Media/Spend/Currencies.ini"));
    // A missing file must empty the list. Had the old dollar entry survived, the last check would
    // show $2,468 instead of 1,234.
    TCurrency::SetUpCurrencies();
    EXPECT_TRUE(gCurrencyList.empty());
    EXPECT_NE(m_Log.find("File doesn't exist:Media/Spend/Currencies.ini"), std::string::npos) << m_Log;
    EXPECT_EQ(TCurrency::GetString("USD", 1234.0f), "1,234");
}

TEST_F(CurrencyTest, CurrenciesCompareByCode)
{
    TCurrency pound;
    pound.m_sName = "GBP";
    TCurrency euro;
    euro.m_sName = "EUR";
    EXPECT_EQ(pound.Compare(euro), 1);
    EXPECT_EQ(euro.Compare(pound), -1);
    // Equal codes give -1, not 0, so the result cannot serve as a test for equality.
    EXPECT_EQ(euro.Compare(euro), -1);
    // 1.25 is exact in binary, which lets the converted amount be compared without a tolerance.
    euro.m_fExchangeRate = 1.25f;
    EXPECT_EQ(euro.DoConversion(1000.0f), 1250.0f);
}

} // namespace
