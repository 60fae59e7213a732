// The GUI event queue: what the gadgets report (screen switches, actions, selections, opening and closing,
// hiding and showing, the pointer resting on a gadget), taken by the game one event at a time.
#pragma once

// Takes the next queued event; 0 when none is left.
int PollGuiEvent();
