// What the fuzz targets share: a quiet program on the null back-end, and each input written to a file of its
// own so that the game's own file readers take it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include "base/SettingsFiles.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Notify.h"

// A folder of this process, ending with "/", made once: in memory where the machine has /dev/shm, since
// every input is written and read back as a file.
inline const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        const std::string base = FileType("/dev/shm") == FILETYPE_DIR ? "/dev/shm" : "/tmp";
        std::string path = base + "/korvane-fuzz-" + std::to_string(::getpid()) + "/";
        CreateDir(path);
        SetLogging(0);
        SetNotifyWindows(false);
        SetGraphicsDriver(GRAPHICS_NULL);
        return path;
    }();
    return folder;
}

// The input as the file of that name in the process's folder; its path.
inline std::string WriteFuzzInput(const uint8_t* data, size_t size, const std::string& name)
{
    const std::string path = FuzzFolder() + name;
    static std::string made;
    if (made != ExtractDir(path)) {
        CreateDir(ExtractDir(path));
        made = ExtractDir(path);
    }
    WriteFileBytes(path, std::string(reinterpret_cast<const char*>(data), size));
    return path;
}

struct TFuzzKey {
    const char* name;
    float min, max;
};

// Each key read from the file comes back inside its range; anything else stops the run.
inline void CheckRanges(const std::string& path, std::initializer_list<TFuzzKey> keys)
{
    for (const TFuzzKey& key : keys) {
        const float value = LoadVariable(path, key.name, key.min, key.max);
        if (!(value >= key.min && value <= key.max)) __builtin_trap();
    }
}
