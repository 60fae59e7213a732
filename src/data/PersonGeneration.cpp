// New people for the world: a generated person's row with random looks, dates and skills, the abilities
// of a player and the traits of a manager from a rating, the filling of each club's squad and manager,
// and the side-table rows of every new person.
#include "data/PersonGeneration.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "data/DateTime.h"
#include "data/LoadSave.h"
#include "data/PersonLinks.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"
#include "data/PersonUpkeep.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "platform/Log.h"
#include "platform/Random.h"

// Builds new persons as SQL text from a rating and random draws, then writes them in batches. A
// filling counts the squad or the managers it is given, collects one INSERT for each missing place
// and runs the list in a single transaction; ids are asked for once per filling and counted up in
// memory. The world path reads all club rows first, fills club by club and ends with the
// side-table rows. The single-club calls read tempperson instead and create no side rows, so those
// wait for a run of CreatePersonDataAll, which finds its persons by modified = 0.
int gPersonCountEstimate = 10000;

namespace {

bool OneIn(int n) { return Rand(1, n) == 1; }

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values)
{
    for (T candidate : values)
        if (candidate == value) return true;
    return false;
}

// The floor is 1 and not 0 because ReduceAbilityRandomly and BoostAbilityRandomly scale an ability
// by itself: from 0 it could not grow again.
void Clamp(float& value) { ClampFloat(value, 1.0f, 100.0f); }

// The second position a player may also play, or 0.
int DrawSecondPosition(int position)
{
    switch (position) {
    case 2:
    case 3: {
        // Draws 3 and 4 give no second position, so half of these players stay without one.
        const int draw = Rand(1, 4);
        return draw == 1 ? 4 : draw == 2 ? 5 : 0;
    }
    case 4: {
        // Positions 4, 5 and 6 get a second position on every call; the rarity comes from the
        // caller's one in five draw.
        static const int kChoices[3] = {3, 5, 6};
        return kChoices[Rand(1, 3) - 1];
    }
    case 5: {
        static const int kChoices[3] = {3, 4, 6};
        return kChoices[Rand(1, 3) - 1];
    }
    case 6: {
        static const int kChoices[3] = {4, 5, 7};
        return kChoices[Rand(1, 3) - 1];
    }
    case 7:
    case 8: {
        const int draw = Rand(1, 3);
        if (draw == 1) return 5;
        if (draw == 2) return 6;
        // A third of the draws arrive here, so position 3 comes up once in 75.
        return OneIn(25) ? 3 : 0;
    }
    default: return 0;
    }
}

// The squad's players counted by place.
struct TSquadCount {
    // These count covered places, not heads: one player can raise several of them, so their sum
    // may exceed the size of the squad.
    int keepers = 0, centreDefenders = 0, leftDefenders = 0, rightDefenders = 0;
    int leftMidfielders = 0, rightMidfielders = 0, centreMidfielders = 0;
    int defensiveMidfielders = 0, attackingMidfielders = 0, forwards = 0;

    // Position 0 falls to the default and counts nothing, which lets FillSquadGaps pass a missing
    // second position without a test.
    void Count(int position, int side)
    {
        switch (position) {
        case 1: ++keepers; break;
        case 2: ++centreDefenders; break;
        case 3:
            // Separate tests and no else, so a side that passes more than one of them covers each
            // of those places.
            if (IsSideCentre(side)) ++centreDefenders;
            if (IsSideLeft(side)) ++leftDefenders;
            if (IsSideRight(side)) ++rightDefenders;
            break;
        case 4:
        case 5:
        case 6:
            if (IsSideLeft(side)) ++leftMidfielders;
            if (IsSideRight(side)) ++rightMidfielders;
            if (IsSideCentre(side)) ++centreMidfielders;
            // Positions 4 and 6 cover a place of their own on top of the side places above;
            // position 5 has only the side places.
            if (position == 4) ++defensiveMidfielders;
            if (position == 6) ++attackingMidfielders;
            break;
        case 7:
        case 8: ++forwards; break;
        default: break;
        }
    }

    // The position and side of the first place short of players; false when every place is covered.
    bool FirstGap(int& position, int& side) const
    {
        struct TGap { bool open; int position, side; };
        // Order is priority: two keepers and the central places come before the flanks. The
        // position and side of each entry must lead CountGenerated to raise the counter in its own
        // test, or the loop in FillSquadGaps would not end. With sides 0, 1 and 2 counting as
        // left, right and centre alone, an empty squad gets 2 + 3 + 3 + 3 + 6 = 17 players.
        const TGap gaps[] = {
            {keepers < 2, 1, 2},          {centreDefenders < 3, 3, 2}, {centreMidfielders < 3, 5, 2},
            {forwards < 3, 7, 2},         {leftDefenders < 1, 3, 0},   {rightDefenders < 1, 3, 1},
            {leftMidfielders < 1, 5, 0},  {rightMidfielders < 1, 5, 1}, {defensiveMidfielders < 1, 4, 2},
            {attackingMidfielders < 1, 6, 2},
        };
        // The first open entry wins, and both outputs are left untouched when there is none.
        for (const TGap& gap : gaps) {
            if (gap.open) {
                position = gap.position;
                side = gap.side;
                return true;
            }
        }
        return false;
    }

    // A generated defensive or attacking midfielder fills only his own place.
    void CountGenerated(int position, int side)
    {
        // Only the special counter rises here, whereas Count would raise the side places too.
        if (position == 4) ++defensiveMidfielders;
        else if (position == 6) ++attackingMidfielders;
        else Count(position, side);
    }
};

// One transaction for the whole list spares a commit per row. SQLite does not nest BEGIN, so no
// transaction may be open when this is called.
void RunBatch(const std::vector<std::string>& statements)
{
    gDB.Query("BEGIN;");
    for (const std::string& sql : statements) gDB.Query(sql);
    gDB.Query("COMMIT;");
}

} // namespace

// ---- One person ----------------------------------------------------------------------------------

int TPerson::GetRandomPreferredFormation()
{
    int formation = 7;
    switch (Rand(1, 3)) {
    case 1: formation = 7; break;
    case 2: formation = Rand(4, 8); break;
    default: formation = Rand(1, 10); break;
    }
    // Draws of 3 and 10 become 7 and so are never returned. Formation 7 comes out half the time:
    // 1/3 from the first case, 1/15 from the second and 1/10 from the last, where 3, 7 and 10 all
    // end as 7.
    if (formation == 3 || formation == 10) formation = 7;
    return formation;
}

// Returns the INSERT text and leaves running it to the caller. Managers are made here as well,
// through the classification. A month or day of 0 is drawn at random, while the birth year is used
// as given.
std::string TPerson::GeneratePlayer(int id, int club, int rating, int nationality, int position, int side,
                                    const std::string& firstName, const std::string& lastName,
                                    const std::string& knownName, int classification, int birthYear, int birthMonth,
                                    int birthDay, int favouriteClub, int dislikedClub, const std::string& placeOfBirth,
                                    int secondNationality, int simulate)
{
    TPerson p;
    if (birthMonth == 0) birthMonth = Rand(1, 12);
    if (birthDay == 0) birthDay = Rand(1, 30);
    // Must follow the draw of the month. February days are drawn afresh within 28, replacing the
    // day held so far, so the date exists in every year.
    if (birthMonth == 2) birthDay = Rand(1, 28);
    p.m_Id = id;
    p.m_RandNo = Rand(1, 1000);

    // All three names have to be "-1" to ask for random ones; the known name then keeps its
    // default. Any other mix is stored as passed.
    if (firstName == "-1" && lastName == "-1" && knownName == "-1") {
        p.m_FirstName = SelectRandomName("firstname", nationality);
        p.m_LastName = SelectRandomName("lastname", nationality);
    } else {
        p.m_FirstName = firstName;
        p.m_LastName = lastName;
        p.m_KnownName = knownName;
    }
    p.m_Classification = classification;
    p.m_Nationality = nationality;
    p.m_SecondaryNationality = secondNationality;
    p.m_Club = club;
    p.m_FavouriteClub = favouriteClub;
    p.m_DislikedClub = dislikedClub;
    p.m_DateOfBirth.Set_DateSerial(birthYear, birthMonth, birthDay);
    p.m_JoinedClubDate.Set_DateSerial(gGameDate.Year, gGameDate.Month, gGameDate.Day);
    p.m_ContractStart.Set_DateSerial(gGameDate.Year, gGameDate.Month, gGameDate.Day);
    p.m_ContractExpires.Set_DateSerial(gGameDate.Year + Rand(3, 5), gGameDate.Month, gGameDate.Day);

    // One person in a hundred draws from the wider range, which keeps extreme builds rare. Height
    // and weight are drawn independently and feed the abilities further down.
    p.m_Height = OneIn(100) ? Rand(165, 200) : Rand(170, 190);
    p.m_Weight = OneIn(100) ? Rand(65, 90) : Rand(70, 85);

    if (position > 0) {
        p.m_Position = position;
        // The user's own person gets no second position here. For position 3 the chance is 1/5
        // times 1/2, or one in ten.
        if (OneIn(5) && id != gMyPersonId) p.m_SecondPosition = DrawSecondPosition(position);
    }
    p.m_Side = side;
    // Side 0 gives foot 0 two times in three, side 4 is an even draw, and the other sides give
    // foot 1 four times in five.
    if (side == 0) p.m_Foot = OneIn(3) ? 1 : 0;
    else if (side == 4) p.m_Foot = Rand(0, 1);
    else p.m_Foot = OneIn(5) ? 0 : 1;

    p.m_HairCol = Rand(0, 6);
    p.m_HairStyle = Rand(0, 6);
    p.m_SkinCol = Rand(0, 4);
    int predominantSkin = 0, secondarySkin = 0;
    // The plain draw above stands for nations without stored colours. Otherwise the predominant
    // colour is taken two times in three.
    if (FindNationSkinColours(nationality, predominantSkin, secondarySkin)) {
        p.m_SkinCol = Rand(1, 3) <= 2 ? predominantSkin : secondarySkin;
        // These skin values narrow the hair colour to 0 or 3 with even odds, replacing the earlier
        // draw.
        if (IsOneOf(p.m_SkinCol, {2, 3, 4})) p.m_HairCol = OneIn(2) ? 0 : 3;
    }
    static const int kEyeColours[5] = {2, 7, 11, 12, 16};
    p.m_EyeCol = kEyeColours[Rand(0, 4)];

    if (classification == 0) {
        if (gGameDate.Year - birthYear < 9) p.m_JoinedAs = 2;
        // Has to come after position, side, height, weight and date of birth are set, since the
        // abilities are derived from them.
        GeneratePlayerAbilities(p, rating);
    } else if (classification == 1 || classification == 2) {
        // Other classifications get neither abilities nor traits and keep the defaults of TPerson.
        GeneratePersonTraits(p, rating);
    }
    p.m_PlaceOfBirth = placeOfBirth;

    auto n = [](int value) { return ", " + std::to_string(value); };
    // The INSERT names no columns, so the values must follow the column order of the person table
    // exactly. A column added to that table needs its value at the same place here.
    std::string sql = "INSERT INTO person VALUES(" + std::to_string(p.m_Id);
    // The statement is joined as text, so names go through QuoteSQL; an apostrophe would otherwise
    // end the literal early.
    sql += ", " + QuoteSQL(p.m_FirstName) + ", " + QuoteSQL(p.m_LastName) + ", " + QuoteSQL(p.m_KnownName);
    for (int value : {p.m_Classification, p.m_Nationality, p.m_SecondaryNationality, p.m_Club, p.m_FavouriteClub,
                      p.m_DislikedClub, p.m_DateOfBirth.Year, p.m_DateOfBirth.Month, p.m_DateOfBirth.Day,
                      p.m_JoinedClubDate.Year, p.m_JoinedClubDate.Month, p.m_JoinedClubDate.Day,
                      p.m_ContractStart.Year, p.m_ContractStart.Month, p.m_ContractStart.Day,
                      p.m_ContractExpires.Year, p.m_ContractExpires.Month, p.m_ContractExpires.Day, p.m_Foot,
                      p.m_Position, p.m_SecondPosition, p.m_Side})
        sql += n(value);
    // The coaching values come from the club's manager at the yearly update.
    for (int i = 0; i < kAbilityCount; ++i) sql += ", 0";
    // Potential is written twice: cut to a whole number here and as a float after the abilities.
    sql += n(static_cast<int>(p.m_AbPotentialF));
    for (int value : {p.m_AbConsistency, p.m_AbAggression, p.m_AbDetermination, p.m_Height, p.m_Weight, p.m_HairCol,
                      p.m_HairStyle, p.m_SkinCol, p.m_EyeCol, p.m_BootCol, p.m_Ego, p.m_Flamboyance,
                      p.m_Intelligence, p.m_Loyalty, p.m_TacticalAbility, p.m_Motivation, p.m_PreferredFormation,
                      p.m_KeeperCoaching, p.m_IntCaps, p.m_IntGoals, p.m_SquadNumber, p.m_PreferredSquadNumber})
        sql += n(value);
    sql += ", " + QuoteSQL(p.m_PlaceOfBirth);
    for (int value : {p.m_JoinedAs, p.m_SquadStatus, p.m_InternationalStatus, p.m_OnLoanTo, p.m_LoanLength})
        sql += n(value);
    sql += ", 0";
    // The row keeps its abilities in column order, not field order.
    for (float value : {p.m_AbTacklingF, p.m_AbShootingF, p.m_AbPassingF, p.m_AbDribblingF, p.m_AbHeadingF,
                        p.m_AbCrossingF, p.m_AbSetPieceF, p.m_AbControlF, p.m_AbPaceF, p.m_AbAccelerationF,
                        p.m_AbStrengthF, p.m_AbStaminaF, p.m_AbPositioningF, p.m_AbVisionF, p.m_AbFlairF,
                        p.m_AbWeakFootF})
        sql += ", " + FloatToSQL(value);
    sql += ", " + FloatToSQL(p.m_AbPotentialF);
    // The simulate flag closes the row. ReadClubRows and CreatePersonDataAll pick persons by
    // simulate = 1, so a person written with 0 is passed over by both.
    sql += ", 99, 0, 0,99,99,99," + std::to_string(simulate) + ")";
    return sql;
}

// Overwrites the ability: the value with a spread of 10, then a percentage for squad status, then
// the effect of age. With value 60, a spread draw of 0 and status 0, the cut of 20 percent gives
// 48; at age 17 a youth draw of 25 brings that back to 60.
int SetAbilityFromRating(float& ability, int value, int squadStatus, int age)
{
    int v = value;
    ClampInt(v, 4, 100);
    // The spread may leave the range, from -6 up to 110, and is not clamped until the end. A 110
    // with status 0 therefore ends at 88 and not at 80.
    ability = static_cast<float>(v + Rand(-10, 10));
    switch (squadStatus) {
    case 0: AdjustFloatByPercent(ability, -20); break;
    case 2: AdjustFloatByPercent(ability, 20); break;
    case 3:
    case 4: AdjustFloatByPercent(ability, -33); break;
    case 5: AdjustFloatByPercent(ability, -40); break;
    default: break;
    }
    if (age < 19) AdjustFloatByPercent(ability, static_cast<float>(Rand(1, 50)));
    // The clamped base value is passed and not the ability just worked out, so squad status has no
    // say in how hard age bites.
    if (age == 19 || age == 20 || age > 30) ReduceAbilityRandomly(ability, v);
    Clamp(ability);
    return 0;
}

// Takes off a draw from 1 to 111 less the value, in percent, so high values are hit less. The
// change can go either way: with value 60 it runs from a gain of 59 percent to a loss of 51. With
// value 4 the loss can pass 100 percent, and the clamp then leaves 1.
int ReduceAbilityRandomly(float& ability, int value)
{
    ability -= ability * static_cast<float>(Rand(1, 111) - value) / 100.0f;
    Clamp(ability);
    return 0;
}

// Adds a draw from 1 to 101 less the value, in percent, so the larger the value, the less there is
// to gain. Value 20 gives anything from a loss of 19 percent to a gain of 81.
int BoostAbilityRandomly(float& ability, int value)
{
    ability += ability * static_cast<float>(Rand(1, 101) - value) / 100.0f;
    Clamp(ability);
    return 0;
}

int ClampGeneratedPerson(TPerson& person)
{
    // Abilities and coaching values are numbered from 1, not 0. The clamp also lifts a coaching
    // value of 0 to 1 in the object, while the row from GeneratePlayer still holds 0 for it.
    for (int n = 1; n <= kAbilityCount; ++n) {
        Clamp(person.Ability(n));
        ClampInt(person.Coaching(n), 1, 100);
    }
    Clamp(person.m_AbPotentialF);
    for (int* value : {&person.m_AbConsistency, &person.m_AbAggression, &person.m_AbDetermination, &person.m_Ego,
                       &person.m_Flamboyance, &person.m_Intelligence, &person.m_Loyalty, &person.m_TacticalAbility,
                       &person.m_Motivation, &person.m_KeeperCoaching})
        ClampInt(*value, 1, 100);
    return 0;
}

// Works from the fields already set in the person. Flamboyance and intelligence are drawn early
// because flair, positioning and vision use them below.
int GeneratePlayerAbilities(TPerson& p, int rating)
{
    // Indexed by international status. The range test below keeps 0 and anything above 4 from
    // reaching the table, so those add nothing.
    static const int kStatusBonus[5] = {0, 4, 8, 10, 2};
    int r = rating;
    if (p.m_InternationalStatus >= 1 && p.m_InternationalStatus <= 4) r += kStatusBonus[p.m_InternationalStatus];
    // Ratings below 90 are lowered, and those that fall under 50 are lowered again, which widens
    // the gap to the best: 90 stays 90, 89 becomes 80, 60 becomes 54, and 55 goes to 49 and then
    // 44.
    if (r < 90) {
        r = static_cast<int>(r * 0.9);
        if (r < 50) r = static_cast<int>(r * 0.9);
    }
    ClampInt(r, 1, 100);

    // A difference of years alone, counted from gStartYear and not from gGameDate; the month of
    // birth plays no part.
    const int age = gStartYear - p.m_DateOfBirth.Year;
    // Puts the build on the scale of the abilities: 80 and 180 both give 50, and s, their mean, is
    // then 50 too. The usual height range of 170 to 190 gives 25 to 75.
    float w = (p.m_Weight - 60) * 2.5f, h = (p.m_Height - 160) * 2.5f;
    Clamp(w);
    Clamp(h);
    float s = (w + h) / 2.0f;
    Clamp(s);

    // Each age test overwrites the draw before it, so they must run from oldest to youngest. An
    // age of 20 passes three of them and keeps the last, 20 to 70.
    float potential = static_cast<float>(Rand(0, 5));
    if (age < 32) potential = static_cast<float>(Rand(5, 20));
    if (age < 28) potential = static_cast<float>(Rand(10, 50));
    if (age < 24) potential = static_cast<float>(Rand(20, 70));
    if (age < 18) {
        potential = static_cast<float>(Rand(30, 80));
        // Under 18 the top band comes up one time in five for ratings above 90, and once in 250
        // for the rest.
        if ((r > 90 || OneIn(50)) && OneIn(5)) potential = static_cast<float>(Rand(80, 100));
    }
    p.m_AbPotentialF = potential;

    p.m_AbDetermination = Rand(10, 100);
    p.m_AbConsistency = r + Rand(-20, 20);
    ClampInt(p.m_AbConsistency, 10, 90);
    p.m_AbAggression = Rand(1, 100);
    p.m_Ego = Rand(10, 90);
    // Only the two end values, each one draw in 81, open the outer ranges, so egos below 10 or
    // above 90 are rare.
    if (p.m_Ego == 10) p.m_Ego = Rand(1, 10);
    else if (p.m_Ego == 90) p.m_Ego = Rand(90, 100);
    p.m_Flamboyance = Rand(1, 80);
    if (p.m_Flamboyance == 80) p.m_Flamboyance = Rand(80, 100);
    // Half of the range is pure chance and half grows with the rating: a rating of 60 gives 2 to
    // 80.
    p.m_Intelligence = Rand(1, 50) + Rand(1, r / 2);

    const int P = p.m_Position, S = p.m_Side, status = p.m_SquadStatus;
    // This replaces the ability and already includes squad status and age, so the percentage
    // changes for position and side must come after it.
    auto set = [&](float& ability, int value) { SetAbilityFromRating(ability, value, status, age); };
    auto change = [](float& ability, float percent) { AdjustFloatByPercent(ability, percent); };

    set(p.m_AbTacklingF, r);
    // Tackling fades further up the pitch: positions 1 to 4 keep it whole, 5 loses a quarter, 6
    // half and the forwards three quarters.
    if (P == 5) change(p.m_AbTacklingF, -25);
    else if (P == 6) change(p.m_AbTacklingF, -50);
    else if (P == 7 || P == 8) change(p.m_AbTacklingF, -75);

    set(p.m_AbShootingF, r);
    if (P == 2 || P == 3) change(p.m_AbShootingF, -75);
    else if (P == 4) change(p.m_AbShootingF, -25);

    set(p.m_AbPassingF, r);
    if (P == 2 || P == 3) change(p.m_AbPassingF, -25);
    else if (P == 7) change(p.m_AbPassingF, -5);
    else if (P == 8) change(p.m_AbPassingF, -10);

    set(p.m_AbHeadingF, static_cast<int>((r + h) * 0.5f));
    // The base is the mean of rating and height scale, so a rating of 60 with h at 50 starts from
    // 55. A low h then costs a further tenth.
    if (h < 33) change(p.m_AbHeadingF, -10);
    if (P == 3 && S == 2) change(p.m_AbHeadingF, 10);
    else if (P == 3 && IsOneOf(S, {4, 5, 6})) change(p.m_AbHeadingF, 5);
    if (P == 8) change(p.m_AbHeadingF, 10);

    set(p.m_AbCrossingF, r);
    // The cut falls on everyone and the wide sides win most of it back. The percentages compound,
    // so 50 goes to 40 and then to 48, not to 50.
    change(p.m_AbCrossingF, -20);
    if (IsOneOf(S, {0, 1, 3, 4, 5, 6})) change(p.m_AbCrossingF, 20);

    set(p.m_AbDribblingF, r);
    if (P == 2) change(p.m_AbDribblingF, -15);
    else if (P == 3) change(p.m_AbDribblingF, -20);
    else if (P == 4) change(p.m_AbDribblingF, -10);
    else if ((P >= 5 && P <= 8) || P == 0) {
        if (IsOneOf(S, {0, 1, 3, 6})) change(p.m_AbDribblingF, 10);
        else if (IsOneOf(S, {2, 4, 5})) change(p.m_AbDribblingF, 5);
    }

    set(p.m_AbSetPieceF, r);

    set(p.m_AbWeakFootF, r);
    // Sides 3 and 6 regain most of the cut in the same compounding way: 50 becomes 35 and then
    // 45.5.
    change(p.m_AbWeakFootF, -30);
    if (S == 3 || S == 6) change(p.m_AbWeakFootF, 30);

    set(p.m_AbFlairF, p.m_Flamboyance);
    // Flair starts from flamboyance; the rating enters only here, for squad status 2.
    if (status == 2) BoostAbilityRandomly(p.m_AbFlairF, r);
    if (P == 2 || P == 3) change(p.m_AbFlairF, -50);

    set(p.m_AbControlF, r);
    if (P == 2 || P == 3) change(p.m_AbControlF, -30);

    set(p.m_AbStrengthF, static_cast<int>(s));
    // Under 18 both cuts apply, leaving 72 percent.
    if (age < 20) change(p.m_AbStrengthF, -20);
    if (age < 18) change(p.m_AbStrengthF, -10);
    if (w > 50) change(p.m_AbStrengthF, 20);
    if ((P == 3 || P == 0) && IsOneOf(S, {2, 4, 5, 6})) change(p.m_AbStrengthF, 10);

    // Pace and acceleration follow the same rules but draw separately. They start from 65 percent
    // of the rating and favour the light and the short: a rating of 60 gives 39, which with w and
    // h both under 50 becomes about 51, before chance and age.
    for (float* ability : {&p.m_AbPaceF, &p.m_AbAccelerationF}) {
        set(*ability, static_cast<int>(r * 0.65f));
        if (w < 50) change(*ability, 20);
        if (w > 80) change(*ability, -20);
        if (h < 50) change(*ability, 10);
        if (h > 80) change(*ability, -10);
    }

    set(p.m_AbStaminaF, (r + Rand(50, 100)) / 2);
    // The base is the mean of the rating and a draw from 50 to 100, so a rating of 60 starts
    // between 55 and 80 before this loss of a quarter.
    if (age < 21 || age > 30) change(p.m_AbStaminaF, -25);

    set(p.m_AbPositioningF, static_cast<int>(r * 0.9f));
    BoostAbilityRandomly(p.m_AbPositioningF, p.m_Intelligence);
    set(p.m_AbVisionF, static_cast<int>(r * 0.8f));
    BoostAbilityRandomly(p.m_AbVisionF, p.m_Intelligence);

    // Position 8 and the wide sides get the extra speed for certain, anyone else one time in
    // twenty.
    if (P == 8 || IsOneOf(S, {0, 1, 3, 6}) || OneIn(20)) {
        change(p.m_AbPaceF, 20);
        change(p.m_AbAccelerationF, 20);
    }
    // Ties acceleration to pace so that the two separate draws do not drift far apart: with pace
    // at 60 it is held between 30.5 and 90.5. The boosts that follow draw on their own, so the
    // final pair may lie a little outside this band.
    const float half = (1.0f + p.m_AbPaceF) / 2.0f;
    if (p.m_AbAccelerationF < half) p.m_AbAccelerationF = half;
    else if (p.m_AbAccelerationF > half + p.m_AbPaceF) p.m_AbAccelerationF = half + p.m_AbPaceF;
    BoostAbilityRandomly(p.m_AbPaceF, r / 3);
    BoostAbilityRandomly(p.m_AbAccelerationF, r / 3);

    // The percentage changes since each ability was set can carry it out of range, so everything
    // is brought back to 1 to 100 before the row is written.
    ClampGeneratedPerson(p);
    return 0;
}

int GeneratePersonTraits(TPerson& p, int rating)
{
    // A rating of 0 asks for a random one. The result is the centre of the draws below and becomes
    // the potential unchanged.
    const int r = rating == 0 ? Rand(1, 100) : rating;
    // A loyalty that is already set is kept.
    if (p.m_Loyalty == 0) p.m_Loyalty = Rand(1, 50);
    p.m_TacticalAbility = r + Rand(-15, 15);
    p.m_Motivation = r + Rand(-15, 15);
    p.m_KeeperCoaching = r + Rand(-15, 15);
    p.m_PreferredFormation = TPerson::GetRandomPreferredFormation();
    p.m_AbPotentialF = static_cast<float>(r);
    p.m_AbDetermination = r + Rand(-15, 15);
    p.m_AbConsistency = r + Rand(-15, 15);
    p.m_AbAggression = Rand(1, 100);
    p.m_Ego = Rand(1, 100);
    p.m_Flamboyance = Rand(1, 100);
    for (int n = 1; n <= kAbilityCount; ++n) p.Ability(n) = static_cast<float>(r + Rand(-15, 15));
    // Needed because the spread of 15 can leave the range: a rating of 95 may reach 110.
    ClampGeneratedPerson(p);
    return 0;
}

// ---- Squads and managers -------------------------------------------------------------------------

namespace {

struct TSquadRow {
    int position = 0, secondPosition = 0, side = 0;
};

// A club's players and its managers and player-managers, each in id order.
struct TClubRows {
    std::vector<TSquadRow> players;
    std::vector<int> managers;
};

// Every simulated club's rows as they stand before any squad is filled, in one pass over the persons.
std::unordered_map<int, TClubRows> ReadClubRows()
{
    std::unordered_map<int, TClubRows> clubs;
    // Sorting by id makes the first manager in each list the one with the lowest id, and that is
    // the one FillManager keeps.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, club, classification, position, secondposition, side FROM person "
                                          "WHERE simulate = 1 AND club IS NOT NULL AND classification IN (0, 1, 2) "
                                          "ORDER BY id");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        // The entry is created with the club's first person, so a club without persons is absent
        // from the map and the caller has to allow for that.
        TClubRows& club = clubs[gDB.PInt(stmt, "club")];
        if (gDB.PInt(stmt, "classification") == 0)
            club.players.push_back({gDB.PInt(stmt, "position"), gDB.PInt(stmt, "secondposition"), gDB.PInt(stmt, "side")});
        else
            club.managers.push_back(gDB.PInt(stmt, "id"));
    }
    gDB.FinalizeQuery(stmt);
    return clubs;
}

// New players for the places of the team's squad that its players leave short.
void FillSquadGaps(int teamId, int national, const std::vector<TSquadRow>& players)
{
    const std::string key = std::to_string(teamId);
    if (IsLogging())
        WriteLog("CheckPlayerGeneration:" + key + "   " + GetDbString("name", national ? "nation" : "club", teamId));
    // Players for a nation's pool get simulate 0 and club 0, so CreatePersonDataAll does not give
    // them side rows.
    const int simulate = national ? 0 : GetDbInt("simulate", "club", teamId);
    // Asked for once and counted up below, because the new rows are not written until the batch
    // runs at the end.
    int nextId = GetNextPersonId();

    int rating = 0, nation = teamId, club = 0;
    if (national) {
        rating = GetDbInt("strength", "nation", teamId);
    } else {
        sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT nation, strength FROM club WHERE id = " + key);
        if (gDB.StepQuery(stmt) == CSQL_ROW) {
            nation = gDB.PInt(stmt, "nation");
            rating = gDB.PInt(stmt, "strength");
        } else {
            // Without a club row the rating stays 0 and the nation becomes 0, but the players are
            // still made for this club id.
            nation = 0;
        }
        gDB.FinalizeQuery(stmt);
        club = teamId;
    }

    TSquadCount squad;
    for (const TSquadRow& row : players) {
        if (IsLogging()) WriteLog("Position1:" + GetPositionText(row.position, 0, row.side));
        squad.Count(row.position, row.side);
        if (IsLogging()) WriteLog("Position2:" + GetPositionText(row.secondPosition, 0, row.side));
        // The second position counts in full with the same side, so one player can cover two
        // places and fewer new ones are made.
        squad.Count(row.secondPosition, row.side);
    }
    WriteLog("SquadCount:" + std::to_string(players.size()));

    std::vector<std::string> statements;
    int position = 0, side = 0;
    // One player is made per pass. The loop ends because CountGenerated raises the very counter
    // that FirstGap found short.
    while (squad.FirstGap(position, side)) {
        // Gives players 16 to 30 years back from the game year.
        const int birthYear = gGameDate.Year - (Rand(1, 15) + 15);
        statements.push_back(TPerson::GeneratePlayer(nextId, club, rating, nation, position, side, "-1", "-1", "-1", 0,
                                                     birthYear, 0, 0, 0, 0, "", 0, simulate));
        ++nextId;
        squad.CountGenerated(position, side);
    }
    RunBatch(statements);
}

// The club keeps its first manager; the others leave it, and a club without one gets a new one.
void FillManager(int clubId, const std::vector<int>& managers)
{
    const std::string key = std::to_string(clubId);
    WriteLog("CheckManagerGeneration:" + key);
    const int nextId = GetNextPersonId();
    const int rating = GetDbInt("strength", "club", clubId);
    const int nation = GetDbInt("nation", "club", clubId);
    std::vector<std::string> statements;
    // Starts at 1 to spare the manager who stays; club 0 means no club.
    for (size_t i = 1; i < managers.size(); ++i)
        statements.push_back("UPDATE person SET club = 0 WHERE id = " + std::to_string(managers[i]));
    if (managers.empty()) {
        // Gives managers 31 to 60 years back from the game year.
        const int birthYear = gGameDate.Year - (Rand(1, 30) + 30);
        // Classification 2 sends GeneratePlayer to the manager traits, and position 0 skips the
        // playing positions.
        statements.push_back(TPerson::GeneratePlayer(nextId, clubId, rating, nation, 0, 0, "-1", "-1", "-1", 2,
                                                     birthYear, 0, 0, 0, 0, "", 0, 1));
    }
    RunBatch(statements);
}

} // namespace

int CheckPlayerGenerationAll(int showProgress)
{
    WriteLog("CheckPlayerGenerationAll");
    // Every club is filled from the squads as they stood before the first was.
    const std::unordered_map<int, TClubRows> rows = ReadClubRows();
    // Stands in for clubs that have no entry in the map; they get a full squad and a manager.
    const TClubRows none;
    std::vector<int> clubs;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE simulate = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW) clubs.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    // The user's club is filled even when it is not flagged as simulated. The search keeps it from
    // being filled twice.
    if (gMyClubId > 0 && std::find(clubs.begin(), clubs.end(), gMyClubId) == clubs.end()) clubs.push_back(gMyClubId);

    const std::string caption = GetLocaleText("Generating players", "");
    if (showProgress) UpdateLoadingScreen(2, caption);
    int shown = 0;
    int count = 0;
    for (int club : clubs) {
        const auto found = rows.find(club);
        const TClubRows& own = found == rows.end() ? none : found->second;
        FillSquadGaps(club, 0, own.players);
        FillManager(club, own.managers);
        ++count;
        // Widened before multiplying so the product cannot overflow. The divisor is above 0
        // because the loop runs only when there are clubs.
        const int progress = static_cast<int>(static_cast<long long>(count) * 100 / static_cast<long long>(clubs.size()));
        // Redraws only when the whole percentage moves: with 400 clubs that is every fourth one.
        if (progress > shown) {
            shown = progress;
            if (showProgress) UpdateLoadingScreen(progress, caption);
        }
    }
    // Must wait until the clubs are done: it finds the new persons by reading the person table,
    // and it opens a transaction of its own.
    CreatePersonDataAll();
    UpdateLoadingScreen(100, GetLocaleText("Please Wait", ""));
    return 0;
}

int CheckPlayerGeneration(int teamId, int national)
{
    std::vector<TSquadRow> players;
    // Reads tempperson and not person, so that table must hold the team's players before the call.
    // A nation's pool is matched by nationality, whatever the club.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT position, secondposition, side FROM tempperson WHERE " +
                                          std::string(national ? "nationality = " : "club = ") + std::to_string(teamId) +
                                          " AND classification = 0");
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        players.push_back({gDB.PInt(stmt, "position"), gDB.PInt(stmt, "secondposition"), gDB.PInt(stmt, "side")});
    gDB.FinalizeQuery(stmt);
    FillSquadGaps(teamId, national, players);
    return 0;
}

int CheckManagerGeneration(int clubId)
{
    std::vector<int> managers;
    // Both classifications count, so a player-manager is enough to keep the club from getting a
    // new manager.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM tempperson WHERE club = " + std::to_string(clubId) +
                                          " AND (classification = 2 OR classification = 1)");
    while (gDB.StepQuery(stmt) == CSQL_ROW) managers.push_back(gDB.PInt(stmt, "id"));
    gDB.FinalizeQuery(stmt);
    FillManager(clubId, managers);
    return 0;
}

int CreatePersonDataAll()
{
    WriteLog("CreatePersonDataAll");
    UpdateTopGlobalRank();
    UpdateLoadingScreen(1, GetLocaleText("Please Wait", ""));
    std::vector<TPersonCreator> creators;
    // A modified value of 0 marks a person whose side rows are still to be made. The update at the
    // end writes the date there, so the next run passes these persons over.
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, dobyear, club FROM person WHERE modified = 0 AND simulate = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        TPersonCreator creator;
        creator.id = gDB.PInt(stmt, "id");
        creator.dobyear = gDB.PInt(stmt, "dobyear");
        creator.club = gDB.PInt(stmt, "club");
        creators.push_back(creator);
    }
    gDB.FinalizeQuery(stmt);
    WriteLog("New Players: " + std::to_string(creators.size()));

    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    const std::string caption = GetLocaleText("Creating player records", "");
    // Keeps the division below from hitting 0. The bar is scaled to the noted table size and not
    // to the number of new persons, so 500 of 10000 bring it to 5.
    const int estimate = gPersonCountEstimate > 0 ? gPersonCountEstimate : 1;
    int shown = 0;
    int count = 0;
    using personsql::Run;
    // Side rows and the modified mark go into one transaction, so they are committed together.
    gDB.Query("BEGIN;");
    for (const TPersonCreator& creator : creators) {
        const int id = creator.id;
        const double confidence = Rand(51, 100);
        double gambling = 0, alcohol = 0, drugs = 0;
        // The user's person and those under 18 by year keep all three at 0. For the others
        // gambling and alcohol are each set one time in five, drugs one time in fifty.
        if (id != gMyPersonId && creator.dobyear <= gStartYear - 18) {
            gambling = Rand(1, 10) <= 2 ? Rand(1, 100) : 0;
            alcohol = Rand(1, 10) <= 2 ? Rand(1, 100) : 0;
            drugs = Rand(1, 100) <= 2 ? Rand(1, 100) : 0;
        }
        Run("INSERT INTO personhealth VALUES(?1, 100.0, 100, ?2, ?3, ?4, ?5, 0, 0)",
            {id, confidence, gambling, alcohol, drugs});
        ++count;
        const int progress = static_cast<int>(static_cast<long long>(count) * 100 / estimate);
        if (progress > shown) {
            shown = progress;
            UpdateLoadingScreen(progress, caption);
        }
    }
    // The same persons' empty contract and figures rows, one statement a table; a person who has a row
    // already keeps it.
    gDB.Query("DROP TABLE IF EXISTS temp.createdperson");
    // Holds the ids once, so that each table below is filled by a single statement instead of one
    // per person.
    gDB.Query("CREATE TEMP TABLE createdperson (id INTEGER PRIMARY KEY)");
    // The persons read above: nothing since has touched a flag of theirs.
    if (sqlite3_stmt* created = gDB.PrepareQuery("INSERT INTO temp.createdperson VALUES(?1)")) {
        for (const TPersonCreator& creator : creators) {
            sqlite3_bind_int(created, 1, creator.id);
            gDB.StepQuery(created);
            // A stepped statement must be reset before the next id can be bound to it.
            gDB.ResetQuery(created);
        }
        gDB.FinalizeQuery(created);
    }
    const std::string created = " FROM temp.createdperson";
    gDB.Query("INSERT OR IGNORE INTO personcontract SELECT id, 250, 0, 0, 0, 0, 0, 0, 0, 0" + created);
    // One zero for each column after the id, so the list must match the width of the four tables
    // below. The international table is one column wider and gets its extra zero there.
    const std::string zeros = ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer"})
        gDB.Query(std::string("INSERT OR IGNORE INTO ") + table + " SELECT id" + zeros + created);
    gDB.Query("INSERT OR IGNORE INTO personstatsinternational SELECT id" + zeros + ", 0" + created);
    // Comes last, because the mark says that the rows above exist. It is written to the table that
    // CoreTable names, although the persons were read through person.
    Run(std::string("UPDATE ") + persontables::CoreTable() +
            " SET modified = ?1 WHERE id IN (SELECT id FROM temp.createdperson)", {today});
    gDB.Query("DROP TABLE temp.createdperson");
    gDB.Query("COMMIT;");
    return 0;
}
