// Pixmaps over libpng and libjpeg; the plain 8-bit PNGs the game makes are read and written here directly
// (deflate from zlib, inflate and checksums from libdeflate), to the same pixels and bytes as libpng.
#include "platform/Pixmap.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <mutex>

#include <jpeglib.h>
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/Files.h"
#include "platform/Log.h"

namespace {

bool IsPng(const std::string& bytes)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool IsJpeg(const std::string& bytes)
{
    return bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF;
}

uint32_t ReadBig32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

void AppendBig32(std::string& out, uint32_t value)
{
    const char b[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(b, 4);
}

inline int PaethPredictor(int a, int b, int c);

#ifdef __SSE2__
inline __m128i Paeth8(__m128i a, __m128i b, __m128i c);

inline __m128i LoadPixel(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}

inline void StorePixel(uint8_t* p, __m128i v)
{
    const int32_t w = _mm_cvtsi128_si32(v);
    std::memcpy(p, &w, 4);
}

// The same for rows of 4-byte pixels, a pixel at a time in vector lanes.
bool UnfilterRow4(int filter, uint8_t* row, const uint8_t* prev, size_t bytes)
{
    const __m128i zero = _mm_setzero_si128();
    switch (filter) {
    case 0: return true;
    case 1: {
        __m128i a = zero;
        for (size_t i = 0; i < bytes; i += 4) {
            a = _mm_add_epi8(LoadPixel(row + i), a);
            StorePixel(row + i, a);
        }
        return true;
    }
    case 2: {
        size_t i = 0;
        for (; i + 16 <= bytes; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(x, b));
        }
        for (; i < bytes; ++i) row[i] = uint8_t(row[i] + prev[i]);
        return true;
    }
    case 3: {
        __m128i a = zero;
        const __m128i one = _mm_set1_epi8(1);
        for (size_t i = 0; i < bytes; i += 4) {
            const __m128i b = LoadPixel(prev + i);
            // The floor of the mean: the rounded-up mean less the odd bit.
            const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
            a = _mm_add_epi8(LoadPixel(row + i), mean);
            StorePixel(row + i, a);
        }
        return true;
    }
    case 4: {
        __m128i a = zero, c = zero;
        for (size_t i = 0; i < bytes; i += 4) {
            const __m128i b = _mm_unpacklo_epi8(LoadPixel(prev + i), zero);
            const __m128i predicted = _mm_packus_epi16(Paeth8(a, b, c), zero);
            const __m128i x = _mm_add_epi8(LoadPixel(row + i), predicted);
            StorePixel(row + i, x);
            a = _mm_unpacklo_epi8(x, zero);
            c = b;
        }
        return true;
    }
    default: return false;
    }
}
#endif

// Undoes one row's PNG filter in place; prev is the row above, unfiltered (zeros for the first row).
bool UnfilterRow(int filter, uint8_t* row, const uint8_t* prev, size_t bytes, size_t bpp)
{
#ifdef __SSE2__
    if (bpp == 4) return UnfilterRow4(filter, row, prev, bytes);
#endif
    switch (filter) {
    case 0: return true;
    case 1:
        for (size_t i = bpp; i < bytes; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < bytes; ++i) row[i] = uint8_t(row[i] + prev[i]);
        return true;
    case 3:
        for (size_t i = 0; i < bpp && i < bytes; ++i) row[i] = uint8_t(row[i] + (prev[i] >> 1));
        for (size_t i = bpp; i < bytes; ++i) row[i] = uint8_t(row[i] + ((row[i - bpp] + prev[i]) >> 1));
        return true;
    case 4:
        for (size_t i = 0; i < bpp && i < bytes; ++i) row[i] = uint8_t(row[i] + prev[i]);
        for (size_t i = bpp; i < bytes; ++i)
            row[i] = uint8_t(row[i] + PaethPredictor(row[i - bpp], prev[i], prev[i - bpp]));
        return true;
    default: return false;
    }
}

// The pictures of the game itself: 8-bit RGB or RGBA, not interlaced, with no chunk that would change what the
// pixels mean (only sRGB and text-like chunks beside the image data), every checksum right. Anything else is
// left to libpng (false), which then decides as it always has.
bool DecodePlainPng(const std::string& bytes, TPixmapPtr& out)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    size_t at = 8;
    uint32_t width = 0, height = 0;
    int colourType = -1;
    std::string compressed, previous;
    bool ended = false;
    for (bool first = true; !ended; first = false) {
        if (size - at < 12) return false;
        const uint32_t length = ReadBig32(data + at);
        if (length > size - at - 12) return false;
        const unsigned char* type = data + at + 4;
        const unsigned char* body = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != ReadBig32(body + length)) return false;
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (first != (name == "IHDR")) return false;
        if (name == "IHDR") {
            if (length != 13) return false;
            width = ReadBig32(body);
            height = ReadBig32(body + 4);
            colourType = body[9];
            if (body[8] != 8 || (colourType != 2 && colourType != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return false;
        } else if (name == "IDAT") {
            // The image data comes in one run of chunks.
            if (!compressed.empty() && previous != "IDAT") return false;
            compressed.append(reinterpret_cast<const char*>(body), length);
        } else if (name == "IEND") {
            ended = true;
        } else if (name != "sRGB" && name != "tEXt" && name != "zTXt" && name != "iTXt" && name != "tIME" &&
                   name != "pHYs") {
            return false;
        }
        at += size_t(length) + 12;
        previous = name;
    }
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
    const size_t bpp = colourType == 6 ? 4 : 3;
    const size_t rowBytes = size_t(width) * bpp;
    // Every byte is written by a successful inflate, so the buffer starts unset.
    const size_t rawBytes = size_t(height) * (rowBytes + 1);
    const std::unique_ptr<uint8_t[]> rawBuffer(new uint8_t[rawBytes]);
    uint8_t* const raw = rawBuffer.get();
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    if (!decompressor) return false;
    const libdeflate_result result =
        libdeflate_zlib_decompress(decompressor, compressed.data(), compressed.size(), raw, rawBytes, nullptr);
    libdeflate_free_decompressor(decompressor);
    if (result != LIBDEFLATE_SUCCESS) return false;
    auto pixmap = std::make_shared<TPixmap>(int(width), int(height));
    const std::vector<uint8_t> zeros(rowBytes, 0);
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = raw + size_t(y) * (rowBytes + 1);
        // The row above, already unfiltered in place.
        const uint8_t* prev = y > 0 ? row - rowBytes : zeros.data();
        if (!UnfilterRow(row[0], row + 1, prev, rowBytes, bpp)) return false;
        uint8_t* target = pixmap->PixelPtr(0, int(y));
        if (bpp == 4) {
            std::memcpy(target, row + 1, rowBytes);
        } else {
            for (uint32_t x = 0; x < width; ++x) {
                target[x * 4] = row[1 + x * 3];
                target[x * 4 + 1] = row[2 + x * 3];
                target[x * 4 + 2] = row[3 + x * 3];
                target[x * 4 + 3] = 255;
            }
        }
    }
    out = pixmap;
    return true;
}

TPixmapPtr DecodePng(const std::string& bytes)
{
    TPixmapPtr plain;
    if (DecodePlainPng(bytes, plain)) return plain;

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    // A damaged header can claim any size; refuse what no picture of the game needs.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto pixmap = std::make_shared<TPixmap>(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, pixmap->Pixels(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return pixmap;
}

// PNG pictures decoded or encoded this session by their bytes, the latest used first: the same bytes decode
// to the same pixels, so each is decoded once while it is kept. Callers get a copy of their own to change.
class TDecodedPictures {
public:
    TPixmapPtr Find(const std::string& bytes, size_t hash)
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (it->m_Hash != hash || it->m_Bytes != bytes) continue;
            m_Entries.splice(m_Entries.begin(), m_Entries, it);
            return it->m_Pixmap->Copy();
        }
        return nullptr;
    }
    void Keep(const std::string& bytes, size_t hash, const TPixmap& pixmap)
    {
        const size_t size = bytes.size() + size_t(pixmap.Width()) * size_t(pixmap.Height()) * 4;
        if (size > kBudget / 4) return;
        TPixmapPtr copy = pixmap.Copy();
        const std::lock_guard<std::mutex> lock(m_Mutex);
        for (const TEntry& entry : m_Entries)
            if (entry.m_Hash == hash && entry.m_Bytes == bytes) return;
        m_Entries.push_front({hash, bytes, std::move(copy), size});
        m_Size += size;
        while (m_Size > kBudget && !m_Entries.empty()) {
            m_Size -= m_Entries.back().m_Size;
            m_Entries.pop_back();
        }
    }

    void Clear()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Entries.clear();
        m_Size = 0;
    }

private:
    static constexpr size_t kBudget = size_t(64) << 20;
    struct TEntry {
        size_t m_Hash;
        std::string m_Bytes;
        TPixmapPtr m_Pixmap;
        size_t m_Size;
    };
    std::mutex m_Mutex;
    std::list<TEntry> m_Entries;
    size_t m_Size = 0;
};

TDecodedPictures& DecodedPictures()
{
    static TDecodedPictures pictures;
    return pictures;
}

struct TJpegError {
    jpeg_error_mgr m_Manager;
    jmp_buf m_Jump;
};

void JpegFail(j_common_ptr info)
{
    longjmp(reinterpret_cast<TJpegError*>(info->err)->m_Jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}

// Decodes straight into the pixmap's rows as red, green, blue and an opaque alpha; the work that can fail
// stays free of objects with destructors between setjmp and longjmp.
bool DecodeJpegInto(const std::string& bytes, TPixmapPtr& pixmap)
{
    jpeg_decompress_struct info;
    TJpegError error;
    info.err = jpeg_std_error(&error.m_Manager);
    error.m_Manager.error_exit = JpegFail;
    error.m_Manager.emit_message = JpegQuiet;
    if (setjmp(error.m_Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > 16384 ||
        info.output_height > 16384 || info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    pixmap = std::make_shared<TPixmap>(int(info.output_width), int(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixmap->PixelPtr(0, int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

TPixmapPtr DecodeJpeg(const std::string& bytes)
{
    TPixmapPtr pixmap;
    if (!DecodeJpegInto(bytes, pixmap)) return nullptr;
    return pixmap;
}

// A filtered byte's weight in libpng's choice of filter: the byte read as signed, made positive.
inline unsigned FilterWeight(int value)
{
    const unsigned v = unsigned(value) & 0xFF;
    return v < 128 ? v : 256 - v;
}

inline int PaethPredictor(int a, int b, int c)
{
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The weights of the five filters of one byte, added to the sums.
inline void AddFilterWeights(size_t sums[5], int x, int a, int b, int c)
{
    sums[0] += FilterWeight(x);
    sums[1] += FilterWeight(x - a);
    sums[2] += FilterWeight(x - b);
    sums[3] += FilterWeight(x - ((a + b) >> 1));
    sums[4] += FilterWeight(x - PaethPredictor(a, b, c));
}

#ifdef __SSE2__
// The weight of each of 16 filtered bytes, v < 128 ? v : 256 - v, summed into two halves.
inline __m128i FilterWeights16(__m128i v)
{
    const __m128i weight = _mm_min_epu8(v, _mm_sub_epi8(_mm_setzero_si128(), v));
    return _mm_sad_epu8(weight, _mm_setzero_si128());
}

// The Paeth prediction of 8 bytes held as 16-bit lanes.
inline __m128i Paeth8(__m128i a, __m128i b, __m128i c)
{
    const auto abs16 = [](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); };
    const __m128i p = _mm_sub_epi16(b, c), q = _mm_sub_epi16(a, c);
    const __m128i pa = abs16(p), pb = abs16(q), pc = abs16(_mm_add_epi16(p, q));
    // a where pa <= pb and pa <= pc, else b where pb <= pc, else c.
    const __m128i all = _mm_set1_epi16(-1);
    const __m128i takeA = _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc)), all);
    const __m128i takeB = _mm_andnot_si128(_mm_cmpgt_epi16(pb, pc), all);
    const __m128i bOrC = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, c));
    return _mm_or_si128(_mm_and_si128(takeA, a), _mm_andnot_si128(takeA, bOrC));
}
#endif

// The filter libpng's own choice takes for a row of 4-byte pixels: the least sum of the filtered bytes' weights,
// the first such in the order None, Sub, Up, Average, Paeth. Worked out here in one pass rather than in the
// library's five, which then writes the row with that one filter: the same bytes.
int ChosenPngFilter(const uint8_t* row, const uint8_t* prev, size_t bytes)
{
    const size_t bpp = 4;
    size_t sums[5] = {0, 0, 0, 0, 0};
    size_t i = 0;
    for (; i < bpp && i < bytes; ++i) AddFilterWeights(sums, row[i], 0, prev[i], 0);
#ifdef __SSE2__
    __m128i total[5] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(),
                        _mm_setzero_si128()};
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - bpp));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i - bpp));
        // The floor of the mean of a and b.
        const __m128i halfXor = _mm_and_si128(_mm_srli_epi16(_mm_xor_si128(a, b), 1), _mm_set1_epi8(0x7F));
        const __m128i mean = _mm_add_epi8(_mm_and_si128(a, b), halfXor);
        const __m128i paethLow =
            Paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
        const __m128i paethHigh =
            Paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
        const __m128i paeth = _mm_packus_epi16(paethLow, paethHigh);
        total[0] = _mm_add_epi64(total[0], FilterWeights16(x));
        total[1] = _mm_add_epi64(total[1], FilterWeights16(_mm_sub_epi8(x, a)));
        total[2] = _mm_add_epi64(total[2], FilterWeights16(_mm_sub_epi8(x, b)));
        total[3] = _mm_add_epi64(total[3], FilterWeights16(_mm_sub_epi8(x, mean)));
        total[4] = _mm_add_epi64(total[4], FilterWeights16(_mm_sub_epi8(x, paeth)));
    }
    for (int f = 0; f < 5; ++f) {
        uint64_t halves[2];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), total[f]);
        sums[f] += size_t(halves[0] + halves[1]);
    }
#endif
    for (; i < bytes; ++i) AddFilterWeights(sums, row[i], row[i - bpp], prev[i], prev[i - bpp]);
    int best = 0;
    for (int f = 1; f < 5; ++f)
        if (sums[f] < sums[best]) best = f;
    static const int kFilters[5] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};
    return kFilters[best];
}

void PngWriteError(png_structp png, png_const_charp)
{
    longjmp(png_jmpbuf(png), 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngAppend(png_structp png, png_bytep data, png_size_t size)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void PngFlush(png_structp) {}

// One row filtered with filter type 0..4 after its filter byte; prev is the row above (zeros for the first).
void FilterRow(int filter, const uint8_t* row, const uint8_t* prev, size_t bytes, uint8_t* out)
{
    const size_t bpp = 4;
    out[0] = uint8_t(filter);
    ++out;
    size_t i = 0;
    if (filter == 0) {
        std::memcpy(out, row, bytes);
        return;
    }
    // The first pixel has no left neighbour: a and c are zero.
    for (; i < bpp && i < bytes; ++i) out[i] = uint8_t(row[i] - (filter == 1 ? 0 : filter == 3 ? prev[i] >> 1 : prev[i]));
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - bpp));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        __m128i predicted;
        if (filter == 1) {
            predicted = a;
        } else if (filter == 2) {
            predicted = b;
        } else if (filter == 3) {
            const __m128i halfXor = _mm_and_si128(_mm_srli_epi16(_mm_xor_si128(a, b), 1), _mm_set1_epi8(0x7F));
            predicted = _mm_add_epi8(_mm_and_si128(a, b), halfXor);
        } else {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i - bpp));
            predicted = _mm_packus_epi16(
                Paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero)),
                Paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_sub_epi8(x, predicted));
    }
#endif
    switch (filter) {
    case 1:
        for (; i < bytes; ++i) out[i] = uint8_t(row[i] - (i >= bpp ? row[i - bpp] : 0));
        break;
    case 2:
        for (; i < bytes; ++i) out[i] = uint8_t(row[i] - prev[i]);
        break;
    case 3:
        for (; i < bytes; ++i) out[i] = uint8_t(row[i] - (((i >= bpp ? row[i - bpp] : 0) + prev[i]) >> 1));
        break;
    default:
        for (; i < bytes; ++i)
            out[i] = uint8_t(row[i] - (i >= bpp ? PaethPredictor(row[i - bpp], prev[i], prev[i - bpp]) : prev[i]));
        break;
    }
}

void AppendChunk(std::string& out, const char* type, const unsigned char* body, size_t length)
{
    AppendBig32(out, uint32_t(length));
    const size_t start = out.size();
    out.append(type, 4);
    if (length > 0) out.append(reinterpret_cast<const char*>(body), length);
    AppendBig32(out, libdeflate_crc32(0, out.data() + start, length + 4));
}

// The PNG libpng writes for a picture of more than 16 KB of rows (below that it narrows the zlib window) at
// levels 1 to 9: the same header, the same filter for every row, the same deflate stream (zlib's, with
// libpng's strategy and memory level) cut into IDAT chunks of 8 KB; only the checksums are worked out faster.
// False where another path must write it.
bool WritePlainPng(std::string& out, const TPixmap& pixmap, int compression)
{
    const size_t rowBytes = size_t(pixmap.Width()) * 4;
    const size_t dataBytes = size_t(pixmap.Height()) * (rowBytes + 1);
    if (compression < 1 || compression > 9 || pixmap.Width() < 2 || pixmap.Height() < 2 || dataBytes <= 16384)
        return false;
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (deflateInit2(&stream, compression, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK) return false;
    std::string zlib;
    zlib.resize(deflateBound(&stream, uLong(dataBytes)) + 6);
    // The zlib header for a 32 KB window at this level.
    const unsigned levelFlags = compression < 2 ? 0 : compression < 6 ? 1 : compression == 6 ? 2 : 3;
    unsigned header = (0x78u << 8) | (levelFlags << 6);
    header += 31 - header % 31;
    zlib[0] = char(header >> 8);
    zlib[1] = char(header);
    stream.next_out = reinterpret_cast<Bytef*>(zlib.data() + 2);
    stream.avail_out = uInt(zlib.size() - 6);
    std::vector<uint8_t> filtered(rowBytes + 1);
    const std::vector<uint8_t> zeros(rowBytes, 0);
    uint32_t adler = 1;
    bool ok = true;
    for (int y = 0; y < pixmap.Height() && ok; ++y) {
        const uint8_t* row = pixmap.PixelPtr(0, y);
        const uint8_t* prev = y > 0 ? pixmap.PixelPtr(0, y - 1) : zeros.data();
        static const int kTypes[5] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};
        const int chosen = ChosenPngFilter(row, prev, rowBytes);
        int type = 0;
        while (type < 4 && kTypes[type] != chosen) ++type;
        FilterRow(type, row, prev, rowBytes, filtered.data());
        adler = libdeflate_adler32(adler, filtered.data(), filtered.size());
        stream.next_in = filtered.data();
        stream.avail_in = uInt(filtered.size());
        ok = deflate(&stream, Z_NO_FLUSH) == Z_OK && stream.avail_in == 0;
    }
    ok = ok && deflate(&stream, Z_FINISH) == Z_STREAM_END;
    const size_t deflated = size_t(stream.total_out);
    deflateEnd(&stream);
    if (!ok) return false;
    zlib.resize(2 + deflated);
    AppendBig32(zlib, adler);

    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    out.assign(reinterpret_cast<const char*>(kSignature), 8);
    // Width, height, 8 bits of RGBA, deflate, adaptive filters, no interlace.
    std::string ihdr;
    AppendBig32(ihdr, uint32_t(pixmap.Width()));
    AppendBig32(ihdr, uint32_t(pixmap.Height()));
    ihdr.append({char(8), char(6), char(0), char(0), char(0)});
    out.reserve(zlib.size() + zlib.size() / 8192 * 12 + 64);
    AppendChunk(out, "IHDR", reinterpret_cast<const unsigned char*>(ihdr.data()), ihdr.size());
    const auto* z = reinterpret_cast<const unsigned char*>(zlib.data());
    for (size_t at = 0; at < zlib.size(); at += 8192) AppendChunk(out, "IDAT", z + at, std::min<size_t>(8192, zlib.size() - at));
    AppendChunk(out, "IEND", nullptr, 0);
    return true;
}

bool WritePng(std::string& out, const TPixmap& pixmap, int compression)
{
    if (WritePlainPng(out, pixmap, compression)) return true;
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngWriteError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, PngAppend, PngFlush);
    png_set_compression_level(png, compression);
    png_set_IHDR(png, info, png_uint_32(pixmap.Width()), png_uint_32(pixmap.Height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The first row goes with every filter allowed, so the library keeps the buffers that each needs; each
    // later row with the one its choice would take.
    const size_t rowBytes = size_t(pixmap.Width()) * 4;
    for (int y = 0; y < pixmap.Height(); ++y) {
        if (y > 0 && pixmap.Width() > 1)
            png_set_filter(png, PNG_FILTER_TYPE_BASE,
                           ChosenPngFilter(pixmap.PixelPtr(0, y), pixmap.PixelPtr(0, y - 1), rowBytes));
        png_write_row(png, const_cast<png_bytep>(pixmap.PixelPtr(0, y)));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool WriteJpeg(std::string& out, const TPixmap& pixmap, int quality)
{
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct info;
    TJpegError error;
    info.err = jpeg_std_error(&error.m_Manager);
    error.m_Manager.error_exit = JpegFail;
    error.m_Manager.emit_message = JpegQuiet;
    if (setjmp(error.m_Jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(pixmap.Width());
    info.image_height = JDIMENSION(pixmap.Height());
    // The alpha byte of each pixel is skipped: the same colours as from rows of red, green and blue.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixmap.PixelPtr(0, int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    out.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return true;
}

} // namespace

TPixmap::TPixmap(int width, int height)
    : m_Width(width > 0 ? width : 0), m_Height(height > 0 ? height : 0),
      m_Pixels(size_t(m_Width) * size_t(m_Height) * 4, 0)
{
}

std::shared_ptr<TPixmap> TPixmap::Window(int x, int y, int width, int height) const
{
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, m_Width), y1 = std::min(y + height, m_Height);
    auto part = std::make_shared<TPixmap>(std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    for (int row = y0; row < y1; ++row)
        std::memcpy(part->PixelPtr(0, row - y0), PixelPtr(x0, row), size_t(x1 - x0) * 4);
    return part;
}

std::shared_ptr<TPixmap> TPixmap::Copy() const
{
    return std::make_shared<TPixmap>(*this);
}

TPixmapPtr CreatePixmap(int width, int height)
{
    return std::make_shared<TPixmap>(width, height);
}

TPixmapPtr LoadPixmapFromBytes(const std::string& bytes, const std::string& name)
{
    const size_t hash = std::hash<std::string>()(bytes);
    if (TPixmapPtr kept = DecodedPictures().Find(bytes, hash)) return kept;
    TPixmapPtr pixmap;
    const bool png = IsPng(bytes);
    if (png) pixmap = DecodePng(bytes);
    else if (IsJpeg(bytes)) pixmap = DecodeJpeg(bytes);
    if (!pixmap) {
        WriteLog("Picture could not be decoded: " + name, LOG_ERROR);
        return nullptr;
    }
    // A JPEG here is mostly a kit texture made once; the PNGs are the pictures loaded again and again.
    if (png) DecodedPictures().Keep(bytes, hash, *pixmap);
    return pixmap;
}

void ForgetDecodedPictures() { DecodedPictures().Clear(); }

TPixmapPtr LoadPixmap(const std::string& path)
{
    std::string bytes;
    if (!ReadFileBytes(ResolvePath(path), bytes)) {
        WriteLog("Picture could not be read: " + path, LOG_ERROR);
        return nullptr;
    }
    return LoadPixmapFromBytes(bytes, path);
}

bool EncodePixmapPNG(const TPixmap& pixmap, std::string& bytes, int compression)
{
    bytes.clear();
    if (pixmap.Width() == 0 || pixmap.Height() == 0) return false;
    if (!WritePng(bytes, pixmap, std::min(std::max(compression, 0), 9))) {
        bytes.clear();
        return false;
    }
    // Eight bits a channel with alpha and no colour space: the file decodes to exactly these pixels.
    DecodedPictures().Keep(bytes, std::hash<std::string>()(bytes), pixmap);
    return true;
}

bool EncodePixmapJPeg(const TPixmap& pixmap, std::string& bytes, int quality)
{
    bytes.clear();
    if (pixmap.Width() == 0 || pixmap.Height() == 0) return false;
    if (!WriteJpeg(bytes, pixmap, std::min(std::max(quality, 1), 100))) {
        bytes.clear();
        return false;
    }
    return true;
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path, int compression)
{
    std::string bytes;
    if (!EncodePixmapPNG(pixmap, bytes, compression)) return false;
    const bool written = WriteFileBytes(path, bytes);
    if (!written) WriteLog("Picture could not be saved: " + path, LOG_ERROR);
    return written;
}

bool SavePixmapJPeg(const TPixmap& pixmap, const std::string& path, int quality)
{
    std::string bytes;
    if (!EncodePixmapJPeg(pixmap, bytes, quality)) return false;
    const bool written = WriteFileBytes(path, bytes);
    if (!written) WriteLog("Picture could not be saved: " + path, LOG_ERROR);
    return written;
}
