// The user's identity in the career: his person row, his club and his classification. A career's load
// (data/LoadSave.cpp) and the new-career wizard set them.
#pragma once

// The user's person row.
extern int gMyPersonId;
// The user's club, his loan club while on loan, 0 without a club.
extern int gMyClubId;
// The user's person classification (0 player, 1 player-manager, ...).
extern int gMyClassification;
