// The contract screen's offers: paging, the terms asked for, a loan's length, rejecting, accepting and the
// club's withdrawal.
#include "ClubScreensFixture.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "career/ContractOffer.h"
#include "career/Currency.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "screens/ContractScreen.h"
#include "shell/GadgetHandles.h"
#include "shell/WindowHome.h"

namespace {

// Builds the offer panel and its navigation bar by hand, puts offer rows into the database and
// checks what the contract screen makes of them. A test stores its rows with Store() and then
// calls SetUpScreen_Contract(), which fills the offer list and chooses the current offer; after
// storing more rows it sets the screen up again. It then selects items in the choosers, calls
// UpdateContractButtons() and presses a button by calling its handler directly. Results are read
// from the database, from the global gadget handles and from gCurrentContractOffer.
class ContractScreenTest : public ClubScreensTest {
protected:
    // The gadgets come after the base fixture, the wage lists and the club screen. The screen
    // functions reach them through the global gh_ handles, so a gadget that a tested function uses
    // has to be made here first.
    void SetUp() override
    {
        ClubScreensTest::SetUp();
        SetUpWageLists();
        MakeClubScreen();
        auto offer = Panel("pan_contractoffer", 400, 300);
        Label(gh_pan_contractoffer_lbl_title, offer);
        Label(gh_pan_contractoffer_lbl_nation, offer);
        for (auto* bar : {&gh_pan_contractoffer_prg_name, &gh_pan_contractoffer_prg_length, &gh_pan_contractoffer_prg_wage,
                          &gh_pan_contractoffer_prg_bonus1, &gh_pan_contractoffer_prg_bonus2,
                          &gh_pan_contractoffer_prg_bonus3})
            Bar(*bar, offer);
        for (auto* label : {&gh_pan_contractoffer_lbl_length, &gh_pan_contractoffer_lbl_wage,
                            &gh_pan_contractoffer_lbl_bonus1, &gh_pan_contractoffer_lbl_bonus2,
                            &gh_pan_contractoffer_lbl_bonus3})
            Label(*label, offer);
        for (auto* combo : {&gh_pan_contractoffer_cmb_length, &gh_pan_contractoffer_cmb_wage,
                            &gh_pan_contractoffer_cmb_bonus1, &gh_pan_contractoffer_cmb_bonus2,
                            &gh_pan_contractoffer_cmb_bonus3})
            Combo(*combo, offer);
        Button(gh_pan_contractoffer_btn_reset, offer);
        auto nav = Panel(gh_navpanelcontract, "navpanelcontract", 800, 50);
        for (auto* button : {&gh_navpanelcontract_btn_reject, &gh_navpanelcontract_btn_negotiate,
                             &gh_navpanelcontract_btn_accept, &gh_navpanelcontract_btn_exit,
                             &gh_navpanelcontract_btn_prev, &gh_navpanelcontract_btn_next})
            Button(*button, nav);
        TContractOffer::SetUpContractOfferDatabase();
        // Both are globals that outlive a test, so an offer left by an earlier test would
        // otherwise be paged through in the next one.
        gContractOfferList.clear();
        gCurrentContractOffer = nullptr;
    }

    void TearDown() override
    {
        // The current offer and the list are let go before the base fixture is taken down, the
        // reverse of the order in SetUp().
        gCurrentContractOffer = nullptr;
        gContractOfferList.clear();
        ClubScreensTest::TearDown();
    }

    // An offer row of the given id from another club: 3 years at 20000 a week, or a 6-month loan.
    static int Store(int id, int loan = 0, int delay = 0)
    {
        const int club = OtherClub();
        // The INSERT names no columns, so the values must follow the order of the table. After the
        // five -1 values come the offer count of 1, the delay and the loan flag. A delay above 0
        // keeps the offer off the screen, as with Store(3, 0, 2).
        gDB.Query("INSERT INTO contractoffer VALUES(" + std::to_string(id) + ", " + Me() + ", " + std::to_string(club) +
                  (loan ? ", 6, 0" : ", 3, 20000") + ", 500, 250, 100, -1, -1, -1, -1, -1, 1, " +
                  std::to_string(delay) + ", " + std::to_string(loan) + ")");
        return club;
    }
    // The lowest id among the simulated clubs other than his own. The ORDER BY makes repeated
    // calls give the same club, so a test can call this again to check what Store() wrote.
    static int OtherClub() { return std::stoi(Value("SELECT id FROM club WHERE id <> " + std::to_string(kMyClub) +
                                                     " AND simulate = 1 ORDER BY id LIMIT 1")); }
    // 0 stands for no current offer, so a test must not store an offer with id 0.
    static int Shown() { return gCurrentContractOffer ? gCurrentContractOffer->m_Id : 0; }
    static float Alpha(const vex_TButtonPtr& button) { return button->gAlpha; }
};

// Offer 3 stays in the table with its delay of 2 throughout, so the paging below also shows that a
// waiting offer is passed over.
TEST_F(ContractScreenTest, OffersPageByIdAndWrapRound)
{
    // None due: home, the current person and club not cleared.
    Store(3, 0, 2);
    SetUpScreen_Contract();
    EXPECT_EQ(Shown(), 0);
    EXPECT_NE(gMyPerson, nullptr);
    EXPECT_NE(gMyClub, nullptr);

    Store(4);
    SetUpScreen_Contract();
    EXPECT_EQ(Shown(), 4);
    // One due offer leaves nothing to page to, so both arrows are hidden; they return once 7 and 9
    // are due as well.
    EXPECT_EQ(gh_navpanelcontract_btn_next->gHidden, 1);
    EXPECT_EQ(gh_navpanelcontract_btn_prev->gHidden, 1);
    ASSERT_NE(gMyClub, nullptr);
    EXPECT_EQ(gMyClub->m_Id, OtherClub());
    EXPECT_EQ(gMyPerson->m_Id, gMyPersonId);

    // Stored as 9 before 7 on purpose: the paging has to follow the ids and not the order of
    // insertion.
    Store(9);
    Store(7);
    SetUpScreen_Contract();
    EXPECT_EQ(gh_navpanelcontract_btn_next->gHidden, 0);
    gCurrentContractOffer = *std::find_if(gContractOfferList.begin(), gContractOfferList.end(),
                                          [](const TContractOfferPtr& o) { return o->m_Id == 7; });
    // The due offers are 4, 7 and 9, and the walk starts at 7. Next gives 9 and then wraps to 4;
    // previous wraps back to 9, then gives 7 and 4.
    const std::pair<bool, int> steps[] = {{true, 9}, {true, 4}, {false, 9}, {false, 7}, {false, 4}};
    for (const auto& [next, expected] : steps) {
        if (next) NextContractOffer();
        else PreviousContractOffer();
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(ContractScreenTest, AskingForTermsSwapsAcceptForNegotiate)
{
    Store(5);
    SetUpScreen_Contract();
    EXPECT_EQ(gh_pan_contractoffer_lbl_title->GetText(), GetLocaleText("Contract Offer"));
    EXPECT_EQ(gh_pan_contractoffer_prg_length->gText, "3 " + GetLocaleText("Years"));
    EXPECT_EQ(gh_pan_contractoffer_prg_wage->gText,
              TCurrency::GetString(gCurrencyCode, 20000) + " (" + GetLocaleText("Week") + ")");
    EXPECT_EQ(gh_pan_contractoffer_cmb_length->CountItems(), 5);
    EXPECT_EQ(gh_pan_contractoffer_cmb_length->SelectedItem(), -1);
    EXPECT_EQ(gh_pan_contractoffer_cmb_wage->CountItems(), static_cast<int>(gWageList.size()));
    EXPECT_EQ(gh_pan_contractoffer_cmb_bonus3->CountItems(), static_cast<int>(gBonusList.size()));
    // UpdateContractButtons() gives 0 while no term is asked for and 1 once one is. An alpha of 1
    // marks a button that can be used and 0.5 one that is off.
    EXPECT_EQ(UpdateContractButtons(), 0);
    EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_accept), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_negotiate), 0.5f);

    // Negotiate and Reset ignored while nothing is asked.
    ButtonNegotiateContract();
    // The count is still the 1 that Store() wrote, so the press on the dimmed button was not taken
    // as a round of negotiation.
    EXPECT_EQ(GetDbInt("offercount", "contractoffer", 5), 1);

    // Each of the five choosers is tried alone, so that any single one is enough to swap the
    // buttons. Resetting at the end of a round puts the selection back to -1 for the next.
    for (const auto& combo : {gh_pan_contractoffer_cmb_length, gh_pan_contractoffer_cmb_wage,
                              gh_pan_contractoffer_cmb_bonus1, gh_pan_contractoffer_cmb_bonus2,
                              gh_pan_contractoffer_cmb_bonus3}) {
        FillContractChoosers();
        combo->SelectItem(2);
        EXPECT_EQ(UpdateContractButtons(), 1);
        EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_accept), 0.5f);
        EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_negotiate), 1.0f);
        EXPECT_FLOAT_EQ(Alpha(gh_pan_contractoffer_btn_reset), 1.0f);
        // Accept is off while a term is asked for.
        ButtonAcceptContract();
        // The row still being there with its club shows that the offer was not taken up.
        EXPECT_EQ(GetDbInt("clubid", "contractoffer", 5), OtherClub());
        ButtonResetContract();
        EXPECT_EQ(combo->SelectedItem(), -1);
        EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_accept), 1.0f);
    }

    // Only a wage asked for: length -1 reaches the club with the wage of the list.
    gh_pan_contractoffer_cmb_wage->SelectItem(10);
    UpdateContractButtons();
    // Negotiating takes the offer off the screen and leaves gCurrentContractOffer null, so a
    // pointer is kept here to read the offer count afterwards.
    const TContractOfferPtr offer = gCurrentContractOffer;
    int askedWage = 0;
    // The asked wage is caught from the log: a line that starts with a dollar sign has the amount
    // right behind it. The callback writes to the local askedWage, so logging is switched off
    // again before the test ends.
    SetLogging(1, [&](const std::string& line) {
        if (line.rfind("$", 0) == 0) askedWage = std::stoi(line.substr(1));
    });
    ButtonNegotiateContract();
    SetLogging(0);
    EXPECT_EQ(askedWage, GetListIntAt(gWageList, 10));
    EXPECT_EQ(offer->m_OfferCount, 2);
    // The offer is negotiated: its length stays, it waits two days and leaves the screen.
    EXPECT_EQ(GetDbInt("length", "contractoffer", 5), 3);
    EXPECT_EQ(GetDbInt("delay", "contractoffer", 5), 2);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ContractScreenTest, ALoanIsAcceptedOrRejectedAtTheLengthChosen)
{
    Store(6, 1);
    SetUpScreen_Contract();
    EXPECT_EQ(gh_pan_contractoffer_lbl_title->GetText(), GetLocaleText("Loan Offer"));
    // The choices are 1, 3, 6, 9 and 12 months, so the 6 months of the stored loan select item 2.
    EXPECT_EQ(gh_pan_contractoffer_cmb_length->SelectedItem(), 2);
    EXPECT_EQ(gCurrentContractOffer->m_Length, 6);
    EXPECT_EQ(gh_pan_contractoffer_cmb_wage->gHidden, 1);
    EXPECT_EQ(gh_navpanelcontract_btn_negotiate->gHidden, 1);
    EXPECT_EQ(gh_pan_contractoffer_cmb_length->gHidden, 0);
    const std::pair<int, std::string> lengths[] = {{1, "1 " + GetLocaleText("Month")},
                                                   {3, "3 " + GetLocaleText("Months")},
                                                   {6, "6 " + GetLocaleText("Months")},
                                                   {9, "9 " + GetLocaleText("Months")},
                                                   {12, "12 " + GetLocaleText("Months")}};
    for (int item = 0; item < 5; ++item) {
        gh_pan_contractoffer_cmb_length->SelectItem(item);
        // For a loan the chosen length goes straight into the offer and is no term to negotiate.
        // The result therefore stays 0 and Accept stays on, unlike with a contract.
        EXPECT_EQ(UpdateContractButtons(), 0);
        EXPECT_EQ(gCurrentContractOffer->m_Length, lengths[item].first);
        EXPECT_EQ(gh_pan_contractoffer_prg_length->gText, lengths[item].second);
        EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_accept), 1.0f);
    }
    // The last due offer rejected: home, the offer gone.
    ButtonRejectContract();
    EXPECT_EQ(Value("SELECT count() FROM contractoffer"), "0");
    EXPECT_EQ(Shown(), 0);

    // Another loan taken for 3 months.
    const int club = Store(8, 1);
    SetUpScreen_Contract();
    gh_pan_contractoffer_cmb_length->SelectItem(1);
    UpdateContractButtons();
    // loanlength holds a day number and not a number of months, so today's Julian day is taken off
    // it. The 3 months chosen come to 90 days.
    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    ButtonAcceptContract();
    EXPECT_EQ(GetDbInt("onloanto", "person", gMyPersonId), club);
    EXPECT_EQ(GetDbInt("loanlength", "person", gMyPersonId) - today, 90);
    EXPECT_EQ(Value("SELECT count() FROM contractoffer"), "0");
}

TEST_F(ContractScreenTest, TheClubsWithdrawalDeletesTheOfferWhateverTheButtonShows)
{
    Store(4);
    Store(5);
    SetUpScreen_Contract();
    // Dimmed by hand to the alpha that marks a button as off, to show that the club's withdrawal
    // does not depend on it.
    gh_navpanelcontract_btn_reject->SetAlpha(0.5f);
    gCurrentContractOffer->ClubCancelNegotiations();
    EXPECT_EQ(Value("SELECT count() FROM contractoffer WHERE id = 4"), "0");
    // The next due offer is shown.
    EXPECT_EQ(Shown(), 5);
}

} // namespace
