// The start screen: set-up, its panel buttons, the load list, loading and deleting a career.
#include "screens/Startgame.h"

#include <sqlite3.h>

#include <functional>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "career/MainGameFunctions.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Table.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "screens/Fixtures.h"
#include "screens/QuickMatch.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/KRVGlobe.h"
#include "shell/ScreenMessage.h"
#include "shell/ScreenSwitching.h"

namespace {

// Polls until PollGuiEvent reports 0, so everything waiting in the queue is thrown away, not just
// the events of the gadget changed last.
void Drain()
{
    while (PollGuiEvent() != 0) {
    }
}

std::vector<vex_TButtonPtr> StartButtons()
{
    return {gh_startpanel_btn_newgame, gh_startpanel_btn_loadgame, gh_startpanel_btn_quickmatch,
            gh_startpanel_btn_replays};
}

void HidePanel(const vex_TPanelPtr& panel)
{
    if (panel) panel->Hide();
}

// Opens the panel, filled, with the other start buttons dimmed; or closes it when it shows.
void TogglePanel(const vex_TPanelPtr& panel, const vex_TButtonPtr& own, const std::function<void()>& fill)
{
    if (!panel) return;
    // A gHidden of 0 means the panel shows, so a second press on its own button closes it instead
    // of filling it again.
    if (panel->gHidden == 0) {
        HideStartPanels();
        return;
    }
    // Must come before the fill and the dimming: it closes gDB, hides whichever panel was open and
    // sets the start buttons back to full alpha, which would undo the 0.5 set below.
    HideStartPanels();
    fill();
    panel->Show();
    for (const auto& button : StartButtons())
        if (button && button != own) button->SetAlpha(0.5f);
}

std::string SelectedSaveName()
{
    // An empty string means no table or no selected row, and both button handlers stop on it.
    // Column 0 is where FillLoadGameTable puts the save's name.
    const auto& table = gh_loadgamepanel_tbl_load;
    if (!table || table->SelectedItem() < 0) return "";
    return table->GetText(table->SelectedItem(), 0);
}

// The game date of gamedata row 1, read without opening the save as the working database; false when the
// file cannot be read or has no such row.
bool ReadSaveDate(const std::string& path, TDateTime& date)
{
    // Starts null because it is closed below whatever the outcome: sqlite3_open_v2 can hand back a
    // handle even when it fails, and closing a null one does nothing. The caller's date is written
    // only when the row was found.
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT year, month, day FROM gamedata WHERE id = 1", -1, &stmt, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            date.Set_DateSerial(sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2));
            found = true;
        }
        // Comes before the close, since SQLite refuses to close a connection that still has an
        // open statement. After a failed prepare the statement is null, which finalize accepts.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return found;
}

} // namespace

void SetUpScreen_StartGame()
{
    WriteLog("SetUpScreen_StartGame");
    SetGuiScreen("startscreen", 1);
    if (gh_copyrightpanel_company) gh_copyrightpanel_company->SetText(GetLocaleText("Copyright"));
    if (gh_starttitlepanel_lbl_version) gh_starttitlepanel_lbl_version->SetText("v" + gVersionTag);
    SetButtonTips();
    UpdateMenuBar();
    // The panels are hidden one by one here rather than through HideStartPanels, which would also
    // close gDB.
    HidePanel(gh_loadgamepanel);
    HidePanel(gh_replayspanel);
    HidePanel(gh_quickmatchpanel);
    for (const auto& button : StartButtons())
        if (button) button->SetAlpha(1.0f);
    if (gGlobe) gGlobe->ShowGlobeEntities(3);
}

void HideStartPanels()
{
    for (const auto& button : StartButtons())
        if (button) button->SetAlpha(1.0f);
    HidePanel(gh_loadgamepanel);
    HidePanel(gh_replayspanel);
    HidePanel(gh_quickmatchpanel);
    gDB.Close();
}

void ButtonLoadGamePanel()
{
    WriteLog("ButtonLoadGamePanel");
    TogglePanel(gh_loadgamepanel, gh_startpanel_btn_loadgame, FillLoadGameTable);
}
void ButtonReplaysPanel()
{
    WriteLog("ButtonReplaysPanel");
    TogglePanel(gh_replayspanel, gh_startpanel_btn_replays, [] { FillReplaysTable(); });
}
void ButtonQuickMatchPanel()
{
    WriteLog("ButtonQuickMatchPanel");
    TogglePanel(gh_quickmatchpanel, gh_startpanel_btn_quickmatch, [] { SetUpQuickMatchPanel(); });
}

std::vector<TSaveListRow> ListSavedCareers(const std::string& folder)
{
    // One row a career: its .db, or its .bak when the .db is lost or holds no date (LoadGame loads that).
    std::vector<TSaveListRow> rows;
    for (const std::string& stem : ListCareerSaves()) {
        TDateTime date;
        // The && tries the .bak only when the .db gave no date, and a career is skipped only when
        // both fail. The folder is joined to the stem as it stands, so it must end in a slash.
        if (!ReadSaveDate(folder + stem + ".db", date) && !ReadSaveDate(folder + stem + ".bak", date)) {
            WriteLog("FillLoadGameTable: no career in " + stem);
            continue;
        }
        rows.push_back({stem, TDateTime::Get_String(date, "DD MMM YYYY")});
    }
    return rows;
}

void FillLoadGameTable()
{
    const auto& table = gh_loadgamepanel_tbl_load;
    if (table) table->ClearItems();
    // Events still queued, including any that emptying the table raised, are dropped before the
    // new rows go in.
    Drain();
    for (const auto& row : ListSavedCareers(ResolvePath(gSaveLoc + "Save/")))
        if (table) table->AddItem({row.name, row.date}, 0);
    if (table) table->SelectItem(0);
}

void ButtonLoadGame()
{
    WriteLog("ButtonLoadGame");
    const std::string name = SelectedSaveName();
    if (name.empty()) return;
    TScreenMessage::Clear();
    // LoadGame takes no argument, so the name is put in gSaveName first. A result of 0 ends the
    // handler here, before the date panel or the screen changes.
    gSaveName = name;
    if (LoadGame() == 0) return;
    UpdatePanel_Date();
    bFixturesToday = AnyFixturesOnDate(gGameDate, 99, gFixtureSwitch);
    if (bFixturesToday) {
        SetGuiScreen("fixturescreen", 1);
        SetUpScreen_Fixtures();
    } else {
        SetGuiScreen("homescreen", 1);
        SetUpScreen_Home();
    }
}

void ButtonDeleteGame()
{
    WriteLog("ButtonDeleteGame");
    const std::string name = SelectedSaveName();
    if (name.empty()) return;
    // Goes on only with the answer 1 and a row still selected after the message. The career
    // deleted is the one named in the question, since the name was read before it was asked.
    if (ShowMessage("CMESSAGE_DELETE", name) != 1 || SelectedSaveName().empty()) return;
    // Exactly the files of the career the row shows, by its identity: never another spelling's.
    DeleteCareerSave(name);
    FillLoadGameTable();
}
