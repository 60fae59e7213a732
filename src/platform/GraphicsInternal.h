// What the window, the 2D layer and the fonts share inside the platform layer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Draw2D.h"

// True while an OpenGL window is open and its context current.
bool GLActive();
// The window's size in pixels (the frame's size on the null back-end).
void WindowSize(int& width, int& height);

// The 2D layer's part of the window's life.
void Draw2DOpened(int width, int height);
void Draw2DBeforeFlip();
void Draw2DAfterFlip();
void Draw2DClosing();

// A glyph of a font's atlas and where it sits against the pen.
struct TPlacedGlyph {
    float m_X = 0, m_Y = 0;  // top left against the text's top left
    int m_AtlasX = 0, m_AtlasY = 0, m_Width = 0, m_Height = 0;
};
// Lays the text out, adding missing glyphs to the font's atlas.
std::vector<TPlacedGlyph> LayoutText(TImageFont& font, const std::string& text);
// The atlas image (one frame) the placed glyphs refer to.
TImagePtr FontAtlas(TImageFont& font);
// The font used when none is set; null when no system font can be found.
TImageFontPtr DefaultImageFont();
// The next code point of UTF-8 text; a byte that does not start a valid sequence is taken as Latin-1.
uint32_t NextCodePoint(const std::string& text, size_t& at);
// Marks an image's frame as changed so its texture is made again before it is next drawn.
void MarkImageChanged(TImage& image, int frame);
// An image of one frame that shares the pixmap given (no mask, no copy), for the font atlases.
TImagePtr ImageSharingPixmap(const TPixmapPtr& pixmap, int flags);
