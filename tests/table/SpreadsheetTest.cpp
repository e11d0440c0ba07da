// Compound files, workbooks and the table manager: round trips, files in other programs' shapes, and broken files.
#include "base/CodePage.h"
#include "platform/Dialogs.h"
#include "support/TempFolder.h"
#include "table/TableMng.h"
#include "table/XlsBook.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <sys/resource.h>

using testing::ElementsAre;
using Result = CompoundResult;

namespace {

// Drives compound files, workbooks and the table manager through files in a temporary client
// folder. The fixture hooks the message boxes, so that tests can compare what was shown, and
// destroys the CTableMng instance after each test. StreamOf rereads a stream through a
// CCompoundFile of its own, while Put and PutBof build workbook records by hand for LoadStream to
// wrap and load. Tests of damage mostly start from a sound file or stream, change chosen bytes,
// and expect a refusal or the old state.
class Spreadsheet : public testing::Test {
protected:
    void SetUp() override
    {
        // Caption and text are joined as "caption: text", the form in which the tests expect them.
        SetDialogHooks({.showBox = [this](std::string_view caption, std::string_view text, BoxLook look) {
            m_boxes.push_back(std::string(caption) + ": " + std::string(text));
            m_icons.push_back(look.overClientWindow ? std::nullopt : std::optional(look.icon));
        }});
    }

    // The instance is shared by the whole process; without this a later test would meet the rows
    // of an earlier one.
    void TearDown() override { CTableMng::DestroyInstance(); }

    // CXlsBook loads from a compound file, so the records are put into one as its stream
    // "Workbook".
    static bool LoadStream(CXlsBook& book, const ByteWriter& stream)
    {
        CCompoundFile().Create("made.xls",
                               {{.name = u"Workbook", .type = DirectoryEntry::Type::Stream, .data = stream.Data()}});
        return book.Load("made.xls");
    }

    // Overwrites 32 bits of a file.
    void Patch(std::string_view name, size_t offset, uint32_t value)
    {
        m_folder.Write(name, ByteWriter().Append(m_folder.Read(name)).SetU32(offset, value).Data());
    }

    TempClientFolder m_folder;
    std::vector<std::string> m_boxes;
    // The icon of each box that stood on its own; none for a box over the client's window.
    std::vector<std::optional<BoxIcon>> m_icons;
};

// at * 7 alone repeats every 256 bytes, which would make all 512-byte sectors alike and hide a
// swapped one. The second term shifts it: byte 512 is 2, not 0.
Bytes Pattern(size_t size)
{
    Bytes bytes(size);
    for (size_t at = 0; at < size; ++at)
        bytes[at] = static_cast<uint8_t>(at * 7 + at / 251);
    return bytes;
}

// Opens the file anew, so it sees what reached the disk and not what the writing object holds in
// memory.
Bytes StreamOf(std::string_view file, const CompoundPath& path)
{
    CCompoundFile reopened;
    Bytes bytes;
    EXPECT_TRUE(reopened.Open(file));
    EXPECT_EQ(reopened.ReadStream(path, bytes), Result::Ok);
    return bytes;
}

// Without data it writes a bare header of length 0, as for the end record, code 10.
void Put(ByteWriter& stream, int code, const ByteWriter& data = {})
{
    stream.U16(code).U16(data.Size()).Append(data.Data());
}

// Type 5 begins the workbook's globals, 0x10 a worksheet and 0x20 a chart. The data is 16 bytes
// long.
void PutBof(ByteWriter& stream, int type)
{
    Put(stream, 0x809, ByteWriter().U16(0x600).U16(type).Zeros(12));
}

TEST_F(Spreadsheet, AStreamCrossesTheMiniStreamLimitBesideAnother)
{
    CCompoundFile file;
    ASSERT_EQ(file.Create("box.bin"), Result::Ok);
    // An empty file is three blocks of 512 bytes: the header, one FAT sector and one directory
    // sector.
    EXPECT_EQ(m_folder.Read("box.bin").size(), 1536u);
    file.CreateStream("one");
    file.CreateStream("deep\\down\\two");
    file.WriteStream("deep\\down\\two", Pattern(100));

    // The last size needs more FAT sectors than the header can list.
    for (const size_t size : {4095, 4096, 4095, 0, 7'300'000}) {
        // Streams below 4096 bytes live in the mini stream, so the sizes move "one" out of it and
        // back. The last takes 14,258 sectors; at 128 entries a sector that is at least 112 FAT
        // sectors, and the header lists 109.
        ASSERT_EQ(file.WriteStream("one", Pattern(size)), Result::Ok);
        EXPECT_TRUE(StreamOf("box.bin", "one") == Pattern(size)) << size;
        // The small stream must come through each rewrite of its neighbour.
        EXPECT_EQ(StreamOf("box.bin", u"\\deep\\down\\two"), Pattern(100));
    }
    file.DeleteStream("one");
    file.DeleteTree("deep");
    // Deleting the contents gives their sectors back, down to the size of an empty file.
    EXPECT_EQ(m_folder.Read("box.bin").size(), 1536u);
}

TEST_F(Spreadsheet, DirectoriesKeepNameOrderAndRefuseWhatTheyMust)
{
    CCompoundFile file;
    file.Create("box.bin");
    for (const char* name : {"d\\aa", "d\\b", "d\\B"})
        EXPECT_EQ(file.CreateStream(name), Result::Ok);
    // Only the exact name is taken: "b" and "B" stand side by side, and "D\\b" below finds
    // nothing.
    EXPECT_EQ(file.CreateStream("d\\b"), Result::NameTaken);
    EXPECT_EQ(file.CreateStream("d\\b\\c"), Result::NameTaken) << "the storage it needs would take a stream's name";
    // The path ends in a separator, which leaves no name for the stream.
    EXPECT_EQ(file.CreateStream("d\\"), Result::EmptyName);
    // An entry has room for 32 units with the closing zero, so 31 characters is the longest name.
    EXPECT_EQ(file.MakeDirectory(std::string(32, 'x')), Result::NameTooLong);
    // The storages made on the way to a name that is too long stay.
    EXPECT_EQ(file.MakeDirectory("e\\" + std::string(32, 'x')), Result::NameTooLong);
    // The path before the name may end in a separator, but only where it names a storage already.
    EXPECT_EQ(file.CreateStream("e\\\\s"), Result::Ok);
    // Finding the stream under the plain path shows that the doubled separator made no storage in
    // between.
    EXPECT_EQ(file.WriteStream("e\\s", Pattern(3)), Result::Ok);
    EXPECT_EQ(file.CreateStream("f\\\\s"), Result::EmptyName);
    EXPECT_EQ(file.RemoveDirectory("d"), Result::DirectoryNotEmpty);
    EXPECT_EQ(file.WriteStream("D\\b", {}), Result::StreamNotFound);
    // A ".." after a name is not followed, while the one that begins "..\\top" further down is.
    EXPECT_EQ(file.ChangeDirectory("d\\.."), Result::DirectoryNotFound);

    std::vector<std::u16string> names;
    ASSERT_TRUE(file.Open("box.bin"));
    file.ChangeDirectory("d\\");
    file.ListDirectory(names);
    // Shorter names come first, and equal lengths go by character code, so "B" stands before "b"
    // and both before "aa".
    EXPECT_THAT(names, ElementsAre(u"B", u"b", u"aa"));
    EXPECT_EQ(file.GetCurrentDirectory(), u"\\d");
    EXPECT_EQ(file.GetCurrentDirectoryBytes(), "\\d");

    EXPECT_EQ(file.CreateStream("..\\top"), Result::Ok);
    EXPECT_EQ(file.WriteStream("..\\top", Pattern(9)), Result::Ok);
    EXPECT_EQ(StreamOf("box.bin", "top"), Pattern(9));
    EXPECT_EQ(file.DeleteStream(".\\aa"), Result::Ok);

    // A tree too deep to be opened again is not written.
    std::string deep = "x";
    // A path of n levels has 2n - 1 characters, so the loop stops at one level more than
    // kDeepestStorage.
    while (deep.size() < 2 * DirectoryEntry::kDeepestStorage)
        deep += "\\x";
    EXPECT_EQ(file.MakeDirectory(deep), Result::WriteFailed);
    // The refused write must leave a file that still opens.
    EXPECT_TRUE(file.Open("box.bin"));
}

TEST_F(Spreadsheet, BlocksMoveWithinAFile)
{
    CBlockFile file;
    ASSERT_TRUE(file.Create("blocks"));
    file.SetBlockSize(1);
    // Each block goes in at the front, so the file reads "abcd" before the moves.
    for (const char* letter : {"d", "c", "b", "a"})
        file.InsertBlock(0, AsBytes(letter));
    // The && keeps the steps in order: the move gives "bcad", the deletion "bad" and the swap
    // "dab".
    EXPECT_TRUE(file.MoveBlock(0, 2) && file.DeleteBlock(1) && file.SwapBlocks(0, 2));
    EXPECT_EQ(m_folder.Read("blocks"), "dab");
}

TEST_F(Spreadsheet, AScatteredMiniFatAndAnUnusedSlotAreRead)
{
    // Three streams take 192 mini sectors, so two mini FAT sectors: 2 and 3, after the FAT and the directory.
    CCompoundFile file;
    file.Create("box.bin");
    for (const char* name : {"a", "b", "c"}) {
        file.CreateStream(name);
        file.WriteStream(name, Pattern(4095));
    }
    // The header fills the first 512 bytes, so sector 0 begins at 512.
    const auto sector = [](size_t number) { return 512 * (number + 1); };
    std::string bytes = m_folder.Read("box.bin");
    // The file's blocks less the header are its sectors, so this is the number of the sector
    // appended next.
    const size_t moved = bytes.size() / 512 - 1;
    bytes += bytes.substr(sector(3), 512);
    // The old place is filled with rubbish, so a reader that takes the mini FAT for one unbroken
    // run fails.
    bytes.replace(sector(3), 512, 512, '\x55');
    // Directory entries are 128 bytes long; the first is the root and the second is "a".
    bytes.replace(sector(1) + 128, 128, 128, '\0'); // "a" becomes an unused slot
    m_folder.Write("box.bin", bytes);
    // FAT entry 2 now leads to the moved sector instead of 3, and the next line ends the chain
    // there.
    Patch("box.bin", sector(0) + 4 * 2, moved);
    Patch("box.bin", sector(0) + 4 * moved, 0xFFFFFFFE);
    // The three streams take 64 mini sectors each, so the last 64 are listed in the second mini
    // FAT sector, the one that was moved.
    EXPECT_EQ(StreamOf("box.bin", "c"), Pattern(4095));

    const std::string sound = m_folder.Read("box.bin");
    const std::pair<size_t, uint32_t> faults[] = {
        {30, 0x0006000C},              // sectors of 4,096 bytes
        {sector(0) + 4 * 1, 1},        // the directory's chain loops
        {sector(1) + 3 * 128 + 72, 2}, // the siblings loop
        {sector(1) + 120, 1 << 30},    // a stream longer than its chain
    };
    for (const auto& [offset, value] : faults) {
        // Written back before each fault, so that a refusal is due to that fault alone.
        m_folder.Write("box.bin", sound);
        Patch("box.bin", offset, value);
        EXPECT_FALSE(file.Open("box.bin")) << offset;
    }
}

TEST_F(Spreadsheet, TheFirstEntryIsTheRootWhateverItsType)
{
    CCompoundFile file;
    file.Create("box.bin");
    file.CreateStream("s");
    file.WriteStream("s", Pattern(100));
    const std::string sound = m_folder.Read("box.bin");
    // The header and sector 0 come first; within an entry the type follows 64 bytes of name and 2
    // of name length.
    constexpr size_t kRootType = 512 * 2 + 66; // the directory is sector 1
    for (const char type : {1, 2}) {
        std::string bytes = sound;
        bytes[kRootType] = type;
        m_folder.Write("box.bin", bytes);
        EXPECT_EQ(StreamOf("box.bin", "s"), Pattern(100)) << int{type};
        ASSERT_TRUE(file.Open("box.bin"));
        // Such a file must take changes too, not just open.
        EXPECT_EQ(file.WriteStream("s", Pattern(200)), Result::Ok);
        EXPECT_EQ(StreamOf("box.bin", "s"), Pattern(200)) << int{type};
    }
}

TEST_F(Spreadsheet, ABookSurvivesSavingAndLoading)
{
    CXlsBook book;
    book.Create(3);
    book.RenameWorksheet("Sheet2", u"전장");
    CXlsSheet& sheet = *book.GetWorksheet(1);
    // Each column holds another kind of value: small and large integers, halves, fractions that
    // need a full double, and narrow and wide text. Column 4 stays empty.
    for (int row = 40; row < 400; ++row) {
        sheet.Cell(row, 0)->SetInt(row);
        sheet.Cell(row, 1)->SetInt(500'000'000);
        sheet.Cell(row, 2)->SetDouble(row / 2.0);
        sheet.Cell(row, 3)->SetDouble(row / 7.0);
        sheet.Cell(row, 5)->SetText(std::string(row, 'a' + row % 26));
        // In row 99 the 9000 wide characters take 18,000 bytes, more than two record pieces can
        // hold.
        sheet.Cell(row, 6)->SetWideText(std::u16string(row == 99 ? 9000 : row, u'가' + row));
    }
    // One cell far down in the last column leaves a long run of empty rows, which the checks on
    // the Index below rely on.
    sheet.Cell(40000, 255)->SetInt(-5);
    ASSERT_TRUE(book.SaveAs("book.xls"));

    CXlsBook loaded("BOOK.XLS");
    ASSERT_EQ(loaded.GetSheetCount(), 3);
    EXPECT_EQ(*loaded.GetSheetName(2), "Sheet3");
    CXlsSheet& copy = *loaded.FindWorksheet(u"전장");
    EXPECT_EQ(copy.GetRowCount(), 40001);
    EXPECT_EQ(copy.Cell(40000, 255)->GetText(), "-5");
    // Starts at row 0 and takes in column 4, so cells that were never set are compared as well.
    for (int row = 0; row < 400; ++row) {
        for (int column = 0; column < 7; ++column)
            ASSERT_TRUE(*copy.Cell(row, column) == *sheet.Cell(row, column)) << row << ", " << column;
    }

    // Other programs find the sheets and row blocks by the stored positions. Every 32 rows make a block, the empty
    // ones too, so the Index holds as many positions as its rows span.
    const Bytes bytes = StreamOf("book.xls", "Workbook");
    const ByteView stream(bytes);
    Biff::Workbook globals;
    globals.Read(stream);
    Biff::Worksheet records;
    records.Read(stream.Sub(globals.boundSheets[1].position));
    // Rows 40 to 399 fall into blocks 1 to 12, and row 40000 adds one more.
    ASSERT_EQ(records.cellTable.blocks.size(), 13u);
    const ByteView index = stream.Sub(globals.boundSheets[1].position + records.bof.GetRecordSize());
    // 40,001 rows at 32 to a block make 1251 positions of 4 bytes after 16 fixed bytes.
    ASSERT_EQ(index.U16(2), 16 + 4 * 1251);
    // A DBCell says how far back its block's first Row lies; an empty block's lies nowhere.
    for (auto [block, firstRow] : {std::pair{0, -1}, {2, 64}, {1250, 40000}}) {
        // Skips the Index's header, its 16 fixed bytes and the positions of the blocks before.
        const uint32_t dbCell = index.U32(Biff::kHeaderSize + 16 + 4 * block);
        EXPECT_EQ(stream.U16(dbCell), 0xD7);
        const uint32_t distance = stream.U32(dbCell + 4);
        // Going back by the distance lands on a Row record, whose row number follows its 4 header
        // bytes. Distance 0 means the block has no Row.
        EXPECT_EQ(distance ? stream.U16(dbCell - distance + 4) : -1, firstRow);
    }
}

TEST_F(Spreadsheet, SheetsAreAddedRenamedAndDeletedByName)
{
    CXlsBook book;
    // Even Create(0) makes a sheet, "Sheet1". That is why the name is refused below, and why
    // "Sheet4" is at index 1 once "Sheet3" is gone.
    book.Create(0);
    book.AddWorksheet("Sheet3", 0);
    EXPECT_EQ(*book.AddWorksheet()->GetName(), "Sheet4");
    EXPECT_EQ(book.AddWorksheet("Sheet1"), nullptr);
    EXPECT_FALSE(book.GetWorksheet(0)->Rename("Sheet3"));
    // A name given as bytes is not found by the same letters in UTF-16, so this fails where the
    // next line succeeds.
    EXPECT_FALSE(book.DeleteWorksheet(u"Sheet3"));
    EXPECT_TRUE(book.DeleteWorksheet("Sheet3"));

    CXlsSheet& sheet = *book.GetWorksheet(1);
    EXPECT_EQ(*sheet.GetName(), "Sheet4");
    // Rows end at 65535.
    EXPECT_EQ(sheet.Cell(65536, 0), nullptr);
    sheet.Cell(0, 0)->SetText("a'b");
    sheet.Cell(1, 2)->SetDouble(1 / 3.0);
    std::ostringstream text;
    sheet.WriteDelimited(text, ',', '\'');
    // The quote mark inside the text is doubled, every line runs to the last used column, and the
    // number has 15 significant digits.
    EXPECT_EQ(text.str(), "'a''b',,\n,,0.333333333333333\n");
}

TEST_F(Spreadsheet, AWorkbookInAnotherProgramsShapeLoads)
{
    ByteWriter stream;
    PutBof(stream, 5);
    // The positions are left at zero, so the names can be matched to their sheets only by order.
    // The second belongs to the chart sheet.
    for (const char* name : {"A", "C", "B"})
        Put(stream, 0x85, ByteWriter().Zeros(6).U8(1).U8(0).Append(name));
    // A formatted string that turns wide at one boundary and has its runs across the next, then a plain one.
    Put(stream, 0xFC, ByteWriter().U32(2).U32(0xFFFFFFFF).U16(3).U8(8).U16(2).Append("a\xE9"));
    // The third character is wide, although the string began with 8-bit ones. One of its two runs
    // follows here and the other opens the next piece.
    Put(stream, 0x3C, ByteWriter().U8(1).U16(u'한').Zeros(4));
    Put(stream, 0x3C, ByteWriter().Zeros(4).U16(2).U8(0).Append("ok"));
    Put(stream, 10);

    PutBof(stream, 0x10); // no Row and no DBCell
    // The rows and columns claimed here are far too many, and the sheet must load all the same.
    Put(stream, 0x200, ByteWriter().U32(0).U32(0xFFFFFFFF).U16(0).U16(0xFFFF).U16(0));
    Put(stream, 0xFD, ByteWriter().U16(0).U16(0).U16(0).U32(0));
    // The formula's cell stays undefined, and the string result after it must not land in a cell
    // either.
    Put(stream, 6, ByteWriter().U16(0).U16(1).Zeros(20));
    Put(stream, 0x207, ByteWriter().U16(1).U8(0).Append("f"));
    PutBof(stream, 0x20); // an embedded chart with a cell record of its own
    // Aims at the sheet's own first cell; if the chart's records were not skipped, 9 would replace
    // the text there.
    Put(stream, 0x203, ByteWriter().U16(0).U16(0).U16(0).F64(9));
    Put(stream, 10);
    // The low two bits of a packed number are flags: 2 marks an integer and 1 a division by 100.
    // So 150 * 4 + 3 reads as 1.5 and -5 * 4 + 2 as -5.
    Put(stream, 0xBD, ByteWriter().U16(1).U16(0).U16(0).U32(150 * 4 + 3).U16(0).U32(-5 * 4 + 2).U16(1));
    Put(stream, 0x205, ByteWriter().U16(1).U16(2).U16(0).U8(1).U8(0));
    Put(stream, 10);
    PutBof(stream, 0x20); // a chart sheet
    Put(stream, 10);
    PutBof(stream, 0x10);
    // Takes the second shared string, which is found only if the runs of the first were skipped
    // exactly.
    Put(stream, 0xFD, ByteWriter().U16(50000).U16(1).U16(0).U32(1));
    Put(stream, 10);

    CXlsBook book;
    ASSERT_TRUE(LoadStream(book, stream));
    // Three names but two sheets: the chart sheet is left out, and "B" still finds its own cells.
    ASSERT_EQ(book.GetSheetCount(), 2);
    CXlsSheet& first = *book.GetWorksheet(0);
    EXPECT_EQ(first.Cell(0, 0)->GetWideText(), u"aé한");
    EXPECT_EQ(first.Cell(0, 1)->GetType(), XLS_CELL_UNDEFINED);
    EXPECT_DOUBLE_EQ(first.Cell(1, 0)->GetDouble(), 1.5);
    EXPECT_EQ(first.Cell(1, 1)->GetText(), "-5");
    EXPECT_EQ(first.Cell(1, 2)->GetInt(), 1);
    EXPECT_EQ(book.FindWorksheet("B")->Cell(50000, 1)->GetText(), "ok");

    ByteWriter encrypted;
    PutBof(encrypted, 5);
    // This record marks an encrypted workbook, which is refused.
    Put(encrypted, 0x2F);
    EXPECT_FALSE(LoadStream(book, encrypted));
}

TEST_F(Spreadsheet, AGarbledWorkbookIsRefusedOrLoadsAndSaves)
{
    CXlsBook book;
    book.Create(2);
    for (int row = 0; row < 40; ++row) {
        book.GetWorksheet(row % 2)->Cell(row, 0)->SetInt(row);
        book.GetWorksheet(row % 2)->Cell(row, 1)->SetWideText(std::u16string(row + 1, u'x'));
    }
    book.SaveAs("book.xls");
    const std::string sound = m_folder.Read("book.xls");

    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 chance(18);
    int loaded = 0;
    for (int round = 0; round < 400; ++round) {
        // Every tenth round also cuts the file short, but keeps at least one byte for the changes
        // to hit.
        std::string bytes = round % 10 == 0 ? sound.substr(0, 1 + chance() % sound.size()) : sound;
        // Six bytes are overwritten: the odd turns write 0xFF, which makes lengths and positions
        // huge, the others a random value.
        for (int change = 0; change < 6; ++change)
            bytes[chance() % bytes.size()] = static_cast<char>(change % 2 ? 0xFF : chance());
        m_folder.Write("bad.xls", bytes);
        // Every eighth book that loads is saved too, since what was read from damaged bytes must
        // also be writable.
        if (book.Load("bad.xls") && ++loaded % 8 == 0) {
            EXPECT_TRUE(book.Save());
        }
    }
    // The bounds watch the test itself: with too few loads or no refusal, the damage would no
    // longer try both paths.
    EXPECT_GT(loaded, 50);
    EXPECT_LT(loaded, 400);
}

// A damaged length or record that makes the walk lose sheets fails the load, rather than giving fewer or none.
TEST_F(Spreadsheet, AWalkThatLosesTheSheetsIsAFailure)
{
    // The header, then 8 fixed bytes and the one letter of the name "A".
    constexpr int kBoundSheetSize = 4 + 9;
    constexpr int kSheetBofSize = 4 + 16;
    // The code page's length covers as much as the row says, and what it swallows is read no further.
    struct Damage {
        const char* what;
        uint16_t codePageLength = 2;
        bool recordBeforeTheStart = false;
        bool emptySheetBof = false;
        uint16_t globalsEndLength = 0;
    };
    const Damage kDamages[] = {
        {.what = "a length beyond the end", .codePageLength = 0x4000},
        {.what = "a record before the start", .recordBeforeTheStart = true},
        {.what = "a sheet's beginning of length 0", .emptySheetBof = true},
        {.what = "an end of the globals with data", .globalsEndLength = 2},
        {.what = "a length that skips the sheet's name", .codePageLength = 2 + kBoundSheetSize},
        {.what = "a length that skips the name and the sheet's beginning",
         .codePageLength = 2 + kBoundSheetSize + 4 + kSheetBofSize},
    };
    const auto streamWith = [](const Damage& damage) {
        ByteWriter stream;
        if (damage.recordBeforeTheStart)
            Put(stream, 0x42, ByteWriter().U16(1252));
        PutBof(stream, 5);
        // Written without Put, because the length may be false while the data stays 2 bytes. With
        // the last damage it covers the name, the 4 bytes that end the globals, and the sheet's
        // beginning.
        stream.U16(0x42).U16(damage.codePageLength).U16(1252);
        Put(stream, 0x85, ByteWriter().Zeros(6).U8(1).U8(0).Append("A"));
        Put(stream, 10, ByteWriter().Zeros(damage.globalsEndLength));
        if (damage.emptySheetBof)
            Put(stream, 0x809);
        else
            PutBof(stream, 0x10);
        Put(stream, 10);
        return stream;
    };
    CXlsBook book;
    // The undamaged stream has to load, or the refusals below would prove nothing.
    EXPECT_TRUE(LoadStream(book, streamWith({.what = "nothing"})));
    EXPECT_EQ(book.GetSheetCount(), 1);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        EXPECT_FALSE(LoadStream(book, streamWith(damage)));
        // The failed load also leaves none of the sheets that the book held before.
        EXPECT_EQ(book.GetSheetCount(), 0);
    }
}

TEST_F(Spreadsheet, AnEntryQueueBookWithoutSheetsIsReportedByName)
{
    // Four zero bytes are a binary table with a count of no rows. It loads without a box, so the
    // one expected below comes from the workbook.
    m_folder.Write("Data/Table/EntryQueue.bex", Bytes(4));
    CXlsBook book;
    book.Create(1);
    book.GetWorksheet(0)->Cell(3, 0)->SetInt(5);
    book.DeleteWorksheet(0);
    book.SaveAs("Data\\Table\\EntryQueue.xls");
    CTableMng::CreateInstance();
    EXPECT_FALSE(CTableMng::GetInstance()->ReloadXls());
    EXPECT_THAT(m_boxes, ElementsAre("Load Failed: Data\\Table\\EntryQueue.xls Load Fail"));
}

TEST_F(Spreadsheet, AFailedSaveSaysSo)
{
    CXlsBook book;
    book.Create(1);
    EXPECT_FALSE(book.SaveAs("missing\\book.xls"));
    EXPECT_FALSE(book.Save());

    // Writing a file makes its folder, so the first save succeeds; removing the folder then makes
    // the next one fail.
    m_folder.Write("gone/book.xls", "");
    ASSERT_TRUE(book.SaveAs("gone\\book.xls"));
    std::filesystem::remove_all(m_folder.PathOf("gone"));
    EXPECT_FALSE(book.Save());
}

TEST_F(Spreadsheet, ASaveThatRunsOutOfRoomLeavesTheOldFile)
{
    CXlsBook book;
    book.Create(1);
    ASSERT_TRUE(book.SaveAs("book.xls"));
    const std::string old = m_folder.Read("book.xls");
    // The book must outgrow the old file, or the limit set below would not stop it.
    book.GetWorksheet(0)->Cell(0, 0)->SetText(std::string(20000, 'x'));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; with the hard one kept, the old value can be put back.
    const rlimit tight{old.size(), usual.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // SaveAs is tried only after Save has failed, so false means that both did.
    const bool saved = book.Save() || book.SaveAs("book.xls");
    // Put back before the checks, as the limit holds for every file the process writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(m_folder.Read("book.xls"), old);
}

TEST_F(Spreadsheet, TheBinaryTableKeepsItsWholeRows)
{
    CTableMng::CreateInstance();
    EXPECT_THAT(m_boxes, ElementsAre("Load Failed: Data\\Table\\EntryQueue.bex"));
    EXPECT_THAT(m_icons, ElementsAre(BoxIcon::Warning));

    ByteWriter file;
    // The count says two rows, but one follows in full, and of the second just the id appended
    // below.
    file.U32(2).U32(7).Text("n", 260).Text("d", 260).U32(1).U32(2).U8(3).U8(4).U8(5).U8(6).U8(7).U32(8).U32(9);
    for (const char* text : {"t1", "t2", "t3", "t4", "i"})
        file.Text(text, 260);
    m_folder.Write("data/table/entryqueue.bex", file.U32(8).Data());
    // The short file is reported, yet the whole row before the break is kept.
    EXPECT_FALSE(CTableMng::Reload());
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(CTableMng::GetRow(8), nullptr);
    ASSERT_TRUE(CTableMng::GetRow(7));
    EXPECT_TRUE(*CTableMng::GetRow(7) ==
                (ENTRY_QUEUE_INFO{7, "n", "d", 1, 2, 3, 4, 5, 6, 7, 8, 9, "t1", "t2", "t3", "t4", "i"}));

    // With the count set to 1 the same file loads: the four bytes after the last row do no harm.
    m_folder.Write("data/table/entryqueue.bex", file.SetU32(0, 1).Data());
    EXPECT_TRUE(CTableMng::Reload());
}

TEST_F(Spreadsheet, TheTableIsWrittenBelowTheHeaderInIdOrder)
{
    constexpr std::string_view kFile = "Data\\Table\\EntryQueue.xls";
    m_folder.Write("Data/Table/EntryQueue.bex", Bytes(4));
    CXlsBook book;
    book.Create(1);
    book.GetWorksheet(0)->Cell(2, 1)->SetText("Name");
    // The table's rows start at index 3, below the header. The fraction is dropped, so this id is
    // 12 and the text "12" in row 5 repeats it.
    book.GetWorksheet(0)->Cell(3, 0)->SetDouble(12.9);
    book.GetWorksheet(0)->Cell(3, 5)->SetInt(300);
    book.GetWorksheet(0)->Cell(5, 0)->SetText("12");
    book.SaveAs(kFile);

    CTableMng::CreateInstance();
    // The repeated id brings two boxes, with the row counted from 1, but the reload still answers
    // true and the first row with that id stays.
    EXPECT_TRUE(CTableMng::GetInstance()->ReloadXls());
    EXPECT_THAT(m_boxes, ElementsAre("Row [6]: EntryQueue Map Key is already Exist!!!",
                                     "Load Failed: Data\\Table\\EntryQueue.xls Load Fail"));
    EXPECT_THAT(m_icons, ElementsAre(BoxIcon::None, BoxIcon::Warning));
    // The field is one byte wide, so 300 becomes 300 - 256 = 44.
    EXPECT_EQ(CTableMng::GetRow(12)->extraByte1, 44);

    const ENTRY_QUEUE_INFO added{.id = -1, .name = "전장"_ko, .infoValue2 = -3, .imageName = "map.bmp"};
    EXPECT_TRUE(CTableMng::InsertRow(-1, added));
    EXPECT_FALSE(CTableMng::InsertRow(12, added));
    ASSERT_TRUE(CTableMng::ConvertXls());
    book.Load(kFile);
    EXPECT_EQ(book.GetWorksheet(0)->Cell(2, 1)->GetText(), "Name");
    // Id -1 comes below 12, where an unsigned order puts it.
    EXPECT_EQ(book.GetWorksheet(0)->Cell(4, 1)->GetWideText(), u"전장");
    EXPECT_TRUE(CTableMng::GetInstance()->ReloadXls());
    EXPECT_TRUE(*CTableMng::GetRow(-1) == added);
}

// Another program's 8-bit strings hold the low bytes of UTF-16, which the table turns into the service's own text.
TEST_F(Spreadsheet, AnEightBitStringReachesTheTableInTheServicesCodePage)
{
    struct KeptPage {
        CodePage page = ServiceCodePage();
        // Runs when an ASSERT leaves the test early too, so later tests get the old code page
        // back.
        ~KeptPage() { SetServiceCodePage(page); }
    } kept;
    SetServiceCodePage(CodePage::Korean);
    // The literal is split because the "e" would otherwise be read as another hex digit of the
    // escape before it.
    const std::string lowBytes = "Stra\xDF"
                                 "e 20\xB0";
    const std::string korean = FromUtf16(u"Straße 20°", CodePage::Korean);
    // Were the two equal, the test would pass without any conversion.
    ASSERT_NE(korean, lowBytes);

    m_folder.Write("Data/Table/EntryQueue.bex", Bytes(4));
    CXlsBook book;
    book.Create(1);
    book.GetWorksheet(0)->Cell(3, 0)->SetInt(5);
    book.GetWorksheet(0)->Cell(3, 1)->SetText(lowBytes);
    book.SaveAs("Data\\Table\\EntryQueue.xls");
    CTableMng::CreateInstance();
    ASSERT_TRUE(CTableMng::GetInstance()->ReloadXls());
    EXPECT_EQ(CTableMng::GetRow(5)->name, korean);
}

// A row's text goes into its cell as the field would hold it: 259 units at most.
TEST_F(Spreadsheet, AConvertedTextIsCutToItsField)
{
    m_folder.Write("Data/Table/EntryQueue.bex", Bytes(4));
    CXlsBook book;
    book.Create(1);
    book.SaveAs("Data\\Table\\EntryQueue.xls");
    CTableMng::CreateInstance();
    ASSERT_TRUE(CTableMng::InsertRow(4, {.id = 4, .name = std::string(300, 'a')}));
    ASSERT_TRUE(CTableMng::ConvertXls());
    book.Load("Data\\Table\\EntryQueue.xls");
    // The field has 260 units with its closing zero, so 259 of the 300 letters remain.
    EXPECT_EQ(book.GetWorksheet(0)->Cell(3, 1)->GetWideText(), std::u16string(259, u'a'));
}

} // namespace
