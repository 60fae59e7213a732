// The game window over Irrlicht: one device (OpenGL, or the NULL driver on the null back-end), its events
// turned into polled input, and full screen through the window manager.
#include "platform/Graphics.h"

#include <chrono>
#include <thread>

#include <GL/glew.h>
#include "platform/IrrlichtHeaders.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>

#include <malloc.h>

#include "platform/GraphicsInternal.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Pixmap.h"
#include "platform/X11Window.h"

namespace {

// Free memory at the heap's top kept for reuse once a window is open.
const int kKeptHeapTop = 8 << 20;

using namespace irr;

int gDriver = -1;
std::string gTitle = "Korvane 2010";
IrrlichtDevice* gDevice = nullptr;
bool gOpenGL = false;
int gWidth = 0, gHeight = 0;
bool gFullScreen = false;
int gGeneration = 0;
int gTerminate = 0;
bool gWasMaximised = false;
int gMaximisedRise = 0;
int gSwapInterval = -1;
long long gFlips = 0;
bool gFrameWait = true;
bool gFullScreenRefused = false;
bool gWindowWasActive = false;  // the game window has had the focus since it opened
std::chrono::steady_clock::time_point gLastFlip;
int gWindowW = 0, gWindowH = 0;

void* XDisplay()
{
    if (!gDevice || !gOpenGL) return nullptr;
    return gDevice->getVideoDriver()->getExposedVideoData().OpenGLLinux.X11Display;
}

unsigned long XWindowId()
{
    if (!gDevice || !gOpenGL) return 0;
    return gDevice->getVideoDriver()->getExposedVideoData().OpenGLLinux.X11Window;
}

void ReadWindowSize()
{
    gWindowW = gWidth;
    gWindowH = gHeight;
    if (gOpenGL) X11WindowSize(XDisplay(), XWindowId(), gWindowW, gWindowH);
}

// Window pixels to frame pixels, through the scaled frame rectangle.
void ToFrame(int windowX, int windowY, int& x, int& y)
{
    int frameX, frameY, frameW, frameH;
    FrameRect(frameX, frameY, frameW, frameH);
    x = frameW > 0 ? int((windowX - frameX) * float(gWidth) / frameW) : windowX;
    y = frameH > 0 ? int((windowY - frameY) * float(gHeight) / frameH) : windowY;
}

class TReceiver : public IEventReceiver {
public:
    bool OnEvent(const SEvent& event) override
    {
        TWindowEvent out;
        switch (event.EventType) {
        case EET_KEY_INPUT_EVENT:
            out.m_Kind = event.KeyInput.PressedDown ? TWindowEvent::KEYDOWN : TWindowEvent::KEYUP;
            out.m_Code = int(event.KeyInput.Key);
            PostWindowEvent(out);
            // X11 gives the Delete key the character 127; it types nothing.
            if (event.KeyInput.PressedDown && event.KeyInput.Char && event.KeyInput.Char != 127) {
                out.m_Kind = TWindowEvent::CHARACTER;
                out.m_Code = int(event.KeyInput.Char);
                PostWindowEvent(out);
            }
            return true;
        case EET_MOUSE_INPUT_EVENT: {
            ToFrame(event.MouseInput.X, event.MouseInput.Y, out.m_X, out.m_Y);
            switch (event.MouseInput.Event) {
            case EMIE_MOUSE_MOVED: out.m_Kind = TWindowEvent::MOUSEMOVE; break;
            case EMIE_LMOUSE_PRESSED_DOWN: out.m_Kind = TWindowEvent::MOUSEDOWN; out.m_Code = MOUSE_LEFT; break;
            case EMIE_RMOUSE_PRESSED_DOWN: out.m_Kind = TWindowEvent::MOUSEDOWN; out.m_Code = MOUSE_RIGHT; break;
            case EMIE_MMOUSE_PRESSED_DOWN: out.m_Kind = TWindowEvent::MOUSEDOWN; out.m_Code = MOUSE_MIDDLE; break;
            case EMIE_LMOUSE_LEFT_UP: out.m_Kind = TWindowEvent::MOUSEUP; out.m_Code = MOUSE_LEFT; break;
            case EMIE_RMOUSE_LEFT_UP: out.m_Kind = TWindowEvent::MOUSEUP; out.m_Code = MOUSE_RIGHT; break;
            case EMIE_MMOUSE_LEFT_UP: out.m_Kind = TWindowEvent::MOUSEUP; out.m_Code = MOUSE_MIDDLE; break;
            case EMIE_MOUSE_WHEEL:
                out.m_Kind = TWindowEvent::MOUSEWHEEL;
                out.m_Wheel = event.MouseInput.Wheel;
                break;
            default: return true;
            }
            PostWindowEvent(out);
            return true;
        }
        case EET_JOYSTICK_INPUT_EVENT:
            out.m_Kind = TWindowEvent::JOYSTICK;
            out.m_Port = int(event.JoystickEvent.Joystick);
            for (int axis = 0; axis < kJoyAxes && axis < SEvent::SJoystickEvent::NUMBER_OF_AXES; ++axis)
                out.m_Axes[axis] = event.JoystickEvent.Axis[axis] / 32767.0f;
            out.m_Buttons = event.JoystickEvent.ButtonStates;
            PostWindowEvent(out);
            return true;
        default: return false;
        }
    }
};

TReceiver gReceiver;

void SetCaption()
{
    if (!gDevice) return;
    std::wstring caption;
    for (size_t at = 0; at < gTitle.size();) caption.push_back(wchar_t(NextCodePoint(gTitle, at)));
    gDevice->setWindowCaption(caption.c_str());
}

void ApplyFullScreen()
{
    if (!gOpenGL) return;
    X11SetFullScreen(XDisplay(), XWindowId(), gFullScreen, gWidth, gHeight);
    // Let the window manager answer before the next frame is laid out.
    gDevice->run();
    ReadWindowSize();
}

// Mesa's software rasteriser starts a thread for every core; a frame of the game's window keeps no more than
// four of them busy, and waking the rest for every frame costs more than they draw. A count the user set holds.
void LimitSoftwareRasterThreads()
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, 4u)).c_str(), 0);
}

IrrlichtDevice* OpenDevice(int width, int height, bool openGL)
{
    if (openGL) LimitSoftwareRasterThreads();
    SIrrlichtCreationParameters params;
    params.DriverType = openGL ? video::EDT_OPENGL : video::EDT_NULL;
    params.WindowSize = core::dimension2du(u32(width), u32(height));
    params.Bits = 32;
    params.Fullscreen = false;
    params.Vsync = false;
    params.Doublebuffer = true;
    params.Stencilbuffer = false;
    params.LoggingLevel = ELL_WARNING;
    params.EventReceiver = openGL ? &gReceiver : nullptr;
    IrrlichtDevice* device = createDeviceEx(params);
    return device;
}

} // namespace

void SetGraphicsDriver(int driver) { gDriver = driver; }

int GraphicsDriver()
{
    if (gDriver < 0) {
        const char* display = std::getenv("DISPLAY");
        gDriver = display && *display ? GRAPHICS_OPENGL : GRAPHICS_NULL;
    }
    return gDriver;
}

void AppTitle(const std::string& title)
{
    gTitle = title;
    SetCaption();
}

bool Graphics(int width, int height, bool fullScreen)
{
    if (width <= 0 || height <= 0) return false;
    if (fullScreen && gFullScreenRefused) {
        WriteLog("The display refused full screen", LOG_ERROR);
        return false;
    }
    bool openGL = GraphicsDriver() == GRAPHICS_OPENGL;
    if (gDevice && gWidth == width && gHeight == height && gOpenGL == openGL) {
        if (gFullScreen != fullScreen) {
            End2D();
            gFullScreen = fullScreen;
            ApplyFullScreen();
            Draw2DAfterFlip();
        }
        return true;
    }
    CloseGraphics();
    // The GL driver's buffers of each frame come and go at the top of the heap; handing that memory back
    // to the system after every frame makes the next frame fault it in again.
    static const bool heapKept = mallopt(M_TRIM_THRESHOLD, kKeptHeapTop) == 1;
    (void)heapKept;
    gDevice = OpenDevice(width, height, openGL);
    if (!gDevice) {
        WriteLog("The graphics window could not be opened", LOG_ERROR);
        return false;
    }
    gOpenGL = openGL;
    gWidth = width;
    gHeight = height;
    gFullScreen = fullScreen;
    gTerminate = 0;
    gWasMaximised = false;
    gMaximisedRise = 0;
    gFlips = 0;
    gSwapInterval = -1;
    gWindowWasActive = false;
    ++gGeneration;
    if (gOpenGL) {
        glewExperimental = GL_TRUE;
        GLenum status = glewInit();
        if (status != GLEW_OK) WriteLog(std::string("GLEW: ") + (const char*)glewGetErrorString(status), LOG_ERROR);
        gDevice->setResizable(true);
        // Joystick events come only from joysticks activated once the window is open.
        core::array<SJoystickInfo> joysticks;
        gDevice->activateJoysticks(joysticks);
    }
    SetCaption();
    ReadWindowSize();
    if (gFullScreen) ApplyFullScreen();
    Draw2DOpened(width, height);
    gDevice->getVideoDriver()->beginScene(false, false);
    return true;
}

void CloseGraphics()
{
    if (!gDevice) return;
    Draw2DClosing();
    gDevice->getVideoDriver()->endScene();
    gDevice->closeDevice();
    gDevice->run();
    gDevice->drop();
    gDevice = nullptr;
    gOpenGL = false;
    // Textures of the old context are gone; images make theirs again from their pixmaps.
    ++gGeneration;
    gWidth = gHeight = 0;
}

bool GraphicsOpen() { return gDevice != nullptr; }
int GraphicsWidth() { return gWidth; }
int GraphicsHeight() { return gHeight; }
bool GraphicsFullScreen() { return gFullScreen; }

std::vector<TGraphicsMode> GraphicsModes()
{
    std::vector<TGraphicsMode> modes;
    if (gDevice && gOpenGL) {
        video::IVideoModeList* list = gDevice->getVideoModeList();
        for (s32 i = 0; list && i < list->getVideoModeCount(); ++i) {
            core::dimension2du size = list->getVideoModeResolution(i);
            modes.push_back({int(size.Width), int(size.Height), list->getVideoModeDepth(i)});
        }
    }
    // The frame is drawn at any size in a window, and full screen scales it to the desktop, so the usual
    // sizes that fit the desktop are usable too; the null back-end's display offers them all.
    int desktopW = 0, desktopH = 0;
    if (gDevice && gOpenGL) DesktopSize(desktopW, desktopH);
    for (const auto& [width, height] :
         {std::pair{800, 600}, {1024, 768}, {1280, 720}, {1280, 1024}, {1440, 900}, {1920, 1080}}) {
        if (gDevice && !gOpenGL)
            modes.push_back({width, height, 32});
        else if (width <= desktopW && height <= desktopH)
            modes.push_back({width, height, 32});
    }
    std::stable_sort(modes.begin(), modes.end(), [](const TGraphicsMode& a, const TGraphicsMode& b) {
        return a.m_Width != b.m_Width ? a.m_Width < b.m_Width : a.m_Height < b.m_Height;
    });
    if (modes.empty()) {
        int width, height;
        DesktopSize(width, height);
        if (width > 0) modes.push_back({width, height, 32});
    }
    return modes;
}

void DesktopSize(int& width, int& height)
{
    X11DesktopSize(XDisplay(), width, height);
    if (width == 0 && gDevice && !gOpenGL) {
        width = gWidth;
        height = gHeight;
    }
}

void PollSystem()
{
    if (!gDevice) return;
    if (!gDevice->run()) gTerminate = 1;
    if (!gOpenGL) return;
    ReadWindowSize();
    bool maximised = X11IsMaximised(XDisplay(), XWindowId());
    if (maximised && !gWasMaximised) gMaximisedRise = 1;
    gWasMaximised = maximised;
}

int AppTerminate() { return gTerminate; }

void PostCloseRequest() { gTerminate = 1; }

int AppSuspended()
{
    if (!gDevice || !gOpenGL) return 0;
    // A window suspends when it loses the focus it had: one that never had it (a display without a window
    // manager gives none) is not suspended.
    if (gDevice->isWindowActive()) {
        gWindowWasActive = true;
        return 0;
    }
    return gWindowWasActive ? 1 : 0;
}

int AppMaximised()
{
    int rise = gMaximisedRise;
    gMaximisedRise = 0;
    return rise;
}

void ShowMouse()
{
    if (gDevice && gOpenGL) gDevice->getCursorControl()->setVisible(true);
}

void HideMouse()
{
    if (gDevice && gOpenGL) gDevice->getCursorControl()->setVisible(false);
}

void MoveMouse(int x, int y)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::MOUSEMOVE;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
    if (!gDevice || !gOpenGL) return;
    int frameX, frameY, frameW, frameH;
    FrameRect(frameX, frameY, frameW, frameH);
    gDevice->getCursorControl()->setPosition(s32(frameX + x * float(frameW) / gWidth),
                                             s32(frameY + y * float(frameH) / gHeight));
}

void Flip(int sync)
{
    if (!gDevice) return;
    Draw2DBeforeFlip();
    if (gOpenGL && sync >= 0 && sync != gSwapInterval) {
        gSwapInterval = sync;
        X11SetSwapInterval(XDisplay(), XWindowId(), sync);
    }
    video::IVideoDriver* driver = gDevice->getVideoDriver();
    driver->endScene();
    // Where the swap interval is not honoured (software GL, a virtual X server) the frame is waited out here.
    if (sync == 1 && gFrameWait) {
        const auto frame = std::chrono::microseconds(1000000 / 60);
        const auto now = std::chrono::steady_clock::now();
        if (now - gLastFlip < frame) std::this_thread::sleep_for(frame - (now - gLastFlip));
        gLastFlip = std::chrono::steady_clock::now();
    }
    driver->beginScene(false, false);
    ++gFlips;
    Draw2DAfterFlip();
}

long long FlipCount() { return gFlips; }

void SetFrameWait(bool on) { gFrameWait = on; }

void SetFullScreenRefused(bool refused) { gFullScreenRefused = refused; }

irr::IrrlichtDevice* GraphicsDevice() { return gDevice; }
int GraphicsGeneration() { return gGeneration; }

irr::video::ITexture* CreateDeviceTexture(const TPixmap& pixmap, bool mipmapped)
{
    static long long textureCount = 0;
    if (!gDevice || pixmap.Width() == 0 || pixmap.Height() == 0) return nullptr;
    video::IVideoDriver* driver = gDevice->getVideoDriver();
    // The null driver's textures keep neither pixels nor a size, so it is handed one pixel rather than all.
    const bool held = driver->getDriverType() != video::EDT_NULL;
    const u32 width = held ? u32(pixmap.Width()) : 1, height = held ? u32(pixmap.Height()) : 1;
    // The library's 32-bit format holds each pixel as one little-endian ARGB word: blue first in memory.
    std::vector<u8> bgra(size_t(width) * height * 4);
    const uint8_t* in = pixmap.Pixels();
    for (size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i + 0] = in[i + 2];
        bgra[i + 1] = in[i + 1];
        bgra[i + 2] = in[i + 0];
        bgra[i + 3] = in[i + 3];
    }
    video::IImage* image =
        driver->createImageFromData(video::ECF_A8R8G8B8, core::dimension2du(width, height), bgra.data(), true, false);
    if (!image) return nullptr;
    bool hadMipMaps = driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipmapped);
    std::string name = "korvane-pixmap-" + std::to_string(++textureCount);
    video::ITexture* texture = driver->addTexture(name.c_str(), image);
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, hadMipMaps);
    image->drop();
    return texture;
}

void FrameRect(int& x, int& y, int& width, int& height)
{
    if (!gOpenGL || gWindowW <= 0 || gWindowH <= 0 || (gWindowW == gWidth && gWindowH == gHeight)) {
        x = y = 0;
        width = gWidth;
        height = gHeight;
        return;
    }
    float scale = std::min(gWindowW / float(gWidth), gWindowH / float(gHeight));
    width = int(gWidth * scale + 0.5f);
    height = int(gHeight * scale + 0.5f);
    x = (gWindowW - width) / 2;
    y = (gWindowH - height) / 2;
}

bool GLActive() { return gDevice && gOpenGL; }

void WindowSize(int& width, int& height)
{
    width = gOpenGL ? gWindowW : gWidth;
    height = gOpenGL ? gWindowH : gHeight;
}
