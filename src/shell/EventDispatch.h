// The GUI event dispatcher: every queued GUI event turned into the game's reaction, once per pass of the
// main loop and of the nested loops of the match, the race and the replay viewer.
#pragma once

class TFixture;

// Drains the GUI event queue; fixture is the match being played, null outside the match and replay loops.
void ProcessGUIEvents(TFixture* fixture);
