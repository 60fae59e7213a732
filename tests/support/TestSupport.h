// Helpers shared by the tests: temporary folders and paths into the source and build trees.
#pragma once
#include <string>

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
