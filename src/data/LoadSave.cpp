// Careers saved and loaded: whole-database copies between files and the working database in memory,
// the save names and files, and the career state read back at load.
#include "base/UserIdentity.h"
#include "data/LoadSave.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <iostream>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "base/CareerOptions.h"
#include "base/LoadingBar.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "base/TextHelpers.h"
#include "career/ContractOffer.h"
#include "career/Currency.h"
#include "career/DailyChecks.h"
#include "career/Incident.h"
#include "career/MainGameFunctions.h"
#include "career/Sponsor.h"
#include "data/Club.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/Encrypt.h"
#include "data/Nation.h"
#include "data/PersonQueries.h"
#include "data/PersonTables.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "leisure/RaceEngine.h"
#include "leisure/THorse.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Notify.h"
#include "players/TJoyDevice.h"
#include "screens/Options.h"
#include "shell/Draw.h"
#include "shell/KRVGlobe.h"
#include "shell/MessageTip.h"
#include "shell/StatCheckSum.h"

std::string gSaveName = "KRV4.db";
std::string& gSaveLoc = gUserFolder;
const int gStartYear = 2008;
const int gStartMonth = 6;
const int gStartDay = 1;
const std::string gVersionTag = "4.14";

namespace {

// A read of the save that failed names SQLite's reason; a good one writes nothing.
void LogReadError()
{
    const int code = gDB.db ? sqlite3_errcode(gDB.db) : SQLITE_OK;
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        WriteLog("LoadGame: " + gDB.LastError(), LOG_ERROR);
}

const char* const kMasterDatabase = "Database/KRV4.db";

// The file-side connections, one per kind of copy, reused.
TSQLiter gMasterConnection;
TSQLiter gLoadConnection;

// Characters a save name may not hold: they would change the path or upset the file system.
const char32_t kUnsafeCharacters[] = U" !\"£$%^&*(){}[]:;@'#|\\,.<>?/€";

bool IsUnsafeCharacter(char32_t code)
{
    for (char32_t unsafe : kUnsafeCharacters)
        if (unsafe != 0 && unsafe == code) return true;
    return false;
}

// The characters of a UTF-8 text with their byte spans; a byte that is not part of a character stands alone.
struct TCharacter {
    char32_t code;
    size_t start;
    size_t length;
};

std::vector<TCharacter> Characters(const std::string& text)
{
    std::vector<TCharacter> characters;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = bytes[i];
        size_t length = lead < 0x80    ? 1
                        : lead > 0xF4  ? 0
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC2 ? 2
                                       : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        if (length == 0 || i + length > text.size()) length = 0;
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (length == 0) {
            characters.push_back({lead, i, 1});
            ++i;
        } else {
            characters.push_back({code, i, length});
            i += length;
        }
    }
    return characters;
}

} // namespace

bool IsReservedSaveName(const std::string& cleanName)
{
    const std::string lower = ToLower(cleanName);
    return lower == "krv4" || lower == "newsavefile" || lower == "quickmatch";
}

namespace {

// The save folder as the file system knows it, ending with "/".
std::string SaveFolder() { return ResolvePath(gSaveLoc + "Save") + "/"; }

// The cleaned save name, or "" when the name is refused. The system's own names count only as the exact
// states it sets itself.
std::string AllowedSaveName(const std::string& saveName)
{
    const std::string name = CleanFileName(saveName);
    bool allowed = !name.empty();
    if (allowed && IsReservedSaveName(name))
        allowed = name == saveName && (name == "NewSaveFile" || name == "QuickMatch");
    if (!allowed) {
        WriteLog("Save name refused: " + saveName, LOG_ERROR);
        return "";
    }
    return name;
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The stem of the save folder's file with that ending whose name has the identity, "" when none: the exact
// spelling first, then any other spelling.
std::string FindSaveStem(const std::string& preferred, const std::string& ending)
{
    const std::string folder = SaveFolder();
    if (ExactFileExists(folder + preferred + ending)) return preferred;
    const std::string identity = SaveIdentity(preferred);
    for (const std::string& entry : ReadDir(folder)) {
        if (!EndsWith(entry, ending)) continue;
        const std::string stem = entry.substr(0, entry.size() - ending.size());
        if (SaveIdentity(stem) == identity && CleanFileName(stem) == stem && ExactFileExists(folder + entry))
            return stem;
    }
    return "";
}

// The observer of the save's steps (tests); a non-zero answer fails the step with that errno.
std::function<int(TSaveStep)> gSaveStepObserver;

int ObserveSaveStep(TSaveStep step) { return gSaveStepObserver ? gSaveStepObserver(step) : 0; }

// Why the last save failed, as a language key; "" after a save that landed.
std::string gSaveFailureKey;

// Save files known to be damaged: the next save of that career makes no backup from them.
std::set<std::string> gDamagedSaveFiles;

// The SQLite result and the system's errno of the last copy into a file.
int gLastCopyResult = SQLITE_OK;
int gLastCopyErrno = 0;

const char* FailureKeyFor(int sqliteResult, int error)
{
    if (sqliteResult == SQLITE_FULL || error == ENOSPC || error == EDQUOT) return "CMESSAGE_SAVEFAILED_NOSPACE";
    if (error == EACCES || error == EPERM || error == EROFS || sqliteResult == SQLITE_READONLY ||
        sqliteResult == SQLITE_PERM || sqliteResult == SQLITE_CANTOPEN)
        return "CMESSAGE_SAVEFAILED_PERMISSION";
    return "CMESSAGE_SAVEFAILED";
}

// Copies the whole main database of source into destination. True when every page was copied. A failed
// copy prints the error text of the working (in-memory) side on standard output.
bool CopyWholeDatabase(TSQLiter& source, TSQLiter& destination, const TSQLiter& working)
{
    bool finished = false;
    gLastCopyResult = SQLITE_ERROR;
    gLastCopyErrno = 0;
    if (!source.db || !destination.db) {
        gLastCopyResult = SQLITE_CANTOPEN;
    } else if (sqlite3_backup* backup = sqlite3_backup_init(destination.db, "main", source.db, "main")) {
        const int step = sqlite3_backup_step(backup, -1);
        gLastCopyErrno = sqlite3_system_errno(destination.db);
        const int finish = sqlite3_backup_finish(backup);
        finished = step == SQLITE_DONE && finish == SQLITE_OK;
        gLastCopyResult = step == SQLITE_DONE ? finish : step;
    } else {
        gLastCopyResult = sqlite3_errcode(destination.db);
        gLastCopyErrno = sqlite3_system_errno(destination.db);
    }
    if (!finished) std::cout << working.LastError() << std::endl;
    return finished;
}

// One value of the first row of a query on the connection, "" when there is none.
std::string FirstValue(TSQLiter& connection, const std::string& sql)
{
    sqlite3_stmt* stmt = connection.PrepareQuery(sql);
    std::string value;
    if (connection.StepQuery(stmt) == CSQL_ROW) value = connection.P(stmt, sqlite3_column_name(stmt, 0));
    connection.FinalizeQuery(stmt);
    return value;
}

// Copies the database file at path into a fresh in-memory connection, reading the file only.
bool CopyFileIntoMemory(TSQLiter& fileConnection, const std::string& path, int quiet, bool fast, TSQLiter& memory)
{
    fileConnection.Open(path, quiet);
    fileConnection.Query("PRAGMA query_only = ON;");
    if (fast) SetFastPragmas(fileConnection);
    memory.Open(":memory:", 1);
    const bool copied = CopyWholeDatabase(fileConnection, memory, memory);
    fileConnection.Close();
    return copied;
}

// The in-memory copy made ready to become the working database, on its own connection.
void PrepareWorkingDatabase(TSQLiter& memory)
{
    SetFastPragmas(memory);
    // A master or an older save holds the person table whole; a working database holds it split.
    persontables::SplitPersonTable(memory);
    // The split leaves the whole table's pages free; without them a save writes only what the career holds.
    if (FirstValue(memory, "PRAGMA freelist_count") != "0" && memory.Query("VACUUM;") != SQLITE_OK)
        WriteLog("The working database could not be compacted: " + memory.LastError(), LOG_ERROR);
}

// The ready copy becomes the working database; the previous one goes.
void AdoptAsWorkingDatabase(TSQLiter& memory)
{
    gDB.Close();
    gDB.db = memory.db;
    gDB.file = ":memory:";
    memory.db = nullptr;
    // What the previous career remembered outside its database does not carry into this one.
    gLastProspectiveClubId = 0;
}

// The first row of PRAGMA quick_check on a file just copied into memory, read on a thread and a connection
// of its own while the copy is made ready. The copy holds the file's pages as they are, so the file's check
// answers for the copy.
class TFileCheck {
public:
    explicit TFileCheck(const std::string& path) : m_Path(ResolvePath(path))
    {
        // Without a thread to spare, the check runs here.
        try {
            m_Thread = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            Run();
        }
    }
    ~TFileCheck() { Wait(); }
    TFileCheck(const TFileCheck&) = delete;
    TFileCheck& operator=(const TFileCheck&) = delete;

    // "ok" when the pages hold together; else what the check found, or why the file could not be read.
    const std::string& Result()
    {
        Wait();
        return m_Result;
    }

private:
    void Wait()
    {
        if (m_Thread.joinable()) m_Thread.join();
    }

    // SQLite's calls only: the log and the rest of the game belong to the main thread.
    void Run()
    {
        sqlite3* file = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_open_v2(m_Path.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(file, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            m_Result = text ? reinterpret_cast<const char*>(text) : "";
        } else {
            m_Result = file ? sqlite3_errmsg(file) : "out of memory";
        }
        sqlite3_finalize(stmt);
        sqlite3_close_v2(file);
    }

    std::string m_Path;
    std::string m_Result;
    std::thread m_Thread;
};

enum class TCopyFault { kNone, kUnreadable, kDamaged, kIncomplete };

// The file copied into memory and made ready as a working database with its temporary tables, while its
// pages are checked beside it; problemOf names what the copy lacks ("" for nothing). On any fault the copy is
// left unused and detail says what was found.
TCopyFault CopyCheckedFile(const std::string& path, int quiet, const std::function<std::string(TSQLiter&)>& problemOf,
                           TSQLiter& memory, std::string& detail)
{
    if (!CopyFileIntoMemory(gLoadConnection, path, quiet, false, memory)) return TCopyFault::kUnreadable;
    // Begun once the copy is made, whose connection has rolled back any journal a broken write left beside the
    // file: the check reads the pages the copy holds.
    TFileCheck check(path);
    const std::string problem = problemOf(memory);
    if (problem.empty()) {
        PrepareWorkingDatabase(memory);
        CreateTempTables(memory);
    }
    // A file cut short copies without complaint; its pages must still hold together.
    if (check.Result() != "ok") {
        detail = check.Result();
        return TCopyFault::kDamaged;
    }
    detail = problem;
    return problem.empty() ? TCopyFault::kNone : TCopyFault::kIncomplete;
}

} // namespace

void SetFastPragmas(TSQLiter& connection)
{
    connection.Query("PRAGMA synchronous = OFF;");
    connection.Query("PRAGMA count_changes = FALSE;");
    connection.Query("PRAGMA journal_mode = OFF;");
    connection.Query("PRAGMA locking_mode = EXCLUSIVE;");
    connection.Query("PRAGMA temp_store = MEMORY;");
    // The temporary tables hold whole copies of the persons for a day: their pages can be given back once
    // a copy is emptied (set before the first temporary table, later it changes nothing), and, like the
    // main database, they keep no journal, which would copy a whole copy's pages as it is emptied.
    connection.Query("PRAGMA temp.auto_vacuum = INCREMENTAL;");
    connection.Query("PRAGMA temp.journal_mode = OFF;");
}

namespace {

// A career saved while a match was halted (the match options save it) may hold the match-time selection
// numbers of substitutes; each goes back to a squad number as the match's end gives it.
void RenumberMatchTimeSelectionNumbers()
{
    std::vector<std::pair<int, int>> substitutes;  // person, club
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, club FROM person WHERE selectionno > 100 ORDER BY club, selectionno");
    while (gDB.StepQuery(stmt) == CSQL_ROW) substitutes.emplace_back(gDB.PInt(stmt, "id"), gDB.PInt(stmt, "club"));
    gDB.FinalizeQuery(stmt);
    for (const auto& [person, club] : substitutes) {
        std::set<int> held;
        stmt = gDB.PrepareQuery("SELECT selectionno FROM person WHERE club = " + std::to_string(club) +
                                " AND id <> " + std::to_string(person));
        while (gDB.StepQuery(stmt) == CSQL_ROW) held.insert(gDB.PInt(stmt, "selectionno"));
        gDB.FinalizeQuery(stmt);
        const int number = LowestFreeSubSelectionNo(held);
        gDB.Query(std::string("UPDATE ") + persontables::TableOf("selectionno") + " SET selectionno = " +
                  std::to_string(number) + " WHERE id = " + std::to_string(person));
        WriteLog("Match-time selection number of person " + std::to_string(person) + " renumbered to " +
                 std::to_string(number));
    }
}

} // namespace

void LoadWorldLists()
{
    TContinent::SelectContinentsAll();
    TNation::SelectNationsAll();
    TCompetition::SelectCompetitionsAll();
}

int CreateNewSaveDatabase(int quickMatch)
{
    WriteLog("CreateNewSaveDatabase");
    // The master is never created: a missing one abandons the new career before anything changes.
    const std::string masterPath = ResolvePath(kMasterDatabase);
    if (!FileExists(masterPath)) {
        Notify(std::string("no database file found:\n") + kMasterDatabase);
        WriteLog(std::string("Master database missing: ") + kMasterDatabase, LOG_ERROR);
        return 0;
    }

    const std::string previousSaveName = gSaveName;
    gSaveName = quickMatch ? "QuickMatch" : "NewSaveFile";
    const std::string caption = GetLocaleText("Creating Database");
    UpdateLoadingScreen(10, caption);

    TSQLiter memory;
    if (!CopyFileIntoMemory(gMasterConnection, masterPath, 0, true, memory)) {
        Notify(std::string("no database file found:\n") + kMasterDatabase);
        WriteLog(std::string("Master database could not be copied: ") + kMasterDatabase, LOG_ERROR);
        gSaveName = previousSaveName;
        UpdateLoadingScreen(0, caption);
        return 0;
    }
    // A new career keeps nothing of the previous working database: it goes before the copy is made ready.
    AdoptAsWorkingDatabase(memory);
    PrepareWorkingDatabase(gDB);
    CreateTempTables();

    if (quickMatch) {
        UpdateLoadingScreen(100, caption);
        return 1;
    }
    UpdateLoadingScreen(50, caption);
    LoadWorldLists();
    TMessageTip::SetUpMessageTipDatabase();
    UpdateLoadingScreen(100, caption);
    return 1;
}

int LoadDatabaseFile(const std::string& path)
{
    TSQLiter memory;
    std::string detail;
    switch (CopyCheckedFile(path, 0, CareerSaveProblem, memory, detail)) {
    case TCopyFault::kUnreadable: WriteLog("Save file could not be read: " + path, LOG_ERROR); return 0;
    case TCopyFault::kDamaged: WriteLog("Save file damaged: " + path + " (" + detail + ")", LOG_ERROR); return 0;
    case TCopyFault::kIncomplete:
        WriteLog("Save file holds no career: " + path + " (" + detail + ")", LOG_ERROR);
        return 0;
    case TCopyFault::kNone: break;
    }
    AdoptAsWorkingDatabase(memory);
    return 1;
}

namespace {

// What a quick-match database lacks of the tables and the options row it is read for; "" for nothing.
std::string QuickMatchDatabaseProblem(TSQLiter& quick)
{
    static const char* const kQuickMatchTables[] = {"dbinfo", "gameoptions", "matchoptions", "person", "personhealth",
                                                    "club", "nation", "continent", "competition"};
    for (const char* table : kQuickMatchTables) {
        if (FirstValue(quick, std::string("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = '") +
                                  table + "'")
                .empty())
            return std::string("no table ") + table;
    }
    if (FirstValue(quick, "SELECT id FROM gameoptions WHERE id = 1").empty()) return "no gameoptions row";
    return "";
}

} // namespace

int LoadQuickMatchDatabaseFile(const std::string& path)
{
    TSQLiter memory;
    std::string detail;
    const TCopyFault fault = FileType(path) != FILETYPE_FILE
                                 ? TCopyFault::kUnreadable
                                 : CopyCheckedFile(path, 1, QuickMatchDatabaseProblem, memory, detail);
    switch (fault) {
    case TCopyFault::kUnreadable: WriteLog("Quick-match database could not be read: " + path, LOG_ERROR); return 0;
    case TCopyFault::kDamaged:
        WriteLog("Quick-match database damaged: " + path + " (" + detail + ")", LOG_ERROR);
        return 0;
    case TCopyFault::kIncomplete:
        WriteLog("Quick-match database incomplete: " + path + " (" + detail + ")", LOG_ERROR);
        return 0;
    case TCopyFault::kNone: break;
    }
    AdoptAsWorkingDatabase(memory);
    gSaveName = "QuickMatch";
    return 1;
}

int ReadDatabaseCreationDate(const std::string& path)
{
    if (FileType(path) != FILETYPE_FILE) return 0;
    TSQLiter file;
    if (file.Open(path, 1) != SQLITE_OK) return 0;
    file.Query("PRAGMA query_only = ON;");
    const std::string value = FirstValue(file, "SELECT creationdate FROM dbinfo WHERE id = 1");
    file.Close();
    return std::atoi(value.c_str());
}

std::string CareerSaveProblem(TSQLiter& save)
{
    static const char* const kCareerTables[] = {
        "dbinfo", "gamedata", "gameoptions", "matchoptions", "challengescores", "relations", "finances",
        "person", "personhealth", "personcontract", "personstatsleague", "personstatscup",
        "personstatscontinent", "personstatsinternational", "personstatscareer", "club", "nation", "continent",
        "competition", "promotionplaces", "contractoffer", "shortlist", "shopitems", "incidents",
        "news", "sponsor", "achievements", "messagetips"};
    for (const char* table : kCareerTables) {
        if (FirstValue(save, std::string("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = '") +
                                 table + "'")
                .empty())
            return std::string("no table ") + table;
    }
    // A league's table and its fixtures are made together: one without the other is a league lost.
    const std::string lostFixtures = FirstValue(
        save, "SELECT m.name FROM sqlite_master AS m JOIN competition AS c ON m.name = 'league' || c.id "
              "WHERE m.type = 'table' AND c.competitiontype IN (0, 4) AND NOT EXISTS (SELECT 1 FROM sqlite_master "
              "WHERE type = 'table' AND name = 'fixtures' || c.id)");
    if (!lostFixtures.empty()) return "no table fixtures" + lostFixtures.substr(6) + " beside " + lostFixtures;
    if (FirstValue(save, "SELECT id FROM gamedata WHERE id = 1").empty()) return "no gamedata row";
    if (FirstValue(save, "SELECT id FROM gameoptions WHERE id = 1").empty()) return "no gameoptions row";

    const std::string person = FirstValue(save, "SELECT playerid FROM gamedata WHERE id = 1");
    if (person.empty() || person.find_first_not_of("0123456789") != std::string::npos ||
        FirstValue(save, "SELECT id FROM person WHERE id = " + person).empty())
        return "no person row for the user";
    const std::string club = FirstValue(save, "SELECT club FROM person WHERE id = " + person);
    if (!club.empty() && club != "0" &&
        (club.find_first_not_of("0123456789") != std::string::npos ||
         FirstValue(save, "SELECT id FROM club WHERE id = " + club).empty()))
        return "no club row for the user's club " + club;

    // The date is stored as texts of whole numbers.
    int parts[3] = {0, 0, 0};
    const char* const columns[3] = {"year", "month", "day"};
    for (int i = 0; i < 3; ++i) {
        const std::string value = FirstValue(save, std::string("SELECT ") + columns[i] + " FROM gamedata WHERE id = 1");
        if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos)
            return std::string("game date ") + columns[i] + " '" + value + "' is not a number";
        parts[i] = std::atoi(value.c_str());
    }
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (parts[0] % 4 == 0 && parts[0] % 100 != 0) || parts[0] % 400 == 0;
    if (parts[0] < 1900 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > kDays[parts[1] - 1] ||
        (parts[1] == 2 && parts[2] == 29 && !leap))
        return "game date " + std::to_string(parts[2]) + "-" + std::to_string(parts[1]) + "-" +
               std::to_string(parts[0]) + " is not a real date";
    return "";
}

int SaveDatabaseFile(const std::string& path)
{
    gLastCopyResult = SQLITE_OK;
    gLastCopyErrno = 0;
    bool written = false;
    if (!gDB.db) {
        gLastCopyResult = SQLITE_CANTOPEN;
    } else if (!sqlite3_get_autocommit(gDB.db)) {
        // The copy cannot start while a batch is open.
        gLastCopyResult = SQLITE_BUSY;
    } else {
        // Page by page into the new file, opened on the path exactly as given (the file of another spelling is
        // never written): the working database is never held twice in memory. The file is new and written
        // whole in one step, so a journal beside it would keep nothing; the caller syncs the finished file once
        // before it takes the place of the save.
        // Emptied first: whatever the path held is no database to copy into.
        bool created = false;
        WriteExactFile(path, "", 0, created);
        TSQLiter file;
        const int opened = created ? sqlite3_open_v2(path.c_str(), &file.db,
                                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                                     nullptr)
                                   : SQLITE_CANTOPEN;
        file.file = path;
        if (opened == SQLITE_OK) {
            // A small page cache: the pages go straight on to the file.
            sqlite3_exec(file.db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = 16;",
                         nullptr, nullptr, nullptr);
            written = CopyWholeDatabase(gDB, file, gDB);
            file.Close();
        } else if (!created) {
            gLastCopyResult = SQLITE_CANTOPEN;
            gLastCopyErrno = errno;
        } else {
            gLastCopyResult = opened;
            gLastCopyErrno = file.db ? sqlite3_system_errno(file.db) : errno;
        }
    }
    if (!written) std::cout << gDB.LastError() << std::endl;
    return written ? 1 : 0;
}

std::string SaveIdentity(const std::string& name) { return ToLower(CleanFileName(name)); }

std::string FindCareerSave(const std::string& name)
{
    const std::string clean = CleanFileName(name);
    if (clean.empty()) return "";
    std::string stem = FindSaveStem(clean, ".db");
    if (stem.empty()) stem = FindSaveStem(clean, ".bak");
    return stem;
}

std::vector<std::string> ListCareerSaves()
{
    std::vector<std::string> careers;
    std::set<std::string> identities;
    const std::string folder = SaveFolder();
    // A career's .db comes first; a .bak stands for it only when its .db is gone.
    for (const char* ending : {".db", ".bak"}) {
        for (const std::string& entry : ReadDir(folder)) {
            if (!EndsWith(entry, ending) || !ExactFileExists(folder + entry)) continue;
            const std::string stem = entry.substr(0, entry.size() - std::string(ending).size());
            if (stem.empty() || CleanFileName(stem) != stem || IsReservedSaveName(stem)) continue;
            if (identities.insert(SaveIdentity(stem)).second) careers.push_back(stem);
        }
    }
    return careers;
}

int DeleteCareerSave(const std::string& name)
{
    WriteLog("DeleteCareerSave:" + name);
    const std::string identity = SaveIdentity(name);
    if (identity.empty() || IsReservedSaveName(identity)) return 0;
    const std::string folder = SaveFolder();
    int deleted = 0;
    for (const std::string& entry : ReadDir(folder)) {
        const size_t dot = entry.find('.');
        if (dot == std::string::npos || SaveIdentity(entry.substr(0, dot)) != identity) continue;
        const std::string ending = entry.substr(dot);
        if (ending != ".db" && ending != ".bak" && ending != ".db.tmp" && ending != ".db-journal" &&
            ending != ".db.tmp-journal" && ending != ".bak.tmp")
            continue;
        if (DeleteExactFile(folder + entry)) ++deleted;
    }
    return deleted;
}

int LoadGame()
{
    WriteLog("LoadGame");
    const std::string name = AllowedSaveName(gSaveName);
    if (name.empty()) return 0;
    const std::string folder = SaveFolder();
    std::string dbStem = FindSaveStem(name, ".db");
    std::string bakStem = FindSaveStem(name, ".bak");
    if (dbStem.empty() && bakStem.empty()) {
        // The file may still be on its way from a save just made.
        Delay(3000);
        dbStem = FindSaveStem(name, ".db");
        bakStem = FindSaveStem(name, ".bak");
        if (dbStem.empty() && bakStem.empty()) return 0;
    }

    UpdateLoadingScreen(100, "Please Wait");
    std::string loadedStem;
    if (!dbStem.empty() && LoadDatabaseFile(folder + dbStem + ".db")) loadedStem = dbStem;
    if (loadedStem.empty() && !bakStem.empty() && LoadDatabaseFile(folder + bakStem + ".bak")) {
        loadedStem = bakStem;
        // The last save is lost: the next save keeps this backup instead of making one from the damaged file.
        if (!dbStem.empty()) gDamagedSaveFiles.insert(folder + dbStem + ".db");
        WriteLog("The last save of '" + bakStem + "' is lost; its backup is loaded: " + folder + bakStem + ".bak",
                 LOG_ERROR);
        ShowMessage("CMESSAGE_SAVELOST_BACKUPLOADED", bakStem);
    }
    if (loadedStem.empty()) {
        UpdateLoadingScreen(0, "Please Wait");
        ShowMessage("CMESSAGE_SAVEDAMAGED", dbStem.empty() ? bakStem : dbStem);
        return 0;
    }
    // Saved back to the file it came from, in that file's own spelling.
    gSaveName = loadedStem;

    TDateTime creation;
    TDateTime::Conv_Julian2Date(GetDbInt("creationdate", "dbinfo", 1), creation);
    WriteLog("Save creationdate:" + TDateTime::Get_String(creation, "DD-MMM-YYYY"));

    // The temporary tables came with the loaded copy.
    RenumberMatchTimeSelectionNumbers();
    LoadWorldLists();

    std::string storedVersion;
    bool haveVersion = false;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT * FROM gamedata WHERE id = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        gMyPersonId = gDB.PInt(stmt, "playerid");
        gGameDate.Set_DateSerial(gDB.PInt(stmt, "year"), gDB.PInt(stmt, "month"), gDB.PInt(stmt, "day"));
        gFixtureSwitch = gDB.PInt(stmt, "gFixtureSwitch");
        bFixturesToday = gDB.PInt(stmt, "bFixturesToday");
        storedVersion = gDB.P(stmt, "version");
        haveVersion = true;
    }
    gDB.FinalizeQuery(stmt);
    if (haveVersion) {
        const std::string version = TEncrypt::set(storedVersion).decrypt(GetEncryptKey());
        WriteLog("Version: " + version);
        // An old save, or one whose person row was changed, gets its statistics check value made anew.
        if (std::strtof(version.c_str(), nullptr) < 4.094f) SetDbInt("gamedata", "spare1", GetStatCheckSum(1), 1);
    }
    LogReadError();

    int difficulty = 0;
    stmt = gDB.PrepareQuery("SELECT * FROM gameoptions WHERE id = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        gMusicVolume = gDB.PInt(stmt, "opvolumemusic");
        gEffectsVolume = gDB.PInt(stmt, "opvolumefx");
        UpdateVolumeFade();
        Col1 = gDB.P(stmt, "col1");
        Col2 = gDB.P(stmt, "col2");
        Col3 = gDB.P(stmt, "col3");
        Col4 = gDB.P(stmt, "col4");
        gPanelAlpha = gDB.PFloat(stmt, "oppanelalpha");
        gCurrencyCode = gDB.P(stmt, "opcurrency");
        const int globe = gDB.PInt(stmt, "spare1");
        SetOptionsCheckBoxes(gDB.PInt(stmt, "optraining3D"), gDB.PInt(stmt, "buttontips"), globe);
        if (gGlobe) gGlobe->active = globe;
        gPlaySecondPosition = gDB.PInt(stmt, "spare2");
        gPreferredSideOption = gDB.PInt(stmt, "spare3");
        difficulty = gDB.PInt(stmt, "spare4");
        SetDifficulty(difficulty);
        if (difficulty < 1 || difficulty > 3) SetDifficulty(2);
    }
    gDB.FinalizeQuery(stmt);
    LogReadError();

    // A career saved before the stable existed gets its horses and race day here.
    THorse::CheckHorseTables();
    stmt = gDB.PrepareQuery("SELECT * FROM racedata WHERE id = 1");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        gRaceNo = gDB.PInt(stmt, "raceno");
        gLastRaceDate.Set_DateSerial(gDB.PInt(stmt, "year"), gDB.PInt(stmt, "month"), gDB.PInt(stmt, "day"));
    }
    gDB.FinalizeQuery(stmt);

    gMyClassification = GetDbInt("classification", "person", gMyPersonId);
    gMyClubId = GetMyCurrentClub();

    UpdateGlobalJoyDevice();
    ApplyGuiColours(Col1, Col2, Col3, gPanelAlpha, "FFFFFF");
    ResetGadgetColours();
    if (gGlobe) gGlobe->UpdateCameraColour();
    RefreshCurrentPersonAndClub();
    if (gGlobe) gGlobe->ShowGlobeEntities(1);
    UpdateTopGlobalRank();

    gDB.Query("DELETE FROM contractoffer WHERE clubid = 0");

    TContractOffer::CheckContractButton();
    CheckNewspaperButton();
    TIncident::SetUpIncidents();
    TSponsor::CheckSponsorRelationship();
    CreatePersonClubHistoryTable();
    DoDatabaseChecks();

    // Without children there is no relationship with them; with children it never drops to nothing.
    if (GetDbInt("details", "relations", 10) == 0) SetDbFloat("relations", "relationship", 0.0f, 10);
    else if (GetDbFloat("relationship", "relations", 10) <= 0.0f) SetDbFloat("relations", "relationship", 1.0f, 10);
    return 1;
}

int SaveGame()
{
    WriteLog("SaveGame");
    gSaveFailureKey.clear();
    if (gSaveName == "KRV4.db") return 0;
    const std::string name = AllowedSaveName(gSaveName);
    if (name.empty()) {
        gSaveFailureKey = "CMESSAGE_SAVEFAILED_NAME";
        return 0;
    }

    UpdateLoadingScreen(100, GetLocaleText("Save") + " '" + gSaveName + "'");

    gDB.Query("BEGIN;");
    TNation::UpdateDatabaseAll(0);
    const std::string tag = TEncrypt::encrypt(GetEncryptKey(), gVersionTag).toString();
    gDB.Query("UPDATE gamedata SET year = '" + std::to_string(gGameDate.Year) + "', month = '" +
              std::to_string(gGameDate.Month) + "', day = '" + std::to_string(gGameDate.Day) + "', startyear = '" +
              std::to_string(gStartYear) + "', startmonth = '" + std::to_string(gStartMonth) + "', startday = '" +
              std::to_string(gStartDay) + "', bFixturesToday = " + std::to_string(bFixturesToday) +
              ", gFixtureSwitch = " + std::to_string(gFixtureSwitch) + ", version = " + QuoteSQL(tag) +
              " WHERE id = 1");
    gDB.Query("UPDATE gameoptions SET opvolumemusic = " + std::to_string(gMusicVolume) +
              ", opvolumefx = " + std::to_string(gEffectsVolume) + ", col1 = " + QuoteSQL(Col1) +
              ", col2 = " + QuoteSQL(Col2) + ", col3 = " + QuoteSQL(Col3) + ", col4 = " + QuoteSQL(Col4) +
              ", oppanelalpha = " + QuoteSQL(FloatToSQL(gPanelAlpha)) + ", opcurrency = " + QuoteSQL(gCurrencyCode) +
              " WHERE id = 1");
    gDB.Query("END;");

    // The copy cannot start while a caller still holds a batch open on the working database.
    if (!sqlite3_get_autocommit(gDB.db)) WriteLog("SaveGame inside an open batch: " + name, LOG_ERROR);

    // The files are named exactly: another spelling of the name is another career's file.
    const std::string folder = SaveFolder();
    if (FileType(folder) != FILETYPE_DIR) CreateDir(folder);
    const std::string savePath = folder + name + ".db";
    const std::string copyPath = savePath + ".tmp";
    const std::string bakPath = folder + name + ".bak";
    const std::string bakCopyPath = bakPath + ".tmp";
    auto fail = [&](const char* key, const std::string& why) {
        gSaveFailureKey = key;
        WriteLog("Save failed, the previous save is kept: " + savePath + " (" + why + ")", LOG_ERROR);
        DeleteExactFile(copyPath);
        DeleteExactFile(copyPath + "-journal");
        DeleteExactFile(bakCopyPath);
        UpdateLoadingScreen(0, "Please Wait");
        return 0;
    };
    for (const std::string& leftover : {copyPath, copyPath + "-journal", bakCopyPath}) DeleteExactFile(leftover);

    // 1: the new save is written and checked beside the old one.
    int injected = ObserveSaveStep(SAVESTEP_WRITE);
    if (injected || !SaveDatabaseFile(copyPath)) {
        const int result = injected ? SQLITE_IOERR : gLastCopyResult;
        const int error = injected ? injected : gLastCopyErrno;
        return fail(FailureKeyFor(result, error), std::string(sqlite3_errstr(result)) + ", " + std::strerror(error));
    }
    if (!SyncExactPath(copyPath)) return fail(FailureKeyFor(SQLITE_IOERR, errno), std::strerror(errno));

    // 2: the backup is a second name of the old save, which stays where it is.
    const bool damaged = gDamagedSaveFiles.count(savePath) != 0;
    if (ExactFileExists(savePath) && !damaged) {
        injected = ObserveSaveStep(SAVESTEP_BACKUP);
        if (injected || !LinkOrCopyExactFile(savePath, bakCopyPath)) {
            const int error = injected ? injected : errno;
            return fail(FailureKeyFor(SQLITE_OK, error), "backup: " + std::string(std::strerror(error)));
        }
        if (!RenameExactFile(bakCopyPath, bakPath)) {
            const int error = errno;
            return fail(FailureKeyFor(SQLITE_OK, error), "backup: " + std::string(std::strerror(error)));
        }
    }

    // 3: one rename puts the new save in place; at every moment the .db is a whole save.
    injected = ObserveSaveStep(SAVESTEP_RENAME);
    if (injected || !RenameExactFile(copyPath, savePath)) {
        const int error = injected ? injected : errno;
        return fail("CMESSAGE_SAVEFAILED_REPLACE", std::strerror(error));
    }
    ObserveSaveStep(SAVESTEP_RENAMED);
    SyncExactPath(folder);
    gDamagedSaveFiles.erase(savePath);
    DeleteExactFile(savePath + "-journal");

    UpdateLoadingScreen(0, "Please Wait");
    return 1;
}

const std::string& LastSaveFailureKey() { return gSaveFailureKey; }

int SaveGameForPlayer()
{
    if (SaveGame()) return 1;
    // Nothing to save while no career is open.
    if (gSaveFailureKey.empty()) return 0;
    ShowMessage(gSaveFailureKey, gSaveName);
    return 0;
}

void SetSaveStepObserver(std::function<int(TSaveStep)> observer) { gSaveStepObserver = std::move(observer); }

std::string CleanFileName(const std::string& name)
{
    // A file name is what the player sees: no hidden characters and no stray bytes.
    const std::string visible = CleanTypedText(name);
    std::string clean;
    int kept = 0;
    for (const TCharacter& character : Characters(visible)) {
        if (IsUnsafeCharacter(character.code)) continue;
        if (kept == 16) break;
        clean.append(visible, character.start, character.length);
        ++kept;
    }
    return clean;
}

bool HasFileNameCharacterRemoved(const std::string& name)
{
    if (CleanTypedText(name) != name) return true;
    for (const TCharacter& character : Characters(name))
        if (IsUnsafeCharacter(character.code)) return true;
    return false;
}

int SetCareerSaveName(const std::string& name)
{
    const std::string clean = CleanFileName(name);
    if (clean.empty() || IsReservedSaveName(clean)) {
        WriteLog("Save name refused: " + name, LOG_ERROR);
        return 0;
    }
    gSaveName = clean;
    return 1;
}

void DeleteAbandonedSaveFile()
{
    WriteLog("DeleteAbandonedSaveFile");
    // Only the program's own working files, in their exact spelling: never a career of another spelling.
    const std::string folder = SaveFolder();
    for (const char* file : {"NewSaveFile.db", "NewSaveFile.db-journal", "NewSaveFile.bak", "NewSaveFile.db.tmp",
                             "NewSaveFile.db.tmp-journal", "NewSaveFile.bak.tmp"})
        if (ExactFileExists(folder + file)) DeleteExactFile(folder + file);
}

int OpenMyDatabase(const std::string& path)
{
    WriteLog("OpenMyDatabase:" + path);
    const std::string originalDir = CurrentDir();
    WriteLog("Current Dir:" + originalDir);
    const std::string folder = ExtractDir(path);
    if (!folder.empty()) ChangeDir(folder);
    WriteLog("File Loc:" + CurrentDir());
    gDB.Open(StripDir(path), 0);
    ChangeDir(originalDir);
    WriteLog("Original Dir:" + CurrentDir());
    return 0;
}

int DoDatabaseChecks()
{
    WriteLog("DoDatabaseChecks");
    int placeId = 0;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM promotionplaces WHERE parentid = 8 AND promotiontoid = 26");
    while (gDB.StepQuery(stmt) == CSQL_ROW) placeId = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);

    gDB.Query("BEGIN;");
    if (placeId) gDB.Query("UPDATE promotionplaces SET place = 103 WHERE id = " + std::to_string(placeId));
    const char* const fixes[] = {
        "UPDATE competition SET duration = 7 WHERE id = 360",
        "UPDATE competition SET duration = 7 WHERE id = 361",
        "UPDATE competition SET duration = 7 WHERE id = 362",
        "UPDATE competition SET break = 5 WHERE id = 360",
        "UPDATE competition SET break = 5 WHERE id = 361",
        "UPDATE competition SET break = 5 WHERE id = 362",
        "UPDATE competition SET secondarymatchday = 3 WHERE id = 360",
        "UPDATE competition SET secondarymatchday = 3 WHERE id = 361",
        "UPDATE competition SET rounds = 2 WHERE id = 362",
        "UPDATE competition SET duration = 7 WHERE id = 36100",
        "UPDATE competition SET duration = 7 WHERE id = 36101",
        "UPDATE competition SET duration = 7 WHERE id = 36102",
        "UPDATE competition SET break = 5 WHERE id = 36100",
        "UPDATE competition SET break = 5 WHERE id = 36101",
        "UPDATE competition SET break = 5 WHERE id = 36102",
        "UPDATE competition SET secondarymatchday = 3 WHERE id = 36101",
        "UPDATE competition SET startmonth = 5 WHERE id = 36104",
        "UPDATE competition SET startweek = 4 WHERE id = 36104",
        "UPDATE competition SET duration = 9 WHERE id = 169",
        "UPDATE competition SET break = 3 WHERE id = 169",
        "UPDATE competition SET startweek = 3 WHERE id = 1015",
    };
    for (const char* fix : fixes) gDB.Query(fix);
    // Fails without effect when the column is already there.
    gDB.Query("ALTER TABLE personstatsclubhistory ADD COLUMN fee INTEGER");
    gDB.Query("COMMIT;");
    return 0;
}
