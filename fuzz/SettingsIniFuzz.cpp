// Settings.ini: every key the start-up reads comes back inside its range, whatever the file holds.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "Settings.ini");
    struct TKey {
        const char* name;
        float min, max;
    };
    for (const TKey& key : {TKey{"screenw", 800, 10000}, TKey{"screenh", 600, 10000}, TKey{"fullscreen", 0, 1},
                            TKey{"detail", 0, 1}, TKey{"debug", 0, 1}}) {
        const float value = LoadVariable(path, key.name, key.min, key.max);
        if (!(value >= key.min && value <= key.max)) __builtin_trap();
    }
    LoadVariableStringQuiet(path, "language");
    return 0;
}
