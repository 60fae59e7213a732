// Fixture clashes: a team with two fixtures too close together has the less important one moved.
#pragma once
#include <memory>

#include "data/Competition.h"

class TFixture;

// One clashing fixture: its id and its competition.
class TFixclash {
public:
    int fixid = 0;
    std::shared_ptr<TCompetition> comp;

    // By fixture id, ascending.
    int Compare(const TFixclash& other) const;
    static std::shared_ptr<TFixclash> Create(int fixid, std::shared_ptr<TCompetition> comp);
};

// Looks for clashes in the competitions given (null: every competition) and moves fixtures. Returns 1 when
// any clash was found.
int CheckFullClubCupClashes(const TCompetitionList* competitions);
// CheckFullClubCupClashes again and again until it answers 0, at most maxPasses times (a log line when
// clashes are still found after the last pass). Returns the number of passes run.
int CheckFullClubCupClashesUntilClear(const TCompetitionList* competitions, int maxPasses = 10);
// Moves the fixture to a free day and returns it with its new date. A fixture without a free day within a
// year keeps its date.
std::shared_ptr<TFixture> ReArrangeFixture(int fixtureId, TCompetition& competition);
// 1 when the candidate date clashes with a fixture of a competition at least as important as the limit
// (after moving clashing fixtures of less important ones).
int CheckFixtureDateClashes(TFixture& fixture, int priorityLimit);
