// Relationships of the user's player on a small-world career: each party's rule of a change, the endings,
// tips and achievements, confidence's ceiling, the daily wear of his lifestyle, the media's timing, time spent
// with a party, the partner's actions and the relations screen's bars.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "ClubScreensFixture.h"
#include "career/Sponsor.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "screens/Relations.h"
#include "screens/ScreenServices.h"
#include "shell/Cash.h"
#include "shell/GadgetHandles.h"

namespace {

// Fixture for the relations rules. Tests write rows of the relations table directly, call the
// career function, then read the rows back and count the message keys collected in messages.
class RelationsTest : public ClubScreensTest {
protected:
    // Besides running before each test, this is called by hand inside loops and between stages, so
    // that one case's changes to people, relations and messages do not carry into the next.
    void SetUp() override
    {
        ClubScreensTest::SetUp();
        // View 1 shows the club boss and the partner; 0 switches the same gadgets to the national
        // boss and the children.
        gRelationsBossView = 1;
        gRelationsPartnerView = 1;
        // Everyone at the club shares one personality; the user matches it until a case moves him away.
        gDB.Query("UPDATE person SET ego = 50, intelligence = 50, flamboyance = 50 WHERE club = " +
                  std::to_string(kMyClub));
        // Cleared last, so that the counts in Shown cover just what happens after the set-up.
        messages.clear();
    }

    // The argument orders differ: the getters take field, table, id, while the setters take table,
    // field, value, id. Swapping the two names still compiles, as both are strings.
    static float Rel(int r) { return GetDbFloat("relationship", "relations", r); }
    static void SetRel(int r, float value) { SetDbFloat("relations", "relationship", value, r); }
    // All three traits get the same value, so the clash between two people set this way is simply
    // the difference of their values: 50 against 1 gives 49.
    static void SetPersonality(int id, int value)
    {
        gDB.Query("UPDATE person SET ego = " + std::to_string(value) + ", intelligence = " + std::to_string(value) +
                  ", flamboyance = " + std::to_string(value) + " WHERE id = " + std::to_string(id));
    }
    // The user apart from his boss (or his team-mates) by clash points.
    static void SetBossClash(int clash)
    {
        // The user goes to the top of the scale and the boss below him by the clash: 67 puts the
        // boss at 33. The clash may not exceed 100, or the boss's traits would turn negative.
        SetPersonality(gMyPersonId, 100);
        SetPersonality(GetClubManagerId(kMyClub, 0), 100 - clash);
    }
    // Moves everyone at the club except the user, the manager included, so the boss clash changes
    // along with the team clash.
    static void SetTeamClash(int clash)
    {
        gDB.Query("UPDATE person SET ego = " + std::to_string(100 - clash) + ", intelligence = " +
                  std::to_string(100 - clash) + ", flamboyance = " + std::to_string(100 - clash) +
                  " WHERE club = " + std::to_string(kMyClub) + " AND id <> " + Me());
        SetPersonality(gMyPersonId, 100);
    }
    // Clears the club and the loan in the user's person row but leaves gMyClubId as it was; a test
    // about the screen without a club sets that variable itself.
    static void LeaveClub() { gDB.Query("UPDATE person SET club = 0, onloanto = 0 WHERE id = " + Me()); }
    // The date as a whole day number, the form in which lastaction, lastspendtime and awarded are
    // stored, so waits can be set up by plain subtraction.
    static int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }
    // Counts whole-key matches, so a longer key that begins with the same words is not counted.
    int Shown(const std::string& key) const { return static_cast<int>(std::count(messages.begin(), messages.end(), key)); }
    // Holds the day number of the award, or 0 while it has not been won.
    static int Awarded(int id) { return GetDbInt("awarded", "achievements", id); }
};

TEST_F(RelationsTest, EachPartyScalesOrRefusesAChangeByItsOwnRule)
{
    struct TCase {
        const char* what;
        // Row of the relations table: 1 boss, 2 team, 3 fans, 4 sponsors, 5 family, 6 friends, 7
        // partner, 8 media, 9 national boss, 10 children, 11 lifestyle. The other tests use the
        // same numbers.
        int r;
        float before, change;
        std::function<void()> arrange;
        // Passed as 1, it switches off the scaling by team clash; the boss's scaling still
        // applies.
        int noTeamClash;
        float after;
    };
    const auto none = [] {};
    // Most rows sit on the edge of a rule. A boss clash of 67 turns -10 into -20, so 50 becomes
    // 30; 66 turns it into -15, giving 35; 33 leaves it alone. The team's steps come earlier, at
    // 51 and 50, with 25 unscaled. Sponsors or a partner at 0 are absent, and a gain of 49 is
    // dropped while one of 50 or more starts them. Results stay within 0 to 100, and a remainder
    // below 1 becomes 0: 1.5 - 1 gives 0, not 0.5.
    const TCase cases[] = {
        {"boss clash 67 halves praise", 1, 50, 10, [] { SetBossClash(67); }, 0, 55},
        {"boss clash 67 doubles criticism", 1, 50, -10, [] { SetBossClash(67); }, 0, 30},
        {"boss clash 66 scales by 0.75", 1, 50, 10, [] { SetBossClash(66); }, 0, 57.5f},
        {"boss clash 66 scales by 1.5", 1, 50, -10, [] { SetBossClash(66); }, 0, 35},
        {"boss clash 33 unscaled", 1, 50, -10, [] { SetBossClash(33); }, 0, 40},
        {"boss scaled even with the slot machine flag", 1, 50, -10, [] { SetBossClash(67); }, 1, 30},
        {"boss without a club", 1, 50, -10, LeaveClub, 0, 50},
        {"team clash 51", 2, 50, -10, [] { SetTeamClash(51); }, 0, 30},
        {"team clash 50", 2, 50, 10, [] { SetTeamClash(50); }, 0, 57.5f},
        {"team clash 25 unscaled", 2, 50, 10, [] { SetTeamClash(25); }, 0, 60},
        {"team of the slot machine unscaled", 2, 50, -10, [] { SetTeamClash(60); }, 1, 40},
        {"team without a club", 2, 50, 10, LeaveClub, 0, 50},
        {"fans without a club", 3, 50, 10, LeaveClub, 0, 50},
        {"fans", 3, 50, -60, none, 0, 0},
        {"sponsors absent ignore 49", 4, 0, 49, none, 0, 0},
        {"sponsors absent ignore a loss", 4, 0, -5, none, 0, 0},
        {"sponsors start with 50", 4, 0, 50, none, 0, 50},
        {"partner absent ignores 49", 7, 0, 49, none, 0, 0},
        {"partner starts with 60", 7, 0, 60, none, 0, 60},
        {"no children, no change", 10, 0, 20, none, 0, 0},
        {"a child's relationship", 10, 50, -20, [] { SetDbInt("relations", "details", 1, 10); }, 0, 30},
        {"family unscaled", 5, 50, 70, [] { SetBossClash(90); }, 0, 100},
        {"friends below 1 is 0", 6, 1.5f, -1, none, 0, 0},
        {"media", 8, 10, -2.5f, none, 0, 7.5f},
        {"national boss", 9, 0, 5, none, 0, 5},
        {"lifestyle", 11, 40, 5, none, 0, 45},
    };
    for (const TCase& c : cases) {
        // A fresh start for each row, since arrange may have moved personalities or taken the user
        // out of his club.
        SetUp();
        SetRel(c.r, c.before);
        // Must follow SetUp, which levels the personalities of the whole club and would undo a
        // clash arranged earlier.
        c.arrange();
        // The third argument is the silent flag; 0 lets messages and endings happen.
        UpdateRelationship(c.r, c.change, 0, c.noTeamClash);
        EXPECT_FLOAT_EQ(Rel(c.r), c.after) << c.what;
    }
}

TEST_F(RelationsTest, TheClashesAverageTheClubsPlayersOtherThanTheUser)
{
    // His team-mates' mean, without him and without the manager: 10 points each way gives 10.
    gDB.Query("UPDATE person SET ego = 40, intelligence = 40, flamboyance = 40 WHERE club = " +
              std::to_string(kMyClub) + " AND classification IN (0, 1) AND id <> " + Me());
    // The manager is put far from the others so that counting him by mistake would pull the team's
    // mean below 40 and the clash away from 10.
    gDB.Query("UPDATE person SET ego = 1, intelligence = 1, flamboyance = 1 WHERE club = " +
              std::to_string(kMyClub) + " AND classification = 2");
    SetPersonality(gMyPersonId, 50);
    EXPECT_EQ(GetTeamClash(gMyPersonId, kMyClub), 10);
    EXPECT_EQ(GetTeamClash(gMyPersonId, 0), 0);
    // A club of no players: the averages are the guards' 1.0.
    EXPECT_EQ(GetTeamClash(gMyPersonId, 999999), 49);
    // No manager: no one to clash with (a person 0 would read as all zeros, 50 away).
    EXPECT_EQ(GetPersonalityClash(gMyPersonId, 0), 0);
    const int manager = GetClubManagerId(kMyClub, 0);
    // With no manager the next check would get 0 from the rule just shown, so the test stops here
    // instead of failing misleadingly.
    ASSERT_GT(manager, 0);
    EXPECT_EQ(GetPersonalityClash(gMyPersonId, manager), 49);
}

TEST_F(RelationsTest, FallingToNothingBringsEachPartysEnding)
{
    const std::string me = Me();
    // The boss gives up on a plain player: listed, unless already listed or retiring.
    for (const auto& [listed, after, told] : std::vector<std::tuple<int, int, int>>{{0, 1, 1}, {2, 1, 1}, {3, 1, 1},
                                                                                    {1, 1, 0}, {4, 4, 0}}) {
        // Each starting value of transferlisted needs a fresh player: 0, 2 and 3 turn into 1 with
        // a message, while 1 and 4 stay put and nothing is told.
        SetUp();
        SetDbInt("personcontract", "transferlisted", listed, gMyPersonId);
        SetRel(1, 5);
        // The personalities match after SetUp, so the change is not scaled: 5 - 10 goes below zero
        // and sets off the ending.
        UpdateRelationship(1, -10, 0, 0);
        EXPECT_EQ(GetDbInt("transferlisted", "personcontract", gMyPersonId), after) << listed;
        EXPECT_EQ(Shown("CMESSAGE_RELATIONEND_BOSS"), told) << listed;
    }
    // Silent, or a player-manager: no ending.
    SetUp();
    SetRel(1, 5);
    // The silent call comes first and the player-manager second, with the relationship raised to 5
    // again in between. Both are checked together below, as a listing or message from either would
    // show there.
    UpdateRelationship(1, -10, 1, 0);
    gDB.Query("UPDATE person SET classification = 1 WHERE id = " + me);
    SetRel(1, 5);
    UpdateRelationship(1, -10, 0, 0);
    EXPECT_EQ(GetDbInt("transferlisted", "personcontract", gMyPersonId), 0);
    EXPECT_EQ(Shown("CMESSAGE_RELATIONEND_BOSS"), 0);

    // The sponsors walk away: one deal cancelled, the relationship back at 10.
    SetUp();
    // Gives two sponsors a running deal, so that a count of 1 afterwards proves a single deal was
    // cancelled and not both.
    gDB.Query("UPDATE sponsor SET amount = 1000, exp_year = 2010, exp_month = 1, exp_day = 1 WHERE id IN (2, 3)");
    SetRel(4, 5);
    UpdateRelationship(4, -10, 0, 0);
    EXPECT_EQ(Shown("CMESSAGE_RELATIONEND_SPONSORS"), 1);
    EXPECT_EQ(TSponsor::CountSponsors(), 1);
    EXPECT_FLOAT_EQ(Rel(4), 10.0f);

    // The partner leaves; with children they feel it too.
    SetUp();
    SetRel(7, 5);
    UpdateRelationship(7, -10, 0, 0);
    EXPECT_EQ(Shown("CMESSAGE_RELATIONEND_GIRLFRIEND"), 1);
    SetRel(7, 5);
    SetRel(10, 50);
    // The details field of row 10 is the number of children; it selects the other message and lets
    // their relationship change at all. Their 50 drops by 10 when the partner leaves.
    SetDbInt("relations", "details", 2, 10);
    UpdateRelationship(7, -10, 0, 0);
    EXPECT_EQ(Shown("CMESSAGE_RELATIONEND_GIRLFRIENDWITHCHILDREN"), 1);
    EXPECT_FLOAT_EQ(Rel(10), 40.0f);
    EXPECT_FLOAT_EQ(Rel(7), 0.0f);
}

TEST_F(RelationsTest, LowTipsFireOnCrossingTwentyAndAchievementsAtAHundred)
{
    struct TCase {
        int r;
        float before, change;
        int classification;
        const char* tip;  // "" none
    };
    // A tip needs a fall from 20 or more to below 20: 25 to 15 and 20 to 19.5 give one, while 19
    // to 14 starts too low and 15 to 25 rises. Some parties also depend on the user's
    // classification: the boss gives no tip at 1, nor the fans at 2, though the partner still does
    // at 2. The national boss gives none.
    const TCase cases[] = {
        {5, 25, -10, 0, "CMESSAGETIP_RELATIONLOW_FAMILY"},
        {5, 20, -0.5f, 0, "CMESSAGETIP_RELATIONLOW_FAMILY"},
        {5, 19, -5, 0, ""},
        {5, 15, 10, 0, ""},
        {1, 25, -10, 0, "CMESSAGETIP_RELATIONLOW_BOSS"},
        {1, 25, -10, 1, ""},
        {3, 25, -10, 2, ""},
        {7, 25, -10, 2, "CMESSAGETIP_RELATIONLOW_GIRLFRIEND"},
        {8, 25, -10, 0, "CMESSAGETIP_RELATIONLOW_MEDIA"},
        {9, 25, -10, 0, ""},
    };
    for (const TCase& c : cases) {
        SetUp();
        // Every tip is marked unseen, so a missing tip comes from the rule being tested and not
        // from an earlier showing.
        gDB.Query("UPDATE messagetips SET seentip = 0");
        gDB.Query("UPDATE person SET classification = " + std::to_string(c.classification) + " WHERE id = " + Me());
        SetRel(c.r, c.before);
        UpdateRelationship(c.r, c.change, 0, 0);
        int tips = 0;
        // rfind with position 0 tests for a prefix. Counting the whole family of low tips also
        // catches one shown for the wrong party.
        for (const std::string& key : messages) tips += key.rfind("CMESSAGETIP_RELATIONLOW", 0) == 0;
        EXPECT_EQ(tips, *c.tip ? 1 : 0) << c.r << " from " << c.before;
        if (*c.tip) {
            EXPECT_EQ(Shown(c.tip), 1) << c.r;
        }
    }

    // Pairs of relations row and achievement id; the ids do not follow the order of the rows.
    const std::pair<int, int> achievements[] = {{1, 37}, {2, 38}, {3, 39}, {4, 40}, {8, 41},
                                                {5, 42}, {6, 43}, {9, 44}};
    for (const auto& [r, id] : achievements) {
        SetUp();
        SetRel(r, 96);
        // The first step reaches 99 and must award nothing; the second passes 100 and stamps the
        // achievement with the current day.
        UpdateRelationship(r, 3, 0, 1);
        EXPECT_EQ(Awarded(id), 0) << r;
        UpdateRelationship(r, 3, 0, 1);
        EXPECT_EQ(Awarded(id), Today()) << r;
    }
    // The partner has none.
    SetUp();
    SetRel(7, 99);
    UpdateRelationship(7, 5, 0, 0);
    // Looks at the whole range of relationship achievements, so an award under another party's id
    // would be noticed too.
    EXPECT_EQ(Value("SELECT count() FROM achievements WHERE awarded > 0 AND id BETWEEN 37 AND 44"), "0");
}

TEST_F(RelationsTest, ConfidenceNeverExceedsTheCeilingItsRelationshipsSet)
{
    for (int r : {3, 5, 6}) SetRel(r, 100);
    // A partner at 0 means there is none, and her absence must not lower the ceiling: with the
    // other three at 100 it is still 100.
    SetRel(7, 0);
    EXPECT_FLOAT_EQ(GetMaxConfidence(), 100.0f);
    for (int r : {3, 5, 6, 7}) SetRel(r, 30);
    EXPECT_FLOAT_EQ(GetMaxConfidence(), 40.0f);
    SetDbFloat("personhealth", "confidence", 80, gMyPersonId);
    // The stored 80 is already above the ceiling of 40, so even a gain returns 40.
    EXPECT_FLOAT_EQ(ChangeConfidence(5), 40.0f);
    // A relationship's fall pulls the confidence down with its ceiling.
    UpdateRelationship(5, -15, 0, 0);
    // ChangeConfidence is not called here; the relationship update itself has to write the new
    // value. Family falling from 30 to 15 lowers the ceiling by 5, from 40 to 35.
    EXPECT_FLOAT_EQ(GetDbFloat("confidence", "personhealth", gMyPersonId), 35.0f);
    for (int r : {3, 5, 6, 7}) SetRel(r, 0);
    // With everything at nothing the ceiling stops at 1, not at 0.
    EXPECT_FLOAT_EQ(GetMaxConfidence(), 1.0f);
}

TEST_F(RelationsTest, TheLifestyleWearsThePrivateRelationshipsEveryDay)
{
    // Pairs of lifestyle and daily loss, chosen around the steps: up to 5 costs 0.25, from 6 to 10
    // costs 0.35, 26 to 50 costs 0.55, and 76 upwards 0.75.
    const std::pair<float, float> losses[] = {{0, 0.25f},  {5, 0.25f},  {6, 0.35f},  {10, 0.35f}, {11, 0.45f},
                                              {26, 0.55f}, {50, 0.55f}, {51, 0.65f}, {76, 0.75f}, {100, 0.75f}};
    for (const auto& [lifestyle, loss] : losses) {
        SetUp();
        SetRel(11, lifestyle);
        for (int r : {5, 6, 7, 8, 10}) SetRel(r, 60);
        // Without a child on record, changes to row 10 are ignored and its check would fail.
        SetDbInt("relations", "details", 1, 10);
        DoLifestyleRelationEffects();
        for (int r : {5, 6, 7, 10}) EXPECT_FLOAT_EQ(Rel(r), 60 - loss) << "lifestyle " << lifestyle << " row " << r;
        // The media lose half as much as the others: at lifestyle 100 they go from 60 to 59.625.
        EXPECT_FLOAT_EQ(Rel(8), 60 - loss / 2) << lifestyle;
        EXPECT_FLOAT_EQ(Rel(11), lifestyle);
    }
    // No partner and no children: nothing there to wear.
    SetUp();
    // A partner at 0 must stay there; the wear neither goes below zero nor counts as a new ending.
    SetRel(7, 0);
    DoLifestyleRelationEffects();
    EXPECT_FLOAT_EQ(Rel(7), 0.0f);
    EXPECT_FLOAT_EQ(Rel(10), 0.0f);
}

TEST_F(RelationsTest, ThePressTakesOnePraiseAWeekAndOneAboutAPartyAMonth)
{
    Keep(gh_relations_boss_cmb_action, CreateComboBox("cmb", "", 0, 0, 150, 20, 0, 0, 0, nullptr));
    const auto& combo = gh_relations_boss_cmb_action;
    combo->AddItem("Praise", 0, {}, nullptr);
    combo->AddItem("Criticize", 1, {}, nullptr);
    // Stands in for the player picking an item, 0 to praise or 1 to criticise, and pressing the
    // button for that party.
    const auto act = [&](int item, int party) {
        combo->SelectItem(item);
        ButtonPraiseCriticise(combo, party);
    };
    SetRel(8, 50);
    SetRel(1, 50);
    gGameDate.Set_DateSerial(2008, 9, 1);
    act(0, 1);
    EXPECT_FLOAT_EQ(Rel(1), 55.0f);
    // The day is stored in the party's own row, from which its month of waiting is counted.
    EXPECT_EQ(GetDbInt("lastaction", "relations", 1), Today());
    struct TStep {
        int days;  // after the first praise
        int item, party;
        bool taken;
    };
    // The press's own row holds its last action of any kind, so criticising the press waits a month.
    const TStep steps[] = {{6, 0, 2, false},  {7, 0, 2, true},   {14, 0, 1, false}, {27, 0, 1, false},
                           {28, 0, 1, true},  {49, 1, 8, false}, {56, 1, 8, true}};
    // The days of the steps count from this date, not from the step before.
    const TDateTime first = gGameDate;
    // Two waits decide: 7 days since the last action through the press and 28 since the last about
    // that party. Day 6 fails the first, and day 7 passes. On day 14 the press is free but party 1
    // has waited 14 days, and on day 27 one too few. Day 28 is taken although day 27 was refused,
    // so a refusal does not restart a wait. For the press itself the 28 days run from that action:
    // 49 is too early, 56 is right.
    for (const TStep& s : steps) {
        gGameDate = TDateTime::Add("D", s.days, first);
        messages.clear();
        // Read before the action, because the press's value drifts from step to step and the
        // checks are on the difference.
        const float media = Rel(8);
        const float party = Rel(s.party);
        act(s.item, s.party);
        if (s.taken) {
            EXPECT_EQ(Shown("CMESSAGE_PRAISETOOMUCH"), 0) << s.days;
            if (s.party == 8) {
                EXPECT_FLOAT_EQ(Rel(8), media - 5) << "criticising the press nets -5";
            } else {
                EXPECT_FLOAT_EQ(Rel(s.party), party + 5) << s.days;
            }
        } else {
            EXPECT_EQ(Shown("CMESSAGE_PRAISETOOMUCH"), 1) << s.days;
            // Asking too soon annoys the press by 5 and leaves the party untouched. When the party
            // is the press itself, the next check would contradict this one, hence the exception.
            EXPECT_FLOAT_EQ(Rel(8), media - 5) << s.days;
            if (s.party != 8) {
                EXPECT_FLOAT_EQ(Rel(s.party), party) << s.days;
            }
        }
    }
    // A press that will not listen; a criticism of the national boss in his view.
    gGameDate = TDateTime::Add("D", 100, first);
    // The date is far enough on for both waits to be over, so the low relationship alone is what
    // makes the press refuse.
    SetRel(8, 9);
    act(1, 1);
    EXPECT_EQ(Shown("CMESSAGE_MEDIALOW"), 1);
    gGameDate = TDateTime::Add("D", 200, first);
    SetRel(8, 50);
    SetRel(9, 50);
    // With the view switched, party 1 is written to row 9. The criticism costs the national boss
    // 10 and pleases the press by 5.
    gRelationsBossView = 0;
    act(1, 1);
    EXPECT_FLOAT_EQ(Rel(9), 40.0f);
    EXPECT_FLOAT_EQ(Rel(8), 55.0f);
}

TEST_F(RelationsTest, TimeIsSpentOnceADayAndCostsFreeTime)
{
    for (auto* button : {&gh_relations_team_btn_action, &gh_relations_fans_btn_action, &gh_relations_family_btn_action,
                         &gh_relations_friends_btn_action, &gh_relations_girlfriend_btn_action})
        Button(*button, nullptr);
    // Half a unit short of the price: the request is refused, and the day must not be marked as
    // used.
    SetDbFloat("personhealth", "freetime", cTimeSpend - 0.5f, gMyPersonId);
    SpendTimeWith(5);
    EXPECT_EQ(Shown("CMESSAGE_NOFREETIME"), 1);
    EXPECT_EQ(GetDbInt("lastspendtime", "relations", 5), 0);

    SetDbFloat("personhealth", "freetime", 80.7f, gMyPersonId);
    SpendTimeWith(6);
    // Free time ends as a whole number, the fraction of 80.7 being dropped along with the time
    // spent.
    EXPECT_FLOAT_EQ(GetDbFloat("freetime", "personhealth", gMyPersonId), std::trunc(80 - cTimeSpend));
    // Time with one party marks the day for all six, which is why turning to the fans afterwards
    // is refused.
    for (int party : {2, 3, 5, 6, 7, 10}) EXPECT_EQ(GetDbInt("lastspendtime", "relations", party), Today()) << party;
    EXPECT_FLOAT_EQ(gh_relations_family_btn_action->gAlpha, 0.5f);
    SpendTimeWith(3);
    EXPECT_EQ(Shown("CMESSAGE_SPENDTOOMUCHTIME"), 1);
    EXPECT_FLOAT_EQ(GetDbFloat("freetime", "personhealth", gMyPersonId), std::trunc(80 - cTimeSpend));
    // The next day the buttons are back.
    gGameDate = TDateTime::Add("D", 1, gGameDate);
    // Nothing resets the stored days; the new date alone makes them differ from today and brings
    // the buttons back to full alpha.
    UpdateSpendTimeButtons();
    EXPECT_FLOAT_EQ(gh_relations_team_btn_action->gAlpha, 1.0f);
}

TEST_F(RelationsTest, ThePartnersAnswersFollowHowSheFeels)
{
    Combo(gh_relations_girlfriend_cmb_action, nullptr);
    struct TCase {
        const char* what;
        // daysSinceLast counts back from today to the partner's last action; 999 keeps that wait
        // out of the cases that are not about it.
        int married, children, daysSinceLast;
        float partner;
        int item;
        const char* message;
        float partnerAfter, familyAfter;
        int marriedAfter, childrenAfter;
    };
    // Item 0 ends the relationship; item 1 is a proposal before the wedding and a child after it.
    // She accepts at 96; at 95 she refuses and drops 10 to 85; at 30 it ends everything. A first
    // child needs 90 days since the last action and a later one 270, and 95 is enough for her to
    // agree where 90 is not. Family gains 10 from a wedding, and loses 10 from a break-up or 20
    // from a divorce.
    const TCase cases[] = {
        {"ends it", 0, 0, 999, 60, 0, "CMESSAGE_ENDRELATIONSHIP", 0, 40, 0, 0},
        {"ends the marriage", 1, 0, 999, 60, 0, "CMESSAGE_ENDMARRIAGE", 0, 30, 0, 0},
        {"proposes, she says yes", 0, 0, 999, 96, 1, "CMESSAGE_MARRIAGE", 100, 60, 1, 0},
        {"proposes too early", 0, 0, 999, 95, 1, "CMESSAGE_MARRIAGE_REFUSAL", 85, 50, 0, 0},
        {"proposes out of the blue", 0, 0, 999, 30, 1, "CMESSAGE_MARRIAGE_BACKFIRE", 0, 50, 0, 0},
        {"a first child too soon", 1, 0, 89, 95, 1, "CMESSAGE_BABIESTOOSOON1", 85, 50, 1, 0},
        {"a first child", 1, 0, 90, 95, 1, "CMESSAGE_MAKEBABIES", 95, 50, 1, 1},
        {"a second child too soon", 1, 1, 269, 95, 1, "CMESSAGE_BABIESTOOSOON2", 85, 50, 1, 1},
        {"a second child", 1, 1, 270, 95, 1, "CMESSAGE_MAKEBABIES", 95, 50, 1, 2},
        {"not in the mood", 1, 1, 300, 90, 1, "CMESSAGE_BABY_REFUSAL", 80, 50, 1, 1},
    };
    for (const TCase& c : cases) {
        SetUp();
        SetRel(5, 50);
        SetRel(6, 50);
        SetRel(7, c.partner);
        SetRel(10, c.children ? 30 : 0);
        SetDbInt("relations", "details", c.married, 7);
        SetDbInt("relations", "details", c.children, 10);
        SetDbInt("relations", "lastaction", Today() - c.daysSinceLast, 7);
        // ChangeCash adds an amount, so the difference is passed to land on exactly 10001.
        ChangeCash(10001 - GetCash(), 0);
        // Refills the chooser from the state just written, so it has to come after those rows and
        // before an item is selected.
        UpdateRelationActions();
        ASSERT_EQ(gh_relations_girlfriend_cmb_action->CountItems(), 2) << c.what;
        gh_relations_girlfriend_cmb_action->SelectItem(c.item);
        // Drops whatever the preparation may have shown, leaving the answer to the button alone.
        messages.clear();
        ButtonPartnerAction();
        EXPECT_EQ(Shown(c.message), 1) << c.what;
        EXPECT_FLOAT_EQ(Rel(7), c.partnerAfter) << c.what;
        EXPECT_FLOAT_EQ(Rel(5), c.familyAfter) << c.what;
        EXPECT_EQ(IsMarried(), c.marriedAfter) << c.what;
        EXPECT_EQ(GetChildrenCount(), c.childrenAfter) << c.what;
        // Her own endings say nothing more; a proposal that backfires does.
        EXPECT_EQ(Shown("CMESSAGE_RELATIONEND_GIRLFRIEND"), std::string(c.message) == "CMESSAGE_MARRIAGE_BACKFIRE")
            << c.what;
        if (c.childrenAfter > c.children) {
            // A birth sets the children's relationship to 50 whatever it was before, 0 for the
            // first child or 30 for the second.
            EXPECT_FLOAT_EQ(Rel(10), 50.0f) << c.what;
            EXPECT_EQ(GetDbInt("lastaction", "relations", 7), Today());
            EXPECT_EQ(Awarded(47), Today());
        }
        // A divorce halves the cash. The odd starting sum pins the rounding: 5000 goes and 5001
        // stays.
        EXPECT_EQ(GetCash(), std::string(c.message) == "CMESSAGE_ENDMARRIAGE" ? 5001 : 10001) << c.what;
        EXPECT_EQ(Awarded(46), std::string(c.message) == "CMESSAGE_MARRIAGE" ? Today() : 0) << c.what;
    }
    // Without a partner the chooser goes.
    SetRel(7, 0);
    UpdateRelationActions();
    EXPECT_EQ(gh_relations_girlfriend_cmb_action->gHidden, 1);
}

TEST_F(RelationsTest, TheScreenShowsEachBarAndItsViews)
{
    auto panel = Panel("relations");
    for (auto* bar : {&gh_relations_boss_prg_boss, &gh_relations_team_prg_team, &gh_relations_fans_prg_fans,
                      &gh_relations_sponsors_prg_sponsors, &gh_relations_family_prg_family,
                      &gh_relations_friends_prg_friends, &gh_relations_girlfriend_prg_girlfriend,
                      &gh_relations_media_prg_media})
        Bar(*bar, panel);
    for (auto* combo : {&gh_relations_boss_cmb_action, &gh_relations_team_cmb_action, &gh_relations_fans_cmb_action,
                        &gh_relations_sponsors_cmb_action, &gh_relations_girlfriend_cmb_action})
        Combo(*combo, panel);
    Label(gh_relations_boss_lbl_name, panel);
    Label(gh_relations_girlfriend_lbl_name, panel);
    Button(gh_relations_boss_btn_view, panel);
    Button(gh_relations_girlfriend_btn_action, panel);
    // Every row gets its own value, so a bar reading the wrong row is noticed. The halves show
    // that bars cut off the fraction: 9.5 appears as 9 and 66.5 as 66.
    for (int r = 1; r <= 10; ++r) SetRel(r, 9.5f * r);
    SetDbInt("relations", "details", 3, 10);
    SetUpScreen_Relations();
    EXPECT_EQ(gh_relations_team_prg_team->GetValue(), 19);
    EXPECT_EQ(gh_relations_team_prg_team->gText, "19%");
    EXPECT_EQ(gh_relations_media_prg_media->GetValue(), 76);
    EXPECT_EQ(gh_relations_boss_prg_boss->GetValue(), 9);
    EXPECT_EQ(Text(gh_relations_boss_lbl_name), GetLocaleText("Boss"));
    EXPECT_EQ(Text(gh_relations_girlfriend_lbl_name), GetLocaleText("Girlfriend"));
    EXPECT_EQ(gh_relations_girlfriend_prg_girlfriend->GetValue(), 66);
    // Colours: yellowing red up to 90, green above.
    EXPECT_EQ(gh_relations_boss_prg_boss->gColour[1], (vex_TColour{255, static_cast<int>(9 * 2.55f), 0}));
    // Green rises by 2.55 a point while red stays full: 66 gives 168, cut down from 168.3.
    EXPECT_EQ(gh_relations_girlfriend_prg_girlfriend->gColour[1], (vex_TColour{255, static_cast<int>(66 * 2.55f), 0}));

    gRelationsBossView = 0;
    gRelationsPartnerView = 0;
    // The views take effect when the screen is set up again: the boss bar now reads row 9, 85.5
    // shown as 85, and the partner's bar row 10, which at 95 is green.
    SetUpScreen_Relations();
    EXPECT_EQ(gh_relations_boss_prg_boss->GetValue(), 85);
    EXPECT_EQ(gh_relations_girlfriend_prg_girlfriend->gColour[1], (vex_TColour{0, 255, 0}));
    EXPECT_EQ(Text(gh_relations_boss_lbl_name), GetLocaleText("National Boss"));
    EXPECT_EQ(gh_relations_girlfriend_prg_girlfriend->GetValue(), 95);
    EXPECT_EQ(Text(gh_relations_girlfriend_lbl_name), GetLocaleText("Children") + " (3)");
    EXPECT_EQ(gh_relations_girlfriend_cmb_action->gHidden, 1);
    // The children have no list of actions, so the chooser goes but the button stays.
    EXPECT_EQ(gh_relations_girlfriend_btn_action->gHidden, 0);

    // A player-manager answers to his chairman, without the national view; without a club the club's
    // bars are empty and their choosers gone.
    gRelationsBossView = 1;
    gDB.Query("UPDATE person SET classification = 2 WHERE id = " + Me());
    // The stored relationships are left as they were, so the empty bars below come from the
    // missing club and not from zeros in the table.
    gMyClubId = 0;
    SetUpScreen_Relations();
    EXPECT_EQ(Text(gh_relations_boss_lbl_name), "Chairman");
    EXPECT_EQ(gh_relations_boss_btn_view->gHidden, 1);
    EXPECT_EQ(gh_relations_boss_prg_boss->GetValue(), 0);
    EXPECT_EQ(gh_relations_team_prg_team->GetValue(), 0);
    EXPECT_EQ(gh_relations_fans_cmb_action->gHidden, 1);
    SetRel(4, 0);
    // Refreshes the choosers without setting up the whole screen again; sponsors at 0 count as
    // absent and have nothing to choose.
    UpdateRelationActions();
    EXPECT_EQ(gh_relations_sponsors_cmb_action->gHidden, 1);
}

} // namespace
