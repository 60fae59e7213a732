// Image fonts over FreeType: glyphs are rasterised on first use into one atlas pixmap per font, white with
// the glyph's coverage as alpha, so drawing tints them with the current colour.
#include "platform/Font.h"

#include <algorithm>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include "platform/Files.h"
#include "platform/GraphicsInternal.h"
#include "platform/Log.h"

namespace {

FT_Library gFreeType = nullptr;

// The width never changes, so growing the atlas only adds rows below the existing ones and the
// stored glyph positions stay valid.
const int kAtlasWidth = 512;
const int kMaxAtlasHeight = 4096;
// Empty pixels kept to the right of and below each glyph, so that filtered drawing does not pick
// up the edge of a neighbour.
const int kGlyphGap = 1;

// Creates the library for the first font and reuses it afterwards. A failed start leaves the
// pointer null, so the next load tries again.
bool StartFreeType()
{
    if (!gFreeType && FT_Init_FreeType(&gFreeType) != 0) gFreeType = nullptr;
    return gFreeType != nullptr;
}

// Sizes and offsets are whole pixels. A width of 0 means there is nothing to draw, though the
// advance may still move the pen.
struct TGlyph {
    int m_AtlasX = 0, m_AtlasY = 0, m_Width = 0, m_Height = 0;
    int m_Left = 0, m_Top = 0, m_Advance = 0;
};

} // namespace

class TImageFont {
public:
    ~TImageFont()
    {
        // The destructor body runs before the members are destroyed, so the face is released while
        // its bytes still exist.
        if (m_Face) FT_Done_Face(m_Face);
    }

    std::string m_Bytes;  // the face reads from these for its whole life
    FT_Face m_Face = nullptr;
    int m_Size = 0;
    int m_Style = 0;
    int m_Ascender = 0;
    int m_Height = 0;
    // Code points that failed to load or found no room are held too. References to entries survive
    // later insertions, which lets Glyph return one.
    std::unordered_map<uint32_t, TGlyph> m_Glyphs;
    TPixmapPtr m_Atlas;
    // Shares the pixels of m_Atlas and is replaced with it on growth, so an image fetched before
    // new glyphs were laid out may be the old one.
    TImagePtr m_AtlasImage;
    int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;

    const TGlyph& Glyph(uint32_t codePoint);

private:
    bool Place(int width, int height, int& x, int& y);
};

// Fills the atlas in shelves from left to right, each as tall as its tallest glyph. False means
// the glyph is too wide or the atlas may not grow further.
bool TImageFont::Place(int width, int height, int& x, int& y)
{
    if (width + kGlyphGap > kAtlasWidth) return false;
    // With the shelf at x 500, a glyph 12 wide needs 513 columns, so it starts a new shelf; if the
    // old one was 15 high at y 0, the new one is at y 16.
    if (m_ShelfX + width + kGlyphGap > kAtlasWidth) {
        m_ShelfY += m_ShelfHeight + kGlyphGap;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    // Loops because one doubling may not be enough for a tall glyph.
    while (m_ShelfY + height + kGlyphGap > m_Atlas->Height()) {
        int grown = m_Atlas->Height() * 2;
        if (grown > kMaxAtlasHeight) return false;
        auto bigger = CreatePixmap(kAtlasWidth, grown);
        std::copy(m_Atlas->Pixels(), m_Atlas->Pixels() + size_t(kAtlasWidth) * m_Atlas->Height() * 4,
                  bigger->Pixels());
        m_Atlas = bigger;
        m_AtlasImage = ImageSharingPixmap(m_Atlas, IMAGE_FILTERED);
    }
    x = m_ShelfX;
    y = m_ShelfY;
    m_ShelfX += width + kGlyphGap;
    m_ShelfHeight = std::max(m_ShelfHeight, height);
    return true;
}

const TGlyph& TImageFont::Glyph(uint32_t codePoint)
{
    auto found = m_Glyphs.find(codePoint);
    if (found != m_Glyphs.end()) return found->second;
    // The entry is stored before anything can fail, so a bad code point is tried once and then
    // stays blank.
    TGlyph& glyph = m_Glyphs[codePoint];
    bool smooth = (m_Style & FONT_SMOOTH) != 0;
    FT_Int32 loadFlags = FT_LOAD_DEFAULT | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Char(m_Face, codePoint, loadFlags) != 0) return glyph;
    FT_GlyphSlot slot = m_Face->glyph;
    // Both styles reshape the loaded outline, so they must come between loading and rendering.
    if (m_Style & FONT_BOLD) FT_GlyphSlot_Embolden(slot);
    if (m_Style & FONT_ITALIC) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return glyph;
    // FreeType advances are in 1/64 pixel; adding 32 rounds to the nearest, so 500 becomes 8.
    glyph.m_Advance = int((slot->advance.x + 32) >> 6);
    glyph.m_Left = slot->bitmap_left;
    glyph.m_Top = slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    int width = int(bitmap.width), height = int(bitmap.rows);
    int x = 0, y = 0;
    // The advance is already set here, so a space, or a glyph that found no room, still moves the
    // pen.
    if (width == 0 || height == 0 || !Place(width, height, x, y)) return glyph;
    glyph.m_AtlasX = x;
    glyph.m_AtlasY = y;
    glyph.m_Width = width;
    glyph.m_Height = height;
    for (int row = 0; row < height; ++row) {
        const unsigned char* in = bitmap.buffer + row * bitmap.pitch;
        uint8_t* out = m_Atlas->PixelPtr(x, y + row);
        for (int column = 0; column < width; ++column) {
            // Mono bitmaps pack eight pixels to a byte, highest bit first: column 10 is bit 5 of
            // byte 1.
            uint8_t coverage = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                   ? ((in[column >> 3] >> (7 - (column & 7))) & 1 ? 255 : 0)
                                   : in[column];
            out[column * 4 + 0] = out[column * 4 + 1] = out[column * 4 + 2] = 255;
            out[column * 4 + 3] = coverage;
        }
    }
    MarkImageChanged(*m_AtlasImage, 0);
    return glyph;
}

TImageFontPtr LoadImageFontFromBytes(const std::string& bytes, int size, int style, const std::string& name)
{
    if (!StartFreeType() || size <= 0 || size > 512) return nullptr;
    auto font = std::make_shared<TImageFont>();
    // FreeType does not copy a memory face's data, so the font takes its own copy before the face
    // is opened on it.
    font->m_Bytes = bytes;
    if (FT_New_Memory_Face(gFreeType, reinterpret_cast<const FT_Byte*>(font->m_Bytes.data()),
                           FT_Long(font->m_Bytes.size()), 0, &font->m_Face) != 0) {
        font->m_Face = nullptr;
        WriteLog("Font could not be read: " + name, LOG_ERROR);
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(font->m_Face, 0, FT_UInt(size)) != 0) {
        WriteLog("Font has no size " + std::to_string(size) + ": " + name, LOG_ERROR);
        return nullptr;
    }
    font->m_Size = size;
    font->m_Style = style;
    const FT_Size_Metrics& metrics = font->m_Face->size->metrics;
    // Ascender and descender are rounded up to whole pixels so that no part is cut: 700/64 gives
    // 11. The descender is negative below the baseline, hence the sign change.
    font->m_Ascender = int((metrics.ascender + 63) >> 6);
    int descender = int((-metrics.descender + 63) >> 6);
    font->m_Height = font->m_Ascender + descender;
    // The atlas and its image must exist before the first Glyph call below, which writes into
    // them.
    font->m_Atlas = CreatePixmap(kAtlasWidth, 128);
    font->m_AtlasImage = ImageSharingPixmap(font->m_Atlas, IMAGE_FILTERED);
    // Latin-1 comes ready, so the first frame of a screen does not rasterise its whole alphabet.
    for (uint32_t codePoint = 32; codePoint < 256; ++codePoint)
        if (codePoint < 127 || codePoint > 160) font->Glyph(codePoint);
    return font;
}

TImageFontPtr LoadImageFont(const std::string& path, int size, int style)
{
    std::string bytes;
    if (!ReadFileBytes(ResolvePath(path), bytes)) {
        WriteLog("Font could not be read: " + path, LOG_ERROR);
        return nullptr;
    }
    return LoadImageFontFromBytes(bytes, size, style, path);
}

int FontTextWidth(const TImageFont& font, const std::string& text)
{
    // Measuring may rasterise glyphs not met before, so even a const font can have its cache and
    // atlas changed here.
    TImageFont& writable = const_cast<TImageFont&>(font);
    int width = 0;
    for (size_t at = 0; at < text.size();) width += writable.Glyph(NextCodePoint(text, at)).m_Advance;
    return width;
}

int FontHeight(const TImageFont& font) { return font.m_Height; }
int FontSize(const TImageFont& font) { return font.m_Size; }

// Positions are relative to the top left of the line, with the baseline at the ascender: ascender
// 11 and glyph top 9 give y 2. Line breaks get no special treatment.
std::vector<TPlacedGlyph> LayoutText(TImageFont& font, const std::string& text)
{
    std::vector<TPlacedGlyph> placed;
    placed.reserve(text.size());
    int pen = 0;
    for (size_t at = 0; at < text.size();) {
        const TGlyph& glyph = font.Glyph(NextCodePoint(text, at));
        if (glyph.m_Width > 0) {
            TPlacedGlyph out;
            out.m_X = float(pen + glyph.m_Left);
            out.m_Y = float(font.m_Ascender - glyph.m_Top);
            out.m_AtlasX = glyph.m_AtlasX;
            out.m_AtlasY = glyph.m_AtlasY;
            out.m_Width = glyph.m_Width;
            out.m_Height = glyph.m_Height;
            placed.push_back(out);
        }
        pen += glyph.m_Advance;
    }
    return placed;
}

TImagePtr FontAtlas(TImageFont& font) { return font.m_AtlasImage; }

TImageFontPtr DefaultImageFont()
{
    static TImageFontPtr font;
    // Remembers the attempt, not its success, so a missing font file is looked for only once and
    // later calls return null.
    static bool tried = false;
    if (!tried) {
        tried = true;
        const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (FileExists(path)) font = LoadImageFont(path, 12, FONT_SMOOTH);
    }
    return font;
}

// Decodes one UTF-8 character and moves past it; the position must be inside the text. Malformed
// input yields its first byte as the code point and advances by one, so callers' loops always end.
uint32_t NextCodePoint(const std::string& text, size_t& at)
{
    auto byte = [&](size_t i) { return uint8_t(text[i]); };
    uint8_t first = byte(at);
    int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 0;
    if (length > 1 && at + length <= text.size()) {
        // The shift leaves the lead byte's payload bits: for C3 A9 the mask is 1F, giving 3, and
        // the next byte completes E9.
        uint32_t code = first & (0x7F >> length);
        bool valid = true;
        for (int i = 1; i < length && valid; ++i) {
            uint8_t next = byte(at + i);
            valid = (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code point each length may encode; overlong forms such as C0 80 fall below
        // it and are refused.
        static const uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && code >= kLeast[length] && code <= 0x10FFFF) {
            at += length;
            return code;
        }
    }
    ++at;
    return first;
}
