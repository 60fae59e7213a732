// Winnings paid to the user: money added to his cash with a floating amount at the cash label.
#pragma once

// Adds the amount to his cash; x and y of -1 float the amount at the cash label. Returns 0.
int PayOutWinnings(int amount, int x, int y);

// Spends the hours of free time and raises the gambling habit by the stake; once per finished game or race.
// Returns 0.
int UpdateGamblingAfterGame(float hours, int stake);
