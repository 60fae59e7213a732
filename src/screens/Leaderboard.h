// The online leaderboard of career statistics.
#pragma once

// Each returns 0.
int SetUpScreen_Leaderboard();
int ButtonOnline();
int RetrieveLeaderboard();
