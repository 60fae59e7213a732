// The daily and yearly upkeep of the people of the world: vices, health, the 20-day skill cycle and the
// user's own condition; overall ranks, the ageing of unsimulated persons, the clamping of a new world's
// values and the coaching values passed on by the clubs' managers.
#pragma once

#include <vector>

// Recomputes every player's globalrankF; with the flag in a batch of its own.
int UpdateGlobalRankAll(int inOwnBatch);
// Refreshes all ranks and remembers the best in gTopGlobalRank.
int UpdateTopGlobalRank();
// One monthly step of the persons of the unsimulated world: the old leave, the others grow and lose potential.
int AgeUnsimulatedPersons();
// Brings every value of a new world into range.
int ValidateSkillsAll();
// Ages the simulated managers a year and hands their abilities to their players as coaching values.
int UpdateCoachingStatsForAllPlayers();

// The vices' draw of the day: up to 50 flamboyant simulated persons, as ORDER BY RANDOM() LIMIT 50 picks them.
std::vector<int> DrawFlamboyantPersons();

// The day's steps, in the order the day runs them.
int UpdatePersonVicesAll();
int UpdateMyPlayerCondition();
int UpdatePersonHealthAll();
int UpdateSkillDevelopmentAll();
