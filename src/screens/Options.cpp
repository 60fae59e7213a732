// The career options: difficulty and its tuning values, second position, preferred side, body limits; the
// options screen with its volumes, colours, save name, currency and check boxes.
#include "base/CareerOptions.h"
#include "screens/Options.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/FrameClock.h"
#include "base/KitColours.h"
#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/TextHelpers.h"
#include "base/UserIdentity.h"
#include "career/Currency.h"
#include "career/MainGameFunctions.h"
#include "data/Club.h"
#include "data/LoadSave.h"
#include "data/Person.h"
#include "data/PersonQueries.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Slider.h"
#include "gui/TextField.h"
#include "leisure/Casino.h"
#include "match/MatchEngine.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "screens/Fixtures.h"
#include "screens/Training.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/KRVGlobe.h"
#include "shell/ScreenSwitching.h"

// Moves the career's settings between the options gadgets, the globals the game reads and row 1 of
// the gameoptions table. SetUpScreen_Options fills the gadgets from the stored values and then
// empties the event queue, so that its own selections are not handled as choices. The other
// functions mostly read one gadget, update the global or the row, and apply the effect at once.
// The music level below is the fade's running state; a negative value means it has not started.
float gMusicLevel = -1.0f;

// All three buttons are dimmed before the chosen one is lit, so one at most stands out. A level
// outside 1 to 3 lights none but is still passed on to the tuning.
void SetDifficulty(int level)
{
    const vex_TButtonPtr buttons[3] = {gh_newplayerpanel1_btn_diff1, gh_newplayerpanel1_btn_diff2,
                                       gh_newplayerpanel1_btn_diff3};
    for (const auto& button : buttons)
        if (button) button->SetAlpha(0.5f);
    if (level >= 1 && level <= 3 && buttons[level - 1]) buttons[level - 1]->SetAlpha(1.0f);
    SetDifficultyTuning(level);
}

// An empty result is treated differently by screen: the options screen puts the present save name
// back, while the wizard's step 5 leaves the field empty. On other screens the field is not
// touched.
int CleanSaveNameField()
{
    const vex_TTextFieldPtr field = gh_savegamepanel_txt_savename;
    if (!field) return 0;
    const std::string screen = CurrentScreenName();
    if (screen == "optionscreen") {
        const std::string cleaned = CleanFileName(field->GetText());
        field->SetText(cleaned.empty() ? gSaveName : cleaned);
    } else if (screen == "newplayerscreen5") {
        field->SetText(CleanFileName(field->GetText()));
    }
    return 0;
}

void UpdateVolumeFade()
{
    // The music level moves toward the music volume by one time factor a call and settles on it; while a
    // match or a race runs it falls to silence.
    if (gMusicLevel < 0.0f) gMusicLevel = float(gMusicVolume);
    // A reference, so the steps below change the global and the fade carries on at the next call.
    float& level = gMusicLevel;
    const float step = float(GetTimeFactor());
    const float target = GetEngineStatus() == 2 ? 0.0f : float(gMusicVolume);
    // The clamp stops the level at the target instead of swinging around it: from 1 with a step of
    // 1.5 toward 0, it lands on 0 and not on -0.5.
    if (level > target) level = std::max(target, level - step);
    else if (level < target) level = std::min(target, level + step);
    // Volumes run from 0 to 100 and channels take 0 to 1, so 75 becomes 0.75. Effects have no
    // fade: their three channels follow the setting at once.
    SetChannelVolume(gMusicChannel, level / 100.0f);
    SetChannelVolume(gInterfaceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gAmbienceChannel, gEffectsVolume / 100.0f);
    SetChannelVolume(gGameSoundChannel, gEffectsVolume / 100.0f);
}

// Shows the given values in the boxes without writing them to the database. Of the three, only the
// button tips also take effect here.
void SetOptionsCheckBoxes(int training3D, int buttonTips, int globe)
{
    WriteLog("SetOptionsCheckBoxes: " + std::to_string(training3D) + " " + std::to_string(buttonTips) + " " +
             std::to_string(globe));
    if (gh_optionpanelgeneral_chk_trainingaction) gh_optionpanelgeneral_chk_trainingaction->SetState(training3D);
    if (gh_optionpanelgeneral_chk_buttontips) gh_optionpanelgeneral_chk_buttontips->SetState(buttonTips);
    if (gh_optionpanelinterface_chk_globe) gh_optionpanelinterface_chk_globe->SetState(globe);
    vex_TButton::SetTooltips(buttonTips);
}

namespace {

// Throws away whatever waits in the queue, the user's own clicks included, so call it only after
// gadgets have been set by code.
void DrainEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

// Returns -1 when the gadget does not exist; callers take a negative index as no choice and keep
// the present value.
int SelectedIndex(const vex_TComboBoxPtr& combo) { return combo ? combo->SelectedItem() : -1; }

// The four texts go to Col1, Col2, Col3 and Col4 in this order, as hex digits without a prefix,
// the same form KitColourHex returns.
struct TColourScheme {
    const char* panels;
    const char* buttons;
    const char* text;
    const char* background;
};

// The row number is the chooser's item number, so the rows must stay in the order of its first
// five items.
constexpr TColourScheme kColourSchemes[5] = {
    {"919EF5", "FFFFFF", "000000", "7089F9"},
    {"F12600", "FFFF00", "FFFFFF", "000000"},
    {"FFFFFF", "FFFFFF", "3F3F3F", "97A8F6"},
    {"22BD00", "22BD00", "FFFFFF", "0CBD00"},
    {"2D2D2D", "2D2D2D", "F7BA00", "D96100"},
};

// ShowPanelTransparency looks up the present alpha here with an exact comparison. That works
// because quarters have exact float values; a step such as 0.1 would need care to match.
constexpr float kPanelAlphas[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// Six upper-case hex digits of a kit colour, red first.
std::string KitColourHex(int index)
{
    int red = 0, green = 0, blue = 0;
    GetKitColourRGB(index, red, green, blue);
    char hex[8];
    // The masks hold each part to two digits, so the text is six characters and fits the buffer
    // with its end mark. For example 255, 128, 0 gives FF8000.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", red & 255, green & 255, blue & 255);
    return hex;
}

// Passes on three of the four colours; Col4 is not among them, which is why SelectColourScheme
// also has the globe update its camera colour.
void ApplyColours()
{
    ApplyGuiColours(Col1, Col2, Col3, gPanelAlpha, "FFFFFF");
    ResetGadgetColours();
    RefreshGui();
}

int RandomClubId()
{
    // Stays the user's own club when the query yields no row. The draw covers the whole table, so
    // it can also pick that club.
    int id = gMyClubId;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club ORDER BY RANDOM() LIMIT 1");
    if (gDB.StepQuery(stmt) == CSQL_ROW) id = gDB.PInt(stmt, "id");
    gDB.FinalizeQuery(stmt);
    return id;
}

} // namespace

int SetUpScreen_Options()
{
    WriteLog("SetUpScreen_Options");
    UpdateMenuBar();
    SetUpSlider(gh_optionpanelsound_sld_volumefx, 0, 100, gEffectsVolume, 1);
    SetUpSlider(gh_optionpanelsound_sld_volumemusic, 0, 100, gMusicVolume, 1);
    ShowCurrentCurrency();
    ShowPanelTransparency();
    if (gh_savegamepanel) gh_savegamepanel->PositionGadget(gOffsetX + 405, gOffsetY + 70);
    if (gh_savegamepanel_btn_saveas) gh_savegamepanel_btn_saveas->Show();
    if (gh_savegamepanel_txt_savename) gh_savegamepanel_txt_savename->SetText(gSaveName);

    // What stands above needs no player. Without one the set-up ends here, and the position, side
    // and difficulty choosers keep what they had.
    const TPersonPtr me = gMyPersonId > 0 ? SelectPerson(gMyPersonId, 0, 0) : nullptr;
    if (!me) return 0;
    if (gh_optionpanelinterface_chk_fullscreen) gh_optionpanelinterface_chk_fullscreen->SetState(gFullScreen);

    // Item 0 is the first position and item 1 the second, the numbers SetSecondPositionOption
    // stores in spare2. A player with no second position gets a single item and a half-faded
    // chooser.
    if (const vex_TComboBoxPtr& position = gh_optionpanelgeneral_cmb_prefpos) {
        position->ClearItems();
        position->AddItem(GetPositionShortText(me->m_Position, 0), 0, {}, nullptr);
        position->SetAlpha(0.5f);
        position->SelectItem(0);
        if (me->m_SecondPosition > 0) {
            position->SetAlpha(1.0f);
            position->AddItem(GetPositionShortText(me->m_SecondPosition, 0), 0, {}, nullptr);
            if (GetDbInt("spare2", "gameoptions", 1) == 1) position->SelectItem(1);
        }
    }
    if (const vex_TComboBoxPtr& side = gh_optionpanelgeneral_cmb_prefside) {
        side->ClearItems();
        side->Hide();
        // The caption goes and comes with its chooser.
        if (gh_optionpanelgeneral_lbl_prefside) gh_optionpanelgeneral_lbl_prefside->Hide();
        side->AddItem(GetLocaleText("Any"), 0, {}, nullptr);
        // "Any" takes item 0, so side code n sits at item n + 1.
        for (int code = 0; code < 3; ++code) side->AddItem(GetSidesText(code, 0), 0, {}, nullptr);
        // Codes 0 to 2 name a single side, so there is nothing to choose and the chooser stays
        // hidden: code 1 selects item 2. For other codes the stored item is selected and the
        // chooser is shown.
        if (me->m_Side >= 0 && me->m_Side <= 2) {
            side->SelectItem(me->m_Side + 1);
        } else {
            side->SelectItem(GetDbInt("spare3", "gameoptions", 1));
            side->Show();
            if (gh_optionpanelgeneral_lbl_prefside) gh_optionpanelgeneral_lbl_prefside->Show();
        }
    }
    SetFixtureListScopeLabel();
    // Levels count from 1 and items from 0, so level 2 selects item 1.
    if (gh_optionpanelgeneral_cmb_difficulty) gh_optionpanelgeneral_cmb_difficulty->SelectItem(gDifficulty - 1);
    // Must come after the last selection above, or the events of that selection would be left in
    // the queue.
    DrainEvents();
    return 0;
}

// Saves the career, under a new name if the field holds an acceptable one. gSaveName changes only
// after every refusal has been passed, so a refused or declined name leaves both the name and the
// files as they were.
int SaveAs()
{
    const vex_TTextFieldPtr& field = gh_savegamepanel_txt_savename;
    // Read before the cleaning rewrites the field, so that the refusal can show what the player
    // typed.
    const std::string raw = field ? field->GetText() : gSaveName;
    CleanSaveNameField();
    // On the options screen a name that cleans to nothing has by now become gSaveName, so it skips
    // the checks and saves under the present name.
    const std::string typed = field ? field->GetText() : gSaveName;
    if (typed != gSaveName) {
        // A name the system keeps for itself is refused with its reason: the career keeps its name.
        const std::string clean = CleanFileName(typed);
        if (clean.empty() || IsReservedSaveName(clean)) {
            WriteLog("SaveAs: the career cannot be named '" + raw + "'", LOG_ERROR);
            ShowMessage("CMESSAGE_SAVENAMEREFUSED", raw);
            if (field) field->SetText(gSaveName);
            return 0;
        }
        // A name of this career's identity is this career's file, whatever its case; one held by another
        // career replaces that career only when the player says so.
        const std::string existing = FindCareerSave(clean);
        // An existing file's own spelling is taken over in place of the typed one.
        std::string target = existing.empty() ? clean : existing;
        // Tested before the overwrite question, so a career called Rovers is not asked about
        // replacing itself when "rovers" is typed; it keeps the spelling Rovers.
        if (SaveIdentity(clean) == SaveIdentity(gSaveName)) {
            target = gSaveName;
        } else if (!existing.empty() && ShowMessage("CMESSAGE_OVERWRITEFILE", existing) != 1) {
            WriteLog("SaveAs: '" + existing + "' kept");
            if (field) field->SetText(gSaveName);
            return 0;
        }
        gSaveName = target;
        if (field) field->SetText(gSaveName);
    }
    WriteLog("SaveAs:" + gSaveName);
    SaveGameForPlayer();
    return 0;
}

int SelectColourScheme()
{
    // Each call sets this, even with no item selected, so choosing a scheme undoes an earlier
    // transparency choice.
    gPanelAlpha = 0.75f;
    const int item = SelectedIndex(gh_optionpanelinterface_cmb_resetcolours);
    if (item >= 0 && item < 5) {
        const TColourScheme& scheme = kColourSchemes[item];
        Col1 = scheme.panels;
        Col2 = scheme.buttons;
        Col3 = scheme.text;
        Col4 = scheme.background;
    } else if (item == 5 || item == 6) {
        // Drawn once and kept, so that all four colours come from the same club; the kit columns
        // hold colour indexes, which KitColourHex turns into text.
        const int club = item == 6 ? RandomClubId() : gMyClubId;
        Col1 = KitColourHex(GetDbInt("homekitshirtcol1", "club", club));
        Col2 = KitColourHex(GetDbInt("homekitshirtcol2", "club", club));
        Col3 = KitColourHex(GetDbInt("homekitshortscol", "club", club));
        Col4 = KitColourHex(GetDbInt("homekitsockscol", "club", club));
    }
    WriteLog("SelectColourScheme: " + std::to_string(item) + " " + Col1 + " " + Col2 + " " + Col3 + " " + Col4);
    // Brings the transparency chooser into line with the 0.75 set above, which is its item 3.
    ShowPanelTransparency();
    if (gGlobe) gGlobe->UpdateCameraColour();
    ApplyColours();
    return 0;
}

// With no valid item the alpha stays as it is, but the colours are still applied again.
int SelectPanelTransparency()
{
    const int item = SelectedIndex(gh_optionpanelinterface_cmb_alpha);
    if (item >= 0 && item < 5) gPanelAlpha = kPanelAlphas[item];
    ApplyColours();
    return 0;
}

// An alpha that is not in the table leaves the chooser's selection unchanged.
int ShowPanelTransparency()
{
    const vex_TComboBoxPtr& chooser = gh_optionpanelinterface_cmb_alpha;
    if (!chooser) return 0;
    for (int item = 0; item < 5; ++item)
        if (gPanelAlpha == kPanelAlphas[item]) {
            chooser->SelectItem(item);
            DrainEvents();
        }
    return 0;
}

// Finds the item by comparing its text with the currency code, so the chooser must list plain
// codes. A code not in the list leaves the selection alone, but the description is still updated.
int ShowCurrentCurrency()
{
    const vex_TComboBoxPtr& chooser = gh_optionpanelgeneral_cmb_currency;
    if (chooser)
        for (int item = 0; item < chooser->CountItems(); ++item)
            if (chooser->GetText(item) == gCurrencyCode) {
                chooser->SelectItem(item);
                DrainEvents();
                break;
            }
    if (gh_optionpanelgeneral_lbl_currency)
        gh_optionpanelgeneral_lbl_currency->SetText(TCurrency::GetDescription(gCurrencyCode));
    return 0;
}

int SelectCurrencyOption()
{
    const vex_TComboBoxPtr& chooser = gh_optionpanelgeneral_cmb_currency;
    if (!chooser || chooser->SelectedItem() < 0) return 0;
    // The code goes to both the global and the row; the description, the header panel and the
    // casino's bet choosers are then set up again to follow it.
    gCurrencyCode = chooser->SelectedText();
    WriteLog("SelectCurrencyOption: " + gCurrencyCode);
    SetDbString("gameoptions", "opcurrency", gCurrencyCode, 1);
    if (gh_optionpanelgeneral_lbl_currency)
        gh_optionpanelgeneral_lbl_currency->SetText(TCurrency::GetDescription(gCurrencyCode));
    UpdateHeaderPanel(0);
    SetUpCasinoBetCombos();
    return 0;
}

int SetSecondPositionOption()
{
    const int item = SelectedIndex(gh_optionpanelgeneral_cmb_prefpos);
    if (item < 0) return 0;
    // The setters take table, column, value, row, whereas GetDbInt takes column, table, row;
    // swapped names would still compile.
    SetDbInt("gameoptions", "spare2", item, 1);
    gPlaySecondPosition = item;
    return 0;
}

int SetPreferredSideOption()
{
    const int item = SelectedIndex(gh_optionpanelgeneral_cmb_prefside);
    if (item < 0) return 0;
    const int side = GetDbInt("side", "person", gMyPersonId);
    // Sides 3, 4 and 5 each rule out one single side. Item 2 stands for code 1, so side 4 refuses
    // it; "Any", item 0, is never refused.
    const bool refused = (side == 3 && item == 3) || (side == 4 && item == 2) || (side == 5 && item == 1);
    if (refused) {
        WriteLog("SetPreferredSideOption: side " + std::to_string(item) + " refused");
        // Filling the screen again selects the item still stored in spare3, which takes the
        // refused one off the chooser.
        SetUpScreen_Options();
        return 0;
    }
    SetDbInt("gameoptions", "spare3", item, 1);
    gPreferredSideOption = item;
    return 0;
}

// Does more than set the label: it also sets up the fixtures screen again, and so does each
// opening of the options through SetUpScreen_Options.
int SetFixtureListScopeLabel()
{
    WriteLog("SetFixtureListScopeLabel");
    if (gh_optionpanelgeneral_btn_results)
        gh_optionpanelgeneral_btn_results->SetText(GetLocaleText(gFixtureSwitch == 0 ? "Local" : "Global"));
    SetUpScreen_Fixtures();
    return 0;
}

int SetGlobeOption()
{
    // A missing check box counts as off, and that 0 is stored as well.
    const int state = gh_optionpanelinterface_chk_globe ? gh_optionpanelinterface_chk_globe->GetState() : 0;
    SetDbInt("gameoptions", "spare1", state, 1);
    if (gGlobe) gGlobe->active = state;
    return 0;
}

int VolumeSlidersChanged()
{
    // The conversion drops fractions before the test below, so 2.9 becomes 2 and then 0. The
    // slider itself is not moved.
    if (gh_optionpanelsound_sld_volumemusic) gMusicVolume = int(gh_optionpanelsound_sld_volumemusic->GetValue());
    if (gh_optionpanelsound_sld_volumefx) gEffectsVolume = int(gh_optionpanelsound_sld_volumefx->GetValue());
    // Settings 1 and 2 count as off.
    if (gMusicVolume < 3) gMusicVolume = 0;
    if (gEffectsVolume < 3) gEffectsVolume = 0;
    WriteLog("VolumeSlidersChanged: " + std::to_string(gMusicVolume) + " " + std::to_string(gEffectsVolume));
    // Effects take their new volume in this call, while the music makes one step and needs further
    // calls to reach its target.
    UpdateVolumeFade();
    // A running match's own sounds follow at once.
    if (GetEngineStatus() != 0 && gMatchEngine) gMatchEngine->UpdateVolumes();
    return 0;
}

// Only stores the choice; nothing on the screen changes in this call.
int SetTraining3DOption()
{
    const auto& box = gh_optionpanelgeneral_chk_trainingaction;
    SetDbInt("gameoptions", "optraining3D", box ? box->GetState() : 0, 1);
    return 0;
}

int SetButtonTipsOption()
{
    const int state = gh_optionpanelgeneral_chk_buttontips ? gh_optionpanelgeneral_chk_buttontips->GetState() : 0;
    SetDbInt("gameoptions", "buttontips", state, 1);
    // Applied at once as well as stored, so the tips change without opening the screen again.
    vex_TButton::SetTooltips(state);
    return 0;
}
