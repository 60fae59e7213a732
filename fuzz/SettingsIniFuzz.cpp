// Settings.ini: every key the start-up reads comes back inside its range, whatever the file holds.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "Settings.ini");
    CheckRanges(path, {{"screenw", 800, 10000}, {"screenh", 600, 10000}, {"fullscreen", 0, 1}, {"detail", 0, 1},
                       {"debug", 0, 1}});
    LoadVariableStringQuiet(path, "language");
    return 0;
}
