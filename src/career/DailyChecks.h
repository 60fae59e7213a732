// Daily career checks: the newspaper button after the user's match, and the interface sounds that news
// and boxes play.
#pragma once

// Shows or hides the newspaper button for the days after the user's match. Returns 1 when it showed it.
int CheckNewspaperButton();
// Plays interface sound number: 0 click, 1 open, 2 newspaper, 3 personal news, 4 injury recovery, 5 cash,
// 6 achievement. Returns 0.
int PlayGuiSound(int sound);
// Transfer-window news and the day's negotiations. Returns 1 when window news was posted.
int DoTransferWindowNews();
// Calls up and releases national squads around their tournaments. Returns 0.
int SetUpIntCompSquads();
// Hands out the player awards on their dates. Returns 1 when an award ceremony took place.
int CheckPlayerAwards();
