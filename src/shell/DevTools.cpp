// Developer tools for the world data: a new generation of the master database's persons, and managers'
// intelligence and every person's abilities set afresh from the clubs' strengths.
#include "shell/DevTools.h"

#include "base/MoneyHelpers.h"
#include "base/UserIdentity.h"
#include "data/Club.h"
#include "data/ClubQueries.h"
#include "data/LoadSave.h"
#include "data/Nation.h"
#include "data/Person.h"
#include "data/PersonGeneration.h"
#include "data/PersonQueries.h"
#include "data/PersonUpkeep.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/ScreenMessage.h"

namespace {

// Two tools rewrite people in bulk: one empties and refills the person table, the other recomputes
// managers' intelligence and then abilities and traits. Both work through the shared gDB
// connection and global lists such as gPersonList, which successive selections reuse, so each
// batch is updated before the next is selected.
const char* const kMasterDatabase = "Database/KRV4.db";

// A copy of the master database beside it before a tool changes it; false (logged) when none could be made.
bool BackUpMasterDatabase()
{
    const std::string backup = std::string(kMasterDatabase) + ".bak";
    if (FileExists(kMasterDatabase) && CopyFile(kMasterDatabase, backup)) {
        WriteLog("Master database copied to " + backup);
        return true;
    }
    WriteLog("Could not copy " + std::string(kMasterDatabase) + " to " + backup + ": the database is left as it is",
             LOG_ERROR);
    return false;
}

void OpenMasterDatabase()
{
    OpenMyDatabase(kMasterDatabase);
    // With synchronous off, SQLite does not wait for writes to reach the disk; this is faster, but
    // a power cut can corrupt the file, so the backup has to come first.
    gDB.Query("PRAGMA synchronous = OFF;");
    TNation::SelectNationsAll();
}

} // namespace

void ResetMasterDatabase()
{
    if (gMyPersonId != 0) {
        WriteLog("ResetMasterDatabase: not while a career is open");
        return;
    }
    if (!BackUpMasterDatabase()) return;
    gMyPersonId = 0;
    OpenMasterDatabase();
    gDB.Query("DELETE FROM person WHERE id > 0");
    // DELETE leaves free pages inside the file; VACUUM rebuilds it without them.
    gDB.Query("VACUUM");
    // Every club is flagged for the generation call and cleared after it, so earlier simulate
    // values are not kept.
    gDB.Query("UPDATE club SET simulate = 1");
    CheckPlayerGenerationAll(1);
    gDB.Query("UPDATE club SET simulate = 0");
    gDB.Close();
}

void AutoStatManagers()
{
    SelectManagers(0, 0);
    for (const TPersonPtr& manager : gPersonList) {
        WriteLog(manager->GetInitialDotLastName());
        // Managers without a club have no strength to derive from and keep their intelligence.
        if (manager->m_Club < 1) continue;
        int intelligence = GetDbInt("strength", "club", manager->m_Club) + int(Rnd(-10, 10));
        // Strength 95 with a roll of 8 gives 103, stored as 100.
        ClampInt(intelligence, 10, 100);
        manager->m_Intelligence = intelligence;
        WriteLog(std::to_string(intelligence));
    }
    TPerson::UpdateDatabaseAll();
}


void AutoStat()
{
    if (gMyPersonId == 0) {
        if (!BackUpMasterDatabase()) return;
        OpenMasterDatabase();
    }
    AutoStatManagers();
    // Iterating over a copy keeps the loop valid even if a call in its body refills the global
    // list.
    const TNationList nations = gNationList;
    for (const auto& nation : nations) {
        WriteLog("AutoStat: " + nation->m_Name);
        SelectClubsByNation(nation->m_Id, 1);
        WriteLog("NoofClubs:" + std::to_string(gClubList.size()));
        const TClubList clubs = gClubList;
        for (const TClubPtr& club : clubs) {
            SelectPerson(club->m_Id, 1, 0);
            for (const TPersonPtr& person : gPersonList)
                if (person->m_Id != gMyPersonId) GeneratePlayerAbilities(*person, club->m_Strength);
            TPerson::UpdateDatabaseAll();
        }
    }
    // The club loop reused gPersonList, so managers are selected again; their traits build on the
    // intelligence AutoStatManagers set earlier.
    SelectManagers(0, 0);
    for (const TPersonPtr& manager : gPersonList) {
        GeneratePersonTraits(*manager, manager->m_Intelligence);
        WriteLog(manager->m_LastName + ": " + std::to_string(manager->m_Intelligence));
    }
    TPerson::UpdateDatabaseAll();
    UpdateGlobalRankAll(1);
    TScreenMessage::Create("Auto-Stat Complete.", 10, 3, 0, 0, 0, 0, 1);
}
