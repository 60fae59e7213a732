// Daily career checks: the newspaper button after the user's match, and the interface sounds that news
// and boxes play.
#pragma once

// Shows or hides the newspaper button for the days after the user's match. Returns 1 when it showed it.
int CheckNewspaperButton();
// Plays interface sound number: 0 click, 1 open, 2 newspaper, 3 personal news, 4 injury recovery, 5 cash,
// 6 achievement. Returns 0.
int PlayGuiSound(int sound);
