// Frame rendering: one frame of whatever is on screen (music, screenshot key, background, interface, page
// flip), the draw state, the game fonts and the colour scheme. The frame clock is in base/FrameClock.h.
#pragma once
#include <string>

#include "base/DrawState.h"
#include "platform/Draw2D.h"

// The colour scheme: panels, pop-ups, text and the globe's tint, six hex digits RRGGBB each.
extern std::string Col1, Col2, Col3, Col4;
// Alpha of panels in the game window.
extern float gPanelAlpha;

// The backgrounds the start-up loads: the main one, the stable's and the casino's.
extern TImagePtr gBackgroundMain;
extern TImagePtr gBackgroundStable;
extern TImagePtr gBackgroundCasino;

// Draws one frame; flips the back buffer when flip is 1.
void RenderFrame(int flip);
// Draws the current screen's 2D background with the blend mode given.
void DrawBackground(int blend);
// Draws the 3D world (or the globe's backdrop) by the running match's or race's status.
void DrawMatchState();
// Recolours the interface; a text colour equal to the panel or pop-up colour turns black (white on black).
void ApplyGuiColours(std::string panel, std::string popup, std::string text, float alpha,
                     const std::string& highlight);

// Sets the menu-bar and screen buttons back to white and the portrait canvases to grey.
void ResetGadgetColours();
// Loads one career-screen picture (kind 1 stadium, 2 manager, 3 person, 4 club, 5 competition) and returns
// the path it used, "" when none.
std::string LoadScreenImage(int kind, int id);
// The career screens' pictures LoadScreenImage loads; null when none.
extern TImagePtr gStadiumImage, gManagerImage, gPlayerImage, gClubImage, gCompetitionImage;
// Canvas hooks: each draws its picture a pixel inside its canvas.
int DrawPlayerImage();
int DrawManagerImage();
int DrawClubImage();
int DrawGlobeStadiumImage();
// The colour picker of the options screen (canvas hook): a click sets the colour chosen in its combo.
int DrawOptionColour();
// The picker picture's colour at (x, y) as six hex digits; draws its decimal values at (10, 10).
std::string ColourUnderPicker(int x, int y);
// The tooltip of every menu-bar and screen button.
void SetButtonTips();
// 1 when two kit colours (palette indexes) are too alike to tell apart.
int KitColoursClash(int a, int b);

// "MEMORY: " and the bytes the program has in use, "," every three digits from the right (up to four).
std::string GetMemoryText();

// The screenshot file that F5 writes next: the first Images/Screenshots/Screenshot_<n>.png of the user data
// folder, n from 1, that does not exist yet.
std::string NextScreenshotPath();

#include "platform/Scene3D.h"
// Sets the camera's zoom to 1 / tan(angle / 2) for a field of view in degrees.
void SetCameraFov(const TEntityPtr& camera, float degrees);
