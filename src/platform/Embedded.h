// Files built into the program (fonts, music, backgrounds, credits, the list of languages), looked up by name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A path that contains this prefix names an embedded file: the prefix followed by the file's name,
// for example kEmbeddedPrefix + "Inc/Credits.txt".
inline constexpr std::string_view kEmbeddedPrefix = "embedded::";

bool IsEmbeddedPath(const std::string& path);

// The bytes of the embedded file, its name matched without regard to case and with "\" read as "/"; the name
// may carry the prefix. False when the program carries no such file.
bool FindEmbeddedFile(const std::string& name, std::string_view& bytes);
inline bool EmbeddedFileExists(const std::string& name)
{
    std::string_view ignored;
    return FindEmbeddedFile(name, ignored);
}

// The names of every embedded file, in the order the build lists them.
std::vector<std::string> EmbeddedFileNames();
