// Careers saved and loaded.
#include "data/LoadSave.h"

int gMyPersonId = 0;
int gMyClubId = 0;
int gStartYear = 2008;
int gStartMonth = 6;
int gStartDay = 1;
