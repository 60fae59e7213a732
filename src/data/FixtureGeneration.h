// Season generation: the round-robin templates, the calendar tests that place a round on a date, and the
// helpers of the knockout brackets. The generators themselves are methods of TCompetition.
#pragma once
#include <memory>
#include <utility>

#include "data/DateTime.h"

class TCompetition;
struct TClashTables;

// While it lives, the fixtures tables the generators' clash tests read are kept from one competition's
// generation to the next (each generated competition's own table is read again): open it only around
// generations that nothing else writing fixtures comes between.
class TGenerationBatch {
public:
    TGenerationBatch();
    ~TGenerationBatch();
    TGenerationBatch(const TGenerationBatch&) = delete;
    TGenerationBatch& operator=(const TGenerationBatch&) = delete;

private:
    std::unique_ptr<TClashTables> m_Tables;
};

// Makes the round-robin template for n teams (2 and up; an odd n has slot 0 as its bye) the one the next
// reads come from, from its first pair. Returns 0.
int SelectFixtureTemplate(int n);
// The next (home, away) slot pair of the selected template; (-1, -1) marks its end.
std::pair<int, int> ReadFixtureTemplatePair();

// 1 when the date lies in the competition's mid-season break (both ends included).
int IsDateInMidBreak(const TDateTime& date, const TCompetition& comp);
// 1 when a national-team fixture that concerns the competition lies within two days of the date.
int InternationalClash(const TDateTime& date, const TCompetition& comp);
// 1 when a fixture of a related cup or continental competition lies within two days of the date.
int CheckNearbyFixtureClash(const TDateTime& date, const TCompetition& comp);

// Knockout rounds for n entrants: the smallest r of at least 1 with 2 to the power r at least n.
int GetNoofKORounds(int n);
// Draws the clubs of gClubList into the first round of the bracket in gFixtureList and numbers the slots
// left empty as placeholders; once the first round is full, up to byes clubs go straight into round 2.
// Returns 0.
int NumberKOPlaceholders(int byes = 0);
// The clubs of a knockout of the entrants and rounds that skip round 1: a field between two powers of two
// plays just enough first-round ties to leave a full bracket for round 2.
int KnockoutByes(int entrants, int rounds);
