// Engine.ini: the engine's numbers come back inside their ranges, and the match tuning reads any file.
#include "FuzzSupport.h"
#include "career/SimulatedMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "Engine.ini");
    CheckRanges(path, {{"cNetTimeOut", 1, 30}, {"cPort", 0, 100000000}, {"cUpdatesPerSec", 10, 1000},
                       {"cGameSpeed", 10, 100}, {"cYellowCardFreq", 100, 1000}, {"cTimeSpend", 10, 100},
                       {"cTopWage", 50000, 500000}, {"gOnlyCheckFixtures", 0, 1}, {"cMaxLeagues", 1, 50}});
    LoadVariableStringQuiet(path, "SaveLoc", true);
    LoadVariableStringQuiet(path, "cProxy");
    LoadSimulatedMatchTuning(path);
    return 0;
}
