// Careers saved and loaded: whole-database copies between files and the working database in memory,
// the save names and files, and the career state read back at load.
#include "data/LoadSave.h"

#include <sqlite3.h>

#include <cstdlib>
#include <iostream>
#include <vector>

#include "career/ContractOffer.h"
#include "career/Currency.h"
#include "career/DailyChecks.h"
#include "career/Incident.h"
#include "career/MainGameFunctions.h"
#include "career/Sponsor.h"
#include "data/Competition.h"
#include "data/DateTime.h"
#include "data/Encrypt.h"
#include "data/PersonUpkeep.h"
#include "data/Log.h"
#include "data/Nation.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "data/TempTables.h"
#include "leisure/RaceEngine.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Notify.h"
#include "players/JoyDevice.h"
#include "screens/Options.h"
#include "screens/Options.h"
#include "shell/Draw.h"
#include "shell/KRVGlobe.h"
#include "shell/Localisation.h"
#include "shell/MessageTip.h"
#include "shell/SettingsFiles.h"
#include "shell/WindowHome.h"
#include "shell/StatCheckSum.h"
#include "shell/TextHelpers.h"

int gMyPersonId = 0;
int gMyClubId = 0;
int gMyClassification = 0;
std::string gSaveName = "KRV4.db";
std::string& gSaveLoc = gUserFolder;
const int gStartYear = 2008;
const int gStartMonth = 6;
const int gStartDay = 1;
const std::string gVersionTag = "4.14";

namespace {

const char* const kMasterDatabase = "Database/KRV4.db";

// The file-side connections, one per kind of copy, reused.
TSQLiter gMasterConnection;
TSQLiter gLoadConnection;
TSQLiter gSaveConnection;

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

// Punctuation and blanks, control characters, and bytes that are not part of a UTF-8 character.
bool IsDroppedCharacter(const TCharacter& character)
{
    if (character.length == 1 && character.code >= 0x80) return true;
    if (character.code < 0x20 || character.code == 0x7F) return true;
    return IsUnsafeCharacter(character.code);
}

bool IsReservedSaveName(const std::string& cleanName)
{
    const std::string lower = ToLower(cleanName);
    return lower == "krv4" || lower == "newsavefile" || lower == "quickmatch";
}

// The path of the current save's file with that ending, or "" when the save name is refused. The system's
// own names count only as the exact states it sets itself.
std::string SaveFilePath(const std::string& ending)
{
    const std::string name = CleanFileName(gSaveName);
    bool allowed = !name.empty();
    if (allowed && IsReservedSaveName(name))
        allowed = name == gSaveName && (name == "NewSaveFile" || name == "QuickMatch");
    if (!allowed) {
        WriteLog("Save name refused: " + gSaveName, LOG_ERROR);
        return "";
    }
    return gSaveLoc + "Save/" + name + ending;
}

// Copies the whole main database of source into destination. True when every page was copied. The error
// text of the working (in-memory) side goes to standard output.
bool CopyWholeDatabase(TSQLiter& source, TSQLiter& destination, const TSQLiter& working)
{
    bool finished = false;
    if (sqlite3_backup* backup = sqlite3_backup_init(destination.db, "main", source.db, "main")) {
        const int step = sqlite3_backup_step(backup, -1);
        const int finish = sqlite3_backup_finish(backup);
        finished = step == SQLITE_DONE && finish == SQLITE_OK;
    }
    std::cout << working.LastError() << std::endl;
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

// The in-memory copy becomes the working database; the previous one goes.
void AdoptAsWorkingDatabase(TSQLiter& memory)
{
    gDB.Close();
    gDB.db = memory.db;
    gDB.file = ":memory:";
    memory.db = nullptr;
    SetFastPragmas(gDB);
    // What the previous career remembered outside its database does not carry into this one.
    gLastProspectiveClubId = 0;
}

} // namespace

void SetFastPragmas(TSQLiter& connection)
{
    connection.Query("PRAGMA synchronous = OFF;");
    connection.Query("PRAGMA count_changes = FALSE;");
    connection.Query("PRAGMA journal_mode = OFF;");
    connection.Query("PRAGMA locking_mode = EXCLUSIVE;");
    connection.Query("PRAGMA temp_store = MEMORY;");
}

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
    AdoptAsWorkingDatabase(memory);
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
    if (!CopyFileIntoMemory(gLoadConnection, path, 0, false, memory)) {
        WriteLog("Save file could not be read: " + path, LOG_ERROR);
        return 0;
    }
    // A file cut short copies without complaint; its pages must still hold together.
    const std::string check = FirstValue(memory, "PRAGMA quick_check");
    if (check != "ok") {
        WriteLog("Save file damaged: " + path + " (" + check + ")", LOG_ERROR);
        return 0;
    }
    if (FirstValue(memory, "SELECT id FROM gamedata WHERE id = 1").empty()) {
        WriteLog("Save file holds no career: " + path, LOG_ERROR);
        return 0;
    }
    AdoptAsWorkingDatabase(memory);
    return 1;
}

int SaveDatabaseFile(const std::string& path)
{
    gSaveConnection.Open(path, 1);
    const bool copied = CopyWholeDatabase(gDB, gSaveConnection, gDB);
    const int closed = gSaveConnection.Close();
    return copied && closed == 0 ? 1 : 0;
}

int LoadGame()
{
    WriteLog("LoadGame");
    const std::string path = SaveFilePath(".db");
    if (path.empty()) return 0;
    if (!FileExists(ResolvePath(path))) {
        // The file may still be on its way from a save just made.
        Delay(3000);
        if (!FileExists(ResolvePath(path))) return 0;
    }

    UpdateLoadingScreen(100, "Please Wait");
    if (!LoadDatabaseFile(path)) return 0;

    TDateTime creation;
    TDateTime::Conv_Julian2Date(GetDbInt("creationdate", "dbinfo", 1), creation);
    WriteLog("Save creationdate:" + TDateTime::Get_String(creation, "DD-MMM-YYYY"));

    CreateTempTables();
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
    WriteLog(gDB.LastError());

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
    WriteLog(gDB.LastError());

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
    if (gSaveName == "KRV4.db") return 0;
    const std::string path = SaveFilePath(".db");
    if (path.empty()) return 0;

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
    if (!sqlite3_get_autocommit(gDB.db)) WriteLog("SaveGame inside an open batch: " + path, LOG_ERROR);

    // The new save is written beside the old one first, so a failed copy leaves both earlier files alone.
    const std::string backupPath = SaveFilePath(".bak");
    const std::string copyPath = path + ".tmp";
    if (FileExists(ResolvePath(copyPath))) DeleteFile(ResolvePath(copyPath));
    if (!SaveDatabaseFile(copyPath)) {
        WriteLog("Save failed, the previous save is kept: " + path, LOG_ERROR);
        DeleteFile(ResolvePath(copyPath));
        UpdateLoadingScreen(0, "Please Wait");
        return 0;
    }
    const std::string savePath = ResolvePath(path);
    const std::string bakPath = ResolvePath(backupPath);
    bool rotated = true;
    if (FileExists(savePath)) rotated = RenameFile(savePath, bakPath);
    else if (FileExists(bakPath)) DeleteFile(bakPath);
    if (rotated && !RenameFile(ResolvePath(copyPath), savePath)) {
        // Put the previous save back where the load list looks for it.
        RenameFile(bakPath, savePath);
        rotated = false;
    }
    if (!rotated) WriteLog("Save could not replace the previous file: " + path, LOG_ERROR);

    UpdateLoadingScreen(0, "Please Wait");
    return 0;
}

std::string CleanFileName(const std::string& name)
{
    std::string clean;
    int kept = 0;
    for (const TCharacter& character : Characters(name)) {
        if (IsDroppedCharacter(character)) continue;
        if (kept == 16) break;
        clean.append(name, character.start, character.length);
        ++kept;
    }
    return clean;
}

bool HasFileNameCharacterRemoved(const std::string& name)
{
    for (const TCharacter& character : Characters(name))
        if (IsDroppedCharacter(character)) return true;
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
    for (const char* file : {"Save/NewSaveFile.db", "Save/NewSaveFile.db-journal", "Save/NewSaveFile.bak"}) {
        const std::string path = ResolvePath(gSaveLoc + file);
        if (FileExists(path)) DeleteFile(path);
    }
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
