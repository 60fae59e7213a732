// The incident screen's panels by the incident's type and its choices, and the contract screen's offers:
// paging, the terms asked for, a loan's length, rejecting and accepting.
#include "ClubScreensFixture.h"
#include "career/ContractOffer.h"
#include "career/Incident.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/ProgressBar.h"
#include "screens/ContractScreen.h"
#include "screens/IncidentScreen.h"
#include "shell/GadgetHandles.h"
#include "shell/WindowHome.h"

namespace {

// Builds by hand the gadgets that the incident code writes to and stores them in the global
// handles, on top of the database and person panels of the base class. Tests then set
// gCurrentIncident, display it and choose by calling ClearCurrentIncident.
class IncidentScreenTest : public ClubScreensTest {
protected:
    void SetUp() override
    {
        ClubScreensTest::SetUp();
        MakePersonPanels();
        // The incident's own gadgets, found by their paths as the incident code looks them up.
        auto incident = Panel("pan_incident", 500, 300);
        Keep(gh_pan_incident_lbl_description, CreateLabel("lbl_description", "", 0, 0, 400, 60, 0, 0, incident));
        // Holds the addresses of the handles, so the loop fills the globals themselves and not
        // copies. The buttons become btn_option1 to btn_option4, 30 pixels apart from y 70 down to
        // 160.
        vex_TButtonPtr* options[4] = {&gh_pan_incident_btn_option1, &gh_pan_incident_btn_option2,
                                      &gh_pan_incident_btn_option3, &gh_pan_incident_btn_option4};
        for (int i = 0; i < 4; ++i)
            Keep(*options[i], CreateButton("btn_option" + std::to_string(i + 1), "", 0, 70 + 30 * i, 200, 20, incident));
        auto nav = Panel(gh_navpanelincident, "navpanelincident", 800, 50);
        Keep(gh_navpanelincident_btn_incidentplay, CreateButton("btn_IncidentPlay", "", 596, 10, 64, 32, nav));
        auto relations = Panel(gh_pan_relationsall, "pan_relationsall", 250, 220);
        for (auto* bar : {&gh_pan_relationsall_prg_boss, &gh_pan_relationsall_prg_team, &gh_pan_relationsall_prg_fans,
                          &gh_pan_relationsall_prg_sponsors, &gh_pan_relationsall_prg_family,
                          &gh_pan_relationsall_prg_friends, &gh_pan_relationsall_prg_girlfriend,
                          &gh_pan_relationsall_prg_media})
            Bar(*bar, relations);
        Panel(gh_pan_finances, "pan_finances", 250, 220);
        Panel(gh_pan_sponsors, "pan_sponsors", 250, 220);
    }

    void TearDown() override
    {
        // The incident is a global, so it is let go before the base class takes down what it was
        // displayed on.
        gCurrentIncident = nullptr;
        ClubScreensTest::TearDown();
    }

    // Each inner list becomes one choice with a single outcome that carries these effects. With
    // only one outcome to a choice, the result of choosing it is certain. An empty inner list
    // gives a choice without effects.
    static TIncidentPtr MakeIncident(const std::string& type, const std::vector<std::vector<TIncidentEffect>>& choices)
    {
        auto incident = std::make_shared<TIncident>();
        incident->m_Id = 900;
        incident->m_Type = type;
        incident->m_Description = "Something happened.";
        for (size_t i = 0; i < choices.size(); ++i) {
            TIncidentChoice choice;
            choice.m_Description = "Choice " + std::to_string(i + 1);
            TIncidentOutcome outcome;
            outcome.m_OutCome = "Outcome " + std::to_string(i + 1);
            outcome.m_EffectList = choices[i];
            choice.m_OutComeList.push_back(outcome);
            incident->m_ChoiceList.push_back(choice);
        }
        return incident;
    }

    // A missing gadget counts as not shown. Only the gadget's own flag is read, not that of the
    // panel around it.
    static bool Shows(const vex_TGadgetPtr& gadget) { return gadget && gadget->gHidden == 0; }
};

TEST_F(IncidentScreenTest, TheIncidentsTypeChoosesItsPanelsAndItsChoicesTheirButtons)
{
    struct TCase {
        const char* type;
        size_t choices;
        bool health;  // health and relationships, else finances and sponsors
    };
    // All cases run on the same panels, so the order matters: "newsponsor" must hide what the two
    // before it showed, and "injury" must bring it back.
    const TCase cases[] = {{"party", 2, true}, {"newgirlfriend", 4, true}, {"newsponsor", 2, false}, {"injury", 1, true}};
    const vex_TButtonPtr options[4] = {gh_pan_incident_btn_option1, gh_pan_incident_btn_option2,
                                       gh_pan_incident_btn_option3, gh_pan_incident_btn_option4};
    for (const TCase& c : cases) {
        // Makes as many empty effect lists as the case has choices, since only their number counts
        // here.
        gCurrentIncident = MakeIncident(c.type, std::vector<std::vector<TIncidentEffect>>(c.choices));
        gCurrentIncident->DisplayIncident();
        SetUpScreen_Incident();
        // With 2 choices, buttons 0 and 1 must show and 2 and 3 must be hidden.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Shows(options[i]), i < c.choices) << c.type << " " << i;
        // Play stays hidden until a choice has been made, so the user cannot go on past an open
        // incident.
        EXPECT_FALSE(Shows(gh_navpanelincident_btn_incidentplay)) << c.type;
        EXPECT_EQ(Shows(gh_personhealth), c.health) << c.type;
        EXPECT_EQ(Shows(gh_pan_relationsall), c.health) << c.type;
        EXPECT_EQ(Shows(gh_pan_finances), !c.health) << c.type;
        EXPECT_EQ(Shows(gh_pan_sponsors), !c.health) << c.type;
        ASSERT_NE(gMyPerson, nullptr);
        EXPECT_EQ(gMyPerson->m_Id, gMyPersonId);
    }
}

TEST_F(IncidentScreenTest, AChoiceShowsItsOutcomeWithTheBarsAfterItsEffects)
{
    // Row 5 is the family's value and row 8 the media's. SetDbFloat takes the table before the
    // field, while GetDbFloat further down takes the field first.
    SetDbFloat("relations", "relationship", 50, 5);
    SetDbFloat("relations", "relationship", 30, 8);
    gCurrentIncident = MakeIncident("party", {{{"family", -12}, {"media", 20}}, {}});
    gCurrentIncident->DisplayIncident();
    SetUpScreen_Incident();
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 50);
    // Choices are numbered from 1, so this takes the first one, with family -12 and media +20.
    ClearCurrentIncident(1);
    EXPECT_EQ(gCurrentIncident, nullptr);
    EXPECT_EQ(Text(gh_pan_incident_lbl_description), "Outcome 1");
    // 50 - 12 gives 38 for the family, and 30 + 20 gives 50 for the media. The bars were on the
    // old values until the choice was made.
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 38);
    EXPECT_EQ(gh_pan_relationsall_prg_media->GetValue(), 50);
    EXPECT_FALSE(Shows(gh_pan_incident_btn_option1));
    EXPECT_TRUE(Shows(gh_navpanelincident_btn_incidentplay));
    // Pressed again with no incident: nothing happens.
    ClearCurrentIncident(1);
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 38);

    // An outcome that opens the newspaper leaves the screen as it is; the incident is forgotten all the same.
    gCurrentIncident = MakeIncident("party", {{{"family", -10}, {"newsheadline", 0}}});
    gCurrentIncident->DisplayIncident();
    SetUpScreen_Incident();
    ClearCurrentIncident(1);
    EXPECT_EQ(gCurrentIncident, nullptr);
    // The effect is stored all the same, 38 - 10 = 28, while the bar in the next check keeps the
    // 38 it last showed.
    EXPECT_FLOAT_EQ(GetDbFloat("relationship", "relations", 5), 28.0f);
    EXPECT_EQ(gh_pan_relationsall_prg_family->GetValue(), 38);
}

// Puts the whole offer panel and its navigation bar into the global handles and starts with no
// offers. Tests write rows with Store, and SetUpScreen_Contract then loads the due ones into
// gContractOfferList and shows one as gCurrentContractOffer.
class ContractScreenTest : public ClubScreensTest {
protected:
    void SetUp() override
    {
        ClubScreensTest::SetUp();
        // The choosers for wage and bonuses take their entries from these lists, so the lists must
        // be filled before a contract screen is set up.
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
        // Store inserts into the contractoffer table, so it has to be set up before any test runs.
        TContractOffer::SetUpContractOfferDatabase();
        gContractOfferList.clear();
        gCurrentContractOffer = nullptr;
    }

    void TearDown() override
    {
        // Current offer and list are both globals; they are emptied here so that no offer outlives
        // the database it came from.
        gCurrentContractOffer = nullptr;
        gContractOfferList.clear();
        ClubScreensTest::TearDown();
    }

    // An offer row of the given id from another club: 3 years at 20000 a week, or a 6-month loan.
    static int Store(int id, int loan = 0, int delay = 0)
    {
        // The values below go in by position, so a change to the table's columns must be made here
        // too. Delay and loan come last, and the 1 before them is the offer count. The length is
        // in years for a contract (3) but in months for a loan (6), which has no wage.
        const int club = OtherClub();
        gDB.Query("INSERT INTO contractoffer VALUES(" + std::to_string(id) + ", " + Me() + ", " + std::to_string(club) +
                  (loan ? ", 6, 0" : ", 3, 20000") + ", 500, 250, 100, -1, -1, -1, -1, -1, 1, " +
                  std::to_string(delay) + ", " + std::to_string(loan) + ")");
        return club;
    }
    // Picks the lowest id among the simulated clubs other than his own. The answer stays the same
    // from call to call, so tests can ask again and compare it with the club Store used. A
    // database without such a club would make stoi throw.
    static int OtherClub() { return std::stoi(Value("SELECT id FROM club WHERE id <> " + std::to_string(kMyClub) +
                                                     " AND simulate = 1 ORDER BY id LIMIT 1")); }
    // Gives 0 when no offer is current, so tests must store offers under other ids.
    static int Shown() { return gCurrentContractOffer ? gCurrentContractOffer->m_Id : 0; }
    static float Alpha(const vex_TButtonPtr& button) { return button->gAlpha; }
};

TEST_F(ContractScreenTest, OffersPageByIdAndWrapRound)
{
    // None due: home, the current person and club not cleared.
    Store(3, 0, 2);
    // The stored offer has a delay of 2 and is not yet due, so there is nothing to show.
    SetUpScreen_Contract();
    EXPECT_EQ(Shown(), 0);
    EXPECT_NE(gMyPerson, nullptr);
    EXPECT_NE(gMyClub, nullptr);

    // Offer 4 has no delay and is the only one due, as offer 3 still waits; with a single offer
    // both paging buttons are hidden.
    Store(4);
    SetUpScreen_Contract();
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(gh_navpanelcontract_btn_next->gHidden, 1);
    EXPECT_EQ(gh_navpanelcontract_btn_prev->gHidden, 1);
    ASSERT_NE(gMyClub, nullptr);
    // While an offer is shown, gMyClub is the club that made it, not the user's own.
    EXPECT_EQ(gMyClub->m_Id, OtherClub());
    EXPECT_EQ(gMyPerson->m_Id, gMyPersonId);

    // 9 is stored before 7, so paging in the order of insertion would fail the steps below.
    Store(9);
    Store(7);
    SetUpScreen_Contract();
    EXPECT_EQ(gh_navpanelcontract_btn_next->gHidden, 0);
    // The result of the search is used at once, so offer 7 must be among the due ones. Starting in
    // the middle leaves a neighbour on either side.
    gCurrentContractOffer = *std::find_if(gContractOfferList.begin(), gContractOfferList.end(),
                                          [](const TContractOfferPtr& o) { return o->m_Id == 7; });
    // From 7 forward comes 9, then the wrap to 4; back from 4 wraps to 9, and then come 7 and 4.
    // Offer 3 never appears, as it is not due.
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
    // -1 means that nothing is asked for and the club's own term stands.
    EXPECT_EQ(gh_pan_contractoffer_cmb_length->SelectedItem(), -1);
    EXPECT_EQ(gh_pan_contractoffer_cmb_wage->CountItems(), static_cast<int>(gWageList.size()));
    EXPECT_EQ(gh_pan_contractoffer_cmb_bonus3->CountItems(), static_cast<int>(gBonusList.size()));
    // UpdateContractButtons returns 0 while no term is asked for and 1 as soon as one is. Accept
    // and Negotiate follow it in opposite ways, one at full alpha and the other at half.
    EXPECT_EQ(UpdateContractButtons(), 0);
    EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_accept), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_negotiate), 0.5f);

    // Negotiate and Reset ignored while nothing is asked.
    ButtonNegotiateContract();
    // The offer count is still the 1 from Store, so no round of negotiation took place.
    EXPECT_EQ(GetDbInt("offercount", "contractoffer", 5), 1);

    // Goes through the five choosers one at a time, to show that any single term is enough to swap
    // the buttons.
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
        // The row is still there with its club, so the press on Accept had no effect.
        EXPECT_EQ(GetDbInt("clubid", "contractoffer", 5), OtherClub());
        ButtonResetContract();
        EXPECT_EQ(combo->SelectedItem(), -1);
        EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_accept), 1.0f);
    }

    // Only a wage asked for: length -1 reaches the club with the wage of the list.
    gh_pan_contractoffer_cmb_wage->SelectItem(10);
    UpdateContractButtons();
    // Negotiating clears gCurrentContractOffer, so this second pointer keeps the offer alive for
    // the check of its count.
    const TContractOfferPtr offer = gCurrentContractOffer;
    int askedWage = 0;
    // The wage asked for is read from the log, where it stands on a line that starts with "$"; the
    // digits after the sign are taken as the number. The handler writes to a local variable by
    // reference, so logging must be off again before the test ends.
    SetLogging(1, [&](const std::string& line) {
        if (line.rfind("$", 0) == 0) askedWage = std::stoi(line.substr(1));
    });
    ButtonNegotiateContract();
    SetLogging(0);
    EXPECT_EQ(askedWage, GetListIntAt(gWageList, 10));
    // The stored offer starts with a count of 1, and one round of negotiation makes it 2.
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
    // Entry 2 is the 6 months of the stored loan; the length is selected from the start, unlike in
    // a contract offer, where it is -1.
    EXPECT_EQ(gh_pan_contractoffer_cmb_length->SelectedItem(), 2);
    EXPECT_EQ(gCurrentContractOffer->m_Length, 6);
    // Nothing but the length can be chosen for a loan, so the wage chooser and Negotiate are
    // hidden.
    EXPECT_EQ(gh_pan_contractoffer_cmb_wage->gHidden, 1);
    EXPECT_EQ(gh_navpanelcontract_btn_negotiate->gHidden, 1);
    EXPECT_EQ(gh_pan_contractoffer_cmb_length->gHidden, 0);
    const std::pair<int, std::string> lengths[] = {{1, "1 " + GetLocaleText("Month")},
                                                   {3, "3 " + GetLocaleText("Months")},
                                                   {6, "6 " + GetLocaleText("Months")},
                                                   {9, "9 " + GetLocaleText("Months")},
                                                   {12, "12 " + GetLocaleText("Months")}};
    // Entries 0 to 4 stand for 1, 3, 6, 9 and 12 months. Choosing one changes the offer directly
    // and does not count as asking for a term, so the return value stays 0 and Accept stays on.
    for (int item = 0; item < 5; ++item) {
        gh_pan_contractoffer_cmb_length->SelectItem(item);
        EXPECT_EQ(UpdateContractButtons(), 0);
        EXPECT_EQ(gCurrentContractOffer->m_Length, lengths[item].first);
        EXPECT_EQ(gh_pan_contractoffer_prg_length->gText, lengths[item].second);
        EXPECT_FLOAT_EQ(Alpha(gh_navpanelcontract_btn_accept), 1.0f);
    }
    // The last due offer rejected: home, the offer gone.
    ButtonRejectContract();
    // Rejecting deletes the row as well as taking the offer off the screen.
    EXPECT_EQ(Value("SELECT count() FROM contractoffer"), "0");
    EXPECT_EQ(Shown(), 0);

    // Another loan taken for 3 months.
    const int club = Store(8, 1);
    SetUpScreen_Contract();
    gh_pan_contractoffer_cmb_length->SelectItem(1);
    // This call carries the chosen 3 months into the offer; Accept then works with the length held
    // there.
    UpdateContractButtons();
    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    ButtonAcceptContract();
    EXPECT_EQ(GetDbInt("onloanto", "person", gMyPersonId), club);
    // The person's loanlength holds the day on which the loan ends, as a day number. A month
    // counts as 30 days, so 3 months end 90 days after today.
    EXPECT_EQ(GetDbInt("loanlength", "person", gMyPersonId) - today, 90);
    EXPECT_EQ(Value("SELECT count() FROM contractoffer"), "0");
}

TEST_F(ContractScreenTest, TheClubsWithdrawalDeletesTheOfferWhateverTheButtonShows)
{
    Store(4);
    Store(5);
    SetUpScreen_Contract();
    // Dimmed to half alpha, the look of a button that is off. The withdrawal comes from the club
    // and not from a press, so it must not depend on this.
    gh_navpanelcontract_btn_reject->SetAlpha(0.5f);
    gCurrentContractOffer->ClubCancelNegotiations();
    EXPECT_EQ(Value("SELECT count() FROM contractoffer WHERE id = 4"), "0");
    // The next due offer is shown.
    EXPECT_EQ(Shown(), 5);
}

} // namespace
