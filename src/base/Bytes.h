// Bounds-checked little-endian reading and writing, for packets, files and tagged chunks alike.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

ByteSpan AsBytes(std::string_view text);
std::string_view AsText(ByteSpan bytes);

// Reads fields by offset from bytes that it borrows. A number that reaches past the end reads as 0; a text or a
// stretch is cut short.
class ByteView {
public:
    static constexpr size_t kToEnd = SIZE_MAX;

    ByteView() = default;
    ByteView(ByteSpan bytes) : m_bytes(bytes) {}
    ByteView(const Bytes& bytes) : m_bytes(bytes) {}

    size_t Size() const { return m_bytes.size(); }
    bool IsEmpty() const { return m_bytes.empty(); }
    bool Has(size_t offset, size_t length) const { return offset <= Size() && length <= Size() - offset; }
    ByteSpan Span() const { return m_bytes; }

    uint8_t U8(size_t offset) const;
    uint16_t U16(size_t offset) const;
    uint32_t U32(size_t offset) const;
    uint64_t U64(size_t offset) const;
    int8_t I8(size_t offset) const { return static_cast<int8_t>(U8(offset)); }
    int16_t I16(size_t offset) const { return static_cast<int16_t>(U16(offset)); }
    int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }
    int64_t I64(size_t offset) const { return static_cast<int64_t>(U64(offset)); }
    float F32(size_t offset) const { return std::bit_cast<float>(U32(offset)); }
    double F64(size_t offset) const { return std::bit_cast<double>(U64(offset)); }

    // A field's text up to its first zero byte; the whole field when it has none. Texts come from outside, so they
    // carry no Korean mark (see WithoutCharMarks).
    std::string Text(size_t offset, size_t width = kToEnd) const;

    ByteView Sub(size_t offset, size_t length = kToEnd) const;

    // The whole records of one size that follow an offset, at most so many of them.
    std::vector<ByteView> Records(size_t offset, size_t recordSize, size_t most = SIZE_MAX) const;

private:
    ByteSpan m_bytes;
};

// Reads fields one after another. The first read past the end fails the reader for good and every later read gives
// 0, so a parser reads straight through and asks Ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_ok; }
    void Fail();
    size_t Position() const { return m_position; }
    size_t Left() const { return m_bytes.Size() - m_position; }
    bool AtEnd() const { return Left() == 0; }
    void Seek(size_t position);
    void Skip(size_t length) { Take(length); }

    ByteView Take(size_t length);
    uint8_t U8() { return Take(1).U8(0); }
    uint16_t U16() { return Take(2).U16(0); }
    uint32_t U32() { return Take(4).U32(0); }
    uint64_t U64() { return Take(8).U64(0); }
    int8_t I8() { return Take(1).I8(0); }
    int16_t I16() { return Take(2).I16(0); }
    int32_t I32() { return Take(4).I32(0); }
    int64_t I64() { return Take(8).I64(0); }
    float F32() { return Take(4).F32(0); }
    double F64() { return Take(8).F64(0); }

    // A float that fails the reader when it is infinite or not a number.
    float FiniteF32();

    // A field of fixed width, up to its first zero byte.
    std::string Text(size_t width) { return Take(width).Text(0); }
    // A 16-bit length and that many bytes.
    std::string CountedText();

    // Gives back a count from outside when that many elements can still follow; otherwise fails and gives 0.
    size_t CheckCount(uint64_t count, size_t leastElementSize);
    // Reads a 32-bit count and checks it so.
    size_t Count(size_t leastElementSize) { return CheckCount(U32(), leastElementSize); }

private:
    ByteView m_bytes;
    size_t m_position = 0;
    bool m_ok = true;
};

// Appends fields. Integers are cut to the field's width, so each call serves signed and unsigned values.
class ByteWriter {
public:
    ByteWriter& U8(int64_t value) { return Integer(value, 1); }
    ByteWriter& U16(int64_t value) { return Integer(value, 2); }
    ByteWriter& U32(int64_t value) { return Integer(value, 4); }
    ByteWriter& U64(uint64_t value) { return Integer(value, 8); }
    ByteWriter& F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }
    ByteWriter& F64(double value) { return U64(std::bit_cast<uint64_t>(value)); }
    ByteWriter& Zeros(size_t count);
    ByteWriter& Append(ByteSpan bytes);
    ByteWriter& Append(std::string_view text) { return Append(AsBytes(text)); }

    // A zero-padded field that always ends in a zero byte; the text is cut at a character boundary.
    ByteWriter& Text(std::string_view text, size_t width);
    // The same, but the text may fill the field.
    ByteWriter& UnterminatedText(std::string_view text, size_t width);
    // The text and a zero byte.
    ByteWriter& TerminatedText(std::string_view text) { return Append(text).U8(0); }
    // A 16-bit length and that many bytes.
    ByteWriter& CountedText(std::string_view text);

    // Overwrites a field written earlier, such as a length; nothing happens past the end.
    ByteWriter& SetU16(size_t offset, int64_t value) { return Overwrite(offset, value, 2); }
    ByteWriter& SetU32(size_t offset, int64_t value) { return Overwrite(offset, value, 4); }

    size_t Size() const { return m_bytes.size(); }
    const Bytes& Data() const { return m_bytes; }
    Bytes Take();

private:
    ByteWriter& Integer(uint64_t value, size_t width);
    ByteWriter& Overwrite(size_t offset, uint64_t value, size_t width);

    Bytes m_bytes;
};
