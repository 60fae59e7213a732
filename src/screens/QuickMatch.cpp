// The start screen's quick match and replays panels: the quick-match database and the two sides' choosers,
// the sides remembered in Settings/QuickTeams.ini, the friendly itself, the squads' fresh health, and the
// list of stored replays.
#include "screens/QuickMatch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/NewCareerDatabase.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Table.h"
#include "match/Match.h"
#include "match/MatchEngine.h"
#include "match/MatchScreen.h"
#include "match/TGameObject.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Stream.h"
#include "players/TJoyDevice.h"
#include "screens/Startgame.h"
#include "shell/Draw.h"
#include "shell/EventDispatch.h"
#include "shell/GadgetHandles.h"
#include "shell/HomeScreen.h"
#include "shell/KRVGlobe.h"
#include "shell/ScreenMessage.h"
#include "shell/ScreenSwitching.h"
#include "shell/WindowHome.h"

namespace {

// One side's choosers and the ids behind their items, in combo order.
struct TQuickSide {
    vex_TComboBoxPtr* nation;
    vex_TComboBoxPtr* division;
    vex_TComboBoxPtr* club;
    vex_TButtonPtr* kind;
    int* national;
    std::vector<int> nationIds, divisionIds, clubIds;
};

std::array<TQuickSide, 2>& Sides()
{
    static std::array<TQuickSide, 2> sides{
        TQuickSide{&gh_quickmatchpanel_cmb_nation1, &gh_quickmatchpanel_cmb_division1, &gh_quickmatchpanel_cmb_club1,
                   &gh_quickmatchpanel_btn_intclub1, &gQuickMatchNational1, {}, {}, {}},
        TQuickSide{&gh_quickmatchpanel_cmb_nation2, &gh_quickmatchpanel_cmb_division2, &gh_quickmatchpanel_cmb_club2,
                   &gh_quickmatchpanel_btn_intclub2, &gQuickMatchNational2, {}, {}, {}}};
    return sides;
}

// A combo name is cut to its first 16 characters, as the panel's narrow combos show them.
const size_t kComboNameLength = 16;

// The first characters of a name, never cutting a character of UTF-8 in two.
std::string CutName(const std::string& name)
{
    size_t length = std::min(name.size(), kComboNameLength);
    while (length > 0 && length < name.size() && (uint8_t(name[length]) & 0xC0) == 0x80) --length;
    return name.substr(0, length);
}

void Drain()
{
    while (PollGuiEvent() != 0) {
    }
}

std::string QuickMatchPath() { return gUserFolder + "Save/QuickMatch.db"; }
std::string QuickTeamsPath() { return gUserFolder + "Settings/QuickTeams.ini"; }
std::string ReplayFolder() { return gUserFolder + "Replays/"; }

int Selected(const vex_TComboBoxPtr& combo) { return combo ? combo->SelectedItem() : -1; }

// The id behind the combo's selected item; 0 for no selection or an item past the list.
int SelectedId(const vex_TComboBoxPtr& combo, const std::vector<int>& ids)
{
    const int item = Selected(combo);
    return item >= 0 && item < int(ids.size()) ? ids[size_t(item)] : 0;
}

void ClearCombo(const vex_TComboBoxPtr& combo)
{
    if (combo) combo->ClearItems();
    Drain();
}

void AddComboItem(const vex_TComboBoxPtr& combo, const std::string& text)
{
    if (combo) combo->AddItem(text, 0, {}, nullptr);
}

// Selects the item when the combo has it; an index from outside leaves the combo as it was.
void SelectComboItem(const vex_TComboBoxPtr& combo, int item)
{
    if (combo && item >= 0 && item < combo->CountItems()) combo->SelectItem(item);
    Drain();
}

// An id and a name per row of the statement, the name cut for the combo when asked.
void FillFromQuery(const vex_TComboBoxPtr& combo, std::vector<int>& ids, const std::string& sql, int key,
                   const char* nameColumn, bool cutNames)
{
    ClearCombo(combo);
    ids.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery(sql);
    gDB.Bind(stmt, 1, std::to_string(key));
    while (stmt && gDB.StepQuery(stmt) == CSQL_ROW) {
        const std::string name = gDB.P(stmt, nameColumn);
        AddComboItem(combo, cutNames ? CutName(name) : name);
        ids.push_back(gDB.PInt(stmt, "id"));
    }
    gDB.FinalizeQuery(stmt);
}

void UpdateQuickClubCmb(TQuickSide& side)
{
    FillFromQuery(*side.club, side.clubIds, "SELECT id, shortname FROM club WHERE division = ?1 ORDER BY shortname",
                  SelectedId(*side.division, side.divisionIds), "shortname", false);
    SelectComboItem(*side.club, 0);
}

void UpdateQuickDivisionCmb(TQuickSide& side)
{
    FillFromQuery(*side.division, side.divisionIds,
                  "SELECT id, name FROM competition WHERE based = ?1 AND locale = 0 AND level = 0 AND "
                  "competitiontype = 0 AND rounds > 0",
                  SelectedId(*side.nation, side.nationIds), "name", true);
    SelectComboItem(*side.division, 0);
    UpdateQuickClubCmb(side);
}

// The quick-match database from the master world: the option tables with the team picked automatically,
// the person tables and the world's ranks; written to Save/QuickMatch.db at once, so the next opening reuses it.
int BuildQuickMatchDatabase()
{
    WriteLog("BuildQuickMatchDatabase");
    if (!CreateNewSaveDatabase(1)) return 0;
    CreateOptionsTables();
    SetDbInt("matchoptions", "autoselect", 1, 1);
    CreatePersonTables();
    UpdateGlobalRankAll(1);
    if (!SaveGame()) WriteLog("QuickMatch.db could not be written; the quick match runs on the copy in memory", LOG_ERROR);
    return 1;
}

// The saved quick-match database when it is as new as the master and whole; else one built afresh.
int OpenQuickMatchDatabase(bool checkDate)
{
    const std::string path = QuickMatchPath();
    if (!FileExists(path)) return BuildQuickMatchDatabase();
    if (checkDate) {
        const int master = ReadDatabaseCreationDate(ResolvePath("Database/KRV4.db"));
        WriteLog("KRV4.db creationdate:" + std::to_string(master));
        const int quick = ReadDatabaseCreationDate(path);
        WriteLog("QuickMatch.db creationdate:" + std::to_string(quick));
        if (quick == 0 || quick < master) return BuildQuickMatchDatabase();
    }
    WriteLog("Open DB:" + path);
    if (LoadQuickMatchDatabaseFile(path)) return 1;
    WriteLog("QuickMatch.db is damaged or unreadable; it is rebuilt from the master database", LOG_ERROR);
    return BuildQuickMatchDatabase();
}

void WriteQuickTeamsFile()
{
    auto file = WriteStream(QuickTeamsPath());
    if (!file) {
        WriteLog("QuickTeams.ini could not be written", LOG_ERROR);
        return;
    }
    const auto& sides = Sides();
    const std::pair<const char*, int> lines[] = {
        {"int1=", *sides[0].national},          {"int2=", *sides[1].national},
        {"nat1=", Selected(*sides[0].nation)},   {"nat2=", Selected(*sides[1].nation)},
        {"div1=", Selected(*sides[0].division)}, {"div2=", Selected(*sides[1].division)},
        {"club1=", Selected(*sides[0].club)},    {"club2=", Selected(*sides[1].club)}};
    for (const auto& [key, value] : lines) file->WriteLine(key + std::to_string(value));
    file->Close();
}

// The line without every occurrence of its key, read as a number; anything else reads 0.
int QuickTeamsValue(const std::string& line, const std::string& key)
{
    std::string text = line;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key)) text.erase(at, key.size());
    return std::atoi(text.c_str());
}

// A flag from the file is 0 or 1; any other number reads as a club.
int QuickTeamsFlag(int value) { return value == 1 ? 1 : 0; }

void ReadQuickTeamsFile()
{
    auto file = ReadStream(QuickTeamsPath());
    if (!file) return;
    static const char* const kKeys[] = {"int1=", "int2=", "nat1=", "nat2=", "div1=", "div2=", "club1=", "club2="};
    int values[8] = {};
    for (int i = 0; i < 8; ++i) values[i] = QuickTeamsValue(file->ReadLine(), kKeys[i]);
    file->Close();
    auto& sides = Sides();
    *sides[0].national = QuickTeamsFlag(values[0]);
    *sides[1].national = QuickTeamsFlag(values[1]);
    for (int s = 0; s < 2; ++s) SelectComboItem(*sides[size_t(s)].nation, values[2 + s]);
    for (auto& side : sides) UpdateQuickDivisionCmb(side);
    for (int s = 0; s < 2; ++s) SelectComboItem(*sides[size_t(s)].division, values[4 + s]);
    for (auto& side : sides) UpdateQuickClubCmb(side);
    for (int s = 0; s < 2; ++s) SelectComboItem(*sides[size_t(s)].club, values[6 + s]);
    UpdateQuickMatchTypeLabels();
}

// Both a club or a national team on each side: 0 clubs, 1 national teams, 2 a national team at home to a club,
// 3 a club at home to a national team.
int QuickMatchLevel(int national1, int national2)
{
    if (national1 == 0 && national2 == 0) return 0;
    if (national1 == 1 && national2 == 1) return 1;
    return national1 == 1 ? 2 : 3;
}

// The replays the list shows, in its row order.
std::vector<std::string>& ListedReplays()
{
    static std::vector<std::string> listed;
    return listed;
}

struct TReplayHeader {
    std::string name1, name2;
    int32_t score1 = 0, score2 = 0;
};

// The two sides' names and the score from the head of a replay file: a title line, two name lines (each ended
// by a line feed) and two little-endian 32-bit scores. False when any of them is not there whole.
bool ReadReplayHeader(const std::string& path, TReplayHeader& header)
{
    // Lines are at most 255 bytes and a CR LF; the scores follow the third.
    const size_t kHeadBytes = 3 * 257 + 8;
    auto file = ReadStream(path);
    if (!file) return false;
    const std::string head = file->ReadBytes(kHeadBytes);
    file->Close();
    size_t at = 0;
    std::string lines[3];
    for (std::string& line : lines) {
        const size_t end = head.find('\n', at);
        if (end == std::string::npos) return false;
        line = head.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at = end + 1;
    }
    if (head.size() < at + 8) return false;
    auto readInt = [&](size_t from) {
        uint32_t bits = 0;
        for (int i = 3; i >= 0; --i) bits = (bits << 8) | uint8_t(head[from + size_t(i)]);
        return int32_t(bits);
    };
    header.name1 = Latin1ToUtf8(lines[1]);
    header.name2 = Latin1ToUtf8(lines[2]);
    header.score1 = readInt(at);
    header.score2 = readInt(at + 4);
    return true;
}

bool EndsWithRep(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".rep") == 0; }

} // namespace

void WriteQuickTeams() { WriteQuickTeamsFile(); }
void ReadQuickTeams() { ReadQuickTeamsFile(); }

int UpdateQuickDivisionCmb1(int)
{
    UpdateQuickDivisionCmb(Sides()[0]);
    return 0;
}

int UpdateQuickDivisionCmb2(int)
{
    UpdateQuickDivisionCmb(Sides()[1]);
    return 0;
}

int UpdateQuickClubCmb1()
{
    UpdateQuickClubCmb(Sides()[0]);
    return 0;
}

int UpdateQuickClubCmb2()
{
    UpdateQuickClubCmb(Sides()[1]);
    return 0;
}

int UpdateQuickMatchTypeLabels()
{
    WriteLog("UpdateQuickMatchTypeLabels");
    for (const auto& side : Sides()) {
        const bool national = *side.national == 1;
        if (*side.kind) (*side.kind)->SetText(GetLocaleText(national ? "International" : "Club"));
        for (vex_TComboBoxPtr* combo : {side.division, side.club})
            if (*combo) (*combo)->SetAlpha(national ? 0.5f : 1.0f);
    }
    return 0;
}

int SetUpQuickMatchPanel()
{
    WriteLog("SetUpQuickMatchPanel");
    TScreenMessage::Clear();
    if (!OpenQuickMatchDatabase(true)) return 0;
    TContinent::SelectContinentsAll();
    TNation::SelectNationsAll();
    gNationSortMode = 1;
    SortNationList(gNationList);
    auto& sides = Sides();
    for (auto& side : sides) {
        side.nationIds.clear();
        side.divisionIds.clear();
        side.clubIds.clear();
        for (vex_TComboBoxPtr* combo : {side.nation, side.division, side.club}) ClearCombo(*combo);
    }
    for (const auto& nation : gNationList) {
        if (!NationHasSimulatedClub(nation->m_Id, 0)) continue;
        for (auto& side : sides) {
            side.nationIds.push_back(nation->m_Id);
            AddComboItem(*side.nation, CutName(nation->m_Name));
        }
    }
    const int count = int(sides[0].nationIds.size());
    // The opening pick is the screen's own: it never moves a seeded match's sequence.
    for (auto& side : sides)
        if (count > 0) SelectComboItem(*side.nation, DrawRandom().Rand(1, count) - 1);
    for (auto& side : sides) UpdateQuickDivisionCmb(side);
    ReadQuickTeamsFile();
    UpdateQuickMatchTypeLabels();
    return 0;
}

int ButtonQuickMatchPlay()
{
    WriteLog("ButtonQuickMatchPlay");
    auto& sides = Sides();
    for (const auto& side : sides)
        if (*side.national == 0 && SelectedId(*side.club, side.clubIds) == 0) return 0;
    for (const auto& side : sides)
        if (*side.national == 1 && SelectedId(*side.nation, side.nationIds) == 0) return 0;
    if (Selected(*sides[0].nation) == Selected(*sides[1].nation) && Selected(*sides[0].club) == Selected(*sides[1].club)) {
        SetUpQuickMatchPanel();
        return 0;
    }
    WriteQuickTeamsFile();
    TScreenMessage::Clear();
    UpdateLoadingScreen(100, "Please Wait");
    gGameDate.Set_DateCurrent();
    UpdatePanel_Date();

    TFixture fixture;
    fixture.m_HomeTeam = *sides[0].national == 1 ? SelectedId(*sides[0].nation, sides[0].nationIds)
                                                 : SelectedId(*sides[0].club, sides[0].clubIds);
    fixture.m_AwayTeam = *sides[1].national == 1 ? SelectedId(*sides[1].nation, sides[1].nationIds)
                                                 : SelectedId(*sides[1].club, sides[1].clubIds);
    fixture.m_MatchType = 3;
    fixture.m_Level = QuickMatchLevel(*sides[0].national, *sides[1].national);

    UpdateGlobalJoyDevice();
    gMyClubId = fixture.m_HomeTeam;
    gMyClassification = 2;
    WriteLog("Quick match home:" + std::to_string(fixture.m_HomeTeam));
    StartMatchScreen(fixture, 1, 1, 0);

    gMyPerson.reset();
    gMyClub.reset();
    SetGuiScreen("startscreen", 1);
    SetUpScreen_StartGame();
    gDB.Close();
    return 0;
}

// Every person of both sides gets a fresh personhealth row: energy 85 to 100, confidence 65 to 100, no
// injury. A person who already has a row keeps it and has it reset, without stopping the others' inserts.
int SetUpHealthTableForQuickMatch(const TFixture& fixture)
{
    WriteLog("SetUpHealthTableForQuickMatch");
    // The columns that hold each side's id, by level: clubs, national teams, and the two mixes.
    static const char* const kSideColumns[4][2] = {
        {"club", "club"}, {"nationality", "nationality"}, {"nationality", "club"}, {"club", "nationality"}};
    if (fixture.m_Level < 0 || fixture.m_Level > 3) return 0;
    const auto& columns = kSideColumns[fixture.m_Level];
    std::vector<std::string> ids;
    sqlite3_stmt* select = gDB.PrepareQuery(std::string("SELECT id FROM person WHERE ") + columns[0] + " = ?1 OR " +
                                            columns[1] + " = ?2");
    gDB.Bind(select, 1, std::to_string(fixture.m_HomeTeam));
    gDB.Bind(select, 2, std::to_string(fixture.m_AwayTeam));
    while (select && gDB.StepQuery(select) == CSQL_ROW) ids.push_back(gDB.P(select, "id"));
    gDB.FinalizeQuery(select);

    gDB.Query("BEGIN;");
    sqlite3_stmt* insert = gDB.PrepareQuery("INSERT OR IGNORE INTO personhealth VALUES(?1, 100, 100, 100, 0, 0, 0, 0, 0)");
    sqlite3_stmt* update = gDB.PrepareQuery(
        "UPDATE personhealth SET energy = ?1, confidence = ?2, injurytype = 0, injurylength = 0 WHERE id = ?3");
    for (const std::string& id : ids) {
        const float energy = RndF(85.0f, 100.0f);
        const int confidence = Rand(65, 100);
        gDB.Bind(insert, 1, id);
        gDB.StepQuery(insert);
        gDB.ResetQuery(insert);
        gDB.Bind(update, 1, std::to_string(energy));
        gDB.Bind(update, 2, std::to_string(confidence));
        gDB.Bind(update, 3, id);
        gDB.StepQuery(update);
        gDB.ResetQuery(update);
    }
    gDB.FinalizeQuery(insert);
    gDB.FinalizeQuery(update);
    gDB.Query("COMMIT;");
    return 0;
}

int FillReplaysTable()
{
    WriteLog("FillReplaysTable");
    const auto& table = gh_replayspanel_tbl_replays;
    if (table) table->ClearItems();
    Drain();
    ListedReplays().clear();
    const std::string folder = ReplayFolder();
    if (FileType(folder) != FILETYPE_DIR && !CreateDir(folder)) {
        WriteLog("Replays folder could not be made: " + folder, LOG_ERROR);
        return 0;
    }
    // ReadDir gives the names sorted.
    for (const std::string& entry : ReadDir(folder)) {
        if (!EndsWithRep(entry)) continue;
        TReplayHeader header;
        if (!ReadReplayHeader(folder + entry, header)) {
            WriteLog("Replay file skipped, its teams and score cannot be read: " + entry, LOG_ERROR);
            continue;
        }
        ListedReplays().push_back(entry);
        if (table)
            table->AddItem({entry.substr(0, entry.size() - 4),
                            header.name1 + " " + GetLocaleText("sla_versus") + " " + header.name2,
                            std::to_string(header.score1) + "-" + std::to_string(header.score2)},
                           0);
    }
    if (table && table->CountItems() > 0) table->SelectItem(0);
    return 0;
}

int ButtonDeleteReplay()
{
    WriteLog("ButtonDeleteReplay");
    const auto& table = gh_replayspanel_tbl_replays;
    const int row = table ? table->SelectedItem() : -1;
    // Only a file the list shows is deleted, by the name the list read from the folder.
    if (row < 0 || row >= int(ListedReplays().size())) return 0;
    const std::string file = ListedReplays()[size_t(row)];
    if (ShowMessage("CMESSAGE_DELETE", file.substr(0, file.size() - 4)) != 1) return 0;
    if (!DeleteFile(ReplayFolder() + file)) WriteLog("Replay file could not be deleted: " + file, LOG_ERROR);
    FillReplaysTable();
    return 0;
}

namespace {

// One pass of the replay viewer: the engine's replay input steps the frames and moves the camera as the
// user steers them, and Escape or the call button ends the viewer. False when the window was closed.
bool ReplayViewerPass(TFixture& fixture)
{
    gFrameElapsedMs = int(MatchClockMs() - gStartMillis) - gLastFrameMs;
    UpdateGameTime();
    ProcessGUIEvents(&fixture);
    TMatchEngine* engine = gMatchEngine.get();
    if (engine && engine->matchstatus == 7 && engine->DoReplay() == 1 && engine->matchstatus == 7) {
        TGameObject::DrawAll();
        RenderFrame(0);
        engine->RenderReplay();
        TGameObject::DoTextAll();
        Flip(1);
    }
    PollSystem();
    RunModalPassHook();
    CheckWindowMaximised();
    return !AppTerminate();
}

void SetSaveReplayAlpha(float alpha)
{
    if (gh_matchreplaycampanel_btn_savereplay) gh_matchreplaycampanel_btn_savereplay->SetAlpha(alpha);
}

void BackToStartScreen()
{
    gMyPerson.reset();
    gMyClub.reset();
    SetGuiScreen("startscreen", 1);
    SetUpScreen_StartGame();
    SetSaveReplayAlpha(1.0f);
}

} // namespace

int ButtonLoadReplay()
{
    WriteLog("ButtonLoadReplay");
    TScreenMessage::Clear();
    const auto& table = gh_replayspanel_tbl_replays;
    const int row = table ? table->SelectedItem() : -1;
    if (row < 0 || row >= int(ListedReplays().size())) return 0;
    const std::string file = ListedReplays()[size_t(row)];
    if (!OpenQuickMatchDatabase(false)) return 0;
    TContinent::SelectContinentsAll();
    TNation::SelectNationsAll();
    SetSaveReplayAlpha(0.5f);
    UpdateLoadingScreen(100, "Please Wait");

    const std::shared_ptr<TReplay> replay = TMatchEngine::LoadStoredReplay(file);
    if (!replay) {
        BackToStartScreen();
        gDB.Close();
        return 0;
    }
    TFixture fixture;
    gMatchEngine = std::make_shared<TMatchEngine>();
    if (gGlobe) gGlobe->ShowGlobeEntities(0);
    gMatchEngine->SetUpEngine(&fixture, 1, 0, replay, 0);
    StartReplayViewer();
    UpdateGameTime();
    // A key hit before the viewer opened does not leave it.
    FlushKeys();

    bool running = true;
    while (running && gMatchEngine && gMatchEngine->matchstatus != 0) running = ReplayViewerPass(fixture);

    gDB.Close();
    if (gMatchEngine) gMatchEngine->FreeEngine();
    gMatchEngine = nullptr;
    gMyPerson.reset();
    gMyClub.reset();
    if (!running) {
        WriteLog("ButtonLoadReplay: the window was closed");
        gRunning = 0;
        return 0;
    }
    BackToStartScreen();
    return 0;
}
