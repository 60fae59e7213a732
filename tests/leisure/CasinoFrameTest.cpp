// The casino's shared rules: stakes taken only with free time and cash, the habit's factor by the stake to
// the cash left, the stake choosers, the seven buttons hidden while a game runs, and payouts.
#include <gtest/gtest.h>

#include "CasinoFixture.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "leisure/Winnings.h"

namespace {

// Tries the money and free-time rules that the casino's games share, calling them directly without
// playing a game. Tests put cash, free hours and the gambling habit into the player's database
// rows, call a rule and read the rows back. StartGamble takes the stake before play,
// UpdateGamblingAfterGame spends the hours and raises the habit afterwards, and PayOutWinnings
// adds a win. The career lasts for the whole suite, but the fixture resets cash, hours and habit
// before each test.
TEST_F(CasinoTest, AStakeNeedsAnHourOfFreeTimeAndTheCash)
{
    struct TCase {
        float freeTime;
        int cash;
        int stake;
        int started;
        int cashAfter;
        const char* message;
    };
    // Both limits are met by equality: 1.0 hour starts where 0.99 does not, and 100 cash covers a
    // stake of 100 and leaves 0. A stake of 0 starts even with no cash.
    const TCase cases[] = {
        {0.99f, 1000, 100, 0, 1000, "CMESSAGE_NOFREETIME"},
        {1.0f, 1000, 100, 1, 900, ""},
        {5.0f, 99, 100, 0, 99, "CMESSAGE_NOFUNDS"},
        {5.0f, 100, 100, 1, 0, ""},
        {5.0f, 0, 0, 1, 0, ""},
    };
    for (const TCase& c : cases) {
        SetFreeTime(c.freeTime);
        SetCash(c.cash);
        // The key stays until it is forgotten, so without this the second row would still see the
        // first row's CMESSAGE_NOFREETIME.
        ForgetLastMessageKey();
        EXPECT_EQ(StartGamble(c.stake), c.started) << c.freeTime << " " << c.cash;
        EXPECT_EQ(GetCash(), c.cashAfter) << c.freeTime << " " << c.cash;
        EXPECT_EQ(LastMessageKey(), c.message) << c.freeTime << " " << c.cash;
        // Free time is spent only after the game.
        EXPECT_FLOAT_EQ(FreeTime(), c.freeTime);
    }
}

TEST_F(CasinoTest, TheHabitRisesByTheHoursTimesTheStakeToCashFactor)
{
    struct TCase {
        int cash;
        int stake;
        float hours;
        float rise;
    };
    // The rise is hours times a factor chosen by stake over cash: 1 below the whole cash, 5 from
    // there, 10 at twice, 20 at five times. No cash counts as the top factor even for a zero
    // stake, so 0.35 hours gives 0.35 * 20 = 7.
    const TCase cases[] = {
        {1000, 999, 1.0f, 1}, {1000, 1000, 1.0f, 5}, {1000, 1999, 1.0f, 5}, {1000, 2000, 1.0f, 10},
        {1000, 5000, 1.0f, 20}, {0, 50, 1.0f, 20}, {0, 0, 0.35f, 7}, {1000, 100, 0.35f, 0.35f},
    };
    for (const TCase& c : cases) {
        SetCash(c.cash);
        SetFreeTime(10);
        SetDbFloat("personhealth", "gambling", 50, gMyPersonId);
        UpdateGamblingAfterGame(c.hours, c.stake);
        EXPECT_NEAR(Habit(), 50 + c.rise, 1e-4) << c.cash << " " << c.stake;
        EXPECT_NEAR(FreeTime(), 10 - c.hours, 1e-4);
    }
    // Both stay within 0 and 100.
    SetFreeTime(0.2f);
    SetDbFloat("personhealth", "gambling", 95, gMyPersonId);
    // The last row set cash to 1000, so the factor is 20 and 95 + 20 stops at 100, while 0.2 - 1.0
    // hours stops at 0.
    UpdateGamblingAfterGame(1.0f, 100000);
    EXPECT_FLOAT_EQ(FreeTime(), 0);
    EXPECT_FLOAT_EQ(Habit(), 100);
}

TEST_F(CasinoTest, TheChoosersListTheNineStakesAndStartAtTheFirst)
{
    for (const auto& chooser : {gh_blackjackcontrolspanel_cmb_betamount, gh_roulettecontrolspanel_cmb_betamount,
                                gh_slotmachinecontrolspanel_cmb_betamount}) {
        ASSERT_TRUE(chooser);
        // Moved off the first stake, so that the later check for index 0 proves the refill resets
        // the selection.
        Choose(chooser, 4);
    }
    SetUpCasinoBetCombos();
    // Refilling must leave no selection event in the queue, or it would be handled as a choice by
    // the player.
    EXPECT_EQ(PollGuiEvent(), 0);
    for (const auto& chooser : {gh_blackjackcontrolspanel_cmb_betamount, gh_roulettecontrolspanel_cmb_betamount,
                                gh_slotmachinecontrolspanel_cmb_betamount}) {
        EXPECT_EQ(chooser->CountItems(), 9);
        EXPECT_EQ(chooser->SelectedItem(), 0);
        EXPECT_EQ(chooser->GetText(8), TCurrency::GetString(gCurrencyCode, 10000));
        EXPECT_EQ(SelectedCasinoStake(chooser), 50);
    }
    EXPECT_EQ(CasinoStakeAt(6), 2500);
    EXPECT_EQ(CasinoStakeAt(9), -1);
    EXPECT_EQ(CasinoStakeAt(-1), -1);
}

TEST_F(CasinoTest, TheSevenButtonsHideWhileAGameRuns)
{
    const vex_TGadgetPtr buttons[] = {gh_titlepanel_btn_options, gh_titlepanel_btn_help, gh_titlepanel_btn_quit,
                                      gh_casinonavpanel_btn_casinohome, gh_casinonavpanel_btn_blackjack,
                                      gh_casinonavpanel_btn_roulette, gh_casinonavpanel_btn_slots};
    // Despite the name, a non-zero argument hides the buttons and 0 shows them.
    SetCasinoButtonsEnabled(1);
    for (const auto& button : buttons) EXPECT_EQ(button->gHidden, 1) << button->gName;
    SetCasinoButtonsEnabled(7);
    for (const auto& button : buttons) EXPECT_EQ(button->gHidden, 1) << button->gName;
    SetCasinoButtonsEnabled(0);
    for (const auto& button : buttons) EXPECT_EQ(button->gHidden, 0) << button->gName;
}

TEST_F(CasinoTest, WinningsArePaidWithAFloatingAmountAtTheCashBar)
{
    SetCash(300);
    PayOutWinnings(1200, -1, -1);
    EXPECT_EQ(GetCash(), 1500);
    ASSERT_EQ(TScreenMessage::Messages().size(), 1u);
    const auto& message = *TScreenMessage::Messages().front();
    EXPECT_EQ(message.message, "+" + TCurrency::GetString(gCurrencyCode, 1200));
    // With -1 for both coordinates the message starts at the right end of the title panel's bar;
    // the second payout gives its own x.
    EXPECT_EQ(message.x, int(float(gh_titlepanel_prg_title->AbsoluteX()) + gh_titlepanel_prg_title->gW));
    EXPECT_EQ(message.direction, 1);
    PayOutWinnings(50, 100, 200);
    EXPECT_EQ(GetCash(), 1550);
    EXPECT_EQ(TScreenMessage::Messages().back()->x, 100);
}

TEST_F(CasinoTest, TheLobbyFillsTheChoosersAndHidesTheSearchButton)
{
    GoToCasinoScreen();
    EXPECT_EQ(CurrentScreenName(), "casinoscreen");
    EXPECT_EQ(gh_titlepanel_btn_search->gHidden, 1);
    // The fixture has already filled the choosers, so a count of 9 also shows that the stakes are
    // not added twice.
    EXPECT_EQ(gh_roulettecontrolspanel_cmb_betamount->CountItems(), 9);
    GoToRouletteScreen();
    EXPECT_EQ(CurrentScreenName(), "roulettescreen");
    GoToSlotMachineScreen(0);
    EXPECT_EQ(CurrentScreenName(), "slotmachinescreen");
    GoToBlackjackScreen();
    EXPECT_EQ(CurrentScreenName(), "blackjackscreen");
}

} // namespace
