// Temporary lookup tables: narrow in-memory snapshots of club and person that the frequent queries of the
// simulation read. They follow the base tables only when rebuilt, and vanish when gDB is opened anew.
#pragma once

// tempclub and tempperson (simulated persons only), after every new working database.
void CreateTempTables();
// tempclub: id, name, strength, nation and simulate of every club.
void CreateTempClubTable();
// tempperson: the transfer and generation columns of the simulated persons, or of all when simulatedOnly is 0.
void CreateTempPersonTable(int simulatedOnly);
// tempperson2: the squad columns of every person, the quick source of a match day's squads.
void CreateTempPersonTable2();
// tempperson3: id, club, position and nation of the simulated persons with a rank made random for the
// quick-result team picks.
void SetUpTempPersonTableForQuickResult();
// The same rows drawn, but tempperson3 left empty: ReadyTempPersonTable3 puts in a side's rows before it is
// read, so only the sides of the day are indexed.
void SetUpTempPersonTableForQuickResultOnDemand();
// The rows of a club (or, byNation, of a nation's persons) into tempperson3 as they were drawn, once a day.
void ReadyTempPersonTable3(bool byNation, int team);
// For a match day that reads neither tempperson2 nor tempperson3 (fixtures checked only, no player figures):
// both dropped, and SQL random() moved on as building tempperson3 would have moved it.
void SkipTempPersonTablesForQuickResult();
