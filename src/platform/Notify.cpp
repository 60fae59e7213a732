// The notify box: a window box of its own where a display is reachable; the text always goes to standard
// error as well.
#include "platform/Notify.h"

#include <cstdio>

#include "platform/X11Window.h"

namespace {

bool gNotifyWindows = true;

} // namespace

void Notify(const std::string& text, bool serious)
{
    std::fprintf(stderr, "%s%s\n", serious ? "[error box] " : "[notify box] ", text.c_str());
    std::fflush(stderr);
    if (gNotifyWindows) X11MessageBox(serious ? "Korvane 2010 - Error" : "Korvane 2010", text);
}

void SetNotifyWindows(bool on) { gNotifyWindows = on; }
