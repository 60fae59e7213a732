// The quick match and replays panels. Not built yet: each action logs and does nothing.
#include "screens/QuickMatch.h"

#include <string>

#include "platform/Log.h"

namespace {

// The panel is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int UpdateQuickDivisionCmb1(int n)
{
    (void)n;
    return LeastBody("UpdateQuickDivisionCmb1");
}

int UpdateQuickDivisionCmb2(int n)
{
    (void)n;
    return LeastBody("UpdateQuickDivisionCmb2");
}

int UpdateQuickClubCmb1() { return LeastBody("UpdateQuickClubCmb1"); }
int UpdateQuickClubCmb2() { return LeastBody("UpdateQuickClubCmb2"); }
int UpdateQuickMatchTypeLabels() { return LeastBody("UpdateQuickMatchTypeLabels"); }
int ButtonQuickMatchPlay() { return LeastBody("ButtonQuickMatchPlay"); }
int ButtonLoadReplay() { return LeastBody("ButtonLoadReplay"); }
int ButtonDeleteReplay() { return LeastBody("ButtonDeleteReplay"); }
int SetUpHealthTableForQuickMatch(const TFixture&) { return LeastBody("SetUpHealthTableForQuickMatch"); }
int SetUpQuickMatchPanel() { return LeastBody("SetUpQuickMatchPanel"); }
int FillReplaysTable() { return LeastBody("FillReplaysTable"); }
