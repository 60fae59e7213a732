// A person in a match: the user's ability growth from his actions, the news of abilities that rose, the
// ability names and clamps, and the match rating from his figures.
#include <vector>

#include "PersonTestBase.h"
#include "TestSupport.h"
#include "platform/Log.h"

namespace {

// Checks what a match does to a TPerson held in memory, without rows in the person table. User()
// supplies a player with known values, AddAbility makes him grow, and a snapshot taken before the
// match is compared afterwards to find the news. Growth and rating also depend on the globals for
// the user's id and the difficulty. A test that needs another user therefore changes the id after
// calling User(), which sets it.
class PersonPlayTest : public TPersonWorldTest {
protected:
    // The user's outfield player with every ability at 50, sober, potential 50.
    std::shared_ptr<TPerson> User()
    {
        auto person = std::make_shared<TPerson>();
        person->m_Id = 9;
        // Growth goes to the person whose id equals this global, so the helper makes him the user
        // at once.
        gMyPersonId = 9;
        // Any number but 0 will do for an outfield player, since 0 is the place in goal.
        person->m_SelectionNo = 4;
        for (int n = 1; n <= kAbilityCount; ++n) person->Ability(n) = 50.0f;
        person->m_AbPotentialF = 50.0f;
        person->m_AbAggression = 50;
        return person;
    }
    // 101 x (50 x gain share x amount / 100) at difficulty 2.
    static float Gain(float amount) { return 101.0f * (50.0f * 0.02f * amount / 100.0f); }
};

TEST_F(PersonPlayTest, AbilityChannelsFollowTheFieldOrder)
{
    const char* names[kAbilityCount] = {"Tackling", "Shooting", "Passing", "Heading", "Crossing", "Dribbling",
                                        "SetPiece", "WeakFoot", "Flair", "Control", "Pace", "Acceleration",
                                        "Strength", "Stamina", "Positioning", "Vision"};
    for (int channel = 1; channel <= kAbilityCount; ++channel) {
        // A fresh player for every channel keeps the growth of one round out of the next.
        auto person = User();
        person->AddAbility(channel, 10.0f);
        // Checking all the others as well catches a channel that moves a second ability or the
        // wrong one.
        for (int n = 1; n <= kAbilityCount; ++n) {
            if (n == channel) EXPECT_GT(person->Ability(n), 50.0f) << "channel " << channel;
            else EXPECT_FLOAT_EQ(person->Ability(n), 50.0f) << "channel " << channel << " ability " << n;
        }
        EXPECT_EQ(TPerson::GetAbilityString(channel), names[channel - 1]);
    }
    auto person = User();
    person->AddAbility(1, 10.0f);
    // Gain(10) is 101 x (50 x 0.02 x 10 / 100) = 10.1, and tackling takes half of it: 50 + 5.05 =
    // 55.05.
    EXPECT_FLOAT_EQ(person->m_AbTacklingF, 50.0f + Gain(10.0f) * 0.5f);
    person->AddAbility(16, 10.0f);
    // Vision takes three quarters of the same gain: 50 + 7.575 = 57.575.
    EXPECT_FLOAT_EQ(person->m_AbVisionF, 50.0f + Gain(10.0f) * 0.75f);
    // Numbers from 21 name keeper abilities. They have no fields of their own but raise the
    // outfield ones, as the keeper test shows.
    EXPECT_EQ(TPerson::GetAbilityString(21), "Bravery");
    EXPECT_EQ(TPerson::GetAbilityString(26), "Organisation");
    // A number past the last name gives an empty text.
    EXPECT_EQ(TPerson::GetAbilityString(27), "");
}

TEST_F(PersonPlayTest, OnlyTheUsersPlayerGrowsAndTheCeilingHolds)
{
    auto other = User();
    // This has to come after User(), which has just set the id to 9.
    gMyPersonId = 1;
    other->AddAbility(2, 50.0f);
    EXPECT_FLOAT_EQ(other->m_AbShootingF, 50.0f);

    // The second User() call sets the id back to 9, so growth applies again.
    auto user = User();
    user->m_AbTacklingF = 100.0f;
    user->m_AbVisionF = 100.0f;
    user->AddAbility(1, 50.0f);
    user->AddAbility(16, 50.0f);
    EXPECT_FLOAT_EQ(user->m_AbTacklingF, 100.0f);
    EXPECT_FLOAT_EQ(user->m_AbVisionF, 100.0f);

    // Drink slows his growth; a small gain still counts.
    user->m_Alcohol = 100.0f;
    user->AddAbility(3, 1.0f);
    // Sober, an amount of 1 would give 1.01. At alcohol 100 the factor falls from 101 to 1, which
    // leaves 0.01, and passing takes half: 50.005.
    EXPECT_NEAR(user->m_AbPassingF, 50.0f + 0.01f * 0.5f, 1e-5);
}

TEST_F(PersonPlayTest, AKeeperGrowsOnlyInGoalAndAggressionInSteps)
{
    auto keeper = User();
    // Selection number 0 puts him in goal, where channel 1 does nothing and channel 21 raises the
    // same tackling field.
    keeper->m_SelectionNo = 0;
    keeper->AddAbility(1, 10.0f);
    EXPECT_FLOAT_EQ(keeper->m_AbTacklingF, 50.0f);
    keeper->AddAbility(21, 10.0f);
    EXPECT_GT(keeper->m_AbTacklingF, 50.0f);
    keeper->AddAbility(23, 10.0f);
    EXPECT_GT(keeper->m_AbHeadingF, 50.0f);

    auto outfield = User();
    // The keeper channels are closed to an outfield player, so shooting doesn't move.
    outfield->AddAbility(22, 10.0f);
    EXPECT_FLOAT_EQ(outfield->m_AbShootingF, 50.0f);
    // Aggression is a whole number and rises in steps: the amount 0.5 adds 1 and the amount 10
    // adds 2, so 50 goes to 51 and then 53. At 100 it stops.
    outfield->AddAbility(19, 0.5f);
    EXPECT_EQ(outfield->m_AbAggression, 51);
    outfield->AddAbility(19, 10.0f);
    EXPECT_EQ(outfield->m_AbAggression, 53);
    outfield->m_AbAggression = 100;
    outfield->AddAbility(19, 10.0f);
    EXPECT_EQ(outfield->m_AbAggression, 100);
}

TEST_F(PersonPlayTest, RisenAbilitiesAreAnnouncedAfterTheMatch)
{
    TTempFolder folder;
    SetLogFilePath(folder / "persons.log");
    std::vector<std::string> news;
    // The news is caught from the log. The prefix is 15 characters long, and the key behind it
    // runs to the next space or line end.
    SetLogging(1, [&news](const std::string& line) {
        if (line.rfind("CreateNewsItem:", 0) == 0) news.push_back(line.substr(15, line.find_first_of(" \r\n", 15) - 15));
    });
    auto keeper = User();
    // Position 1 decides the wording: a keeper's shooting field is announced as handling.
    keeper->m_Position = 1;
    keeper->m_AbShootingF = 40.8f;
    keeper->m_AbPaceF = 60.9f;
    // The snapshot must be taken after the start values are set and before they change.
    keeper->SetUpPreMatchAbilities();
    // News needs a new whole number: 40.8 to 42.1 and 60.9 to 61.2 pass one, while vision from 50
    // to 50.5 doesn't. Passing two at once still makes one item.
    keeper->m_AbShootingF = 42.1f;
    keeper->m_AbPaceF = 61.2f;
    keeper->m_AbVisionF = 50.5f;
    keeper->m_AbAggression = 52;
    keeper->ComparePreMatchAbilities();

    auto player = User();
    player->SetUpPreMatchAbilities();
    player->m_AbShootingF = 51.0f;
    player->ComparePreMatchAbilities();
    // Logging stops while news still exists, because the callback writes to it by reference.
    SetLogging(0);
    SetLogFilePath("");
    EXPECT_EQ(news, (std::vector<std::string>{"CNEWS_ABILITY_HANDLING", "CNEWS_ABILITY_PACE",
                                              "CNEWS_ABILITY_AGGRESSION", "CNEWS_ABILITY_SHOOTING"}));
}

TEST_F(PersonPlayTest, ValidatingClampsAbilitiesPotentialAndCharacter)
{
    auto person = User();
    person->m_AbPaceF = 140.0f;
    person->m_AbFlairF = -2.0f;
    person->m_AbPotentialF = 0.0f;
    person->m_AbAggression = 0;
    person->m_AbDetermination = 300;
    // Values outside 1 to 100 go to the nearer limit: 140 to 100, -2 to 1, 300 to 100. Potential
    // follows the same rule, so 0 becomes 1.
    person->ValidateAbilities(0);
    EXPECT_FLOAT_EQ(person->m_AbPaceF, 100.0f);
    EXPECT_FLOAT_EQ(person->m_AbFlairF, 1.0f);
    EXPECT_FLOAT_EQ(person->m_AbPotentialF, 1.0f);
    EXPECT_EQ(person->m_AbAggression, 1);
    EXPECT_EQ(person->m_AbDetermination, 100);
}

TEST_F(PersonPlayTest, TheMatchRatingComesFromMinutesAndEvents)
{
    // One match per row. In the substitution minutes -1 means it didn't happen: the player
    // started, or stayed on to the end.
    struct TCase {
        int subbedOn, subbedOff, selection, passes, goals, saves, tackles, yellows;
        int minute, expected;
        const char* what;
    };
    // Without events the rating depends on the time played: the full 90 minutes give 3, the 60
    // from minute 30 give 4 and the 20 from minute 70 give 6.
    const TCase cases[] = {
        {-1, -1, 4, 0, 0, -1, 0, 0, 90, 3, "a starter with no events"},
        {70, -1, 12, 0, 0, -1, 0, 0, 90, 6, "a substitute from minute 70"},
        {30, -1, 12, 0, 0, -1, 0, 0, 90, 4, "a substitute from minute 30"},
        {-1, 0, 4, 0, 0, -1, 0, 0, 90, 5, "off at once counts one minute"},
        {-1, -1, 4, 5, 4, -1, 3, 1, 90, 10, "a busy forward"},
        {-1, -1, 0, 10, 1, 2, 0, 0, 90, 4, "a keeper counts saves, not passes or goals"},
        {-1, -1, 4, 0, 0, -1, 0, 9, 90, 1, "never below 1"},
    };
    for (const TCase& c : cases) {
        // A new person for every case, so no figures carry over from the one before.
        TPerson person;
        person.m_Id = 3;
        person.m_MatchSubbedOn = c.subbedOn;
        person.m_MatchSubbedOff = c.subbedOff;
        person.m_SelectionNo = c.selection;
        person.m_MatchPasses = c.passes;
        person.m_MatchGoals = c.goals;
        person.m_MatchSaves = c.saves;
        person.m_MatchTackles = c.tackles;
        person.m_MatchYellows = c.yellows;
        person.UpdateMatchRating(c.minute, 1, 2, 1);
        EXPECT_EQ(person.m_MatchRating, c.expected) << c.what;
    }
    // The user at the easiest difficulty starts 5 higher.
    TPerson user;
    user.m_Id = 9;
    // The user's id and the difficulty must both be set before the rating is worked out.
    gMyPersonId = 9;
    SetDifficulty(1);
    user.m_MatchSubbedOn = 40;
    user.UpdateMatchRating(90, 0, 0, 1);
    EXPECT_EQ(user.m_MatchRating, 5);
}

} // namespace
