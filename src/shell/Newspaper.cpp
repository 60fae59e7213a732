// Newspaper texts from the template and name files of the program folder.
#include "shell/Newspaper.h"

#include <vector>

#include "base/ProgramValues.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// The lines of a text, each without its line end; a final line end opens no further line.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsValidUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Name files are 8-bit Latin-1; the game's texts are UTF-8. A file already written as UTF-8 is kept.
std::string Latin1ToUtf8(const std::string& bytes)
{
    if (IsValidUtf8(bytes)) return bytes;
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// Section keys such as "rating<5" or "age<18" are never text, even where a part is not closed by "/".
bool IsKeyLine(const std::string& line)
{
    for (const std::string word : {"rating", "age"}) {
        if (line.compare(0, word.size(), word) != 0) continue;
        if (line.size() == word.size()) return true;
        const char next = line[word.size()];
        if (next == '<' || next == '>' || next == '=') return true;
    }
    return false;
}

std::string PickLine(const std::vector<std::string>& lines)
{
    return lines[static_cast<size_t>(Rand(1, static_cast<int>(lines.size())) - 1)];
}

} // namespace

std::string GetNewspaperLine(const std::string& fileName, int continued, const std::string& section,
                             const std::string& subsection)
{
    std::string bytes;
    if (!ReadFileBytes(ResolvePath("Languages/" + gLanguage + "/Newspaper/" + fileName), bytes)) {
        WriteLog("File doesn't exist:" + fileName);
        return "";
    }
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    const std::vector<std::string> lines = SplitLines(Latin1ToUtf8(bytes));

    size_t next = 0;
    // A section is looked for from the top; a subsection only after its section's key line.
    for (const std::string* key : {&section, &subsection}) {
        if (key->empty()) continue;
        while (next < lines.size() && lines[next] != *key) ++next;
        if (next < lines.size()) ++next;
    }

    std::vector<std::string> candidates;
    for (; next < lines.size(); ++next) {
        const std::string& line = lines[next];
        if (!line.empty() && line[0] == '/') break;
        if (line.empty() || line[0] == '\'' || IsKeyLine(line)) continue;
        candidates.push_back(line);
    }
    if (candidates.empty()) return "";
    std::string chosen = PickLine(candidates);
    if (continued != 0) chosen += "... ";
    return chosen;
}

std::string GetNewspaperName(int nationId)
{
    std::string path = "Media/Newspapers/NewspaperNames_" + std::to_string(nationId) + ".txt";
    std::string bytes;
    if (!ReadFileBytes(ResolvePath(path), bytes)) {
        path = "Media/NewsPapers/NewspaperNames.txt";
        if (!ReadFileBytes(ResolvePath(path), bytes)) {
            WriteLog("File doesn't exist:" + path);
            return "News";
        }
    }
    const std::vector<std::string> names = SplitLines(Latin1ToUtf8(bytes));
    if (names.empty()) {
        WriteLog("Newspaper names file is empty: " + path);
        return "News";
    }
    return PickLine(names);
}
