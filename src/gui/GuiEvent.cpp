// GUI events: the kit-wide queue, the current event and its accessors.
#include "gui/GuiEvent.h"

#include <deque>

namespace {

// Built at the first call, so posting works whatever order the program's static objects start in.
std::deque<vex_TEventPtr>& Queue()
{
    static std::deque<vex_TEventPtr> queue;
    return queue;
}

// Never null, so the accessors never meet a missing event.
vex_TEventPtr& Current()
{
    static vex_TEventPtr current = std::make_shared<vex_TEvent>();
    return current;
}

std::string EventName(int id)
{
    switch (id) {
    case EVENT_SETSCREEN: return "SetScreen";
    case EVENT_GADGETACTION: return "GadgetAction";
    case EVENT_GADGETSELECT: return "GadgetSelect";
    case EVENT_GADGETOPEN: return "GadgetOpen";
    case EVENT_GADGETCLOSE: return "GadgetClose";
    case EVENT_HIDE: return "Hide";
    case EVENT_SHOW: return "Show";
    case EVENT_MOUSEOVER: return "MouseOver";
    default: return "Unknown Event: " + std::to_string(id);
    }
}

}  // namespace

// Creating an event also queues it, so a caller must not push it again. The returned pointer
// shares the queued object.
vex_TEventPtr vex_TEvent::Create(int id, const vex_TGadgetPtr& source, int data, int x, int y,
                                 const vex_TObject& extra)
{
    auto event = std::make_shared<vex_TEvent>();
    event->gID = id;
    event->gSource = source;
    event->gData = data;
    event->gX = x;
    event->gY = y;
    event->gExtra = extra;
    Queue().push_back(event);
    return event;
}

std::string vex_TEvent::ToString() const
{
    return "Event: " + EventName(gID) + " Data: " + std::to_string(gData) + " X: " + std::to_string(gX) +
           " Y: " + std::to_string(gY) + " Source: " + (gSource ? gSource->gName : std::string("External Source"));
}

int PostGuiEvent(int id, const vex_TGadgetPtr& source, int data, int x, int y, const vex_TObject& extra)
{
    vex_TEventPtr event = vex_TEvent::Create(id, source, data, x, y, extra);
    if (source) {
        // Parent and queue share one event object. The parent may drop it at its next update while
        // the queue keeps it until polled.
        if (vex_TGadgetPtr parent = source->GetParent()) parent->AddChildEvent(event);
    }
    return 0;
}

namespace {
long long gEventStamp = 0;
bool gLastPollGaveEvent = false;
} // namespace

// Advances the stamp around the handling of an event. From 0, taking a button's event gives 1 and
// the following poll gives 2, even if nothing waits then; a show or hide event adds nothing.
int PollGuiEvent()
{
    auto& queue = Queue();
    // Has to come before the flag is overwritten, since it closes off the event given by the
    // previous poll.
    if (gLastPollGaveEvent) ++gEventStamp;
    // Gadgets shown or hidden tell their parents so; no game code answers those.
    gLastPollGaveEvent = !queue.empty() && queue.front()->gID != EVENT_HIDE && queue.front()->gID != EVENT_SHOW;
    // Leaves after the flag was set to false, so repeated polls of an empty queue do not raise the
    // stamp again.
    if (queue.empty()) return 0;
    if (gLastPollGaveEvent) ++gEventStamp;
    Current() = queue.front();
    queue.pop_front();
    return Current()->gID;
}

long long GuiEventStamp() { return gEventStamp; }

int GuiEventId() { return Current()->gID; }
vex_TGadgetPtr GuiEventSource() { return Current()->gSource; }
int GuiEventData() { return Current()->gData; }
int GuiEventX() { return Current()->gX; }
int GuiEventY() { return Current()->gY; }
std::string GuiEventSourceName() { return Current()->gSource ? Current()->gSource->gName : ""; }
// The reference belongs to the current event and may dangle once the next poll or reset replaces
// it; copy what must last longer.
const vex_TObject& GuiEventExtra() { return Current()->gExtra; }
std::string GuiEventText() { return Current()->ToString(); }
int CountGuiEvents() { return int(Queue().size()); }

std::string ExtraText(const vex_TObject& extra)
{
    // The type must match exactly: an extra made from a string literal holds a const char* and
    // reads as "".
    if (const auto* text = std::any_cast<std::string>(&extra)) return *text;
    return "";
}

// The stamp is left alone, so it does not run backwards for code comparing it with an earlier
// value.
void ResetGuiEvents()
{
    Queue().clear();
    Current() = std::make_shared<vex_TEvent>();
}
