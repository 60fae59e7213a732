// The person screen's statistics table (per competition kind, the club career and the user's club spells)
// and the attributes panel (twenty abilities as bars or as a table).
#pragma once
#include <memory>
#include <string>

class TPerson;

// 0 bars, 1 table.
extern int gAttributeViewTable;

int SetUpPanel_PersonStats(const std::shared_ptr<TPerson>& person);
int AddClubHistoryRows();
int SetUpPanel_PersonAttributes(const std::shared_ptr<TPerson>& person);
int UpdateAttributeView();
// The view toggle of the attributes panel. Returns 0.
int ToggleAttributeView();
// Ability n (1 to 20) of the person row as the panel shows it.
int GetShownAbility(int personId, int n);
