// The minute-by-minute simulated match, played alone or continued from a live match's minute.
#pragma once
#include <memory>
#include <string>

class TClub;
class TDateTime;
class TFixture;
class TPerson;

// Rates of the simulated match's attacks, tackles and passes (Settings/Engine.ini, 10 to 10000): an event
// of rate R comes up about once in R tries, so low is the rarest. The booking rate is cYellowCardFreq.
extern int cChancelow;
extern int cChancemed;
extern int cChancehigh;
// Reads cChancelow, cChancemed and cChancehigh from the settings file, each clamped. Returns 0.
int LoadSimulatedMatchTuning(const std::string& engineIni);

// Plays the fixture. club1 and club2 are given only by a live match. Returns 0 when the quick result or a
// walkover settled it, -1 after a whole match played alone, or (live) the minute at which play stopped.
int CalculateResult(TFixture& fixture, const TDateTime& date, int startMinute, std::shared_ptr<TClub> club1,
                    std::shared_ptr<TClub> club2);
// Plays the minutes after startMinute on the two loaded squads for the statistics set: the pre-match
// ratings when it starts before minute 10, extra time and penalties as the match type needs, the result and
// the final match ratings. Live (not 0), goals, saves and cards go to the running match's report
// (gMatchReport). Nothing is written to the database. Returns the last minute played.
int PlaySimulatedMinutes(TFixture& fixture, TClub& home, TClub& away, int startMinute, int statSet, int live = 0);
// One side of a fixture loaded for a match: a club, or a national team at level 1; the user's own club with
// its whole squad when he manages it.
std::shared_ptr<TClub> LoadMatchSide(int teamId, int level);
// Reads the health and the statistics of the set of every member of both squads. Returns 0.
int ReadMatchSquads(TClub& club1, TClub& club2, int statSet);
// The man of the match by ratings and figures, the first found on a tie; 0 when nobody scores above 0.
int GetManOfTheMatch(const TClub& home, const TClub& away);
// One attacking move of the attacker of side 1 or 2 at the chance rate: perhaps a shot, perhaps a goal
// against the opposing goalkeeper (null when none is known). Returns 0.
int DoChance(TPerson& attacker, TPerson* keeper, TFixture& fixture, float rate, int side, TClub& club, int live,
             int minute);
// Credits the goal's assists among the scorer's team-mates on the pitch: none, one or several. Returns 0.
int GetAssister(int scorerId, TClub& club);
// 1 when the person is on the pitch.
int IsOnPitch(const TPerson& person);
// 1 when the person is an unused substitute.
int IsAvailableSub(const TPerson& person);
