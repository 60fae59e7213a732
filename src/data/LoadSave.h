// Careers saved and loaded: the user's own person and club ids of the career being played.
#pragma once

// The user's person row.
extern int gMyPersonId;
// The user's club, his loan club while on loan, 0 without a club.
extern int gMyClubId;

// Deletes the new-career save left behind by a career build that never finished (Save/NewSaveFile.db with its
// journal and backup in the user data folder).
void DeleteAbandonedSaveFile();
