// Frame drawing: the user's interface colour scheme and panel transparency, and the colours of buttons.
#pragma once
#include <string>

// Six hex digits RRGGBB each: panels, pop-ups (buttons), text, and the globe's tint.
extern std::string Col1;
extern std::string Col2;
extern std::string Col3;
extern std::string Col4;
// Alpha of panels in the game window, 0 to 1.
extern float gPanelAlpha;

// Applies a colour scheme to the GUI kit.
void ApplyGuiColours(const std::string& panel, const std::string& popup, const std::string& text, float alpha,
                     const std::string& highlight);
// Sets the menu-bar and screen buttons back to white and the portrait canvases to grey.
void ResetGadgetColours();
