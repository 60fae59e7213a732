// The start screen: saves, replays, the quick match and the way out.
#pragma once

// Shows and fills the start screen.
void SetUpScreen_StartGame();
