// The start screen: a new career, the saved careers to load or delete, the quick-match and replay panels.
#pragma once
#include <string>
#include <vector>

// Shows and fills the start screen.
void SetUpScreen_StartGame();
// Every start button enabled, the three panels hidden, the working database closed.
void HideStartPanels();
// Each opens its panel (filled, the other start buttons dimmed) or, when it shows, closes it.
void ButtonLoadGamePanel();
void ButtonReplaysPanel();
void ButtonQuickMatchPanel();
// Lists the saved careers with their game dates; row 0 selected.
void FillLoadGameTable();
// Loads the selected career onto the fixture screen on a match day, else the home screen.
void ButtonLoadGame();
// Deletes every file of the selected career (DeleteCareerSave) after the question.
void ButtonDeleteGame();

// One row of the load list: a save's name and its game date, "DD MMM YYYY".
struct TSaveListRow {
    std::string name;
    std::string date;
};
// The careers saved in the save folder, one a career identity (ListCareerSaves): each with the date of its
// .db, else of its .bak, read from the folder on a read-only connection of its own; a career neither of
// whose files can be read or has gamedata row 1 is left out.
std::vector<TSaveListRow> ListSavedCareers(const std::string& folder);
