// The program folder (the game folder of the source tree) and a user folder of the benchmark's own for the
// whole run, as the career benchmarks on the full world use them.
#pragma once
#include <cstdlib>
#include <string>

#include "base/SettingsFiles.h"
#include "data/SQLiter.h"
#include "platform/Files.h"

inline const std::string kBenchProgramFolder = std::string(KORVANE_SOURCE_DIR) + "/game";

class TBenchFolders {
public:
    // The user folder is made from the pattern, which ends in "XXXXXX".
    explicit TBenchFolders(std::string pattern)
    {
        m_Previous = CurrentDir();
        m_PreviousUser = gUserFolder;
        if (const char* folder = mkdtemp(pattern.data())) m_User = std::string(folder) + "/";
        gUserFolder = m_User;
        CreateDir(gUserFolder + "Save");
        ChangeDir(kBenchProgramFolder);
    }
    ~TBenchFolders()
    {
        gDB.Close();
        ChangeDir(m_Previous);
        if (!m_User.empty()) DeleteDir(m_User, true);
        gUserFolder = m_PreviousUser;
    }
    TBenchFolders(const TBenchFolders&) = delete;
    TBenchFolders& operator=(const TBenchFolders&) = delete;
    bool Ready() const { return !m_User.empty(); }

private:
    std::string m_Previous, m_PreviousUser, m_User;
};
