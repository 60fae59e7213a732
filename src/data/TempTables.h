// Temporary lookup tables: narrow in-memory snapshots of club and person that the frequent queries of the
// simulation read. They follow the base tables only when rebuilt, and vanish when gDB is opened anew.
#pragma once
#include <vector>

class TSQLiter;

// tempclub and tempperson (simulated persons only), after every new working database; the second form makes
// them on a connection that is to become the working database.
void CreateTempTables();
void CreateTempTables(TSQLiter& connection);
// tempclub: id, name, strength, nation and simulate of every club.
void CreateTempClubTable();
// tempperson: the transfer and generation columns of the simulated persons, or of all when simulatedOnly is 0.
void CreateTempPersonTable(int simulatedOnly);
// tempperson2: the squad columns of every person, the quick source of a match day's squads.
void CreateTempPersonTable2();
// tempperson2 with only the rows the squads of the clubs (or the pools of the nations) read.
void CreateTempPersonTable2ForTeams(bool nations, const std::vector<int>& teams);
// tempperson2 left without rows (and kept, so the schema stays as it is) until the day's copy is made.
void EmptyTempPersonTable2();
// Before a squad (or, nation, a pool) is read from tempperson2: a team the copy was not made for has its rows
// put in from person.
void ReadyTempPersonTable2(bool nation, int team);
// The nationality index of tempperson2, made once a copy when a nation's pool is first read from it.
void ReadyTempPersonTable2ByNationality();
// tempperson3: id, club, position and nation of the simulated persons with a rank made random for the
// quick-result team picks.
void SetUpTempPersonTableForQuickResult();
// The same rows drawn, but tempperson3 left empty: ReadyTempPersonTable3 puts in a side's rows before it is
// read, so only the sides of the day are indexed.
void SetUpTempPersonTableForQuickResultOnDemand();
// The rows of a club (or, byNation, of a nation's persons) into tempperson3 as they were drawn, once a day.
void ReadyTempPersonTable3(bool byNation, int team);
// A match day's quick ranks: drawn as SetUpTempPersonTableForQuickResultOnDemand draws them; a busy day whose
// rows the picks cannot be made from (see QuickPicksFromKeptRows) has every row put in tempperson3 at once.
void SetUpTempPersonTableForMatchDay(bool busy);
// True while the drawn rows answer the side picks in place of tempperson3.
bool QuickPicksFromKeptRows();
// The ids of "SELECT id FROM tempperson3 WHERE club (or nation) = team AND id <> excludedId AND position IN
// positions ORDER BY globalrankF+(random() % 50) DESC LIMIT limit", made from the drawn rows with the same
// draws of SQL random(); empty when QuickPicksFromKeptRows is false.
std::vector<int> PickKeptQuickGroup(bool byNation, int team, int excludedId, const std::vector<int>& positions,
                                    int limit);
// For a match day that reads neither tempperson2 nor tempperson3 (fixtures checked only, no player figures):
// both dropped, and SQL random() moved on as building tempperson3 would have moved it.
void SkipTempPersonTablesForQuickResult();
