// The GUI manager: the current screen, the colour scheme, the resolution the layouts are placed for, and the
// frame's drawing and updating of the interface.
#pragma once
#include <string>

// Places the layouts (made for 800 by 600) for a window of this size.
void SetGuiResolution(int width, int height);
// The colours of panels, pop-ups and text (six hex digits each), the panels' alpha and the highlight colour.
void SetGuiColourScheme(const std::string& panel, const std::string& popup, const std::string& text, float alpha,
                        const std::string& highlight);
// Shows the named screen.
void SetGuiScreen(const std::string& name);
// The name of the screen shown, "" before any.
std::string CurrentScreenName();
// Draws and updates the interface once.
void RefreshGui();
