// The player search screen: name, position, side, age and value bands and ability filters, the result pages
// of 100 persons in seven column sets, and the profile of the person chosen.
#pragma once
#include <string>
#include <vector>

// One ability filter: persons whose column lies strictly between low and high.
class TFilter {
public:
    std::string displayname;  // the attribute as its chooser shows it
    std::string dbname;       // the person column, one of the attribute table's
    int low = 0;
    int high = 100;

    // Adds a filter for the attribute unless one of that name and column exists; the bounds come from the
    // low and high choosers when they have a selection. Then the filter table is shown again.
    static int AddFilter(const std::string& displayName, const std::string& column);
    // Every filter of the name takes the bound; the other bound follows so that low stays at most high.
    static int SetLow(const std::string& displayName, int value);
    static int SetHigh(const std::string& displayName, int value);
};

// The filters, the ids of the last search's results (as texts, in the query's order) and the page shown
// (1-based; 0 stands for the last page). They live for the whole run.
extern std::vector<TFilter> gSearchFilters;
extern std::vector<std::string> gSearchResults;
extern int gSearchPage;
constexpr int kSearchPageSize = 100;

// The column and the chooser text of the selected attribute; "" without a selection.
std::string GetSearchAttributeColumn();
std::string GetSearchAttributeName();

// Each returns 0.
int SetUpScreen_Search();
int RunSearch();
// Fills gSearchResults from the filter gadgets. The typed name reaches SQL only as bound LIKE patterns.
int BuildSearchQuery();
int SetSearchResultColumns();
int UpdateSearchResultsPage();
int FillSearchResultsTable();
int SearchFirstPage();
int SearchPrevPage();
int SearchNextPage();
int SearchLastPage();
int SelectSearchResult();
int SearchViewSelected();
int SelectSearchAttribute();
int SetSearchFilterLow();
int SetSearchFilterHigh();
int ResetSearch();
int RefreshSearchFilterList();
int ApplySearchFilter();
int RemoveSearchFilter();
int ShowSearchFilter(const std::string& displayName, int low, int high);
