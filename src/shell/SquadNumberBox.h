// The squad number box: the user picks a free shirt number at a club.
#pragma once

// Offers the numbers 1 to 50 not used at the club; the number chosen (until the box is drawn, his preferred
// number when free there, else a free number for his position).
int ChooseSquadNumber(int clubId, int flag);
