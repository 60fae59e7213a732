// The screen lint: what a player reading a drawn screen would call broken, found in the gadgets of the screen
// shown and of the open pop-ups. Each finding names the gadget by its path and says what is wrong.
#pragma once
#include <string>
#include <vector>

#include "gui/Screen.h"

// The shown screen's panels, then the open pop-ups, each group checked for overlaps on its own (a pop-up
// covers the screen on purpose). Texts are measured with the font that draws them.
std::vector<std::string> LintShownScreen();
// The findings of one group of panels; prices: its texts name prices (a box's $amount), so £0 is a fault.
std::vector<std::string> LintPanels(const std::vector<vex_TPanelPtr>& panels, const std::string& where, bool prices);
// A shown text that is a missing language key, holds an unfilled token or (prices) a price of nothing; ""
// when fine.
std::string LintText(const std::string& text, bool prices);
// The findings as lines, for a failure message.
std::string JoinFindings(const std::vector<std::string>& findings);
