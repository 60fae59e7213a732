// Helpers shared by the tests: temporary folders, paths into the source and build trees, database copies.
#pragma once
#include <string>

struct sqlite3;

// A fresh empty folder under the system's temporary folder, removed when the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

std::string SourcePath(const std::string& relative);
std::string BinaryPath(const std::string& relative);

// Copies the whole main database of one connection over another (a career snapshot taken or put back).
// False when the copy could not start.
bool CopyDatabase(sqlite3* from, sqlite3* to);
