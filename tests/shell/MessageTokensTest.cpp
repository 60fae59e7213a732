// Message placeholders: the user's names, bosses, club, money, partner, statistics and car in a message.
#include <gtest/gtest.h>

#include "../data/PersonFixture.h"
#include "base/Localisation.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "data/SQLiter.h"
#include "shell/MessageTokens.h"

namespace {

using namespace personfixture;

class MessageTokensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenPersonWorld();
        // Person 1 is the user. He is expected as "Keane" in the short form and "Jamie Keane" in
        // the full one.
        InsertPerson(1, {{"firstname", "Jamie"}, {"lastname", "Keane"}, {"knownname", ""}, {"club", "1001"},
                         {"nationality", "44"}});
        // Classification 2 in the same club makes this person the boss, and it keeps him out of
        // the choice of teammates.
        InsertPerson(2, {{"firstname", "Alan"}, {"lastname", "Royle"}, {"knownname", "Royle"},
                         {"club", "1001"}, {"classification", "2"}});
        // The only other player in the club, so the random teammate has a single possible result.
        InsertPerson(3, {{"firstname", "Bo"}, {"lastname", "Ekman"}, {"club", "1001"}});
        gDB.Query("INSERT INTO club VALUES(1001, 'Harbour Town FC', 'Harbour', 44, 60, 1)");
        // The table is replaced by a small one with just these columns. In row 7, the partner,
        // details 0 reads as girlfriend and 1 as wife.
        gDB.Query("DROP TABLE relations");
        gDB.Query("CREATE TABLE relations (id INTEGER, relationship FLOAT, details INTEGER)");
        gDB.Query("INSERT INTO relations VALUES(7, 60.0, 0)");
        // The existing row goes first, so that the 11 goals are the only figure for the user.
        gDB.Query("DELETE FROM personstatsleague WHERE id = 1");
        gDB.Query("INSERT INTO personstatsleague (id, goals) VALUES(1, 11)");
        gDB.Query("CREATE TABLE shopitems (id INTEGER PRIMARY KEY, owned INTEGER)");
        // Of the three items only 14 is owned, which is what $vehicle turns into "4x4 Offroad".
        gDB.Query("INSERT INTO shopitems VALUES(11, 0), (14, 1), (15, 0)");
        gMyPersonId = 1;
        gMyClubId = 1001;
    }
    void TearDown() override
    {
        gDB.Close();
        gMyPersonId = 0;
        gMyClubId = 0;
    }
};

} // namespace

TEST_F(MessageTokensTest, AMessageSpeaksOfTheUserHisBossHisClubAndHisSeason)
{
    // Some placeholders begin with another one: $playernamefull with $playername, and
    // $bossname_int with $bossname. If the shorter were replaced first, "full" and "_int" would be
    // left behind in the text.
    std::string text = "$playernamefull ($playername) of $clubname scored $goals goals for $bossname; "
                       "the national boss $bossname_int was not there.";
    ReplaceMessageTokens(text, 0);
    // There is no national boss in this world, so the general word for a boss stands in for a
    // name.
    EXPECT_EQ(text, "Jamie Keane (Keane) of Harbour scored 11 goals for Royle; the national boss " +
                        GetLocaleText("Boss") + " was not there.");
}

TEST_F(MessageTokensTest, PartnerCarTeammateAndCapitalsFollowTheUsersLife)
{
    std::string text = "your $girlfriend liked the $vehicle; $randomteammate came too";
    ReplaceMessageTokens(text, 1);
    std::string single = "YOUR " + GetLocaleText("girlfriend") + " LIKED THE " + GetLocaleText("4x4 Offroad") +
                         "; BO EKMAN CAME TOO";
    // The expected text includes localised words, so it is raised to capitals too. The cast is
    // needed because toupper is undefined for negative char values.
    for (char& c : single) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(text, single);

    gDB.Query("UPDATE relations SET details = 1 WHERE id = 7");
    text = "$girlfriend";
    ReplaceMessageTokens(text, 0);
    EXPECT_EQ(text, GetLocaleText("wife"));
}

TEST_F(MessageTokensTest, OnlyTheFirstPoundAmountIsShownInTheDisplayCurrency)
{
    // An amount is enclosed by a pound sign on each side. The literals are split after each sign
    // so that the digits don't become part of the hex escape.
    std::string text = "a fee of \xC2\xA3" "1500000\xC2\xA3 and \xC2\xA3" "20\xC2\xA3";
    ReplaceMessageTokens(text, 0);
    EXPECT_EQ(text, "a fee of " + TCurrency::GetString(gCurrencyCode, 1500000) + " and \xC2\xA3" "20\xC2\xA3");
}

TEST_F(MessageTokensTest, WithoutAGameDatabaseTheTextStaysAsItIs)
{
    gDB.Close();
    std::string text = "$playername";
    ReplaceMessageTokens(text, 1);
    // Even the capitals asked for by the 1 are not applied: without a database the text is not
    // touched at all.
    EXPECT_EQ(text, "$playername");
}
