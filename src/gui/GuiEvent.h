// GUI events: what the user did to a gadget, queued in posting order for the game to drain once a frame,
// and handed to the source's parent so compound gadgets can react to their own children.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "gui/Gadget.h"

enum {
    EVENT_SETSCREEN = 1,
    EVENT_GADGETACTION = 11,
    EVENT_GADGETSELECT = 12,
    EVENT_GADGETOPEN = 13,
    EVENT_GADGETCLOSE = 14,
    EVENT_HIDE = 15,
    EVENT_SHOW = 16,
    EVENT_MOUSEOVER = 21,
};

// The extra object of an event: empty, a std::string, a screen, a gadget, or a row's attached object.
using vex_TObject = std::any;

class vex_TEvent {
public:
    int gID = 0;
    vex_TGadgetPtr gSource;  // null for an event the kit raises on the game's behalf
    int gData = 0;
    int gX = 0;
    int gY = 0;
    vex_TObject gExtra;

    // A new event appended to the end of the queue.
    static vex_TEventPtr Create(int id, const vex_TGadgetPtr& source, int data, int x, int y,
                                const vex_TObject& extra);
    std::string ToString() const;
};

// Queues the event and tells the source's direct parent (kept only when it collects child events).
int PostGuiEvent(int id, const vex_TGadgetPtr& source, int data = 0, int x = 0, int y = 0,
                 const vex_TObject& extra = {});
// Takes the oldest event and makes it current; 0 (and the current event unchanged) when none waits.
int PollGuiEvent();
// Rises with every event taken (but those of gadgets shown or hidden) and again at the next poll after one,
// by when its handler has run: while it stays, no event has been handled.
long long GuiEventStamp();
int GuiEventId();
vex_TGadgetPtr GuiEventSource();
int GuiEventData();
int GuiEventX();
int GuiEventY();
std::string GuiEventSourceName();
const vex_TObject& GuiEventExtra();
std::string GuiEventText();
int CountGuiEvents();

// The extra object read as a text; "" when it holds none.
std::string ExtraText(const vex_TObject& extra);

// An empty queue and the blank current event, as at start-up.
void ResetGuiEvents();
