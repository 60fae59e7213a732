// Substitutions of the simulated match: a player taken off and the best-fitting unused substitute of his
// club brought on in his place, at most three a club.
#pragma once

class TClub;
class TPerson;

// The most substitutions a club makes in a match.
inline constexpr int kMaxSubstitutions = 3;

// Takes the person off at the minute and brings on the substitute who fits his formation place best: one
// for its position and side, else one for the position, else any outfield substitute, else anyone on the
// bench. Side is 1 (home) or 2 (away). Returns the id of the person brought on, or 0 when nobody came on;
// a club that has used all its substitutions changes nothing.
int DoSub(TPerson& leaving, TClub& club, int minute, int live, int side);
// 1 when the person's primary or secondary position suits the formation's position code (11, 13 to 17).
int FitsPositionCode(const TPerson& person, int positionCode);
// 1 when the person's side suits the formation's side code (20 left, 21 centre, 22 right).
int FitsSideCode(const TPerson& person, int sideCode);
