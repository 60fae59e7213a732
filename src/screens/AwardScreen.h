// The award screen: the user's achievements, club and international trophies and swapped shirts in four
// tables, and the highlighted menu buttons that point him to something new.
#pragma once
#include <string>
#include <vector>

// One row of the achievements table: its text and the image beside it.
struct TAchievementRow {
    std::string m_Text;
    std::string m_Image;
};

// Everything the award screen shows.
struct TAwardScreenContent {
    std::vector<TAchievementRow> m_Achievements;  // "pan_achievements/tbl_achievements"
    std::vector<std::string> m_ClubAwards;        // "pan_awardsclub/tbl_awardsclub"
    std::vector<std::string> m_InternationalAwards;  // "pan_awardsinternational/tbl_awardsinternational"
    std::vector<std::string> m_Shirts;            // "pan_awardsshirts/tbl_awardsshirts"
    int m_SelectedAchievement = -1;  // selected and scrolled into view; -1 none
    std::string m_Description;       // "pan_achievements/lbl_desc"
    float m_SellAlpha = 0.5f;        // "pan_awardsshirts/btn_auction"
};

// Replaces the four tables, the selection, the description and the sell button's alpha.
void ShowAwardScreenContent(const TAwardScreenContent& content);
// What the screen shows now.
const TAwardScreenContent& AwardScreenContent();

// The row selected in the shirts table, -1 when none; the table's click selects one.
int SelectedShirtRow();
void SelectShirtRow(int row);

// Colours a menu button ("btn_Awards", "btn_Home") with red, green and blue 0 to 255.
void SetMenuButtonColour(const std::string& gadget, int red, int green, int blue);
