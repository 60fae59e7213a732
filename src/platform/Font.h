// Image fonts: TrueType faces rasterised by FreeType into glyph atlases, with the metrics text layout uses.
#pragma once
#include <memory>
#include <string>

enum { FONT_BOLD = 1, FONT_ITALIC = 2, FONT_SMOOTH = 4 };

class TImageFont;
using TImageFontPtr = std::shared_ptr<TImageFont>;

// A face of a TrueType file (through ResolvePath) at a size in pixels; FONT_SMOOTH gives anti-aliased glyphs.
// Null when the file is missing or not a font.
TImageFontPtr LoadImageFont(const std::string& path, int size, int style = FONT_SMOOTH);
// The same from the bytes of a font file held in memory (embedded files).
TImageFontPtr LoadImageFontFromBytes(const std::string& bytes, int size, int style = FONT_SMOOTH,
                                     const std::string& name = "");

// Metrics of UTF-8 text in pixels: the width is the sum of the glyphs' advances, the height the face's line
// height (ascender to descender), the same for every text.
int FontTextWidth(const TImageFont& font, const std::string& text);
int FontHeight(const TImageFont& font);
int FontSize(const TImageFont& font);
