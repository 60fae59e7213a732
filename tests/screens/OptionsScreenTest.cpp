// The options screen on a small-world career with the real skin: choices made through the dispatcher as the
// user makes them, and what each leaves in memory, on the gadgets and in the gameoptions row.
#include "SkinCareerFixture.h"
#include "base/CareerOptions.h"
#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/UserIdentity.h"
#include "career/MainGameFunctions.h"
#include "data/LoadSave.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/Slider.h"
#include "gui/TextField.h"
#include "leisure/Casino.h"
#include "match/MatchEngine.h"
#include "screens/Options.h"
#include "shell/Draw.h"
#include "shell/EventDispatch.h"
#include "shell/ScreenSwitching.h"

namespace {

// Opens the options screen from the home screen for each test, then sets gadgets, lets
// ProcessGUIEvents handle the result and compares globals, gadgets and database values. Choose
// does this for combo boxes. SetPlayer changes the user's person row without telling the screen,
// so SetUpScreen_Options has to run before the choosers show it. Hex turns a kit colour number
// into the text form in which Col1 to Col4 are held. Values carry over from step to step within a
// test, so the order of steps matters.
class OptionsScreenTest : public SkinCareerTest {
protected:
    void SetUp() override
    {
        SkinCareerTest::SetUp();
        // The options are opened from home, and the screen's name is checked only after the events
        // have run. A failed assertion here keeps the test body from running on another screen.
        SetGuiScreen(std::string("homescreen"), 0);
        ToggleOptionsScreen();
        ProcessGUIEvents(nullptr);
        ASSERT_EQ(CurrentScreenName(), "optionscreen");
    }

    // The events are processed at once, so whatever the selection queued has been handled when the
    // caller checks. A null combo fails the test and leaves this helper, but the calling test goes
    // on.
    static void Choose(const vex_TComboBoxPtr& combo, int item)
    {
        ASSERT_NE(combo, nullptr);
        combo->SelectItem(item);
        ProcessGUIEvents(nullptr);
    }

    static void SetPlayer(int position, int second, int side)
    {
        gDB.Query("UPDATE person SET position = " + std::to_string(position) + ", secondposition = " +
                  std::to_string(second) + ", side = " + std::to_string(side) + " WHERE id = " + Me());
    }

    static std::string Hex(int kit)
    {
        int r = 0, g = 0, b = 0;
        GetKitColourRGB(kit, r, g, b);
        // Six digits and the closing zero need seven characters. Red 241, green 38 and blue 0 give
        // F12600.
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", r, g, b);
        return text;
    }
};

TEST_F(OptionsScreenTest, VolumesBelowThreeAreOffAndTheMusicLevelFadesToTheVolumeAndStays)
{
    // Both sliders share the limit but are stored apart: 2 and 1 become 0, 3 stays 3, and in the
    // last row music keeps 100 while effects fall from 2 to 0.
    struct TCase {
        int music, effects, storedMusic, storedEffects;
    } cases[] = {{2, 1, 0, 0}, {3, 3, 3, 3}, {0, 100, 0, 100}, {100, 2, 100, 0}};
    for (const TCase& c : cases) {
        gh_optionpanelsound_sld_volumemusic->SetValue(c.music);
        gh_optionpanelsound_sld_volumefx->SetValue(c.effects);
        ProcessGUIEvents(nullptr);
        EXPECT_EQ(gMusicVolume, c.storedMusic) << c.music;
        EXPECT_EQ(gEffectsVolume, c.storedEffects) << c.effects;
    }

    // The level starts at the volume, then moves by the time factor a step and settles on the new volume.
    const float step = float(GetTimeFactor());
    ASSERT_GT(step, 0.0f);
    gMusicVolume = 50;
    // A negative level stands for none yet, so the first update jumps to the volume instead of
    // fading up to it.
    gMusicLevel = -1.0f;
    UpdateVolumeFade();
    EXPECT_FLOAT_EQ(gMusicLevel, 50.0f);
    gh_optionpanelsound_sld_volumemusic->SetValue(2);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(gMusicVolume, 0);
    // The pass that stored the new volume has already moved the fade by one step.
    EXPECT_FLOAT_EQ(gMusicLevel, 50.0f - step);
    // The count bounds the loop, so a level that never arrives fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 10000 && gMusicLevel > 0.0f; ++i) UpdateVolumeFade();
    EXPECT_FLOAT_EQ(gMusicLevel, 0.0f);
    UpdateVolumeFade();
    EXPECT_FLOAT_EQ(gMusicLevel, 0.0f);
    gMusicVolume = 3;
    for (int i = 0; i < 10000 && gMusicLevel < 3.0f; ++i) UpdateVolumeFade();
    // The loop may stop at 3 or past it; one more update must leave the level exactly on the
    // volume.
    UpdateVolumeFade();
    EXPECT_FLOAT_EQ(gMusicLevel, 3.0f);

    // While a match runs the music fades out, and comes back once it stops running.
    gMusicVolume = 40;
    gMatchEngine = std::make_shared<TMatchEngine>();
    gMatchEngine->matchstatus = 2;
    // The volume is left at 40 and only the level is expected to move. Ten thousand steps cover
    // the distance if a step is at least 40 / 10000 = 0.004.
    for (int i = 0; i < 10000; ++i) UpdateVolumeFade();
    EXPECT_FLOAT_EQ(gMusicLevel, 0.0f);
    gMatchEngine->matchstatus = 3;
    for (int i = 0; i < 10000; ++i) UpdateVolumeFade();
    EXPECT_FLOAT_EQ(gMusicLevel, 40.0f);
    // The engine is a global, and one left behind would reach the tests that follow.
    gMatchEngine.reset();
}

TEST_F(OptionsScreenTest, ColourSchemesSetTheFourColoursAndLeaveTheTransparencyAtTwentyFivePercent)
{
    // Item 5 is expected to copy the user's home kit: the two shirt colours, the shorts and the
    // socks go to Col1 to Col4 in that order.
    const int shirt1 = GetDbInt("homekitshirtcol1", "club", kMyClub);
    const int shirt2 = GetDbInt("homekitshirtcol2", "club", kMyClub);
    const int shorts = GetDbInt("homekitshortscol", "club", kMyClub);
    const int socks = GetDbInt("homekitsockscol", "club", kMyClub);
    struct TCase {
        int item;
        std::string col1, col2, col3, col4;
    } cases[] = {
        {0, "919EF5", "FFFFFF", "000000", "7089F9"},
        {1, "F12600", "FFFF00", "FFFFFF", "000000"},
        {2, "FFFFFF", "FFFFFF", "3F3F3F", "97A8F6"},
        {3, "22BD00", "22BD00", "FFFFFF", "0CBD00"},
        {4, "2D2D2D", "2D2D2D", "F7BA00", "D96100"},
        {5, Hex(shirt1), Hex(shirt2), Hex(shorts), Hex(socks)},
    };
    for (const TCase& c : cases) {
        // The transparency is moved away first, so the 0.75 found below must come from the scheme.
        // gPanelAlpha is the opacity, which is why 0.75 reads as 25% in the chooser.
        Choose(gh_optionpanelinterface_cmb_alpha, 0);
        EXPECT_FLOAT_EQ(gPanelAlpha, 0.0f);
        Choose(gh_optionpanelinterface_cmb_resetcolours, c.item);
        EXPECT_EQ(Col1 + Col2 + Col3 + Col4, c.col1 + c.col2 + c.col3 + c.col4) << c.item;
        EXPECT_FLOAT_EQ(gPanelAlpha, 0.75f);
        EXPECT_EQ(gh_optionpanelinterface_cmb_alpha->SelectedText(), "25%");
    }

    // "Random Club" draws one of the clubs; with none left it takes the user's club.
    Choose(gh_optionpanelinterface_cmb_resetcolours, 6);
    bool isAClub = false;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club");
    while (gDB.StepQuery(stmt) == CSQL_ROW) {
        const int id = sqlite3_column_int(stmt, 0);
        // The first and last colours must belong to the same club's row. Which club was drawn is
        // not known here, so one match among all the clubs is enough.
        isAClub = isAClub || (Col1 == Hex(GetDbInt("homekitshirtcol1", "club", id)) &&
                              Col4 == Hex(GetDbInt("homekitsockscol", "club", id)));
    }
    gDB.FinalizeQuery(stmt);
    EXPECT_TRUE(isAClub) << Col1 << " " << Col4;
    gDB.Query("DELETE FROM club");
    // A fixed scheme in between replaces the colours of the earlier draw, so the last check cannot
    // pass on leftovers.
    Choose(gh_optionpanelinterface_cmb_resetcolours, 0);
    Choose(gh_optionpanelinterface_cmb_resetcolours, 6);
    EXPECT_EQ(Col1, Hex(GetDbInt("homekitshirtcol1", "club", kMyClub)));
}

TEST_F(OptionsScreenTest, TransparencyItemsGiveTheOpacityAndAnOddStoredValueLeavesTheChooser)
{
    // The opacity is the item number divided by 4, so item 2 gives 0.5.
    const float alphas[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int item = 0; item < 5; ++item) {
        Choose(gh_optionpanelinterface_cmb_alpha, item);
        EXPECT_FLOAT_EQ(gPanelAlpha, alphas[item]) << item;
    }
    // No item stands for 0.3, so the chooser stays on item 4, where the loop ended.
    gPanelAlpha = 0.3f;
    ShowPanelTransparency();
    EXPECT_EQ(gh_optionpanelinterface_cmb_alpha->SelectedItem(), 4);
    gPanelAlpha = 0.5f;
    ShowPanelTransparency();
    EXPECT_EQ(gh_optionpanelinterface_cmb_alpha->SelectedText(), "50%");
}

TEST_F(OptionsScreenTest, ACurrencyChoiceIsStoredAtOnceAndShownWithItsDescription)
{
    const vex_TComboBoxPtr& chooser = gh_optionpanelgeneral_cmb_currency;
    ASSERT_GT(chooser->CountItems(), 1);
    EXPECT_EQ(chooser->SelectedText(), "GBP");
    // The item is found by its text, so the test does not depend on the order of the currencies.
    // If EUR is not offered, -1 remains and the assertion stops the test before Choose.
    int euro = -1;
    for (int i = 0; i < chooser->CountItems(); ++i)
        if (chooser->GetText(i) == "EUR") euro = i;
    ASSERT_GE(euro, 0);
    Choose(chooser, euro);
    EXPECT_EQ(gCurrencyCode, "EUR");
    EXPECT_EQ(Value("SELECT opcurrency FROM gameoptions WHERE id = 1"), "EUR");
    EXPECT_EQ(gh_optionpanelgeneral_lbl_currency->GetText(), TCurrency::GetDescription("EUR"));
    // The casino's stake choosers are refilled in the new currency.
    ASSERT_TRUE(gh_blackjackcontrolspanel_cmb_betamount);
    EXPECT_EQ(gh_blackjackcontrolspanel_cmb_betamount->GetText(0), TCurrency::GetString("EUR", float(kCasinoStakes[0])));

    // A stored name that no item carries leaves the chooser where it was.
    gCurrencyCode = "XXX";
    SetUpScreen_Options();
    EXPECT_EQ(chooser->SelectedText(), "EUR");
}

TEST_F(OptionsScreenTest, TheSecondPositionChooserIsDimmedWithoutASecondPosition)
{
    // With 0 as second position the chooser holds one item and is drawn at half strength. A real
    // second position, 7 further down, adds an item and brings back full strength.
    SetPlayer(5, 0, 2);
    SetUpScreen_Options();
    const vex_TComboBoxPtr& position = gh_optionpanelgeneral_cmb_prefpos;
    EXPECT_EQ(position->CountItems(), 1);
    EXPECT_FLOAT_EQ(position->gAlpha, 0.5f);

    SetPlayer(5, 7, 2);
    SetUpScreen_Options();
    EXPECT_EQ(position->CountItems(), 2);
    EXPECT_FLOAT_EQ(position->gAlpha, 1.0f);
    EXPECT_EQ(position->SelectedItem(), 0);
    Choose(position, 1);
    EXPECT_EQ(gPlaySecondPosition, 1);
    EXPECT_EQ(GetDbInt("spare2", "gameoptions", 1), 1);
    // Filling the screen again must bring back item 1 from the stored choice, not fall back to the
    // first item.
    SetUpScreen_Options();
    EXPECT_EQ(position->SelectedItem(), 1);

    // Without a user person the screen stops after the save panel: the choosers keep what they showed.
    gSaveName = "Other";
    const int me = gMyPersonId;
    gMyPersonId = 0;
    SetUpScreen_Options();
    // Put back at once, so nothing after this call runs without the user's person.
    gMyPersonId = me;
    EXPECT_EQ(gh_savegamepanel_txt_savename->GetText(), "Other");
    EXPECT_EQ(position->CountItems(), 2);
    EXPECT_EQ(position->SelectedItem(), 1);
}

TEST_F(OptionsScreenTest, ASideThePlayerCannotPlayIsRefusedAndTheStoredSideShowsAgain)
{
    const vex_TComboBoxPtr& side = gh_optionpanelgeneral_cmb_prefside;
    // One side: the chooser is hidden and shows that side.
    for (int code = 0; code < 3; ++code) {
        // Codes 0, 1 and 2 stand for a single side and are shown as items 1, 2 and 3.
        SetPlayer(5, 0, code);
        SetUpScreen_Options();
        EXPECT_EQ(side->gHidden, 1) << code;
        EXPECT_EQ(side->SelectedItem(), code + 1) << code;
    }
    struct TCase {
        // Codes 3, 4 and 5 each refuse one item here: 3 refuses item 3, 4 refuses item 2 and 5
        // refuses item 1. Code 6 accepts all four, item 0 included.
        int side, item;
        bool stored;
    } cases[] = {{3, 3, false}, {3, 1, true}, {3, 2, true}, {4, 2, false}, {4, 3, true},
                 {5, 1, false}, {5, 2, true}, {6, 1, true}, {6, 2, true}, {6, 3, true}, {6, 0, true}};
    for (const TCase& c : cases) {
        // Row and global are cleared so that a value stored by an earlier case cannot pass for
        // this one's result. SetDbString takes the table before the column, GetDbInt the column
        // before the table.
        SetDbString("gameoptions", "spare3", "0", 1);
        gPreferredSideOption = 0;
        SetPlayer(5, 0, c.side);
        SetUpScreen_Options();
        EXPECT_EQ(side->gHidden, 0);
        Choose(side, c.item);
        const int expected = c.stored ? c.item : 0;
        EXPECT_EQ(GetDbInt("spare3", "gameoptions", 1), expected) << c.side << " " << c.item;
        EXPECT_EQ(gPreferredSideOption, expected) << c.side << " " << c.item;
        // The flag counts as 1 or 0, so a refused item must leave the chooser on 0, the value
        // still stored.
        EXPECT_EQ(side->SelectedItem(), c.item * c.stored) << c.side << " " << c.item;
    }
}

TEST_F(OptionsScreenTest, DifficultyScopeAndCheckBoxesAreStoredAtOnce)
{
    // The difficulty is one above the item number: item 0 stores 1 and item 2 stores 3.
    Choose(gh_optionpanelgeneral_cmb_difficulty, 0);
    EXPECT_EQ(gDifficulty, 1);
    EXPECT_EQ(Value("SELECT spare4 FROM gameoptions WHERE id = 1"), "1");
    Choose(gh_optionpanelgeneral_cmb_difficulty, 2);
    EXPECT_EQ(gDifficulty, 3);
    EXPECT_EQ(Value("SELECT spare4 FROM gameoptions WHERE id = 1"), "3");
    SetUpScreen_Options();
    EXPECT_EQ(gh_optionpanelgeneral_cmb_difficulty->SelectedItem(), 2);

    const int scope = gFixtureSwitch;
    const std::string label = gh_optionpanelgeneral_btn_results->gLabel->GetText();
    // The first press flips the scope and the second flips it back, so the label must end as it
    // was read before the loop.
    for (int press = 0; press < 2; ++press) {
        PostGuiEvent(EVENT_GADGETSELECT, gh_optionpanelgeneral_btn_results, 0, 0, 0);
        ProcessGUIEvents(nullptr);
        EXPECT_EQ(gFixtureSwitch, press == 0 ? 1 - scope : scope);
        EXPECT_EQ(gh_optionpanelgeneral_btn_results->gLabel->GetText(), GetLocaleText(gFixtureSwitch ? "Global" : "Local"));
    }
    EXPECT_EQ(gh_optionpanelgeneral_btn_results->gLabel->GetText(), label);

    struct TBox {
        vex_TCheckBoxPtr box;
        const char* column;
    } boxes[] = {{gh_optionpanelgeneral_chk_trainingaction, "optraining3D"},
                 {gh_optionpanelgeneral_chk_buttontips, "buttontips"},
                 {gh_optionpanelinterface_chk_globe, "spare1"}};
    for (const TBox& b : boxes)
        for (int state : {0, 1}) {
            // Zero comes before one, so whatever the column held at first, the second write is a
            // real change.
            b.box->SetState(state);
            PostGuiEvent(EVENT_GADGETACTION, b.box, state, 0, 0);
            ProcessGUIEvents(nullptr);
            EXPECT_EQ(GetDbInt(b.column, "gameoptions", 1), state) << b.column;
        }
    gh_optionpanelgeneral_chk_buttontips->SetState(0);
    PostGuiEvent(EVENT_GADGETACTION, gh_optionpanelgeneral_chk_buttontips, 0, 0, 0);
    ProcessGUIEvents(nullptr);
    EXPECT_EQ(vex_TButton::Tooltips(), 0);
    // The tooltip flag is asked of the button class, not of one button. Setting the boxes from
    // code must reach it just as the user's click did.
    SetOptionsCheckBoxes(1, 1, 1);
    EXPECT_EQ(vex_TButton::Tooltips(), 1);
}

TEST_F(OptionsScreenTest, SaveAsCleansTheNameRefusesTheSystemsNamesAndReplacesASaveOfTheSameName)
{
    const vex_TTextFieldPtr& field = gh_savegamepanel_txt_savename;
    EXPECT_EQ(field->GetText(), "LifeOptions");
    // The rows build on each other. Space, exclamation mark and dot are dropped and 16 characters
    // are kept, so 20 letters end at p. The next four rows give an empty or refused name, and the
    // name from the long row must stay current.
    struct TCase {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"my save!.db", "mysavedb"},
        {"abcdefghijklmnopqrst", "abcdefghijklmnop"},
        {"!!! ...", "abcdefghijklmnop"},
        {"QuickMatch", "abcdefghijklmnop"},
        {"krv4", "abcdefghijklmnop"},
        {"NEWSAVEFILE", "abcdefghijklmnop"},
        {"Second", "Second"},
    };
    for (const TCase& c : cases) {
        field->SetText(c.typed);
        PostGuiEvent(EVENT_GADGETSELECT, gh_savegamepanel_btn_saveas, 0, 0, 0);
        ProcessGUIEvents(nullptr);
        EXPECT_EQ(gSaveName, c.saved) << c.typed;
        EXPECT_EQ(field->GetText(), c.saved) << c.typed;
        EXPECT_TRUE(ExactFileExists(gUserFolder + "Save/" + c.saved + ".db")) << c.typed;
    }
    EXPECT_FALSE(ExactFileExists(gUserFolder + "Save/QuickMatch.db"));
    EXPECT_FALSE(ExactFileExists(gUserFolder + "Save/krv4.db"));
    // Saved twice under "abcdefghijklmnop": the first save became the backup.
    EXPECT_TRUE(ExactFileExists(gUserFolder + "Save/abcdefghijklmnop.bak"));
    // This name was saved once, so there was no earlier file to turn into a backup.
    EXPECT_FALSE(ExactFileExists(gUserFolder + "Save/Second.bak"));
}

} // namespace
