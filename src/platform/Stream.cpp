// Streams over stdio files and over the bytes of embedded files.
#include "platform/Stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

#include "platform/Embedded.h"
#include "platform/Files.h"

namespace {

// Puts stdio files and in-memory bytes behind one stream interface. Each concrete stream supplies
// the byte-level calls, and the TStream methods further down build text lines and little-endian
// numbers on them, so both sources read alike. The UTF-8 encoder and decoder between them serve
// the line methods and the Latin-1 conversions. OpenStream chooses the stream from the path and
// the mode. After Close, a stream reports its end and refuses reads and writes.
class TFileStream final : public TStream {
public:
    TFileStream(FILE* file, bool reading) : m_File(file), m_Reading(reading) {}
    ~TFileStream() override { Close(); }

    bool Eof() override
    {
        if (!m_File || !m_Reading) return true;
        // stdio's own end flag is set only after a read has failed, so one byte is fetched and
        // pushed back to learn beforehand whether any is left.
        int next = std::getc(m_File);
        if (next == EOF) return true;
        std::ungetc(next, m_File);
        return false;
    }
    long long Size() override
    {
        if (!m_File) return 0;
        // Written bytes still in stdio's buffer are not yet in the size that fstat reports.
        std::fflush(m_File);
        struct stat info;
        if (::fstat(::fileno(m_File), &info) != 0) return 0;
        return static_cast<long long>(info.st_size);
    }
    long long Pos() override { return m_File ? static_cast<long long>(std::ftell(m_File)) : 0; }
    void Close() override
    {
        if (m_File) std::fclose(m_File);
        // Null marks the stream as closed, so a second Close, or the destructor after Close, does
        // not close the FILE twice.
        m_File = nullptr;
    }

protected:
    int GetByte() override
    {
        if (!m_File || !m_Reading) return -1;
        int next = std::getc(m_File);
        return next == EOF ? -1 : next;
    }
    size_t Read(void* buffer, size_t count) override
    {
        if (!m_File || !m_Reading) return 0;
        return std::fread(buffer, 1, count, m_File);
    }
    bool Write(const void* buffer, size_t count) override
    {
        if (!m_File || m_Reading) return false;
        return std::fwrite(buffer, 1, count, m_File) == count;
    }

private:
    FILE* m_File;
    // False for Write and Append alike: a stream goes one way, and calls for the other direction
    // fail without touching the file.
    bool m_Reading;
};

// Reads through a view it does not own, so the bytes must outlive the stream. Close only sets a
// flag; Pos still answers with the last position.
class TMemoryStream final : public TStream {
public:
    explicit TMemoryStream(std::string_view bytes) : m_Bytes(bytes) {}

    bool Eof() override { return m_Closed || m_Pos >= m_Bytes.size(); }
    long long Size() override { return m_Closed ? 0 : static_cast<long long>(m_Bytes.size()); }
    long long Pos() override { return static_cast<long long>(m_Pos); }
    void Close() override { m_Closed = true; }

protected:
    int GetByte() override
    {
        if (Eof()) return -1;
        // Through unsigned char, so that byte 0xFF gives 255 and not -1, which would mean the end.
        return static_cast<unsigned char>(m_Bytes[m_Pos++]);
    }
    size_t Read(void* buffer, size_t count) override
    {
        if (Eof()) return 0;
        // Eof has ruled out a position at or past the size, so the subtraction cannot wrap. With
        // 10 bytes, position 8 and a count of 4, 2 are taken.
        size_t taken = std::min(count, m_Bytes.size() - m_Pos);
        std::memcpy(buffer, m_Bytes.data() + m_Pos, taken);
        m_Pos += taken;
        return taken;
    }
    bool Write(const void*, size_t) override { return false; }

private:
    std::string_view m_Bytes;
    size_t m_Pos = 0;
    bool m_Closed = false;
};

// The lead byte's high bits tell the length, and each later byte carries six bits: 0xE9 gives 0xC0
// | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. The code point is not checked here; the callers in this
// file pass single bytes, so they get one or two bytes out.
void AppendUtf8(std::string& out, unsigned int codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The length of the valid UTF-8 sequence at pos and its code point; 0 when the bytes there are not one.
size_t DecodeUtf8(const std::string& text, size_t pos, unsigned int& codePoint)
{
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    size_t length;
    unsigned int minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // minimum is the smallest code point that needs this length; the last check uses it to
        // refuse overlong forms.
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or one from 0xF8 up cannot start a sequence.
        return 0;
    }
    // Keeps the loop below inside the text when a sequence is cut off by its end.
    if (pos + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below its minimum of 0x80, and is refused, as are surrogates and values
    // beyond Unicode. codePoint has been changed by then, so callers must look at the length
    // first.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::string Latin1ToUtf8(const std::string& latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (char c : latin1) AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string Utf8ToLatin1(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        unsigned int codePoint;
        size_t length = DecodeUtf8(utf8, pos, codePoint);
        if (length == 0) {
            // Not UTF-8: the byte is most likely Latin-1 already.
            out += utf8[pos++];
            continue;
        }
        // C3 A9 becomes the one byte E9; E2 82 AC, code point 0x20AC, becomes one '?'.
        out += codePoint <= 0xFF ? static_cast<char>(codePoint) : '?';
        pos += length;
    }
    return out;
}

// The byte that ends the line is consumed, so the next call starts after it. An empty result may
// be a blank line or the end of the stream; only Eof, asked before the call, tells them apart.
std::string TStream::ReadRawLine()
{
    std::string line;
    for (int next = GetByte(); next > 0 && next != '\n'; next = GetByte()) {
        if (next != '\r') line += static_cast<char>(next);
    }
    return line;
}

std::string TStream::ReadLine() { return Latin1ToUtf8(ReadRawLine()); }

std::string TStream::ReadLineUtf8()
{
    // Asked before the read, which moves the position.
    bool atStart = Pos() == 0;
    std::string raw = ReadRawLine();
    if (atStart && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    std::string line;
    line.reserve(raw.size());
    for (size_t pos = 0; pos < raw.size();) {
        unsigned int codePoint;
        size_t length = DecodeUtf8(raw, pos, codePoint);
        if (length == 0) {
            // Only one byte is converted before decoding is tried again, so valid sequences after
            // a stray byte are kept.
            AppendUtf8(line, static_cast<unsigned char>(raw[pos++]));
        } else {
            line.append(raw, pos, length);
            pos += length;
        }
    }
    return line;
}

bool TStream::WriteLine(const std::string& text) { return WriteBytes(Utf8ToLatin1(text) + "\r\n"); }

bool TStream::WriteLineUtf8(const std::string& text) { return WriteBytes(text + "\r\n"); }

int TStream::ReadByte()
{
    int next = GetByte();
    // A zero byte and the end look the same to the caller.
    return next < 0 ? 0 : next;
}

int32_t TStream::ReadInt()
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    // A partial number gives 0 as a whole, though its bytes have been consumed.
    if (Read(bytes, 4) != 4) return 0;
    // Shifts make the result independent of the host's byte order: 01 02 00 00 gives 1 + 2 * 256 =
    // 513.
    uint32_t value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

float TStream::ReadFloat()
{
    int32_t bits = ReadInt();
    float value;
    // Copies the bit pattern without converting the number; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string TStream::ReadBytes(size_t count)
{
    std::string bytes(count, '\0');
    // Near the end the result is shorter than count, so its size tells how much was read.
    bytes.resize(Read(bytes.data(), count));
    return bytes;
}

bool TStream::WriteByte(int value)
{
    // Keeps the low eight bits: 256 is written as 0 and -1 as 255.
    unsigned char byte = static_cast<unsigned char>(value);
    return Write(&byte, 1);
}

bool TStream::WriteInt(int32_t value)
{
    uint32_t bits = static_cast<uint32_t>(value);
    unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                              static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return Write(bytes, 4);
}

bool TStream::WriteFloat(float value)
{
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return WriteInt(bits);
}

bool TStream::WriteBytes(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }

std::unique_ptr<TStream> OpenStream(const std::string& path, TStreamMode mode)
{
    if (IsEmbeddedPath(path)) {
        std::string_view bytes;
        // An embedded path never falls back to the disk: a missing name or a mode other than Read
        // gives null.
        if (mode != TStreamMode::Read || !FindEmbeddedFile(path, bytes)) return nullptr;
        return std::make_unique<TMemoryStream>(bytes);
    }
    const char* how = mode == TStreamMode::Read ? "rb" : mode == TStreamMode::Write ? "wb" : "ab";
    std::string resolved = ResolvePath(path);
    // A folder opens under stdio on Linux but cannot be read; it is not a stream.
    if (mode == TStreamMode::Read && FileType(resolved) != FILETYPE_FILE) return nullptr;
    FILE* file = std::fopen(resolved.c_str(), how);
    if (!file) return nullptr;
    return std::make_unique<TFileStream>(file, mode == TStreamMode::Read);
}
