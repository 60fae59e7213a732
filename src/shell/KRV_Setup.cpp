// The settings window and the shared display and music helpers.
#include "shell/KRV_Setup.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/Localisation.h"
#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/Label.h"
#include "gui/LayoutLoader.h"
#include "gui/Panel.h"
#include "match/TGameObject.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RuntimeError.h"
#include "platform/Stream.h"
#include "screens/Options.h"
#include "shell/AssetLoaders.h"
#include "shell/Draw.h"

// Runs the small window in which the user picks language, screen mode, resolution and detail, then
// opens the game window and rotates the music. RunSettingsWindow resets gSettings and the mode
// list, loads language and skin, looks up the gadgets, fills the combos and loops until OK,
// Escape, a close request or a language change. The choices stay in the combos until
// SaveSettingsFile reads them, so combo rows must keep step with gLanguageCodes and the mode list.
// A language change saves the file first and then replaces the process.
int gMusicTrackIndex = -1;

namespace {

// Built afresh on each call, so it follows the current gUserFolder, which has to end with a path
// separator.
std::string SettingsIni() { return gUserFolder + "Settings/Settings.ini"; }

// The state of one run of the window. Each gadget pointer may be null when the layout lacks that
// gadget, so users test it first; the values under read then stand in for the missing combo when
// the file is saved.
struct TSettingsWindow {
    vex_TPanelPtr panel;
    std::shared_ptr<vex_TButton> logo;
    std::shared_ptr<vex_TButton> ok;
    vex_TComboBoxPtr language;
    vex_TComboBoxPtr screen;
    vex_TComboBoxPtr res;
    vex_TComboBoxPtr detail;
    std::shared_ptr<vex_TLabel> joypad;
    std::string languageRead;  // the Settings.ini code, as read
    struct {
        int screenW = 800, screenH = 600, fullScreen = 1, detail = 1;
    } read;  // the file's values
    int okFlag = 0;
    // Set before the restart is attempted, so the window also ends when the restart call returns.
    int restarted = 0;
};
TSettingsWindow gSettings;
// Row i of the language combo stands for entry i here, so the two must be filled in the same
// order.
std::vector<std::string> gLanguageCodes;
TImagePtr gLanguageFlag;
int64_t gLastJoypadTest = 0;

// Null until List() has run once; OnListAlready then reads the list through it.
std::vector<TMyGfxModes>* gModeList = nullptr;

// Gives null for a gadget of another type than T, which is why the callers test the result.
template <class T> std::shared_ptr<T> Find(const std::string& path)
{
    return std::dynamic_pointer_cast<T>(GetGadgetByPath(path));
}

// The program's own arguments as it was started, the program name first.
std::vector<std::string> ProgramArguments()
{
    std::vector<std::string> args;
    std::string bytes;
    if (FILE* file = std::fopen("/proc/self/cmdline", "rb")) {
        char buffer[4096];
        size_t read;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, read);
        std::fclose(file);
    }
    // The kernel ends each argument with a zero byte. "krv\0-x\0" is 7 bytes: the first turn cuts
    // "krv" and moves to 4, the second cuts "-x" and moves to 7, which ends the loop. Empty
    // arguments in the middle survive as empty strings.
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find('\0', at);
        if (end == std::string::npos) end = bytes.size();
        args.push_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    return args;
}

void ExecProgram(const std::string& file, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    // argv only points into the strings of args, so args must stay alive and unchanged until execv
    // has taken over.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // A program expects at least its own name as the first argument, so the file path fills in
    // when the argument list could not be read.
    if (argv.empty()) argv.push_back(const_cast<char*>(file.c_str()));
    argv.push_back(nullptr);
    ::execv(file.c_str(), argv.data());
    // Reached only on failure, because a successful execv does not return.
    WriteLog("Could not start the program again: " + file + " (" + std::strerror(errno) + ")", LOG_ERROR);
}

TRestartProgram gRestartProgram = ExecProgram;

void DropGuiEvents()
{
    while (PollGuiEvent() != 0) {
    }
}

// Fills the combos and selects the saved values. It needs gLanguageCodes and the current language
// to be set, and the mode list to be empty, since modes already listed get no row.
void FillCombos()
{
    TSettingsWindow& window = gSettings;
    if (window.language) {
        window.language->ClearItems();
        for (const std::string& code : gLanguageCodes) window.language->AddItem(GetLanguageName(code, 0), 0, {}, nullptr);
    }
    if (window.screen) {
        window.screen->ClearItems();
        window.screen->AddItem(GetLocaleText("Window"), 0, {}, nullptr);
        window.screen->AddItem(GetLocaleText("Full Screen"), 0, {}, nullptr);
    }
    const int wantedW = int(LoadVariable(SettingsIni(), "screenW", 800, 1440));
    const int wantedH = int(LoadVariable(SettingsIni(), "screenH", 600, 900));
    int wanted = -1;
    if (window.res) window.res->ClearItems();
    for (const TGraphicsMode& mode : GraphicsModes()) {
        // Modes narrower than 800 or lower than 600 are left out, so 1024 x 576 gets no row.
        if (mode.m_Width < 800 || mode.m_Height < 600) continue;
        // The system can report one size several times, for example with different refresh rates;
        // only the first gets a row.
        if (TMyGfxModes::OnListAlready(mode.m_Width, mode.m_Height)) continue;
        TMyGfxModes::Create(mode.m_Width, mode.m_Height);
        // List entry and combo row are added together, so the third mode kept has index 2 in both.
        // SaveSettingsFile relies on this to turn the selected row back into a size.
        const int index = int(TMyGfxModes::List().size()) - 1;
        if (window.res)
            window.res->AddItem(std::to_string(mode.m_Width) + " x " + std::to_string(mode.m_Height), 0, {}, nullptr);
        if (mode.m_Width == wantedW && mode.m_Height == wantedH) wanted = index;
    }
    // A saved size that is not on the list falls back to the first row.
    if (window.res) window.res->SelectItem(wanted >= 0 ? wanted : 0);
    if (window.detail) {
        window.detail->ClearItems();
        window.detail->AddItem(GetLocaleText("Low"), 0, {}, nullptr);
        window.detail->AddItem(GetLocaleText("High"), 0, {}, nullptr);
    }
    if (window.language) window.language->SelectItem(GetLanguageIndex(SettingsLanguage()));
    if (window.screen) window.screen->SelectItem(int(LoadVariable(SettingsIni(), "fullscreen", 0, 1)));
    if (window.detail) window.detail->SelectItem(int(LoadVariable(SettingsIni(), "detail", 0, 1)));
}

void TestJoypad()
{
    const int64_t now = MilliSecs() - gStartMillis;
    // Counts the joypads at most once in about 1.5 seconds, although the loop calls this on each
    // pass. After a test at 1600 ms the next comes at 3101 ms or later.
    if (now - gLastJoypadTest <= 1500) return;
    gLastJoypadTest = now;
    if (gSettings.joypad) gSettings.joypad->SetText(GetLocaleText(JoyCount() > 0 ? "JOYFOUND" : "JOYNOTFOUND"));
}

} // namespace

std::vector<TMyGfxModes>& TMyGfxModes::List()
{
    static std::vector<TMyGfxModes> list;
    gModeList = &list;
    return list;
}

void TMyGfxModes::Create(int w, int h) { List().push_back({w, h}); }

int TMyGfxModes::OnListAlready(int w, int h)
{
    // Before the first List() call there is no list to search, so nothing counts as listed.
    if (!gModeList) return 0;
    for (const TMyGfxModes& mode : *gModeList)
        if (mode.w == w && mode.h == h) return 1;
    return 0;
}

void SetRestartProgram(TRestartProgram restart) { gRestartProgram = restart ? std::move(restart) : ExecProgram; }

int GetLanguageIndex(const std::string& code)
{
    for (size_t index = 0; index < gLanguageCodes.size(); ++index)
        if (gLanguageCodes[index] == code) return int(index);
    return -1;
}

std::string GetLanguageCode(int index)
{
    if (index < 0 || index >= int(gLanguageCodes.size())) return "";
    return gLanguageCodes[size_t(index)];
}

// Compares with the loaded language list itself and not with gLanguageCodes, so it does not depend
// on SetUpSettingsScreen having filled that. The language file must be loaded first.
std::string SettingsLanguage()
{
    const std::string code = LoadVariableStringQuiet(SettingsIni(), "language");
    const std::vector<std::string> list = GetLocaleList();
    if (std::find(list.begin(), list.end(), code) != list.end()) return code;
    return GetLocaleDefault();
}

void SaveSettingsFile()
{
    std::unique_ptr<TStream> stream = WriteStream(SettingsIni());
    if (!stream) return;
    const TSettingsWindow& window = gSettings;
    // A layout without one of the combos keeps the file's own value of it.
    const int res = window.res ? window.res->SelectedItem() : -1;
    const std::vector<TMyGfxModes>& modes = TMyGfxModes::List();
    // The row is checked against the list before it is used as an index; a selection of -1 fails
    // the first test.
    if (res >= 0 && res < int(modes.size())) {
        stream->WriteLine("screenw=" + std::to_string(modes[size_t(res)].w));
        stream->WriteLine("screenh=" + std::to_string(modes[size_t(res)].h));
    } else if (!window.res) {
        stream->WriteLine("screenw=" + std::to_string(window.read.screenW));
        stream->WriteLine("screenh=" + std::to_string(window.read.screenH));
    }
    const int language = window.language ? window.language->SelectedItem() : -1;
    stream->WriteLine("fullscreen=" +
                      std::to_string(window.screen ? window.screen->SelectedItem() : window.read.fullScreen));
    // With no language selected the code goes back exactly as it was read, even if the language
    // list does not hold it.
    stream->WriteLine("language=" + (language >= 0 ? GetLanguageCode(language) : window.languageRead));
    stream->WriteLine("detail=" + std::to_string(window.detail ? window.detail->SelectedItem() : window.read.detail));
    // gDebug has no gadget in this window; it is written back so that saving does not lose the
    // setting.
    stream->WriteLine("debug=" + std::to_string(gDebug));
    stream->Close();
}

// The order matters: the language file gives the code list, SetLocale picks the language, and only
// then can the flag be found, because its file name contains the "NationId" text of that language.
// A text of "7" loads NationIm_7.png.
void SetUpSettingsScreen()
{
    LoadLocaleFile("Languages/KRV2010.blf");
    gLanguageCodes = GetLocaleList();
    gSettings.languageRead = LoadVariableStringQuiet(SettingsIni(), "language");
    gSettings.read.screenW = int(LoadVariable(SettingsIni(), "screenw", 800, 10000));
    gSettings.read.screenH = int(LoadVariable(SettingsIni(), "screenh", 600, 10000));
    gSettings.read.fullScreen = int(LoadVariable(SettingsIni(), "fullscreen", 0, 1));
    gSettings.read.detail = int(LoadVariable(SettingsIni(), "detail", 0, 1));
    SetLocale(SettingsLanguage());
    gLanguageFlag.reset();
    gLanguageFlag = LoadMyImage("Media/Nations/NationIm_" + GetLocaleText("NationId") + ".png");
    WriteLog("Load Skin");
    LoadGameSkin();
    SetGuiScreen("settingsscreen");
}

void LoadGameSkin()
{
    RegisterGadgetTypes();
    LoadGuiSkin("Skin");
    AddGuiFont("Default", "trebucbd.ttf", 11);
    AddGuiFont("Small", "trebucbd.ttf", 9);
    AddGuiFont("Medium", "trebucbd.ttf", 16);
    AddGuiFont("Large", "trebucbd.ttf", 24);
    LoadGuiLayouts();
}

// Empties the queue on each pass. OK only sets a flag, so later events are still handled, and a
// language picked after OK in the same pass still restarts the program.
void ProcessSettingsEvents()
{
    while (PollGuiEvent() != 0) {
        if (GuiEventId() != EVENT_GADGETSELECT) continue;
        const vex_TGadgetPtr source = GuiEventSource();
        if (!source) continue;
        if (gSettings.ok && source == gSettings.ok) gSettings.okFlag = 1;
        if (gSettings.language && source == gSettings.language) {
            // The new process learns the chosen language only from the file, so it must be saved
            // before the restart.
            SaveSettingsFile();
            WriteLog("Language changed: starting again");
            gSettings.restarted = 1;
            gRestartProgram(ProgramFilePath(), ProgramArguments());
            return;
        }
    }
}

int RunSettingsWindow()
{
    gSettings = TSettingsWindow{};
    // The list is static and outlives a run. Without this a second run would find each mode listed
    // already and leave the resolution combo empty.
    TMyGfxModes::List().clear();
    if (!Graphics(600, 400, false)) RuntimeError("Could not open the settings window");
    SetGuiRes(600, 400, 0);
    SetUpSettingsScreen();
    HideMouse();
    SetColour(255, 255, 255);
    SetBlend(ALPHABLEND);

    TSettingsWindow& window = gSettings;
    window.panel = GetGuiPanel("settingspanel");
    if (window.panel)
        window.logo = vex_TButton::CreateImg("btn_KRV2010", "Skin/Graphics/Buttons/LogoKRV2010_Large.png", 192, 10, 225,
                                             120, window.panel);
    // The gadgets exist only once SetUpSettingsScreen has loaded the layouts, so the lookups must
    // come after it.
    window.ok = Find<vex_TButton>("settingspanel/btn_ok");
    window.language = Find<vex_TComboBox>("settingspanel/cmb_language");
    window.screen = Find<vex_TComboBox>("settingspanel/cmb_screen");
    window.res = Find<vex_TComboBox>("settingspanel/cmb_res");
    window.detail = Find<vex_TComboBox>("settingspanel/cmb_detail");
    FillCombos();
    // Must be read before the loop, since SaveSettingsFile writes gDebug back to the same file.
    gDebug = int(LoadVariable(SettingsIni(), "debug", 0, 1));
    window.joypad = Find<vex_TLabel>("settingspanel/lbl_joypad");
    // Any select event left over from filling the combos would look like the user's choice; one
    // from the language combo would restart the program on each start.
    DropGuiEvents();
    ApplyGuiColours("919EF5", "FFFFFF", "000000", 1.0f, "FFFFFF");
    // Set after ApplyGuiColours, so that the panel and the logo keep colours of their own.
    if (window.panel) window.panel->SetColour(205, 205, 205);
    if (window.logo) window.logo->SetColour(255, 255, 255);

    while (true) {
        Cls();
        RefreshGui();
        // Gadget positions are relative to their panel, so both are added. With the panel at x 50
        // and a combo at 100 that is 150 wide, the flag is drawn at 50 + 100 + 150 + 20 = 320.
        if (gLanguageFlag && window.language && window.panel)
            DrawImage(gLanguageFlag, window.panel->gX + window.language->gX + window.language->gW + 20,
                      window.panel->gY + window.language->gY - 12);
        PollSystem();
        RunModalPassHook();
        ProcessSettingsEvents();
        // Reached after a restart call that returned; the window ends as if it had been left,
        // without saving again.
        if (window.restarted) return 0;
        TestJoypad();
        if (KeyDown(KEY_ENTER)) window.okFlag = 1;
        Flip(1);
        if (KeyDown(KEY_ESCAPE) || AppTerminate() || window.okFlag == 1) break;
    }
    // Only okFlag decides the result, so OK or Enter in the same pass as Escape still counts as
    // OK.
    if (window.okFlag == 0) return 0;
    SaveSettingsFile();
    // Keeps the Enter that closed this window from being read by whatever runs next.
    FlushKeys();
    return 1;
}

void SetGraphicsMode(int mode)
{
    if (mode != 0 && mode != 1) return;
    WriteLog("SetGraphicsMode: " + std::to_string(gScreenWidth) + " x " + std::to_string(gScreenHeight) +
             (mode == 1 ? " full screen" : " window"));
    bool opened = Graphics(gScreenWidth, gScreenHeight, mode == 1);
    // The setting stays: the next start asks for full screen again.
    if (!opened && mode == 1) {
        WriteLog("Full screen could not be had; the game goes on in a window of " + std::to_string(gScreenWidth) +
                 " x " + std::to_string(gScreenHeight));
        opened = Graphics(gScreenWidth, gScreenHeight, false);
    }
    // Covers both a failed window and a failed full screen whose windowed second try failed too;
    // the program cannot go on without either.
    if (!opened)
        RuntimeError("Could not open the game window (" + std::to_string(gScreenWidth) + " x " +
                     std::to_string(gScreenHeight) + ")");
}

void EnableMinimiseBox()
{
    // The window manager gives every window of ours its minimise box already.
    WriteLog("EnableMinimiseBox");
}

void UpdateMusic()
{
    // In debug mode key 77, the M key, skips the track: the fresh channel is silent, so the test
    // below can start the next one in the same call.
    if (gDebug == 1 && KeyHit(77)) {
        StopChannel(gMusicChannel);
        gMusicChannel = AllocChannel();
    }
    if (!ChannelPlaying(gMusicChannel) && gMusicVolume > 1 && GetEngineStatus() != 2) {
        SetChannelRate(gMusicChannel, 1.0f);
        // Steps through slots 0 to 4 and round again: -1 becomes 0, 3 becomes 4, and 4 becomes 0.
        gMusicTrackIndex = gMusicTrackIndex + 1 > 4 ? 0 : gMusicTrackIndex + 1;
        // An empty slot still uses up its turn; the channel stays silent and the next call moves
        // on to the following slot.
        if (gMusicTracks[size_t(gMusicTrackIndex)]) PlaySound(gMusicTracks[size_t(gMusicTrackIndex)], gMusicChannel);
    }
    // Runs on each call, whether or not a track was started.
    UpdateVolumeFade();
}
