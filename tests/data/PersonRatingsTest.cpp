// Person ratings, names and sorting: display names, statistics figures, the rating for a place in a
// formation, fitness for selection, set pieces, eligibility and the sort orders of person lists.
#include "PersonTestBase.h"
#include "data/ListSort.h"
#include "data/PersonQueries.h"

using namespace personfixture;

namespace {

// Checks the figures a person derives from his own fields: names, averages, ratings, eligibility
// and his place in a sorted list. Most tests build a player in memory with Player(), change the
// few fields that matter and compare the result with a hand-worked number; a few also store rows
// that the calls read. The ratings and sort orders depend on globals as well, such as gMyPersonId,
// gPersonSortMode and gPersonSortSide, so a test sets these before the call.
// GetPlayerSelectionRating and SortPersonList take their slot or sort key from those globals, not
// from arguments.
class PersonRatingsTest : public TPersonWorldTest {
protected:
    // A player with every ability, aggression and determination at 40.
    static TPersonPtr Player(int position, int side = 2, int secondPosition = 0)
    {
        auto person = std::make_shared<TPerson>();
        // The user's tests put this same id into gMyPersonId, which turns this player into the
        // user's own.
        person->m_Id = 500;
        person->m_Position = position;
        person->m_SecondPosition = secondPosition;
        person->m_Side = side;
        // Abilities are numbered from 1. With equal values a weighted average stays at 40 whatever
        // its weights, so a different result shows a factor or an added term.
        for (int n = 1; n <= kAbilityCount; ++n) person->Ability(n) = 40.0f;
        person->m_AbAggression = 40;
        person->m_AbDetermination = 40;
        person->m_Height = 180;
        person->m_Weight = 75;
        // Low enough that form adds nothing to a rating; tests about form raise it above 40.
        person->m_EnergyF = 30.0f;
        person->m_Confidence = 60.0f;
        return person;
    }
};

TEST_F(PersonRatingsTest, NamesFollowTheKnownNameFirstAndFallBackOnTheOthers)
{
    struct TCase {
        const char *first, *last, *known;
        const char *full, *firstName, *dotted, *knownName, *initials;
    };
    // A known name of "None" or a blank counts as no name for the full name and the initials, yet
    // GetKnownName returns it unchanged. When it is empty, GetKnownName gives the last name.
    // Missing parts leave no stray dot or space, and an accented initial such as É is kept as a
    // whole character, not cut to its first byte.
    const TCase cases[] = {
        {"Ab", "Cd", "None", "Ab Cd", "Ab", "A.Cd", "None", "A C"},
        {"", "Cd", "", "Cd", "Cd", "Cd", "Cd", "C"},
        {"Ab", "Cd", "Zed", "Zed", "Zed", "Zed", "Zed", "Z"},
        {"Ab", "", " ", "Ab", "Ab", "Ab", " ", "A"},
        {"Émile", "Öz", "", "Émile Öz", "Émile", "É.Öz", "Öz", "É Ö"},
    };
    for (const TCase& c : cases) {
        TPerson person;
        person.m_FirstName = c.first;
        person.m_LastName = c.last;
        person.m_KnownName = c.known;
        EXPECT_EQ(person.GetFullName(), c.full) << c.first << "/" << c.last << "/" << c.known;
        EXPECT_EQ(person.GetFirstName(), c.firstName) << c.first << "/" << c.last << "/" << c.known;
        EXPECT_EQ(person.GetInitialDotLastName(), c.dotted) << c.first << "/" << c.last << "/" << c.known;
        EXPECT_EQ(person.GetKnownName(), c.knownName) << c.first << "/" << c.last << "/" << c.known;
        EXPECT_EQ(person.GetInitials(), c.initials) << c.first << "/" << c.last << "/" << c.known;
    }
}

TEST_F(PersonRatingsTest, FiguresComeFromTheStatisticsRows)
{
    InsertPerson(1);
    InsertSideRows(1);
    gDB.Query("UPDATE personstatscareer SET form0 = 5, form1 = 6, form2 = 7, form3 = 8, form4 = 9 WHERE id = 1");
    // The averagerating column holds a sum of ratings. League 13 plus cup 7 gives 20, over one
    // start, one substitution and one cup start, so 20 / 3.
    gDB.Query("UPDATE personstatsleague SET started = 1, sub = 1, averagerating = 13 WHERE id = 1");
    gDB.Query("UPDATE personstatscup SET started = 1, averagerating = 7 WHERE id = 1");
    TPersonPtr person = SelectPerson(1, 0, 0);
    EXPECT_EQ(person->GetClubFormString(), "5-6-7-8-9");
    EXPECT_EQ(person->GetCurrentFormTotal(), 35);
    EXPECT_FLOAT_EQ(person->GetAverageRatingClub(), 20.0f / 3.0f);
    // The text is cut after one decimal, not rounded: 6.67 becomes 6.6.
    EXPECT_EQ(person->GetAverageRatingClubString(), "6.6");
    // Without an appearance the average is 0, so the division by the number of matches must be
    // skipped.
    EXPECT_FLOAT_EQ(person->GetAverageRatingInternational(), 0.0f);
    EXPECT_EQ(person->GetInternationalCaps(), 0);
    EXPECT_EQ(person->GetAppearancesTotal(), 3);
}

TEST_F(PersonRatingsTest, PlayersAwayFromTheirPositionLoseTheirShare)
{
    struct TCase { int position, second, type; float expected; const char* what; };
    // Expected values start from the ability of 40: a quarter is 10 and a loss of a fifth leaves
    // 32. A goalkeeper outfield and an outfield player in goal get a flat 1, whatever their
    // abilities. A fitting second position lifts the loss entirely.
    const TCase cases[] = {
        {1, 0, 13, 1.0f, "a goalkeeper in defence rates exactly 1"},
        {3, 0, 13, 40.0f, "a defender in defence"},
        {2, 0, 13, 10.0f, "a sweeper in defence keeps a quarter"},
        {5, 0, 14, 32.0f, "a midfielder in front of the defence loses a fifth"},
        {7, 0, 14, 10.0f, "a forward in front of the defence loses three quarters"},
        {7, 4, 14, 40.0f, "a forward who also plays there"},
        {5, 0, 11, 1.0f, "an outfield player in goal"},
        {1, 0, 18, 1.0f, "a goalkeeper as an outfield substitute"},
    };
    for (const TCase& c : cases) {
        TPersonPtr person = Player(c.position, 2, c.second);
        EXPECT_NEAR(person->GetRatingByPosition(c.type, 19), c.expected, 1e-3) << c.what;
    }
    // Squad status 2 away from his place counts like a keeper.
    TPersonPtr topPlayer = Player(7);
    // The same forward in the same slot rated 10 in the table above; the status alone brings him
    // down to 1.
    topPlayer->m_SquadStatus = 2;
    EXPECT_FLOAT_EQ(topPlayer->GetRatingByPosition(14, 19), 1.0f);
}

TEST_F(PersonRatingsTest, FormCountsForNaturalPlayersWithEnergyAboveForty)
{
    TPersonPtr person = Player(5);
    // Set 4 is the career form, the one the rating reads. Its sum is 50, so (40 + 50) * 2 = 180.
    person->m_Form[4] = {10, 10, 10, 10, 10};
    person->m_EnergyF = 41.0f;
    // (40 + the five form points) doubled by the latest 10.
    EXPECT_FLOAT_EQ(person->GetRatingByPosition(15, 19), 180.0f);
    // The limit itself does not count: at exactly 40 the form is left out and the bare ability
    // remains.
    person->m_EnergyF = 40.0f;
    EXPECT_FLOAT_EQ(person->GetRatingByPosition(15, 19), 40.0f);

    // Poor ratings in a recent match weigh on him: three of them take 10 % each.
    person->m_EnergyF = 30.0f;
    person->m_Form[4] = {0, 0, 3, 3, 3};
    // The rating reads this field as the Julian day of a recent match. Five days back the three
    // ratings of 3 still weigh, 40 * 0.9 * 0.9 * 0.9 = 29.16, while the two zeros take nothing.
    person->m_PreferredFormation = TDateTime::Conv_Date2Julian(gGameDate) - 5;
    EXPECT_NEAR(person->GetRatingByPosition(15, 19), 40.0f * 0.729f, 1e-3);
    // Ten days back the same poor ratings no longer count.
    person->m_PreferredFormation = TDateTime::Conv_Date2Julian(gGameDate) - 10;
    EXPECT_FLOAT_EQ(person->GetRatingByPosition(15, 19), 40.0f);

    // A form slot without a rating counts as 4 to 6.
    person->m_EnergyF = 90.0f;
    person->m_Form[4] = {0, 0, 0, 0, 7};
    // The four empty slots are drawn, giving 16 to 24 points, so the rating lies between 63 and
    // 71. It is kept in a variable so that both bounds are checked against the same draw.
    const float rating = person->GetRatingByPosition(15, 19);
    EXPECT_GE(rating, 40.0f + 7 + 16);
    EXPECT_LE(rating, 40.0f + 7 + 24);
}

TEST_F(PersonRatingsTest, TheSideOfTheSlotAddsItsTermsOrLowersAPlayerFromTheOtherSide)
{
    // Side 0 belongs to slot side 20 and is opposite to 22; sides 19 and 21 add no side terms.
    TPersonPtr leftForward = Player(7, 0);
    const float noSide = leftForward->GetRatingByPosition(17, 19);
    EXPECT_NEAR(noSide, 460.0f / 13.0f, 1e-3);
    EXPECT_FLOAT_EQ(leftForward->GetRatingByPosition(17, 21), noSide);
    // The matching side adds three weights at 40 each: 460 + 120 = 580 over 13 + 3 = 16, or 36.25.
    // On the opposite side a quarter of that remains.
    EXPECT_FLOAT_EQ(leftForward->GetRatingByPosition(17, 20), 580.0f / 16.0f);
    EXPECT_FLOAT_EQ(leftForward->GetRatingByPosition(17, 22), 580.0f / 16.0f * 0.25f);

    // A wide midfielder is a natural forward on his own wing.
    TPersonPtr wideMidfielder = Player(5, 0);
    wideMidfielder->m_EnergyF = 50.0f;
    wideMidfielder->m_Form[4] = {6, 6, 6, 6, 6};
    // The quarter for leaving midfield still applies, 36.25 * 0.25 = 9.06, but as a natural player
    // here he also gets his five form points of 6, which makes 39.06.
    EXPECT_FLOAT_EQ(wideMidfielder->GetRatingByPosition(17, 20), (580.0f / 16.0f) * 0.25f + 30.0f);

    // The user's side choice replaces his own side.
    TPersonPtr user = Player(3, 0);
    gMyPersonId = user->m_Id;
    // Option 2 makes slot side 22 his own although his side field says 0, so the full 40 and the
    // quarter change places.
    gPreferredSideOption = 2;
    EXPECT_FLOAT_EQ(user->GetRatingByPosition(13, 22), 640.0f / 16.0f);
    EXPECT_FLOAT_EQ(user->GetRatingByPosition(13, 20), 640.0f / 16.0f * 0.25f);
}

TEST_F(PersonRatingsTest, TheUsersPlayerGetsHisPotentialOnTop)
{
    InsertPerson(500, {{"onloanto", "0"}});
    TPersonPtr user = Player(5);
    user->m_AbPotentialF = 50.0f;
    user->m_EnergyF = 50.0f;
    user->m_Form[4] = {6, 6, 6, 6, 6};
    gMyPersonId = 500;
    SetDifficulty(1);
    // Form gives 5 * 6 = 30 and the potential of 50 counts three times, 220 in all.
    EXPECT_FLOAT_EQ(user->GetRatingByPosition(15, 19), 40.0f + 30.0f + 150.0f);
    // At difficulty 2 the boss's mood counts, then his potential once he has played ten matches.
    SetDifficulty(2);
    gDB.Query("UPDATE relations SET relationship = 70.0");
    // The tenth start brings in the potential, here once: (40 + 30) * 1.1 + 50 = 127. The 1.1
    // comes from the relationship of 70.
    user->m_AppStarted[0] = 10;
    EXPECT_FLOAT_EQ(user->GetRatingByPosition(15, 19), 70.0f * 1.1f + 50.0f);
    // At difficulty 3 only an outfield substitute's place adds potential.
    SetDifficulty(3);
    EXPECT_FLOAT_EQ(user->GetRatingByPosition(15, 19), 70.0f * 1.1f);
    // He plays in his second position when he chose to.
    user->m_SecondPosition = 3;
    gPlaySecondPosition = 1;
    // Judged by his second position he loses both the form points and the mood factor in this
    // slot, which leaves the bare 40.
    EXPECT_FLOAT_EQ(user->GetRatingByPosition(15, 19), 40.0f);
}

TEST_F(PersonRatingsTest, SelectionWeighsFitnessAndConfidence)
{
    struct TCase { float energy, stamina, confidence, expected; const char* what; };
    // Figures are for a base of 40. Fitness 100 gives 40 * 2 = 80 and fitness 50 gives 40 * 1.5 =
    // 60. The third case has a fitness of 42, which fits four parts energy to one part stamina, (4
    // * 40 + 50) / 5, and being below 50 it is halved to 28.4. Confidence of 39 halves the 80
    // again, and 19 brings it to 0.
    const TCase cases[] = {
        {100, 100, 60, 80.0f, "fully fit doubles"},
        {50, 50, 60, 60.0f, "half fit adds half"},
        {40, 50, 60, 40.0f * 1.42f * 0.5f, "below 50 halves"},
        {0, 20, 60, 0.0f, "exhausted is left out"},
        {100, 100, 39, 40.0f, "low confidence halves"},
        {100, 100, 19, 0.0f, "no confidence is left out"},
    };
    // Names the slot for GetPlayerSelectionRating. It must match the arguments of
    // GetRatingByPosition in the loop, or the base would belong to another slot.
    gPersonSortMode = 15;
    gPersonSortSide = 19;
    for (const TCase& c : cases) {
        // A forward in midfield keeps a quarter and gets no form added.
        TPersonPtr person = Player(7);
        person->m_EnergyF = c.energy;
        person->m_AbStaminaF = c.stamina;
        person->m_Confidence = c.confidence;
        person->m_Form[4] = {0, 0, 0, 0, 0};
        const float base = person->GetRatingByPosition(15, 19);
        // The expected figure is scaled down to this player's own base, so the table does not
        // depend on his loss for being out of position.
        EXPECT_NEAR(person->GetPlayerSelectionRating(), c.expected * (base / 40.0f), 1e-2) << c.what;
    }
    // A goalkeeper is not adjusted for an outfield slot.
    TPersonPtr keeper = Player(1);
    // With no energy an outfield player would drop to 0, but the keeper's flat 1 is returned as it
    // stands.
    keeper->m_EnergyF = 0;
    EXPECT_FLOAT_EQ(keeper->GetPlayerSelectionRating(), 1.0f);
}

TEST_F(PersonRatingsTest, SetPiecesAndManagers)
{
    TPersonPtr player = Player(7);
    player->m_AbSetPieceF = 60;
    player->m_AbShootingF = 50;
    player->m_AbFlairF = 30;
    player->m_AbCrossingF = 20;
    EXPECT_FLOAT_EQ(player->GetPlayerFreeKickRating(), 200);
    EXPECT_FLOAT_EQ(player->GetPlayerCornerRating(), 140);
    EXPECT_FLOAT_EQ(player->GetPlayerPenaltyRating(), 110);
    TPersonPtr keeper = Player(1);
    // Goalkeepers get 0 for all three set pieces, whatever their abilities.
    EXPECT_FLOAT_EQ(keeper->GetPlayerFreeKickRating() + keeper->GetPlayerCornerRating() +
                        keeper->GetPlayerPenaltyRating(),
                    0);
    keeper->m_TacticalAbility = 70;
    keeper->m_Motivation = 80;
    keeper->m_KeeperCoaching = 90;
    // The three coaching figures add up to 240 and sixteen further terms count 40 each: 880 / 19
    // is about 46.3.
    EXPECT_FLOAT_EQ(keeper->GetManagerRating(), (240.0f + 16 * 40) / 19.0f);
}

TEST_F(PersonRatingsTest, EligibilityOutsideAMatchIgnoresSuspensions)
{
    // Resting concerns the user's own player alone; the other cases run with it set and stay
    // eligible.
    gDB.Query("UPDATE gamedata SET resting = 1");
    struct TCase { int injury, ban; float alcohol; int awayUntil; int user; int expected; const char* what; };
    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    const TCase cases[] = {
        {0, 3, 0, 0, 0, 1, "a suspension counts only in a match"},
        {2, 0, 0, 0, 0, 0, "injured"},
        {0, 0, 91, 0, 0, 0, "drunk"},
        {0, 0, 0, today + 1, 0, 0, "away with his nation"},
        {0, 0, 0, today, 0, 1, "back from his nation"},
        {0, 0, 0, 0, 1, 0, "the user resting"},
    };
    for (const TCase& c : cases) {
        TPersonPtr person = Player(5);
        person->m_InjuryLength = c.injury;
        person->m_CurrentBan[0] = c.ban;
        person->m_Alcohol = c.alcohol;
        person->m_InternationalSelection = c.awayUntil;
        gMyPersonId = c.user ? person->m_Id : 0;
        EXPECT_EQ(person->ElegibleToPlay(1, 0), c.expected) << c.what;
        // Even the player with a league ban of 3 reports no ban here, since bans are looked up for
        // a match in progress.
        EXPECT_EQ(person->GetCurrentBan(), 0);
    }
    // The last case left the user's id in place and Player() reuses that id, so it is cleared
    // before the next check.
    gMyPersonId = 0;
    TPersonPtr person = Player(5);
    person->m_InternationalSelection = today + 5;
    // With these arguments an absence of five more days for his nation does not bar him.
    EXPECT_EQ(person->ElegibleToPlay(0, 1), 1);
}

TEST_F(PersonRatingsTest, EqualKeysKeepTheirOrderAscendingAndTurnAroundDescending)
{
    TPersonList squad;
    for (int id = 1; id <= 6; ++id) {
        auto person = std::make_shared<TPerson>();
        person->m_Id = id;
        person->m_SquadNumber = id <= 3 ? 9 : 4;
        squad.push_back(person);
    }
    gPersonSortMode = 7;
    auto ids = [](const TPersonList& list) {
        std::vector<int> result;
        for (const TPersonPtr& person : list) result.push_back(person->m_Id);
        return result;
    };
    TPersonList ascending = squad;
    SortPersonList(ascending);
    EXPECT_EQ(ids(ascending), (std::vector<int>{4, 5, 6, 1, 2, 3}));
    TPersonList descending = squad;
    SortPersonList(descending, false);
    // Descending is the exact reverse of the ascending result, ties included. A stable sort with a
    // turned comparison would give 1, 2, 3, 4, 5, 6 instead.
    EXPECT_EQ(ids(descending), (std::vector<int>{3, 2, 1, 6, 5, 4}));
    // Two persons with equal keys each report -1 against the other, and 0 comes back for the same
    // person. So -1 does not prove a smaller key.
    EXPECT_EQ(squad[0]->Compare(*squad[1]), -1);
    EXPECT_EQ(squad[1]->Compare(*squad[0]), -1);
    EXPECT_EQ(squad[0]->Compare(*squad[0]), 0);
}

TEST_F(PersonRatingsTest, CareerFiguresTieByTheFixedOrderOfPersons)
{
    TPersonList squad;
    for (int id = 1; id <= 4; ++id) {
        auto person = std::make_shared<TPerson>();
        person->m_Id = id;
        person->m_Goals[4] = id == 2 ? 1 : 5;
        squad.push_back(person);
    }
    // Ids 4, 1 and 3 tie on five goals and start out of order, so keeping the incoming order would
    // be noticed.
    TPersonList shuffled = {squad[3], squad[0], squad[2], squad[1]};
    gPersonSortMode = 52;
    SortPersonList(shuffled);
    std::vector<int> ids;
    for (const TPersonPtr& person : shuffled) ids.push_back(person->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
    SortPersonList(shuffled, false);
    ids.clear();
    for (const TPersonPtr& person : shuffled) ids.push_back(person->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{4, 3, 1, 2}));
    // Unlike the squad number mode, a tie here has a fixed answer: person 3 comes after person 1.
    EXPECT_EQ(squad[2]->Compare(*squad[0]), 1);
}

TEST_F(PersonRatingsTest, TeamSelectionSortsTheBestFitFirstDescending)
{
    TPersonList squad = {Player(1), Player(3), Player(5), Player(7)};
    // Player() gives each of them the same id, so they are numbered by hand to tell them apart.
    for (int i = 0; i < 4; ++i) squad[i]->m_Id = i + 1;
    squad[2]->m_AbPassingF = 90;
    gPersonSortMode = 15;
    gPersonSortSide = 21;
    SortPersonList(squad, false);
    // Passing of 90 lifts the midfielder in his natural slot, and the goalkeeper's flat 1 puts him
    // last. The order of the two between them is left open.
    EXPECT_EQ(squad.front()->m_Id, 3);
    EXPECT_EQ(squad.back()->m_Id, 1);
}

} // namespace
