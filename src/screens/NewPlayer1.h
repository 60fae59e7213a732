// The new-career wizard's first step: the difficulty level and its tuning.
#pragma once

// 1 easy, 2 normal, 3 hard.
extern int gDifficulty;

// Stores the level and its tuning values.
void SetDifficulty(int level);
