// The user's identity, none at program start.
#include "base/UserIdentity.h"

int gMyPersonId = 0;
int gMyClubId = 0;
int gMyClassification = 0;
