// A player's transfer value from his rating, and his age at the game date. The money and number helpers
// themselves are in base/MoneyHelpers.h.
#pragma once

class TDateTime;

// The rating as a percentage of the world's best (gTopGlobalRank), cut toward zero.
int GetRelativeRating(float rating);
// A player's transfer value in the base currency, from the value bands of his relative rating.
int GetBandedAmount(int rating);

// Whole years from the date of birth to the current game date.
int GetAgeAtGameDate(const TDateTime& birth);
