// Engine.ini: the engine's numbers come back inside their ranges, and the match tuning reads any file.
#include "FuzzSupport.h"
#include "career/SimulatedMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "Engine.ini");
    struct TKey {
        const char* name;
        float min, max;
    };
    for (const TKey& key : {TKey{"cNetTimeOut", 1, 30}, TKey{"cPort", 0, 100000000}, TKey{"cUpdatesPerSec", 10, 1000},
                            TKey{"cGameSpeed", 10, 100}, TKey{"cYellowCardFreq", 100, 1000}, TKey{"cTimeSpend", 10, 100},
                            TKey{"cTopWage", 50000, 500000}, TKey{"gOnlyCheckFixtures", 0, 1},
                            TKey{"cMaxLeagues", 1, 50}}) {
        const float value = LoadVariable(path, key.name, key.min, key.max);
        if (!(value >= key.min && value <= key.max)) __builtin_trap();
    }
    LoadVariableStringQuiet(path, "SaveLoc", true);
    LoadVariableStringQuiet(path, "cProxy");
    LoadSimulatedMatchTuning(path);
    return 0;
}
