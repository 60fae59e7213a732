// The GUI event queue: posting order, the current event, the text of an event, and the parent that
// collects its children's events.
#include "GuiTestSupport.h"

#include "gui/Panel.h"
#include "gui/Screen.h"

namespace {

// Posts events and reads them back with PollGuiEvent, which takes the oldest one and makes it the
// current event that the GuiEvent readers describe. A poll of an empty queue returns 0 and leaves
// the last event current. Other tests check events the kit posts itself when a gadget is hidden or
// a screen is set, and the stamp that rises around handled events.
class GuiEventTest : public GuiTest {};

TEST_F(GuiEventTest, EventsComeOutInPostingOrderAndTheLastStaysCurrent)
{
    EXPECT_EQ(GuiEventId(), 0);
    EXPECT_EQ(GuiEventSource(), nullptr);
    EXPECT_EQ(GuiEventSourceName(), "");
    PostGuiEvent(EVENT_GADGETACTION, nullptr, 7, 1, 2);
    PostGuiEvent(EVENT_GADGETSELECT, nullptr, 8);
    // The literal is made a std::string first, so the extra holds a string and not a pointer to
    // characters.
    PostGuiEvent(EVENT_GADGETCLOSE, nullptr, 9, 0, 0, vex_TObject(std::string("menu")));
    EXPECT_EQ(CountGuiEvents(), 3);
    EXPECT_EQ(PollGuiEvent(), EVENT_GADGETACTION);
    EXPECT_EQ(GuiEventData(), 7);
    EXPECT_EQ(GuiEventX(), 1);
    EXPECT_EQ(GuiEventY(), 2);
    EXPECT_EQ(PollGuiEvent(), EVENT_GADGETSELECT);
    EXPECT_EQ(PollGuiEvent(), EVENT_GADGETCLOSE);
    EXPECT_EQ(ExtraText(GuiEventExtra()), "menu");
    EXPECT_EQ(PollGuiEvent(), 0);
    EXPECT_EQ(GuiEventId(), EVENT_GADGETCLOSE);
    EXPECT_EQ(GuiEventData(), 9);
}

// The stamp tells a frame whether any handler may have run since the last: shown and hidden gadgets leave it.
TEST_F(GuiEventTest, TheStampRisesForEachHandledEventAndAfterItsHandlerButNotForShowAndHide)
{
    // Polls until 0 comes back, so no event is waiting and none is still being handled when the
    // starting stamp is taken.
    while (PollGuiEvent()) {
    }
    const long long idle = GuiEventStamp();
    EXPECT_EQ(PollGuiEvent(), 0);
    EXPECT_EQ(GuiEventStamp(), idle);
    PostGuiEvent(EVENT_HIDE, nullptr);
    PostGuiEvent(EVENT_SHOW, nullptr);
    while (PollGuiEvent()) {
    }
    // Both events did pass through the queue and were polled; it is their kind that leaves the
    // stamp alone.
    EXPECT_EQ(GuiEventStamp(), idle);
    PostGuiEvent(EVENT_GADGETACTION, nullptr);
    ASSERT_EQ(PollGuiEvent(), EVENT_GADGETACTION);
    const long long taken = GuiEventStamp();
    EXPECT_GT(taken, idle);
    // The poll after the event's handler rises it again, so a change made by the handler is seen.
    EXPECT_EQ(PollGuiEvent(), 0);
    EXPECT_GT(GuiEventStamp(), taken);
    // The extra rise comes once for each handled event. Further polls of the empty queue add
    // nothing, so an idle frame can tell that no handler has run.
    const long long settled = GuiEventStamp();
    EXPECT_EQ(PollGuiEvent(), 0);
    EXPECT_EQ(GuiEventStamp(), settled);
}

TEST_F(GuiEventTest, AnEventReadsAsItsNameValuesAndSource)
{
    // An id without a known name is printed as a number, and an event without a source reads as
    // coming from outside.
    vex_TEvent unknown;
    unknown.gID = 7;
    unknown.gData = 3;
    unknown.gX = 4;
    unknown.gY = 5;
    EXPECT_EQ(unknown.ToString(), "Event: Unknown Event: 7 Data: 3 X: 4 Y: 5 Source: External Source");
    vex_TPanelPtr panel = CreatePanel("pan_a", 0, 0, 10, 10, nullptr);
    PostGuiEvent(EVENT_MOUSEOVER, panel, 0, 1, 2);
    // GuiEventText describes the current event, so the posted one has to be polled first.
    PollGuiEvent();
    EXPECT_EQ(GuiEventText(), "Event: MouseOver Data: 0 X: 1 Y: 2 Source: pan_a");
}

TEST_F(GuiEventTest, OnlyAParentThatCollectsKeepsItsChildrensEvents)
{
    vex_TPanelPtr panel = CreatePanel("pan", 0, 0, 100, 100, nullptr);
    auto group = std::make_shared<vex_TGadget>();
    group->PopulateGadget("grp", 0, 0, 50, 50, panel);
    // Switches collecting on for the group only; the panel above it keeps the default.
    group->SetChildEvents(1);
    auto inGroup = std::make_shared<vex_TGadget>();
    inGroup->PopulateGadget("in_group", 0, 0, 10, 10, group);
    auto inPanel = std::make_shared<vex_TGadget>();
    inPanel->PopulateGadget("in_panel", 0, 0, 10, 10, panel);

    inGroup->Hide();
    inPanel->Hide();
    ASSERT_EQ(group->gChildEvents.size(), 1u);
    EXPECT_EQ(group->gChildEvents[0]->gID, EVENT_HIDE);
    EXPECT_EQ(group->gChildEvents[0]->gSource, inGroup);
    // The panel gets neither its own child's event nor the one from inside the group. Collecting
    // does not take events out of the queue either: Drain still finds both.
    EXPECT_TRUE(panel->gChildEvents.empty());
    EXPECT_EQ(Drain(), (std::vector<TEventSeen>{{EVENT_HIDE, "in_group"}, {EVENT_HIDE, "in_panel"}}));
}

TEST_F(GuiEventTest, SettingAScreenByNamePostsSetScreenEvenWhenNoneMatches)
{
    vex_TScreenPtr home = CreateScreen("homescreen", "career");
    // The name is matched without regard to case, and the 1 asks for an event that carries the
    // screen found.
    SetGuiScreen("HomeScreen", 1);
    EXPECT_EQ(CurrentScreenName(), "homescreen");
    EXPECT_EQ(CurrentScreenFamily(), "career");
    ASSERT_EQ(PollGuiEvent(), EVENT_SETSCREEN);
    EXPECT_EQ(GuiEventSource(), nullptr);
    EXPECT_EQ(std::any_cast<vex_TScreenPtr>(GuiEventExtra()), home);

    SetGuiScreen(std::string("noscreen"), 1);
    EXPECT_EQ(CurrentScreenName(), "homescreen");  // a screen that is not found changes nothing
    ASSERT_EQ(PollGuiEvent(), EVENT_SETSCREEN);
    // A failed look-up still posts, but with an empty extra, so a handler has to test for a value
    // before casting; std::any_cast to a value type throws on an empty one.
    EXPECT_FALSE(GuiEventExtra().has_value());
    SetGuiScreen(home, 0);
    EXPECT_EQ(PollGuiEvent(), 0);
}

}  // namespace
