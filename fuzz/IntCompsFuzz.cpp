// IntComps.ini: the tournament pairs of any file, lines without a comma skipped.
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "career/DailyChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::pair<int, int>> tournaments;
    ReadIntComps(WriteFuzzInput(data, size, "IntComps.ini"), tournaments, 1);
    return 0;
}
