// The user's trophy cabinet: achievements, trophies, player awards and swapped shirts.
#include "career/Achievement.h"

#include <sqlite3.h>

#include <memory>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "career/NewsItem.h"
#include "data/DateTime.h"
#include "data/ListSort.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/GuiManager.h"
#include "platform/Log.h"
#include "platform/Stream.h"
#include "screens/AwardScreen.h"
#include "shell/Cash.h"

// Keeps the trophy cabinet in table achievements, with gAchievementList as a sorted copy in
// memory. Awards, trophies and shirts are written to the table first, and RefreshAchievementsTable
// then reloads the list, sorts it and hands the rows to the award screen. The awarded column has
// two meanings: a day number for awards and a person id for shirts, told apart by the type.
// Selling a shirt depends on the list still being in the order last shown, because the selected
// row is matched by counting shirts.
TAchievementList gAchievementList;
int gAchievementSortMode = 0;

namespace {

const int kAchievementNewsSound = 6;
const int kPriceOfUnknownShirt = 1000;
const char* const kImageAwarded = "Skin/Graphics/Buttons/AchievementYes.png";
const char* const kImageNotAwarded = "Skin/Graphics/Buttons/AchievementNo.png";

int Today() { return TDateTime::Conv_Date2Julian(gGameDate); }

std::string ThisYear() { return std::to_string(gGameDate.Year); }

// The NULL id lets SQLite number the row itself, one above the largest id in the table, so a
// freshly created table counts 1, 2, 3 in insertion order.
void InsertAchievement(const std::string& description, int type, int awarded)
{
    gDB.Query("INSERT INTO achievements VALUES(NULL, " + QuoteSQL(description) + ", " + std::to_string(type) + ", " +
              std::to_string(awarded) + ")");
}

// A line of the achievements file: the character just before the first comma is the type, the rest after
// that comma the description; a line without a comma is all description, of type 0.
void SplitAchievementLine(const std::string& line, std::string& description, int& type)
{
    const size_t comma = line.find(',');
    type = 0;
    if (comma == std::string::npos) {
        description = line;
        return;
    }
    // Just one digit is read, which keeps file types within 0 to 9, clear of the trophy and shirt
    // types from 101 up. "3,Win a cup" gives type 3 and "Win a cup".
    if (comma > 0 && line[comma - 1] >= '0' && line[comma - 1] <= '9') type = line[comma - 1] - '0';
    description = line.substr(comma + 1);
}

// The world-ranking percentage of a global rank; 0 while no rank is known.
int WorldRankPercentage(float globalRank)
{
    if (gTopGlobalRank <= 0.0f) return 0;
    const float percentage = globalRank * 100.0f / gTopGlobalRank;
    if (percentage <= 0.0f) return 0;
    // Capping before the cast keeps the conversion to int in range. A rank of 450 against a top
    // rank of 600 gives 75.
    if (percentage >= 1000.0f) return 1000;
    return static_cast<int>(percentage);
}

// What a collector pays for the shirt of a player of that world-ranking percentage.
int ShirtPrice(int percentage)
{
    // The bands are tested from the top down and the first match wins: 75 pays 3 * 75 = 225, 55
    // pays 82 after truncation, and 25 to 50 pay the percentage itself.
    if (percentage < 25) return 25;
    if (percentage > 90) return 5 * percentage;
    if (percentage > 80) return 4 * percentage;
    if (percentage > 70) return 3 * percentage;
    if (percentage > 60) return 2 * percentage;
    if (percentage > 50) return static_cast<int>(1.5 * percentage);
    return percentage;
}

// Removes the table row but leaves gAchievementList as it was, so the caller has to refresh
// afterwards.
void SellShirtRow(int achievementId, int price)
{
    ShowMessage("CMESSAGE_SOLDSHIRT", "", "", price);
    gDB.Query("DELETE FROM achievements WHERE id = " + std::to_string(achievementId));
    ChangeCash(price, 1);
}

} // namespace

int TAchievement::SetUpAchievementsDatabase()
{
    WriteLog("SetUpAchievementsDatabase");
    // One transaction around the rebuild spares a separate commit for each inserted line. When the
    // file is missing, the table is still created and stays empty.
    gDB.Query("BEGIN;");
    // Fails harmlessly on a new database.
    gDB.Query("DROP TABLE achievements");
    gDB.Query("CREATE TABLE achievements (id INTEGER UNIQUE NOT NULL PRIMARY KEY, description TEXT, type INTEGER, "
              "awarded INTEGER)");
    const std::string fileName = "Languages/" + gLanguage + "/Achievements/Achievements.ini";
    std::unique_ptr<TStream> file = ReadStream(fileName);
    if (!file) WriteLog("File doesn't exist:" + fileName, LOG_ERROR);
    // Every line takes an id, blank ones too, so the ids the game awards match the lines.
    while (file && !file->Eof()) {
        std::string description;
        int type = 0;
        SplitAchievementLine(file->ReadLineUtf8(), description, type);
        WriteLog(description + " Type:" + std::to_string(type));
        InsertAchievement(description, type, 0);
    }
    gDB.Query("COMMIT;");
    return 0;
}

int TAchievement::SelectAchievements()
{
    gAchievementList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM achievements");
    while (gDB.StepQuery(stmt) == CSQL_ROW)
        Create(gDB.PInt(stmt, "id"), gDB.P(stmt, "description"), gDB.PInt(stmt, "type"), gDB.PInt(stmt, "awarded"));
    gDB.FinalizeQuery(stmt);
    return 0;
}

int TAchievement::Create(int id, const std::string& description, int type, int awarded)
{
    auto achievement = std::make_shared<TAchievement>();
    achievement->m_Id = id;
    achievement->m_Description = description;
    achievement->m_Type = type;
    achievement->m_Awarded = awarded;
    gAchievementList.push_back(achievement);
    return 0;
}

int TAchievement::RefreshAchievementsTable()
{
    SelectAchievements();
    // Compare reads this global, so it has to be set before the sort. Types run upwards, which
    // puts the file's achievements ahead of trophies and shirts.
    gAchievementSortMode = 43;
    SortList(gAchievementList, [](const auto& a, const auto& b) { return a->Compare(*b); });

    const int today = Today();
    TAwardScreenContent content;
    for (const auto& achievement : gAchievementList) {
        switch (achievement->m_Type) {
        case CACHIEVEMENT_CLUBTROPHY: content.m_ClubAwards.push_back(achievement->m_Description); break;
        case CACHIEVEMENT_INTTROPHY: content.m_InternationalAwards.push_back(achievement->m_Description); break;
        case CACHIEVEMENT_SHIRT: content.m_Shirts.push_back(achievement->m_Description); break;
        default: {
            // Shirts went to their own case above, so the awarded value compared here is a day
            // number and not a person id.
            const bool awardedToday = achievement->m_Awarded == today;
            TAchievementRow row;
            row.m_Text = (awardedToday ? "* " : "") + achievement->m_Description;
            // A value of 1 counts as awarded and gets the awarded image, but it is not turned into
            // a date.
            if (achievement->m_Awarded > 1) {
                TDateTime awardDate;
                TDateTime::Conv_Julian2Date(achievement->m_Awarded, awardDate);
                row.m_Text += " (" + TDateTime::Get_String(awardDate, "DD-MMM-YYYY") + ")";
            }
            row.m_Image = achievement->m_Awarded != 0 ? kImageAwarded : kImageNotAwarded;
            // The first achievement awarded today becomes the selection. Its index is the list
            // size before the push below, which is the place this row is about to take.
            if (awardedToday && content.m_SelectedAchievement < 0) {
                content.m_SelectedAchievement = static_cast<int>(content.m_Achievements.size());
                content.m_Description = row.m_Text;
            }
            content.m_Achievements.push_back(row);
        }
        }
    }
    // The alpha doubles as the enabled state of selling: SellShirt gives up while it is below 1.
    content.m_SellAlpha = content.m_Shirts.empty() ? 0.5f : 1.0f;
    ShowAwardScreenContent(content);
    return 0;
}

int TAchievement::CheckAchievement(int id)
{
    WriteLog("CheckAchievement:" + std::to_string(id));
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT description, awarded FROM achievements WHERE id = " + std::to_string(id));
    const bool found = gDB.StepQuery(stmt) == CSQL_ROW;
    const std::string description = found ? gDB.P(stmt, "description") : "";
    const int awarded = found ? gDB.PInt(stmt, "awarded") : 0;
    gDB.FinalizeQuery(stmt);
    if (!found) {
        WriteLog("No achievement of id " + std::to_string(id), LOG_ERROR);
        return 0;
    }
    // An achievement already held ends here, so repeated calls neither change its date nor send a
    // second news item.
    if (awarded != 0) return 0;

    const std::string screen = CurrentScreenName();
    if (screen != "awardscreen") SetMenuButtonColour("btn_Awards", 255, 255, 0);
    if (screen != "homescreen") SetMenuButtonColour("btn_Home", 255, 255, 0);
    // The date is stored before the refresh, so the reloaded row already carries today's star and
    // is selected.
    SetDbInt("achievements", "awarded", Today(), id);
    RefreshAchievementsTable();
    TNewsItem::Create(1, "CNEWS_ACHIEVEMENT", 0, 0, 0, 0, std::nullopt, 0, 0, 0, kAchievementNewsSound, 0.0f,
                      description, 1);
    return 0;
}

int TAchievement::AddAward(int competitionId, const std::string& clubName)
{
    const int level = GetDbInt("level", "competition", competitionId);
    // A level other than 0 or 1 gives type 0, which the refresh lists among the achievements with
    // its date instead of among the trophies.
    const int type = level == 0 ? CACHIEVEMENT_CLUBTROPHY : level == 1 ? CACHIEVEMENT_INTTROPHY : 0;
    InsertAchievement(ThisYear() + " " + GetDbString("name", "competition", competitionId) + " " +
                          GetLocaleText("winner") + " (" + clubName + ")",
                      type, Today());
    RefreshAchievementsTable();
    return 0;
}

// The type decides which table shows the award. CACHIEVEMENT_SHIRT must not be passed, because
// SellShirt would read the stored day number as a person id.
int TAchievement::AddPlayerAward(const std::string& award, const std::string& detail, int type)
{
    InsertAchievement(ThisYear() + " " + award + " (" + detail + ")", type, Today());
    RefreshAchievementsTable();
    return 0;
}

int TAchievement::AddShirt(const std::string& text, const std::string& detail, int personId)
{
    // The person id takes the place of the award day; SellShirt looks the player up by it to set
    // the price.
    InsertAchievement(ThisYear() + " " + text + " (" + detail + ")", CACHIEVEMENT_SHIRT, personId);
    RefreshAchievementsTable();
    return 0;
}

int TAchievement::SellShirt()
{
    if (AwardScreenContent().m_SellAlpha < 1.0f) return 0;

    // The shirts table lists the shirts in the order of gAchievementList.
    std::shared_ptr<TAchievement> shirt;
    // Counts shirts alone, as the screen does: with a trophy, shirt A and shirt B in the list, row
    // 1 is shirt B. A negative row or one past the last shirt matches nothing and leads to the
    // message below.
    const int selected = SelectedShirtRow();
    int place = 0;
    for (const auto& achievement : gAchievementList) {
        if (achievement->m_Type != CACHIEVEMENT_SHIRT) continue;
        if (place++ == selected) {
            shirt = achievement;
            break;
        }
    }
    if (!shirt) {
        ShowMessage("CMESSAGE_CHOOSESHIRT");
        return 0;
    }

    const TPersonPtr person = SelectPerson(shirt->m_Awarded, 0, 0);
    if (!person) {
        // A player who can no longer be found has no rank to price by, so his shirt goes at a
        // fixed price and without the question.
        SellShirtRow(shirt->m_Id, kPriceOfUnknownShirt);
    } else {
        const int price = ShirtPrice(WorldRankPercentage(person->m_GlobalRankF));
        if (ShowMessage("CMESSAGE_SELLSHIRT", "", person->GetKnownName(), 0) == 1) SellShirtRow(shirt->m_Id, price);
    }
    // Runs after a refusal as well as a sale, and brings the list and the screen back in step with
    // the table.
    RefreshAchievementsTable();
    return 0;
}

int TAchievement::Compare(const TAchievement& other) const
{
    if (&other == this) return 0;
    if (gAchievementSortMode == 43) return other.m_Type < m_Type ? 1 : -1;
    return 0;
}
