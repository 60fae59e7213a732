// The player search screen: filters, the result pages and the chosen person.
#pragma once

// Each returns 0.
int SetUpScreen_Search();
int SearchSortColumnSelected();
int SelectSearchAttribute();
int SetSearchFilterLow();
int SetSearchFilterHigh();
int RemoveSearchFilter();
int ResetSearch();
int RunSearch();
int ApplySearchFilter();
int SearchFirstPage();
int SearchPrevPage();
int SearchNextPage();
int SearchLastPage();
int SelectSearchResult();

// The filter combos whose values are read when the search runs: these do nothing. Return 0.
int SearchNoOp1();
int SearchNoOp2();
int SearchNoOp3();
int SearchNoOp4();
