// The GUI event dispatcher: every queued GUI event turned into the game's reaction, once per pass of the
// main loop and of the nested loops of the match, the race and the replay viewer.
#pragma once

class TFixture;

// Flags the action rows flip between 0 and 1: a quick-match side is a national team (side 1, side 2), the
// person screen's ability view, the relations screen's boss and partner views.
extern int gQuickMatchNational1;
extern int gQuickMatchNational2;
extern int gAbilitiesView;
extern int gRelationsBossView;
extern int gRelationsPartnerView;

// Drains the GUI event queue and runs the action of each selected or changed gadget, matched by handle;
// fixture is the match being played (null outside the match and replay loops). Returns 0.
int ProcessGUIEvents(TFixture* fixture);
// The per-event hook: the text fields show red while they take input, grey when idle.
void ColourTextFieldsByMode();
// 1 when value is 0, else 0.
int FlipFlag(int value);
// The number of action rows (GadgetSelect and GadgetAction together).
int CountActionRows();
