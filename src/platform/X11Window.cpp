// Window-manager requests over Xlib and GLX.
#include "platform/X11Window.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// Talks to the X server for full-screen and maximised state, sizes, the swap interval and a plain
// message box. The display arrives as a void pointer and AsDisplay gives it back its Xlib type;
// calls that act on a caller's window do nothing, or return false, when display or window is
// missing. Full screen is asked of the window manager when one runs and done by hand otherwise.
// X11MessageBox uses a connection of its own from start to end, while X11DisplayReachable keeps
// one in gHeldDisplay until X11ReleaseDisplay.
Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

bool HasWindowManager(Display* display)
{
    // True means look up without creating: None says that no client has named this atom, so no
    // window can carry the property.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A window manager that follows the EWMH convention sets this property on the root window.
    // Success alone is not enough, since the call also succeeds for an absent property, with a
    // count of 0.
    bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &count, &after, &data) == Success &&
                 count > 0;
    if (data) XFree(data);
    return found;
}

// Asks the window manager to keep the window at exactly that size.
void FixWindowSize(Display* display, Window window, int width, int height)
{
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

} // namespace

void X11SetFullScreen(void* displayPtr, unsigned long window, bool on, int windowedWidth, int windowedHeight)
{
    Display* display = AsDisplay(displayPtr);
    if (!display || !window) return;
    if (HasWindowManager(display)) {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
        // Format 32 makes the receiver read the data as the longs in data.l.
        event.xclient.format = 32;
        event.xclient.data.l[0] = on ? 1 : 0;  // add or remove
        event.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
        // Room for a second state to change in the same request; 0 means none.
        event.xclient.data.l[2] = 0;
        event.xclient.data.l[3] = 1;  // a normal application asks
        // A mapped window's state is changed by request, not by writing its property. The event
        // goes to the root window with these masks because the window manager listens there.
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    } else {
        // No window manager (a bare X server): cover the screen ourselves.
        int width = windowedWidth, height = windowedHeight;
        if (on) {
            width = DisplayWidth(display, DefaultScreen(display));
            height = DisplayHeight(display, DefaultScreen(display));
        }
        // The size limits follow the new size, so each switch replaces the limits set by the one
        // before.
        FixWindowSize(display, window, width, height);
        XMoveResizeWindow(display, window, 0, 0, unsigned(width), unsigned(height));
    }
    // Xlib buffers requests; this sends them now rather than at some later call.
    XFlush(display);
}

bool X11IsMaximised(void* displayPtr, unsigned long window)
{
    Display* display = AsDisplay(displayPtr);
    if (!display || !window) return false;
    Atom state = XInternAtom(display, "_NET_WM_STATE", True);
    if (state == None) return false;
    Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool vert = false, horz = false;
    // The length counts 32-bit units, so up to 64 states are read.
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        // Xlib returns format 32 data as an array of longs, which are 64 bits wide on 64-bit
        // Linux, so the items are read as Atom and not as 32-bit integers.
        Atom* atoms = reinterpret_cast<Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            vert |= atoms[i] == vertical;
            horz |= atoms[i] == horizontal;
        }
    }
    if (data) XFree(data);
    // A window stretched in one direction only does not count as maximised.
    return vert && horz;
}

void X11WindowSize(void* displayPtr, unsigned long window, int& width, int& height)
{
    Display* display = AsDisplay(displayPtr);
    XWindowAttributes attributes;
    // On failure width and height keep the values the caller put in them.
    if (display && window && XGetWindowAttributes(display, window, &attributes)) {
        width = attributes.width;
        height = attributes.height;
    }
}

void X11DesktopSize(void* displayPtr, int& width, int& height)
{
    width = height = 0;
    Display* display = AsDisplay(displayPtr);
    bool opened = false;
    if (!display) {
        display = XOpenDisplay(nullptr);
        // Remembers that the connection is ours, so that a display passed in by the caller is
        // never closed here.
        opened = display != nullptr;
    }
    if (!display) return;
    width = DisplayWidth(display, DefaultScreen(display));
    height = DisplayHeight(display, DefaultScreen(display));
    if (opened) XCloseDisplay(display);
}

void X11SetSwapInterval(void* displayPtr, unsigned long window, int interval)
{
    Display* display = AsDisplay(displayPtr);
    if (!display || !window) return;
    // Calling an entry point the server lacks is an X error, which ends the program: ask first.
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    // A null extension list counts as having none.
    auto has = [&](const char* name) { return extensions && std::strstr(extensions, name) != nullptr; };
    using TSwapExt = void (*)(Display*, GLXDrawable, int);
    using TSwapOther = int (*)(int);
    // A pointer alone proves nothing: glXGetProcAddressARB can return one for a function that is
    // not supported, so the extension list decides.
    auto ext = has("GLX_EXT_swap_control")
                   ? reinterpret_cast<TSwapExt>(glXGetProcAddressARB((const GLubyte*)"glXSwapIntervalEXT"))
                   : nullptr;
    auto mesa = has("GLX_MESA_swap_control")
                    ? reinterpret_cast<TSwapOther>(glXGetProcAddressARB((const GLubyte*)"glXSwapIntervalMESA"))
                    : nullptr;
    auto sgi = has("GLX_SGI_swap_control")
                   ? reinterpret_cast<TSwapOther>(glXGetProcAddressARB((const GLubyte*)"glXSwapIntervalSGI"))
                   : nullptr;
    // The first extension names its drawable; the other two act on the current context. A GL
    // context must therefore be current before this call, and with none the EXT branch changes
    // nothing.
    if (ext) {
        // The context's own drawable: the window library may draw through a GLX window of its own.
        GLXDrawable drawable = glXGetCurrentDrawable();
        if (drawable) ext(display, drawable, interval);
    } else if (mesa) {
        mesa(interval);
    } else if (sgi) {
        // The SGI call accepts only positive intervals, so 0 leaves the setting as it was.
        if (interval > 0) sgi(interval);
    }
}

namespace {
// The connection that answered X11DisplayReachable, held until the game's window is up: a server that resets
// when its last client leaves would otherwise reset between this question and the window's own connection.
Display* gHeldDisplay = nullptr;
} // namespace

bool X11DisplayReachable()
{
    // A repeated question is answered from the held connection, so no second one is opened and
    // lost.
    if (gHeldDisplay) return true;
    gHeldDisplay = XOpenDisplay(nullptr);
    return gHeldDisplay != nullptr;
}

void X11ReleaseDisplay()
{
    if (gHeldDisplay) XCloseDisplay(gHeldDisplay);
    // Null makes a second release harmless and lets X11DisplayReachable connect anew.
    gHeldDisplay = nullptr;
}

// Wraps and measures the text, sizes the window to fit it, then runs its own event loop, which
// blocks the caller until the box is closed.
bool X11MessageBox(const std::string& title, const std::string& text)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const int screen = DefaultScreen(display);
    XFontStruct* font = XLoadQueryFont(display, "fixed");

    // The text's lines, long ones wrapped at 70 characters.
    std::vector<std::string> lines;
    size_t start = 0;
    // The comparison includes the size, so an empty text still gives one empty line. The last line
    // sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (line.size() > 70) {
            size_t cut = line.rfind(' ', 70);
            // Without a usable space the line is cut hard at 70. A space at index 0 is passed over
            // because cutting there would add an empty line.
            if (cut == std::string::npos || cut == 0) cut = 70;
            lines.push_back(line.substr(0, cut));
            line = line.substr(cut == 70 ? 70 : cut + 1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    // When the font cannot be loaded, fixed guesses stand in: 15 pixels a line here and 6 a
    // character below.
    const int lineHeight = font ? font->ascent + font->descent + 2 : 15;
    int textWidth = 200;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, font ? XTextWidth(font, line.c_str(), int(line.size())) : int(line.size()) * 6);
    const int width = textWidth + 40;
    // The 80 extra pixels hold the top margin and the button. Three lines of 15 give 125, which
    // puts the button's top at 125 - 26 - 14 = 85.
    const int height = int(lines.size()) * lineHeight + 80;
    const int buttonW = 80, buttonH = 26, buttonX = (width - buttonW) / 2, buttonY = height - buttonH - 14;

    const unsigned long white = WhitePixel(display, screen), black = BlackPixel(display, screen);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen),
                                        (DisplayWidth(display, screen) - width) / 2,
                                        (DisplayHeight(display, screen) - height) / 2, unsigned(width),
                                        unsigned(height), 1, black, white);
    XStoreName(display, window, title.c_str());
    FixWindowSize(display, window, width, height);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // Makes the close box arrive as a ClientMessage. Without it the window manager may cut the
    // connection instead, and Xlib then ends the program.
    XSetWMProtocols(display, window, &deleteWindow, 1);
    // Selected before the window is mapped, or the first Expose could be missed and the text never
    // drawn.
    XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);
    GC gc = XCreateGC(display, window, 0, nullptr);
    if (font) XSetFont(display, gc, font->fid);
    XMapRaised(display, window);

    // Repaints everything from the wrapped lines, since the server need not keep what was covered.
    auto draw = [&]() {
        XClearWindow(display, window);
        XSetForeground(display, gc, black);
        int y = 24 + (font ? font->ascent : 10);
        for (const std::string& line : lines) {
            XDrawString(display, window, gc, 20, y, line.c_str(), int(line.size()));
            y += lineHeight;
        }
        XDrawRectangle(display, window, gc, buttonX, buttonY, unsigned(buttonW), unsigned(buttonH));
        const int okWidth = font ? XTextWidth(font, "OK", 2) : 12;
        XDrawString(display, window, gc, buttonX + (buttonW - okWidth) / 2, buttonY + buttonH / 2 + 4, "OK", 2);
        XFlush(display);
    };
    for (bool open = true; open;) {
        XEvent event;
        // Waits for an event and also sends buffered requests, among them the one that maps the
        // window.
        XNextEvent(display, &event);
        switch (event.type) {
        case Expose:
            // count is the number of Expose events still to follow; drawing at the last one paints
            // once for the whole group.
            if (event.xexpose.count == 0) draw();
            break;
        case KeyPress: {
            const KeySym key = XLookupKeysym(&event.xkey, 0);
            if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space) open = false;
            break;
        }
        case ButtonPress:
            if (event.xbutton.x >= buttonX && event.xbutton.x < buttonX + buttonW && event.xbutton.y >= buttonY &&
                event.xbutton.y < buttonY + buttonH)
                open = false;
            break;
        case ClientMessage:
            // The window manager puts the protocol's atom in the first item, so other messages are
            // ignored.
            if (Atom(event.xclient.data.l[0]) == deleteWindow) open = false;
            break;
        default:
            break;
        }
    }
    // The context, font and window are released while the connection they belong to is still open.
    XFreeGC(display, gc);
    if (font) XFreeFont(display, font);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return true;
}
