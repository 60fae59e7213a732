// The squad number box: the user picks a free shirt number at a club (ChooseSquadNumber, declared in
// base/MessageBox.h).
#pragma once
#include <vector>

// The numbers the box offers.
std::vector<int> SquadNumberChoices(int clubId, int all);
