// The quick result: a score drawn from the goal distribution and the match-type rules, with invented
// player figures queued as statistics statements.
#pragma once

class TFixture;

// Settles the fixture in place. Returns 0.
int GetQuickResult(TFixture& fixture);
// Settles a fixture that cannot be played (a missing side, a team against itself). Returns 1 when it did.
int ResolveWalkover(TFixture& fixture);
// Invents both line-ups and their figures and queues their statements. Returns 0.
int DoPlayerStats(TFixture& fixture);
