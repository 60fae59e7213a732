// The home screen: profile panels, date panel and the news list.
#include "shell/HomeScreen.h"

#include <string>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/UserIdentity.h"
#include "career/ContractOffer.h"
#include "career/DailyChecks.h"
#include "career/NewsItem.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/DateTime.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/Stadium.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "platform/Log.h"
#include "screens/AwardScreen.h"
#include "shell/GadgetHandles.h"
#include "shell/PendingActions.h"
#include "shell/StartUpWiring.h"

namespace {

// Gadget handles can be null, so this skips a missing gadget and callers need no test of their
// own.
template <class T>
void HideGadget(const std::shared_ptr<T>& gadget)
{
    if (gadget) gadget->Hide();
}

// The selected tab is the one at exactly full alpha.
bool TabSelected(const vex_TButtonPtr& tab) { return tab && tab->gAlpha == 1.0f; }

} // namespace

// The order matters: the global person and club are refreshed first, because the panels below are
// filled from them. The panels are shown and the title lists hidden only after that.
int SetUpScreen_Home()
{
    WriteLog("SetUpScreen_Home");
    UpdateMenuBar();
    SetMenuButtonColour("btn_Home", 255, 255, 255);

    // Empties the id lists so that no choice from another screen stays in force here.
    gNationIdList.clear();
    gDivisionIdList.clear();
    gClubIdList.clear();
    gSquadPersonIdList.clear();

    gMyPerson = SelectPerson(gMyPersonId, 0, 0);
    gMyClub = SelectClub(gMyClubId, 0, 0);
    WriteLog("PlayerClubId: " + std::to_string(gMyClubId));
    // Without a club there is no stadium to look up. SetUpPanel_ClubProfile below is still called
    // with the null club, so it has to accept one.
    if (gMyClub) TStadium::SelectStadium(GetDbInt("stadium", "club", gMyClubId), 0);

    SetUpPanel_PersonProfile(gMyPerson);
    SetUpPanel_PersonHealth(gMyPerson);
    SetUpPanel_ClubProfile(gMyClub);
    UpdatePanel_Date();
    TContractOffer::CheckContractButton();
    CheckNewspaperButton();
    TNewsItem::ListNewsItems(0);

    if (gh_clubprofile) gh_clubprofile->Show();
    if (gh_personprofile) gh_personprofile->Show();
    // This screen shows the user's own person and club, so the title bar's choosers have no use
    // here.
    HideGadget(gh_titlepanel_cmb_nation);
    HideGadget(gh_titlepanel_cmb_division);
    HideGadget(gh_titlepanel_cmb_club);
    HideGadget(gh_titlepanel_cmb_player);
    return 0;
}

int UpdatePanel_Date()
{
    WriteLog("UpdatePanel_Date");
    if (gh_datepanel_day) gh_datepanel_day->SetText(TDateTime::Get_String(gGameDate, "DDDD"));
    if (gh_datepanel_date) gh_datepanel_date->SetText(TDateTime::Get_String(gGameDate, "DD MMM YY"));
    return 0;
}

void ShowNewsItem()
{
    const auto& table = gh_homenews_tbl_news;
    // A missing table gives row -1, the same as no selection. Date and text then stay empty and
    // the panel is blanked rather than left with old news.
    const int row = table ? table->SelectedItem() : -1;
    const std::string date = row >= 0 ? table->GetText(row, 0) : "";
    // The list may show a line cut to its column; the panel shows the whole news.
    std::string text = row >= 0 ? table->GetText(row, 1) : "";
    // Relies on gNewsLines having the same order as the table rows. A row past its end, such as
    // row 3 of 3 lines, keeps the table's own text.
    if (row >= 0 && size_t(row) < gNewsLines.size()) text = gNewsLines[size_t(row)].m_Content;
    if (gh_homenews2_lbl_name) gh_homenews2_lbl_name->SetText(GetLocaleText("News", "") + ": " + date);
    if (gh_homenews2_lbl_news) gh_homenews2_lbl_news->SetText(text);
}

int DeleteNews()
{
    WriteLog("DeleteNews");
    // A button below full alpha counts as disabled, so a click at alpha 0.5 does nothing.
    if (!gh_homenews2_btn_delete || gh_homenews2_btn_delete->gAlpha < 1.0f || !gh_homenews_tbl_news) return 0;
    const int row = gh_homenews_tbl_news->SelectedItem();
    if (row < 0 || row >= static_cast<int>(gNewsIdList.size())) return 0;
    // The table row is the index into gNewsIdList, so row 2 deletes the id stored at index 2.
    // Converting to int first means only a number reaches the SQL text; std::stoi throws if the
    // entry doesn't start with one.
    const int id = std::stoi(gNewsIdList[static_cast<size_t>(row)]);
    gDB.Query("DELETE FROM news WHERE id = " + std::to_string(id));
    TNewsItem::ListNewsItems(TabSelected(gh_homenews_btn_news_personal) ? 1 : 2);
    return 0;
}

int DeleteNewsAll()
{
    WriteLog("DeleteNewsAll");
    if (!gh_homenews_btn_trash || gh_homenews_btn_trash->gAlpha < 1.0f) return 0;
    // The kind is both the index of the question and the value matched against the type column.
    // With the transfers tab selected it is 2, which asks CMESSAGE_DELETENEWS_TRANSFERS and
    // deletes type 2. With neither tab at full alpha it stays 0, meaning all news.
    int kind = 0;
    if (TabSelected(gh_homenews_btn_news_personal)) kind = 1;
    if (TabSelected(gh_homenews_btn_news_transfers)) kind = 2;
    static const char* const kQuestions[] = {"CMESSAGE_DELETENEWS_ALL", "CMESSAGE_DELETENEWS_PERSONAL",
                                             "CMESSAGE_DELETENEWS_TRANSFERS", "CMESSAGE_DELETENEWS_ABILITIES",
                                             "CMESSAGE_DELETENEWS_FIXTURES", "CMESSAGE_DELETENEWS_STABLE"};
    // Any answer other than 1 leaves the table untouched, though the list below is reloaded either
    // way.
    if (ShowMessage(kQuestions[kind]) == 1) {
        if (kind == 0) gDB.Query("DELETE FROM news WHERE id > -1");
        else gDB.Query("DELETE FROM news WHERE type = " + std::to_string(kind));
    }
    TNewsItem::ListNewsItems(0);
    return 0;
}
