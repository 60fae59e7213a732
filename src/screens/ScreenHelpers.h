// Small helpers the career screens share: draining the GUI event queue, the screen offset, texts cut by
// characters, and one-value reads of the working database.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/PendingActions.h"
#include "shell/ScreenSwitching.h"

// PollGuiEvent until the queue is empty.
void DrainGuiEvents();
// (screen width - 800) / 2 and (screen height - 600) / 2.
int ScreenOffsetX();
int ScreenOffsetY();
// The first n characters (not bytes) of a UTF-8 text.
std::string LeftCharacters(const std::string& text, int n);
// The first column of each row of the query, read as whole numbers.
std::vector<int> QueryInts(const std::string& sql);
// The alpha test of the screens: a gadget is enabled only at exactly 1.0.
template <class G> bool IsEnabled(const G& gadget) { return gadget && gadget->gAlpha == 1.0f; }
// Show or hide a gadget that may be absent.
template <class G> void ShowIf(const G& gadget, bool show)
{
    if (!gadget) return;
    if (show) gadget->Show();
    else gadget->Hide();
}
