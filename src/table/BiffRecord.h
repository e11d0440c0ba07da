// The record layer of a workbook stream. A record is a 16-bit code, a 16-bit length and data; data beyond 8,224 bytes
// goes on in CONTINUE records.
#pragma once

#include "base/Bytes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Biff {

constexpr size_t kHeaderSize = 4;
constexpr size_t kLongestPiece = 8224;

// A text in 8-bit or in 16-bit form. The two forms of the same letters are different texts.
using Text = std::variant<std::string, std::u16string>;

// A text with an 8-bit character count: font and sheet names. Any option byte but 0 means 16-bit characters; it is
// written back as it was read.
struct ShortText {
    ShortText() = default;
    ShortText(Text initial) { Assign(std::move(initial)); }

    // Sets the option byte to 0 for 8-bit text and to 1 for 16-bit text.
    void Assign(Text assigned);

    // Both answer the bytes that they took or gave.
    size_t Read(ByteReader& reader);
    size_t Write(ByteWriter& writer) const;

    Text text;
    uint8_t options = 0;
};

// A text with a 16-bit character count. Its formatting runs and phonetic data are passed over; what its header said
// about them is kept.
struct LongText {
    static constexpr uint8_t kUnknownOptions = 0xFF;

    // Reads a whole string from its header and answers the bytes it took. Boundaries are the offsets at which
    // CONTINUE data begins; there the characters go on after a new option byte.
    size_t Read(ByteReader& reader, std::span<const uint32_t> boundaries = {});
    // Appends the characters that follow an option byte at the reader, and answers the bytes taken with it.
    size_t ReadPiece(ByteReader& reader, size_t count);
    // A written string has no runs and no phonetic data. Answers the bytes written.
    size_t Write(ByteWriter& writer) const;
    // Starts new pieces where the current one, which begins at the last boundary, is full.
    void Write(ByteWriter& writer, std::vector<uint32_t>& boundaries) const;

    Text text;
    uint8_t options = kUnknownOptions; // bit 0: 16-bit characters; bit 2: phonetic data; bit 3: formatting runs
    uint16_t runCount = 0;
    uint32_t phoneticSize = 0;
};

// Any record as raw bytes, and the base of those that are understood.
class Record {
public:
    explicit Record(uint16_t recordCode = 0) : code(recordCode) {}
    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&&) = default;
    virtual ~Record() = default;

    // Reads the record at the front of the bytes with its CONTINUE records, and returns what they occupied.
    virtual size_t Read(ByteView bytes);
    // Answers the bytes written, CONTINUE records included.
    virtual size_t Write(ByteWriter& writer) const { return WritePieces(writer, data, pieces); }
    virtual size_t GetDataSize() const { return data.size(); }
    virtual size_t GetRecordSize() const;

    uint16_t code;
    Bytes data;
    // The offsets into the data at which CONTINUE records began; without any, long data is split evenly.
    std::vector<uint32_t> pieces;

protected:
    size_t WritePieces(ByteWriter& writer, ByteSpan bytes, std::span<const uint32_t> boundaries) const;
};

// The three things that are done with a record's list of fields.
struct FieldReader {
    ByteReader bytes;

    void operator()(auto&... fields) { (Field(fields), ...); }
    // A list that fills the data but for its last bytes.
    template <class T> void Rest(std::vector<T>& list, size_t elementSize, size_t trailing = 0)
    {
        FieldReader elements{ByteReader(bytes.Take(bytes.Left() - std::min(trailing, bytes.Left())))};
        list.resize(elements.bytes.Left() / elementSize);
        for (T& element : list)
            elements.Field(element);
    }

    void Field(uint8_t& field) { field = bytes.U8(); }
    void Field(uint16_t& field) { field = bytes.U16(); }
    void Field(uint32_t& field) { field = bytes.U32(); }
    void Field(uint64_t& field) { field = bytes.U64(); }
    void Field(double& field) { field = bytes.F64(); }
    void Field(ShortText& field) { field.Read(bytes); }
    void Field(LongText& field) { field.Read(bytes); }
    template <class Group> void Field(Group& group) { Group::Fields(group, *this); }
};

struct FieldWriter {
    ByteWriter& bytes;

    void operator()(const auto&... fields) { (Field(fields), ...); }
    template <class T> void Rest(const std::vector<T>& list, size_t, size_t = 0)
    {
        for (const T& element : list)
            Field(element);
    }

    void Field(uint8_t field) { bytes.U8(field); }
    void Field(uint16_t field) { bytes.U16(field); }
    void Field(uint32_t field) { bytes.U32(field); }
    void Field(uint64_t field) { bytes.U64(field); }
    void Field(double field) { bytes.F64(field); }
    void Field(const ShortText& field) { field.Write(bytes); }
    void Field(const LongText& field) { field.Write(bytes); }
    template <class Group> void Field(const Group& group) { Group::Fields(group, *this); }
};

struct FieldSizer {
    size_t size = 0;

    void operator()(const auto&... fields) { (Field(fields), ...); }
    void Rest(const auto& list, size_t elementSize, size_t = 0) { size += list.size() * elementSize; }

    void Field(const ShortText& field);
    void Field(const LongText& field);
    template <class T> void Field(const T& field)
    {
        if constexpr (std::is_arithmetic_v<T>)
            size += sizeof field;
        else
            T::Fields(field, *this);
    }
};

// A record described by `static void Fields(auto& self, auto& visit)`, which names its members in data order.
// Fields past the end of the data read as 0. An `AfterRead` may then settle what the fields say about each other.
//
// A record of fixed size keeps the data that it was read with and is written back at that size: its fields over the
// front, and whatever the data held past them after, so that a longer record from a newer program loses nothing. One
// whose size follows from its fields says so with `kIsFixedSize = false`.
template <class Self, uint16_t recordCode> struct RecordOf : Record {
    static constexpr uint16_t kCode = recordCode;
    static constexpr bool kIsFixedSize = true;

    RecordOf() : Record(kCode) {}

    size_t Read(ByteView bytes) override
    {
        const size_t occupied = Record::Read(bytes);
        Self& self = static_cast<Self&>(*this);
        FieldReader reader{ByteReader(data)};
        Self::Fields(self, reader);
        self.AfterRead();
        if constexpr (Self::kIsFixedSize)
            readSize = data.size();
        return occupied;
    }

    size_t Write(ByteWriter& writer) const override
    {
        const size_t size = GetDataSize();
        if constexpr (Self::kIsFixedSize) {
            ByteWriter encoded;
            FieldWriter fields{encoded};
            Self::Fields(static_cast<const Self&>(*this), fields);
            Bytes bytes = data;
            bytes.resize(size);
            const ByteSpan front = encoded.Data();
            std::copy_n(front.begin(), std::min(front.size(), size), bytes.begin());
            return WritePieces(writer, bytes, pieces);
        }
        const size_t start = writer.Size();
        ByteWriter longData;
        const bool isOnePiece = pieces.empty() && size <= kLongestPiece;
        FieldWriter fields{isOnePiece ? writer.U16(code).U16(size) : longData};
        Self::Fields(static_cast<const Self&>(*this), fields);
        if (!isOnePiece)
            WritePieces(writer, longData.Data(), pieces);
        return writer.Size() - start;
    }

    size_t GetDataSize() const override
    {
        if (Self::kIsFixedSize && readSize)
            return *readSize;
        FieldSizer sizer;
        Self::Fields(static_cast<const Self&>(*this), sizer);
        return sizer.size;
    }

    void AfterRead() {}

    // Of a record of fixed size, once read.
    std::optional<size_t> readSize;
};

// Opens a substream.
struct BOF : RecordOf<BOF, 0x0809> {
    static constexpr uint16_t kBiff8 = 0x0600;
    static constexpr uint16_t kGlobals = 0x0005;
    static constexpr uint16_t kWorksheet = 0x0010;

    explicit BOF(uint16_t substream = 0) : type(substream) {}

    uint16_t version = kBiff8;
    uint16_t type;
    uint16_t build = 0x19A0;
    uint16_t year = 0x07CD;
    uint32_t historyFlags = 0xC0C9;
    uint32_t lowestVersion = 0x0306;

    static void Fields(auto& r, auto& visit)
    {
        visit(r.version, r.type, r.build, r.year, r.historyFlags, r.lowestVersion);
    }
};

// Closes a substream.
struct EofRecord : RecordOf<EofRecord, 0x000A> {
    static void Fields(auto&, auto&) {}
};

// Where a substream ends whose EOF is at this offset. The EOF is taken at its fixed size, whatever its length says.
inline size_t EndOfSubstream(size_t eofAt, ByteView bytes)
{
    return std::min(eofAt + EofRecord().GetRecordSize(), bytes.Size());
}

// The bytes occupied by the record at the front, or, when that is a BOF, by its whole substream.
size_t SkippedSize(ByteView bytes);

// Lets a container list its records once, in `ForEachRecord(visit)`, for both writing and sizing.
template <class Self> struct Container {
    size_t Write(ByteWriter& writer) const
    {
        size_t written = 0;
        static_cast<const Self*>(this)->ForEachRecord([&](const auto& record) { written += record.Write(writer); });
        return written;
    }

    size_t GetRecordSize() const
    {
        size_t size = 0;
        static_cast<const Self*>(this)->ForEachRecord([&](const auto& record) { size += record.GetRecordSize(); });
        return size;
    }

    size_t GetDataSize() const { return GetRecordSize(); }
};

} // namespace Biff
