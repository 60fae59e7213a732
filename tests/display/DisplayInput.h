// What the display tests that drive the real window share: mouse and key input posted as window events, main
// loop passes between them, clicks on gadgets, and frames grabbed to PNG under the build folder's screens folder.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "TestSupport.h"
#include "gui/Gadget.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "shell/Draw.h"
#include "shell/WindowHome.h"

inline void Mouse(TWindowEvent::TKind kind, int x, int y)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = MOUSE_LEFT;
    event.m_X = x;
    event.m_Y = y;
    PostWindowEvent(event);
}

inline void Key(TWindowEvent::TKind kind, int code)
{
    TWindowEvent event;
    event.m_Kind = kind;
    event.m_Code = code;
    PostWindowEvent(event);
}

inline void Passes(int n)
{
    for (int i = 0; i < n; ++i) ASSERT_TRUE(MainLoopPass());
}

// A press and release at the point, with frames in between so that both the GUI and a canvas see them.
inline void ClickAt(int x, int y)
{
    Mouse(TWindowEvent::MOUSEMOVE, x, y);
    Passes(2);
    Mouse(TWindowEvent::MOUSEDOWN, x, y);
    Passes(2);
    Mouse(TWindowEvent::MOUSEUP, x, y);
    Passes(3);
}

inline void Click(const vex_TGadgetPtr& gadget)
{
    ASSERT_NE(gadget, nullptr);
    ClickAt(gadget->AbsoluteX() + int(gadget->gW) / 2, gadget->AbsoluteY() + int(gadget->gH) / 2);
}

// The next frame the window shows, whoever draws it, written to screens/<name>.
inline void GrabAtFlip(const std::string& name)
{
    const std::string path = BinaryPath("screens/" + name);
    GrabPixmapAtFlip(0, 0, 800, 600, [path](const TPixmapPtr& pixmap) {
        if (pixmap) SavePixmapPNG(*pixmap, path, 5);
    });
}

// A frame drawn now, written to screens/<name> and read back.
inline TPixmapPtr Grab(const std::string& name)
{
    GrabAtFlip(name);
    RenderFrame(1);
    return LoadPixmap(BinaryPath("screens/" + name));
}

// Red, green and blue of a pixel; -1 each outside the picture.
inline std::array<int, 3> Pixel(const TPixmapPtr& pixmap, int x, int y)
{
    const uint8_t* p = pixmap ? pixmap->PixelPtr(x, y) : nullptr;
    return p ? std::array<int, 3>{p[0], p[1], p[2]} : std::array<int, 3>{-1, -1, -1};
}
