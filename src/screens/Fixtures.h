// The fixture screen's competition lists: the competitions that count as the user's (his club's country, his
// continent's club and national-team competitions) or every competition, chosen by the fixture switch.
#pragma once

#include "data/Competition.h"

// Sorts the global competition list in mode 3, then returns it (global not 0) or a new list of the user's own
// competitions in that order.
TCompetitionList BuildCompetitionLists(int global);
