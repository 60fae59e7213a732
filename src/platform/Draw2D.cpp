// The 2D drawing layer over OpenGL, drawn into the window library's context between its frames. It saves the
// library's GL state when 2D drawing begins and puts it back when it ends, so the library's own cache of that
// state stays true. On the null back-end it records what it is asked to draw.
#include "platform/Draw2D.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "platform/GraphicsInternal.h"
#include "platform/Log.h"

struct TImageAccess {
    static TImage& Of(const TImagePtr& image) { return *image; }
    static TImagePtr Make(std::vector<TPixmapPtr> pixmaps, int width, int height, int flags)
    {
        auto image = std::make_shared<TImage>();
        image->m_Pixmaps = std::move(pixmaps);
        image->m_Width = width;
        image->m_Height = height;
        image->m_Flags = flags;
        return image;
    }
    static std::vector<TPixmapPtr>& Pixmaps(TImage& image) { return image.m_Pixmaps; }
    static void SetHandle(TImage& image, float x, float y)
    {
        image.m_HandleX = x;
        image.m_HandleY = y;
    }
    static void MarkChanged(TImage& image, int frame)
    {
        if (frame >= 0 && frame < int(image.m_Stale.size())) image.m_Stale[size_t(frame)] = true;
    }
    static unsigned Texture(TImage& image, int frame);
    static void Release(TImage& image);
};

namespace {

struct TDrawState {
    int m_Red = 255, m_Green = 255, m_Blue = 255;
    int m_ClsRed = 0, m_ClsGreen = 0, m_ClsBlue = 0;
    float m_Alpha = 1;
    int m_Blend = SOLIDBLEND;
    float m_ScaleX = 1, m_ScaleY = 1;
    float m_Rotation = 0;
    float m_OriginX = 0, m_OriginY = 0;
    float m_HandleX = 0, m_HandleY = 0;
    int m_Viewport[4] = {0, 0, 0, 0};
    TImageFontPtr m_Font;
    float m_VirtualWidth = 0, m_VirtualHeight = 0;
};

TDrawState gState;
int gMaskRed = 0, gMaskGreen = 0, gMaskBlue = 0;
int gAutoFlags = IMAGE_MASKED | IMAGE_FILTERED;

std::vector<TDrawCommand> gCommands;
std::vector<TDrawCommand> gFlipped;
bool gRecordingForced = false;

struct TGrabRequest {
    int m_X, m_Y, m_Width, m_Height;
    std::function<void(const TPixmapPtr&)> m_Done;
};
std::vector<TGrabRequest> gGrabRequests;

// GL state of the open 2D pass.
bool gIn2D = false;
int gAppliedBlend = -1;
bool gScissorDirty = true;
GLint gSavedProgram = 0, gSavedArrayBuffer = 0, gSavedElementBuffer = 0, gSavedActiveTexture = 0;

bool Recording() { return gRecordingForced || !GLActive(); }

void Record(TDrawCommand::TKind kind, float x, float y, float w, float h, const TImage* image = nullptr,
            int frame = 0, const std::string& text = "")
{
    if (!Recording()) return;
    // A headless run that never flips must not grow without end; tests read far fewer.
    const size_t kMaxCommands = 200000;
    if (gCommands.size() >= kMaxCommands) gCommands.clear();
    TDrawCommand command;
    command.m_Kind = kind;
    command.m_X = x;
    command.m_Y = y;
    command.m_W = w;
    command.m_H = h;
    command.m_Red = gState.m_Red;
    command.m_Green = gState.m_Green;
    command.m_Blue = gState.m_Blue;
    command.m_Alpha = gState.m_Alpha;
    command.m_Blend = gState.m_Blend;
    command.m_ScaleX = gState.m_ScaleX;
    command.m_ScaleY = gState.m_ScaleY;
    command.m_Rotation = gState.m_Rotation;
    command.m_OriginX = gState.m_OriginX;
    command.m_OriginY = gState.m_OriginY;
    std::copy(gState.m_Viewport, gState.m_Viewport + 4, command.m_Viewport);
    command.m_Image = image;
    command.m_Frame = frame;
    command.m_Text = text;
    gCommands.push_back(std::move(command));
}

float VirtualWidth() { return gState.m_VirtualWidth > 0 ? gState.m_VirtualWidth : float(GraphicsWidth()); }
float VirtualHeight() { return gState.m_VirtualHeight > 0 ? gState.m_VirtualHeight : float(GraphicsHeight()); }

// Maps the frame's 2D coordinates onto the window.
struct TWindowMap {
    float m_X, m_Y, m_ScaleX, m_ScaleY;
    int m_FrameX, m_FrameY, m_FrameW, m_FrameH, m_WindowW, m_WindowH;
};

TWindowMap CurrentMap()
{
    TWindowMap map;
    FrameRect(map.m_FrameX, map.m_FrameY, map.m_FrameW, map.m_FrameH);
    WindowSize(map.m_WindowW, map.m_WindowH);
    map.m_X = float(map.m_FrameX);
    map.m_Y = float(map.m_FrameY);
    map.m_ScaleX = map.m_FrameW / std::max(VirtualWidth(), 1.0f);
    map.m_ScaleY = map.m_FrameH / std::max(VirtualHeight(), 1.0f);
    return map;
}

void ApplyScissor()
{
    if (!gScissorDirty) return;
    gScissorDirty = false;
    TWindowMap map = CurrentMap();
    float left = map.m_X + gState.m_Viewport[0] * map.m_ScaleX;
    float top = map.m_Y + gState.m_Viewport[1] * map.m_ScaleY;
    float right = left + gState.m_Viewport[2] * map.m_ScaleX;
    float bottom = top + gState.m_Viewport[3] * map.m_ScaleY;
    // Never into the bars beside a scaled frame.
    left = std::max(left, float(map.m_FrameX));
    top = std::max(top, float(map.m_FrameY));
    right = std::min(right, float(map.m_FrameX + map.m_FrameW));
    bottom = std::min(bottom, float(map.m_FrameY + map.m_FrameH));
    int x = int(std::lround(left)), y = int(std::lround(top));
    int w = std::max(int(std::lround(right)) - x, 0), h = std::max(int(std::lround(bottom)) - y, 0);
    glScissor(x, map.m_WindowH - (y + h), w, h);
}

void ApplyBlend(int blend)
{
    if (blend == gAppliedBlend) return;
    gAppliedBlend = blend;
    glDisable(GL_ALPHA_TEST);
    switch (blend) {
    case MASKBLEND:
        glDisable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GEQUAL, 0.5f);
        break;
    case ALPHABLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case LIGHTBLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case SHADEBLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    default: glDisable(GL_BLEND); break;
    }
}

void Start2DPass()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glGetIntegerv(GL_CURRENT_PROGRAM, &gSavedProgram);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &gSavedArrayBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &gSavedElementBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &gSavedActiveTexture);
    if (glUseProgram) glUseProgram(0);
    if (glBindBuffer) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    for (GLint unit = std::min<GLint>(units, 8) - 1; unit >= 0; --unit) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glLoadIdentity();
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glLineWidth(1.0f);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);

    TWindowMap map = CurrentMap();
    glViewport(map.m_FrameX, map.m_WindowH - (map.m_FrameY + map.m_FrameH), map.m_FrameW, map.m_FrameH);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, VirtualWidth(), VirtualHeight(), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_SCISSOR_TEST);
    gScissorDirty = true;
    gAppliedBlend = -1;
    gIn2D = true;
}

void End2DPass()
{
    if (!gIn2D) return;
    gIn2D = false;
    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    for (GLint unit = std::min<GLint>(units, 8) - 1; unit >= 0; --unit) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glMatrixMode(GL_TEXTURE);
        glPopMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    if (glUseProgram) glUseProgram(GLuint(gSavedProgram));
    if (glBindBuffer) {
        glBindBuffer(GL_ARRAY_BUFFER, GLuint(gSavedArrayBuffer));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(gSavedElementBuffer));
    }
    glPopClientAttrib();
    glPopAttrib();
    glActiveTexture(GLenum(gSavedActiveTexture));
}

// Opens the 2D pass when needed; false on the null back-end.
bool Ready()
{
    if (!GLActive()) return false;
    if (!gIn2D) Start2DPass();
    ApplyScissor();
    ApplyBlend(gState.m_Blend);
    return true;
}

struct TTransform {
    float m_IX, m_IY, m_JX, m_JY, m_TX, m_TY;
    void Apply(float px, float py, float& x, float& y) const
    {
        x = px * m_IX + py * m_IY + m_TX;
        y = px * m_JX + py * m_JY + m_TY;
    }
};

TTransform CurrentTransform(float x, float y)
{
    double radians = gState.m_Rotation * M_PI / 180.0;
    float c = float(std::cos(radians)), s = float(std::sin(radians));
    return {c * gState.m_ScaleX, -s * gState.m_ScaleY, s * gState.m_ScaleX, c * gState.m_ScaleY,
            x + gState.m_OriginX, y + gState.m_OriginY};
}

void GLColour()
{
    float alpha = gState.m_Blend == SOLIDBLEND ? 1.0f : std::clamp(gState.m_Alpha, 0.0f, 1.0f);
    glColor4ub(GLubyte(gState.m_Red), GLubyte(gState.m_Green), GLubyte(gState.m_Blue), GLubyte(alpha * 255 + 0.5f));
}

void QuadVertices(const TTransform& t, float x0, float y0, float x1, float y1)
{
    float x, y;
    t.Apply(x0, y0, x, y);
    glVertex2f(x, y);
    t.Apply(x1, y0, x, y);
    glVertex2f(x, y);
    t.Apply(x1, y1, x, y);
    glVertex2f(x, y);
    t.Apply(x0, y1, x, y);
    glVertex2f(x, y);
}

void TexturedQuad(const TTransform& t, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                  float v1)
{
    float x, y;
    t.Apply(x0, y0, x, y);
    glTexCoord2f(u0, v0);
    glVertex2f(x, y);
    t.Apply(x1, y0, x, y);
    glTexCoord2f(u1, v0);
    glVertex2f(x, y);
    t.Apply(x1, y1, x, y);
    glTexCoord2f(u1, v1);
    glVertex2f(x, y);
    t.Apply(x0, y1, x, y);
    glTexCoord2f(u0, v1);
    glVertex2f(x, y);
}

int ClampByte(int value) { return std::clamp(value, 0, 255); }

TPixmapPtr MaskedCopy(const TPixmap& source, int flags)
{
    auto copy = source.Copy();
    if (flags & IMAGE_MASKED) {
        for (int y = 0; y < copy->Height(); ++y) {
            uint8_t* p = copy->PixelPtr(0, y);
            for (int x = 0; x < copy->Width(); ++x, p += 4)
                if (p[0] == gMaskRed && p[1] == gMaskGreen && p[2] == gMaskBlue) p[3] = 0;
        }
    }
    return copy;
}

int ResolveFlags(int flags) { return flags == IMAGE_DEFAULT ? gAutoFlags : flags; }

TPixmapPtr ReadFrame(int x, int y, int width, int height)
{
    auto pixmap = CreatePixmap(width, height);
    if (width <= 0 || height <= 0) return pixmap;
    TWindowMap map = CurrentMap();
    float scaleX = map.m_FrameW / float(std::max(GraphicsWidth(), 1));
    float scaleY = map.m_FrameH / float(std::max(GraphicsHeight(), 1));
    int windowX = map.m_FrameX + int(std::lround(x * scaleX));
    int windowY = map.m_FrameY + int(std::lround(y * scaleY));
    int windowW = std::max(int(std::lround(width * scaleX)), 1);
    int windowH = std::max(int(std::lround(height * scaleY)), 1);
    std::vector<uint8_t> rows(size_t(windowW) * windowH * 4, 0);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(windowX, map.m_WindowH - (windowY + windowH), windowW, windowH, GL_RGBA, GL_UNSIGNED_BYTE,
                 rows.data());
    // GL rows run bottom up; a scaled frame is sampled back to frame pixels.
    for (int row = 0; row < height; ++row) {
        int sourceRow = windowH - 1 - std::min(int(row * scaleY), windowH - 1);
        uint8_t* out = pixmap->PixelPtr(0, row);
        for (int column = 0; column < width; ++column) {
            int sourceColumn = std::min(int(column * scaleX), windowW - 1);
            const uint8_t* in = &rows[(size_t(sourceRow) * windowW + sourceColumn) * 4];
            out[column * 4 + 0] = in[0];
            out[column * 4 + 1] = in[1];
            out[column * 4 + 2] = in[2];
            out[column * 4 + 3] = 255;
        }
    }
    return pixmap;
}

void FillBlack(TPixmap& pixmap)
{
    for (int y = 0; y < pixmap.Height(); ++y)
        for (int x = 0; x < pixmap.Width(); ++x) pixmap.WritePixel(x, y, PixelARGB(0, 0, 0));
}

} // namespace

unsigned TImageAccess::Texture(TImage& image, int frame)
{
    if (image.m_Generation != GraphicsGeneration()) {
        image.m_Generation = GraphicsGeneration();
        image.m_Textures.assign(image.m_Pixmaps.size(), 0);
        image.m_Stale.assign(image.m_Pixmaps.size(), true);
    }
    if (frame < 0 || frame >= int(image.m_Pixmaps.size())) return 0;
    GLuint texture = image.m_Textures[size_t(frame)];
    if (!image.m_Stale[size_t(frame)]) return texture;
    const TPixmap& pixmap = *image.m_Pixmaps[size_t(frame)];
    if (!texture) glGenTextures(1, &texture);
    image.m_Textures[size_t(frame)] = texture;
    image.m_Stale[size_t(frame)] = false;
    glBindTexture(GL_TEXTURE_2D, texture);
    bool filtered = (image.m_Flags & IMAGE_FILTERED) != 0;
    bool mipmapped = (image.m_Flags & IMAGE_MIPMAPPED) != 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                              : (filtered ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixmap.Width(), pixmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixmap.Pixels());
    return texture;
}

void TImageAccess::Release(TImage& image)
{
    if (image.m_Generation == GraphicsGeneration() && GLActive()) {
        for (unsigned texture : image.m_Textures)
            if (texture) glDeleteTextures(1, &texture);
    }
    image.m_Textures.clear();
}

TImage::~TImage() { TImageAccess::Release(*this); }

void MarkImageChanged(TImage& image, int frame) { TImageAccess::MarkChanged(image, frame); }

TImagePtr ImageSharingPixmap(const TPixmapPtr& pixmap, int flags)
{
    return TImageAccess::Make({pixmap}, pixmap->Width(), pixmap->Height(), flags);
}

// Images.

void SetMaskColour(int red, int green, int blue)
{
    gMaskRed = ClampByte(red);
    gMaskGreen = ClampByte(green);
    gMaskBlue = ClampByte(blue);
}

void SetAutoImageFlags(int flags) { gAutoFlags = flags; }

TImagePtr LoadImage(const TPixmapPtr& pixmap, int flags)
{
    if (!pixmap || pixmap->Width() == 0 || pixmap->Height() == 0) return nullptr;
    flags = ResolveFlags(flags);
    return TImageAccess::Make({MaskedCopy(*pixmap, flags)}, pixmap->Width(), pixmap->Height(), flags);
}

TImagePtr LoadImage(const std::string& path, int flags) { return LoadImage(LoadPixmap(path), flags); }

TImagePtr LoadImageFromBytes(const std::string& bytes, int flags, const std::string& name)
{
    return LoadImage(LoadPixmapFromBytes(bytes, name), flags);
}

TImagePtr LoadAnimImage(const TPixmapPtr& pixmap, int cellWidth, int cellHeight, int first, int count, int flags)
{
    if (!pixmap || cellWidth <= 0 || cellHeight <= 0 || first < 0) return nullptr;
    int columns = pixmap->Width() / cellWidth, rows = pixmap->Height() / cellHeight;
    int cells = columns * rows;
    if (count <= 0) count = cells - first;
    if (count <= 0 || first + count > cells) {
        WriteLog("Image strip has too few cells: " + std::to_string(cells), LOG_ERROR);
        return nullptr;
    }
    flags = ResolveFlags(flags);
    auto masked = MaskedCopy(*pixmap, flags);
    std::vector<TPixmapPtr> frames;
    for (int cell = first; cell < first + count; ++cell)
        frames.push_back(masked->Window((cell % columns) * cellWidth, (cell / columns) * cellHeight, cellWidth,
                                        cellHeight));
    return TImageAccess::Make(std::move(frames), cellWidth, cellHeight, flags);
}

TImagePtr LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int first, int count, int flags)
{
    return LoadAnimImage(LoadPixmap(path), cellWidth, cellHeight, first, count, flags);
}

int ImageWidth(const TImagePtr& image) { return image ? image->Width() : 0; }
int ImageHeight(const TImagePtr& image) { return image ? image->Height() : 0; }
int ImageFrames(const TImagePtr& image) { return image ? image->Frames() : 0; }

void SetImageHandle(const TImagePtr& image, float x, float y)
{
    if (image) TImageAccess::SetHandle(*image, x, y);
}

void MidHandleImage(const TImagePtr& image)
{
    if (image) TImageAccess::SetHandle(*image, image->Width() / 2.0f, image->Height() / 2.0f);
}

TPixmapPtr LockImage(const TImagePtr& image, int frame)
{
    if (!image || frame < 0 || frame >= image->Frames()) return nullptr;
    return TImageAccess::Pixmaps(*image)[size_t(frame)];
}

void UnlockImage(const TImagePtr& image, int frame)
{
    if (image) TImageAccess::MarkChanged(*image, frame);
}

// Draw state.

void SetColour(int red, int green, int blue)
{
    gState.m_Red = ClampByte(red);
    gState.m_Green = ClampByte(green);
    gState.m_Blue = ClampByte(blue);
}

void GetColour(int& red, int& green, int& blue)
{
    red = gState.m_Red;
    green = gState.m_Green;
    blue = gState.m_Blue;
}

void SetClsColour(int red, int green, int blue)
{
    gState.m_ClsRed = ClampByte(red);
    gState.m_ClsGreen = ClampByte(green);
    gState.m_ClsBlue = ClampByte(blue);
}

void GetClsColour(int& red, int& green, int& blue)
{
    red = gState.m_ClsRed;
    green = gState.m_ClsGreen;
    blue = gState.m_ClsBlue;
}

void SetAlpha(float alpha) { gState.m_Alpha = alpha; }
float GetAlpha() { return gState.m_Alpha; }
void SetBlend(int blend) { gState.m_Blend = blend; }
int GetBlend() { return gState.m_Blend; }

void SetScale(float x, float y)
{
    gState.m_ScaleX = x;
    gState.m_ScaleY = y;
}

void GetScale(float& x, float& y)
{
    x = gState.m_ScaleX;
    y = gState.m_ScaleY;
}

void SetRotation(float degrees) { gState.m_Rotation = degrees; }
float GetRotation() { return gState.m_Rotation; }

void SetOrigin(float x, float y)
{
    gState.m_OriginX = x;
    gState.m_OriginY = y;
}

void GetOrigin(float& x, float& y)
{
    x = gState.m_OriginX;
    y = gState.m_OriginY;
}

void SetHandle(float x, float y)
{
    gState.m_HandleX = x;
    gState.m_HandleY = y;
}

void GetHandle(float& x, float& y)
{
    x = gState.m_HandleX;
    y = gState.m_HandleY;
}

void SetViewport(int x, int y, int width, int height)
{
    gState.m_Viewport[0] = x;
    gState.m_Viewport[1] = y;
    gState.m_Viewport[2] = std::max(width, 0);
    gState.m_Viewport[3] = std::max(height, 0);
    gScissorDirty = true;
}

void GetViewport(int& x, int& y, int& width, int& height)
{
    x = gState.m_Viewport[0];
    y = gState.m_Viewport[1];
    width = gState.m_Viewport[2];
    height = gState.m_Viewport[3];
}

void SetImageFont(const TImageFontPtr& font) { gState.m_Font = font; }
TImageFontPtr GetImageFont() { return gState.m_Font; }

void SetVirtualResolution(float width, float height)
{
    gState.m_VirtualWidth = width;
    gState.m_VirtualHeight = height;
    gScissorDirty = true;
    if (gIn2D) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, VirtualWidth(), VirtualHeight(), 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
    }
}

void ResetDrawState()
{
    gState = TDrawState();
    gState.m_Viewport[2] = GraphicsWidth();
    gState.m_Viewport[3] = GraphicsHeight();
    gScissorDirty = true;
}

// Drawing.

void Cls()
{
    Record(TDrawCommand::CLS, float(gState.m_Viewport[0]), float(gState.m_Viewport[1]), float(gState.m_Viewport[2]),
           float(gState.m_Viewport[3]));
    if (!Ready()) return;
    glClearColor(gState.m_ClsRed / 255.0f, gState.m_ClsGreen / 255.0f, gState.m_ClsBlue / 255.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
}

void DrawRect(float x, float y, float width, float height)
{
    Record(TDrawCommand::RECT, x, y, width, height);
    if (!Ready()) return;
    glDisable(GL_TEXTURE_2D);
    GLColour();
    glBegin(GL_QUADS);
    QuadVertices(CurrentTransform(x, y), -gState.m_HandleX, -gState.m_HandleY, width - gState.m_HandleX,
                 height - gState.m_HandleY);
    glEnd();
}

void DrawRectLines(float x, float y, float width, float height)
{
    Record(TDrawCommand::RECTLINES, x, y, width, height);
    if (!Ready()) return;
    glDisable(GL_TEXTURE_2D);
    GLColour();
    // Pixel centres, so a one-pixel outline covers the rectangle's edge pixels.
    TTransform t = CurrentTransform(x + 0.5f, y + 0.5f);
    float x0 = -gState.m_HandleX, y0 = -gState.m_HandleY;
    float x1 = width - 1 - gState.m_HandleX, y1 = height - 1 - gState.m_HandleY;
    glBegin(GL_LINE_LOOP);
    QuadVertices(t, x0, y0, x1, y1);
    glEnd();
}

void DrawLine(float x1, float y1, float x2, float y2)
{
    Record(TDrawCommand::LINE, x1, y1, x2, y2);
    if (!Ready()) return;
    glDisable(GL_TEXTURE_2D);
    GLColour();
    TTransform t = CurrentTransform(x1 + 0.5f, y1 + 0.5f);
    float ax, ay, bx, by;
    t.Apply(-gState.m_HandleX, -gState.m_HandleY, ax, ay);
    t.Apply(x2 - x1 - gState.m_HandleX, y2 - y1 - gState.m_HandleY, bx, by);
    glBegin(GL_LINES);
    glVertex2f(ax, ay);
    glVertex2f(bx, by);
    glEnd();
}

void DrawOval(float x, float y, float width, float height)
{
    Record(TDrawCommand::OVAL, x, y, width, height);
    if (!Ready()) return;
    glDisable(GL_TEXTURE_2D);
    GLColour();
    TTransform t = CurrentTransform(x, y);
    float radiusX = width / 2, radiusY = height / 2;
    float centreX = radiusX - gState.m_HandleX, centreY = radiusY - gState.m_HandleY;
    int segments = std::clamp(int(std::fabs(radiusX) + std::fabs(radiusY)), 12, 128);
    glBegin(GL_TRIANGLE_FAN);
    float px, py;
    t.Apply(centreX, centreY, px, py);
    glVertex2f(px, py);
    for (int i = 0; i <= segments; ++i) {
        double angle = 2 * M_PI * i / segments;
        t.Apply(centreX + radiusX * float(std::cos(angle)), centreY + radiusY * float(std::sin(angle)), px, py);
        glVertex2f(px, py);
    }
    glEnd();
}

void DrawSubImageRect(const TImagePtr& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame)
{
    if (!image || frame < 0 || frame >= image->Frames() || sw == 0 || sh == 0) return;
    Record(TDrawCommand::IMAGE, x, y, width, height, image.get(), frame);
    if (!Ready()) return;
    TImage& access = TImageAccess::Of(image);
    unsigned texture = TImageAccess::Texture(access, frame);
    if (!texture) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLColour();
    float textureW = float(image->Width()), textureH = float(image->Height());
    float u0 = sx / textureW, u1 = (sx + std::fabs(sw)) / textureW;
    float v0 = sy / textureH, v1 = (sy + std::fabs(sh)) / textureH;
    if (sw < 0) std::swap(u0, u1);
    if (sh < 0) std::swap(v0, v1);
    float handleX = image->HandleX() * width / std::fabs(sw), handleY = image->HandleY() * height / std::fabs(sh);
    glBegin(GL_QUADS);
    TexturedQuad(CurrentTransform(x, y), -handleX, -handleY, width - handleX, height - handleY, u0, v0, u1, v1);
    glEnd();
}

void DrawImageRect(const TImagePtr& image, float x, float y, float width, float height, int frame)
{
    if (!image) return;
    DrawSubImageRect(image, x, y, width, height, 0, 0, float(image->Width()), float(image->Height()), frame);
}

void DrawImage(const TImagePtr& image, float x, float y, int frame)
{
    if (!image) return;
    DrawSubImageRect(image, x, y, float(image->Width()), float(image->Height()), 0, 0, float(image->Width()),
                     float(image->Height()), frame);
}

void DrawText(const std::string& text, float x, float y)
{
    TImageFontPtr font = gState.m_Font ? gState.m_Font : DefaultImageFont();
    Record(TDrawCommand::TEXT, x, y, font ? float(FontTextWidth(*font, text)) : 0, font ? float(FontHeight(*font)) : 0,
           nullptr, 0, text);
    if (!font || text.empty() || !Ready()) return;
    std::vector<TPlacedGlyph> glyphs = LayoutText(*font, text);
    TImagePtr atlas = FontAtlas(*font);
    unsigned texture = TImageAccess::Texture(TImageAccess::Of(atlas), 0);
    if (!texture) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLColour();
    TTransform t = CurrentTransform(x, y);
    float atlasW = float(atlas->Width()), atlasH = float(atlas->Height());
    glBegin(GL_QUADS);
    for (const TPlacedGlyph& glyph : glyphs) {
        float x0 = glyph.m_X - gState.m_HandleX, y0 = glyph.m_Y - gState.m_HandleY;
        TexturedQuad(t, x0, y0, x0 + glyph.m_Width, y0 + glyph.m_Height, glyph.m_AtlasX / atlasW,
                     glyph.m_AtlasY / atlasH, (glyph.m_AtlasX + glyph.m_Width) / atlasW,
                     (glyph.m_AtlasY + glyph.m_Height) / atlasH);
    }
    glEnd();
}

int TextWidth(const std::string& text)
{
    TImageFontPtr font = gState.m_Font ? gState.m_Font : DefaultImageFont();
    return font ? FontTextWidth(*font, text) : 0;
}

int TextHeight(const std::string&)
{
    TImageFontPtr font = gState.m_Font ? gState.m_Font : DefaultImageFont();
    return font ? FontHeight(*font) : 0;
}

void End2D()
{
    if (GLActive()) End2DPass();
}

void Begin2D()
{
    if (GLActive() && !gIn2D) Start2DPass();
}

TPixmapPtr GrabPixmap(int x, int y, int width, int height)
{
    Record(TDrawCommand::GRAB, float(x), float(y), float(width), float(height));
    if (!GLActive()) {
        auto pixmap = CreatePixmap(width, height);
        FillBlack(*pixmap);
        return pixmap;
    }
    return ReadFrame(x, y, width, height);
}

void GrabPixmapAtFlip(int x, int y, int width, int height, std::function<void(const TPixmapPtr&)> done)
{
    gGrabRequests.push_back({x, y, width, height, std::move(done)});
}

void SetDrawRecording(bool on) { gRecordingForced = on; }
const std::vector<TDrawCommand>& DrawCommands() { return gCommands; }
const std::vector<TDrawCommand>& FlippedDrawCommands() { return gFlipped; }

void ClearDrawCommands()
{
    gCommands.clear();
    gFlipped.clear();
}

// The window's side.

namespace {

// A frame scaled to fit leaves bars beside it; they are cleared as each frame begins, before anything of it
// is drawn.
void ClearBars()
{
    int frameX, frameY, frameW, frameH, windowW, windowH;
    FrameRect(frameX, frameY, frameW, frameH);
    WindowSize(windowW, windowH);
    if (!GLActive() || (frameX == 0 && frameY == 0 && frameW == windowW && frameH == windowH)) return;
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_VIEWPORT_BIT);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowW, windowH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
}

} // namespace

void Draw2DOpened(int, int)
{
    gIn2D = false;
    ResetDrawState();
    ClearBars();
}

void Draw2DBeforeFlip()
{
    std::vector<TGrabRequest> requests;
    requests.swap(gGrabRequests);
    for (TGrabRequest& request : requests)
        if (request.m_Done) request.m_Done(GrabPixmap(request.m_X, request.m_Y, request.m_Width, request.m_Height));
    End2D();
    gFlipped.swap(gCommands);
    gCommands.clear();
}

void Draw2DAfterFlip()
{
    gScissorDirty = true;
    ClearBars();
}

void Draw2DClosing()
{
    End2D();
    gIn2D = false;
}
