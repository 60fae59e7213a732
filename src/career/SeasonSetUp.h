// Season set-up: national-team, continental and domestic seasons start on their dates.
#pragma once

// Runs the three set-ups for today; firstDay 1 also moves a new career to its season's start. Returns 0.
int CheckSeasonStart(int firstDay);
int SetUpInternationals();
int SetUpContinentals();
int SetUpNationals();
// First-day steps of a new career: to just before the user's club's first fixture, with everything before
// it played. Return 0.
int PositionNewCareerStart();
int GoToSeasonStart();

// The potential a new user of the age (in 2008) starts with; -1 keeps his own.
int GetStartingPotential(int age);
