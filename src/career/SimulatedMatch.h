// The minute-by-minute simulated match, played alone or continued from a live match's minute.
#pragma once
#include <memory>

class TClub;
class TDateTime;
class TFixture;
class TPerson;

// Plays the fixture. club1 and club2 are given only by a live match. Returns 0 when the quick result or a
// walkover settled it, -1 after a whole match played alone, or (live) the minute at which play stopped.
int CalculateResult(TFixture& fixture, const TDateTime& date, int startMinute, std::shared_ptr<TClub> club1,
                    std::shared_ptr<TClub> club2);
// 1 when the person is on the pitch.
int IsOnPitch(const TPerson& person);
// 1 when the person is an unused substitute.
int IsAvailableSub(const TPerson& person);
