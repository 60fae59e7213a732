// The match options screen: camera, cursors, radar and controls; and the replay screen's camera sliders.
#include "match/MatchOptions.h"

#include <array>
#include <memory>
#include <string>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "data/FixtureData.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/Slider.h"
#include "match/MatchEngine.h"
#include "match/MatchGadgets.h"
#include "match/TGameObject.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/TJoyDevice.h"
#include "screens/Training.h"
#include "shell/Draw.h"
#include "shell/GadgetHandles.h"
#include "shell/Keynames.h"
#include "shell/MessageTip.h"

namespace {

constexpr int kPadWaitMs = 10000;
constexpr int kPadButtons = 15;  // buttons 0 to 14 of the first pad can be bound
constexpr int kWaitPollMs = 10;

int StoredOption(const char* column) { return GetDbInt(column, "matchoptions", 1); }
void StoreOption(const char* column, int value) { SetDbInt("matchoptions", column, value, 1); }

std::string Word(const std::string& key) { return GetLocaleText(key); }

template <class T>
void SetCaption(const std::shared_ptr<T>& gadget, const std::string& text)
{
    if (gadget) gadget->SetText(text);
}

void SetLook(const std::shared_ptr<vex_TButton>& button, float alpha)
{
    if (button) button->SetAlpha(alpha);
}

void SetCheck(const std::shared_ptr<vex_TCheckBox>& box, int state)
{
    if (box) box->SetState(state ? 1 : 0);
}

int SliderValue(const std::shared_ptr<vex_TSlider>& slider, int fallback)
{
    return slider ? slider->GetValue() : fallback;
}

void SetSlider(const std::shared_ptr<vex_TSlider>& slider, int value)
{
    if (slider) slider->SetValue(value);
}

// Codes outside the key-name table have no name.
std::string KeyName(int code) { return code >= 0 && code < int(gKeyNames.size()) ? gKeyNames[size_t(code)] : ""; }

std::string CameraCaption(int view)
{
    switch (view) {
    case 0: return Word("Vertical");
    case 1: return Word("Horizontal");
    case 2: return Word("Classic") + " 1";
    case 3: return Word("Classic") + " 2";
    default: return Word("Player");
    }
}

void ShowCameraSliders(bool show)
{
    for (const vex_TGadgetPtr& gadget :
         {vex_TGadgetPtr(gh_matchoptionscampanel_sld_camheight), vex_TGadgetPtr(gh_matchoptionscampanel_lbl_camheight),
          vex_TGadgetPtr(gh_matchoptionscampanel_sld_camangle), vex_TGadgetPtr(gh_matchoptionscampanel_lbl_camangle),
          vex_TGadgetPtr(gh_matchoptionscampanel_chk_camplayer)})
        ShowMatchGadget(gadget, show);
}

// One assistance switch: the engine's field, its column and its check box.
struct TAssistSwitch {
    int TMatchEngine::*field;
    const char* column;
    std::shared_ptr<vex_TCheckBox>* box;
};

const TAssistSwitch kAutoSelect{&TMatchEngine::receiverassistance, "autoselect",
                                &gh_matchoptionscontrolpanel_chk_receiverassist};
const TAssistSwitch kAutoPass{&TMatchEngine::autopass, "autopass", &gh_matchoptionscontrolpanel_chk_autopass};
const TAssistSwitch kManualMovement{&TMatchEngine::manualmovement, "manualmovement",
                                    &gh_matchoptionscontrolpanel_chk_manualmovement};
const TAssistSwitch kManualKicks{&TMatchEngine::manualkicks, "manualkicks",
                                 &gh_matchoptionscontrolpanel_chk_manualkicks};
const TAssistSwitch kDribblingAdvanced{&TMatchEngine::cDribblingAdvanced, "dribblingadvanced",
                                       &gh_matchoptionscontrolpanel_chk_dribblingadvanced};

int SetAssistCheck(const TAssistSwitch& assist)
{
    if (gMatchEngine) SetCheck(*assist.box, (*gMatchEngine).*assist.field);
    return 0;
}

int ToggleAssist(const TAssistSwitch& assist)
{
    if (!gMatchEngine) return 0;
    int& value = (*gMatchEngine).*assist.field;
    value = value != 0 ? 0 : 1;
    StoreOption(assist.column, value);
    return SetAssistCheck(assist);
}

// The binding columns of controls 1 to 9; the pad has none for the four directions.
struct TBinding {
    const char* keyColumn;
    const char* padColumn;
};
const std::array<TBinding, 10> kBindings{{{nullptr, nullptr},
                                          {"btn_up", nullptr},
                                          {"btn_right", nullptr},
                                          {"btn_down", nullptr},
                                          {"btn_left", nullptr},
                                          {"btn_shoot", "jbtn_shoot"},
                                          {"btn_pass", "jbtn_pass"},
                                          {"btn_lob", "jbtn_lob"},
                                          {"btn_call", "jbtn_call"},
                                          {"btn_sprint", "jbtn_sprint"}}};

bool KeyboardType(int type) { return type == 0 || type == 3; }

// The column that the control's binding goes into for the device type; null when that device binds none.
const char* BindingColumn(int control, int type)
{
    const TBinding& binding = kBindings[size_t(control)];
    if (control <= 4) return KeyboardType(type) ? binding.keyColumn : nullptr;
    // Call is the one action the keyboard still binds beside the mouse.
    if (type == 0 || (type == 3 && control == 8)) return binding.keyColumn;
    if (type == 1) return binding.padColumn;
    return nullptr;
}

// One pass of the wait: a frame, the window's events, a test's hook. False once the window is to close.
bool WaitPass()
{
    RenderFrame(1);
    PollSystem();
    RunModalPassHook();
    if (AppTerminate()) return false;
    Delay(kWaitPollMs);
    return true;
}

void FlushPad()
{
    for (int button = 0; button < kJoyButtons; ++button) JoyHit(button, 0);
}

int WaitForKey()
{
    while (WaitPass()) {
        // From the top, so that a left or right Shift, Ctrl or Alt wins over the code of both.
        for (int code = kKeyCodes - 1; code >= 1; --code)
            if (KeyHit(code)) return code;
    }
    return kNoControlInput;
}

int WaitForPadButton()
{
    const int64_t start = MilliSecs();
    while (WaitPass()) {
        for (int button = kPadButtons - 1; button >= 0; --button)
            if (JoyDown(button, 0)) return button;
        if (MilliSecs() - start >= kPadWaitMs) return -1;
    }
    return kNoControlInput;
}

const std::array<std::shared_ptr<vex_TButton>*, 9> kControlButtons{
    &gh_matchoptionscontrolpanel_btn_up,    &gh_matchoptionscontrolpanel_btn_right, &gh_matchoptionscontrolpanel_btn_down,
    &gh_matchoptionscontrolpanel_btn_left,  &gh_matchoptionscontrolpanel_btn_shoot, &gh_matchoptionscontrolpanel_btn_pass,
    &gh_matchoptionscontrolpanel_btn_lob,   &gh_matchoptionscontrolpanel_btn_call,  &gh_matchoptionscontrolpanel_btn_sprint};
const std::array<std::shared_ptr<vex_TLabel>*, 9> kControlLabels{
    &gh_matchoptionscontrolpanel_lbl_up,    &gh_matchoptionscontrolpanel_lbl_right, &gh_matchoptionscontrolpanel_lbl_down,
    &gh_matchoptionscontrolpanel_lbl_left,  &gh_matchoptionscontrolpanel_lbl_shoot, &gh_matchoptionscontrolpanel_lbl_pass,
    &gh_matchoptionscontrolpanel_lbl_lob,   &gh_matchoptionscontrolpanel_lbl_call,  &gh_matchoptionscontrolpanel_lbl_sprint};

// The text of control 1..9 for the device type.
std::string ControlText(int control, int type)
{
    const TBinding& binding = kBindings[size_t(control)];
    if (type == 1) return control <= 4 ? "" : Word("JoyButton") + " " + std::to_string(StoredOption(binding.padColumn));
    if (type == 0 || (type == 3 && control <= 4)) return KeyName(StoredOption(binding.keyColumn));
    if (type == 2 && control <= 4) return "";
    const std::string mouse = Word("Mouse");
    switch (control) {
    case 5: return mouse + " 1 + " + mouse + " 2";
    case 6: return mouse + " 1";
    case 7: return mouse + " 2";
    case 8: return mouse + " 3 / " + KeyName(StoredOption("btn_call"));
    default: return Word("Mouse Cursor");
    }
}

std::string DeviceCaption(int type)
{
    switch (type) {
    case 1: return Word("JoyPad");
    case 2: return Word("Mouse");
    case 3: return Word("Keyboard") + "+" + Word("Mouse");
    default: return Word("Keyboard");
    }
}

// Dimmed (alpha 0.5) where the device type binds nothing; call keeps its look beside the mouse.
float ControlAlpha(int control, int type, float current)
{
    if (control <= 4) return KeyboardType(type) ? 1.0f : 0.5f;
    if (type == 3) return control == 8 ? current : 0.5f;
    return type == 2 ? 0.5f : 1.0f;
}

} // namespace

int SetUpScreen_MatchOptions()
{
    const TScreenDraws screen;
    SetGuiScreen("matchoptionsscreen");
    WriteLog("matchoptionsscreen");
    SetUpSlider(gh_optionpanelsound_sld_volumefx, 0, 100, gEffectsVolume, 1);
    SetUpSlider(gh_optionpanelsound_sld_volumemusic, 0, 100, gMusicVolume, 1);
    ShowMatchGadget(gh_navpanelmatch_btn_matchplay, true);
    ShowMatchGadget(gh_navpanelmatch_btn_matchhelp, true);
    for (const auto* button : {&gh_navpanelmatch_btn_matchquit, &gh_navpanelmatch_btn_matchoptions,
                               &gh_navpanelmatch_btn_matchreplay, &gh_navpanelmatch_btn_matchrematch})
        ShowMatchGadget(*button, false);
    CheckCamControls();
    WriteLog("Do UpdateGlobalJoyDevice");
    UpdateGlobalJoyDevice();
    RefreshControlGadgets();
    WriteLog("Set Up Sliders");
    SetUpSlider(gh_matchoptionscursorspanel_sld_ballcursor, 0, 100, StoredOption("opmatchballcursor"), 1);
    SetUpSlider(gh_matchoptionscursorspanel_sld_teammatecursor, 0, 100, StoredOption("opmatchteammatecursor"), 1);
    UpdateCameraButton();
    UpdatePlayerNameButton();
    UpdateRadarButton();
    TMessageTip::DoTip("CMESSAGETIP_MATCHOPTIONS");
    return 0;
}

int CloseMatchOptions()
{
    WriteLog("CloseMatchOptions");
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    const int matchType = engine.fixture ? engine.fixture->m_MatchType : 0;
    ShowMatchGadget(gh_navpanelmatch_btn_matchoptions, true);
    if (matchType == 8) {
        ShowMatchGadget(gh_navpanelmatch_btn_matchquit, engine.challenge_time > 0);
    } else {
        ShowMatchGadget(gh_navpanelmatch_btn_matchreplay, true);
        ShowMatchGadget(gh_navpanelmatch_btn_matchquit, true);
    }
    if (matchType < 6) {
        ShowMatchGadget(gh_navpanelmatch_btn_matchhelp, true);
        if (engine.half == 0) {
            ShowMatchGadget(gh_navpanelmatch_btn_matchplay, false);
            if (engine.quickmatch != 0) ShowMatchGadget(gh_navpanelmatch_btn_matchrematch, true);
            ShowMatchGadget(gh_navpanelmatch_btn_matchhelp, false);
        }
    } else {
        ShowMatchGadget(gh_navpanelmatch_btn_matchhelp, false);
    }
    engine.SaveMatchOptions();
    SaveGame();
    SetGuiScreen("matchscreen");
    return 0;
}

int CycleCameraDirection()
{
    if (!gMatchEngine) return 0;
    gMatchEngine->camdirection = (gMatchEngine->camdirection + 1) % 5;
    CheckCamControls();
    return ApplyCameraSliders();
}

int ApplyCameraSliders()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    engine.camdist = float(400 * SliderValue(gh_matchoptionscampanel_sld_camheight, StoredOption("camheight")) + 1100);
    engine.camrot = float(10 * SliderValue(gh_matchoptionscampanel_sld_camangle, StoredOption("camangle")));
    if (gh_matchoptionscampanel_chk_camplayer) engine.TrackPlayer = gh_matchoptionscampanel_chk_camplayer->GetState();
    engine.UpdateCamera(1);
    // Stored at once like every other choice of the screen.
    engine.SaveMatchOptions();
    RenderFrame(1);
    return 0;
}

int ApplyReplayCameraSliders()
{
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    engine.replaycamdirection = float(SliderValue(gh_matchreplaycampanel_sld_replaycamdirection, int(engine.replaycamdirection)));
    engine.replaycamdist =
        float(400 * SliderValue(gh_matchreplaycampanel_sld_replaycamheight, int(engine.replaycamdist - 1100) / 400) + 1100);
    engine.replaycamrot = float(10 * SliderValue(gh_matchreplaycampanel_sld_replaycamangle, int(engine.replaycamrot) / 10));
    return 0;
}

int CheckCamControls()
{
    WriteLog("CheckCamControls");
    if (!gMatchEngine) return 0;
    TMatchEngine& engine = *gMatchEngine;
    SetSlider(gh_matchoptionscampanel_sld_camheight, StoredOption("camheight"));
    SetSlider(gh_matchoptionscampanel_sld_camangle, StoredOption("camangle"));
    if (engine.teammode != 0 && engine.camdirection == 4) engine.camdirection = 0;
    ShowCameraSliders(true);
    if (engine.teammode != 0) ShowMatchGadget(gh_matchoptionscampanel_chk_camplayer, false);
    SetCaption(gh_matchoptionscampanel_btn_camposition, CameraCaption(engine.camdirection));
    if (engine.camdirection == 4) ShowCameraSliders(false);
    engine.SaveMatchOptions();
    return 0;
}

int UpdateCameraButton()
{
    WriteLog("UpdateCameraButton");
    if (!gMatchEngine) return 0;
    SetCaption(gh_matchoptionscampanel_btn_camposition, CameraCaption(gMatchEngine->camdirection));
    SetCheck(gh_matchoptionscampanel_chk_camplayer, gMatchEngine->TrackPlayer);
    return 0;
}

int CycleRadarSize()
{
    if (!gMatchEngine) return 0;
    gMatchEngine->radarsize = (gMatchEngine->radarsize + 1) % 3;
    UpdateRadarButton();
    StoreOption("radarsize", gMatchEngine->radarsize);
    return 0;
}

int UpdateRadarButton()
{
    WriteLog("UpdateRadarButton");
    if (!gMatchEngine) return 0;
    static const char* const kCaptions[] = {"Off", "Small", "Large"};
    const int size = gMatchEngine->radarsize;
    SetCaption(gh_matchoptionscursorspanel_btn_radar, size >= 0 && size < 3 ? Word(kCaptions[size]) : "");
    return 0;
}

int CyclePlayerNames()
{
    if (!gMatchEngine) return 0;
    gMatchEngine->playernames = (gMatchEngine->playernames + 1) % 4;
    UpdatePlayerNameButton();
    StoreOption("playernames", gMatchEngine->playernames);
    return 0;
}

int UpdatePlayerNameButton()
{
    WriteLog("UpdatePlayerNameButton");
    if (!gMatchEngine) return 0;
    static const char* const kCaptions[] = {"Off", "One", "All", "Panel"};
    const int names = gMatchEngine->playernames;
    SetCaption(gh_matchoptionscursorspanel_btn_playernames, names >= 0 && names < 4 ? Word(kCaptions[names]) : "");
    return 0;
}

int SaveCursorOptions()
{
    WriteLog("SaveCursorOptions");
    const int ball = SliderValue(gh_matchoptionscursorspanel_sld_ballcursor, StoredOption("opmatchballcursor"));
    const int mates = SliderValue(gh_matchoptionscursorspanel_sld_teammatecursor, StoredOption("opmatchteammatecursor"));
    StoreOption("opmatchballcursor", ball);
    StoreOption("opmatchteammatecursor", mates);
    TGameObject::UpdateCursorAlphas(float(ball), float(mates));
    return 0;
}

int ToggleAutoSelect() { return ToggleAssist(kAutoSelect); }
int ToggleAutoPass() { return ToggleAssist(kAutoPass); }
int ToggleManualMovement() { return ToggleAssist(kManualMovement); }
int ToggleManualKicks() { return ToggleAssist(kManualKicks); }
int ToggleDribblingAdvanced() { return ToggleAssist(kDribblingAdvanced); }
int SetAutoSelectCheck() { return SetAssistCheck(kAutoSelect); }
int SetAutoPassCheck() { return SetAssistCheck(kAutoPass); }
int SetManualMovementCheck() { return SetAssistCheck(kManualMovement); }
int SetManualKicksCheck() { return SetAssistCheck(kManualKicks); }
int SetDribblingAdvancedCheck() { return SetAssistCheck(kDribblingAdvanced); }

int RedefineControl(int control)
{
    WriteLog("RedefineControl:" + std::to_string(control));
    if (control < 0 || control > 9) return 0;
    const int type = StoredOption("joytype");
    if (control == 0) {
        int next = (type + 1) % 4;
        if (next == 1 && !JoyAttached()) next = 2;
        StoreOption("joytype", next);
    } else if (const char* column = BindingColumn(control, type)) {
        const int input = WaitForControlInput(type);
        if (input != kNoControlInput) StoreOption(column, input);
    }
    UpdateGlobalJoyDevice();
    return 0;
}

int WaitForControlInput(int deviceType)
{
    WriteLog("WaitForControlInput:" + std::to_string(deviceType));
    FlushKeys();
    FlushMouse();
    FlushPad();
    if (KeyboardType(deviceType)) return WaitForKey();
    if (deviceType == 1) return WaitForPadButton();
    return 0;
}

int RefreshControlGadgets()
{
    WriteLog("Refresh control gadgets");
    const int type = StoredOption("joytype");
    SetCaption(gh_matchoptionscontrolpanel_btn_controls, DeviceCaption(type));
    for (int control = 1; control <= 9; ++control) {
        const std::shared_ptr<vex_TButton>& button = *kControlButtons[size_t(control - 1)];
        SetLook(button, ControlAlpha(control, type, button ? button->gAlpha : 1.0f));
        SetCaption(*kControlLabels[size_t(control - 1)], ControlText(control, type));
    }
    return 0;
}
