// Winnings paid to the user: money added to his cash with the cash sound and a floating amount.
#pragma once

// Adds the amount to his cash and floats "+" and the amount at (x, y), or at the header's cash bar when
// both are negative. Returns 0.
int PayOutWinnings(int amount, int x, int y);
