// What the game asks of a person: his names, statistics figures and texts, his rating for a place in a
// formation, his set-piece and manager ratings, whether he may play, and the sort orders of person lists.
#include <array>
#include <utility>

#include "base/CareerOptions.h"
#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "data/DateTime.h"
#include "data/ListSort.h"
#include "data/Person.h"
#include "data/PersonLinks.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/MoneyHelpers.h"

namespace {

// A known name counts when it is not empty, a blank or "None".
bool KnownNameSet(const std::string& known) { return !known.empty() && known != " " && known != "None"; }

// The first character of a UTF-8 text.
std::string FirstLetter(const std::string& text)
{
    if (text.empty()) return {};
    // In UTF-8 the bytes after a character's first have 10 as their top two bits, so the loop
    // takes them in. "É", stored as C3 89, gives a length of 2 and is not cut in half.
    size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

// Several columns of one statistics row of the person; zeros without a row. Prepared once for each table
// and set of columns, the id bound: a squad sorted by form reads every member's row.
template <size_t N>
std::array<int, N> ReadStatColumns(const char* table, int id, const std::array<const char*, N>& columns)
{
    // A statement that can't be prepared and a person without a row both come back as zeros, so
    // callers can't tell them from real zeros.
    std::array<int, N> values{};
    std::string sql = "SELECT ";
    // For kRatingColumns and personstatscup this builds "SELECT started, sub, averagerating FROM
    // personstatscup WHERE id=?1". The names are pasted into the text, so pass fixed names; the id
    // stays a parameter so that the text is the same for all persons.
    for (size_t i = 0; i < N; ++i) sql += std::string(i ? ", " : "") + columns[i];
    sql += std::string(" FROM ") + table + " WHERE id=?1";
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    if (!stmt) return values;
    sqlite3_bind_int(stmt, 1, id);
    if (gDB.StepQuery(stmt) == CSQL_ROW) {
        for (size_t i = 0; i < N; ++i) values[i] = gDB.PIntAt(stmt, static_cast<int>(i));
    }
    // The reset is needed with or without a row: SQLite refuses to bind a new id to a statement
    // that was stepped and not reset.
    gDB.ResetQuery(stmt);
    return values;
}

constexpr std::array<const char*, 5> kFormColumns = {"form0", "form1", "form2", "form3", "form4"};
constexpr std::array<const char*, 3> kRatingColumns = {"started", "sub", "averagerating"};

int TodayDayNumber() { return TDateTime::Conv_Date2Julian(gGameDate); }

// The sort key of one person under one mode.
struct TSortKey {
    double first = 0.0;
    // Used by mode 8 alone, where the squad number orders players of equal position.
    double second = 0.0;
    std::string text;
    // Both keys of a comparison come from one mode, so CompareKeys looks at this flag on the first
    // key alone.
    bool isText = false;
    uint64_t root = 0;
};

// What happens on equal keys. TieFirst answers -1, so the person passed first goes before the
// other; TieRoot goes on to the root order; Root ignores the key and uses the root order from the
// start.
enum class TSortGroup { TieFirst, TieRoot, Root };

// Must stay in step with KeyOf: a mode given a key there but not listed here falls to Root, and
// its key is never compared.
TSortGroup GroupOf(int mode)
{
    if (mode == 1 || mode == 5 || mode == 6 || mode == 7 || mode == 8 || mode == 10 || mode == 40 ||
        (mode >= 11 && mode <= 18) || (mode >= 33 && mode <= 39) || mode == 48)
        return TSortGroup::TieFirst;
    if (mode >= 49 && mode <= 63) return TSortGroup::TieRoot;
    return TSortGroup::Root;
}

TSortKey KeyOf(const TPerson& p, int mode)
{
    TSortKey key;
    key.root = p.RootOrder();
    // Index 4 of the statistics arrays. GetAppearancesTotal sums indexes 0 to 3 and leaves this
    // one out.
    const int career = 4;
    switch (mode) {
    case 1: key.isText = true; key.text = p.GetFullName(); break;
    case 5: key.first = p.m_RandNo; break;
    case 6: key.first = p.m_Nationality; break;
    case 7: key.first = p.m_SquadNumber; break;
    case 8: key.first = p.m_Position; key.second = p.m_SquadNumber; break;
    case 10: case 40: key.first = p.m_SelectionNo; break;
    case 33: key.first = p.m_Id; break;
    case 34: key.first = p.GetPlayerFreeKickRating(); break;
    case 35: key.first = p.GetPlayerCornerRating(); break;
    case 36: key.first = p.GetPlayerPenaltyRating(); break;
    case 37: key.first = p.m_FreeKickOrder; break;
    case 38: key.first = p.m_CornerOrder; break;
    case 39: key.first = p.m_PenaltyOrder; break;
    // Needs a database read per person for the form. A form total of 30 adds 150 to the rank.
    case 48: key.first = p.m_GlobalRankF + 5.0f * static_cast<float>(p.GetCurrentFormTotal()); break;
    case 49: key.isText = true; key.text = PersonClubShortName(p.m_Club); break;
    case 50: key.first = p.GetAge(); break;
    case 51: key.first = p.m_AppStarted[career] + p.m_AppOnAsSub[career]; break;
    case 52: key.first = p.m_Goals[career]; break;
    case 53: key.first = p.m_Hattricks[career]; break;
    case 54: key.first = p.m_Tackles[career]; break;
    case 55: key.first = p.m_Passes[career]; break;
    case 56: key.first = p.m_Assists[career]; break;
    case 57: key.first = p.m_MOTM[career]; break;
    case 58: key.first = p.m_Reds[career]; break;
    case 59: key.first = p.m_Yellows[career]; break;
    // Both figures are raised to at least 1, which also avoids a division by zero, and the integer
    // division drops the fraction. A sum of 20 over 3 appearances keys as 6; a person with neither
    // keys as 1, not 0.
    case 60: {
        int sum = p.m_AverageRating[career];
        int apps = p.m_AppStarted[career] + p.m_AppOnAsSub[career];
        if (sum < 1) sum = 1;
        if (apps < 1) apps = 1;
        key.first = sum / apps;
        break;
    }
    // The fraction is dropped, so ranks of 71.2 and 71.9 tie and the root order decides between
    // them.
    case 61: case 62: key.first = static_cast<int>(p.m_GlobalRankF); break;
    // GetKnownName accepts a blank or "None", so this order can differ from that of mode 1, which
    // uses GetFullName.
    case 63: key.isText = true; key.text = p.GetKnownName(); break;
    default:
        // The rating reads gPersonSortMode and gPersonSortSide itself, not the mode passed in, so
        // the two must agree. It can hold random parts, so two calls for one person may give
        // different keys.
        if (mode >= 11 && mode <= 18) key.first = p.GetPlayerSelectionRating();
        break;
    }
    return key;
}

// -1 when a sorts before b, 1 after; ties by the mode's group.
int CompareKeys(const TSortKey& a, const TSortKey& b, TSortGroup group)
{
    if (group != TSortGroup::Root) {
        if (a.isText) {
            if (a.text < b.text) return -1;
            if (b.text < a.text) return 1;
        } else {
            if (a.first < b.first) return -1;
            if (a.first > b.first) return 1;
            if (a.second < b.second) return -1;
            if (a.second > b.second) return 1;
        }
        if (group == TSortGroup::TieFirst) return -1;
    }
    // Reached by Root, and by TieRoot once the keys are equal. 0 comes back when the root orders
    // match as well.
    if (a.root < b.root) return -1;
    if (a.root > b.root) return 1;
    return 0;
}

} // namespace

// ---- Names ---------------------------------------------------------------------------------------

std::string TPerson::GetFullName() const
{
    if (KnownNameSet(m_KnownName)) return m_KnownName;
    if (!m_FirstName.empty() && !m_LastName.empty()) return m_FirstName + " " + m_LastName;
    // At most one of the two is set here, so joining them gives that one without a stray space, or
    // an empty text.
    return m_FirstName + m_LastName;
}

std::string TPerson::GetFirstName() const
{
    if (KnownNameSet(m_KnownName)) return m_KnownName;
    if (!m_FirstName.empty()) return m_FirstName;
    return m_LastName;
}

std::string TPerson::GetInitialDotLastName() const
{
    if (KnownNameSet(m_KnownName)) return m_KnownName;
    // No space follows the dot: "John" and "Smith" give "J.Smith".
    if (!m_FirstName.empty() && !m_LastName.empty()) return FirstLetter(m_FirstName) + "." + m_LastName;
    return m_FirstName + m_LastName;
}

// Returns a reference to one of the person's own fields, so copy it if it must outlive the person
// or a change of his name.
const std::string& TPerson::GetKnownName() const
{
    // Here a blank or "None" counts as a known name.
    if (!m_KnownName.empty()) return m_KnownName;
    if (!m_LastName.empty()) return m_LastName;
    return m_FirstName;
}

std::string TPerson::GetInitials() const
{
    if (KnownNameSet(m_KnownName)) return FirstLetter(m_KnownName);
    if (!m_FirstName.empty() && !m_LastName.empty()) return FirstLetter(m_FirstName) + " " + FirstLetter(m_LastName);
    // With one name set the result is a single letter; with none it is empty.
    return FirstLetter(m_FirstName.empty() ? m_LastName : m_FirstName);
}

// ---- Statistics figures --------------------------------------------------------------------------

std::string TPerson::GetClubFormString() const
{
    const auto form = ReadStatColumns("personstatscareer", m_Id, kFormColumns);
    std::string text;
    // The order is form0 to form4, for example "6-7-0-8-5". A person without a row gives
    // "0-0-0-0-0".
    for (size_t i = 0; i < form.size(); ++i) text += (i ? "-" : "") + std::to_string(form[i]);
    return text;
}

int TPerson::GetCurrentFormTotal() const
{
    int total = 0;
    for (int value : ReadStatColumns("personstatscareer", m_Id, kFormColumns)) total += value;
    return total;
}

float TPerson::GetAverageRatingClub() const
{
    int apps = 0;
    int sum = 0;
    // The averagerating column is treated as a sum of ratings, so sums and appearances are added
    // over the three tables before dividing. A league sum of 140 in 20 games and a cup sum of 10
    // in 2 give 150 / 22, about 6.8, where a mean of the two averages would give 6.
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"}) {
        const auto row = ReadStatColumns(table, m_Id, kRatingColumns);
        apps += row[0] + row[1];
        sum += row[2];
    }
    if (apps == 0) return 0.0f;
    return static_cast<float>(sum) / static_cast<float>(apps);
}

float TPerson::GetAverageRatingInternational() const
{
    const auto row = ReadStatColumns("personstatsinternational", m_Id, kRatingColumns);
    const int apps = row[0] + row[1];
    if (apps == 0) return 0.0f;
    return static_cast<float>(row[2]) / static_cast<float>(apps);
}

std::string TPerson::GetAverageRatingClubString() const { return FloatToText(GetAverageRatingClub(), 1); }

std::string TPerson::GetAverageRatingInternationalString() const
{
    return FloatToText(GetAverageRatingInternational(), 1);
}

int TPerson::GetInternationalCaps() const
{
    const auto row = ReadStatColumns("personstatsinternational", m_Id, kRatingColumns);
    return row[0] + row[1];
}

int TPerson::GetAppearancesTotal() const
{
    int total = 0;
    // Reads the loaded arrays, not the statistics tables. Index 4 stays out; KeyOf uses it as a
    // figure of its own.
    for (int kind = 0; kind < 4; ++kind) total += m_AppStarted[kind] + m_AppOnAsSub[kind];
    return total;
}

std::string TPerson::GetPosString() const { return GetPositionShortText(m_Position, m_SecondPosition); }
std::string TPerson::GetSideString() const { return GetSidesText(m_Side, 1); }
int TPerson::GetAge() const { return GetAgeAtGameDate(m_DateOfBirth); }

std::string TPerson::GetStringPlayerValue() const
{
    return TCurrency::GetStringShort(gCurrencyCode, static_cast<float>(GetBandedAmount(static_cast<int>(m_GlobalRankF))));
}

std::string TPerson::GetStringTransferStatus() const
{
    switch (m_TransferListed) {
    case 1: return GetLocaleText("Listed", "");
    case 2: return GetLocaleText("Listed For Loan", "");
    case 3: return GetLocaleText("On Loan", "");
    case 4: return GetLocaleText("Retiring", "");
    default: return GetLocaleText("Not Listed", "");
    }
}

// ---- Ratings -------------------------------------------------------------------------------------

float TPerson::GetRatingByPosition(int type, int side) const
{
    const bool isUser = m_Id == gMyPersonId;
    int P = m_Position;
    int Q = m_SecondPosition;
    // The swap is made on local copies, so the stored positions stay as they are. It affects the
    // fit tests below, which read P and Q.
    if (isUser && gPlaySecondPosition == 1) std::swap(P, Q);
    const float penalty = 75.0f;
    // Set when the place suits the first position. It opens the form and energy bonuses further
    // down, and a wrong side clears it again.
    bool natural = false;

    const float Tk = m_AbTacklingF, Sh = m_AbShootingF, Pa = m_AbPassingF, He = m_AbHeadingF;
    const float Cr = m_AbCrossingF, Dr = m_AbDribblingF, SP = m_AbSetPieceF, WF = m_AbWeakFootF;
    const float Fl = m_AbFlairF, Co = m_AbControlF, Pc = m_AbPaceF, Ac = m_AbAccelerationF;
    const float St = m_AbStrengthF, Po = m_AbPositioningF, Vi = m_AbVisionF;
    const float Ag = static_cast<float>(m_AbAggression), De = static_cast<float>(m_AbDetermination);
    const float Ht = static_cast<float>(m_Height), Wt = static_cast<float>(m_Weight);

    // Types 13 to 17: the side adds its terms and picks the divisor; the division only above 1.
    auto bySide = [&](float base, float leftAdds, float leftDiv, float centreAdds, float centreDiv, float noSideDiv) {
        // In types 13 to 16 the divisor equals the sum of the weights, so a player with 60 in all
        // the skills rates 60; change a weight and its divisors must change too. Type 13 has
        // weights of 14, plus 2 on side 20 or 22 (divisor 16) and plus 1 on side 21 (divisor 15).
        // Type 17 divides by more than its weights: without a side, 11.5 * 60 / 13 is about 53.
        float sum = base;
        float divisor = noSideDiv;
        if (side == 20 || side == 22) {
            sum += leftAdds;
            divisor = leftDiv;
        } else if (side == 21) {
            sum += centreAdds;
            divisor = centreDiv;
        }
        return sum > 1.0f ? sum / divisor : sum;
    };

    float r = 0.0f;
    switch (type) {
    // Height counts for the player and weight against him. Types 11 and 12 take no side terms.
    case 11: r = (Tk + Sh + Pa + He + Cr + Dr + SP + St + Po + Ht - Wt) / 11.0f; break;
    case 12: r = (2 * Tk + Pa + 2 * He + SP + WF + Co + Pc + Ac + St + 2 * Po + Vi + Ht) / 15.0f; break;
    case 13: r = bySide(2 * Tk + Pa + 2 * He + SP + WF + Co + Pc + Ac + St + 2 * Po + Vi, Dr + Cr, 16, St, 15, 14); break;
    case 14:
        r = bySide(2 * Tk + 2 * Pa + He + SP + WF + Co + Pc + Ac + St + Po + Vi + Ag + De, Dr + Cr, 17, 0, 15, 15);
        break;
    case 15:
        r = bySide(2 * Tk + Sh + 2 * Pa + He + Dr + SP + WF + Fl + Co + Pc + Ac + St + Po + Vi + Ag + De,
                   Dr + Cr + Pc + Ac, 22, 0, 18, 18);
        break;
    case 16:
        r = bySide(Tk + 2 * Sh + 2 * Pa + He + 2 * Dr + SP + WF + Fl + Co + Pc + Ac + St + Po + Vi, Cr + Pc + Ac, 20,
                   0, 17, 17);
        break;
    case 17:
        r = bySide(2 * Sh + 0.5f * Pa + 2 * He + 0.5f * SP + 0.5f * WF + 0.5f * Fl + 0.5f * Co + Dr + Pc + Ac + St + Po,
                   Cr + Pc + Ac, 16, 0, 13, 13);
        break;
    case 18: {
        r = Tk + Sh + Pa + He + Cr + Dr + SP + WF + Fl + Co + Pc + Ac + St + Po + Vi + Ag + De;
        if (r > 1.0f) r /= 17.0f;
        break;
    }
    default: break;
    }

    int sideCode = m_Side;
    // Options 1 to 3 stand for side codes 0 to 2; with another value the player's own side is
    // kept.
    if (isUser && gPreferredSideOption >= 1 && gPreferredSideOption <= 3) sideCode = gPreferredSideOption - 1;

    // Position fit. A keeper, or a player of squad status 2, away from his place rates exactly 1.
    const bool keeperOrStatus2 = P == 1 || m_SquadStatus == 2;
    auto either = [&](std::initializer_list<int> codes) {
        for (int code : codes)
            if (P == code || Q == code) return true;
        return false;
    };
    // The fixed rating of 1 is set after the percentage, so it replaces the reduced rating.
    auto offPosition = [&](float percent) {
        AdjustFloatByPercent(r, -percent);
        if (keeperOrStatus2) r = 1.0f;
    };
    // The penalty and the natural flag ask different things. A second position is enough to escape
    // the penalty, but the flag looks at the first position. In type 13, a player with P 4 and Q 3
    // keeps his full rating yet gets no form bonus.
    switch (type) {
    case 11:
        natural = P == 1;
        // A second position of 1 also keeps the computed rating, though without the natural flag.
        if (P != 1 && Q != 1) r = 1.0f;
        break;
    case 12:
        natural = P == 2;
        if (!either({2})) offPosition(penalty);
        break;
    case 13:
        natural = P == 3;
        if (!either({3})) offPosition(penalty);
        break;
    case 14:
        natural = P == 4;
        // A neighbouring position, here 5, costs 20 percent; the others cost 75.
        if (!either({4})) offPosition(either({5}) ? 20.0f : penalty);
        break;
    case 15:
        natural = P == 4 || P == 5 || P == 6;
        if (!either({5})) offPosition(either({4, 6}) ? 20.0f : penalty);
        break;
    case 16:
        natural = P == 6 || P == 7;
        if (!either({6, 7})) offPosition(either({5}) ? 20.0f : penalty);
        break;
    case 17:
        natural = P == 7 || P == 8 ||
                  ((P == 5 || P == 6) && ((side == 20 && IsSideLeft(sideCode)) || (side == 22 && IsSideRight(sideCode))));
        // A player whose first position is 5 or 6 can be natural on his own wing and still pay
        // this penalty, unless his second position is 7 or 8.
        if (!either({7, 8})) offPosition(penalty);
        break;
    case 18:
        if (P == 1) r = 1.0f;
        natural = P != 1;
        break;
    default: break;
    }

    // Side fit.
    if (type != 11) {
        // This comes on top of a position penalty, so a player in the wrong place and on the wrong
        // side is reduced twice. Side 21 is not checked for type 17, and a side outside 20 to 22
        // is never wrong.
        const bool offSide = (side == 20 && !IsSideLeft(sideCode)) ||
                             (side == 21 && type != 17 && !IsSideCentre(sideCode)) ||
                             (side == 22 && !IsSideRight(sideCode));
        if (offSide) {
            AdjustFloatByPercent(r, -penalty);
            natural = false;
        }
    }

    // Form and energy.
    if (natural) {
        const auto& form = m_Form[4];
        // The field is compared as a day number here: on day 1000 the test holds for values above
        // 990.
        if (type != 11 && m_PreferredFormation > TodayDayNumber() - 10) {
            // Slots of 1 to 5 take off a tenth one after the other, so three of them leave 0.9 *
            // 0.9 * 0.9, or 72.9 percent. A slot of 0 is not counted as low form.
            for (int slot : {4, 3, 2})
                if (form[slot] >= 1 && form[slot] <= 5) r *= 0.9f;
        }
        if (m_EnergyF > 40.0f) {
            // An empty slot adds a random figure in place of its form, so the same player can rate
            // differently from one call to the next.
            for (int slot = 0; slot < kFormSlots; ++slot)
                r += static_cast<float>(form[slot] < 1 ? Rand(4, 6) : form[slot]);
            // The factor applies to the whole rating after the form was added: 60 plus 35 of form
            // makes 95, and a last slot of 10 makes it 190.
            if (form[4] == 10) r *= 2.0f;
            else if (form[4] == 9) r *= 1.5f;
            else if (form[4] == 8) r *= 1.25f;
        }
    }

    // The user's own player.
    if (isUser && ((natural && m_EnergyF > 40.0f) || (type == 18 && m_EnergyF > 30.0f))) {
        // On difficulty 1 or out on loan, three times the potential is added and the relationship
        // isn't read.
        if (gDifficulty == 1 || GetDbInt("onloanto", "person", m_Id) > 0) {
            r += 3.0f * m_AbPotentialF;
        } else {
            // A relationship of 50 is neutral: 80 gives plus 15 percent, 30 gives minus 10.
            AdjustFloatByPercent(r, (GetDbFloat("relationship", "relations", 1) - 50.0f) * 0.5f);
            // The potential counts double up to 9 appearances and once from the 10th on.
            if (type == 18 || gDifficulty == 2) r += (GetAppearancesTotal() < 10 ? 2.0f : 1.0f) * m_AbPotentialF;
        }
    }
    return r;
}

float TPerson::GetPlayerSelectionRating() const
{
    // Type and side come from the sort globals, so set both before calling this or sorting by
    // modes 11 to 18.
    float r = GetRatingByPosition(gPersonSortMode, gPersonSortSide);
    // Uses the stored first position, without the swap made for the user. A player who doesn't fit
    // the slot returns here with his rating untouched by energy or confidence.
    const bool fitsSlot = (gPersonSortMode == 11 && m_Position == 1) || (gPersonSortMode != 11 && m_Position != 1);
    if (fitsSlot) {
        // Energy weighs four times as much as stamina, and the factor 0.2 brings the five parts
        // back to one scale: energy 80 and stamina 60 give (320 + 60) * 0.2 = 76.
        const float f = (m_EnergyF * 4.0f + m_AbStaminaF) * 0.2f;
        AdjustFloatByPercent(r, f);
        // The steps add up: an f of 20 is halved twice and leaves a quarter, and below 5 nothing
        // remains.
        if (f < 50.0f) r *= 0.5f;
        if (f < 25.0f) r *= 0.5f;
        if (f < 5.0f) r = 0.0f;
        if (m_Confidence < 40.0f) r *= 0.5f;
        if (m_Confidence < 20.0f) r = 0.0f;
    }
    return r;
}

float TPerson::GetPlayerFreeKickRating() const
{
    return m_Position == 1 ? 0.0f : 2 * m_AbSetPieceF + m_AbShootingF + m_AbFlairF;
}

float TPerson::GetPlayerCornerRating() const { return m_Position == 1 ? 0.0f : 2 * m_AbSetPieceF + m_AbCrossingF; }
float TPerson::GetPlayerPenaltyRating() const { return m_Position == 1 ? 0.0f : m_AbSetPieceF + m_AbShootingF; }

float TPerson::GetManagerRating() const
{
    float sum = static_cast<float>(m_TacticalAbility + m_Motivation + m_KeeperCoaching);
    for (int n = 1; n <= kAbilityCount; ++n) sum += Ability(n);
    // The divisor is fixed and doesn't follow kAbilityCount, so a change to the abilities needs a
    // change here.
    return sum / 19.0f;
}

int TPerson::GetCurrentBan() const
{
    if (PersonMatchStatus() == 0) return 0;
    WriteLog("GetCurrentBan:" + GetKnownName());
    int kind = PersonMatchStatType();
    // Cup bans are served from the league count.
    if (kind == 1) kind = 0;
    // Guards the array index, since the match's kind may lie outside the stored ones.
    if (kind < 0 || kind >= kStatKinds) return 0;
    return m_CurrentBan[kind];
}

// Returns 1 when he may play and 0 at the first reason against it. Injuries and bans can show a
// message; the later checks refuse silently even when showMessage is set.
int TPerson::ElegibleToPlay(int showMessage, int ignoreNationalDuty)
{
    if (m_InjuryLength >= 1) {
        if (showMessage) ShowPersonMessage("CMESSAGE_PLAYERINJURED", GetInitialDotLastName());
        return 0;
    }
    if (GetCurrentBan() >= 1) {
        if (showMessage) ShowPersonMessage("CMESSAGE_PLAYERBANNED", GetInitialDotLastName());
        return 0;
    }
    if (m_Alcohol > 90.0f) return 0;
    // The field holds a day number. He is out before that day and available again on the day
    // itself.
    if (!ignoreNationalDuty && TodayDayNumber() < m_InternationalSelection) return 0;
    if (m_Id == gMyPersonId && GetDbInt("resting", "gamedata", 1) == 1) return 0;
    return 1;
}

// ---- Sorting -------------------------------------------------------------------------------------

int TPerson::Compare(const TPerson& other) const
{
    // Needed because modes that break ties by the first argument would otherwise place a person
    // before himself.
    if (&other == this) return 0;
    const int mode = gPersonSortMode;
    const TSortKey mine = KeyOf(*this, mode);
    const TSortKey theirs = KeyOf(other, mode);
    return CompareKeys(mine, theirs, GroupOf(mode));
}

void SortPersonList(TPersonList& list, bool ascending)
{
    // Mode and group are read once, so all keys of a sort are built and compared under the same
    // rule. The list must hold no null pointers, as the key function dereferences them.
    const int mode = gPersonSortMode;
    const TSortGroup group = GroupOf(mode);
    SortListByKey(
        list, [mode](const TPersonPtr& person) { return KeyOf(*person, mode); },
        [group](const TSortKey& a, const TSortKey& b) { return CompareKeys(a, b, group); },
        ascending);
}
