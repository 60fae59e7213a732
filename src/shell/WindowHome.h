// The program's start-up, its main loop and its shutdown; the program-wide values they set are in
// base/ProgramValues.h.
#pragma once
#include "data/DateTime.h"

// The match-day code's working date. The first day of the game calendar is gStartYear, gStartMonth and
// gStartDay of data/LoadSave.h.
extern TDateTime gLastFixtureDate;

// Makes the program folder the working folder: the parent of a working folder whose path contains "Code",
// else the first folder holding Settings/Engine.ini among the working folder, the program file's folder and
// its parents (each also with "game" below it). False when none is found (the working folder stays).
bool EnterProgramFolder();
// Seeds the generator, creates the user data folder and its folders, copies the default portrait and writes
// the default Settings/Settings.ini; ends the program with the "Error 1" box when that cannot be done.
void PrepareUserFolders();
// Fills gWageList (up to cTopWage, which ends it) and gBonusList.
void SetUpWageLists();
// Switches between window and full screen when the window has just been maximised.
void CheckWindowMaximised();

// The start-up up to the start screen; false when the program is to end before the main loop (the settings
// window was left).
bool StartUp();
// One pass of the main loop; false once the loop ends (close request, Escape on the start screen, gRunning 0).
bool MainLoopPass();
void RunMainLoop();
// After the loop: the abandoned new-career save goes, the pointer shows, the window closes.
void ShutDown();
// The whole program: start-up, main loop, shutdown. The process's exit status.
int RunGame();

