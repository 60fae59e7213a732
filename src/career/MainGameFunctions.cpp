// The career's day loop and its shared lists. The run-once list stays empty until the career code reads it.
#include "career/MainGameFunctions.h"

#include "data/Log.h"

std::vector<std::string> gRunOnceComps;

void SetUpRunOnceComps() { WriteLog("Set Up listRunOnceComps:" + std::to_string(gRunOnceComps.size())); }
