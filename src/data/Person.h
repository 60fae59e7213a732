// People of the world: the shared values that describe all persons together.
#pragma once

// The best overall value (globalrankF) of any person after the last rank update; the divisor that
// turns a rating into a percentage of the world's best.
extern float gTopGlobalRank;
