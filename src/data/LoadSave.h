// Careers saved and loaded: the user's own person and club ids of the career being played.
#pragma once

// The user's person row.
extern int gMyPersonId;
// The user's club, his loan club while on loan, 0 without a club.
extern int gMyClubId;
// The career's first day, 1 June 2008; never changed.
extern int gStartYear;
extern int gStartMonth;
extern int gStartDay;
