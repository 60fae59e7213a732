// Careers saved and loaded: the working database copied in from the master world or a save file and
// back out to the save, the save names, and the career state read back at load.
#pragma once
#include <functional>
#include <string>
#include <vector>

class TSQLiter;

// The current save name: "KRV4.db" while no career is open (nothing is saved), "QuickMatch" in a quick
// match, "NewSaveFile" while a new career is built, else the career's own name.
extern std::string gSaveName;
// The user data folder, ending with "/": the same value as gUserFolder.
extern std::string& gSaveLoc;
// The career's first day, 1 June 2008.
extern const int gStartYear;
extern const int gStartMonth;
extern const int gStartDay;
// The program's version text, stored encoded in each save.
extern const std::string gVersionTag;

// Copies the master world into a new working database for a new career (quick 0) or a quick match
// (quick 1). The master is only read; when it is missing or cannot be copied the "no database file found"
// box shows, nothing changes and the result is 0. 1 when the working database is ready.
int CreateNewSaveDatabase(int quickMatch);
// Replaces the working database with a copy of the save file at path. The copy is checked and must hold
// gamedata row 1; otherwise the previous working database stays and the result is 0. 1 when loaded.
int LoadDatabaseFile(const std::string& path);
// Replaces the working database with a copy of the quick-match database at path, checked as a save is
// (whole pages, the world's and options' tables) though it holds no career; gSaveName becomes "QuickMatch".
// 0 when the file is unreadable, damaged or not a quick-match database (a log line; the working database
// stays), 1 when loaded.
int LoadQuickMatchDatabaseFile(const std::string& path);
// The creation date (a Julian day) of dbinfo row 1 of the database file, read without touching the working
// database; 0 when the file or the row cannot be read.
int ReadDatabaseCreationDate(const std::string& path);
// Why a save file cannot be a career: a table the career reads is missing (a league's table without its
// fixtures among them), the user's person or club row is missing, or the game date is not a real date; ""
// for a whole career.
std::string CareerSaveProblem(TSQLiter& save);
// Writes the working database into the file at path exactly as given (created, or emptied when it exists):
// the bytes a page-by-page copy into a new file gives. 1 when the whole file was written. It is not synced:
// meant for a new file that the caller syncs and then renames into place. 0 while a batch is open.
int SaveDatabaseFile(const std::string& path);
void SetFastPragmas(TSQLiter& connection);
// Loads the save of gSaveName's identity (its .db, else its .bak with a message that the last save was
// lost) and restores the career state and options; gSaveName takes the spelling of the file loaded. 0 when
// no file is there, or when every file is damaged or not a career (a message; the program and the files stay
// as they were), 1 when loaded.
int LoadGame();
// Saves the career to Save/<gSaveName>.db, that exact file name: the new save is written beside the old one,
// the old one gets a second name as .bak, and one rename puts the new one in place, so <name>.db is a whole
// save at every moment. 1 when the save landed; 0 when it failed (the previous files stay, an error line
// says why, LastSaveFailureKey names the reason) and while no career is open ("KRV4.db").
int SaveGame();
// The language key of the last save's failure reason, "" after a save that landed.
const std::string& LastSaveFailureKey();
// SaveGame on the player's behalf: a failure shows its reason in a message box, and the career goes on in
// memory. 1 when the save landed.
int SaveGameForPlayer();
// The steps of a save an observer sees (tests): a non-zero answer fails the step with that errno.
enum TSaveStep { SAVESTEP_WRITE, SAVESTEP_BACKUP, SAVESTEP_RENAME, SAVESTEP_RENAMED };
void SetSaveStepObserver(std::function<int(TSaveStep)> observer);
// The one identity of a save: the name cleaned and in lower case. Names of one identity are one career.
std::string SaveIdentity(const std::string& name);
// The file stem of the save in the save folder with the name's identity (its .db, else its .bak), the exact
// spelling first; "" when there is none. For the wizard's overwrite question, Save As and the load list.
std::string FindCareerSave(const std::string& name);
// The careers of the save folder, one per identity: each .db, and each .bak whose .db is gone.
std::vector<std::string> ListCareerSaves();
// Deletes every file of the career with the name's identity (.db, .bak and leftovers). The files deleted.
int DeleteCareerSave(const std::string& name);
// Drops every character that may not be part of a save name, then keeps the first 16.
std::string CleanFileName(const std::string& name);
// True when the name holds a character that CleanFileName removes.
bool HasFileNameCharacterRemoved(const std::string& name);
// True for the names the system keeps for itself: "KRV4", "NewSaveFile", "QuickMatch" in any letter case.
bool IsReservedSaveName(const std::string& cleanName);
// Sets gSaveName to the cleaned name for a career the user names; a name that cleans to nothing or to one
// of the names the system keeps for itself ("KRV4", "NewSaveFile", "QuickMatch" in any letter case) is
// refused and gSaveName stays. 1 when set.
int SetCareerSaveName(const std::string& name);
// Deletes the working files of a new career left unfinished (NewSaveFile, exactly that spelling).
void DeleteAbandonedSaveFile();
// Opens gDB directly on a database file (the quick-match database, a save read for the load list).
// Returns 0.
int OpenMyDatabase(const std::string& path);
// Brings a loaded save up to the current master data; each statement is harmless when already applied.
// Returns 0.
int DoDatabaseChecks();
// Loads the shared lists of continents, nations and competitions from the working database.
void LoadWorldLists();
