// World ranking of the persons: the overall values and the best of them.
#pragma once

// Recomputes every player's globalrankF and sets gTopGlobalRank to the best. Returns 0.
int UpdateTopGlobalRank();
