// Transfers and loans of the simulated clubs: the clubs' transfer shortlists and the loan spells of the
// players they hold.
#pragma once

// Rebuilds every simulated club's transfer shortlist. Returns 0.
int SetUpShortLists();
// Turns the loan lengths of the master world (months) into the Julian day of each loan's last day.
// Returns 0.
int ConvertLoanLengthsToDates();
