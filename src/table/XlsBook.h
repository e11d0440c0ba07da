// A spreadsheet file as named grids of typed cells. Saving keeps cell values, sheet names, fonts and styles only.
#pragma once

#include "table/CompoundFile.h"
#include "table/XlsSheet.h"

// A sheet's name is a byte text or a wide text, and matches only a name of the same form. A sheet pointer is good
// until a sheet is added or deleted.
class CXlsBook {
public:
    static constexpr int kAppend = -1;

    CXlsBook() = default;
    explicit CXlsBook(std::string_view fileName) { Load(fileName); }
    CXlsBook(const CXlsBook&) = delete;
    CXlsBook& operator=(const CXlsBook&) = delete;

    // Replaces the content in memory with that many empty sheets, at least one.
    void Create(int sheetCount);
    bool Load(std::string_view fileName);
    // A save that fails leaves the file on disk as it was.
    bool Save();
    bool SaveAs(std::string_view fileName);
    // The name given to the last Load that succeeded.
    const std::string& GetFileName() const { return m_fileName; }

    int GetSheetCount() const;
    CXlsSheet* GetWorksheet(int index);
    CXlsSheet* FindWorksheet(const Biff::Text& name) { return GetWorksheet(IndexOf(name)); }

    // Null when the name is taken. Without a name, the sheet gets the next free "Sheet<n>".
    CXlsSheet* AddWorksheet(const Biff::Text& name, int position = kAppend);
    CXlsSheet* AddWorksheet(int position = kAppend);
    bool DeleteWorksheet(int index);
    bool DeleteWorksheet(const Biff::Text& name) { return DeleteWorksheet(IndexOf(name)); }
    bool RenameWorksheet(int index, const Biff::Text& name);
    bool RenameWorksheet(const Biff::Text& from, const Biff::Text& to) { return RenameWorksheet(IndexOf(from), to); }

    // Null or false when the name has the other form.
    const std::string* GetSheetName(int index) const { return std::get_if<std::string>(NameOf(index)); }
    const std::u16string* GetSheetWideName(int index) const { return std::get_if<std::u16string>(NameOf(index)); }
    template <class String> bool CopySheetName(int index, String& name) const
    {
        const String* held = std::get_if<String>(NameOf(index));
        if (held)
            name = *held;
        return held != nullptr;
    }

private:
    friend class CXlsSheet;

    const Biff::Text* NameOf(int index) const;
    int IndexOf(const Biff::Text& name) const;
    void Reset();
    void RenumberSheets();

    size_t ParseWorkbookStream(ByteView bytes);
    void BuildSheets();

    void StoreSheets();
    void SetSheetPositions();
    void SetBlockOffsets();
    Bytes WriteWorkbookStream();

    CCompoundFile m_file;
    std::string m_fileName;
    Biff::Workbook m_globals;
    // These two and the globals' bound sheets run in step.
    std::vector<Biff::Worksheet> m_worksheets;
    std::vector<CXlsSheet> m_sheets;
    bool m_hasLostSheets = false; // by the last parse
};
