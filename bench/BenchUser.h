// A user of the benchmarks' own: HOME and the documents folder in a fresh temporary folder, Settings.ini for
// an 800 by 600 window, and the game folder as the working folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"

// The temporary home; "" when it could not be made.
inline std::string MakeBenchUser()
{
    std::string home = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (!::mkdtemp(home.data())) return "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").c_str(), 1);
    std::string settings = home + "/Documents/Korvane 2010/Settings";
    CreateDir(settings);
    WriteFileBytes(settings + "/Settings.ini",
                   "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n");
    ChangeDir(std::string(KORVANE_SOURCE_DIR) + "/game");
    return home;
}
