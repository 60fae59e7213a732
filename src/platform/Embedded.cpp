// Embedded files: the lookup over the table that the build generates.
#include "platform/Embedded.h"

#include <algorithm>
#include <cstddef>
#include <strings.h>

#include "platform/EmbeddedTable.h"

namespace {

// Finds files built into the program by comparing a requested name with each table entry until one
// matches. The name is first brought to the table's form: text up to and including the prefix
// goes, backslashes become slashes and leading slashes are dropped, so
// "embedded::\Inc\Credits.txt" is looked up as "Inc/Credits.txt".
std::string Normalise(const std::string& name)
{
    std::string out = name;
    if (size_t prefix = out.find(kEmbeddedPrefix); prefix != std::string::npos)
        out = out.substr(prefix + kEmbeddedPrefix.size());
    std::replace(out.begin(), out.end(), '\\', '/');
    while (!out.empty() && out.front() == '/') out.erase(out.begin());
    return out;
}

} // namespace

bool IsEmbeddedPath(const std::string& path) { return path.find(kEmbeddedPrefix) != std::string::npos; }

bool FindEmbeddedFile(const std::string& name, std::string_view& bytes)
{
    std::string wanted = Normalise(name);
    for (size_t i = 0; i < gEmbeddedFileCount; ++i) {
        const TEmbeddedFileEntry& entry = gEmbeddedFiles[i];
        if (::strcasecmp(entry.m_Name, wanted.c_str()) == 0) {
            // The view points straight at the table's own bytes without a copy; on a miss the
            // caller's view is left unchanged.
            bytes = std::string_view(reinterpret_cast<const char*>(entry.m_Begin),
                                     static_cast<size_t>(entry.m_End - entry.m_Begin));
            return true;
        }
    }
    return false;
}

std::vector<std::string> EmbeddedFileNames()
{
    std::vector<std::string> names;
    for (size_t i = 0; i < gEmbeddedFileCount; ++i) names.emplace_back(gEmbeddedFiles[i].m_Name);
    return names;
}
