// Season set-up: national-team, continental and domestic seasons start on their dates.
#pragma once

// Runs the three set-ups for today; firstDay 1 also moves a new career to its season's start. Returns 0.
int CheckSeasonStart(int firstDay);
int SetUpInternationals();
int SetUpContinentals();
int SetUpNationals();
