// Message placeholders filled from the user's person, his bosses, his club, his statistics and his
// possessions.
#include "shell/MessageTokens.h"

#include <sqlite3.h>

#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "data/Nation.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "screens/Relations.h"

namespace {

// Fills $ placeholders by plain text substitution, with values read from the game database for
// gMyPersonId and gMyClubId. ReplaceMessageTokens drives the work: it loads the user and his two
// bosses, then replaces names, club, money, statistics and possessions in a fixed order, changing
// the caller's string in place. The small helpers each fetch or format one value and hand back a
// fallback when there is no row. Random picks and statistics are queried after a check that their
// placeholder occurs in the text.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text is found at every position, so the loop would never end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a value that itself contains the placeholder
    // is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The first id the query gives, 0 without a row.
int FirstId(const std::string& sql)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    int id = 0;
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    return id;
}

// A person loaded for his names; null when there is no such row.
TPersonPtr LoadForNames(int id)
{
    // Catches the 0 that FirstId gives without a row, so callers get null and can fall back to a
    // general word.
    if (id < 1) return nullptr;
    return SelectPerson(id, 0, 0);
}

// The column name goes into the lookup as it stands, so it must be a real column of
// personstatsleague.
std::string StatisticText(const std::string& column)
{
    return std::to_string(GetDbInt(column, "personstatsleague", gMyPersonId));
}

std::string VehicleText()
{
    // Tested from item 15 down to 11, and the first one owned wins: with items 15 and 11 owned the
    // text is "Super Car", with none of the three it is "Car".
    if (GetDbInt("owned", "shopitems", 15) >= 1) return GetLocaleText("Super Car");
    if (GetDbInt("owned", "shopitems", 14) >= 1) return GetLocaleText("4x4 Offroad");
    if (GetDbInt("owned", "shopitems", 11) >= 1) return GetLocaleText("Power Car");
    return GetLocaleText("Car");
}

// The first amount between two pound signs, in the base currency, shown in the display currency.
void ReplaceMoney(std::string& text)
{
    static const std::string kPound = "\xC2\xA3";
    const size_t first = text.find(kPound);
    if (first == std::string::npos) return;
    const size_t second = text.find(kPound, first + kPound.size());
    if (second == std::string::npos) return;
    // The piece includes both pound signs, so they vanish with the number. In "a fee of £5000£
    // now" the piece is "£5000£", the digits are "5000", and the formatted amount takes the place
    // of the whole piece.
    const std::string piece = text.substr(first, second + kPound.size() - first);
    const std::string digits = text.substr(first + kPound.size(), second - first - kPound.size());
    // atoll stops at the first character that is not a digit, so the amount must be written
    // without separators: "5,000" would read as 5.
    const float amount = static_cast<float>(std::atoll(digits.c_str()));
    ReplaceAll(text, piece, TCurrency::GetString(gCurrencyCode, amount));
}

} // namespace

std::string GetRandomTeammateName(int personId, int clubId)
{
    // A player on loan has his team-mates at the loan club, so that club replaces the one passed
    // in.
    const int loanClub = GetDbInt("onloanto", "person", personId);
    if (loanClub > 0) clubId = loanClub;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT firstname, lastname, knownname FROM person WHERE club = " +
                                          std::to_string(clubId) + " AND id <> " + std::to_string(personId) +
                                          " AND classification = 0 ORDER BY RANDOM() LIMIT 1");
    std::string name;
    if (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        const std::string known = gDB.P(stmt, "knownname");
        const std::string first = gDB.P(stmt, "firstname");
        const std::string last = gDB.P(stmt, "lastname");
        // A known name wins over first and last name, and a missing first name leaves the last
        // name without a leading space. Without a matching row the name stays empty.
        if (!known.empty()) name = known;
        else if (!first.empty()) name = first + " " + last;
        else name = last;
    }
    gDB.FinalizeQuery(stmt);
    return name;
}

void ReplaceMessageTokens(std::string& text, int capitals)
{
    if (!gDB.db) return;

    // The order matters where one placeholder begins another ("$playernamefull" before "$playername").
    TPersonPtr user = LoadForNames(gMyPersonId);
    // Both stay null when the user can't be loaded, and the boss placeholders then get the
    // localised word "Boss".
    TPersonPtr clubBoss, nationalBoss;
    if (user) {
        clubBoss = LoadForNames(FirstId("SELECT id FROM person WHERE club = " + std::to_string(gMyClubId) +
                                        " AND (classification = 2 OR classification = 1)"));
        // For classification 3 the club column is matched against a nation id, not a club id.
        nationalBoss = LoadForNames(FirstId("SELECT id FROM person WHERE club = " +
                                            std::to_string(user->m_Nationality) + " AND classification = 3"));
        ReplaceAll(text, "$playernamefull", user->GetFullName());
        ReplaceAll(text, "$playernamefirst", user->GetFirstName());
        ReplaceAll(text, "$playername", user->GetKnownName());
        ReplaceAll(text, "$yourcountry", TNation::GetNationNameFromId(user->m_Nationality, 0));
    }
    const std::string boss = GetLocaleText("Boss");
    // The longer names must go first here as well: were "$bossname" replaced first,
    // "$bossname_int" would end as the club boss's name followed by "_int".
    ReplaceAll(text, "$bossnamefull_int", nationalBoss ? nationalBoss->GetFullName() : boss);
    ReplaceAll(text, "$bossname_int", nationalBoss ? nationalBoss->GetKnownName() : boss);
    ReplaceAll(text, "$bossnamefull", clubBoss ? clubBoss->GetFullName() : boss);
    ReplaceAll(text, "$bossname", clubBoss ? clubBoss->GetKnownName() : boss);

    std::string clubName = GetDbString("shortname", "club", gMyClubId);
    // A club without a short name is shown by its full name.
    if (clubName.empty()) clubName = GetDbString("name", "club", gMyClubId);
    ReplaceAll(text, "$clubname", clubName);

    ReplaceMoney(text);

    ReplaceAll(text, "$girlfriend", GetLocaleText(IsMarried() ? "wife" : "girlfriend"));
    if (text.find("$randomteammate") != std::string::npos)
        ReplaceAll(text, "$randomteammate", GetRandomTeammateName(gMyPersonId, gMyClubId));
    // Pairs of placeholder and column. No placeholder here begins another, so their order is free,
    // but a new one such as "$subs" would have to stand before "$sub".
    const char* const kStatistics[][2] = {
        {"$yellowcards", "yellows"}, {"$redcards", "reds"},   {"$sub", "sub"},         {"$goals", "goals"},
        {"$hattricks", "hattricks"}, {"$tackles", "tackles"}, {"$passes", "passes"},   {"$shots", "shots"},
        {"$assists", "assists"},     {"$motm", "motm"},
    };
    for (const auto& statistic : kStatistics)
        if (text.find(statistic[0]) != std::string::npos) ReplaceAll(text, statistic[0], StatisticText(statistic[1]));
    if (text.find("$girlname") != std::string::npos)
        ReplaceAll(text, "$girlname",
                   "Maria " + SelectRandomName("lastname", GetDbInt("nation", "club", gMyClubId)));
    if (text.find("$vehicle") != std::string::npos) ReplaceAll(text, "$vehicle", VehicleText());

    // Must stay last: the placeholders are matched in lower case, and "$GOALS" would no longer be
    // found. The filled values are raised too.
    if (capitals != 0) text = ToUpper(text);
}
