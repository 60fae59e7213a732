// A replay file: read whole and taken, or refused with its reason; clubs and nations 1 to 100 exist.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "match/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder();
    TReplay header;
    std::vector<TReplayFrame> frames;
    std::string why;
    const bool read = TReplay::Parse(std::string(reinterpret_cast<const char*>(data), size), header, frames, why,
                                     [](int, int id) { return id >= 1 && id <= 100; });
    if (read && (header.matchtype < 0 || header.matchtype > 8 || header.kitcombination < 0 ||
                 header.kitcombination > 8 || frames.size() > size))
        __builtin_trap();
    if (!read && why.empty()) __builtin_trap();
    return 0;
}
