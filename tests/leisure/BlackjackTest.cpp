// Blackjack through its stage machine, frame by frame: the dealer's rule, naturals on either side, five cards,
// push and bust with their payouts and habit, the refusals, the stake back on an unsettled reset, and a seed
// that deals the same hands again.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CasinoFixture.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"

namespace {

// Plays blackjack by pressing the table's buttons and running frames until its stage reaches the
// one a test waits for. A hand goes from ready through reset and deal to hit and back to ready,
// and a natural skips hit. The hands, the deck and the table are globals shared with the game
// code, so tests stack the deck itself and read results straight from them. Card values 11 to 13
// are the court cards and count ten, and 14 is the ace.
class BlackjackTest : public CasinoTest {
protected:
    void SetUp() override
    {
        CasinoTest::SetUp();
        GoToBlackjackScreen();
        // The first frame lays out the badges.
        GameFrame("blackjackscreen");
        ASSERT_EQ(gBlackjack->Stage, "ready");
    }

    static bool RunTo(const std::string& stage)
    {
        // Gives false when the frames run out before the stage is reached, so callers assert on
        // it.
        return FramesUntil("blackjackscreen", [&] { return gBlackjack->Stage == stage; });
    }
    static std::vector<int> Values(const THand& hand)
    {
        std::vector<int> values;
        for (const auto& card : hand.Cards) values.push_back(card->Value);
        return values;
    }
    // The next cards of the deck, in the order given: the deal takes dealer, player, dealer, player.
    static void Stack(const std::vector<int>& values)
    {
        auto& cards = gDeck->Cards;
        for (size_t i = 0; i < values.size(); ++i) {
            // The search starts at place i, so cards already put in order are not moved again.
            auto it = std::find_if(cards.begin() + long(i), cards.end(), [&](const TCardPtr& c) { return c->Value == values[i]; });
            // An assert in a helper leaves only the helper; the calling test goes on.
            ASSERT_NE(it, cards.end());
            // Moves the found card to place i and shifts those before it by one, so no card is
            // lost or doubled. Wanting 9 at place 1 turns 14, 3, 5, 9 into 14, 9, 3, 5.
            std::rotate(cards.begin() + long(i), it, it + 1);
        }
    }
    // Deal pressed at the stake index, the deck stacked once the old cards are back.
    static void Deal(const std::vector<int>& cards, int stakeIndex = 1)
    {
        // The stake is chosen before the press because the press takes it. The tests' sums show
        // index 0 as 50, index 1 as 100 and index 3 as 500.
        Choose(gh_blackjackcontrolspanel_cmb_betamount, stakeIndex);
        gBlackjack->HitButton();
        ASSERT_EQ(gBlackjack->Stage, "reset");
        ASSERT_TRUE(RunTo("deal"));
        Stack(cards);
    }
};

TEST_F(BlackjackTest, HandsAreSettledByTheDealersRuleWithTheirPayouts)
{
    struct TCase {
        const char* name;
        std::vector<int> cards;  // dealer, player, dealer, player, then the cards drawn
        int hits;
        // As the cases show: 0 is a push, 1 and -1 a win and a loss on the cards, 2 and -2 a
        // natural for player and dealer, 3 a dealer bust and -3 a player bust. Naturals on both
        // sides count as the player's.
        int winLose;
        int paidStakes;  // stakes paid back: 0, 1 (push) or 2
        std::vector<int> dealer;
        std::vector<int> player;
    };
    // The dealer stands on 16 against 16 but draws on 16 against 18, and stands on 17 even against
    // 20. In the seventeen case 10 + 2 draws 2 and 3 and stops, leaving the 9 in the deck. Five
    // cards win with a total of only 12 against 17.
    const TCase cases[] = {
        {"both naturals", {14, 14, 13, 13}, 0, 2, 2, {14, 13}, {14, 13}},
        {"dealer natural", {14, 9, 13, 8}, 0, -2, 0, {14, 13}, {9, 8}},
        {"player natural", {9, 14, 8, 12}, 0, 2, 2, {9, 8}, {14, 12}},
        {"five cards", {10, 2, 7, 3, 2, 2, 3}, 3, 1, 2, {10, 7}, {2, 3, 2, 2, 3}},
        {"push at sixteen", {10, 9, 6, 7}, 0, 0, 1, {10, 6}, {9, 7}},
        {"dealer draws to seventeen", {10, 10, 2, 8, 2, 3, 9}, 0, 1, 2, {10, 2, 2, 3}, {10, 8}},
        {"player bust", {10, 10, 7, 6, 13}, 1, -3, 0, {10, 7}, {10, 6, 13}},
        {"dealer bust", {10, 10, 6, 8, 13}, 0, 3, 2, {10, 6, 13}, {10, 8}},
        {"dealer higher", {10, 10, 9, 7}, 0, -1, 0, {10, 9}, {10, 7}},
        {"soft total", {10, 14, 7, 5, 4}, 1, 1, 2, {10, 7}, {14, 5, 4}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one table, so the starting values are taken anew for each hand.
        const int cashBefore = GetCash();
        const float habitBefore = Habit(), freeBefore = FreeTime();
        Deal(c.cards);
        EXPECT_EQ(GetCash(), cashBefore - 100);
        EXPECT_EQ(gh_titlepanel_btn_quit->gHidden, 1);
        const bool natural = c.winLose == 2 || c.winLose == -2;
        // A natural is settled without a hit stage, so waiting for one would fail.
        if (!natural) {
            ASSERT_TRUE(RunTo("hit"));
            for (int i = 0; i < c.hits; ++i) gBlackjack->HitButton();
            // A bust or a fifth card ends the hit stage inside HitButton, so Hold is pressed only
            // if the player still has the turn.
            if (gBlackjack->Stage == "hit") gBlackjack->HoldButton();
        }
        ASSERT_TRUE(RunTo("ready"));
        EXPECT_EQ(gBlackjack->WinLose, c.winLose);
        EXPECT_EQ(Values(*gDealerHand), c.dealer);
        EXPECT_EQ(Values(*gPlayerHand), c.player);
        // The stake is gone since the deal, so a push pays back one and a win two: with 100 at
        // stake, a win leaves 100 more than before.
        EXPECT_EQ(GetCash(), cashBefore - 100 + 100 * c.paidStakes);
        // Each hand adds one to the habit and takes one from the free time, whatever its result.
        EXPECT_NEAR(Habit(), habitBefore + 1, 1e-4);
        EXPECT_NEAR(FreeTime(), freeBefore - 1, 1e-4);
        EXPECT_EQ(gh_titlepanel_btn_quit->gHidden, 0);
        // The button's label is read after one more frame, once the table is ready again.
        GameFrame("blackjackscreen");
        EXPECT_EQ(gh_blackjackcontrolspanel_btn_hit->gLabel->gOrigText, "Deal");
    }
}

TEST_F(BlackjackTest, TheBadgesShowTheResult)
{
    Deal({10, 10, 7, 6, 13});
    ASSERT_TRUE(RunTo("hit"));
    gBlackjack->HitButton();
    ASSERT_TRUE(RunTo("ready"));
    // Badges and cards approach their final look over many frames, so it is compared late and with
    // a tolerance.
    for (int i = 0; i < 120; ++i) GameFrame("blackjackscreen");
    for (const auto& badge : gBlackjack->ScreenButtons) {
        const bool shown = badge->name == "Lose" || badge->name == "Bust";
        EXPECT_NEAR(badge->Pos[5], shown ? (badge->name == "Bust" ? 0.8f : 1.0f) : 0.0f, 0.02f) << badge->name;
    }
    for (const auto& card : gPlayerHand->Cards) EXPECT_NEAR(card->Pos[5], 0.4f, 0.05f);
    // The dealer's first card stays face down after a player bust.
    EXPECT_EQ(gDealerHand->GetCard(0)->face, 0);
}

TEST_F(BlackjackTest, AnAllInStakeRaisesTheHabitTwentyfold)
{
    // The stake at index 1 is 100, which is now all the cash, and the habit rises by 20 instead of
    // the usual 1.
    SetCash(100);
    Deal({10, 10, 9, 7}, 1);
    EXPECT_EQ(GetCash(), 0);
    ASSERT_TRUE(RunTo("hit"));
    gBlackjack->HoldButton();
    ASSERT_TRUE(RunTo("ready"));
    EXPECT_EQ(GetCash(), 0);
    EXPECT_NEAR(Habit(), 20, 1e-4);
}

TEST_F(BlackjackTest, ARefusedDealTakesNothingAndStartsNothing)
{
    // A hand costs one unit of free time, so half a unit is too little.
    SetFreeTime(0.5f);
    gBlackjack->HitButton();
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_NOFREETIME");
    EXPECT_EQ(gBlackjack->Stage, "ready");
    EXPECT_EQ(GetCash(), 100000);
    // Free time is restored first, so that the lack of cash is the only reason left to refuse.
    SetFreeTime(10);
    SetCash(40);
    gBlackjack->HitButton();
    EXPECT_EQ(LastMessageKey(), "CMESSAGE_NOFUNDS");
    EXPECT_EQ(gBlackjack->Stage, "ready");
    EXPECT_EQ(GetCash(), 40);
    EXPECT_EQ(gh_titlepanel_btn_quit->gHidden, 0);
    // Hold outside a hand and Hit while dealing do nothing.
    gBlackjack->HoldButton();
    EXPECT_EQ(gBlackjack->Stage, "ready");
    SetCash(1000);
    Deal({10, 10, 9, 7}, 0);
    gBlackjack->HitButton();
    gBlackjack->HoldButton();
    EXPECT_EQ(gBlackjack->Stage, "deal");
    EXPECT_EQ(GetCash(), 950);
}

TEST_F(BlackjackTest, LeavingAHandUnsettledGivesItsStakeBack)
{
    Deal({10, 10, 9, 7}, 3);
    ASSERT_TRUE(RunTo("hit"));
    EXPECT_EQ(GetCash(), 100000 - 500);
    GoToCasinoScreen();
    GoToBlackjackScreen();
    EXPECT_EQ(gBlackjack->Stage, "ready");
    // 10 is the value on a table without a result, distinct from those a settled hand leaves.
    EXPECT_EQ(gBlackjack->WinLose, 10);
    EXPECT_EQ(GetCash(), 100000);
    // The cards of the broken-off hand are back in the deck as well.
    EXPECT_EQ(gDeck->GetSize(), 52);
    EXPECT_EQ(gh_titlepanel_btn_quit->gHidden, 0);
    // A settled table re-entered gives nothing back.
    Deal({10, 10, 9, 7}, 3);
    ASSERT_TRUE(RunTo("hit"));
    // The player holds on 17 against 19 and loses, so the 500 must stay lost when the screen is
    // entered again.
    gBlackjack->HoldButton();
    ASSERT_TRUE(RunTo("ready"));
    GoToBlackjackScreen();
    EXPECT_EQ(GetCash(), 100000 - 500);
}

TEST_F(BlackjackTest, TheTotalCountsOneAceAsElevenWhileItFits)
{
    struct TCase {
        std::vector<int> values;
        int total;
    };
    // Two aces are 11 + 1, and 14, 5, 14 is 11 + 5 + 1 = 17. With 14, 6, 9 an eleven would make
    // 26, so the ace drops to 1 and the total is 16. An empty hand is 0.
    const TCase cases[] = {{{14, 10, 10}, 21}, {{14, 13}, 21}, {{14, 14}, 12}, {{14, 5, 14}, 17},
                           {{11, 12, 13}, 30}, {{14, 6, 9}, 16}, {{2, 3}, 5}, {{}, 0}};
    for (const TCase& c : cases) {
        THand hand;
        for (int value : c.values) {
            auto card = std::make_shared<TCard>();
            card->Value = value;
            hand.Cards.push_back(card);
        }
        EXPECT_EQ(hand.Evaluate(), c.total);
    }
}

// Five hands played by one rule (hit below 15) from a seed.
std::vector<std::vector<int>> PlayFiveHands(uint64_t seed)
{
    // Seeding comes before the set-up, so random numbers drawn there follow from the seed too.
    SeedRnd(seed);
    SetUpCasinoGames();
    std::vector<std::vector<int>> dealt;
    GoToBlackjackScreen();
    for (int hand = 0; hand < 5; ++hand) {
        FramesUntil("blackjackscreen", [] { return gBlackjack->Stage == "ready"; });
        gBlackjack->HitButton();
        // Waits for ready as well, because a natural ends the hand without the player's turn.
        FramesUntil("blackjackscreen", [] { return gBlackjack->Stage == "hit" || gBlackjack->Stage == "ready"; });
        while (gBlackjack->Stage == "hit" && gPlayerHand->Evaluate() < 15) {
            gBlackjack->HitButton();
        }
        if (gBlackjack->Stage == "hit") gBlackjack->HoldButton();
        FramesUntil("blackjackscreen", [] { return gBlackjack->Stage == "ready"; });
        std::vector<int> values;
        for (const auto& hand : {gDealerHand, gPlayerHand}) {
            // Packs value and suit letter into one number: an ace whose suit starts with H, code
            // 72, gives 14072. The 0 after each hand keeps a card from passing unnoticed from one
            // hand to the other.
            for (const auto& card : hand->Cards) values.push_back(card->Value * 1000 + int(card->Suit[0]));
            values.push_back(0);
        }
        values.push_back(gBlackjack->WinLose);
        dealt.push_back(values);
    }
    return dealt;
}

TEST_F(BlackjackTest, TheSameSeedDealsTheSameHands)
{
    const auto first = PlayFiveHands(77);
    const int cashAfterFirst = GetCash();
    // Both runs must start from the same cash, or the final amounts could not be compared.
    SetCash(100000);
    const auto second = PlayFiveHands(77);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GetCash(), cashAfterFirst);
    EXPECT_NE(first, PlayFiveHands(78));
}

} // namespace
