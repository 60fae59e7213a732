// The award screen's tables and the menu button highlights.
#include "screens/AwardScreen.h"

#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "platform/Log.h"
#include "shell/GadgetHandles.h"
#include "shell/StartUpWiring.h"

namespace {

// The whole content is kept, so AwardScreenContent can answer even when none of the gadgets exist.
TAwardScreenContent gAwardScreenContent;
// Holds the shirt row while the table gadget is missing; once the table is there, SelectedShirtRow
// asks it instead.
int gSelectedShirtRow = -1;

// The achievement pictures the start-up loaded, by the file a row names.
TImagePtr AchievementImage(const std::string& path)
{
    // The name is searched for inside the path, so folder and extension do not matter; a path with
    // neither name gives null, and its row is added with a null image.
    if (path.find("AchievementYes") != std::string::npos) return gAchievementYesImage;
    if (path.find("AchievementNo") != std::string::npos) return gAchievementNoImage;
    return nullptr;
}

// The old rows go first, so a second call replaces the lines and does not append to them; a
// missing table is passed over.
void FillTable(const vex_TTablePtr& table, const std::vector<std::string>& lines)
{
    if (!table) return;
    table->ClearItems();
    for (const std::string& line : lines) table->AddItem({line}, 0);
}

} // namespace

void ShowAwardScreenContent(const TAwardScreenContent& content)
{
    gAwardScreenContent = content;
    // A refilled shirts table loses its selection where the row is gone.
    if (gSelectedShirtRow >= static_cast<int>(content.m_Shirts.size())) gSelectedShirtRow = -1;

    if (const auto& table = gh_pan_achievements_tbl_achievements) {
        table->ClearItems();
        for (const TAchievementRow& row : content.m_Achievements)
            table->AddItem({row.m_Text}, 0, {}, {AchievementImage(row.m_Image)});
        if (content.m_SelectedAchievement >= 0) {
            table->SelectItem(content.m_SelectedAchievement);
            table->ShowItem(content.m_SelectedAchievement);
        }
    }
    if (gh_pan_achievements_lbl_desc) gh_pan_achievements_lbl_desc->SetText(content.m_Description);
    FillTable(gh_pan_awardsclub_tbl_awardsclub, content.m_ClubAwards);
    FillTable(gh_pan_awardsinternational_tbl_awardsinternational, content.m_InternationalAwards);
    FillTable(gh_pan_awardsshirts_tbl_awardsshirts, content.m_Shirts);
    // FillTable has just cleared the table, so the remembered row is selected again. It was
    // checked against the new list above: with 3 shirts, row 2 stays and row 3 has become -1.
    if (gh_pan_awardsshirts_tbl_awardsshirts && gSelectedShirtRow >= 0)
        gh_pan_awardsshirts_tbl_awardsshirts->SelectItem(gSelectedShirtRow);
    if (gh_pan_awardsshirts_btn_auction) gh_pan_awardsshirts_btn_auction->SetAlpha(content.m_SellAlpha);
}

const TAwardScreenContent& AwardScreenContent() { return gAwardScreenContent; }

int SelectedShirtRow()
{
    // The table's own selection once the screen has its table.
    if (gh_pan_awardsshirts_tbl_awardsshirts) return gh_pan_awardsshirts_tbl_awardsshirts->SelectedItem();
    return gSelectedShirtRow;
}

void SelectShirtRow(int row)
{
    // Negative rows are all stored as -1, the one value for none, and the table is handed that
    // same value.
    gSelectedShirtRow = row < 0 ? -1 : row;
    if (gh_pan_awardsshirts_tbl_awardsshirts) gh_pan_awardsshirts_tbl_awardsshirts->SelectItem(gSelectedShirtRow);
}

void SetMenuButtonColour(const std::string& gadget, int red, int green, int blue)
{
    WriteLog("ButtonColour:" + gadget + " " + std::to_string(red) + "," + std::to_string(green) + "," +
             std::to_string(blue));
    vex_TButtonPtr button;
    // A name other than these two leaves the button null, so the call is logged and nothing is
    // coloured.
    if (gadget == "btn_Awards") button = gh_navpanel_btn_awards;
    else if (gadget == "btn_Home") button = gh_navpanel_btn_home;
    if (button) button->SetColour(red, green, blue);
}
