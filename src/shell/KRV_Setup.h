// The settings window shown before the game window (language, window or full screen, resolution, detail,
// joypad), and the display and music helpers that start-up and the main loop share.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Index into gMusicTracks of the track playing; -1 before the first.
extern int gMusicTrackIndex;

// The usable screen modes of the resolution combo, in its order.
struct TMyGfxModes {
    int w = 0;
    int h = 0;
    static void Create(int w, int h);
    // 1 when a mode of both values is listed already.
    static int OnListAlready(int w, int h);
    static std::vector<TMyGfxModes>& List();
};

// Index of the code in the language list (exact), -1 when absent; the code at an index, "" outside.
int GetLanguageIndex(const std::string& code);
std::string GetLanguageCode(int index);
// The Settings.ini language when the language list holds it, else the language file's default.
std::string SettingsLanguage();

// Writes Settings/Settings.ini from the settings window's choices.
void SaveSettingsFile();
// The skin, its four fonts and every panel and screen layout.
void LoadGameSkin();
// Loads the language file, the flag, the skin, fonts and layouts and shows "settingsscreen".
void SetUpSettingsScreen();
// Handles the window's queued events: OK, and a language picked (saves and starts the program again).
void ProcessSettingsEvents();

// How a language change starts the program again: its own file and arguments. Replaced in tests; an empty
// function restores the real one, which replaces this process (and returns only when that failed).
using TRestartProgram = std::function<void(const std::string& file, const std::vector<std::string>& args)>;
void SetRestartProgram(TRestartProgram restart);

// Runs the settings window. 1 when it ended with OK (Settings/Settings.ini is written), 0 when the user
// left it (Escape, a close request) or picked another language: the program then ends.
int RunSettingsWindow();

// 0 opens the game window at gScreenWidth by gScreenHeight windowed, 1 full screen; any other value nothing.
// A window already open of that size only changes its state.
void SetGraphicsMode(int mode);

// Gives the game window its minimise box.
void EnableMinimiseBox();

// The music rotation: starts the next of gMusicTracks when none plays; once per rendered frame.
void UpdateMusic();
