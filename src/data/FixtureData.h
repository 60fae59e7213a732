// Per-competition fixture and league tables and the promotion-place queries that chain competitions.
#pragma once

// parentid of the first rule place (code 101 or more) whose target is the competition; 0 when none.
int GetFirstRuleParentId(int competitionId);
// parentid of the last rule place (code above 100) whose target is the competition; 0 when none.
int GetLastRuleParentId(int competitionId);
// promotiontoid of the first rule place (code 101 or more) of the competition as parent; 0 when none.
int GetFirstRuleTargetId(int competitionId);
// 1 when table league<N> or fixtures<N> of the competition holds a row.
int CompetitionHasRows(int competitionId);
