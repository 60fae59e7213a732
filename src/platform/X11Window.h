// Window-manager requests the window library lacks: full-screen state, maximised state, window size, the
// desktop's size and the swap interval. Kept apart so that X11's macros never meet other headers.
#pragma once

void X11SetFullScreen(void* display, unsigned long window, bool on, int windowedWidth, int windowedHeight);
bool X11IsMaximised(void* display, unsigned long window);
void X11WindowSize(void* display, unsigned long window, int& width, int& height);
// With no display given, one is opened for the question; 0 by 0 when none can be.
void X11DesktopSize(void* display, int& width, int& height);
void X11SetSwapInterval(void* display, unsigned long window, int interval);
