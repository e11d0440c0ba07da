// Records as bytes. A round trip through our own reader cannot show a layout that other programs would misread.
#include "table/BiffWorkbook.h"
#include "table/BiffWorksheet.h"

#include <gmock/gmock.h>

using namespace Biff;
using testing::ElementsAre;

namespace {

// Compares spreadsheet records byte by byte with expected bytes put together by hand. Written
// writes a record and checks on the way that the size it answers, the size it foretells and the
// bytes put out agree. Framed sets a record's code and length before its data, to make both the
// expected output and the input for Read. The tests go from new records to short and overlong
// ones, strings, data split into pieces, and the offsets between rows.
Bytes Written(const auto& record)
{
    ByteWriter writer;
    EXPECT_EQ(record.Write(writer), record.GetRecordSize());
    EXPECT_EQ(writer.Size(), record.GetRecordSize());
    return writer.Take();
}

// The length leaves out the four header bytes: 16 bytes of data make a record of 20.
ByteWriter Framed(int code, const ByteWriter& data)
{
    return ByteWriter().U16(code).U16(data.Size()).Append(data.Data());
}

TEST(BiffRecord, NewRecordsHaveTheLayoutOfTheFormat)
{
    ByteWriter font;
    // The name has 5 characters and option byte 1, which makes them two bytes wide, so the data is
    // 16 + 10 bytes.
    font.U16(200).U16(0).U16(0x7FFF).U16(400).Zeros(6).U8(5).U8(1);
    for (const char letter : std::string_view("Arial"))
        font.U16(letter);

    const std::pair<Bytes, ByteWriter> cases[] = {
        {Written(Workbook::Font()), Framed(0x31, font)},
        {Written(Workbook::XF()), Framed(0xE0, ByteWriter().Zeros(4).U16(0xFFF5).U8(0x20).Zeros(11).U16(0x20C0))},
        {Written(Workbook::Style()), Framed(0x293, ByteWriter().U16(0x8000).U8(0).U8(0xFF))},
        {Written(Workbook::BoundSheet()), Framed(0x85, ByteWriter().Zeros(6).U8(6).U8(0).Append("Sheet1"))},
        {Written(Workbook::SharedStringTable()), Framed(0xFC, ByteWriter().Zeros(8))},
        {Written(Worksheet::Window2()), Framed(0x23E, ByteWriter().U16(0x6B6).Zeros(4).U16(64).Zeros(10))},
        {Written(Worksheet::CellTable::RowBlock::Row()), Framed(0x208, ByteWriter().Zeros(6).U16(255).Zeros(8))},
    };
    for (const auto& [written, wanted] : cases)
        EXPECT_EQ(written, wanted.Data());
}

TEST(BiffRecord, ARecordIsWrittenBackWithAllThatItWasReadWith)
{
    // A newer program's BOF is longer than ours, a Row may be shorter, and a name's option byte has bits of its own.
    const ByteWriter bof = Framed(0x809, ByteWriter().U16(0x600).U16(5).Zeros(12).Append("more"));
    const ByteWriter row = Framed(0x208, ByteWriter().U16(7).U16(0).U16(3));
    const ByteWriter sheet = Framed(0x85, ByteWriter().Zeros(6).U8(1).U8(3).U16('A'));
    BOF readBof;
    Worksheet::CellTable::RowBlock::Row readRow;
    Workbook::BoundSheet readSheet;
    // 4 bytes of header, the usual 16 of a BOF and 4 of "more". The extra bytes count as read and
    // must come back on writing.
    EXPECT_EQ(readBof.Read(bof.Data()), 24u);
    EXPECT_EQ(readRow.Read(row.Data()), 10u);
    EXPECT_EQ(readSheet.Read(sheet.Data()), 14u);
    EXPECT_EQ(Written(readBof), bof.Data());
    EXPECT_EQ(Written(readRow), row.Data());
    EXPECT_EQ(Written(readSheet), sheet.Data());

    readBof.type = BOF::kWorksheet;
    readRow.index = 8;
    // Offsets count from the record's start: 4 of header and 2 of version lead to the type. The
    // rest, "more" included, stays as it was.
    EXPECT_EQ(Written(readBof), ByteWriter(bof).SetU16(6, 0x10).Data());
    EXPECT_EQ(Written(readRow), ByteWriter(row).SetU16(4, 8).Data());
}

TEST(BiffRecord, AStringKeepsWhatItsHeaderSaidButIsWrittenPlain)
{
    const ByteWriter wide = ByteWriter().U16('h').U16('i');
    Workbook::SharedStringTable table;
    // Option byte 0x0D is wide characters (1), phonetic data (4) and formatting runs (8). One run
    // of 4 bytes and 2 phonetic bytes make the six zeros at the end.
    table.Read(
        Framed(0xFC, ByteWriter().U32(1).U32(1).U16(2).U8(0x0D).U16(1).U32(2).Append(wide.Data()).Zeros(6)).Data());
    ASSERT_EQ(table.strings.size(), 1u);
    const LongText& string = table.strings[0];
    EXPECT_EQ(string.text, Text(u"hi"));
    EXPECT_EQ(string.options, 0x0D);
    EXPECT_EQ(string.runCount, 1);
    EXPECT_EQ(string.phoneticSize, 2u);
    // Of the options only the wide bit is written; the runs, the phonetic data and their counts
    // are dropped.
    EXPECT_EQ(Written(table), Framed(0xFC, ByteWriter().U32(1).U32(1).U16(2).U8(1).Append(wide.Data())).Data());
    EXPECT_EQ(LongText().options, 0xFF);
}

TEST(BiffRecord, AStringAnswersTheBytesItTook)
{
    // Formatting runs and phonetic data are counted even when there are no characters.
    const std::pair<ByteWriter, size_t> strings[] = {
        {ByteWriter().U16(2).U8(0).Append("ab"), 5},
        {ByteWriter().U16(2).U8(1).U16('a').U16('b'), 7},
        {ByteWriter().U16(0).U8(0x0C).U16(2).U32(3).Zeros(8 + 3), 20},
    };
    // The last case has no text but still takes 2 + 1 + 2 + 4 bytes of header, two runs of 4 bytes
    // and 3 phonetic bytes: 20.
    for (const auto& [bytes, length] : strings) {
        ByteReader reader(bytes.Data());
        EXPECT_EQ(LongText().Read(reader), length);
    }

    // A piece is its option byte and its characters; the first piece of a new string sets its width.
    const ByteWriter piece = ByteWriter().U8(1).U16('h').U16('i');
    LongText string;
    ByteReader reader(piece.Data());
    // Asked for no characters, it leaves even the option byte unread, so the next call finds it: 1
    // + 2 * 2 = 5.
    EXPECT_EQ(string.ReadPiece(reader, 0), 0u);
    EXPECT_EQ(string.ReadPiece(reader, 2), 5u);
    EXPECT_EQ(string.text, Text(u"hi"));
    EXPECT_EQ(string.options, 1);
}

TEST(BiffRecord, ARunOfCellsSpansItsColumnsWhateverTheDataHolds)
{
    // Columns 2 to 4, but the data holds two of the three values.
    const ByteWriter shortRun =
        Framed(0xBD, ByteWriter().U16(7).U16(2).U16(15).U32(0x3FF00000).U16(16).U32(402).U16(4));
    Worksheet::CellTable::RowBlock::CellBlock::MulRK run;
    // Row, first column, two cells of 6 bytes and the last column make 18 bytes, 22 with the
    // header.
    EXPECT_EQ(run.Read(shortRun.Data()), 22u);
    ASSERT_EQ(run.cells.size(), 3u);
    EXPECT_EQ(run.cells[1].bits, 402u);
    EXPECT_EQ(run.cells[2].xf, 0);
    EXPECT_EQ(run.cells[2].bits, 0u);
    // The size follows the three cells now held, not the data read: 4 + 3 * 6 + 2.
    EXPECT_EQ(run.GetDataSize(), 24u);

    // A last column before the first holds no cells.
    Worksheet::CellTable::RowBlock::CellBlock::MulBlank blanks;
    // Two formats lie in the data, but columns 5 to 4 span nothing, and the columns decide.
    blanks.Read(Framed(0xBE, ByteWriter().U16(7).U16(5).U16(15).U16(15).U16(4)).Data());
    EXPECT_TRUE(blanks.cells.empty());

    // Too short for any cell: the last column is still the data's last two bytes, here those of the first.
    blanks.Read(Framed(0xBE, ByteWriter().U16(7).U16(5)).Data());
    EXPECT_EQ(blanks.lastColumn, 5);
    EXPECT_EQ(blanks.cells.size(), 1u);
}

TEST(BiffRecord, LongDataGoesOnInFurtherPieces)
{
    Record record(1);
    record.data.resize(kLongestPiece);
    // A full piece has one header: 8224 + 4. The byte added below needs a second header, so the
    // size grows by 5.
    EXPECT_EQ(Written(record).size(), 8228u);
    record.data.push_back(1);
    EXPECT_EQ(Written(record).size(), 8233u);

    Workbook::ExtSST index;
    index.buckets.resize(1028);
    // Two headers are counted, so this record is split as well.
    EXPECT_EQ(Written(index).size(), 8226u + 4 + 2 * kHeaderSize);
}

TEST(BiffRecord, AFormulaTakesItsCompanionsAndNoMore)
{
    ByteWriter bytes = Framed(6, ByteWriter().U16(3).U16(4).Zeros(14).Append("tokens"));
    bytes.Append(Framed(0xBC, ByteWriter().Zeros(8).Append("shared")).Data());
    bytes.Append(Framed(0x207, ByteWriter().Append("te")).Data())
        .Append(Framed(0x3C, ByteWriter().Append("xt")).Data());
    // Taken before the second string record is appended, so its size is where the cell has to stop
    // reading.
    const Bytes formula = bytes.Data();
    bytes.Append(Framed(0x207, ByteWriter()).Data());

    Worksheet::CellTable::RowBlock::CellBlock cell;
    EXPECT_EQ(cell.Read(bytes.Data()), formula.size());
    EXPECT_EQ(Written(cell), formula);
}

TEST(BiffRecord, PhoneticDataIsSkippedAcrossPieces)
{
    // The first string's header ends its piece, and its phonetic data runs into the third.
    ByteWriter bytes = Framed(0xFC, ByteWriter().U32(2).U32(2).U16(2).U8(0x0C).U16(1).U32(6));
    bytes.Append(Framed(0x3C, ByteWriter().U8(0).Append("hi").Zeros(4 + 2)).Data());
    bytes.Append(Framed(0x3C, ByteWriter().Zeros(4).U16(2).U8(0).Append("ok")).Data());

    Workbook::SharedStringTable table;
    table.Read(bytes.Data());
    ASSERT_EQ(table.strings.size(), 2u);
    EXPECT_EQ(table.strings[0].text, Text("hi"));
    EXPECT_EQ(table.strings[1].text, Text("ok"));
}

TEST(BiffRecord, RowOffsetsLeadFromOneRowsCellsToTheNext)
{
    Worksheet::CellTable::RowBlock block;
    // The two rows lie on either side of the largest signed 16-bit number, so a row taken as
    // signed would show.
    for (const uint16_t row : {32767, 32768}) {
        block.rows.emplace_back().index = row;
        block.cells.emplace_back().record.emplace<Worksheet::CellTable::RowBlock::CellBlock::Number>().row = row;
        block.cells.emplace_back().record.emplace<Worksheet::CellTable::RowBlock::CellBlock::RK>().row = row;
    }
    block.SetOffsets();
    // The first offset skips the second Row record of 20 bytes; the next spans the first row's
    // cells, a Number of 18 and an RK of 14.
    EXPECT_THAT(block.dbCell.rowOffsets, ElementsAre(20, 18 + 14));
    EXPECT_EQ(block.dbCell.distanceToFirstRow, 2u * (20 + 18 + 14));
}

} // namespace
