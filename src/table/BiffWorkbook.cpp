// Reading the workbook globals, and the shared string table in both directions.
#include "table/BiffWorkbook.h"

namespace Biff {

namespace {

constexpr uint16_t kFilePassword = 0x002F;

size_t ReadRecord(Workbook& globals, ByteView bytes)
{
    switch (bytes.U16(0)) {
    case Workbook::Window1::kCode:
        return globals.window1.Read(bytes);
    case Workbook::Font::kCode:
        return globals.fonts.emplace_back().Read(bytes);
    case Workbook::XF::kCode:
        return globals.xfs.emplace_back().Read(bytes);
    case Workbook::Style::kCode:
        return globals.styles.emplace_back().Read(bytes);
    case Workbook::BoundSheet::kCode:
        return globals.boundSheets.emplace_back().Read(bytes);
    case Workbook::SharedStringTable::kCode:
        return globals.sharedStrings.Read(bytes);
    case kFilePassword:
        globals.isEncrypted = true;
        [[fallthrough]];
    default:
        return SkippedSize(bytes);
    }
}

} // namespace

size_t Workbook::Read(ByteView bytes)
{
    size_t at = bof.Read(bytes);
    while (at < bytes.Size() && bytes.U16(at) != EofRecord::kCode)
        at += ReadRecord(*this, bytes.Sub(at));
    isClosed = at < bytes.Size();
    return EndOfSubstream(at, bytes);
}

size_t Workbook::SharedStringTable::Read(ByteView bytes)
{
    const size_t occupied = Record::Read(bytes);
    ByteReader reader(data);
    totalUses = reader.U32();
    strings.clear();
    for (uint32_t left = reader.U32(); left > 0 && !reader.AtEnd(); --left)
        strings.emplace_back().Read(reader, pieces);
    return occupied;
}

size_t Workbook::SharedStringTable::Write(ByteWriter& writer) const
{
    return Encode().Write(writer);
}

Record Workbook::SharedStringTable::Encode() const
{
    Record raw(kCode);
    ByteWriter writer;
    writer.U32(totalUses).U32(strings.size());
    for (const LongText& string : strings)
        string.Write(writer, raw.pieces);
    raw.data = writer.Take();
    return raw;
}

size_t Workbook::ExtSST::Write(ByteWriter& writer) const
{
    ByteWriter bytes;
    FieldWriter fields{bytes};
    Fields(*this, fields);
    return WritePieces(writer, bytes.Zeros(GetDataSize() - bytes.Size()).Data(), pieces);
}

size_t Workbook::ExtSST::GetDataSize() const
{
    const size_t size = RecordOf::GetDataSize();
    return size + size / kLongestPiece * kHeaderSize;
}

} // namespace Biff
