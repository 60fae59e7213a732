// Careers saved and loaded.
#include "data/LoadSave.h"

#include <string>

#include "data/Log.h"
#include "platform/Files.h"
#include "shell/SettingsFiles.h"

int gMyPersonId = 0;
int gMyClubId = 0;

void DeleteAbandonedSaveFile()
{
    WriteLog("DeleteAbandonedSaveFile");
    for (const char* name : {"Save/NewSaveFile.db", "Save/NewSaveFile.db-journal", "Save/NewSaveFile.bak"}) {
        std::string path = gUserFolder + name;
        if (FileExists(path)) DeleteFile(path);
    }
}
