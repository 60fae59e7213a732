// The GUI event dispatcher on synthetic events: rows found by the handle of the event's source, rows that
// drain the queue first, the alpha and index guards, flag flips, the text-field hook and the interface
// sounds that play only on a silent channel.
#include "../gui/GuiTestSupport.h"

#include <string>

#include "TestSupport.h"
#include "base/ProgramValues.h"
#include "career/MainGameFunctions.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Slider.h"
#include "gui/Table.h"
#include "gui/TextField.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/EventDispatch.h"
#include "shell/GadgetHandles.h"
#include "shell/MessageBox.h"
#include "shell/PendingActions.h"

namespace {

// Drives the dispatcher with events posted on small hand-made gadgets. A test stores a gadget in
// the handle it wants to try, posts events through the helpers and calls ProcessGUIEvents, which
// works through the queue in one pass. What ran is read mostly from the log, gathered in m_Log,
// and otherwise from globals, label text, colours or the sound channel. Handles are cleared before
// and after a test, so a gadget from one cannot answer for another.
class EventDispatchTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ClearGadgetHandles();
        // The version check's boxes answer at once.
        SetMessageBoxAnswer(0);
        // The log function keeps a pointer to this fixture, so TearDown has to switch logging off
        // before the fixture goes.
        SetLogging(1, [this](const std::string& line) { m_Log += line + "\n"; });
        m_Panel = CreatePanel("pan_test", 0, 0, 400, 300, nullptr);
    }
    void TearDown() override
    {
        SetMessageBoxAnswer(-1);
        SetLogging(0);
        ClearGadgetHandles();
        gInterfaceChannel.reset();
        gInterfaceSounds = {};
        GuiTest::TearDown();
    }
    // The dispatcher does not know a button made here until the test stores it in a handle.
    vex_TButtonPtr Button(const std::string& name)
    {
        return CreateButton(name, name, 0, 0, 40, 20, m_Panel);
    }
    // The combo starts with nothing selected, which is index -1; a test that needs a choice calls
    // SelectItem itself.
    vex_TComboBoxPtr Combo(const std::string& name, int items)
    {
        auto combo = vex_TComboBox::Create(name, "", 0, 0, 80, 20, 80, 100, 16, m_Panel);
        for (int i = 0; i < items; ++i) combo->AddItem("item" + std::to_string(i), i, {}, nullptr);
        return combo;
    }
    static void Select(const vex_TGadgetPtr& gadget) { PostGuiEvent(EVENT_GADGETSELECT, gadget); }
    static void Change(const vex_TGadgetPtr& gadget) { PostGuiEvent(EVENT_GADGETACTION, gadget); }
    // Counts by plain text search, so a name that is part of a longer logged name is counted there
    // too.
    size_t Count(const std::string& text) const
    {
        size_t count = 0;
        for (size_t at = m_Log.find(text); at != std::string::npos; at = m_Log.find(text, at + 1)) ++count;
        return count;
    }

    vex_TPanelPtr m_Panel;
    std::string m_Log;
};

TEST_F(EventDispatchTest, TheFiveUpdateButtonsAreToldApartByTheirHandles)
{
    // Addresses the web links refuse before any request, so the order shows in their log lines.
    cHomeURL = "ftp://home";
    cForumURL = "ftp://forum";
    cGoalsURL = "ftp://goals";
    // All five get the same name on purpose: a lookup by name could not tell them apart.
    for (auto& button : gh_copyrightpanel_btn_update) button = Button("btn_Update");
    // A volume above nothing makes the music button's work visible, as its click must bring it to
    // 0.
    gMusicVolume = 50;
    // music, download, goals, forum, home: clicked in reverse order.
    for (int i = 4; i >= 0; --i) Select(gh_copyrightpanel_btn_update[static_cast<size_t>(i)]);
    ProcessGUIEvents(nullptr);
    const size_t home = m_Log.find("Not a web address: ftp://home");
    const size_t forum = m_Log.find("Not a web address: ftp://forum");
    const size_t goals = m_Log.find("Not a web address: ftp://goals");
    const size_t update = m_Log.find("ButtonCheckForUpdate");
    ASSERT_NE(home, std::string::npos);
    EXPECT_LT(home, forum);
    EXPECT_LT(forum, goals);
    EXPECT_LT(goals, update);
    EXPECT_EQ(gMusicVolume, 0);

    // Another gadget of the same name, and one with no handle at all, run nothing.
    m_Log.clear();
    // These two are stored in no handle. Their events are still taken off the queue, which the
    // count of 0 shows, but no row answers them.
    Select(Button("btn_Update"));
    Select(Button("btn_Home"));
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(m_Log.find("Not a web address"), std::string::npos);
    EXPECT_EQ(CountGuiEvents(), 0);
    cHomeURL = cForumURL = cGoalsURL = "";
}

TEST_F(EventDispatchTest, RowsWithoutDrainRunInQueueOrderAndDrainingRowsDropWhatIsBehind)
{
    gh_startpanel_btn_newgame = Button("btn_newgame");
    gh_startpanel_btn_replays = Button("btn_replays");
    gh_startpanel_btn_quickmatch = Button("btn_quickmatch");
    // The wizard's opening drains the queue, so it goes last.
    Select(gh_startpanel_btn_quickmatch);
    Select(gh_startpanel_btn_replays);
    Select(gh_startpanel_btn_newgame);
    ProcessGUIEvents(nullptr);
    const size_t quick = m_Log.find("ButtonQuickMatchPanel");
    const size_t replays = m_Log.find("ButtonReplaysPanel");
    const size_t fresh = m_Log.find("ButtonNewGame");
    // npos is the largest value, so a missing line would pass as "later". With the last line known
    // to be there, the two comparisons below also prove that the earlier ones were found.
    ASSERT_NE(fresh, std::string::npos);
    EXPECT_LT(quick, replays);
    EXPECT_LT(replays, fresh);

    // The achievements table drains: the two flips queued behind it never run.
    gh_pan_achievements_tbl_achievements = vex_TTable::Create("tbl_achievements", 0, 0, 100, "", 100, nullptr, 0,
                                                              16, 0, m_Panel);
    gh_pan_achievements_lbl_desc = CreateLabel("lbl_desc", "", 0, 0, 100, 20, 0, 0, m_Panel);
    gh_pan_achievements_tbl_achievements->AddItem({"Scored a hat-trick"}, 0);
    gh_pan_achievements_tbl_achievements->SelectItem(0);
    // Clears whatever building the table and selecting its item may have queued, so the pass sees
    // just the events posted next.
    ResetGuiEvents();
    gh_optionpanelgeneral_btn_results = Button("btn_results");
    gFixtureSwitch = 0;
    Select(gh_pan_achievements_tbl_achievements);
    Select(gh_optionpanelgeneral_btn_results);
    Select(gh_optionpanelgeneral_btn_results);
    ProcessGUIEvents(nullptr);
    // The description comes from the selected row, which proves the table's own action ran before
    // the rest was dropped.
    EXPECT_EQ(gh_pan_achievements_lbl_desc->GetText(), "Scored a hat-trick");
    EXPECT_EQ(gFixtureSwitch, 0);

    // Without a drain, both queued changes run (the scope button's own action refills the fixture lists,
    // which drains).
    gh_optionpanelsound_sld_volumemusic = CreateSlider("sld_volumemusic", 0, 0, 100, 0, 0, 100, 1, m_Panel);
    ResetGuiEvents();
    Change(gh_optionpanelsound_sld_volumemusic);
    Change(gh_optionpanelsound_sld_volumemusic);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("VolumeSlidersChanged"), 2u);
}

TEST_F(EventDispatchTest, SlidersMovedTwiceInOneFrameCallOnceWhenTheRowDrainsElseTwice)
{
    gh_newplayerpanel7_sld_pace = CreateSlider("sld_pace", 0, 0, 100, 0, 0, 10, 1, m_Panel);
    gh_matchoptionscursorspanel_sld_ballcursor = CreateSlider("sld_ballcursor", 0, 0, 100, 0, 0, 10, 1, m_Panel);
    Change(gh_newplayerpanel7_sld_pace);
    Change(gh_newplayerpanel7_sld_pace);
    // The pace events get a pass of their own: their row drains the queue, and cursor events
    // posted before this call would be lost with it.
    ProcessGUIEvents(nullptr);
    Change(gh_matchoptionscursorspanel_sld_ballcursor);
    Change(gh_matchoptionscursorspanel_sld_ballcursor);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("UpdateFitnessSliders"), 1u);
    // The same double change gives one call for the pace slider and two here, because this row
    // leaves the second event in the queue.
    EXPECT_EQ(Count("SaveCursorOptions"), 2u);
    // A select event on a value-change row runs nothing.
    Select(gh_matchoptionscursorspanel_sld_ballcursor);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("SaveCursorOptions"), 2u);
}

TEST_F(EventDispatchTest, AlphaAndIndexGuards)
{
    gh_fixturespanel_btnfixstart = Button("btnfixstart");
    gh_fixturespanel_btnfixstart->SetAlpha(0.5f);
    Select(gh_fixturespanel_btnfixstart);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("ButtonFixturesFirstDate"), 0u);
    gh_fixturespanel_btnfixstart->SetAlpha(1.0f);
    // The click on the dimmed button was used up, not kept for later, so a fresh one is needed.
    // The count of exactly 1 confirms it.
    Select(gh_fixturespanel_btnfixstart);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("ButtonFixturesFirstDate"), 1u);

    // The dimmed partner slider calls nothing but still drops what is queued behind it.
    gh_pan_disposable_sld_girlfriend = CreateSlider("sld_girlfriend", 0, 0, 100, 0, 0, 10, 1, m_Panel);
    gh_pan_disposable_sld_family = CreateSlider("sld_family", 0, 0, 100, 0, 0, 10, 1, m_Panel);
    gh_pan_disposable_sld_girlfriend->SetAlpha(0.5f);
    Change(gh_pan_disposable_sld_girlfriend);
    Change(gh_pan_disposable_sld_family);
    ProcessGUIEvents(nullptr);
    // Nothing is called for either slider: the first is dimmed, and the second, at full alpha,
    // lost its event to the drain.
    EXPECT_EQ(Count("BalanceSpendSliders"), 0u);

    // Choosers with nothing selected (index -1) do nothing.
    gh_titlepanel_cmb_nation = Combo("cmb_nation", 2);
    Select(gh_titlepanel_cmb_nation);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("UpdateDivisionComboList"), 0u);
    gh_titlepanel_cmb_nation->SelectItem(1);
    // Drops any event that SelectItem itself may have queued, so the count of 1 belongs to the
    // click posted below.
    ResetGuiEvents();
    Select(gh_titlepanel_cmb_nation);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("UpdateDivisionComboList"), 1u);

    // The fans' combo: 0 and 1 praise or criticise, 2 spends time with them, anything else nothing.
    gh_relations_fans_cmb_action = Combo("cmb_action", 6);
    // The combo has six items, so index 5 is a real choice with no action, unlike the empty
    // selection above.
    const struct {
        int index;
        const char* call;
    } cases[] = {{0, "ButtonPraiseCriticise"}, {1, "ButtonPraiseCriticise"}, {2, "SpendTimeWithFans"}, {5, nullptr}};
    for (const auto& c : cases) {
        m_Log.clear();
        gh_relations_fans_cmb_action->SelectItem(c.index);
        ResetGuiEvents();
        Select(gh_relations_fans_cmb_action);
        ProcessGUIEvents(nullptr);
        // Count takes a std::string, which must not be built from a null pointer, so the row
        // without a call skips this check.
        if (c.call) {
            EXPECT_EQ(Count(c.call), 1u) << c.index;
        }
        // The sum catches a wrong extra call: for index 2 the total must be 1, which the fans'
        // call already uses up, leaving none for praise or criticism.
        EXPECT_EQ(Count("ButtonPraiseCriticise") + Count("SpendTimeWithFans"), c.call ? 1u : 0u) << c.index;
    }
}

TEST_F(EventDispatchTest, FlipsSetOneFromZeroAndZeroFromAnythingElse)
{
    EXPECT_EQ(FlipFlag(0), 1);
    EXPECT_EQ(FlipFlag(1), 0);
    EXPECT_EQ(FlipFlag(2), 0);
    EXPECT_EQ(FlipFlag(-1), 0);

    gh_quickmatchpanel_btn_intclub1 = Button("btn_intclub1");
    gh_relations_boss_btn_view = Button("btn_view");
    // Starting at 2 tells the rule apart from plain arithmetic: 1 - 2 would give -1, but a flip
    // must give 0.
    gQuickMatchNational1 = 2;
    gRelationsBossView = 0;
    Select(gh_quickmatchpanel_btn_intclub1);
    Select(gh_relations_boss_btn_view);
    // Both clicks are handled in this one pass, so the first row's flip and refresh must not drop
    // the second event.
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(gQuickMatchNational1, 0);
    EXPECT_EQ(gRelationsBossView, 1);
    EXPECT_NE(m_Log.find("UpdateQuickMatchTypeLabels"), std::string::npos);
    EXPECT_NE(m_Log.find("SetUpScreen_Relations"), std::string::npos);
    // These flags are globals that TearDown does not touch, so the test puts them back.
    gQuickMatchNational1 = gRelationsBossView = 0;
}

TEST_F(EventDispatchTest, EveryEventRunsTheHookAndOnlySelectionsAndChangesRunRows)
{
    gh_savegamepanel_txt_savename = CreateTextField("txt_savename", "", 0, 0, 100, 20, 0, m_Panel);
    gh_searchfilterpanel_txt_filtername = CreateTextField("txt_filtername", "", 0, 0, 100, 20, 0, m_Panel);
    // The mode decides the colour the hook gives a field: 1 turns it red, 0 turns it light grey.
    gh_savegamepanel_txt_savename->gMode = 1;
    gh_searchfilterpanel_txt_filtername->gMode = 0;
    // An odd colour to start from, so the grey found afterwards must have come from the hook.
    gh_searchfilterpanel_txt_filtername->SetColour(1, 2, 3);
    gh_startpanel_btn_newgame = Button("btn_newgame");
    // None of these four kinds may run the button's row, although its handle is set; the text
    // fields still change because the hook does not depend on a row.
    for (int id : {EVENT_MOUSEOVER, EVENT_SHOW, EVENT_HIDE, EVENT_SETSCREEN})
        PostGuiEvent(id, gh_startpanel_btn_newgame);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(Count("ButtonNewGame"), 0u);
    EXPECT_EQ(gh_savegamepanel_txt_savename->gColour, (vex_TColour{255, 0, 0}));
    EXPECT_EQ(gh_searchfilterpanel_txt_filtername->gColour, (vex_TColour{200, 200, 200}));
}

TEST_F(EventDispatchTest, ClickAndOpenSoundsPlayOnlyOnASilentChannel)
{
    const auto click = LoadSound(SourcePath("game/Skin/Sounds/Click.ogg"));
    const auto open = LoadSound(SourcePath("game/Skin/Sounds/Open.ogg"));
    // The roulette sound is loaded as a loop so that it cannot end by itself during the wait
    // below.
    const auto busy = LoadSound(SourcePath("game/Skin/Sounds/RouletteSpin.ogg"), SOUND_LOOP);
    ASSERT_TRUE(click && open && busy);
    gInterfaceSounds[SOUND_CLICK] = click;
    gInterfaceSounds[SOUND_OPEN] = open;
    gInterfaceChannel = AllocChannel();
    // Stored in no handle, so the sounds must follow from the kind of event and not from a row.
    const auto combo = Combo("cmb_any", 1);

    for (int id : {EVENT_GADGETSELECT, EVENT_GADGETOPEN, EVENT_GADGETCLOSE}) {
        // The sound of the round before may still be playing, and the next one starts only when
        // the channel is silent.
        StopChannel(gInterfaceChannel);
        PostGuiEvent(id, combo);
        ProcessGUIEvents(nullptr);
        EXPECT_EQ(ChannelPlaying(gInterfaceChannel), 1) << id;
    }
    // A value change is silent.
    StopChannel(gInterfaceChannel);
    Change(combo);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(ChannelPlaying(gInterfaceChannel), 0);

    // A click while the channel plays leaves the sound that plays: it is still heard after the click's
    // length, which a replacing click would have ended.
    PlaySound(busy, gInterfaceChannel);
    Select(combo);
    PostGuiEvent(EVENT_GADGETOPEN, combo);
    ProcessGUIEvents(nullptr);
    // Long enough for both sounds to finish had they replaced the loop: with lengths of 300 and
    // 100 ms the wait would be 600 ms.
    const int64_t until = MilliSecs() + SoundLengthMs(open) + SoundLengthMs(click) + 200;
    while (MilliSecs() < until) {
        // No main loop runs here, so the audio is kept going by hand while time passes.
        UpdateAudio();
        Delay(5);
    }
    EXPECT_EQ(ChannelPlaying(gInterfaceChannel), 1);
}

} // namespace
