// What the GUI kit's tests share: a fresh kit on the null back-end, the mouse driven through window events,
// frames of the GUI, and the queued events read back as (id, source name) pairs.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/GuiEvent.h"
#include "gui/GuiManager.h"
#include "gui/LayoutLoader.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

using TEventSeen = std::pair<int, std::string>;

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGraphicsDriver(GRAPHICS_NULL);
        ASSERT_TRUE(Graphics(800, 600, false));
        ResetInput();
        ResetDrawState();
        ResetGuiKit();
        ResetGuiLayouts();
        InitGuiLayoutModule();
        SetGuiRes(800, 600, 0);
    }
    void TearDown() override
    {
        ResetGuiKit();
        ResetGuiLayouts();
        ResetInput();
    }

    static void MoveTo(int x, int y)
    {
        TWindowEvent event;
        event.m_Kind = TWindowEvent::MOUSEMOVE;
        event.m_X = x;
        event.m_Y = y;
        PostWindowEvent(event);
    }
    static void Press(int x, int y) { Mouse(TWindowEvent::MOUSEDOWN, x, y); }
    static void Release(int x, int y) { Mouse(TWindowEvent::MOUSEUP, x, y); }
    static void Key(int code)
    {
        TWindowEvent event;
        event.m_Kind = TWindowEvent::KEYDOWN;
        event.m_Code = code;
        PostWindowEvent(event);
        event.m_Kind = TWindowEvent::KEYUP;
        PostWindowEvent(event);
    }
    // One frame of the game loop's GUI part.
    static void Frame()
    {
        ClearDrawCommands();
        RefreshGui();
    }
    // Every queued event, oldest first; the queue is left empty.
    static std::vector<TEventSeen> Drain(bool withMouseOver = false)
    {
        std::vector<TEventSeen> seen;
        while (int id = PollGuiEvent())
            if (withMouseOver || id != EVENT_MOUSEOVER) seen.emplace_back(id, GuiEventSourceName());
        return seen;
    }

private:
    static void Mouse(TWindowEvent::TKind kind, int x, int y)
    {
        TWindowEvent event;
        event.m_Kind = kind;
        event.m_Code = MOUSE_LEFT;
        event.m_X = x;
        event.m_Y = y;
        PostWindowEvent(event);
    }
};

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

// A picture of one colour saved as PNG under the folder, its folders made first.
inline void WriteSkinPicture(const std::string& path, int width, int height, int red, int green, int blue)
{
    CreateDir(ExtractDir(path));
    TPixmapPtr pixmap = CreatePixmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixmap->WritePixel(x, y, PixelARGB(red, green, blue));
    ASSERT_TRUE(SavePixmapPNG(*pixmap, path));
}

// A small skin: panel and button tiles, a gloss overlay and the four cursors, each of its own size.
inline void WriteTestSkin(const std::string& skin)
{
    WriteSkinPicture(skin + "/graphics/panel.png", 30, 30, 200, 200, 200);
    WriteSkinPicture(skin + "/graphics/button.png", 30, 30, 150, 150, 150);
    WriteSkinPicture(skin + "/graphics/design.png", 8, 8, 40, 40, 40);
    WriteSkinPicture(skin + "/graphics/cursors/normal.png", 11, 11, 0, 0, 0);
    WriteSkinPicture(skin + "/graphics/cursors/mouseover.png", 12, 12, 0, 0, 0);
    WriteSkinPicture(skin + "/graphics/cursors/mousedown.png", 13, 13, 0, 0, 0);
    WriteSkinPicture(skin + "/graphics/cursors/caret.png", 9, 18, 0, 0, 0);
}

inline void WriteTextFile(const std::string& path, const std::string& text)
{
    CreateDir(ExtractDir(path));
    ASSERT_TRUE(WriteFileBytes(path, text));
}

// The draw commands of the last frame that drew this image.
inline std::vector<TDrawCommand> DrawsOf(const TImagePtr& image)
{
    std::vector<TDrawCommand> draws;
    for (const TDrawCommand& command : DrawCommands())
        if (command.m_Kind == TDrawCommand::IMAGE && image && command.m_Image == image.get()) draws.push_back(command);
    return draws;
}
