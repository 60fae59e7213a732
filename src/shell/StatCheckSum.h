// The career-statistics check value, stored in gamedata column spare1.
#pragma once

// The check value of the user's current career statistics.
int GetStatCheckSum(int flag);
// Compares the stored value with the statistics: 1 when they agree, else 0. A mismatch clears the stored
// value, so the career stays unchecked from then on; a stored 0 is unchecked already.
int CheckStatCheckSum();
// Stores the current check value, unless the career is unchecked (stored 0). Returns 0.
int UpdateStatCheckSum();
