// The home and fixture screens as the day loop reaches them: the date panel, the switch to either screen
// and the squad-number choice. Until the career screens exist the switches only log and switch when they can.
#pragma once

// Writes the game date on the date panel. Returns 0.
int UpdatePanel_Date();
// Switch to "fixturescreen" or "homescreen" and offer that screen's tip. Return 0.
int GoToFixtureScreen();
int GoToHomeScreen();
