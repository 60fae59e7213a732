// The squad list of the club screen: the current club's squad in seven views with position and side
// filters and status icons, and the title panel's player chooser holding the same persons.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TClub;
class TPerson;

// The person ids of the table's rows and the player chooser's items are gSquadPersonIdList
// (shell/PendingActions.h).

// Fills the list for the club, sorted by the person sort mode; reset 1 clears the filters. Returns 0.
int SetUpPanel_Squad(const std::shared_ptr<TClub>& club, int sortMode, int reset);
// The view chooser's items. Returns 0.
int UpdateSquadViewComboList();
// Item 0 in the position, side and view choosers. Returns 0.
int ResetSquadFilters();
// Adds the person's row when he passes the side filter; 1 when added.
int CheckSquadSideFilter(const std::shared_ptr<TPerson>& person);
// Adds the person to the id list, the player chooser and the table. Returns 0.
int AddSquadListRow(const std::shared_ptr<TPerson>& person);
// The player chooser and a table click. Return 0.
int SquadListPersonSelected();
int SquadListPersonActivated();
// The texts of one row of the squad table in the view (0 to 6), without the icon.
std::vector<std::string> SquadRowCells(const TPerson& person, int view);
// The cells after the first four of the Mental (3) and the Health (4) view, which the player search shows
// too; none for another view.
std::vector<std::string> SquadMentalAndHealthCells(const TPerson& person, int view);
