// Winnings paid to the user: money added to his cash with a floating amount at the cash label.
#pragma once

// Adds the amount to his cash; x and y of -1 float the amount at the cash label. Returns 0.
int PayOutWinnings(int amount, int x, int y);
