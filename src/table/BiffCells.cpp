// Choosing the class of a cell record, or of a formula's companion, by its code.
#include "table/BiffWorksheet.h"

namespace Biff {

namespace {

// Reads the record at the front into the alternative with its code; 0 when there is none.
template <class... Kinds> size_t ReadAnyOf(std::variant<Kinds...>& record, ByteView bytes)
{
    return ((bytes.U16(0) == Kinds::kCode ? record.template emplace<Kinds>().Read(bytes) : 0) + ...);
}

template <class... Kinds> bool IsCodeOf(const std::variant<Kinds...>*, uint16_t code)
{
    return ((code == Kinds::kCode) || ...);
}

} // namespace

size_t Worksheet::CellTable::RowBlock::CellBlock::Formula::Read(ByteView bytes)
{
    size_t at = CellRecord::Read(bytes);
    companions.clear();
    for (const bool wantsString : {false, true}) {
        const uint16_t next = bytes.U16(at);
        if (!IsCodeOf(companions.data(), next) || (next == String::kCode) != wantsString)
            continue;
        const size_t occupied = ReadAnyOf(companions.emplace_back(), bytes.Sub(at));
        // A text result without data is no result: it is neither counted nor written back.
        if (const String* result = std::get_if<String>(&companions.back()); result && result->text.empty())
            companions.pop_back();
        else
            at += occupied;
    }
    return at;
}

size_t Worksheet::CellTable::RowBlock::CellBlock::Formula::Write(ByteWriter& writer) const
{
    size_t written = CellRecord::Write(writer);
    for (const auto& companion : companions)
        written += std::visit([&](const Record& record) { return record.Write(writer); }, companion);
    return written;
}

size_t Worksheet::CellTable::RowBlock::CellBlock::Formula::GetRecordSize() const
{
    size_t size = CellRecord::GetRecordSize();
    for (const auto& companion : companions)
        size += std::visit([](const Record& record) { return record.GetRecordSize(); }, companion);
    return size;
}

bool Worksheet::CellTable::RowBlock::CellBlock::IsCellCode(uint16_t code)
{
    return IsCodeOf(static_cast<decltype(record)*>(nullptr), code);
}

size_t Worksheet::CellTable::RowBlock::CellBlock::Read(ByteView bytes)
{
    return ReadAnyOf(record, bytes);
}

int Worksheet::CellTable::RowBlock::CellBlock::GetRow() const
{
    return std::visit([](const auto& cell) { return cell.row; }, record);
}

int Worksheet::CellTable::RowBlock::CellBlock::GetCol() const
{
    return std::visit([](const auto& cell) { return cell.column; }, record);
}

const Record& Worksheet::CellTable::RowBlock::CellBlock::Base() const
{
    return std::visit([](const Record& cell) -> const Record& { return cell; }, record);
}

} // namespace Biff
