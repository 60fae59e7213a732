// The career's news feed.
#include "career/NewsItem.h"

#include <cmath>

#include "base/Localisation.h"
#include "base/TextHelpers.h"
#include "career/Currency.h"
#include "career/DailyChecks.h"
#include "data/PersonQueries.h"
#include "data/PreparedStatements.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/GuiEvent.h"
#include "gui/Table.h"
#include "platform/Log.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"

// Stores the career's dated news texts in a database table and fills the news lists on screen from
// it. Create builds one text, either from a language key with its placeholders filled or from a
// ready text, and inserts it under the game's date. ListNewsItems purges what has aged, reads one
// view back and refills the tables together with gNewsLines and gNewsIdList, which must stay in
// step row by row. Create calls it only when asked to refresh, so an item stored without refresh
// shows up at the next listing.
std::vector<TNewsLine> gNewsLines;
std::vector<std::string> gNewsIdList;

namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& replacement)
{
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // placeholder is not filled again and the loop ends. The placeholder must not be empty, since
    // an empty one is found at every position.
    size_t at = 0;
    while ((at = text.find(placeholder, at)) != std::string::npos) {
        text.replace(at, placeholder.size(), replacement);
        at += replacement.size();
    }
}

// A signed value with one decimal, cut rather than rounded.
std::string SignedOneDecimal(float value)
{
    // The sign is written by hand and the size taken without it, so -0.5 gives one minus. Zero
    // would come out with a minus; Create calls this only for a value other than zero.
    if (value > 0.0f) return "+" + FloatToText(value, 1);
    return "-" + FloatToText(std::fabs(value), 1);
}

} // namespace

int TNewsItem::SetUpNewsDatabase()
{
    WriteLog("SetUpNewsDatabase");
    gDB.Query("BEGIN;");
    // Fails harmlessly on a new database.
    gDB.Query("DROP TABLE news");
    // An INTEGER PRIMARY KEY is given its number by SQLite when NULL is inserted, as Create does.
    // The date is a day number, so ageing is plain subtraction.
    gDB.Query("CREATE TABLE news (id INTEGER UNIQUE NOT NULL PRIMARY KEY, date INTEGER, content TEXT, type INTEGER)");
    gDB.Query("COMMIT;");
    return 0;
}

int TNewsItem::Create(int type, const std::string& key, int personId, int clubId, int oppClubId, int competitionId,
                      std::optional<TDateTime> date, int amount, int number, int horseId, int sound, float value,
                      const std::string& text, int refresh)
{
    WriteLog("CreateNewsItem:" + key);
    TNewsItem item;
    // The item carries the game's date; the date argument only fills $date in the text.
    item.dateItem.Set_DateSerial(gGameDate.Year, gGameDate.Month, gGameDate.Day);

    // A ready text is stored as it stands, with no placeholder filled; the ban news from the match
    // statistics comes this way.
    if (key.empty()) {
        item.sContent = text;
    } else {
        std::string& content = item.sContent;
        content = GetLocaleText(key, "");
        if (personId > 0) ReplaceAll(content, "$personname", GetPersonName(personId, 0));
        // The text is searched first, so the database is asked for a name only when the text uses
        // it. The other placeholders stay in the text when their argument is zero or absent.
        if (content.find("$clubname") != std::string::npos) {
            // Without a club the person's nation stands in, as for a national side.
            const std::string name =
                clubId > 0 ? GetDbString("name", "club", clubId)
                           : GetDbString("name", "nation", GetDbInt("nationality", "person", personId));
            ReplaceAll(content, "$clubname", name);
        }
        if (oppClubId > 0) ReplaceAll(content, "$oppclubname", GetDbString("name", "club", oppClubId));
        if (competitionId > 0) ReplaceAll(content, "$competition", GetDbString("name", "competition", competitionId));
        if (date) ReplaceAll(content, "$date", TDateTime::Get_String(*date, "DD-MMM-YY"));
        if (amount > 0)
            ReplaceAll(content, "$money", TCurrency::GetStringShort(gCurrencyCode, static_cast<float>(amount)));
        if (number > 0) ReplaceAll(content, "$number", std::to_string(number));
        if (horseId > 0) ReplaceAll(content, "$horsename", GetDbString("name", "horse", horseId));
        if (value != 0.0f) ReplaceAll(content, "$float", SignedOneDecimal(value));
        // Filled last, so placeholders inside the caller's text are not replaced by the steps
        // above.
        if (!text.empty()) ReplaceAll(content, "$text", text);
    }

    gDB.Query("BEGIN;");
    // QuoteSQL has to supply the surrounding quotes, as none are added here.
    gDB.Query("INSERT INTO news VALUES(NULL, " + std::to_string(TDateTime::Conv_Date2Julian(item.dateItem)) + ", " +
              QuoteSQL(item.sContent) + ", " + std::to_string(type) + ")");
    gDB.Query("COMMIT;");

    if (refresh) ListNewsItems(0);
    // New news does not highlight the Home button.
    if (sound) PlayGuiSound(sound);
    return 0;
}

int TNewsItem::ListNewsItems(int view)
{
    WriteLog("ListNewsItems()");
    const int today = TDateTime::Conv_Date2Julian(gGameDate);
    // Each news item lists the news afresh: these statements are prepared once, the day bound.
    gDB.Query("BEGIN;");
    // On day 1000 news dated 969 or earlier goes and day 970 stays; ability news goes already when
    // dated before 993.
    personsql::Run("DELETE FROM news WHERE date < ?1", {today - 30});
    personsql::Run("DELETE FROM news WHERE date < ?1 AND type = 3", {today - 7});
    gDB.Query("COMMIT;");

    gNewsIdList.clear();
    gNewsLines.clear();
    const auto& homeTable = gh_homenews_tbl_news;
    const auto& abilityTable = gh_trainingpanelabilitynews_tbl_abilitynews;
    if (homeTable) homeTable->ClearItems();
    if (abilityTable) abilityTable->ClearItems();

    for (const auto& tab : {gh_homenews_btn_news_all, gh_homenews_btn_news_personal, gh_homenews_btn_news_transfers,
                            gh_homenews_btn_news_stable, gh_homenews_btn_news_abilities}) {
        if (tab) tab->SetAlpha(0.5f);
    }
    std::string sql;
    if (view == 2) {
        if (gh_homenews_btn_news_transfers) gh_homenews_btn_news_transfers->SetAlpha(1.0f);
        sql = "SELECT * FROM news WHERE type = 2 ORDER BY date DESC, id DESC";
    } else if (view == 3) {
        sql = "SELECT * FROM news WHERE type = 3 ORDER BY date DESC, id DESC";
    } else {
        if (gh_homenews_btn_news_personal) gh_homenews_btn_news_personal->SetAlpha(1.0f);
        // Whatever is neither a transfer nor an ability change lands here, so competition and
        // stable news are listed with the personal news.
        sql = "SELECT * FROM news WHERE type <> 2 AND type <> 3 ORDER BY date DESC, id DESC";
    }

    // The statement is kept for the next listing, so it is reset after the loop and not finalized.
    sqlite3_stmt* stmt = personsql::Statements().Prepared(sql);
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        TNewsLine line;
        line.m_Id = gDB.PInt(stmt, "id");
        TDateTime day;
        TDateTime::Conv_Julian2Date(gDB.PInt(stmt, "date"), day);
        line.m_Date = TDateTime::Get_String(day, "DD MMM YY");
        line.m_Content = gDB.P(stmt, "content");
        gNewsIdList.push_back(std::to_string(line.m_Id));
        // A line shows as much of its news as its column holds; the selected news reads in full beside it.
        if (homeTable) homeTable->AddItem({line.m_Date, homeTable->FitToColumn(1, line.m_Content)}, 0);
        if (view == 3 && abilityTable)
            abilityTable->AddItem({line.m_Date, abilityTable->FitToColumn(1, line.m_Content)}, 0);
        // Moved last, because the table rows above still read the line's date and content.
        gNewsLines.push_back(std::move(line));
    }
    if (stmt) gDB.ResetQuery(stmt);

    // The selection posts events of its own.
    if (homeTable && homeTable->CountItems() > 0) homeTable->SelectItem(0);
    while (PollGuiEvent() != 0) {
    }
    ShowNewsItem();
    // With no home table or an empty one the two delete buttons are dimmed.
    const float deleteAlpha = homeTable && homeTable->CountItems() > 0 ? 1.0f : 0.5f;
    if (gh_homenews2_btn_delete) gh_homenews2_btn_delete->SetAlpha(deleteAlpha);
    if (gh_homenews_btn_trash) gh_homenews_btn_trash->SetAlpha(deleteAlpha);
    return 0;
}
