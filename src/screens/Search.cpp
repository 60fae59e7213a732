// The player search screen: filters, the result pages and the chosen person. Not built yet: each action logs and does nothing.
#include "screens/Search.h"

#include <string>

#include "data/Log.h"

namespace {

// The screen is not built yet: one log line, nothing done.
int LeastBody(const char* name)
{
    WriteLog(std::string(name) + ": not available yet");
    return 0;
}

} // namespace

int SetUpScreen_Search()
{
    return LeastBody("SetUpScreen_Search");
}

int SearchSortColumnSelected()
{
    return LeastBody("SearchSortColumnSelected");
}

int SelectSearchAttribute()
{
    return LeastBody("SelectSearchAttribute");
}

int SetSearchFilterLow()
{
    return LeastBody("SetSearchFilterLow");
}

int SetSearchFilterHigh()
{
    return LeastBody("SetSearchFilterHigh");
}

int RemoveSearchFilter()
{
    return LeastBody("RemoveSearchFilter");
}

int ResetSearch()
{
    return LeastBody("ResetSearch");
}

int RunSearch()
{
    return LeastBody("RunSearch");
}

int ApplySearchFilter()
{
    return LeastBody("ApplySearchFilter");
}

int SearchFirstPage()
{
    return LeastBody("SearchFirstPage");
}

int SearchPrevPage()
{
    return LeastBody("SearchPrevPage");
}

int SearchNextPage()
{
    return LeastBody("SearchNextPage");
}

int SearchLastPage()
{
    return LeastBody("SearchLastPage");
}

int SelectSearchResult()
{
    return LeastBody("SelectSearchResult");
}

int SearchNoOp1() { return 0; }
int SearchNoOp2() { return 0; }
int SearchNoOp3() { return 0; }
int SearchNoOp4() { return 0; }
