// Joining and splitting CONTINUE records, and the two text forms.
#include "table/BiffRecord.h"

namespace Biff {

namespace {

// Joins a record and its CONTINUE records into one block of data on reading, and splits the block
// again on writing. The offsets at which later pieces begin are kept, since a long text that
// crosses one has an extra option byte there. LongText::Read needs those offsets to find such
// bytes, and the ones that LongText::Write collects must be used for the split, or the option
// bytes would not stand at the start of their pieces.
constexpr uint16_t kContinue = 0x003C;

// Bits of a text's option byte. The run count and the phonetic size stand before the characters,
// but the data they announce comes after them.
constexpr uint8_t kWideBit = 0x01;
constexpr uint8_t kPhoneticBit = 0x04;
constexpr uint8_t kRunsBit = 0x08;
constexpr size_t kRunSize = 4;
// The character count, of one byte in a short text and two in a long one, and the option byte.
constexpr size_t kShortHeaderSize = 2;
constexpr size_t kLongHeaderSize = 3;

size_t WidthOf(const Text& text)
{
    return std::holds_alternative<std::u16string>(text) ? 2 : 1;
}

// The characters as they are stored, cut to what the count field can say.
ByteSpan BytesOf(const Text& text, size_t mostCharacters)
{
    const auto bytesOf = [&](const auto& characters) {
        const size_t count = std::min(characters.size(), mostCharacters);
        return ByteSpan(reinterpret_cast<const uint8_t*>(characters.data()), count * sizeof characters[0]);
    };
    return std::visit(bytesOf, text);
}

// Where data of this size is split: as it was read, when that still fits, and otherwise evenly.
std::vector<uint32_t> SplitOf(size_t size, std::span<const uint32_t> boundaries)
{
    // The first comparison guards the unsigned subtraction after it, which would wrap if the data
    // had shrunk below the last boundary.
    if (!boundaries.empty() && boundaries.back() <= size && size - boundaries.back() <= kLongestPiece)
        return {boundaries.begin(), boundaries.end()};
    std::vector<uint32_t> even;
    // Data of exactly kLongestPiece bytes is not split, so no empty piece follows it.
    for (size_t at = kLongestPiece; at < size; at += kLongestPiece)
        even.push_back(static_cast<uint32_t>(at));
    return even;
}

Text EmptyText(bool isWide)
{
    return isWide ? Text(std::u16string()) : Text(std::string());
}

// The 8-bit form holds the low bytes of UTF-16 units, so widening it needs no code page, and a string that goes on in
// 16-bit characters is widened whole rather than narrowed.
void AppendCharacters(Text& text, ByteReader& reader, bool isWide, size_t count)
{
    if (const auto* narrow = std::get_if<std::string>(&text); narrow && isWide) {
        // Taken as unsigned bytes, 0xE9 widens to 0x00E9 and is not sign-extended. The new string
        // is complete before it replaces the one being read.
        const ByteSpan bytes = AsBytes(*narrow);
        text = std::u16string(bytes.begin(), bytes.end());
    }
    // The limit depends on the width in the source, which can be one byte even when the text is
    // already wide.
    count = std::min(count, reader.Left() / (isWide ? 2 : 1));
    if (auto* narrow = std::get_if<std::string>(&text)) {
        narrow->append(AsText(reader.Take(count).Span()));
        return;
    }
    for (auto& wide = std::get<std::u16string>(text); count > 0; --count)
        wide += static_cast<char16_t>(isWide ? reader.U16() : reader.U8());
}

} // namespace

// Write stores `options` as it stands but counts by the text's real width, so the two have to be
// changed together.
void ShortText::Assign(Text assigned)
{
    text = std::move(assigned);
    options = WidthOf(text) == 2 ? 1 : 0;
}

size_t ShortText::Read(ByteReader& reader)
{
    const size_t start = reader.Position();
    const size_t count = reader.U8();
    options = reader.U8();
    text = EmptyText(options != 0);
    AppendCharacters(text, reader, options != 0, count);
    return reader.Position() - start;
}

// The count is in characters and stops at 255: a wide text of 300 is written as 255 characters in
// 510 bytes, and 512 is returned.
size_t ShortText::Write(ByteWriter& writer) const
{
    const ByteSpan bytes = BytesOf(text, UINT8_MAX);
    writer.U8(bytes.size() / WidthOf(text)).U8(options).Append(bytes);
    return kShortHeaderSize + bytes.size();
}

size_t LongText::ReadPiece(ByteReader& reader, size_t count)
{
    // A piece without characters uses up nothing, not even an option byte.
    if (count == 0)
        return 0;
    const size_t start = reader.Position();
    const uint8_t pieceOptions = reader.U8();
    if (options == kUnknownOptions)
        options = pieceOptions;
    AppendCharacters(text, reader, pieceOptions & kWideBit, count);
    // Once a wide piece has widened the whole text, its options must say so too, whatever the
    // first piece said.
    if (std::holds_alternative<std::u16string>(text))
        options |= kWideBit;
    return reader.Position() - start;
}

size_t LongText::Read(ByteReader& reader, std::span<const uint32_t> boundaries)
{
    const size_t start = reader.Position();
    size_t left = reader.U16();
    options = reader.U8();
    runCount = options & kRunsBit ? reader.U16() : 0;
    phoneticSize = options & kPhoneticBit ? reader.U32() : 0;
    text = EmptyText(options & kWideBit);

    // The characters of each piece run up to the next boundary, and each later piece opens with its option byte.
    auto next = std::lower_bound(boundaries.begin(), boundaries.end(), reader.Position());
    const auto fitting = [&](size_t from, size_t width) {
        // Bytes up to the next boundary, or 0 if `from` is already past it; the inner min prevents
        // a wrap. Without a boundary only `left` limits the count.
        const size_t room = next == boundaries.end() ? SIZE_MAX : *next - std::min<size_t>(*next, from);
        return std::min(left, room / width);
    };
    size_t count = fitting(reader.Position(), WidthOf(text));
    AppendCharacters(text, reader, options & kWideBit, count);
    for (left -= count; left > 0 && next != boundaries.end() && reader.Ok(); left -= count) {
        // Going to the boundary also passes an odd byte: with 5 bytes of room, two wide characters
        // are read and the fifth byte is skipped.
        reader.Seek(*next++);
        // The piece's width has to be known before its characters can be counted, so a copy of the
        // reader looks at the option byte and leaves it for ReadPiece.
        ByteReader peek = reader;
        count = fitting(reader.Position() + 1, peek.U8() & kWideBit ? 2 : 1);
        ReadPiece(reader, count);
    }
    // Formatting runs and phonetic data are stepped over and not kept, which is why the Write
    // methods set no bit but the wide one.
    reader.Skip(size_t{runCount} * kRunSize + phoneticSize);
    return reader.Position() - start;
}

size_t LongText::Write(ByteWriter& writer) const
{
    const ByteSpan bytes = BytesOf(text, UINT16_MAX);
    writer.U16(bytes.size() / WidthOf(text)).U8(WidthOf(text) == 2).Append(bytes);
    return kLongHeaderSize + bytes.size();
}

void LongText::Write(ByteWriter& writer, std::vector<uint32_t>& boundaries) const
{
    constexpr size_t kLeastRoomToSplit = 12;
    const size_t width = WidthOf(text);
    // What is left of the current piece. It assumes that the writer's size is counted from the
    // start of the record's data, as the boundaries are.
    const auto room = [&] { return (boundaries.empty() ? 0 : boundaries.back()) + kLongestPiece - writer.Size(); };
    const auto startPiece = [&] { boundaries.push_back(static_cast<uint32_t>(writer.Size())); };

    ByteSpan rest = BytesOf(text, UINT16_MAX);
    // A text that would be split with fewer than 12 bytes left starts in a new piece instead, so
    // its three-byte header is never torn apart.
    if (kLongHeaderSize + rest.size() > room() && room() < kLeastRoomToSplit)
        startPiece();
    writer.U16(rest.size() / width).U8(width == 2);
    while (rest.size() > room()) {
        // Rounded down to whole characters: 15 bytes of room take 14 bytes of wide text. The next
        // piece repeats the option byte but not the count.
        const size_t fitting = room() / width * width;
        writer.Append(rest.first(fitting));
        rest = rest.subspan(fitting);
        startPiece();
        writer.U8(width == 2);
    }
    writer.Append(rest);
}

void FieldSizer::Field(const ShortText& field)
{
    size += kShortHeaderSize + BytesOf(field.text, UINT8_MAX).size();
}

// Agrees with the Write that takes no boundaries; option bytes of later pieces are not included.
void FieldSizer::Field(const LongText& field)
{
    size += kLongHeaderSize + BytesOf(field.text, UINT16_MAX).size();
}

// Data of 10 bytes followed by a CONTINUE of 4 gives 14 bytes of data, the boundary 10 and a
// result of 22, as both headers count.
size_t Record::Read(ByteView bytes)
{
    code = bytes.U16(0);
    data.clear();
    pieces.clear();
    for (size_t at = 0;;) {
        const ByteSpan piece = bytes.Sub(at + kHeaderSize, bytes.U16(at + 2)).Span();
        data.insert(data.end(), piece.begin(), piece.end());
        at += kHeaderSize + piece.size();
        // The header's size is added even if the bytes end within it, so the result is held to
        // what was there.
        if (bytes.U16(at) != kContinue)
            return std::min(at, bytes.Size());
        pieces.push_back(static_cast<uint32_t>(data.size()));
    }
}

size_t Record::GetRecordSize() const
{
    const size_t size = GetDataSize();
    return size + kHeaderSize * (1 + SplitOf(size, pieces).size());
}

size_t Record::WritePieces(ByteWriter& writer, ByteSpan bytes, std::span<const uint32_t> boundaries) const
{
    const size_t written = writer.Size();
    std::vector<uint32_t> ends = SplitOf(bytes.size(), boundaries);
    // The closing end makes the loop write the last piece too, and gives a record without data its
    // one header with length 0.
    ends.push_back(static_cast<uint32_t>(bytes.size()));
    uint16_t pieceCode = code;
    size_t start = 0;
    for (const size_t end : ends) {
        writer.U16(pieceCode).U16(end - start).Append(bytes.subspan(start, end - start));
        pieceCode = kContinue;
        start = end;
    }
    return writer.Size() - written;
}

// Starting at a BOF, it runs to the matching EOF, nested ones included: BOF, BOF, EOF, EOF takes
// the depth through 1, 2, 1, 0. Any other record is skipped alone, because the depth is not above
// 0 after it.
size_t SkippedSize(ByteView bytes)
{
    size_t at = 0;
    int depth = 0;
    Record record;
    do {
        at += record.Read(bytes.Sub(at));
        depth += (record.code == BOF::kCode) - (record.code == EofRecord::kCode);
    } while (depth > 0 && at < bytes.Size());
    return at;
}

} // namespace Biff
