// The 2D drawing layer over OpenGL, drawn into the window library's context between its frames. It saves the
// library's GL state when 2D drawing begins and puts it back when it ends, so the library's own cache of that
// state stays true. On the null back-end it records what it is asked to draw.
#include "platform/Draw2D.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Graphics.h"
#include "platform/GraphicsInternal.h"
#include "platform/Log.h"

// The drawing code reaches an image's pixmaps, version, stale marks and textures through these
// functions. Pixels and textures are tied together by the stale marks: MarkChanged sets one for a
// frame, and Texture uploads that frame again the next time it is drawn.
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
    static void MarkChanged(TImage& image, int frame);
    // Goes up with each MarkChanged. The kept layer compares it, since the same image pointer says
    // nothing about whether the pixels are still the same.
    static long long Version(const TImage& image) { return image.m_Version; }
    // Notes the layer frame in which the image was last taken, so MarkChanged can tell whether a
    // draw of it may still be waiting.
    static void Stamp(TImage& image, long long stamp) { image.m_LayerStamp = stamp; }
    // The return type is named with struct because it is defined further down; a member function
    // may be declared with a type that is not yet complete.
    static struct TTextureRef Texture(TImage& image, int frame);
    static void Release(TImage& image);
};

// A frame's texture and where the frame's pixels lie in it: pixel (x, y) of the frame is texture
// coordinate ((m_X + x) / m_Width, (m_Y + y) / m_Height).
struct TTextureRef {
    unsigned m_Texture = 0;
    float m_X = 0, m_Y = 0, m_Width = 1, m_Height = 1;
    bool m_Shared = false;  // a shared page, with white texels for plain quads
};

namespace {

// The whole state is copied into each command the kept layer takes and put back when the command
// is replayed. A field added here that changes how something looks must also be compared in
// SameState, or the layer would go on showing an outdated picture.
struct TDrawState {
    int m_Red = 255, m_Green = 255, m_Blue = 255;
    int m_ClsRed = 0, m_ClsGreen = 0, m_ClsBlue = 0;
    float m_Alpha = 1;
    int m_Blend = SOLIDBLEND;
    float m_ScaleX = 1, m_ScaleY = 1;
    float m_Rotation = 0;
    float m_OriginX = 0, m_OriginY = 0;
    float m_HandleX = 0, m_HandleY = 0;
    // Left, top, width and height, in the same virtual units as the drawing coordinates. The
    // origin set by SetOrigin does not move it.
    int m_Viewport[4] = {0, 0, 0, 0};
    TImageFontPtr m_Font;
    // Zero or less means no virtual resolution: VirtualWidth and VirtualHeight then give the
    // graphics size.
    float m_VirtualWidth = 0, m_VirtualHeight = 0;
};

TDrawState gState;
int gMaskRed = 0, gMaskGreen = 0, gMaskBlue = 0;
// Stands in for IMAGE_DEFAULT when an image is loaded, see ResolveFlags. Changing it leaves the
// images already made as they are.
int gAutoFlags = IMAGE_MASKED | IMAGE_FILTERED;

// Commands recorded since the last flip; gFlipped holds those of the frame before it.
// Draw2DBeforeFlip swaps the two.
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
// The blend GL is set up for. It is -1 when that is unknown, which matches no blend asked for, so
// the next ApplyBlend sets everything again.
int gAppliedBlend = -1;
// Set when the viewport, the virtual resolution or the window may have changed. UpdateClip then
// works out the map and the clips once, however many draws follow.
bool gScissorDirty = true;
GLint gSavedProgram = 0, gSavedArrayBuffer = 0, gSavedElementBuffer = 0, gSavedActiveTexture = 0;

// The kept layer (BeginKeptLayer). A draw is taken as a command with the state it was asked in; at the flip
// the frame's commands are compared with the last frame's. The picture (premultiplied alpha, the window's
// size) holds the composition of a run of commands from a frame's first; a frame that begins with that run
// draws the picture and then its other commands directly.
struct TLayerCommand {
    TDrawCommand::TKind m_Kind = TDrawCommand::RECT;
    float m_Args[8] = {};
    int m_Frame = 0;
    TDrawState m_State;
    TImagePtr m_Image;
    long long m_Version = 0;
    float m_HandleX = 0, m_HandleY = 0;
    std::string m_Text;
};
struct TKeptLayer {
    bool m_Recording = false;
    bool m_Replaying = false;    // commands drawn from the lists are not taken again
    bool m_IntoPicture = false;  // drawing goes into the picture
    long long m_Stamp = 0;       // the frame being taken
    long long m_Redraws = 0;
    // m_Now is the frame being taken, m_Last the whole frame before it, and m_Shown the commands
    // composed in the picture. Their commands share ownership of the images they draw, so an image
    // stays alive until the lists let it go.
    std::vector<TLayerCommand> m_Now, m_Last, m_Shown;
    GLuint m_Framebuffer = 0, m_Texture = 0;
    int m_Generation = -1;
    // -1 until BeginKeptLayer has looked for the framebuffer functions, then 0 or 1. It also drops
    // to 0 when the framebuffer turns out incomplete.
    int m_Supported = -1;
    // The size the texture has storage for; 0 makes LayerPictureReady allocate it.
    int m_TextureW = 0, m_TextureH = 0;
    int m_Key[6] = {0, 0, 0, 0, 0, 0};  // frame rectangle and window size the picture was drawn for
    bool m_Valid = false;
    // Tiles of the window, row by row: untouched by the picture's draws, touched, or touched and of one
    // colour throughout (drawn as a plain quad of that colour, which costs the renderer less than texels).
    static constexpr int kTile = 16;
    enum { EMPTY = 0, TEXTURED = 1, PLAIN = 2 };
    int m_TilesX = 0, m_TilesY = 0;
    std::vector<unsigned char> m_Tiles;
    std::vector<uint32_t> m_TileColours;
};
// Holds images, so it goes with the pages, never at exit.
TKeptLayer& gLayer = *new TKeptLayer;
void FinishLayer();

} // namespace

void TImageAccess::MarkChanged(TImage& image, int frame)
{
    // The kept layer's draws of this frame still to be drawn show the pixels as they were when asked.
    if (gLayer.m_Recording && image.m_LayerStamp == gLayer.m_Stamp) FinishLayer();
    ++image.m_Version;
    // Before an image's first draw the list is empty and there is nothing to mark: Texture marks
    // all frames stale when it sets the lists up. A frame number outside the list still raises the
    // version.
    if (frame >= 0 && frame < int(image.m_Stale.size())) image.m_Stale[size_t(frame)] = true;
}

namespace {

// Quads drawn one after another with the same texture (or none), clip and blend go to GL as one draw: the
// software renderer pays for each draw far more than for its vertices. Anything that changes GL state
// draws what is held first, so the frame is drawn in the same order as asked.
struct TBatchVertex {
    float m_X, m_Y, m_U, m_V;
    GLubyte m_Colour[4];
};
// Images held in static objects go at exit, after this file's own statics: these two are never destroyed.
std::vector<TBatchVertex>& gBatch = *new std::vector<TBatchVertex>;
bool gBatchTextured = false;
GLuint gBatchTexture = 0;
bool gBatchShared = false;

// Small images share large textures (pages), so a screen's many small pictures and its texts go to GL in
// few draws. Each frame sits in its page with a one-texel border copied from its edges, so filtering at
// its edges reads what clamping its own texture would. A page is freed when its last image goes.
const int kPageSize = 2048;
const int kMaxShared = 512;  // the widest and tallest frame a page takes
const int kWhite = 4;        // a white block at each page's top left, for plain quads in the same draw
// Frames are placed from left to right on shelves, and a new shelf starts below the tallest frame
// of the one before. The place of a single freed frame is not used again; the page starts afresh
// once m_Live falls to 0.
struct TAtlasPage {
    GLuint m_Texture = 0;
    bool m_Filtered = false;
    // The first shelf starts to the right of the white block and is at least as high as it, so
    // neither this shelf nor the next can overwrite the block.
    int m_ShelfX = kWhite, m_ShelfY = 0, m_ShelfHeight = kWhite;
    int m_Live = 0;
};
std::vector<TAtlasPage>& gPages = *new std::vector<TAtlasPage>;
const int kOwnTexture = -2;  // the page of a frame that has left its page for a texture of its own
int gPagesGeneration = -1;

// Draws the held quads under the clip and blend GL has at this moment. Code that is about to
// change either, or to draw by other means, calls this first, or the held quads would come out
// with the wrong state or in the wrong order.
void FlushBatch()
{
    if (gBatch.empty()) return;
    // A solid draw into the kept layer's picture covers what is below whatever its texels' alpha: the
    // alpha written is the vertex colour's (1).
    const bool opaqueAlpha = gBatchTextured && gLayer.m_IntoPicture && gAppliedBlend == SOLIDBLEND;
    if (gBatchTextured) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, gBatchTexture);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, sizeof(TBatchVertex), &gBatch[0].m_U);
        if (opaqueAlpha) {
            // The combiner multiplies the texture's colour by the vertex colour as usual, but
            // takes alpha from the vertex alone. Without this, clear texels of a solid picture
            // would leave holes in the kept picture that the frame beneath shows through.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
            glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
            glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
            glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
            glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
            glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PRIMARY_COLOR);
            glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
        }
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(TBatchVertex), &gBatch[0].m_X);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(TBatchVertex), gBatch[0].m_Colour);
    glDrawArrays(GL_QUADS, 0, GLsizei(gBatch.size()));
    // Back to the mode Start2DPass chose, which the other textured draws count on.
    if (opaqueAlpha) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // The arrays are switched off again because their pointers lead into gBatch, whose storage can
    // move when it grows.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    gBatch.clear();
}

// On the null back-end draws are recorded without being asked for; with GL, after
// SetDrawRecording(true).
bool Recording() { return gRecordingForced || !GLActive(); }

void Record(TDrawCommand::TKind kind, float x, float y, float w, float h, const TImage* image = nullptr,
            int frame = 0, const std::string& text = "")
{
    // A replayed draw passes through the same drawing functions a second time. It was recorded
    // when it was first asked for, so it must not be recorded again.
    if (!Recording() || gLayer.m_Replaying) return;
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
    // The address alone is kept, so a recorded command does not hold its image alive.
    command.m_Image = image;
    command.m_Frame = frame;
    command.m_Text = text;
    gCommands.push_back(std::move(command));
}

// Width of the drawing coordinates. Start2DPass and SetVirtualResolution put it in the projection
// and CurrentMap in the window map; the two must agree, or clips would not match what is drawn.
float VirtualWidth() { return gState.m_VirtualWidth > 0 ? gState.m_VirtualWidth : float(GraphicsWidth()); }
float VirtualHeight() { return gState.m_VirtualHeight > 0 ? gState.m_VirtualHeight : float(GraphicsHeight()); }

// Maps the frame's 2D coordinates onto the window.
struct TWindowMap {
    float m_X, m_Y, m_ScaleX, m_ScaleY;
    int m_FrameX, m_FrameY, m_FrameW, m_FrameH, m_WindowW, m_WindowH;
};

// With a 1200 by 900 frame at x 200 in a 1600 by 900 window and a virtual size of 800 by 600, both
// scales are 1.5, and x 100 lands on window pixel 200 + 150 = 350. The lower limit of 1 keeps a
// graphics size of 0 from dividing by zero.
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

// A draw's extent in window pixels (top-down), from its vertices in frame coordinates.
struct TBounds {
    float m_Left = 0, m_Top = 0, m_Right = 0, m_Bottom = 0;
    bool m_Set = false;
    void Add(float x, float y)
    {
        // The first point sets all four sides. Growing from the initial zeros instead would
        // stretch the bounds to the window's corner.
        if (!m_Set) {
            m_Left = m_Right = x;
            m_Top = m_Bottom = y;
            m_Set = true;
            return;
        }
        m_Left = std::min(m_Left, x);
        m_Right = std::max(m_Right, x);
        m_Top = std::min(m_Top, y);
        m_Bottom = std::max(m_Bottom, y);
    }
};

struct TPixelRect {
    int m_X = 0, m_Y = 0, m_W = 0, m_H = 0;
    bool operator==(const TPixelRect&) const = default;
    // Every pixel whose centre lies within the bounds is inside.
    bool Holds(const TBounds& b) const
    {
        // Bounds without a point are held by no rectangle, so such a draw falls back to the exact
        // clip.
        return b.m_Set && b.m_Left >= float(m_X) && b.m_Right <= float(m_X + m_W) && b.m_Top >= float(m_Y) &&
               b.m_Bottom <= float(m_Y + m_H);
    }
};

// The viewport's clip in window pixels, the frame's own rectangle, and the clip GL holds now. A draw wholly
// inside the viewport's clip is drawn under whatever clip holds it, so a table's cells do not each change
// the scissor (every change costs the software renderer a flush of what it has batched).
TWindowMap gMap;
TPixelRect gWantClip, gFrameClip, gGLClip;
bool gGLClipKnown = false;

void UpdateClip()
{
    if (!gScissorDirty) return;
    gScissorDirty = false;
    gMap = CurrentMap();
    // The viewport is in virtual units: with a scale of 1.5 and the frame at x 200, a viewport
    // from 100 that is 400 wide runs from window pixel 350 to 950.
    float left = gMap.m_X + gState.m_Viewport[0] * gMap.m_ScaleX;
    float top = gMap.m_Y + gState.m_Viewport[1] * gMap.m_ScaleY;
    float right = left + gState.m_Viewport[2] * gMap.m_ScaleX;
    float bottom = top + gState.m_Viewport[3] * gMap.m_ScaleY;
    // Never into the bars beside a scaled frame.
    left = std::max(left, float(gMap.m_FrameX));
    top = std::max(top, float(gMap.m_FrameY));
    right = std::min(right, float(gMap.m_FrameX + gMap.m_FrameW));
    bottom = std::min(bottom, float(gMap.m_FrameY + gMap.m_FrameH));
    int x = int(std::lround(left)), y = int(std::lround(top));
    // The edges are rounded rather than the size, so viewports that meet at an edge also meet in
    // pixels, without a gap or an overlap: 10.4 to 20.6 becomes 10 to 21, a width of 11. A
    // viewport outside the frame would give a negative size, which glScissor refuses, so it
    // becomes 0.
    gWantClip = {x, y, std::max(int(std::lround(right)) - x, 0), std::max(int(std::lround(bottom)) - y, 0)};
    gFrameClip = {gMap.m_FrameX, gMap.m_FrameY, std::max(gMap.m_FrameW, 0), std::max(gMap.m_FrameH, 0)};
}

void SetGLClip(const TPixelRect& clip)
{
    if (gGLClipKnown && gGLClip == clip) return;
    // The held quads belong to the old clip, so they are drawn before it changes.
    FlushBatch();
    gGLClip = clip;
    gGLClipKnown = true;
    // GL counts from the window's bottom: in a window 900 high, a clip from 100 down to 300 starts
    // at 900 - 300 = 600.
    glScissor(clip.m_X, gMap.m_WindowH - (clip.m_Y + clip.m_H), clip.m_W, clip.m_H);
}

// Bounds in frame coordinates to window pixels.
TBounds ToWindow(const TBounds& b)
{
    TBounds out;
    out.Add(gMap.m_X + b.m_Left * gMap.m_ScaleX, gMap.m_Y + b.m_Top * gMap.m_ScaleY);
    out.Add(gMap.m_X + b.m_Right * gMap.m_ScaleX, gMap.m_Y + b.m_Bottom * gMap.m_ScaleY);
    return out;
}

// Marks the kept layer's tiles that a draw of the given window extent touches within its clip.
void MarkLayerTiles(const TBounds& window)
{
    const float left = std::max(window.m_Left, float(gWantClip.m_X));
    const float top = std::max(window.m_Top, float(gWantClip.m_Y));
    const float right = std::min(window.m_Right, float(gWantClip.m_X + gWantClip.m_W));
    const float bottom = std::min(window.m_Bottom, float(gWantClip.m_Y + gWantClip.m_H));
    // Nothing of the draw lies within the clip, so it touches no tile.
    if (right <= left || bottom <= top) return;
    const int tile = TKeptLayer::kTile;
    // A draw from x 20 to 40 marks tiles 1 and 2, which cover 16 to 47. An edge exactly on a
    // boundary marks the tile beyond it too; that is harmless, since ClassifyLayerTiles finds that
    // tile empty if nothing else was drawn there.
    const int x0 = std::max(int(std::floor(left)) / tile, 0), y0 = std::max(int(std::floor(top)) / tile, 0);
    const int x1 = std::min(int(std::ceil(right)) / tile, gLayer.m_TilesX - 1);
    const int y1 = std::min(int(std::ceil(bottom)) / tile, gLayer.m_TilesY - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            gLayer.m_Tiles[size_t(y) * size_t(gLayer.m_TilesX) + size_t(x)] = TKeptLayer::TEXTURED;
}

// The clip for a draw of the given extent (none: the viewport's exact clip, as a clear needs).
void ApplyScissor(const TBounds* bounds)
{
    UpdateClip();
    // Every draw with an extent leaves its mark here as it goes into the picture. A tile left
    // unmarked would be missing when DrawLayerPicture shows the picture. Cls has no extent and
    // marks its own tiles.
    if (gLayer.m_IntoPicture && bounds && bounds->m_Set) MarkLayerTiles(ToWindow(*bounds));
    if (bounds && bounds->m_Set) {
        const TBounds window = ToWindow(*bounds);
        if (gWantClip.Holds(window)) {
            // The clip is widened to the whole frame and not to this viewport, so that later draws
            // that fit inside their own viewports find it wide enough as well.
            if (!(gGLClipKnown && gGLClip.Holds(window))) SetGLClip(gFrameClip);
            return;
        }
    }
    // The draw crosses the viewport's edge or has no known extent, so GL has to cut it exactly.
    SetGLClip(gWantClip);
}

// Sets GL up for a blend mode, in one way for the window and in another for the kept picture.
// Whoever switches between the two, or changes the blending directly, must reset gAppliedBlend to
// -1, because the early return trusts it.
void ApplyBlend(int blend)
{
    if (blend == gAppliedBlend) return;
    FlushBatch();
    gAppliedBlend = blend;
    // MASKBLEND alone uses the alpha test; it is switched off here in case that was the mode
    // before.
    glDisable(GL_ALPHA_TEST);
    if (gLayer.m_IntoPicture) {
        // The picture holds premultiplied colour, so that it goes over the frame as its draws would have.
        switch (blend) {
        case ALPHABLEND:
            glEnable(GL_BLEND);
            // Colour is stored already multiplied by its alpha, and alpha adds up as coverage: a
            // half clear draw over another half clear one gives 0.5 + 0.5 * 0.5 = 0.75. With plain
            // glBlendFunc the alpha would be multiplied by itself and come out too low.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case LIGHTBLEND:
            glEnable(GL_BLEND);
            // Light adds colour but leaves the picture's alpha alone. When the picture is later
            // laid over the frame, that light is added without darkening what is beneath.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        // Solid draws replace what is there. MASKBLEND and SHADEBLEND do not get this far, because
        // LayerTakes turns them away.
        default: glDisable(GL_BLEND); break;
        }
        return;
    }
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
        // Multiplies the frame by the source colour: white leaves it as it is and black makes it
        // black. Alpha plays no part.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    default: glDisable(GL_BLEND); break;
    }
}

// Saves the GL state, sets a plain fixed-function state and maps the virtual coordinates onto the
// frame. Each call needs one End2DPass, since the attribute and matrix stacks pushed here are
// popped there; gIn2D keeps the two in pairs.
void Start2DPass()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // glPushAttrib does not save the current program, so it is read here and put back by hand,
    // together with the buffer bindings and the active texture unit.
    glGetIntegerv(GL_CURRENT_PROGRAM, &gSavedProgram);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &gSavedArrayBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &gSavedElementBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &gSavedActiveTexture);
    if (glUseProgram) glUseProgram(0);
    if (glBindBuffer) {
        // With a buffer bound, the addresses FlushBatch gives to the vertex pointer calls would be
        // taken as offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    // Counting down leaves unit 0 active, which the rest of the pass relies on. Texture matrices
    // are not covered by glPushAttrib and are pushed unit by unit; End2DPass must go through the
    // same number of units.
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
    glClientActiveTexture(GL_TEXTURE0);

    TWindowMap map = CurrentMap();
    glViewport(map.m_FrameX, map.m_WindowH - (map.m_FrameY + map.m_FrameH), map.m_FrameW, map.m_FrameH);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Top and bottom are given the other way round from GL's habit, so y grows downwards from the
    // frame's top left.
    glOrtho(0, VirtualWidth(), VirtualHeight(), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_SCISSOR_TEST);
    // GL's clip and blend are unknown at this point. Marking both as such makes the first draw set
    // them.
    gScissorDirty = true;
    gGLClipKnown = false;
    gAppliedBlend = -1;
    gIn2D = true;
}

void End2DPass()
{
    if (!gIn2D) return;
    // The held quads need the pass's matrices and state, so they are drawn before any of it is
    // undone.
    FlushBatch();
    gIn2D = false;
    glBindTexture(GL_TEXTURE_2D, 0);
    // The matrices are popped while the matrix mode is still under control here; glPopAttrib
    // further down brings back the mode that was set before the pass.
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

// A turn and scale followed by a shift. The vertices are computed with it on the processor and
// GL's model matrix stays the identity, so quads with different rotations and scales can share one
// batch.
struct TTransform {
    float m_IX, m_IY, m_JX, m_JY, m_TX, m_TY;
    void Apply(float px, float py, float& x, float& y) const
    {
        x = px * m_IX + py * m_IY + m_TX;
        y = px * m_JX + py * m_JY + m_TY;
    }
};

// Points are scaled, then turned, then shifted. With a scale of 2 and a rotation of 90, the point
// (10, 0) goes to 20 below the position, so positive angles turn clockwise on the screen. The
// origin is added last and is neither scaled nor turned. The handle is not in here: callers
// subtract it from their corners first.
TTransform CurrentTransform(float x, float y)
{
    double radians = gState.m_Rotation * M_PI / 180.0;
    float c = float(std::cos(radians)), s = float(std::sin(radians));
    return {c * gState.m_ScaleX, -s * gState.m_ScaleY, s * gState.m_ScaleX, c * gState.m_ScaleY,
            x + gState.m_OriginX, y + gState.m_OriginY};
}

// The extent of a quad's corners under a transform.
TBounds QuadBounds(const TTransform& t, float x0, float y0, float x1, float y1)
{
    TBounds b;
    float x, y;
    // All four corners count, because after a turn any of them can be the outermost.
    for (const auto& [px, py] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        t.Apply(px, py, x, y);
        b.Add(x, y);
    }
    return b;
}

// Bounds grown by a pixel each way, for lines, whose pixels lie around them.
TBounds Grown(TBounds b)
{
    b.m_Left -= 1;
    b.m_Top -= 1;
    b.m_Right += 1;
    b.m_Bottom += 1;
    return b;
}

// Opens the 2D pass when needed and clips for a draw of the given extent; false on the null back-end.
bool Ready(const TBounds* bounds = nullptr)
{
    if (!GLActive()) return false;
    // The pass has to be open before the clip and blend are applied, since opening it marks both
    // as unknown.
    if (!gIn2D) Start2DPass();
    ApplyScissor(bounds);
    ApplyBlend(gState.m_Blend);
    return true;
}

void BatchColour(GLubyte* colour)
{
    // Solid draws ignore the alpha that is set. For the others it is limited here, not in
    // SetAlpha, so GetAlpha gives back what was set. The half added below rounds: 0.5 becomes 128.
    float alpha = gState.m_Blend == SOLIDBLEND ? 1.0f : std::clamp(gState.m_Alpha, 0.0f, 1.0f);
    colour[0] = GLubyte(gState.m_Red);
    colour[1] = GLubyte(gState.m_Green);
    colour[2] = GLubyte(gState.m_Blue);
    colour[3] = GLubyte(alpha * 255 + 0.5f);
}

// A quad in the current colour, textured (texture not 0) or plain, after the clip and blend are applied.
void BatchQuad(GLuint texture, bool shared, const TTransform& t, float x0, float y0, float x1, float y1,
               float u0 = 0, float v0 = 0, float u1 = 0, float v1 = 0)
{
    if (!texture && !gBatch.empty() && gBatchShared) {
        // A plain quad within a shared page's draw takes the page's white texels: the same colour.
        texture = gBatchTexture;
        shared = true;
        // (4 / 2) / 2048 is the middle of the white block, so a filtered read takes in white
        // texels alone.
        u0 = u1 = v0 = v1 = (kWhite / 2.0f) / kPageSize;
    }
    const bool textured = texture != 0;
    // A page quad that follows plain quads still starts a new draw, because the plain ones already
    // held carry no white texel coordinates.
    if (!gBatch.empty() && (textured != gBatchTextured || texture != gBatchTexture)) FlushBatch();
    gBatchTextured = textured;
    gBatchTexture = texture;
    gBatchShared = shared;
    TBatchVertex vertex;
    BatchColour(vertex.m_Colour);
    // The corners go round the quad in order, as GL_QUADS expects. Texture coordinates stay with
    // their corner however the quad is turned.
    const float corners[4][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    for (const auto& corner : corners) {
        t.Apply(corner[0], corner[1], vertex.m_X, vertex.m_Y);
        vertex.m_U = corner[2];
        vertex.m_V = corner[3];
        gBatch.push_back(vertex);
    }
}

void GLColour()
{
    GLubyte colour[4];
    BatchColour(colour);
    glColor4ubv(colour);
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

int ClampByte(int value) { return std::clamp(value, 0, 255); }

// Works on a copy, so the caller's pixmap stays as it was. Exact matches of the mask colour lose
// their alpha and keep their colour bytes. The mask colour is read at this moment; setting another
// later does not change images already loaded.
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

// Takes frame pixels, in the units of GraphicsWidth and not the virtual resolution, and gives a
// pixmap of the size asked for whatever the window's scale. At a scale of 1.5 a grab 100 wide
// reads 150 window pixels, and its column 10 comes from column 15 of those.
TPixmapPtr ReadFrame(int x, int y, int width, int height)
{
    auto pixmap = CreatePixmap(width, height);
    if (width <= 0 || height <= 0) return pixmap;
    TWindowMap map = CurrentMap();
    float scaleX = map.m_FrameW / float(std::max(GraphicsWidth(), 1));
    float scaleY = map.m_FrameH / float(std::max(GraphicsHeight(), 1));
    int windowX = map.m_FrameX + int(std::lround(x * scaleX));
    int windowY = map.m_FrameY + int(std::lround(y * scaleY));
    // At least one pixel is read, so a small area of a frame scaled down still has something to
    // sample.
    int windowW = std::max(int(std::lround(width * scaleX)), 1);
    int windowH = std::max(int(std::lround(height * scaleY)), 1);
    std::vector<uint8_t> rows(size_t(windowW) * windowH * 4, 0);
    // Draws still waiting in the kept layer, and then in the batch, must reach the back buffer
    // before it is read. The layer comes first because its replay fills the batch.
    FinishLayer();
    FlushBatch();
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(windowX, map.m_WindowH - (windowY + windowH), windowW, windowH, GL_RGBA, GL_UNSIGNED_BYTE,
                 rows.data());
    // GL rows run bottom up; a scaled frame is sampled back to frame pixels.
    for (int row = 0; row < height; ++row) {
        // With 150 rows read, row 0 of the result is row 149 of the data. The limit keeps rounding
        // from stepping outside it.
        int sourceRow = windowH - 1 - std::min(int(row * scaleY), windowH - 1);
        uint8_t* out = pixmap->PixelPtr(0, row);
        for (int column = 0; column < width; ++column) {
            int sourceColumn = std::min(int(column * scaleX), windowW - 1);
            const uint8_t* in = &rows[(size_t(sourceRow) * windowW + sourceColumn) * 4];
            out[column * 4 + 0] = in[0];
            out[column * 4 + 1] = in[1];
            out[column * 4 + 2] = in[2];
            // The result is opaque whatever alpha the back buffer holds.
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

namespace {

// Gives the bound texture an empty RGBA picture of the given size, clamped at its edges, without mipmaps.
void AllocateClampedTexture(int width, int height, bool filtered)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    // GL's default minifying filter reads mipmaps, and a texture that lacks them counts as
    // incomplete and is not applied. These textures have one level, so the filter must be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_FALSE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// A place for a frame of width by height (with its border) in a page of the filtering given, or page -1.
TAtlasSlot PlaceInPage(int width, int height, bool filtered)
{
    // Texture names from an earlier graphics generation mean nothing in this one, so the pages are
    // forgotten without deleting their textures.
    if (gPagesGeneration != GraphicsGeneration()) {
        gPages.clear();
        gPagesGeneration = GraphicsGeneration();
    }
    // One border texel on each side: a frame of 30 by 20 takes a place of 32 by 22.
    const int w = width + 2, h = height + 2;
    for (size_t index = 0; index < gPages.size(); ++index) {
        TAtlasPage& page = gPages[index];
        if (!page.m_Texture || page.m_Filtered != filtered) continue;
        // The frame does not fit in what is left of the shelf, so the shelf is closed and the next
        // one starts below it. What was left of its width stays unused.
        if (page.m_ShelfX + w > kPageSize) {
            page.m_ShelfY += page.m_ShelfHeight;
            page.m_ShelfX = 0;
            page.m_ShelfHeight = 0;
        }
        if (page.m_ShelfY + h > kPageSize) continue;
        TAtlasSlot slot{int(index), page.m_ShelfX, page.m_ShelfY};
        page.m_ShelfX += w;
        page.m_ShelfHeight = std::max(page.m_ShelfHeight, h);
        ++page.m_Live;
        return slot;
    }
    // The entry of a freed page is used again before the list grows. Entries are not removed while
    // the generation lasts, because slots refer to their page by its index.
    size_t index = 0;
    while (index < gPages.size() && gPages[index].m_Texture) ++index;
    if (index == gPages.size()) gPages.emplace_back();
    TAtlasPage& page = gPages[index];
    page = TAtlasPage();
    page.m_Filtered = filtered;
    glGenTextures(1, &page.m_Texture);
    glBindTexture(GL_TEXTURE_2D, page.m_Texture);
    AllocateClampedTexture(kPageSize, kPageSize, filtered);
    const std::vector<GLubyte> white(size_t(kWhite) * kWhite * 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhite, kWhite, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    // The new page takes the frame at once: with its border it is at most 514 texels wide and
    // high, which fits beside the white block, so this goes one call deep.
    return PlaceInPage(width, height, filtered);
}

void FreeSlot(const TAtlasSlot& slot)
{
    // A negative page number means the frame has no place in a page, either not yet or not any
    // more.
    if (slot.m_Page < 0 || slot.m_Page >= int(gPages.size())) return;
    TAtlasPage& page = gPages[size_t(slot.m_Page)];
    // The texture goes with the last frame in it. The entry stays with texture 0, which
    // PlaceInPage takes as free.
    if (--page.m_Live > 0 || !page.m_Texture) return;
    glDeleteTextures(1, &page.m_Texture);
    page = TAtlasPage();
}

// The frame with a border of its edge texels, as its page holds it.
void UploadToPage(const TAtlasSlot& slot, const TPixmap& pixmap)
{
    const int width = pixmap.Width(), height = pixmap.Height(), w = width + 2, h = height + 2;
    std::vector<GLubyte> bordered(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows above and below the frame repeat its first and last: for a height of 20, y 0 reads
        // row 0 and y 21 reads row 19. The three copies below do the same for the left and right
        // edges, with the row itself between them.
        const uint8_t* row = pixmap.PixelPtr(0, std::clamp(y - 1, 0, height - 1));
        GLubyte* out = &bordered[size_t(y) * w * 4];
        std::copy(row, row + 4, out);
        std::copy(row, row + size_t(width) * 4, out + 4);
        std::copy(row + size_t(width - 1) * 4, row + size_t(width) * 4, out + size_t(w - 1) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, gPages[size_t(slot.m_Page)].m_Texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.m_X, slot.m_Y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bordered.data());
}

} // namespace

// Gives the texture to draw a frame with, uploading its pixels first when they are stale. Small
// frames without mipmaps start in a shared page; others, and frames that change after their first
// upload, have a texture of their own. The result holds for the draw at hand, as a later change
// can move the frame.
TTextureRef TImageAccess::Texture(TImage& image, int frame)
{
    // New graphics generation, or the image's first draw: the old names no longer count, and each
    // frame is marked for upload.
    if (image.m_Generation != GraphicsGeneration()) {
        image.m_Generation = GraphicsGeneration();
        image.m_Textures.assign(image.m_Pixmaps.size(), 0);
        image.m_Slots.assign(image.m_Pixmaps.size(), TAtlasSlot());
        image.m_Stale.assign(image.m_Pixmaps.size(), true);
    }
    // Texture 0 tells the caller to draw nothing.
    if (frame < 0 || frame >= int(image.m_Pixmaps.size())) return {};
    const TPixmap& pixmap = *image.m_Pixmaps[size_t(frame)];
    TAtlasSlot& slot = image.m_Slots[size_t(frame)];
    const bool filtered = (image.m_Flags & IMAGE_FILTERED) != 0;
    const bool mipmapped = (image.m_Flags & IMAGE_MIPMAPPED) != 0;
    // Mipmapped frames stay out of the pages, since the smaller levels of a page would mix
    // neighbouring frames across a border one texel wide.
    const bool shareable = !mipmapped && pixmap.Width() > 0 && pixmap.Height() > 0 && pixmap.Width() <= kMaxShared &&
                           pixmap.Height() <= kMaxShared;
    if (shareable && slot.m_Page != kOwnTexture) {
        // The frame's own pixels start one texel in from its slot, past the border. A frame that
        // is not stale has a slot here, because the flag is cleared after the upload.
        if (!image.m_Stale[size_t(frame)])
            return {gPages[size_t(slot.m_Page)].m_Texture, float(slot.m_X + 1), float(slot.m_Y + 1),
                    float(kPageSize), float(kPageSize), true};
        // Quads held for the batch draw with the page as it was.
        FlushBatch();
        if (slot.m_Page < 0) {
            slot = PlaceInPage(pixmap.Width(), pixmap.Height(), filtered);
            UploadToPage(slot, pixmap);
            image.m_Stale[size_t(frame)] = false;
            // The frame is now placed and no longer stale, so this second call returns from the
            // branch above.
            return Texture(image, frame);
        }
        // A frame that changes after it was first drawn takes a texture of its own, so its changes do not hold
        // up the draws of every other picture in its page.
        FreeSlot(slot);
        // This mark sends the frame past the shared branch from now on. It is still stale, so its
        // pixels are uploaded to its own texture below.
        slot.m_Page = kOwnTexture;
    }
    GLuint texture = image.m_Textures[size_t(frame)];
    const TTextureRef own{texture, 0, 0, float(pixmap.Width()), float(pixmap.Height()), false};
    if (!image.m_Stale[size_t(frame)]) return own;
    // Quads held for the batch draw with the texture as it was.
    FlushBatch();
    if (!texture) glGenTextures(1, &texture);
    image.m_Textures[size_t(frame)] = texture;
    image.m_Stale[size_t(frame)] = false;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                              : (filtered ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Must be set before the upload, as GL builds the smaller levels when the first one is given.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixmap.Width(), pixmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixmap.Pixels());
    return {texture, 0, 0, float(pixmap.Width()), float(pixmap.Height()), false};
}

void TImageAccess::Release(TImage& image)
{
    // Texture names from another generation may by now belong to something else, so they are
    // dropped without being deleted.
    if (image.m_Generation == GraphicsGeneration() && GLActive()) {
        // Held quads may still draw with these textures, so they go to GL before the textures are
        // deleted.
        FlushBatch();
        for (unsigned texture : image.m_Textures)
            if (texture) glDeleteTextures(1, &texture);
        for (const TAtlasSlot& slot : image.m_Slots) FreeSlot(slot);
    }
    image.m_Textures.clear();
    image.m_Slots.clear();
}

TImage::~TImage() { TImageAccess::Release(*this); }

void MarkImageChanged(TImage& image, int frame) { TImageAccess::MarkChanged(image, frame); }

// The image uses the caller's pixmap itself, with no copy and no masking, and the pixmap must not
// be null. After writing to it, call MarkImageChanged so the texture follows. The flags are taken
// as given: IMAGE_DEFAULT is not resolved here.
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
    // Cells that are not whole are left out: a strip 100 wide with cells of 32 has 3 columns, and
    // its last 4 pixels belong to none.
    int columns = pixmap->Width() / cellWidth, rows = pixmap->Height() / cellHeight;
    int cells = columns * rows;
    // A count of 0 or less takes the cells from first to the end. If first lies past the end the
    // count stays at 0 or below, and the next test refuses it.
    if (count <= 0) count = cells - first;
    if (count <= 0 || first + count > cells) {
        WriteLog("Image strip has too few cells: " + std::to_string(cells), LOG_ERROR);
        return nullptr;
    }
    flags = ResolveFlags(flags);
    auto masked = MaskedCopy(*pixmap, flags);
    std::vector<TPixmapPtr> frames;
    // Cells are numbered along the rows: with 3 columns, cell 5 is in column 2 of row 1. Frame 0
    // of the image is the cell given as first.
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

// Gives the image's own pixmap, not a copy. Changes to its pixels reach the screen after
// UnlockImage has marked the frame.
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
    // A negative size becomes 0, which clips everything away.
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
    // Commands that are waiting were asked for in the old coordinates. A replay puts back their
    // draw state but not GL's projection, so they must be drawn before it changes. The layer then
    // takes no more draws until BeginKeptLayer is called again.
    if (width != gState.m_VirtualWidth || height != gState.m_VirtualHeight) FinishLayer();
    gState.m_VirtualWidth = width;
    gState.m_VirtualHeight = height;
    gScissorDirty = true;
    // An open pass needs its projection replaced; a closed one reads the new size when it starts.
    // Quads held in the batch are in the old units and are drawn first.
    if (gIn2D) {
        FlushBatch();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, VirtualWidth(), VirtualHeight(), 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
    }
}

// Puts the defaults back, which also drops the font and the virtual resolution, and opens the
// viewport to the whole frame.
void ResetDrawState()
{
    gState = TDrawState();
    gState.m_Viewport[2] = GraphicsWidth();
    gState.m_Viewport[3] = GraphicsHeight();
    gScissorDirty = true;
}

namespace {

void DrawSubImageWithHandle(const TImagePtr& image, float x, float y, float width, float height, float sx, float sy,
                            float sw, float sh, int frame, float imageHandleX, float imageHandleY);

// Takes a draw into the kept layer's frame; false when it is to be drawn now.
bool LayerTakes(TDrawCommand::TKind kind, std::initializer_list<float> args, const TImagePtr* image = nullptr,
                int frame = 0, const std::string* text = nullptr)
{
    if (!gLayer.m_Recording || gLayer.m_Replaying) return false;
    // A clear does not use the blend, so it may be taken under any.
    if (kind != TDrawCommand::CLS && (gState.m_Blend == MASKBLEND || gState.m_Blend == SHADEBLEND)) {
        // Neither goes over the frame as a premultiplied picture does.
        FinishLayer();
        // FinishLayer has ended the recording, so this draw and those after it go straight to GL,
        // on top of the commands just replayed. The order asked for is kept.
        return false;
    }
    TLayerCommand& command = gLayer.m_Now.emplace_back();
    command.m_Kind = kind;
    // There is room for eight values, as many as an image draw needs. Those not given stay 0,
    // which lets SameCommand compare all eight for any kind.
    std::copy(args.begin(), args.end(), command.m_Args);
    command.m_Frame = frame;
    command.m_State = gState;
    if (image) {
        command.m_Image = *image;
        command.m_Version = TImageAccess::Version(**image);
        // The image's handle can be moved after this draw is asked for, so the command keeps the
        // present one.
        command.m_HandleX = (*image)->HandleX();
        command.m_HandleY = (*image)->HandleY();
        // Lets MarkChanged see that this image has a draw waiting, so it is drawn before the
        // image's texture is renewed.
        TImageAccess::Stamp(TImageAccess::Of(*image), gLayer.m_Stamp);
    }
    if (text) command.m_Text = *text;
    return true;
}

// The clear colour counts for clears only.
bool SameState(const TDrawState& a, const TDrawState& b, bool clear)
{
    return a.m_Red == b.m_Red && a.m_Green == b.m_Green && a.m_Blue == b.m_Blue &&
           (!clear || (a.m_ClsRed == b.m_ClsRed && a.m_ClsGreen == b.m_ClsGreen && a.m_ClsBlue == b.m_ClsBlue)) &&
           a.m_Alpha == b.m_Alpha &&
           a.m_Blend == b.m_Blend && a.m_ScaleX == b.m_ScaleX && a.m_ScaleY == b.m_ScaleY &&
           a.m_Rotation == b.m_Rotation && a.m_OriginX == b.m_OriginX && a.m_OriginY == b.m_OriginY &&
           a.m_HandleX == b.m_HandleX && a.m_HandleY == b.m_HandleY &&
           std::equal(a.m_Viewport, a.m_Viewport + 4, b.m_Viewport) && a.m_Font == b.m_Font &&
           a.m_VirtualWidth == b.m_VirtualWidth && a.m_VirtualHeight == b.m_VirtualHeight;
}

bool SameCommand(const TLayerCommand& a, const TLayerCommand& b)
{
    // Images count as equal when they are the same object at the same version. Two images with the
    // same pixels count as different, which costs a redraw of the picture but shows nothing wrong.
    return a.m_Kind == b.m_Kind && std::equal(a.m_Args, a.m_Args + 8, b.m_Args) && a.m_Frame == b.m_Frame &&
           a.m_Image == b.m_Image && a.m_Version == b.m_Version && a.m_HandleX == b.m_HandleX &&
           a.m_HandleY == b.m_HandleY && a.m_Text == b.m_Text &&
           SameState(a.m_State, b.m_State, a.m_Kind == TDrawCommand::CLS);
}

// How many commands from the first the two lists share.
size_t SharedStart(const std::vector<TLayerCommand>& a, const std::vector<TLayerCommand>& b)
{
    // Stops at the first difference: A B C D and A B X D share 2, although both end in D. What
    // follows a difference may overlap it, so it cannot be taken from the picture.
    size_t count = 0;
    while (count < a.size() && count < b.size() && SameCommand(a[count], b[count])) ++count;
    return count;
}

// Draws a command by way of the public drawing functions, under the state it was asked for in. It
// overwrites gState, which FinishLayer saves and puts back, and m_Replaying must be set or the
// draw would be recorded a second time.
void ReplayCommand(const TLayerCommand& command)
{
    const TDrawState& state = command.m_State;
    // The clip is worked out again when the viewport really differs, not for each command.
    if (!std::equal(state.m_Viewport, state.m_Viewport + 4, gState.m_Viewport)) gScissorDirty = true;
    gState = state;
    const float* a = command.m_Args;
    switch (command.m_Kind) {
    case TDrawCommand::RECT: DrawRect(a[0], a[1], a[2], a[3]); break;
    case TDrawCommand::RECTLINES: DrawRectLines(a[0], a[1], a[2], a[3]); break;
    case TDrawCommand::LINE: DrawLine(a[0], a[1], a[2], a[3]); break;
    case TDrawCommand::OVAL: DrawOval(a[0], a[1], a[2], a[3]); break;
    case TDrawCommand::IMAGE:
        // Goes to the inner function so that the handle kept with the command is used and not the
        // image's present one.
        DrawSubImageWithHandle(command.m_Image, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], command.m_Frame,
                               command.m_HandleX, command.m_HandleY);
        break;
    case TDrawCommand::TEXT: DrawText(command.m_Text, a[0], a[1]); break;
    case TDrawCommand::CLS: Cls(); break;
    default: break;
    }
}

// The picture's framebuffer and texture at the window's size; false where they cannot be made.
bool LayerPictureReady(const TWindowMap& map)
{
    // The names belong to an earlier graphics generation; they are forgotten, and a size of 0
    // makes the texture be allocated again.
    if (gLayer.m_Generation != GraphicsGeneration()) {
        gLayer.m_Framebuffer = gLayer.m_Texture = 0;
        gLayer.m_TextureW = gLayer.m_TextureH = 0;
        gLayer.m_Generation = GraphicsGeneration();
    }
    if (map.m_WindowW <= 0 || map.m_WindowH <= 0) return false;
    if (gLayer.m_TextureW == map.m_WindowW && gLayer.m_TextureH == map.m_WindowH) return true;
    if (!gLayer.m_Framebuffer) glGenFramebuffers(1, &gLayer.m_Framebuffer);
    if (!gLayer.m_Texture) glGenTextures(1, &gLayer.m_Texture);
    glBindTexture(GL_TEXTURE_2D, gLayer.m_Texture);
    AllocateClampedTexture(map.m_WindowW, map.m_WindowH, false);
    GLint saved = 0;
    // Whatever framebuffer was bound is noted and put back, as the 2D is not assumed to go to the
    // default one.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved);
    glBindFramebuffer(GL_FRAMEBUFFER, gLayer.m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gLayer.m_Texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(saved));
    if (!complete) {
        WriteLog("The 2D layer's kept picture cannot be drawn into; the 2D is drawn directly", LOG_ERROR);
        // BeginKeptLayer takes no more frames after this. The frame at hand is still drawn, since
        // FinishLayer then replays all of its commands directly.
        gLayer.m_Supported = 0;
        return false;
    }
    gLayer.m_TextureW = map.m_WindowW;
    gLayer.m_TextureH = map.m_WindowH;
    return true;
}

// Reads the picture back (it is bound) and finds its touched tiles of one colour, and those left clear.
void ClassifyLayerTiles(const TWindowMap& map)
{
    const int width = map.m_WindowW, height = map.m_WindowH, tile = TKeptLayer::kTile;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Reading the whole picture back is slow, but it happens when the picture is redrawn and not
    // in each frame that shows it.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    gLayer.m_TileColours.assign(gLayer.m_Tiles.size(), 0);
    for (int row = 0; row < gLayer.m_TilesY; ++row)
        for (int column = 0; column < gLayer.m_TilesX; ++column) {
            const size_t index = size_t(row) * size_t(gLayer.m_TilesX) + size_t(column);
            if (gLayer.m_Tiles[index] != TKeptLayer::TEXTURED) continue;
            const int x0 = column * tile, x1 = std::min(x0 + tile, width);
            const int y0 = row * tile, y1 = std::min(y0 + tile, height);
            // Window rows run top down, GL's bottom up.
            const uint32_t colour = pixels[size_t(height - 1 - y0) * size_t(width) + size_t(x0)];
            bool plain = true;
            for (int y = y0; y < y1 && plain; ++y) {
                const uint32_t* line = &pixels[size_t(height - 1 - y) * size_t(width)];
                for (int x = x0; x < x1; ++x)
                    if (line[x] != colour) {
                        plain = false;
                        break;
                    }
            }
            if (!plain) continue;
            // A value of 0 has neither colour nor alpha, so drawing the tile would change nothing.
            // A tile with colour but no alpha, as LIGHTBLEND leaves, is not 0 and is still drawn.
            gLayer.m_Tiles[index] = colour == 0 ? TKeptLayer::EMPTY : TKeptLayer::PLAIN;
            // The value keeps the bytes in the order GL wrote them, so DrawLayerPicture can hand
            // them back to GL as a colour.
            gLayer.m_TileColours[index] = colour;
        }
}

// Draws the first count commands into the picture, over nothing.
void DrawIntoPicture(const std::vector<TLayerCommand>& commands, size_t count, const TWindowMap& map)
{
    // The quads held so far belong to the window, so they must go out before the framebuffer
    // changes.
    FlushBatch();
    GLint saved = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved);
    // The picture has the window's size, so the GL viewport, the projection and the clips fit it
    // without change.
    glBindFramebuffer(GL_FRAMEBUFFER, gLayer.m_Framebuffer);
    // glClear keeps to the scissor, and here the whole picture has to be emptied.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    const int tile = TKeptLayer::kTile;
    // Rounded up: a window 1000 wide has 63 tiles in a row, the last of which is cut off at the
    // window's edge.
    gLayer.m_TilesX = (map.m_WindowW + tile - 1) / tile;
    gLayer.m_TilesY = (map.m_WindowH + tile - 1) / tile;
    gLayer.m_Tiles.assign(size_t(gLayer.m_TilesX) * size_t(gLayer.m_TilesY), 0);
    gGLClipKnown = false;
    // The same blend mode is set up differently for the picture, so the blend remembered from the
    // window does not hold. It is reset again after the picture is done.
    gAppliedBlend = -1;
    gLayer.m_IntoPicture = true;
    for (size_t index = 0; index < count; ++index) ReplayCommand(commands[index]);
    // FlushBatch looks at m_IntoPicture to choose how alpha is written, so the last quads must go
    // out before the flag is cleared.
    FlushBatch();
    gLayer.m_IntoPicture = false;
    // Reads from the bound framebuffer, so it has to come before the old one is put back.
    ClassifyLayerTiles(map);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(saved));
    gGLClipKnown = false;
    gAppliedBlend = -1;
}

// The picture over the frame, in one quad for each run of touched tiles in a row.
void DrawLayerPicture(const TWindowMap& map)
{
    FlushBatch();
    // Brings gFrameClip up to date before it is used as the clip.
    UpdateClip();
    SetGLClip(gFrameClip);
    // The blend is set here without ApplyBlend, so the remembered one is cleared and the next draw
    // sets its own.
    gAppliedBlend = -1;
    glEnable(GL_BLEND);
    // The picture's colour already includes its alpha, so it is added as it is: half clear red,
    // stored as 0.5 with alpha 0.5, over white gives 1 for red and 0.5 for green and blue.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const int tile = TKeptLayer::kTile;
    const float w = float(gLayer.m_TextureW), h = float(gLayer.m_TextureH);
    // Runs of tiles of one kind (and one colour) in a row, one quad each.
    auto quads = [&](bool textured) {
        glBegin(GL_QUADS);
        for (int row = 0; row < gLayer.m_TilesY; ++row) {
            const size_t first = size_t(row) * size_t(gLayer.m_TilesX);
            const unsigned char* tiles = &gLayer.m_Tiles[first];
            const uint32_t* colours = &gLayer.m_TileColours[first];
            const unsigned char kind = textured ? TKeptLayer::TEXTURED : TKeptLayer::PLAIN;
            for (int column = 0; column < gLayer.m_TilesX;) {
                if (tiles[column] != kind) {
                    ++column;
                    continue;
                }
                int end = column;
                // Textured tiles join whatever they show; plain ones must also have the same
                // colour, because their quad is drawn in one.
                while (end < gLayer.m_TilesX && tiles[end] == kind && (textured || colours[end] == colours[column]))
                    ++end;
                const float left = float(column * tile), right = std::min(float(end * tile), w);
                const float top = float(row * tile), bottom = std::min(float((row + 1) * tile), h);
                // Tiles lie in window pixels but the projection expects virtual units, so this
                // reverses CurrentMap: with the frame at x 200 and a scale of 1.5, pixel 350 goes
                // back to 100.
                const float x0 = (left - map.m_X) / map.m_ScaleX, x1 = (right - map.m_X) / map.m_ScaleX;
                const float y0 = (top - map.m_Y) / map.m_ScaleY, y1 = (bottom - map.m_Y) / map.m_ScaleY;
                if (!textured) glColor4ubv(reinterpret_cast<const GLubyte*>(&colours[column]));
                // Texture rows run bottom up, so the window's top edge is at 1.
                glTexCoord2f(left / w, (h - top) / h);
                glVertex2f(x0, y0);
                glTexCoord2f(right / w, (h - top) / h);
                glVertex2f(x1, y0);
                glTexCoord2f(right / w, (h - bottom) / h);
                glVertex2f(x1, y1);
                glTexCoord2f(left / w, (h - bottom) / h);
                glVertex2f(x0, y1);
                column = end;
            }
        }
        glEnd();
    };
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, gLayer.m_Texture);
    // The texels are taken as they are; the current colour must not tint them.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    quads(true);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
    quads(false);
    glShadeModel(GL_SMOOTH);
}

// Ends the taking of draws and puts what was taken on the screen: as much as possible from the
// picture, the rest by replay. It runs at the flip, and earlier when something needs the draws
// done, such as a read of the frame or a change to an image that was drawn.
void FinishLayer()
{
    if (!gLayer.m_Recording) return;
    // Switched off first, because the replay below goes through code that itself takes draws or
    // calls FinishLayer, and it must find nothing being recorded.
    gLayer.m_Recording = false;
    std::vector<TLayerCommand>& now = gLayer.m_Now;
    if (now.empty()) {
        gLayer.m_Last.clear();
        return;
    }
    // Replaying overwrites the draw state. The caller's is put back at the end, so to the caller
    // its settings seem untouched.
    const TDrawState live = gState;
    Ready();
    const TWindowMap map = CurrentMap();
    const int key[6] = {map.m_FrameX, map.m_FrameY, map.m_FrameW, map.m_FrameH, map.m_WindowW, map.m_WindowH};
    const std::vector<TLayerCommand>& shown = gLayer.m_Shown;
    const bool fits = gLayer.m_Valid && gLayer.m_Generation == GraphicsGeneration() &&
                      std::equal(key, key + 6, gLayer.m_Key);
    const bool startsAsShown = fits && shown.size() <= now.size() && SharedStart(shown, now) == shown.size();
    // A frame the same as the last takes all of it into the picture; one that only goes on from the picture's
    // draws keeps the picture.
    const bool steady = now.size() == gLayer.m_Last.size() && SharedStart(now, gLayer.m_Last) == now.size();
    size_t kept = 0;
    // If the picture holds 40 commands and the frame has those and 20 more, the picture is shown
    // and the 20 are drawn directly. When the next frame repeats all 60, the picture is redrawn to
    // hold them, and from the third such frame on the picture alone is enough.
    if (startsAsShown && (shown.size() == now.size() || !steady)) {
        kept = shown.size();
    } else {
        // Commands go into the picture after they have been the same in two frames running, so
        // parts that change from frame to frame do not cause a redraw of it each time.
        const size_t common = SharedStart(now, gLayer.m_Last);
        // The old picture is about to be overwritten. It counts as valid again once the new one is
        // complete; if none can be made, kept stays 0 and all commands are drawn directly.
        gLayer.m_Valid = false;
        gLayer.m_Shown.clear();
        if (common > 0 && LayerPictureReady(map)) {
            gLayer.m_Replaying = true;
            DrawIntoPicture(now, common, map);
            gLayer.m_Replaying = false;
            gLayer.m_Shown.assign(now.begin(), now.begin() + std::ptrdiff_t(common));
            std::copy(key, key + 6, gLayer.m_Key);
            gLayer.m_Valid = true;
            ++gLayer.m_Redraws;
            kept = common;
        }
    }
    gLayer.m_Replaying = true;
    if (kept > 0) DrawLayerPicture(map);
    // The commands that are not in the picture follow in the order they were asked for, on top of
    // it.
    for (size_t index = kept; index < now.size(); ++index) ReplayCommand(now[index]);
    gLayer.m_Replaying = false;
    // This frame becomes the one the next is compared with. Swapping reuses the old list's storage
    // for the next frame.
    gLayer.m_Last.swap(now);
    now.clear();
    gState = live;
    // The last replayed command may have left another viewport's clip behind.
    gScissorDirty = true;
}

} // namespace

void BeginKeptLayer()
{
    // A second call within a frame changes nothing while draws are still being taken.
    if (!GLActive() || gLayer.m_Recording) return;
    // GLEW leaves a function pointer null when the driver lacks the function. The result is kept,
    // so the question is put to it once.
    if (gLayer.m_Supported < 0)
        gLayer.m_Supported = glGenFramebuffers && glBindFramebuffer && glFramebufferTexture2D &&
                             glCheckFramebufferStatus && glBlendFuncSeparate;
    if (!gLayer.m_Supported) return;
    // A new number for this frame, so that images taken in earlier frames no longer count as
    // waiting.
    ++gLayer.m_Stamp;
    gLayer.m_Recording = true;
}

long long KeptLayerRedraws() { return gLayer.m_Redraws; }

// Drawing.

void Cls()
{
    Record(TDrawCommand::CLS, float(gState.m_Viewport[0]), float(gState.m_Viewport[1]), float(gState.m_Viewport[2]),
           float(gState.m_Viewport[3]));
    // In the kept layer's picture a clear is an opaque fill of the clip; the window's depth is left as it is,
    // for nothing 3D is drawn over the 2D of a frame.
    if (!GLActive() || LayerTakes(TDrawCommand::CLS, {})) return;
    // No extent is given, so the viewport's exact clip is set. glClear fills the whole scissor,
    // and a wider one would wipe what lies beside the viewport.
    if (!Ready()) return;
    if (gLayer.m_IntoPicture) {
        // These bounds are in window pixels already, so they go to MarkLayerTiles without
        // ToWindow.
        TBounds clip;
        clip.Add(float(gWantClip.m_X), float(gWantClip.m_Y));
        clip.Add(float(gWantClip.m_X + gWantClip.m_W), float(gWantClip.m_Y + gWantClip.m_H));
        MarkLayerTiles(clip);
    }
    // Quads asked for before the clear must be drawn before it, or they would appear on top.
    FlushBatch();
    glClearColor(gState.m_ClsRed / 255.0f, gState.m_ClsGreen / 255.0f, gState.m_ClsBlue / 255.0f, 1.0f);
    // glClear leaves the depth alone while writing to it is off, as it is during the 2D pass.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
}

void DrawRect(float x, float y, float width, float height)
{
    Record(TDrawCommand::RECT, x, y, width, height);
    if (!GLActive() || LayerTakes(TDrawCommand::RECT, {x, y, width, height})) return;
    const TTransform t = CurrentTransform(x, y);
    // The handle is the point of the rectangle that lands on (x, y) and that it turns about. With
    // a handle of (50, 20), a 100 by 40 rectangle at (200, 100) covers 150 to 250 across and 80 to
    // 120 down.
    const float x0 = -gState.m_HandleX, y0 = -gState.m_HandleY, x1 = width - gState.m_HandleX,
                y1 = height - gState.m_HandleY;
    const TBounds bounds = QuadBounds(t, x0, y0, x1, y1);
    if (!Ready(&bounds)) return;
    BatchQuad(0, false, t, x0, y0, x1, y1);
}

void DrawRectLines(float x, float y, float width, float height)
{
    Record(TDrawCommand::RECTLINES, x, y, width, height);
    if (!GLActive() || LayerTakes(TDrawCommand::RECTLINES, {x, y, width, height})) return;
    // Pixel centres, so a one-pixel outline covers the rectangle's edge pixels.
    TTransform t = CurrentTransform(x + 0.5f, y + 0.5f);
    float x0 = -gState.m_HandleX, y0 = -gState.m_HandleY;
    // The far corner is the centre of the last pixel: an outline 10 wide at x 5 runs from 5.5 to
    // 14.5 and covers pixels 5 to 14.
    float x1 = width - 1 - gState.m_HandleX, y1 = height - 1 - gState.m_HandleY;
    const TBounds bounds = Grown(QuadBounds(t, x0, y0, x1, y1));
    if (!Ready(&bounds)) return;
    // Lines are drawn at once and not through the batch, so what is held goes first to keep the
    // order.
    FlushBatch();
    glDisable(GL_TEXTURE_2D);
    GLColour();
    glBegin(GL_LINE_LOOP);
    QuadVertices(t, x0, y0, x1, y1);
    glEnd();
}

void DrawLine(float x1, float y1, float x2, float y2)
{
    Record(TDrawCommand::LINE, x1, y1, x2, y2);
    if (!GLActive() || LayerTakes(TDrawCommand::LINE, {x1, y1, x2, y2})) return;
    TTransform t = CurrentTransform(x1 + 0.5f, y1 + 0.5f);
    float ax, ay, bx, by;
    t.Apply(-gState.m_HandleX, -gState.m_HandleY, ax, ay);
    // The second end is taken relative to the first, so scale and rotation act about the first
    // end: from x 10 to 30 at a scale of 2, the line reaches 50.
    t.Apply(x2 - x1 - gState.m_HandleX, y2 - y1 - gState.m_HandleY, bx, by);
    TBounds bounds;
    bounds.Add(ax, ay);
    bounds.Add(bx, by);
    bounds = Grown(bounds);
    if (!Ready(&bounds)) return;
    FlushBatch();
    glDisable(GL_TEXTURE_2D);
    GLColour();
    glBegin(GL_LINES);
    glVertex2f(ax, ay);
    glVertex2f(bx, by);
    glEnd();
}

void DrawOval(float x, float y, float width, float height)
{
    Record(TDrawCommand::OVAL, x, y, width, height);
    if (!GLActive() || LayerTakes(TDrawCommand::OVAL, {x, y, width, height})) return;
    TTransform t = CurrentTransform(x, y);
    float radiusX = width / 2, radiusY = height / 2;
    float centreX = radiusX - gState.m_HandleX, centreY = radiusY - gState.m_HandleY;
    // The fan's points lie within the oval's box, grown a little for rounding.
    const TBounds bounds = Grown(QuadBounds(t, -gState.m_HandleX, -gState.m_HandleY, width - gState.m_HandleX,
                                            height - gState.m_HandleY));
    if (!Ready(&bounds)) return;
    FlushBatch();
    glDisable(GL_TEXTURE_2D);
    GLColour();
    // Larger ovals get more segments, within limits: 20 by 20 gives 10 + 10 = 20. The drawing
    // scale is not counted.
    int segments = std::clamp(int(std::fabs(radiusX) + std::fabs(radiusY)), 12, 128);
    glBegin(GL_TRIANGLE_FAN);
    float px, py;
    t.Apply(centreX, centreY, px, py);
    glVertex2f(px, py);
    // The last step repeats the first point of the rim, which closes the fan.
    for (int i = 0; i <= segments; ++i) {
        double angle = 2 * M_PI * i / segments;
        t.Apply(centreX + radiusX * float(std::cos(angle)), centreY + radiusY * float(std::sin(angle)), px, py);
        glVertex2f(px, py);
    }
    glEnd();
}

namespace {

void DrawSubImageWithHandle(const TImagePtr& image, float x, float y, float width, float height, float sx, float sy,
                            float sw, float sh, int frame, float imageHandleX, float imageHandleY)
{
    // The image's handle is in source pixels and is stretched with the picture: a handle of 16 in
    // a source 32 wide, drawn 64 wide, sits at 32. The handle from SetHandle is not used for
    // images. The source size must not be 0, which DrawSubImageRect checks.
    float handleX = imageHandleX * width / std::fabs(sw), handleY = imageHandleY * height / std::fabs(sh);
    const TTransform t = CurrentTransform(x, y);
    const TBounds bounds = QuadBounds(t, -handleX, -handleY, width - handleX, height - handleY);
    if (!Ready(&bounds)) return;
    TImage& access = TImageAccess::Of(image);
    // Asked for after Ready, so that an upload happens inside the 2D pass with texture unit 0
    // active.
    const TTextureRef texture = TImageAccess::Texture(access, frame);
    if (!texture.m_Texture) return;
    // The source position is counted from where the frame lies in its texture. For a frame whose
    // pixels start at 101 in a page, a source x of 8 gives 109 / 2048.
    float u0 = (texture.m_X + sx) / texture.m_Width, u1 = (texture.m_X + sx + std::fabs(sw)) / texture.m_Width;
    float v0 = (texture.m_Y + sy) / texture.m_Height, v1 = (texture.m_Y + sy + std::fabs(sh)) / texture.m_Height;
    // A negative source width mirrors the picture. The part read still runs to the right from sx;
    // its two ends are swapped. The height works the same way.
    if (sw < 0) std::swap(u0, u1);
    if (sh < 0) std::swap(v0, v1);
    BatchQuad(texture.m_Texture, texture.m_Shared, t, -handleX, -handleY, width - handleX, height - handleY, u0, v0, u1, v1);
}

} // namespace

void DrawSubImageRect(const TImagePtr& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame)
{
    if (!image || frame < 0 || frame >= image->Frames() || sw == 0 || sh == 0) return;
    Record(TDrawCommand::IMAGE, x, y, width, height, image.get(), frame);
    if (!GLActive() || LayerTakes(TDrawCommand::IMAGE, {x, y, width, height, sx, sy, sw, sh}, &image, frame)) return;
    DrawSubImageWithHandle(image, x, y, width, height, sx, sy, sw, sh, frame, image->HandleX(), image->HandleY());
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
    // Recorded before the tests below, so a text that is empty or has no font still shows up among
    // the commands, with size 0 when there is no font.
    Record(TDrawCommand::TEXT, x, y, font ? float(FontTextWidth(*font, text)) : 0, font ? float(FontHeight(*font)) : 0,
           nullptr, 0, text);
    if (!font || text.empty() || !GLActive() || LayerTakes(TDrawCommand::TEXT, {x, y}, nullptr, 0, &text)) return;
    std::vector<TPlacedGlyph> glyphs = LayoutText(*font, text);
    if (glyphs.empty()) return;
    TTransform t = CurrentTransform(x, y);
    TBounds extent;
    // One extent for the whole text, so all its glyphs are clipped alike and can go to GL in one
    // draw.
    for (const TPlacedGlyph& glyph : glyphs) {
        extent.Add(glyph.m_X, glyph.m_Y);
        extent.Add(glyph.m_X + glyph.m_Width, glyph.m_Y + glyph.m_Height);
    }
    const TBounds bounds = QuadBounds(t, extent.m_Left - gState.m_HandleX, extent.m_Top - gState.m_HandleY,
                                      extent.m_Right - gState.m_HandleX, extent.m_Bottom - gState.m_HandleY);
    if (!Ready(&bounds)) return;
    TImagePtr atlas = FontAtlas(*font);
    const TTextureRef texture = TImageAccess::Texture(TImageAccess::Of(atlas), 0);
    if (!texture.m_Texture) return;
    for (const TPlacedGlyph& glyph : glyphs) {
        float x0 = glyph.m_X - gState.m_HandleX, y0 = glyph.m_Y - gState.m_HandleY;
        // Glyph positions are relative to the atlas, which may itself lie somewhere inside a
        // shared page.
        const float ax = texture.m_X + glyph.m_AtlasX, ay = texture.m_Y + glyph.m_AtlasY;
        BatchQuad(texture.m_Texture, texture.m_Shared, t, x0, y0, x0 + glyph.m_Width, y0 + glyph.m_Height,
                  ax / texture.m_Width, ay / texture.m_Height, (ax + glyph.m_Width) / texture.m_Width,
                  (ay + glyph.m_Height) / texture.m_Height);
    }
}

// Measured at the font's own size; the scale set for drawing is not counted.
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
    if (!GLActive()) return;
    // The layer comes first, since replaying it may open the pass that is then closed.
    FinishLayer();
    End2DPass();
}

void Begin2D()
{
    if (GLActive() && !gIn2D) Start2DPass();
}

namespace {

struct TKeptFrame {
    GLuint m_Texture = 0;
    int m_Generation = -1;
    int m_X = 0, m_Y = 0, m_W = 0, m_H = 0, m_WindowH = 0;
    int m_TextureW = 0, m_TextureH = 0;
    bool m_Valid = false;
};
TKeptFrame gKept;

// The copy is usable while the frame has the same place and size and the window the same height.
// The height matters because GL counts rows from the bottom.
bool SameFrameAsKept(const TWindowMap& map)
{
    return gKept.m_Generation == GraphicsGeneration() && gKept.m_X == map.m_FrameX && gKept.m_Y == map.m_FrameY &&
           gKept.m_W == map.m_FrameW && gKept.m_H == map.m_FrameH && gKept.m_WindowH == map.m_WindowH;
}

} // namespace

void KeepFrame()
{
    // Cleared at the start, so an early return leaves no old frame that DrawKeptFrame would take
    // for the new one.
    gKept.m_Valid = false;
    if (!GLActive()) return;
    // Everything asked for so far has to be in the back buffer before it is copied.
    FinishLayer();
    if (!gIn2D) Start2DPass();
    FlushBatch();
    const TWindowMap map = CurrentMap();
    if (map.m_FrameW <= 0 || map.m_FrameH <= 0) return;
    if (gKept.m_Generation != GraphicsGeneration()) {
        gKept = TKeptFrame();
        gKept.m_Generation = GraphicsGeneration();
    }
    if (!gKept.m_Texture) glGenTextures(1, &gKept.m_Texture);
    glBindTexture(GL_TEXTURE_2D, gKept.m_Texture);
    if (gKept.m_TextureW != map.m_FrameW || gKept.m_TextureH != map.m_FrameH) {
        AllocateClampedTexture(map.m_FrameW, map.m_FrameH, false);
        gKept.m_TextureW = map.m_FrameW;
        gKept.m_TextureH = map.m_FrameH;
    }
    glReadBuffer(GL_BACK);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, map.m_FrameX, map.m_WindowH - (map.m_FrameY + map.m_FrameH),
                        map.m_FrameW, map.m_FrameH);
    gKept.m_X = map.m_FrameX;
    gKept.m_Y = map.m_FrameY;
    gKept.m_W = map.m_FrameW;
    gKept.m_H = map.m_FrameH;
    gKept.m_WindowH = map.m_WindowH;
    gKept.m_Valid = true;
}

bool DrawKeptFrame()
{
    // False means that nothing was drawn, and the caller has to draw the frame itself.
    if (!GLActive() || !gKept.m_Valid || !SameFrameAsKept(CurrentMap())) return false;
    // Draws taken before this call belong beneath the kept frame, so they are drawn first.
    FinishLayer();
    if (!gIn2D) Start2DPass();
    UpdateClip();
    SetGLClip(gFrameClip);
    ApplyBlend(SOLIDBLEND);
    // ApplyBlend does not flush when the blend is already solid, so held quads are sent here
    // before the direct draw below.
    FlushBatch();
    // Texel for pixel: the quad fills the frame's GL viewport, and texture rows run bottom up as GL's do.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, gKept.m_Texture);
    glColor4ub(255, 255, 255, 255);
    const float width = VirtualWidth(), height = VirtualHeight();
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(0, 0);
    glTexCoord2f(1, 1);
    glVertex2f(width, 0);
    glTexCoord2f(1, 0);
    glVertex2f(width, height);
    glTexCoord2f(0, 0);
    glVertex2f(0, height);
    glEnd();
    return true;
}

void DropKeptFrame() { gKept.m_Valid = false; }

TPixmapPtr GrabPixmap(int x, int y, int width, int height)
{
    Record(TDrawCommand::GRAB, float(x), float(y), float(width), float(height));
    // Without GL there is nothing to read; the caller still gets a pixmap of the size asked for,
    // in black.
    if (!GLActive()) {
        auto pixmap = CreatePixmap(width, height);
        FillBlack(*pixmap);
        return pixmap;
    }
    return ReadFrame(x, y, width, height);
}

void GrabPixmapAtFlip(int x, int y, int width, int height, std::function<void(const TPixmapPtr&)> done)
{
    // The request waits until Draw2DBeforeFlip, when the frame is complete.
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
    // This runs outside the 2D pass, so it saves the state it changes by itself. The clear covers
    // the whole window, the frame's part included.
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
    // A pass left open in a former window must not be ended in this one, where its pushed state
    // does not exist.
    gIn2D = false;
    ResetDrawState();
    ClearBars();
}

void Draw2DBeforeFlip()
{
    FinishLayer();
    std::vector<TGrabRequest> requests;
    // The list is taken over before the calls, so a callback that asks for another grab has it
    // done at the next flip and does not disturb the loop.
    requests.swap(gGrabRequests);
    for (TGrabRequest& request : requests)
        if (request.m_Done) request.m_Done(GrabPixmap(request.m_X, request.m_Y, request.m_Width, request.m_Height));
    // Comes after the grabs, because their callbacks may still draw.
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
    // Whatever is still held is drawn and the library's state put back while the context exists.
    End2D();
    if (gLayer.m_Generation == GraphicsGeneration() && GLActive()) {
        if (gLayer.m_Framebuffer) glDeleteFramebuffers(1, &gLayer.m_Framebuffer);
        if (gLayer.m_Texture) glDeleteTextures(1, &gLayer.m_Texture);
    }
    gLayer.m_Framebuffer = gLayer.m_Texture = 0;
    gLayer.m_TextureW = gLayer.m_TextureH = 0;
    gLayer.m_Valid = false;
    // The commands share ownership of images and fonts. Letting them go here, before the window
    // closes, gives images whose last holder they were the chance to delete their textures.
    gLayer.m_Now.clear();
    gLayer.m_Last.clear();
    gLayer.m_Shown.clear();
    if (gKept.m_Texture && gKept.m_Generation == GraphicsGeneration() && GLActive()) glDeleteTextures(1, &gKept.m_Texture);
    gKept = TKeptFrame();
    gIn2D = false;
}
