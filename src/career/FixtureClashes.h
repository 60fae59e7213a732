// Fixture clashes: a team with two fixtures too close together has the less important one moved.
#pragma once
#include <memory>

#include "data/Competition.h"

class TFixture;

// Looks for clashes in the competitions given (null: every competition) and moves fixtures. Returns 1 when
// any clash was found.
int CheckFullClubCupClashes(const TCompetitionList* competitions);
// Moves the fixture to a free day and returns it with its new date.
std::shared_ptr<TFixture> ReArrangeFixture(int fixtureId, TCompetition& competition);
// 1 when the candidate date clashes with a fixture of a competition at least as important as the limit
// (after moving clashing fixtures of less important ones).
int CheckFixtureDateClashes(TFixture& fixture, int priorityLimit);
