// Settings/RunOnceComps.ini: one competition id a line kept, every other line skipped with a log line.
#include "FuzzSupport.h"
#include "career/FixtureFunctions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    listRunOnceComps.clear();
    SetUpRunOnceComps(WriteFuzzInput(data, size, "RunOnceComps.ini"));
    for (const std::string& id : listRunOnceComps)
        if (id.empty()) __builtin_trap();
    return 0;
}
