// The 2D drawing layer: images made from pixmaps, the draw state (colour, alpha, blend, scale, rotation,
// origin, handle, viewport, font), rectangles, lines, ovals, text, clearing, and grabs of the frame. On the
// null back-end every call is recorded as a draw command that tests can read.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Pixmap.h"

// Blend modes. Solid (2) and alpha (3) are the two the game uses for nearly everything.
enum { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };
// Image flags: masked makes the mask colour transparent, filtered smooths scaled drawing.
enum { IMAGE_MASKED = 1, IMAGE_FILTERED = 2, IMAGE_MIPMAPPED = 4, IMAGE_DYNAMIC = 8, IMAGE_DEFAULT = -1 };

class TImage;
using TImagePtr = std::shared_ptr<TImage>;

// Where a frame of a small image sits in one of the textures that small images share (a page below 0: in
// none).
struct TAtlasSlot {
    int m_Page = -1;
    int m_X = 0, m_Y = 0;
};

// Images. Each frame keeps its pixmap, so textures can be made again on a new window.
class TImage {
public:
    ~TImage();
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Frames() const { return int(m_Pixmaps.size()); }
    int Flags() const { return m_Flags; }
    float HandleX() const { return m_HandleX; }
    float HandleY() const { return m_HandleY; }

private:
    friend struct TImageAccess;
    int m_Width = 0;
    int m_Height = 0;
    int m_Flags = 0;
    float m_HandleX = 0;
    float m_HandleY = 0;
    std::vector<TPixmapPtr> m_Pixmaps;
    std::vector<unsigned> m_Textures;
    std::vector<TAtlasSlot> m_Slots;
    std::vector<bool> m_Stale;
    int m_Generation = -1;
    long long m_Version = 0;     // rises whenever a frame's pixels are marked changed
    long long m_LayerStamp = -1; // the kept layer's frame that last drew it
};

// The colour that masked images make transparent; (255, 0, 32) in the game.
void SetMaskColour(int red, int green, int blue);
// The flags that IMAGE_DEFAULT stands for: masked and filtered until set.
void SetAutoImageFlags(int flags);

TImagePtr LoadImage(const std::string& path, int flags = IMAGE_DEFAULT);
TImagePtr LoadImage(const TPixmapPtr& pixmap, int flags = IMAGE_DEFAULT);
TImagePtr LoadImageFromBytes(const std::string& bytes, int flags = IMAGE_DEFAULT, const std::string& name = "");
// A strip cut into equal cells, row by row; count cells from first (count 0 takes all that fit).
TImagePtr LoadAnimImage(const TPixmapPtr& pixmap, int cellWidth, int cellHeight, int first, int count,
                        int flags = IMAGE_DEFAULT);
TImagePtr LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int first, int count,
                        int flags = IMAGE_DEFAULT);
int ImageWidth(const TImagePtr& image);
int ImageHeight(const TImagePtr& image);
int ImageFrames(const TImagePtr& image);
// The point of the image that lands on the drawing position (0, 0 is the top left).
void SetImageHandle(const TImagePtr& image, float x, float y);
void MidHandleImage(const TImagePtr& image);
// The frame's pixmap to read or change; UnlockImage makes the texture again from it.
TPixmapPtr LockImage(const TImagePtr& image, int frame = 0);
void UnlockImage(const TImagePtr& image, int frame = 0);

// Draw state.
void SetColour(int red, int green, int blue);
void GetColour(int& red, int& green, int& blue);
void SetClsColour(int red, int green, int blue);
void GetClsColour(int& red, int& green, int& blue);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(int blend);
int GetBlend();
void SetScale(float x, float y);
void GetScale(float& x, float& y);
// Degrees clockwise on the screen.
void SetRotation(float degrees);
float GetRotation();
// Added to every drawing position.
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
// The point of each rectangle, oval and text that lands on its drawing position.
void SetHandle(float x, float y);
void GetHandle(float& x, float& y);
// Drawing is clipped to this rectangle of the frame (the whole frame when the window opens).
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
// Null draws with the platform's default font.
void SetImageFont(const TImageFontPtr& font);
TImageFontPtr GetImageFont();
// The 2D coordinates that fill the frame; the frame's own size until set.
void SetVirtualResolution(float width, float height);
// Back to the state of a fresh window: white, alpha 1, solid blend, no scale, rotation, origin or handle,
// the whole frame as viewport, the default font.
void ResetDrawState();

// Drawing. Positions go through origin, handle, scale and rotation; colour and alpha tint everything.
void Cls();
void DrawRect(float x, float y, float width, float height);
void DrawRectLines(float x, float y, float width, float height);
void DrawLine(float x1, float y1, float x2, float y2);
void DrawOval(float x, float y, float width, float height);
void DrawImage(const TImagePtr& image, float x, float y, int frame = 0);
void DrawImageRect(const TImagePtr& image, float x, float y, float width, float height, int frame = 0);
// Part of a frame (sx, sy, sw, sh in its pixels) stretched to (x, y, width, height); a negative sw or sh
// mirrors it.
void DrawSubImageRect(const TImagePtr& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame = 0);
void DrawText(const std::string& text, float x, float y);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// Ends 2D drawing before the 3D scene draws into the frame (restoring the window library's GL state), and
// begins it again after. Drawing begins 2D by itself; these only mark where 3D work goes between.
void End2D();
void Begin2D();

// The whole frame drawn so far kept as one picture (a still 3D view behind a screen), and drawn again over
// the whole frame in a later frame in place of what made it. DrawKeptFrame is false, drawing nothing, when
// none is kept or the window or its frame has changed since.
void KeepFrame();
bool DrawKeptFrame();
void DropKeptFrame();

// The 2D drawn from here until the flip is kept as a picture of its own over the frame (drawn there in a few
// quads), and only the draws that differ from the last frame's (a draw, its state, an image's pixels) and
// those after them are drawn again. 3D drawing, a clear, a grab or a kept frame before the flip puts what is
// held on the frame and draws the rest of the frame directly. Nothing on the null back-end.
void BeginKeptLayer();
// Tests: how often the kept layer's picture has been drawn again.
long long KeptLayerRedraws();

// A rectangle of the frame drawn so far (the back buffer), in frame pixels, as a pixmap. The null back-end
// gives a black pixmap of that size.
TPixmapPtr GrabPixmap(int x, int y, int width, int height);
// The same rectangle read from the finished frame just before the next Flip shows it.
void GrabPixmapAtFlip(int x, int y, int width, int height, std::function<void(const TPixmapPtr&)> done);

// What was drawn, for tests: every call of this frame (since the last Flip) in order.
struct TDrawCommand {
    enum TKind { CLS, RECT, RECTLINES, LINE, OVAL, IMAGE, TEXT, GRAB };
    TKind m_Kind = RECT;
    float m_X = 0, m_Y = 0, m_W = 0, m_H = 0;  // for a line: from (x, y) to (w, h)
    int m_Red = 255, m_Green = 255, m_Blue = 255;
    float m_Alpha = 1;
    int m_Blend = SOLIDBLEND;
    float m_ScaleX = 1, m_ScaleY = 1, m_Rotation = 0;
    float m_OriginX = 0, m_OriginY = 0;
    int m_Viewport[4] = {0, 0, 0, 0};
    const TImage* m_Image = nullptr;
    int m_Frame = 0;
    std::string m_Text;
};
// Recording is on for the null back-end and off for OpenGL unless switched on.
void SetDrawRecording(bool on);
const std::vector<TDrawCommand>& DrawCommands();
// The commands of the frame shown by the last Flip.
const std::vector<TDrawCommand>& FlippedDrawCommands();
void ClearDrawCommands();
