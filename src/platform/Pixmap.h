// Pixmaps: pictures held in memory as rows of 4-byte pixels (red, green, blue, alpha), loaded from PNG or
// JPEG, read and written pixel by pixel, and saved as PNG or JPEG.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPixmap {
public:
    TPixmap(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // The pixel at (x, y) as 0xAARRGGBB; 0 outside the pixmap.
    uint32_t ReadPixel(int x, int y) const
    {
        const uint8_t* p = PixelPtr(x, y);
        return p ? uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] : 0;
    }
    // Sets the pixel at (x, y) from 0xAARRGGBB; nothing outside the pixmap.
    void WritePixel(int x, int y, uint32_t argb)
    {
        uint8_t* p = PixelPtr(x, y);
        if (!p) return;
        p[0] = uint8_t(argb >> 16);
        p[1] = uint8_t(argb >> 8);
        p[2] = uint8_t(argb);
        p[3] = uint8_t(argb >> 24);
    }
    // The four bytes of a pixel, red first; null outside the pixmap.
    uint8_t* PixelPtr(int x, int y)
    {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return nullptr;
        return m_Pixels.data() + (size_t(y) * size_t(m_Width) + size_t(x)) * 4;
    }
    const uint8_t* PixelPtr(int x, int y) const { return const_cast<TPixmap*>(this)->PixelPtr(x, y); }
    uint8_t* Pixels() { return m_Pixels.data(); }
    const uint8_t* Pixels() const { return m_Pixels.data(); }
    // A new pixmap of the part (x, y, width, height), clipped to this one.
    std::shared_ptr<TPixmap> Window(int x, int y, int width, int height) const;
    std::shared_ptr<TPixmap> Copy() const;

private:
    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Pixels;
};

using TPixmapPtr = std::shared_ptr<TPixmap>;

TPixmapPtr CreatePixmap(int width, int height);
// Loads a PNG or JPEG file (the path goes through ResolvePath); null when it is missing or cannot be decoded,
// with a log line naming the file.
TPixmapPtr LoadPixmap(const std::string& path);
// Decodes PNG or JPEG bytes held in memory; the name only labels the log line. PNG bytes decoded or encoded
// before in the session give a copy of the pixels kept from then.
TPixmapPtr LoadPixmapFromBytes(const std::string& bytes, const std::string& name = "");
// Lets go of the pixels kept by their bytes, so that the next load decodes.
void ForgetDecodedPictures();
// Saves as PNG with zlib compression 0..9; false when the file cannot be written.
bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path, int compression = 5);
// Saves as JPEG with quality 1..100 (alpha is dropped).
bool SavePixmapJPeg(const TPixmap& pixmap, const std::string& path, int quality = 75);
// The bytes SavePixmapPNG and SavePixmapJPeg write, made in memory; false (and no bytes) when the pixmap is
// empty or cannot be encoded.
bool EncodePixmapPNG(const TPixmap& pixmap, std::string& bytes, int compression = 5);
bool EncodePixmapJPeg(const TPixmap& pixmap, std::string& bytes, int quality = 75);

inline uint32_t PixelARGB(int red, int green, int blue, int alpha = 255)
{
    return (uint32_t(alpha & 255) << 24) | (uint32_t(red & 255) << 16) | (uint32_t(green & 255) << 8) |
           uint32_t(blue & 255);
}
