// The ball's and the weather's keys of Settings/Engine.ini: each comes back inside its range.
#include "FuzzSupport.h"
#include "match/TBall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Runs once per process, before the first input is written: LoadTuning is given no path, so
    // the working folder has to be the one that holds Settings/Engine.ini.
    static const bool ready = [] {
        ChangeDir(FuzzFolder());
        return true;
    }();
    (void)ready;
    const std::string path = WriteFuzzInput(data, size, "Settings/Engine.ini");
    TBall ball;
    ball.LoadTuning();
    struct TRead {
        float value, min, max;
    };
    const TRead read[] = {{ball.TopSpeed, 10, 100},           {ball.Gravity, 0.5f, 0.9f},
                          {ball.AirFriction, 0.01f, 0.9f},    {ball.GroundFriction, 0.01f, 0.9f},
                          {ball.BounceCoRest, 0.1f, 0.9f},    {ball.cShotPace, 0.1f, 10},
                          {ball.cCurlMax, 0, 50},             {ball.cDribblePower, 0.1f, 10}};
    // The range test is negated as a whole so that a NaN, which fails both comparisons, also
    // traps; value < min || value > max would let it through.
    for (const TRead& key : read)
        if (!(key.value >= key.min && key.value <= key.max)) __builtin_trap();
    CheckRanges(path, {{"cForceSnow", 0, 1}, {"cSnowFlakes", 0, 2000}});
    return 0;
}
