// Settings files: readers of key and value lines, the default Settings.ini and the credits.
#include "base/SettingsFiles.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RuntimeError.h"
#include "platform/Stream.h"

std::string gUserFolder;
std::vector<std::string> gCreditLines;

namespace {

std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A path of neither the program folder nor the user folder is taken relative to the program folder, which
// is the working folder.
std::string ApplyPathRule(const std::string& path)
{
    std::string programFolder = CurrentDir();
    bool inProgram = !programFolder.empty() && path.find(programFolder) != std::string::npos;
    bool inUser = !gUserFolder.empty() && path.find(gUserFolder) != std::string::npos;
    if (inProgram || inUser || path.empty() || path[0] != '/') return path;
    return programFolder + path;
}

// A settings file's lines as a stream reads them (to each line feed or zero byte, carriage returns left out,
// Latin-1 made UTF-8), and the same lowered, kept with the bytes they came from: while a file's bytes stay the
// same it is not split again.
struct TSettingsLines {
    bool m_Read = false;
    std::string m_Bytes;
    std::vector<std::string> m_Lines, m_Lower;
};

std::mutex gSettingsMutex;

// The file's lines, null when it cannot be opened as a stream would open it. Holds gSettingsMutex's lock.
const TSettingsLines* SettingsLines(const std::string& path)
{
    std::string bytes;
    if (IsEmbeddedPath(path)) {
        std::string_view view;
        if (!FindEmbeddedFile(path, view)) return nullptr;
        bytes.assign(view.data(), view.size());
    } else {
        const std::string resolved = ResolvePath(path);
        if (FileType(resolved) != FILETYPE_FILE || !ReadFileBytes(resolved, bytes)) return nullptr;
    }
    static std::unordered_map<std::string, TSettingsLines> kept;
    TSettingsLines& file = kept[path];
    if (file.m_Read && file.m_Bytes == bytes) return &file;
    file.m_Lines.clear();
    file.m_Lower.clear();
    for (size_t pos = 0; pos < bytes.size();) {
        std::string raw;
        while (pos < bytes.size()) {
            const char next = bytes[pos++];
            if (next == '\0' || next == '\n') break;
            if (next != '\r') raw += next;
        }
        file.m_Lines.push_back(Latin1ToUtf8(raw));
        file.m_Lower.push_back(Lower(file.m_Lines.back()));
    }
    file.m_Bytes = std::move(bytes);
    file.m_Read = true;
    return &file;
}

// The value text of the last line that begins with the key: from one character past the key to the line's end.
bool FindValue(const TSettingsLines& file, const std::string& key, std::string& value, bool keepCase = false)
{
    bool found = false;
    for (size_t n = 0; n < file.m_Lines.size(); ++n) {
        const std::string& lower = file.m_Lower[n];
        if (lower.size() < key.size() || lower.compare(0, key.size(), key) != 0) continue;
        const std::string& line = keepCase ? file.m_Lines[n] : lower;
        size_t start = key.size();
        if (start < line.size()) {
            // The separator is one character, which in UTF-8 may be several bytes.
            ++start;
            while (start < line.size() && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) ++start;
        }
        value = line.substr(start);
        found = true;
    }
    return found;
}

// The decimal number at the start of the text (after blanks), 0 when there is none.
float LeadingNumber(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    size_t digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos, ++digits;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos, ++digits;
    }
    if (digits == 0) return 0.0f;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            negativeExponent = text[exponent] == '-';
            ++exponent;
        }
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            pos = exponent;
            while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
        }
    }
    // from_chars takes no leading plus.
    const char* first = text.data() + start + (text[start] == '+' ? 1 : 0);
    double value = 0.0;
    auto [end, error] = std::from_chars(first, text.data() + pos, value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        if (negativeExponent) return 0.0f;
        return text[start] == '-' ? -HUGE_VALF : HUGE_VALF;
    }
    return static_cast<float>(value);
}

std::string FormatNumber(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    return buffer;
}

std::string ReadTextValue(const std::string& path, const std::string& key, bool& found, bool keepCase = false)
{
    std::string value;
    {
        const std::lock_guard<std::mutex> lock(gSettingsMutex);
        if (const TSettingsLines* file = SettingsLines(path)) {
            found = FindValue(*file, key, value, keepCase);
            return value;
        }
    }
    RuntimeError("Could not open file: " + path);
}

} // namespace

float LoadVariable(const std::string& path, const std::string& key, float min, float max)
{
    std::string file = ApplyPathRule(path);
    std::string lowerKey = Lower(key);
    float value = 0.0f;
    bool found = false;
    bool opened = false;
    {
        const std::lock_guard<std::mutex> lock(gSettingsMutex);
        if (const TSettingsLines* lines = SettingsLines(file)) {
            opened = true;
            std::string text;
            found = FindValue(*lines, lowerKey, text);
            if (found) value = LeadingNumber(text);
        }
    }
    if (!opened) WriteLog("Could not open file: " + file + ": " + lowerKey);
    if (!found) WriteLog("Could not load variable: " + lowerKey);
    if (found && !(value >= min && value <= max))
        WriteLog("Setting out of range: " + lowerKey + " = " + FormatNumber(value) + " in " + file + ", limited to " +
                     FormatNumber(min) + ".." + FormatNumber(max),
                 LOG_ERROR);
    if (!(value >= min)) value = min;
    if (!(value <= max)) value = max;
    WriteLog("Load variable: " + lowerKey + " = " + FormatNumber(value));
    return value;
}

std::string LoadVariableString(const std::string& path, const std::string& key)
{
    std::string lowerKey = Lower(key);
    bool found = false;
    std::string value = ReadTextValue(ApplyPathRule(path), lowerKey, found);
    if (!found) RuntimeError("Could not load variable: " + lowerKey);
    WriteLog(lowerKey + ":" + value);
    return value;
}

std::string LoadVariableStringQuiet(const std::string& path, const std::string& key, bool keepCase)
{
    bool found = false;
    return ReadTextValue(path, Lower(key), found, keepCase);
}

void WriteDefaultSettingsFile()
{
    std::unique_ptr<TStream> stream = WriteStream(gUserFolder + "Settings/Settings.ini");
    if (!stream) return;
    for (const char* line : {"screenw=800", "screenh=600", "fullscreen=1", "language=en", "detail=1", "debug=0"})
        stream->WriteLine(line);
    stream->Close();
}

void LoadCredits()
{
    WriteLog("LoadCredits");
    std::unique_ptr<TStream> stream = ReadStream(std::string(kEmbeddedPrefix) + "Inc/Credits.txt");
    if (!stream) RuntimeError("Could not open file: Credits.txt");
    while (!stream->Eof()) gCreditLines.push_back(stream->ReadLineUtf8());
    stream->Close();
    WriteLog("CreditsLoaded");
}
