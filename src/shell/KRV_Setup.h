// The settings window shown before the game window (language, window or full screen, resolution, detail,
// joypad), and the display and music helpers that start-up and the main loop share.
#pragma once

// Index into gMusicTracks of the track playing; -1 before the first.
extern int gMusicTrackIndex;

// Runs the settings window. 1 when it ended with OK (Settings/Settings.ini is written), 0 when the user
// left it (Escape, a close request): the program then ends.
int RunSettingsWindow();

// 0 opens the game window at gScreenWidth by gScreenHeight windowed, 1 full screen; any other value nothing.
// A window already open of that size only changes its state.
void SetGraphicsMode(int mode);

// Gives the game window its minimise box.
void EnableMinimiseBox();

// The music rotation: starts the next of gMusicTracks when none plays; once per rendered frame.
void UpdateMusic();
