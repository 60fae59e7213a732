// Streams: files on disk and embedded files opened for reading, writing or appending, with text lines in
// Latin-1 or UTF-8 and little-endian numbers. Text inside the game is UTF-8.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

enum class TStreamMode { Read, Write, Append };

class TStream {
public:
    virtual ~TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // A line: bytes up to a line feed, a NUL byte or the end; every carriage return is dropped.
    // ReadLine takes each byte as a Latin-1 character and gives UTF-8; ReadLineUtf8 keeps UTF-8 as it is
    // (a byte that is not part of valid UTF-8 is taken as Latin-1, and a byte-order mark at the very start
    // of the stream is skipped).
    std::string ReadLine();
    std::string ReadLineUtf8();
    // The text and CR LF. WriteLine writes Latin-1 ("?" for a character beyond it); WriteLineUtf8 writes UTF-8.
    bool WriteLine(const std::string& text);
    bool WriteLineUtf8(const std::string& text);

    // Numbers are little-endian; a read past the end gives 0.
    int ReadByte();
    int32_t ReadInt();
    float ReadFloat();
    std::string ReadBytes(size_t count);
    bool WriteByte(int value);
    bool WriteInt(int32_t value);
    bool WriteFloat(float value);
    bool WriteBytes(const std::string& bytes);

    // True when no byte is left to read (always for a stream opened for writing).
    virtual bool Eof() = 0;
    virtual long long Size() = 0;
    virtual long long Pos() = 0;
    virtual void Close() = 0;

protected:
    TStream() = default;
    // The next byte, or -1 at the end.
    virtual int GetByte() = 0;
    virtual size_t Read(void* buffer, size_t count) = 0;
    virtual bool Write(const void* buffer, size_t count) = 0;

private:
    std::string ReadRawLine();
};

// Opens a disk file through the path rule of Files.h, or an embedded file (read only) when the path carries
// the embedded prefix. Null when it cannot be opened. Write creates or empties the file; Append creates it or
// goes on at its end.
std::unique_ptr<TStream> OpenStream(const std::string& path, TStreamMode mode);
inline std::unique_ptr<TStream> ReadStream(const std::string& path) { return OpenStream(path, TStreamMode::Read); }
inline std::unique_ptr<TStream> WriteStream(const std::string& path) { return OpenStream(path, TStreamMode::Write); }
inline std::unique_ptr<TStream> AppendStream(const std::string& path) { return OpenStream(path, TStreamMode::Append); }

// Text conversions between the game's UTF-8 and 8-bit Latin-1.
std::string Latin1ToUtf8(const std::string& latin1);
std::string Utf8ToLatin1(const std::string& utf8);
