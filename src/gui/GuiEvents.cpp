// The GUI event queue. No gadget posts events yet, so the queue is always empty.
#include "gui/GuiEvents.h"

int PollGuiEvent() { return 0; }
