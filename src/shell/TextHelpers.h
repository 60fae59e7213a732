// The texts of the game's date and fixtures: the transfer window month, a fixture's leg and its score line.
// The text helpers themselves are in base/TextHelpers.h.
#pragma once
#include <string>

// 1 when the game date falls in a transfer window month: January, June, July or August.
int IsTransferWindowMonth();

class TFixture;

// "Leg 1" or "Leg 2" of a first leg's tie, "Replay", "Group n" for a fixture of a group, else "".
std::string GetFixtureLegText(const TFixture& fixture);
// The score line "home-away" (or away first when reversed), with the aggregates of a second leg on the
// outer sides and the extra-time, penalties or away-goals marker beside the winner; an unplayed fixture shows
// a second leg's first-leg score or "v".
std::string GetScoreLineText(const TFixture& fixture, int reversed);
