// The user's relationships.
#include "screens/Relations.h"

#include "data/SQLFunctions.h"

int IsMarried() { return GetDbInt("details", "relations", 7) == 1 ? 1 : 0; }
