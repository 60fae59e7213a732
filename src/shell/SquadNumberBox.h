// The squad number box: the user picks a free shirt number at a club.
#pragma once
#include <vector>

// Offers the numbers 1 to 50 (all 1) or those no other player of the club wears (all 0, going on above 50
// when every one is taken) and gives the number chosen. Without an answer from the user (the window
// closed), his preferred number when free at the club, else a free number for his position.
int ChooseSquadNumber(int clubId, int all);
// The numbers the box offers.
std::vector<int> SquadNumberChoices(int clubId, int all);
