// The running 3D match. No match engine is built yet: it never exists, and its actions only log.
#include "match/MatchEngine.h"

#include <string>

#include "data/Log.h"

std::shared_ptr<TMatchEngine> gMatchEngine;

namespace {

int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int TMatchEngine::TrainingFreeKick(int side)
{
    (void)side;
    return LeastBody("TMatchEngine::TrainingFreeKick");
}
int TMatchEngine::TrainingCorner(int side)
{
    (void)side;
    return LeastBody("TMatchEngine::TrainingCorner");
}
int TMatchEngine::TrainingPenalty(int side)
{
    (void)side;
    return LeastBody("TMatchEngine::TrainingPenalty");
}
int TMatchEngine::UpdateHumanSkillsProgress() { return LeastBody("TMatchEngine::UpdateHumanSkillsProgress"); }
int TMatchEngine::FullTime(int simulateRest)
{
    (void)simulateRest;
    return LeastBody("TMatchEngine::FullTime");
}
