// Files and folders over POSIX.
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Wraps POSIX and stream calls for work on files and folders, in two families. Most functions that
// reach the disk pass their path through ResolvePath, which accepts backslashes and finds existing
// entries whatever their case. Those with Exact in their name hand the path to the system as
// given. The helpers at the end that split off folders and extensions work on the text alone.
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string Normalise(const std::string& path)
{
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// An exact spelling ends the search at once; otherwise the last match read wins, so among several
// case variants the choice depends on directory order. An empty result means no match or a folder
// that could not be opened.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return "";
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            if (found == name) break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

// Walks the path element by element, swapping each one that does not exist for a differently cased
// entry of the folder reached so far. With only "Data/Maps" on disk, "data\maps\new.txt" becomes
// "Data/Maps/new.txt": the unmatched end keeps its spelling, so the result also serves for files
// about to be created.
std::string ResolvePath(const std::string& path)
{
    std::string normal = Normalise(path);
    if (normal.empty() || Exists(normal)) return normal;

    std::string resolved;
    size_t start = 0;
    if (normal[0] == '/') {
        resolved = "/";
        start = 1;
    }
    // Once an element has no match nothing below it can be found either, so the rest is copied
    // without more folder scans.
    bool matching = true;
    while (start <= normal.size()) {
        size_t end = normal.find('/', start);
        if (end == std::string::npos) end = normal.size();
        std::string element = normal.substr(start, end - start);
        if (!element.empty()) {
            std::string folder = resolved.empty() ? "." : resolved;
            std::string candidate = resolved + element;
            if (matching && !Exists(candidate) && element != "." && element != "..") {
                std::string match = FindEntryIgnoringCase(folder, element);
                if (match.empty()) matching = false;
                else candidate = resolved + match;
            }
            resolved = candidate;
        }
        if (end < normal.size()) resolved += "/";
        start = end + 1;
    }
    return resolved;
}

int FileType(const std::string& path)
{
    struct stat info;
    if (::stat(ResolvePath(path).c_str(), &info) != 0) return FILETYPE_NONE;
    if (S_ISDIR(info.st_mode)) return FILETYPE_DIR;
    return FILETYPE_FILE;
}

long long FileSize(const std::string& path)
{
    struct stat info;
    if (::stat(ResolvePath(path).c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool CreateDir(const std::string& path)
{
    std::string target = ResolvePath(path);
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    if (target.empty()) return false;
    // mkdir makes one level only, so each prefix is tried in turn: "a/b/c" gives "a", "a/b",
    // "a/b/c". Starting at 1 keeps the leading slash of an absolute path from yielding an empty
    // prefix.
    for (size_t pos = 1; pos <= target.size(); ++pos) {
        if (pos == target.size() || target[pos] == '/') {
            std::string prefix = target.substr(0, pos);
            if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    // EEXIST is also what a plain file of that name gives, so the type is checked at the end.
    return FileType(target) == FILETYPE_DIR;
}

bool DeleteFile(const std::string& path) { return ::unlink(ResolvePath(path).c_str()) == 0; }

bool DeleteDir(const std::string& path, bool recursive)
{
    std::string target = ResolvePath(path);
    if (recursive) {
        for (const std::string& name : ReadDir(target)) {
            std::string child = target + "/" + name;
            if (FileType(child) == FILETYPE_DIR) DeleteDir(child, true);
            else ::unlink(child.c_str());
        }
    }
    // rmdir refuses a folder that still has entries, so a child that could not be removed, whose
    // own result is ignored above, shows up here as false.
    return ::rmdir(target.c_str()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(ResolvePath(from), std::ios::binary);
    if (!in) return false;
    // The target is resolved too, so an existing file that differs only in case is overwritten
    // instead of gaining a twin.
    std::ofstream out(ResolvePath(to), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << in.rdbuf();
    out.flush();
    return static_cast<bool>(out);
}

bool RenameFile(const std::string& from, const std::string& to)
{
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool ExactFileExists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DeleteExactFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool RenameExactFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool LinkOrCopyExactFile(const std::string& from, const std::string& to)
{
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    // The copy below truncates its target, so an existing one must be turned away here. Other link
    // failures, such as a target on another file system, go on to the copy.
    if (errno == EEXIST) return false;
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << in.rdbuf();
    out.flush();
    if (out) return true;
    // Closing and unlinking the partial copy can change errno, so it is kept aside and put back
    // for the caller.
    const int error = errno;
    out.close();
    ::unlink(to.c_str());
    errno = error;
    return false;
}

bool SyncExactPath(const std::string& path)
{
    // Read-only access is enough for fsync and also lets a folder be opened, whose sync makes new
    // or renamed entries durable.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool WriteExactFile(const std::string& path, const void* bytes, size_t size, bool& created)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Set as soon as the open succeeds, even for an older file that is now truncated, so after a
    // failure the caller can tell whether the path was touched.
    created = fd >= 0;
    if (fd < 0) return false;
    const auto* next = static_cast<const char*>(bytes);
    size_t left = size;
    while (left > 0) {
        const ssize_t wrote = ::write(fd, next, left);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write of zero bytes sets no errno, so EIO stands in; the value is taken before
            // close can replace it.
            const int error = wrote < 0 ? errno : EIO;
            ::close(fd);
            errno = error;
            return false;
        }
        // write may accept fewer bytes than asked, so the loop goes on from where it stopped.
        next += wrote;
        left -= static_cast<size_t>(wrote);
    }
    // Some file systems report a delayed write error only on close, so its result counts.
    return ::close(fd) == 0;
}

std::vector<std::string> ReadDir(const std::string& path)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(ResolvePath(path).c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting by byte value makes the list repeatable, with "B"
    // before "a".
    std::sort(names.begin(), names.end());
    return names;
}

std::string CurrentDir()
{
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer)) return "";
    return buffer;
}

bool ChangeDir(const std::string& path) { return ::chdir(ResolvePath(path).c_str()) == 0; }

std::string ProgramFilePath()
{
    char buffer[PATH_MAX];
    // readlink adds no terminator, so one byte is held back for it.
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "";
    buffer[length] = '\0';
    return buffer;
}

std::string DocumentsFolder()
{
    std::string folder;
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) folder = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) folder = std::string(home) + "/Documents";
    else folder = "/tmp/Documents";
    CreateDir(folder);
    return folder;
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = buffer.str();
    return true;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(ResolvePath(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string StripDir(const std::string& path)
{
    std::string normal = Normalise(path);
    size_t slash = normal.rfind('/');
    return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

std::string ExtractDir(const std::string& path)
{
    std::string normal = Normalise(path);
    size_t slash = normal.rfind('/');
    return slash == std::string::npos ? "" : normal.substr(0, slash);
}

std::string StripExt(const std::string& path)
{
    size_t dot = path.rfind('.');
    size_t slash = Normalise(path).rfind('/');
    // A dot before the last slash belongs to a folder, so "v1.2/readme" comes back whole.
    // Normalise keeps the length, so its positions can be compared with those in path.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string ExtractExt(const std::string& path)
{
    size_t dot = path.rfind('.');
    size_t slash = Normalise(path).rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    // Only the last dot counts and it is left out: "a.tar.gz" gives "gz".
    return path.substr(dot + 1);
}
