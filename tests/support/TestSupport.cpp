// Helpers shared by the tests.
#include "TestSupport.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// Makes and removes temporary folders, turns relative names into paths under the source or build
// tree, and copies databases through SQLite's backup interface.
TTempFolder::TTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_Path = pattern;
}

TTempFolder::~TTempFolder()
{
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string SourcePath(const std::string& relative) { return std::string(KORVANE_SOURCE_DIR) + "/" + relative; }
std::string BinaryPath(const std::string& relative) { return std::string(KORVANE_BINARY_DIR) + "/" + relative; }

bool CopyDatabase(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return false;
    // With -1 all pages are copied in one step.
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return true;
}
