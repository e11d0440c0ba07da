/*
 * Drives the memory and file streams through the calls they share: reading, writing, seeking, and
 * chunks that consist of a tag, a length and a body. Writing a chunk takes a begin call that hands
 * out the start, the body, and an end call that uses this start to fill in the length. The tests
 * then go back and read the same bytes raw, as a header or as a skip, and check the position after
 * each step. Failing calls matter as much, since the position they leave decides what the next
 * read sees. The name check at the end is separate and works on single-byte letters.
 */
#include "replay/ByteStream.h"
#include "replay/NameCheck.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The stream has to get its full size here, because writing does not enlarge it.
CMemStream Zeros(size_t length)
{
    CMemStream stream;
    stream.SetData(Bytes(length));
    return stream;
}

// A chunk of tag 7 with five body bytes, at position 10; the length counts the header too.
TEST(ByteStream, AChunkIsWrittenMeasuredPeekedAndSkippedInBothForms)
{
    // The two forms differ only in the width of the tag. With two bytes the length is 2 + 4 + 5 =
    // 11 and its field lies at 10 + 2 = 12; with four bytes it is 4 + 4 + 5 = 13, at 10 + 4 = 14.
    struct Form {
        int (CBaseStream::*begin)(uint32_t, int64_t&);
        int (CBaseStream::*end)(int64_t);
        bool (CBaseStream::*peek)(StreamChunkHeader&);
        int (CBaseStream::*skip)();
        uint32_t length;
        size_t lengthAt;
    };
    const Form forms[] = {
        {&CBaseStream::BeginChunk16, &CBaseStream::EndChunk16, &CBaseStream::ReadChunkHeader16Ex,
         &CBaseStream::SkipChunk16, 11, 12},
        {&CBaseStream::BeginChunk32, &CBaseStream::EndChunk32, &CBaseStream::ReadChunkHeader32Ex,
         &CBaseStream::SkipChunk32, 13, 14},
    };
    for (const Form& form : forms) {
        CMemStream stream = Zeros(32);
        ASSERT_EQ(stream.Seek(10, kFromStart), 0);
        int64_t start = 0;
        EXPECT_GT((stream.*form.begin)(7, start), 0);
        EXPECT_EQ(start, 10);
        stream.Write("body!", 1, 5);
        (stream.*form.end)(start);
        EXPECT_EQ(stream.Tell(), 10 + form.length);

        uint8_t length[4]{};
        // The length field is read directly, so that a mistake shared by the writing and the
        // reading of headers cannot hide.
        stream.Seek(static_cast<int64_t>(form.lengthAt), kFromStart);
        stream.Read(length, 4, 1);
        EXPECT_EQ(ByteView(ByteSpan(length)).U32(0), form.length);

        stream.Seek(10, kFromStart);
        StreamChunkHeader header;
        ASSERT_TRUE((stream.*form.peek)(header));
        EXPECT_EQ(header.tag, 7u);
        EXPECT_EQ(header.length, form.length);
        EXPECT_EQ(stream.Tell(), 10) << "a peek comes back to where it began";
        EXPECT_EQ((stream.*form.skip)(), 0);
        EXPECT_EQ(stream.Tell(), 10 + form.length);
    }
}

TEST(ByteStream, ALengthShorterThanItsHeaderIsRefusedRatherThanSkippedBackwards)
{
    CMemStream stream;
    // The length 3 is less than the six bytes of tag and length. The header has been read when the
    // skip fails, so the position is 6. A 32-bit header takes eight bytes: 7 is refused, and 8
    // means an empty body.
    stream.SetData(ByteWriter().U16(7).U32(3).Zeros(10).Take());
    EXPECT_EQ(stream.SkipChunk16(), -1);
    EXPECT_EQ(stream.Tell(), 6);
    EXPECT_EQ(stream.SkipChunkBody32(7), -1);
    EXPECT_EQ(stream.SkipChunkBody32(8), 0);
    EXPECT_EQ(stream.Tell(), 6);
}

// Only the bytes that the stream had go over the header; the rest keep what the header held.
TEST(ByteStream, AHeaderCutOffByTheEndTakesOnlyTheBytesThatWereThere)
{
    CMemStream stream;
    stream.SetData(Bytes{0x07});
    // The bytes are little-endian, so the single byte 07 replaces the low byte of 0x1234 and gives
    // 0x1207, while the length is not touched.
    StreamChunkHeader header{.tag = 0x1234, .length = 0x5678};
    EXPECT_FALSE(stream.ReadChunkHeader16(header));
    EXPECT_EQ(header.tag, 0x1207u);
    EXPECT_EQ(header.length, 0x5678u);

    EXPECT_FALSE(stream.ReadChunkHeader16Ex(header));
    EXPECT_EQ(stream.Tell(), 1) << "a peek that fails stays where its reads ended";

    stream.SetData(ByteWriter().U32(9).U16(0xABCD).Take());
    header = {.tag = 0, .length = 0x11223344};
    EXPECT_TRUE(stream.ReadChunkHeader32(header));
    EXPECT_EQ(header.tag, 9u);
    EXPECT_EQ(header.length, 0x1122ABCDu) << "two of the length's four bytes";
}

// A chunk cannot end before it begins: in a file its length would go past the data, leaving a gap of zeros, or over it.
TEST(ByteStream, AChunkEndedBeforeItsStartWritesNothing)
{
    TempClientFolder folder;
    {
        CFileStream out;
        ASSERT_TRUE(out.Open("slip.bin", "wb"));
        out.Write("abcdefghij", 1, 10);
        // The position is 10, so 20 is a start that lies ahead of it and -1 one before the file.
        for (const int64_t start : {int64_t{20}, int64_t{-1}}) {
            EXPECT_EQ(out.EndChunk16(start), -1);
            EXPECT_EQ(out.EndChunk32(start), -1);
            EXPECT_EQ(out.Tell(), 10);
        }
        out.Close();
    }
    EXPECT_EQ(folder.Read("slip.bin"), "abcdefghij");
}

// An empty file still gives a buffer, one without bytes.
TEST(ByteStream, AnEmptyFileOpensAsAnEmptyMemoryStream)
{
    TempClientFolder folder;
    folder.Write("empty.bin", std::string_view());
    CMemStream stream;
    ASSERT_TRUE(stream.OpenForRead("empty.bin"));
    EXPECT_EQ(stream.Seek(0, kFromStart), 0);
    EXPECT_EQ(stream.Seek(1, kFromStart), -1);
    stream.Close();
    // After closing even the seek to 0 fails, which tells a stream without a buffer from one whose
    // buffer is empty.
    EXPECT_EQ(stream.Seek(0, kFromStart), -1);
}

TEST(ByteStream, AMemoryStreamReadsWritesAndSeeksOnlyWithinItsBuffer)
{
    CMemStream stream = Zeros(8);
    stream.Seek(6, kFromStart);
    uint8_t bytes[4];
    // One item of four bytes is asked for and two bytes are left. The result counts bytes, not
    // whole items.
    EXPECT_EQ(stream.Read(bytes, 4, 1), 2);
    EXPECT_EQ(stream.Read(bytes, 4, 1), 0);
    EXPECT_EQ(stream.Seek(9, kFromStart), -1);
    EXPECT_EQ(stream.Tell(), 8);
    EXPECT_EQ(stream.Seek(8, kFromEnd), 0);
    EXPECT_EQ(stream.Tell(), 8) << "the whole length from the end leaves the place alone";
    // An offset from the end counts backwards: 8 - 3 = 5.
    EXPECT_EQ(stream.Seek(3, kFromEnd), 0);
    EXPECT_EQ(stream.Tell(), 5);
    EXPECT_EQ(stream.Seek(-6, kFromHere), -1);
    EXPECT_EQ(stream.Seek(INT64_MIN, kFromHere), -1);
    // Added to the position 5, this offset would overflow a signed 64-bit number, so the range has
    // to be checked without forming that sum.
    EXPECT_EQ(stream.Seek(INT64_MAX, kFromHere), -1);
    EXPECT_EQ(stream.Tell(), 5);

    EXPECT_EQ(stream.Write("abcdef", 1, 6), 3) << "the buffer never grows";
    EXPECT_EQ(stream.Length(), 8u);
    // The product of size and count does not fit in size_t; the stream is at its end, so nothing
    // may reach the four-byte array.
    EXPECT_EQ(stream.Read(bytes, SIZE_MAX, 2), 0);

    stream.Seek(0, kFromStart);
    uint8_t one = 0;
    EXPECT_EQ(stream.Read(&one, 0, 8), 0) << "items of no size are no bytes";
    EXPECT_EQ(stream.Write(&one, 0, 8), 0);
    EXPECT_EQ(stream.Tell(), 0);

    CMemStream none;
    EXPECT_FALSE(none.SetData({}));
    EXPECT_EQ(none.Seek(0, kFromStart), -1);
}

TEST(ByteStream, WideTextsEndAtTheirStreamsTerminatorsAndAreCutToTheirRoom)
{
    CMemStream stream = Zeros(64);
    // The line feed ends a text for ReadWideText just as the null does. The two calls write 6 and
    // 5 units of two bytes with their nulls, 22 bytes in all, where the third read must end.
    stream.WriteWideText(u"ab\ncd");
    stream.WriteWideText(u"efgh");
    stream.Seek(0, kFromStart);
    EXPECT_EQ(stream.ReadWideText(100), u"ab");
    EXPECT_EQ(stream.ReadWideText(100), u"cd");
    // The room includes a place for the terminator, so 3 leaves two characters.
    EXPECT_EQ(stream.ReadWideText(3), u"ef") << "cut, and read on to the terminator";
    EXPECT_EQ(stream.Tell(), 22);

    stream.Seek(0, kFromStart);
    EXPECT_EQ(stream.ReadWideLineLF(100), u"ab");
    EXPECT_EQ(stream.ReadWideLineLF(5), std::u16string(u"cd\0e", 4)) << "only a line feed ends a line";

    // The first two bytes form 0x0441; the lone 0x42 becomes the character B.
    stream.SetData(Bytes{0x41, 0x04, 0x42});
    EXPECT_EQ(stream.ReadWideText(10), u"\u0441B") << "a last character cut off by the end has no high byte";
}

TEST(ByteStream, AFileStreamKeepsToTheClientFolderAndItsWrittenFileReadsBack)
{
    TempClientFolder folder;
    folder.Write("Replay/keep.bin", std::string_view("kept"));
    {
        CFileStream out;
        ASSERT_TRUE(out.Open("Replay\\chunks.bin", "wb"));
        int64_t start = 0;
        out.BeginChunk32(0x0102'0304, start);
        out.WriteWideText(u"Tarn");
        out.EndChunk32(start);
        EXPECT_EQ(out.Read(&start, 1, 1), 0) << "a file being written is not read";
        out.Close();
        EXPECT_TRUE(out.WasKept());
    }
    CFileStream file;
    ASSERT_TRUE(file.OpenForRead("replay\\CHUNKS.BIN"));
    StreamChunkHeader header;
    ASSERT_TRUE(file.ReadChunkHeader32(header));
    EXPECT_EQ(header.tag, 0x0102'0304u);
    EXPECT_EQ(header.length, 8u + 10u);
    EXPECT_EQ(file.ReadWideText(100), u"Tarn");
    // The reads above ended at 18, the size of the file, so this seek leads to 19. A memory stream
    // refuses such a place.
    EXPECT_EQ(file.Seek(1, kFromHere), 0) << "past the end is a place, where nothing is read";
    uint8_t past = 0;
    EXPECT_EQ(file.Read(&past, 1, 1), 0);
    EXPECT_EQ(file.Seek(0, 3), -1) << "no such origin";
    EXPECT_EQ(file.Write("x", 1, 1), 0);

    CMemStream memory;
    ASSERT_TRUE(memory.OpenForRead("Replay\\chunks.bin"));
    EXPECT_EQ(memory.SkipChunk32(), 0);
    EXPECT_EQ(memory.Tell(), 18);

    EXPECT_FALSE(memory.Open("Replay\\keep.bin", "wb")) << "a memory stream never empties a file";
    EXPECT_EQ(folder.Read("Replay/keep.bin"), "kept");
    ASSERT_TRUE(memory.Open("Replay\\keep.bin", "r+b")) << "an update of a file that is there reads it whole";
    EXPECT_EQ(memory.Length(), 4u);
    EXPECT_FALSE(file.Open("..\\outside.bin", "wb"));
    EXPECT_FALSE(file.Open("Replay\\keep.bin", "r+b"));
    // The refused opens have also let go of the file that was open before.
    EXPECT_EQ(file.Tell(), -1);
}

TEST(NameCheck, NamesAreClassifiedByTheirLetters)
{
    const CNameCheck check(24);
    // A limit of 24 lets 23 letters pass and refuses 24. The Cyrillic literal is split because the
    // 7 is a hex digit and would otherwise be taken into the escape before it.
    const std::pair<std::string, int> cases[] = {
        {"", CNameCheck::kEmpty},
        {"ab cd", CNameCheck::kHasBlank},
        {"Abc123", CNameCheck::kLatin},
        {std::string(24, 'a'), CNameCheck::kTooLong},
        {std::string(23, 'a'), CNameCheck::kLatin},
        {"\xC8\xE2\xE0\xED"
         "7",
         CNameCheck::kCyrillic},
        {"Ab\xC8\xE2", CNameCheck::kMixed},
        {"ab_c", CNameCheck::kMixed},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(check.Classify(name), expected) << name;
    // In Windows-1251 these two letters, 0xA8 and 0xB8, lie apart from the block that starts at
    // 0xC0, so a plain range check would miss them.
    EXPECT_TRUE(IsCyrillicLetter(0xA8) && IsCyrillicLetter(0xB8) && IsCyrillicLetter(0xFF));
    EXPECT_FALSE(IsCyrillicLetter(0xBF) || IsCyrillicLetter(0xA9));
}

} // namespace
