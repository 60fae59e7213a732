// The save's integrity tag: the version text encoded with the user's key, and read back.
#include <gtest/gtest.h>

#include "base/UserIdentity.h"
#include "data/Encrypt.h"
#include "data/SQLiter.h"
#include "platform/Random.h"

namespace {

// Encodes texts with a key, stores them as digits and decodes them again, also with wrong keys and
// damaged input. The path is encrypt, toString, set and decrypt. The last test takes the key from
// the person row that gMyPersonId selects in gDB, so both must be ready before GetEncryptKey is
// called.
const char* const kTexts[] = {"4.094", "", "Korvane 2010 v4.1 ~!@#$%^&*()_+{}|:<>?", "Café Müller", "'quoted'"};

TEST(Encrypt, TheStoredFormReadsBackToTheSameValues)
{
    for (const char* text : kTexts) {
        const TEncrypt tag = TEncrypt::encrypt(90210, text);
        const std::string stored = tag.toString();
        // The first element of enc is not stored; each of the others takes three digits.
        EXPECT_EQ(stored.size(), 3 * (tag.enc.size() - 1));
        EXPECT_EQ(stored.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_EQ(TEncrypt::set(stored).enc, tag.enc) << text;
    }
    // set puts a 0 in front and reads three characters at a time. In the damaged text below, "4x1"
    // gives 4, "abc" gives 0, "-12" gives -12 and the last "12" is dropped.
    EXPECT_EQ(TEncrypt::set("001042255").enc, (std::vector<int>{0, 1, 42, 255}));
    // A damaged text: the leading digits of each three, and a short tail left out.
    EXPECT_EQ(TEncrypt::set("4x1abc-1212").enc, (std::vector<int>{0, 4, 0, -12}));
}

TEST(Encrypt, TheRightKeyDecodesThePrintableText)
{
    for (const int key : {0, 1, -77, 123456789}) {
        for (const char* text : kTexts) EXPECT_EQ(TEncrypt::set(TEncrypt::encrypt(key, text).toString()).decrypt(key), text);
    }
    EXPECT_EQ(TEncrypt::encrypt(5, "").toString(), "");
    EXPECT_EQ(TEncrypt::set("").decrypt(5), "");
}

// A code that cannot be decoded becomes "?". In the last check the three bytes \xE2\x82\xAC form
// one character and give one "?". The literal is split before "b" because "b" would be read as a
// further hex digit.
TEST(Encrypt, AWrongKeyOrDamagedTextDecodesToSomethingElse)
{
    const std::string stored = TEncrypt::encrypt(1000, "4.094").toString();
    const std::string wrong = TEncrypt::set(stored).decrypt(1001);
    EXPECT_NE(wrong, "4.094");
    EXPECT_EQ(TEncrypt::set("000000000").decrypt(1000), "???");
    // Characters that cannot come back are encoded as "?".
    EXPECT_EQ(TEncrypt::set(TEncrypt::encrypt(3, "a\x01\x7F\xE2\x82\xAC" "b").toString()).decrypt(3), "a???b");
}

TEST(Encrypt, SavingAndLoadingLeaveTheGamesRandomSequenceAlone)
{
    SeedRnd(2008);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(Rand(1, 1000));

    // The same seed again, now with encoding and decoding between the draws. A single draw taken
    // by them would shift the last ten numbers.
    SeedRnd(2008);
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(Rand(1, 1000));
    const std::string stored = TEncrypt::encrypt(42, "4.094").toString();
    TEncrypt::set(stored).decrypt(42);
    for (int i = 0; i < 10; ++i) drawn.push_back(Rand(1, 1000));
    EXPECT_EQ(drawn, expected);
}

TEST(Encrypt, TheKeyComesFromTheUsersPersonRow)
{
    ASSERT_EQ(gDB.Open(":memory:", 1), 0);
    ASSERT_EQ(gDB.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, dobmonth INTEGER, dobday INTEGER, "
                        "nationality INTEGER, position INTEGER, height INTEGER, weight INTEGER, eyecol INTEGER);"
                        "INSERT INTO person VALUES (12, 3, 17, 44, 7, 181, 76, 2);"
                        "INSERT INTO person VALUES (13, 3, 17, 44, 7, 181, 76, 2);"),
              0);
    gMyPersonId = 12;
    const int key = GetEncryptKey();
    EXPECT_EQ(GetEncryptKey(), key);
    const std::string stored = TEncrypt::encrypt(key, "4.094").toString();
    EXPECT_EQ(TEncrypt::set(stored).decrypt(GetEncryptKey()), "4.094");

    // The same looks on another row give the same key; an edited row another.
    gMyPersonId = 13;
    EXPECT_EQ(GetEncryptKey(), key);
    for (const char* column : {"dobmonth", "dobday", "nationality", "position", "height", "weight", "eyecol"}) {
        // Changes one column and puts it back afterwards, so each column has to affect the key on
        // its own.
        gDB.Query(std::string("UPDATE person SET ") + column + "=" + column + "+1 WHERE id=13;");
        EXPECT_NE(GetEncryptKey(), key) << column;
        gDB.Query(std::string("UPDATE person SET ") + column + "=" + column + "-1 WHERE id=13;");
    }
    gMyPersonId = 0;
    gDB.Close();
}

} // namespace
