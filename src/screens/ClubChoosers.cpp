/*
 * Fills the title panel's nation, division and club choosers as a cascade and carries out the
 * user's requests from the action chooser. Each update reads the row selected one level up,
 * refills its own chooser, picks a row and calls the next, until ClubComboSelected sets gMyClub
 * and redraws the open screen. Each of these choosers has an id list whose index must match its
 * rows. gMyClub is the club being looked at, gMyClubId the one the user plays for. The action
 * items are built from the database, and ButtonPlayerRequest acts on their row number alone, so
 * the two must keep the same order.
 */
#include "screens/ClubChoosers.h"

#include <sqlite3.h>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/MoneyHelpers.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/NewsItem.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/Nation.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/ComboBox.h"
#include "gui/GuiManager.h"
#include "platform/Log.h"
#include "screens/CareerHistory.h"
#include "screens/ClubScreen.h"
#include "screens/PersonScreen.h"
#include "screens/Relations.h"
#include "screens/ScreenGadgets.h"
#include "screens/ScreenHelpers.h"
#include "screens/ScreenServices.h"
#include "shell/ScreenSwitching.h"


namespace {

std::string Str(int v) { return std::to_string(v); }

int SelectedIndex(const vex_TComboBoxPtr& combo) { return combo ? combo->SelectedItem() : 0; }

void Clear(const vex_TComboBoxPtr& combo)
{
    if (combo) combo->ClearItems();
    DrainGuiEvents();
}

void Add(const vex_TComboBoxPtr& combo, std::vector<std::string>& ids, const std::string& text, int id)
{
    // The id is stored even without a combo, and for each row added, so row n of the combo is
    // entry n of ids. Only the shown text is cut to 16 characters.
    ids.push_back(Str(id));
    if (combo) combo->AddItem(LeftCharacters(text, 16), id, {}, nullptr);
}

void Select(const vex_TComboBoxPtr& combo, int index)
{
    if (combo) combo->SelectItem(index);
}

int IndexOf(const std::vector<std::string>& ids, int id)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (GetListIntAt(ids, int(i)) == id) return int(i);
    // An id that is not in the list falls back to row 0, the first entry, and so does an empty
    // list.
    return 0;
}

int Resting() { return GetDbInt("resting", "gamedata", 1); }
// As the action list reads it: 1 on the transfer list, 2 on the loan list, 3 out on loan, 4 no
// listing action offered, anything else not listed.
int TransferListed() { return GetDbInt("transferlisted", "personcontract", gMyPersonId); }
float Boss() { return GetDbFloat("relationship", "relations", 1); }

void EndLoanEarly()
{
    // Both clubs are read before the update below sets onloanto to 0; read later, the news and the
    // history row would lose the loan club.
    const int parent = GetDbInt("club", "person", gMyPersonId);
    const int loanClub = GetDbInt("onloanto", "person", gMyPersonId);
    gDB.Query("UPDATE person SET onloanto = 0, loanlength = 0 WHERE id = " + Str(gMyPersonId));
    gDB.Query("UPDATE personcontract SET transferlisted = 0 WHERE id = " + Str(gMyPersonId));
    gMyClubId = parent;
    TNewsItem::Create(2, "CNEWS_TRANSFER_LOANEND", gMyPersonId, parent, loanClub);
    TNewsItem::Create(1, "CNEWS_TRANSFER_LOANEND", gMyPersonId, parent, loanClub);
    for (int row : {1, 2, 3}) SetDbFloat("relations", "relationship", 35.0f, row);
    // The minus sign sets a loan spell apart from a permanent one in the history: a loan at club
    // 57 is recorded as -57, with no fee.
    UpdateCareerHistory(-loanClub, 0);
}

} // namespace

int UpdateNationComboList()
{
    WriteLog("UpdateNationComboList");
    gNationIdList.clear();
    gDivisionIdList.clear();
    gClubIdList.clear();
    // All the choosers are emptied before the first is filled, so none shows rows whose id list is
    // already gone. The player chooser is only emptied here; the cascade does not refill it.
    for (const auto& combo : {gh_titlepanel_cmb_nation, gh_titlepanel_cmb_division, gh_titlepanel_cmb_club,
                              gh_titlepanel_cmb_player})
        Clear(combo);
    // Nothing to fill without the choosers (the headless day loop).
    if (!gh_titlepanel_cmb_nation) return 0;
    gNationSortMode = 1;
    SortNationList(gNationList, true);
    for (const auto& nation : gNationList)
        if (NationHasSimulatedClub(nation->m_Id, 1)) Add(gh_titlepanel_cmb_nation, gNationIdList, nation->m_Name, nation->m_Id);
    Select(gh_titlepanel_cmb_nation, gMyClub ? IndexOf(gNationIdList, gMyClub->m_Nation) : 0);
    DrainGuiEvents();
    return UpdateDivisionComboList();
}

int UpdateDivisionComboList()
{
    WriteLog("UpdateDivisionComboList");
    const int nation = GetListIntAt(gNationIdList, SelectedIndex(gh_titlepanel_cmb_nation));
    Clear(gh_titlepanel_cmb_division);
    gDivisionIdList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery(
        "SELECT id, name FROM competition WHERE based = " + Str(nation) +
        " AND locale = 0 AND level = 0 AND competitiontype = 0 AND rounds > 0 AND simulate = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        Add(gh_titlepanel_cmb_division, gDivisionIdList, gDB.P(stmt, "name"), sqlite3_column_int(stmt, 0));
    gDB.FinalizeQuery(stmt);
    // When the nation chosen is not that of gMyClub, its competition is missing from the list and
    // IndexOf gives the first division.
    Select(gh_titlepanel_cmb_division, gMyClub ? IndexOf(gDivisionIdList, gMyClub->m_Competition[0]) : 0);
    DrainGuiEvents();
    return UpdateClubComboList();
}

int UpdateClubComboList()
{
    WriteLog("UpdateClubComboList");
    const int division = GetListIntAt(gDivisionIdList, SelectedIndex(gh_titlepanel_cmb_division));
    Clear(gh_titlepanel_cmb_club);
    gClubIdList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, shortname FROM club WHERE division = " + Str(division) +
                                          " AND simulate = 1 ORDER BY shortname");
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        Add(gh_titlepanel_cmb_club, gClubIdList, gDB.P(stmt, "shortname"), sqlite3_column_int(stmt, 0));
    gDB.FinalizeQuery(stmt);
    // The club in view keeps its row if it is listed; otherwise row 0, the first by short name, is
    // selected, and the call below makes that club gMyClub. Choosing another nation therefore also
    // changes the club in view.
    Select(gh_titlepanel_cmb_club, gMyClub ? IndexOf(gClubIdList, gMyClub->m_Id) : 0);
    DrainGuiEvents();
    return ClubComboSelected();
}

int ClubComboSelected()
{
    const auto& combo = gh_titlepanel_cmb_club;
    // With no club to choose, gMyClub stays as it was.
    if (!combo || combo->SelectedItem() < 0 || gClubIdList.empty()) return 0;
    const auto club = SelectClub(GetListIntAt(gClubIdList, combo->SelectedItem()), 0, 0);
    if (!club) return 0;
    gMyClub = club;
    const std::string screen = CurrentScreenName();
    if (screen == "clubscreen") SetUpScreen_Club(gMyClub);
    else if (screen == "personscreen" && gMyPerson) SetUpScreen_Person(gMyPerson);
    return 0;
}

int UpdateActionComboList()
{
    const auto& combo = gh_titlepanel_cmb_action;
    if (!combo) return 0;
    combo->ClearItems();
    const int current = gMyClub ? gMyClub->m_Id : 0;
    std::vector<const char*> items;
    items.push_back(GetDbInt("desiredclub", "person", gMyPersonId) == current ? "Unset as desired club"
                                                                               : "Set as desired club");
    // The other requests concern his own club only. The test for 0 keeps them out when there is no
    // club in view and gMyClubId is 0 too.
    if (current == gMyClubId && current != 0) {
        items.push_back(Resting() ? "Cancel rest request" : "Ask for a rest");
        // A wage of exactly 100 withholds the transfer, loan and contract items, unless gDebug is
        // 1.
        if (GetDbInt("wage", "personcontract", gMyPersonId) != 100 || gDebug == 1) {
            // Row 2 is the item that changes the listing and row 3 is the renewal, where there is
            // one; going on the loan list comes last as row 4. ButtonPlayerRequest relies on these
            // places.
            switch (TransferListed()) {
            case 1: items.insert(items.end(), {"Come off transfer list", "Renew Contract"}); break;
            case 2: items.insert(items.end(), {"Come off loan list", "Renew Contract"}); break;
            case 3: items.push_back("Return from loan"); break;
            case 4: break;
            default: items.insert(items.end(), {"Go on transfer list", "Renew Contract", "Go on loan list"}); break;
            }
        }
    }
    for (size_t i = 0; i < items.size(); ++i) combo->AddItem(GetLocaleText(items[i]), int(i), {}, nullptr);
    DrainGuiEvents();
    return 0;
}

int ButtonPlayerRequest()
{
    const auto& combo = gh_titlepanel_cmb_action;
    const int index = combo ? combo->SelectedItem() : -1;
    if (!combo || index < 0 || index >= combo->CountItems()) return 0;
    const int me = gMyPersonId;
    const int desired = GetDbInt("desiredclub", "person", me);
    const int disliked = GetDbInt("dislikedclub", "person", me);
    const int current = gMyClub ? gMyClub->m_Id : 0;
    bool loanEnded = false;
    switch (index) {
    case 0:
        // The same test that chose the item's wording, so a club already desired is unset.
        if (current == desired) {
            SetDbInt("person", "desiredclub", 0, me);
            ShowMessage("CMESSAGE_DESIREDCLUB_UNSET");
        } else if (current == gMyClubId && desired == 0) {
            ShowMessage("CMESSAGE_DESIREDCLUB_MISTAKE");
        } else if (current == gMyClubId) {
            // His own club is never stored as the desired one: choosing it while another club is
            // desired just drops that wish.
            SetDbInt("person", "desiredclub", 0, me);
            ShowMessage("CMESSAGE_DESIREDCLUB_UNSET");
        } else {
            SetDbInt("person", "desiredclub", current, me);
            ShowMessage("CMESSAGE_DESIREDCLUB_SET", "", gMyClub ? gMyClub->m_Name : "");
            // A club cannot be desired and disliked at once, so the new wish clears the dislike.
            if (current == disliked) SetDbInt("person", "dislikedclub", 0, me);
        }
        break;
    case 1:
        // Asking needs a yes and costs 5 points with the boss; cancelling happens at once and
        // gives nothing back.
        if (Resting() == 0) {
            if (ShowMessage("CMESSAGE_ASKBOSSFORAREST") == 1) {
                UpdateRelationship(1, -5.0f, 0, 0);
                SetDbInt("gamedata", "resting", 1, 1);
            }
        } else {
            SetDbInt("gamedata", "resting", 0, 1);
        }
        break;
    case 2:
        // Row 2 has a different meaning for each listing state, so the state is read again to find
        // which item was shown.
        switch (TransferListed()) {
        case 1:
            if (ShowMessage("CMESSAGE_TRANSFERLISTED_COME_OFF") == 1) SetDbInt("personcontract", "transferlisted", 0, me);
            break;
        case 2:
            if (ShowMessage("CMESSAGE_LOANLISTED_COME_OFF") == 1) SetDbInt("personcontract", "transferlisted", 0, me);
            break;
        case 3:
            if (ShowMessage("CMESSAGE_LOAN_CANCEL") == 1) {
                EndLoanEarly();
                loanEnded = true;
            }
            break;
        case 4: break;
        default:
            if (ShowMessage("CMESSAGE_TRANSFERLISTED_GO_ON") == 1) {
                // Read before the relationship is changed below. He is listed either way, but only
                // a boss at 50 or more takes it badly, at a cost of 20 points.
                const bool unhappyBoss = Boss() < 50.0f;
                ShowMessage(unhappyBoss ? "CMESSAGE_TRANSFERLISTED_ON_OK" : "CMESSAGE_TRANSFERLISTED_ON_NOTOK");
                SetDbInt("personcontract", "transferlisted", 1, me);
                if (!unhappyBoss) UpdateRelationship(1, -20.0f, 0, 0);
            }
            break;
        }
        break;
    case 3: {
        if (TContractOffer::CheckContractsForOffer(me, gMyClubId)) {
            ShowMessage("CMESSAGE_RENEWCONTRACT_MISTAKE");
            // Leaves before the refresh at the end, as nothing has been changed.
            return 0;
        }
        TDateTime joined;
        joined.Set_DateSerial(GetDbInt("joinedclubyear", "person", me), GetDbInt("joinedclubmonth", "person", me),
                              GetDbInt("joinedclubday", "person", me));
        const int days = TDateTime::Conv_Date2Julian(gGameDate) - TDateTime::Conv_Date2Julian(joined);
        // Both limits are strict: exactly 180 days or a relationship of exactly 60 is refused.
        // Having joined on 1 January of a common year, he can ask from 1 July, 181 days on.
        if (days > 180 && Boss() > 60.0f) {
            if (ShowMessage("CMESSAGE_RENEWCONTRACT") == 1) {
                ShowMessage("CMESSAGE_RENEWCONTRACT_OK");
                // CreateContractOffer may give null, and then nothing is inserted; the contract
                // button is checked afterwards, so that it can take a new offer into account.
                if (const auto offer = TContractOffer::CreateContractOffer(me, gMyClubId, 0)) offer->InsertOfferIntoDb();
                TContractOffer::CheckContractButton();
            }
        } else {
            ShowMessage("CMESSAGE_RENEWCONTRACT_NOTOK");
        }
        break;
    }
    case 4:
        if (ShowMessage("CMESSAGE_LOANLISTED_GO_ON") == 1) SetDbInt("personcontract", "transferlisted", 2, me);
        break;
    default: break;
    }
    // The requests write straight to the database, so the loaded person selects his contract
    // again, but only when gMyPerson is the user himself and not someone else.
    if (gMyPerson && gMyPerson->m_Id == me) gMyPerson->SelectPersonContract();
    // The wording and number of items depend on the state just changed, so the list is built
    // again.
    UpdateActionComboList();
    // The switch waits until the contract and the action list reflect the ended loan.
    if (loanEnded) GoToClubScreen();
    return 0;
}
