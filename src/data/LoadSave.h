// Careers saved and loaded: the working database copied in from the master world or a save file and
// back out to the save, the save names, and the career state read back at load.
#pragma once
#include <string>

class TSQLiter;

// The user's person row.
extern int gMyPersonId;
// The user's club, his loan club while on loan, 0 without a club.
extern int gMyClubId;
// The user's person classification (0 player, 1 player-manager, ...).
extern int gMyClassification;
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
// Copies the working database into the file at path (created when missing). 1 when every page was copied.
int SaveDatabaseFile(const std::string& path);
void SetFastPragmas(TSQLiter& connection);
// Loads Save/<gSaveName>.db and restores the career state and options. 0 when the file is missing,
// damaged or not a career save (the program stays as it was), 1 when loaded.
int LoadGame();
// Saves the career under gSaveName, keeping the previous save as .bak. Nothing while the name is "KRV4.db".
// Returns 0.
int SaveGame();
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
// Deletes the files of a new career left unfinished.
void DeleteAbandonedSaveFile();
// Opens gDB directly on a database file (the quick-match database, a save read for the load list).
// Returns 0.
int OpenMyDatabase(const std::string& path);
// Brings a loaded save up to the current master data; each statement is harmless when already applied.
// Returns 0.
int DoDatabaseChecks();
// Loads the shared lists of continents, nations and competitions from the working database.
void LoadWorldLists();
