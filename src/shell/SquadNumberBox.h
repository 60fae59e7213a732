// The squad number box: the user picks a free shirt number at a club.
#pragma once

// Offers the numbers 1 to 50 not used at the club; the number chosen, 0 when none was.
int ChooseSquadNumber(int clubId, int flag);
