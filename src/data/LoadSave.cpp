// Careers saved and loaded.
#include "data/LoadSave.h"

int gMyPersonId = 0;
int gMyClubId = 0;
