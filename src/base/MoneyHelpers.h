// Money and number helpers: readable money steps, thousands separators, chance tests, percentage changes,
// clamps and whole numbers read from lists of texts.
#pragma once
#include <string>
#include <vector>

// Cuts a positive amount down to a readable step; a negative amount becomes 0.
void RoundMoney(int& amount);
// "," before every group of three digits counted from the right; a leading sign stays in front.
std::string InsertThousandsSeparators(const std::string& digits);

// 1 when a random whole number from 1 to b is below a, else 0: a chance of (a - 1) in b.
int Chance(int a, int b);
// A goal count 0 to 10 drawn with fixed weights, mostly 0 to 3.
int PickWeightedIndex();

// The percent is clamped to -100..100 and the value moves by value / 100 x percent.
void AdjustIntByPercent(int& value, int percent);
void AdjustFloatByPercent(float& value, float percent);
void ClampInt(int& value, int low, int high);
// A value that is not a number becomes low.
void ClampFloat(float& value, float low, float high);

// The whole number written in the text at the index; 0 beyond the end of the list.
int GetListIntAt(const std::vector<std::string>& list, int index);
