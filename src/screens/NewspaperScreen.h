// The newspaper page: the write-up of the user's last match, shown once and then thrown away.
#pragma once
#include <memory>
#include <string>

class TMatchReport;

// The report the page shows, null when none is open.
extern std::shared_ptr<TMatchReport> gNewspaperReport;

// Loads the report of the user's last match, gives it the headline and body fonts and writes it up.
void SetUpScreen_Newspaper(const std::string& argument);
// The page canvas's draw hook: the headline and the summary rows.
void DrawNewspaperPage();
// Frees the report: its file and match picture go, so a report is read once.
void FreeNewspaper();
