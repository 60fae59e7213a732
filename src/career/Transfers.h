// Transfers and loans of the simulated clubs: the clubs' transfer shortlists and the loan spells of the
// players they hold.
#pragma once

// Rebuilds every simulated club's transfer shortlist. Returns 0.
int SetUpShortLists();
// Turns the loan lengths of the master world (months) into the Julian day of each loan's last day.
// Returns 0.
int ConvertLoanLengthsToDates();
// Creates table shortlist afresh. Returns 0.
int CreateShortListTable();
// Lists and unlists players of the simulated clubs for transfer. Returns 0.
int UpdateTransferListings();
// One day of the simulated clubs' transfer negotiations. Returns 0.
int UpdateTransferNegotiations();
// Returns every player whose loan has ended to his club. Returns 0.
int CheckLoanEnds();
// Renews or releases simulated players whose contracts end, and signs one free agent. Returns 0.
int UpdateContracts();
