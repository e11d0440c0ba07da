// The only place where bytes become numbers and numbers bytes.
#include "base/Bytes.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// Converts between bytes and numbers by copying memory, which yields little-endian fields only on
// a little-endian machine, hence the assertion. ByteView's numbers go through Load and
// ByteWriter's through Overwrite, where the range checks sit. ByteReader moves forward through
// Take, so one failure there affects all later reads.
static_assert(std::endian::native == std::endian::little);

namespace {

// The value starts at 0, which is what a read past the end returns. Copying also allows offsets
// that are not aligned for T.
template <class T> T Load(const ByteView& view, size_t offset)
{
    T value = 0;
    if (view.Has(offset, sizeof value))
        std::memcpy(&value, view.Span().data() + offset, sizeof value);
    return value;
}

} // namespace

ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

uint8_t ByteView::U8(size_t offset) const
{
    return Load<uint8_t>(*this, offset);
}

uint16_t ByteView::U16(size_t offset) const
{
    return Load<uint16_t>(*this, offset);
}

uint32_t ByteView::U32(size_t offset) const
{
    return Load<uint32_t>(*this, offset);
}

uint64_t ByteView::U64(size_t offset) const
{
    return Load<uint64_t>(*this, offset);
}

std::string ByteView::Text(size_t offset, size_t width) const
{
    return WithoutCharMarks(std::string(UpToZero(AsText(Sub(offset, width).Span()))));
}

ByteView ByteView::Sub(size_t offset, size_t length) const
{
    if (offset > Size())
        return {};
    // The check above keeps the subtraction from wrapping. Of 10 bytes, Sub(8, 5) gives the last
    // 2.
    return m_bytes.subspan(offset, std::min(length, Size() - offset));
}

std::vector<ByteView> ByteView::Records(size_t offset, size_t recordSize, size_t most) const
{
    std::vector<ByteView> records;
    // A record size of 0 would never advance, so it gives no records. A partial record at the end
    // is left out: 10 bytes hold two records of 4.
    for (; recordSize > 0 && records.size() < most && Has(offset, recordSize); offset += recordSize)
        records.push_back(Sub(offset, recordSize));
    return records;
}

void ByteReader::Fail()
{
    // Moving to the end leaves nothing to read, so later reads of any length fail too.
    m_ok = false;
    m_position = m_bytes.Size();
}

void ByteReader::Seek(size_t position)
{
    // Testing m_ok stops a seek from reviving a failed reader.
    if (m_ok && position <= m_bytes.Size())
        m_position = position;
    else
        Fail();
}

ByteView ByteReader::Take(size_t length)
{
    if (length > Left()) {
        Fail();
        return {};
    }
    return m_bytes.Sub(std::exchange(m_position, m_position + length), length);
}

float ByteReader::FiniteF32()
{
    const float value = F32();
    if (std::isfinite(value))
        return value;
    Fail();
    return 0.0f;
}

std::string ByteReader::CountedText()
{
    // If the length cannot be read, it counts as 0 and the text is empty.
    return WithoutCharMarks(std::string(AsText(Take(U16()).Span())));
}

size_t ByteReader::CheckCount(uint64_t count, size_t leastElementSize)
{
    // Dividing avoids the overflow that count times size could cause. With 100 bytes left and
    // elements of 8, a count of 12 passes and 13 fails.
    if (count <= Left() / std::max<size_t>(leastElementSize, 1))
        return count;
    Fail();
    return 0;
}

ByteWriter& ByteWriter::Zeros(size_t count)
{
    m_bytes.resize(m_bytes.size() + count);
    return *this;
}

ByteWriter& ByteWriter::Append(ByteSpan bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text, size_t width)
{
    // Width 4 turns "abcdef" into "abc" and a zero byte. Width 0 writes nothing, since width - 1
    // would wrap.
    return width == 0 ? *this : UnterminatedText(text, width - 1).U8(0);
}

ByteWriter& ByteWriter::UnterminatedText(std::string_view text, size_t width)
{
    text = CutToBytes(UpToZero(text), width);
    // Relies on the cut text being no longer than width, or the padding count would wrap.
    return Append(text).Zeros(width - text.size());
}

ByteWriter& ByteWriter::CountedText(std::string_view text)
{
    // Cut first, so that the length fits its 16 bits.
    text = CutToBytes(text, UINT16_MAX);
    return U16(text.size()).Append(text);
}

Bytes ByteWriter::Take()
{
    return std::exchange(m_bytes, {});
}

ByteWriter& ByteWriter::Integer(uint64_t value, size_t width)
{
    // The field must exist before Overwrite, which ignores anything past the end.
    const size_t offset = Size();
    return Zeros(width).Overwrite(offset, value, width);
}

ByteWriter& ByteWriter::Overwrite(size_t offset, uint64_t value, size_t width)
{
    // Copies the low bytes, so 0x12345 at width 2 is stored as 45 23. The width may not exceed the
    // 8 bytes of value.
    if (ByteView(m_bytes).Has(offset, width))
        std::memcpy(m_bytes.data() + offset, &value, width);
    return *this;
}
