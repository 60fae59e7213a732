// Window-manager requests the window library lacks: full-screen state, maximised state, window size, the
// desktop's size and the swap interval. Kept apart so that X11's macros never meet other headers.
#pragma once
#include <string>

void X11SetFullScreen(void* display, unsigned long window, bool on, int windowedWidth, int windowedHeight);
bool X11IsMaximised(void* display, unsigned long window);
void X11WindowSize(void* display, unsigned long window, int& width, int& height);
// With no display given, one is opened for the question; 0 by 0 when none can be.
void X11DesktopSize(void* display, int& width, int& height);
void X11SetSwapInterval(void* display, unsigned long window, int interval);
// True when an X display can be opened (DISPLAY names one that answers). The connection stays open until
// X11ReleaseDisplay, so that the server does not reset before the program's own window has connected.
bool X11DisplayReachable();
void X11ReleaseDisplay();
// Shows the text in a small window of its own with an OK button and waits until it is closed (Enter, Escape,
// Space, a click on OK or the close box). False when no display can be opened.
bool X11MessageBox(const std::string& title, const std::string& text);
