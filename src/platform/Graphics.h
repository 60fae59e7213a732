// The game window: one window and OpenGL context for the whole run (or none on the null back-end), its
// title, full-screen state, event pump, close and suspend requests, mouse pointer and page flip.
#pragma once
#include <functional>
#include <string>
#include <vector>

enum { GRAPHICS_NULL = 0, GRAPHICS_OPENGL = 1 };

// Chooses the back-end for the next Graphics call. The null back-end opens no window, needs no display or
// GPU, and records what is drawn (see Draw2D.h).
void SetGraphicsDriver(int driver);
int GraphicsDriver();

// The window title; "Korvane 2010" until set.
void AppTitle(const std::string& title);

// Opens the window with a frame of width by height pixels, windowed or full screen. Full screen is the
// window manager's full-screen state at the desktop's size with the frame scaled to fit, so when a window
// of that frame size is already open only its state changes and every texture stays. Another size closes
// the window and opens a new one (images keep their pixmaps and make their textures again). False when no
// window could be opened.
bool Graphics(int width, int height, bool fullScreen);
void CloseGraphics();
bool GraphicsOpen();
int GraphicsWidth();
int GraphicsHeight();
bool GraphicsFullScreen();

struct TGraphicsMode {
    int m_Width = 0;
    int m_Height = 0;
    int m_Depth = 0;
};
// The usable frame sizes, smallest first: the display's modes and the usual sizes from 800 by 600 to 1920
// by 1080 that fit the desktop (the null back-end's display has all six); the desktop's size alone when
// nothing is known.
std::vector<TGraphicsMode> GraphicsModes();
void DesktopSize(int& width, int& height);

// Pumps the window's events into the polled input (Input.h) and the window state below.
void PollSystem();
// 1 once the user has asked to close the window (close button, Alt+F4).
int AppTerminate();
// Asks to close the window as its close button does (tests act the user with it).
void PostCloseRequest();
// 1 while the window has lost the focus or is minimised.
int AppSuspended();
// 1 once each time the window becomes maximised (the game answers by switching to full screen).
int AppMaximised();

void ShowMouse();
void HideMouse();
void MoveMouse(int x, int y);

// Shows the finished frame. sync 1 waits for the vertical blank, 0 does not, -1 keeps the platform default.
// With sync 1 no two frames come closer than 1/60 s, also where the vertical blank is not waited for.
void Flip(int sync = -1);
// On at start; benchmarks of drawing speed switch the 1/60 s wait of Flip(1) off.
void SetFrameWait(bool on);
// Tests: a display that refuses full screen, as an X server that cannot switch modes does. Off by default.
void SetFullScreenRefused(bool refused);
// Frames flipped since the window opened.
long long FlipCount();

// The 3D scene kit of the platform layer reaches the window's library through these (Irrlicht types,
// forward-declared so that nothing outside src/platform/ needs its headers).
namespace irr {
class IrrlichtDevice;
namespace video { class ITexture; }
}
irr::IrrlichtDevice* GraphicsDevice();
class TPixmap;
// A texture of the window library made from a pixmap under a name no other texture has: the library caches
// textures by name, and pictures such as kits are made anew every match. Null without a window.
irr::video::ITexture* CreateDeviceTexture(const TPixmap& pixmap, bool mipmapped);
// Rises whenever the window (and so every texture) is made anew.
int GraphicsGeneration();
// Where the frame lies in the window, in window pixels (the frame is scaled to fit and centred).
void FrameRect(int& x, int& y, int& width, int& height);
