// Streams: text lines in Latin-1 and UTF-8, little-endian numbers, append, and embedded files.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestSupport.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Stream.h"

namespace {

// Reads from the current position until Eof, so a line end that closes the data adds no empty
// entry, while an unterminated last line still counts. The loop ends only because each read moves
// the stream forward.
std::vector<std::string> ReadAllLines(TStream& stream, bool utf8)
{
    std::vector<std::string> lines;
    while (!stream.Eof()) lines.push_back(utf8 ? stream.ReadLineUtf8() : stream.ReadLine());
    return lines;
}

std::string FileBytes(const std::string& path)
{
    std::string bytes;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
    // function that returns a string. A failed read is reported with its path and the test carries
    // on.
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

} // namespace

TEST(Stream, Latin1LinesComeBackAsUtf8WithLineEndsAndCarriageReturnsDropped)
{
    TTempFolder folder;
    // The literal is split before the 5 because a hex escape takes in every hex digit that
    // follows, so \xA35 would be read as one character.
    std::string bytes = "Caf\xE9 \xA3" "5\r\nsecond\n\nsplit\rline\r\nnul";
    // The NUL is added on its own because building a std::string from a literal stops at the first
    // NUL. The reader treats it as a line end, which gives "nul" and "rest" as separate lines.
    bytes += '\0';
    bytes += "rest\r\nlast";
    ASSERT_TRUE(WriteFileBytes(folder / "names.txt", bytes));

    auto stream = ReadStream(folder / "names.txt");
    // Stops the test here when no stream came back, as the lines below dereference it.
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Size(), static_cast<long long>(bytes.size()));
    std::vector<std::string> expected = {"Caf\xC3\xA9 \xC2\xA3" "5", "second", "", "splitline", "nul", "rest", "last"};
    EXPECT_EQ(ReadAllLines(*stream, false), expected);
    EXPECT_TRUE(stream->Eof());
    EXPECT_EQ(stream->ReadLine(), "");
}

TEST(Stream, Utf8LinesSkipTheByteOrderMarkAndTakeStrayBytesAsLatin1)
{
    TTempFolder folder;
    // \xE9 would open a three-byte UTF-8 sequence, but a space follows it, so that byte alone is
    // taken as Latin-1 and comes back as C3 A9.
    ASSERT_TRUE(WriteFileBytes(folder / "news.txt", "\xEF\xBB\xBFrating<5\r\nM\xC3\xBCller \xE2\x82\xAC\r\nbad \xE9 byte\n"));
    auto stream = ReadStream(folder / "news.txt");
    ASSERT_TRUE(stream);
    std::vector<std::string> expected = {"rating<5", "M\xC3\xBCller \xE2\x82\xAC", "bad \xC3\xA9 byte"};
    EXPECT_EQ(ReadAllLines(*stream, true), expected);
}

TEST(Stream, WrittenLinesEndInCrLfAndMirrorTheReaders)
{
    TTempFolder folder;
    {
        auto stream = WriteStream(folder / "out.txt");
        ASSERT_TRUE(stream);
        // The é fits Latin-1 and becomes the single byte E9. The euro sign has no Latin-1 code, so
        // it is written as a question mark and can't be recovered on reading.
        EXPECT_TRUE(stream->WriteLine("Caf\xC3\xA9 \xE2\x82\xAC"));
        EXPECT_TRUE(stream->WriteLineUtf8("Caf\xC3\xA9"));
        stream->Close();
    }
    EXPECT_EQ(FileBytes(folder / "out.txt"), "Caf\xE9 ?\r\nCaf\xC3\xA9\r\n");

    auto stream = ReadStream(folder / "out.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadLine(), "Caf\xC3\xA9 ?");
    EXPECT_EQ(stream->ReadLineUtf8(), "Caf\xC3\xA9");
}

TEST(Stream, AppendGoesOnAtTheEndWhileWriteStartsAfresh)
{
    TTempFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder / "log.txt", "one\r\n"));
    {
        // The inner block destroys the stream before FileBytes looks at the file, so the check
        // sees finished output without a call to Close.
        auto stream = AppendStream(folder / "log.txt");
        ASSERT_TRUE(stream);
        stream->WriteLine("two");
    }
    EXPECT_EQ(FileBytes(folder / "log.txt"), "one\r\ntwo\r\n");
    {
        auto stream = WriteStream(folder / "log.txt");
        ASSERT_TRUE(stream);
        EXPECT_TRUE(stream->Eof());
        stream->WriteLine("three");
        // Five letters plus CR and LF make 7; the earlier ten bytes are gone.
        EXPECT_EQ(stream->Size(), 7);
    }
    EXPECT_EQ(FileBytes(folder / "log.txt"), "three\r\n");
}

TEST(Stream, NumbersAreLittleEndianAndReadsPastTheEndGiveZero)
{
    TTempFolder folder;
    {
        auto stream = WriteStream(folder / "frames.rep");
        ASSERT_TRUE(stream);
        stream->WriteLine("Replay_01");
        stream->WriteInt(0x01020304);
        stream->WriteInt(-2);
        stream->WriteFloat(1.5f);
        // Only the low eight bits are kept, so 0x1FF reads back as 0xFF.
        stream->WriteByte(0x1FF);
    }
    std::string bytes = FileBytes(folder / "frames.rep");
    // "Replay_01" takes 9 bytes and its line end 2, so the first number starts at 11, the second
    // at 15, the float at 19 and the single byte at 23.
    EXPECT_EQ(bytes.substr(11, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(15, 4), std::string("\xFE\xFF\xFF\xFF", 4));

    auto stream = ReadStream(folder / "frames.rep");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadLine(), "Replay_01");
    EXPECT_EQ(stream->ReadInt(), 0x01020304);
    EXPECT_EQ(stream->ReadInt(), -2);
    EXPECT_EQ(stream->ReadFloat(), 1.5f);
    EXPECT_EQ(stream->Pos(), 23);
    EXPECT_EQ(stream->ReadByte(), 0xFF);
    EXPECT_TRUE(stream->Eof());
    EXPECT_EQ(stream->ReadInt(), 0);
    EXPECT_EQ(stream->ReadFloat(), 0.0f);
    EXPECT_EQ(stream->ReadBytes(8), "");
}

TEST(Stream, PathsGoThroughThePathRuleAndMissingFilesOrFoldersGiveNoStream)
{
    TTempFolder folder;
    ASSERT_TRUE(CreateDir(folder / "Settings"));
    ASSERT_TRUE(WriteFileBytes(folder / "Settings/Engine.ini", "cGameSpeed=60\r\n"));

    auto stream = ReadStream(folder / "SETTINGS\\engine.INI");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadLine(), "cGameSpeed=60");

    EXPECT_FALSE(ReadStream(folder / "Settings/Missing.ini"));
    // The folder exists, but a folder can't be opened as a stream.
    EXPECT_FALSE(ReadStream(folder / "Settings"));
    // Writing creates a missing file but not its missing parent folder.
    EXPECT_FALSE(WriteStream(folder / "NoFolder/new.txt"));
}

TEST(Stream, EmbeddedFilesAreFoundWithoutRegardToCaseAndAreReadOnly)
{
    // Differs from the stored name in both case and slash direction, so the lookup has to even out
    // the two.
    std::string path = std::string(kEmbeddedPrefix) + "inc\\CREDITS.TXT";
    EXPECT_TRUE(IsEmbeddedPath(path));
    EXPECT_FALSE(IsEmbeddedPath("Inc/Credits.txt"));

    std::string_view bytes;
    ASSERT_TRUE(FindEmbeddedFile(path, bytes));
    auto stream = ReadStream(path);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Size(), static_cast<long long>(bytes.size()));
    EXPECT_EQ(stream->ReadLine(), "Korvane 2010");
    EXPECT_FALSE(stream->WriteLine("changed"));

    EXPECT_FALSE(WriteStream(path));
    EXPECT_FALSE(AppendStream(path));
    EXPECT_FALSE(ReadStream(std::string(kEmbeddedPrefix) + "Inc/KRV2010.blf"));
    // The folder is part of an embedded name, so the bare file name finds nothing.
    EXPECT_FALSE(EmbeddedFileExists("Credits.txt"));
}

TEST(Stream, TheBuildEmbedsTheListOfLanguagesAsUtf16BigEndian)
{
    std::vector<std::string> names = EmbeddedFileNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Inc/languages.xml"), names.end());
    std::string_view bytes;
    // The lookup also takes a name without the prefix, in the form EmbeddedFileNames lists it.
    ASSERT_TRUE(FindEmbeddedFile("Inc/languages.xml", bytes));
    ASSERT_GE(bytes.size(), 4u);
    // The length is given because the third byte is NUL, which would otherwise end the view after
    // FE FF. Those two are the byte order mark, and 00 3C is the opening bracket in big-endian
    // order.
    EXPECT_EQ(bytes.substr(0, 4), std::string_view("\xFE\xFF\0<", 4));
}
