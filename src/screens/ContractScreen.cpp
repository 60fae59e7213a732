// The contract screen.
#include "screens/ContractScreen.h"

#include <string>

#include "base/Localisation.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "career/Currency.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/ListSort.h"
#include "data/Nation.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "platform/Log.h"
#include "screens/ClubScreen.h"
#include "screens/FinanceScreen.h"
#include "screens/PersonScreen.h"
#include "screens/ScreenHelpers.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageTip.h"

TContractOfferPtr gCurrentContractOffer;

namespace {

constexpr int kOfferSortById = 33;
// The months a loan's length chooser offers, item by item.
constexpr int kLoanMonths[] = {1, 3, 6, 9, 12};
// An index into kLoanMonths, counted from 0, so it has to move with any change to that table.
constexpr int kLoanDefaultItem = 2;  // 6 months
constexpr int kContractYears = 5;

std::string Money(int amount) { return TCurrency::GetString(gCurrencyCode, static_cast<float>(amount)); }

std::string MonthsText(int months)
{
    return months == 1 ? "1 " + GetLocaleText("Month") : std::to_string(months) + " " + GetLocaleText("Months");
}

std::string YearsText(int years)
{
    return std::to_string(years) + " " + GetLocaleText(years > 1 ? "Years" : "Year");
}

void SetText(const vex_TProgressBarPtr& box, const std::string& text)
{
    if (box) box->SetText(text);
}

void SetText(const vex_TLabelPtr& label, const std::string& text)
{
    if (label) label->SetText(text);
}

void SetAlpha(const vex_TButtonPtr& button, float alpha)
{
    if (button) button->SetAlpha(alpha);
}

bool HasSelection(const vex_TComboBoxPtr& combo) { return combo && combo->SelectedItem() >= 0; }

// The item index doubles as the index into amounts. ChosenAmount relies on this to turn the
// selected item back into money, so the list must not change between filling and reading.
void FillAmounts(const vex_TComboBoxPtr& combo, const std::vector<std::string>& amounts)
{
    if (!combo) return;
    combo->ClearItems();
    for (size_t i = 0; i < amounts.size(); ++i)
        combo->AddItem(Money(GetListIntAt(amounts, static_cast<int>(i))), static_cast<int>(i), {}, nullptr);
}

// The chooser's amount of the list, or the value kept when nothing is chosen.
int ChosenAmount(const vex_TComboBoxPtr& combo, const std::vector<std::string>& amounts, int kept)
{
    if (!HasSelection(combo)) return kept;
    return GetListIntAt(amounts, combo->SelectedItem());
}

// The due offer after (ahead) or before the shown one in id order, wrapping round.
int PageContractOffer(bool ahead)
{
    if (gContractOfferList.empty()) return GoToHomeScreen();
    // Runs first so that terms picked for the shown offer are not carried over to the next one.
    ButtonResetContract();
    gOfferSortMode = kOfferSortById;
    SortList(gContractOfferList, [](const TContractOfferPtr& a, const TContractOfferPtr& b) { return a->Compare(*b); },
             ahead);
    const int current = gCurrentContractOffer ? gCurrentContractOffer->m_Id : 0;
    // The front of the list is the wrap-round answer when no id lies beyond the current one. With
    // ids 3, 7 and 9 and 7 on show, next finds 9, and from 9 it falls back to 3. Previous sorts
    // the other way, 9, 7, 3, so from 7 it finds 3 and from 3 it falls back to 9.
    TContractOfferPtr picked = gContractOfferList.front();
    for (const TContractOfferPtr& offer : gContractOfferList)
        if (ahead ? offer->m_Id > current : offer->m_Id < current) {
            picked = offer;
            break;
        }
    gCurrentContractOffer = picked;
    return OpenOfferPerson();
}

} // namespace

int SetUpScreen_Contract()
{
    WriteLog("SetUpScreen_Contract");
    SetGuiScreen(std::string("contractscreen"), 1);
    UpdateMenuBar();
    const int due = TContractOffer::SelectContracts(0, 1);
    // Rows without a club are counted but not listed.
    if (due == 0 || gContractOfferList.empty()) {
        // Cleared so that a later button press finds no offer to act on.
        gCurrentContractOffer = nullptr;
        return GoToHomeScreen();
    }
    // OpenOfferPerson sets both again from the offer; until then no earlier person or club stays
    // current.
    gMyPerson = nullptr;
    gMyClub = nullptr;
    ShowIf(gh_navpanelcontract_btn_prev, due > 1);
    ShowIf(gh_navpanelcontract_btn_next, due > 1);
    gCurrentContractOffer = gContractOfferList.front();
    OpenOfferPerson();
    TMessageTip::DoTip("CMESSAGETIP_CONTRACT");
    return 0;
}

// The order matters. The person and club are set first because the club profile's league table
// reads gMyClub, not the argument. The choosers come after the offer's texts because filling them
// ends in UpdateContractButtons, which for a loan overwrites the length text with the preset one.
int OpenOfferPerson()
{
    WriteLog("OpenOfferPerson");
    const TContractOfferPtr offer = gCurrentContractOffer;
    if (!offer) return 0;
    gMyPerson = SelectPerson(offer->m_PlayerId, 0, 0);
    gMyClub = SelectClub(offer->m_ClubId, 0, 0);
    SetUpPanel_PersonContract(gMyPerson);
    SetUpPanel_ClubProfile(gMyClub);
    UpdateFinancesPanel();
    ShowContractOffer();
    FillContractChoosers();
    return 0;
}

// Fills all texts as for a contract, then corrects the title and length for a loan. m_Length
// counts years in a contract but months in a loan, so a value of 3 reads 3 Years or 3 Months.
int ShowContractOffer()
{
    const TContractOfferPtr offer = gCurrentContractOffer;
    if (!offer) return 0;
    ShowIf(gh_navpanelcontract_btn_negotiate, true);
    SetText(gh_pan_contractoffer_lbl_title, GetLocaleText("Contract Offer"));
    SetText(gh_pan_contractoffer_prg_name, GetClubName(offer->m_ClubId, 0));
    SetText(gh_pan_contractoffer_prg_length, YearsText(offer->m_Length));
    SetText(gh_pan_contractoffer_prg_wage, Money(offer->m_Wage) + " (" + GetLocaleText("Week") + ")");
    SetText(gh_pan_contractoffer_prg_bonus1, Money(offer->m_Bonus_Goal));
    SetText(gh_pan_contractoffer_prg_bonus2, Money(offer->m_Bonus_Assist));
    SetText(gh_pan_contractoffer_prg_bonus3, Money(offer->m_Bonus_CleanSheet));
    SetText(gh_pan_contractoffer_lbl_nation,
            "(" + TNation::GetNationNameFromId(GetDbInt("nation", "club", offer->m_ClubId), 0) + ")");
    const bool contract = offer->m_Loan == 0;
    if (!contract) {
        SetText(gh_pan_contractoffer_lbl_title, GetLocaleText("Loan Offer"));
        SetText(gh_pan_contractoffer_prg_length, MonthsText(offer->m_Length));
    }
    ShowIf(gh_pan_contractoffer_lbl_wage, contract);
    ShowIf(gh_pan_contractoffer_prg_wage, contract);
    ShowIf(gh_pan_contractoffer_cmb_wage, contract);
    ShowIf(gh_pan_contractoffer_lbl_bonus1, contract);
    ShowIf(gh_pan_contractoffer_prg_bonus1, contract);
    ShowIf(gh_pan_contractoffer_cmb_bonus1, contract);
    ShowIf(gh_pan_contractoffer_lbl_bonus2, contract);
    ShowIf(gh_pan_contractoffer_prg_bonus2, contract);
    ShowIf(gh_pan_contractoffer_cmb_bonus2, contract);
    ShowIf(gh_pan_contractoffer_lbl_bonus3, contract);
    ShowIf(gh_pan_contractoffer_prg_bonus3, contract);
    ShowIf(gh_pan_contractoffer_cmb_bonus3, contract);
    ShowIf(gh_pan_contractoffer_btn_reset, contract);
    // Overrides the button shown at the top: a loan has no terms to negotiate, and its length is
    // chosen directly.
    ShowIf(gh_navpanelcontract_btn_negotiate, contract);
    ShowIf(gh_pan_contractoffer_cmb_length, true);
    return 0;
}

int FillContractChoosers()
{
    const TContractOfferPtr offer = gCurrentContractOffer;
    if (const auto& length = gh_pan_contractoffer_cmb_length) {
        length->ClearItems();
        if (offer && offer->m_Loan != 0) {
            for (int i = 0; i < 5; ++i) length->AddItem(MonthsText(kLoanMonths[i]), i, {}, nullptr);
            length->SelectItem(kLoanDefaultItem);
        } else {
            // Item 0 is one year, so index plus 1 is the number of years; ButtonNegotiateContract
            // counts on it.
            for (int years = 1; years <= kContractYears; ++years)
                length->AddItem(YearsText(years), years - 1, {}, nullptr);
        }
    }
    FillAmounts(gh_pan_contractoffer_cmb_wage, gWageList);
    for (const auto& bonus :
         {gh_pan_contractoffer_cmb_bonus1, gh_pan_contractoffer_cmb_bonus2, gh_pan_contractoffer_cmb_bonus3})
        FillAmounts(bonus, gBonusList);
    DrainGuiEvents();
    // Runs after the refill, when the old selections are gone, so the buttons match the new state
    // of the choosers.
    UpdateContractButtons();
    return 0;
}

// Begins with the state for nothing asked, Accept at full alpha and the other two dimmed, and a
// chosen contract term flips all three through ask. So the user either accepts the offer as it
// stands or negotiates, not both.
int UpdateContractButtons()
{
    SetAlpha(gh_pan_contractoffer_btn_reset, 0.5f);
    SetAlpha(gh_navpanelcontract_btn_negotiate, 0.5f);
    SetAlpha(gh_navpanelcontract_btn_accept, 1.0f);
    int asked = 0;
    const auto ask = [&asked] {
        SetAlpha(gh_pan_contractoffer_btn_reset, 1.0f);
        SetAlpha(gh_navpanelcontract_btn_negotiate, 1.0f);
        SetAlpha(gh_navpanelcontract_btn_accept, 0.5f);
        asked = 1;
    };
    const TContractOfferPtr offer = gCurrentContractOffer;
    const auto& length = gh_pan_contractoffer_cmb_length;
    if (offer && offer->m_Loan != 0) {
        // A loan's length goes straight into the offer without calling ask, so Accept stays
        // enabled: item 3 makes it 9 months. The test against 5 keeps the index inside
        // kLoanMonths.
        if (HasSelection(length) && length->SelectedItem() < 5) {
            offer->m_Length = kLoanMonths[length->SelectedItem()];
            SetText(gh_pan_contractoffer_prg_length, MonthsText(offer->m_Length));
        }
    } else if (HasSelection(length)) {
        ask();
    }
    for (const auto& combo : {gh_pan_contractoffer_cmb_wage, gh_pan_contractoffer_cmb_bonus1,
                              gh_pan_contractoffer_cmb_bonus2, gh_pan_contractoffer_cmb_bonus3})
        if (HasSelection(combo)) ask();
    return asked;
}

int ButtonResetContract()
{
    // Refilling is what clears the chosen terms. With nothing asked the button is dimmed and the
    // choosers are left as they are.
    if (IsEnabled(gh_pan_contractoffer_btn_reset)) FillContractChoosers();
    return 0;
}

int ButtonNegotiateContract()
{
    WriteLog("ButtonNegotiateContract");
    const TContractOfferPtr offer = gCurrentContractOffer;
    if (!offer || !IsEnabled(gh_navpanelcontract_btn_negotiate)) return 0;
    const auto& length = gh_pan_contractoffer_cmb_length;
    // No chosen length is marked by -1, while an unchosen wage or bonus keeps the value the offer
    // already has. Item 2 means 3 years.
    offer->m_NegLength = HasSelection(length) ? length->SelectedItem() + 1 : -1;
    if (HasSelection(gh_pan_contractoffer_cmb_wage)) {
        offer->m_NegWage = ChosenAmount(gh_pan_contractoffer_cmb_wage, gWageList, offer->m_NegWage);
        WriteLog("$" + std::to_string(offer->m_NegWage));
    }
    offer->m_NegBonus_Goal = ChosenAmount(gh_pan_contractoffer_cmb_bonus1, gBonusList, offer->m_NegBonus_Goal);
    offer->m_NegBonus_Assist = ChosenAmount(gh_pan_contractoffer_cmb_bonus2, gBonusList, offer->m_NegBonus_Assist);
    offer->m_NegBonus_CleanSheet =
        ChosenAmount(gh_pan_contractoffer_cmb_bonus3, gBonusList, offer->m_NegBonus_CleanSheet);
    // Has to follow the reads above, since refilling the choosers loses the selections.
    ButtonResetContract();
    offer->Negotiate();
    // The negotiated offer waits for the club's answer: the next due offer, or home.
    SetUpScreen_Contract();
    return 0;
}

int ButtonRejectContract()
{
    WriteLog("ButtonRejectContract");
    if (const TContractOfferPtr offer = gCurrentContractOffer) {
        // The local pointer keeps the offer alive after the global is cleared, so it can still be
        // deleted.
        gCurrentContractOffer = nullptr;
        offer->DeleteContractOffer();
    }
    // The list may still hold the deleted offer. SetUpScreen_Contract selects the due offers anew
    // and goes home itself when none is left.
    if (!gContractOfferList.empty()) return SetUpScreen_Contract();
    return GoToHomeScreen();
}

int ButtonAcceptContract()
{
    WriteLog("ButtonAcceptContract");
    if (!IsEnabled(gh_navpanelcontract_btn_accept)) return 0;
    if (const TContractOfferPtr offer = gCurrentContractOffer) {
        gCurrentContractOffer = nullptr;
        offer->AcceptOffer();
    }
    // Unlike a rejection, accepting leads home without looking for further offers.
    return GoToHomeScreen();
}

int PreviousContractOffer() { return PageContractOffer(false); }

int NextContractOffer() { return PageContractOffer(true); }
