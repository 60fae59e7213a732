// Files and folders: the one path rule of the game (backslashes become slashes, a missing name is matched
// without regard to letter case, element by element) and the file operations built on it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The path as the file system knows it: "\" turned into "/", and where the exact name does not exist,
// each element matched against its folder without regard to case. A path with no match comes back with
// its slashes normalised and its existing prefix corrected.
std::string ResolvePath(const std::string& path);

enum { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };
int FileType(const std::string& path);
inline bool FileExists(const std::string& path) { return FileType(path) == FILETYPE_FILE; }
long long FileSize(const std::string& path);

// Creates the folder with its parents; true when it exists afterwards.
bool CreateDir(const std::string& path);
bool DeleteFile(const std::string& path);
bool DeleteDir(const std::string& path, bool recursive = false);
bool CopyFile(const std::string& from, const std::string& to);
// Replaces an existing target.
bool RenameFile(const std::string& from, const std::string& to);
// The same operations on a path taken exactly as given, never matched without regard to case: for files
// the game creates, replaces or deletes. The rename replaces the target in one step; errno tells why not.
bool ExactFileExists(const std::string& path);
bool DeleteExactFile(const std::string& path);
bool RenameExactFile(const std::string& from, const std::string& to);
// A second name for the file (a hard link), else a copy. The target must not exist.
bool LinkOrCopyExactFile(const std::string& from, const std::string& to);
// Flushes the file, or a folder's entries, to the disk.
bool SyncExactPath(const std::string& path);
// Creates the file (emptied when it exists) and writes the bytes whole. False with errno set when it could
// not be written; created tells whether the file was made (a file cut short is the caller's to delete).
bool WriteExactFile(const std::string& path, const void* bytes, size_t size, bool& created);
// The entry names of a folder, sorted, without "." and "..".
std::vector<std::string> ReadDir(const std::string& path);

std::string CurrentDir();
bool ChangeDir(const std::string& path);
// The running program file's own absolute path.
std::string ProgramFilePath();
// The user's documents folder, created with its parents: $XDG_DOCUMENTS_DIR, else $HOME/Documents.
std::string DocumentsFolder();

// Whole-file helpers. ReadFileBytes gives false when the file cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes);
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// Path pieces.
std::string StripDir(const std::string& path);
std::string ExtractDir(const std::string& path);
std::string StripExt(const std::string& path);
std::string ExtractExt(const std::string& path);
