// The container of a spreadsheet: a small file system of storages and streams inside one file.
#pragma once

#include "table/BlockFile.h"
#include "table/CompoundFormat.h"

#include <string>
#include <vector>

enum class CompoundResult {
    Ok = 1,
    EmptyName = -1,
    DirectoryNotFound = -2,
    DirectoryNotEmpty = -3,
    StreamNotFound = -4,
    NameTooLong = -5,
    NameTaken = -6,
    WriteFailed = -7,
};

// A path inside the file, given as UTF-16 or in the service's code page. "\" separates; a leading one is the root.
struct CompoundPath {
    CompoundPath(std::u16string wide) : text(std::move(wide)) {}
    CompoundPath(const char16_t* wide) : text(wide) {}
    CompoundPath(const std::string& bytes);
    CompoundPath(const char* bytes) : CompoundPath(std::string(bytes)) {}

    std::u16string text;
};

// The whole file is held in memory. Every change writes it anew and then swaps it in, so a change that fails leaves
// both the file and this object as they were.
class CCompoundFile {
public:
    bool Open(std::string_view fileName, OpenMode mode = OpenMode::ReadWrite);
    // Replaces the file with a new one that holds these entries at its root.
    CompoundResult Create(std::string_view fileName, std::vector<DirectoryEntry> entries = {});
    void Close();
    bool IsOpen() const { return !m_fileName.empty(); }

    // ".", ".." and "\" have their usual meaning only as the whole path.
    CompoundResult ChangeDirectory(const CompoundPath& path);
    std::u16string GetCurrentDirectory() const;
    std::string GetCurrentDirectoryBytes() const;
    // Takes a UTF-16 path only.
    CompoundResult ListDirectory(std::vector<std::u16string>& names, std::u16string_view path = u".") const;

    // "\" names the mini stream.
    CompoundResult GetStreamSize(const CompoundPath& path, size_t& size) const;
    CompoundResult ReadStream(const CompoundPath& path, Bytes& bytes) const;

    // Both make the missing storages above the new entry.
    CompoundResult CreateStream(const CompoundPath& path);
    CompoundResult MakeDirectory(const CompoundPath& path);
    CompoundResult WriteStream(const CompoundPath& path, ByteSpan bytes);
    CompoundResult DeleteStream(const CompoundPath& path);
    CompoundResult RemoveDirectory(const CompoundPath& path);
    CompoundResult DeleteTree(const CompoundPath& path);

private:
    // The names that lead from the root to an entry.
    using Trail = std::vector<std::u16string>;

    Trail TrailOf(std::u16string_view path) const;
    // Here "." and ".." also count as all that stands before the entry's name.
    Trail EntryTrailOf(std::u16string_view path) const;
    std::optional<Trail> FindDirectory(std::u16string_view path) const;
    const DirectoryEntry* FindEntry(std::u16string_view path) const;
    const DirectoryEntry* FindReadable(std::u16string_view path) const;
    bool IsStream(std::u16string_view path) const;

    CompoundResult AddEntry(std::u16string_view path, DirectoryEntry::Type type);
    CompoundResult RemoveEntry(std::u16string_view path);
    CompoundResult Commit(DirectoryEntry root);

    std::string m_fileName;
    bool m_isWritable = false;
    DirectoryEntry m_root;
    Trail m_current;
};
