// Frame drawing services of the shell: the draw state of the game's 2D drawing, the user's interface colour
// scheme and panel transparency, and the pictures of the career screens.
#pragma once
#include <string>

// Six hex digits RRGGBB each: panels, pop-ups (buttons), text, and the globe's tint.
extern std::string Col1;
extern std::string Col2;
extern std::string Col3;
extern std::string Col4;
// Alpha of panels in the game window, 0 to 1.
extern float gPanelAlpha;

// Resets the 2D scale and sets colour, alpha, blend mode (3 alpha blending) and game font (1 the first).
void SetDrawState(int red, int green, int blue, float alpha, int blend, int font);
// Loads one career-screen picture (kind 1 stadium, 2 manager, 3 person, 4 club, 5 competition) and returns
// the path it used, "" when none.
std::string LoadScreenImage(int kind, int id);
// Applies a colour scheme to the GUI kit.
void ApplyGuiColours(const std::string& panel, const std::string& popup, const std::string& text, float alpha,
                     const std::string& highlight);
// Sets the menu-bar and screen buttons back to white and the portrait canvases to grey.
void ResetGadgetColours();
