// Career screen services of the user's week: the Friday finances, the Monday free time, the daily effect of
// his lifestyle on his relationships, and the refill of the nation combo boxes.
#pragma once

// The weekly income, costs and finance news. Returns 0.
int DoWeeklyFinances();
// Gives the user his weekly free time back. Returns 0.
int ResetWeeklyFreeTime();
// Relationship changes from the lifestyle level. Returns 0.
int DoLifestyleRelationEffects();
// Refills the nation combo boxes. Returns 0.
int UpdateNationComboList();
