// The GUI event dispatcher. No gadget handles are wired yet, so every event is taken and dropped.
#include "shell/EventDispatch.h"

#include "gui/GuiEvent.h"

void ProcessGUIEvents(TFixture* fixture)
{
    (void)fixture;
    while (PollGuiEvent() != 0) {
    }
}
