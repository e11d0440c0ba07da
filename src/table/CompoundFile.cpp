// Navigating and changing the tree of a compound file.
#include "table/CompoundFile.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/Paths.h"

#include <algorithm>

namespace {

using Result = CompoundResult;
using Type = DirectoryEntry::Type;

// Turns paths into lists of names and follows them through a tree of entries in memory. Relative
// paths start from the current directory, which is itself such a list and always leads to an
// existing entry. Lookups walk m_root directly. Changes edit a copy of the tree and hand it to
// Commit, which encodes and saves it before it replaces m_root. The disk file is open only while
// it is being read or saved.
constexpr char16_t kSeparator = u'\\';

// No names at all lead to the root itself, and the first missing name ends the walk with null. As
// a template it serves both the constant tree and an editable copy.
template <class Entry> Entry* Descend(Entry& root, std::span<const std::u16string> names)
{
    Entry* entry = &root;
    for (auto name = names.begin(); entry && name != names.end(); ++name)
        entry = FindRow(entry->children, &DirectoryEntry::name, *name);
    return entry;
}

// Shorter names come first, then by code unit.
DirectoryEntry& InsertInNameOrder(DirectoryEntry& parent, const std::u16string& name, Type type)
{
    // Finds the first child that must come after the new one: with "a", "c", "aa" present, "b"
    // goes before "c".
    const auto place = std::find_if(parent.children.begin(), parent.children.end(), [&](const DirectoryEntry& child) {
        return child.name.size() != name.size() ? child.name.size() > name.size() : child.name >= name;
    });
    return *parent.children.insert(place, {.name = name, .type = type});
}

} // namespace

CompoundPath::CompoundPath(const std::string& bytes) : text(ToUtf16(bytes)) {}

bool CCompoundFile::Open(std::string_view fileName, OpenMode mode)
{
    Close();
    CBlockFile file;
    std::optional<DirectoryEntry> root = file.Open(fileName, mode) ? ReadCompoundFile(file) : std::nullopt;
    if (!root)
        return false;
    // IsOpen judges by this name, so it is set only once the file has been decoded.
    m_fileName = fileName;
    m_isWritable = mode != OpenMode::Read;
    m_root = std::move(*root);
    return true;
}

CompoundResult CCompoundFile::Create(std::string_view fileName, std::vector<DirectoryEntry> entries)
{
    Close();
    // Commit needs the name and the write permission, so both are set before it; the Close after a
    // failure takes them back.
    m_fileName = fileName;
    m_isWritable = true;
    const Result result = Commit({.name = u"Root Entry", .type = Type::Root, .children = std::move(entries)});
    if (result != Result::Ok)
        Close();
    return result;
}

void CCompoundFile::Close()
{
    *this = {};
}

CCompoundFile::Trail CCompoundFile::TrailOf(std::u16string_view path) const
{
    // A leading separator drops the current directory, so with "x" current, "a" gives x, a while
    // "\a" gives only a.
    Trail trail = m_current;
    if (path.starts_with(kSeparator)) {
        trail.clear();
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        const size_t end = std::min(path.find(kSeparator), path.size());
        trail.emplace_back(path.substr(0, end));
        // After the last name there is no separator to skip, hence the cap at the path's length. A
        // trailing separator adds no empty name, but a doubled one inside does: "a\\b" gives a, an
        // empty name, b.
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return trail;
}

std::optional<CCompoundFile::Trail> CCompoundFile::FindDirectory(std::u16string_view path) const
{
    Trail trail = path == u"." || path == u".." ? m_current : TrailOf(path);
    // At the root, ".." stays at the root.
    if (path == u".." && !trail.empty())
        trail.pop_back();
    return Descend(m_root, trail) ? std::optional(trail) : std::nullopt;
}

CCompoundFile::Trail CCompoundFile::EntryTrailOf(std::u16string_view path) const
{
    const size_t last = path.rfind(kSeparator);
    if (last == path.npos || last == 0)
        return TrailOf(path);
    // What stands before the name is a directory path, which may end in a separator of its own.
    const std::u16string_view directory = path.substr(0, last);
    // The result can be dereferenced because the current directory and its parent always exist.
    // With a, b current, "..\x" gives a, x.
    Trail trail = directory == u"." || directory == u".." ? *FindDirectory(directory) : TrailOf(directory);
    trail.emplace_back(path.substr(last + 1));
    return trail;
}

const DirectoryEntry* CCompoundFile::FindEntry(std::u16string_view path) const
{
    // An empty path or one without a last name finds nothing, so this never returns the root, and
    // RemoveEntry is never asked to remove it.
    return path.empty() || path.ends_with(kSeparator) ? nullptr : Descend(m_root, EntryTrailOf(path));
}

const DirectoryEntry* CCompoundFile::FindReadable(std::u16string_view path) const
{
    // The root's data is the mini stream, which decoding and each Commit store there.
    return path == u"\\" && IsOpen() ? &m_root : FindEntry(path);
}

bool CCompoundFile::IsStream(std::u16string_view path) const
{
    const DirectoryEntry* entry = FindEntry(path);
    return entry && entry->type == Type::Stream;
}

CompoundResult CCompoundFile::ChangeDirectory(const CompoundPath& path)
{
    std::optional<Trail> trail = FindDirectory(path.text);
    if (!trail)
        return Result::DirectoryNotFound;
    m_current = std::move(*trail);
    return Result::Ok;
}

std::u16string CCompoundFile::GetCurrentDirectory() const
{
    std::u16string path;
    for (const std::u16string& name : m_current)
        path += kSeparator + name;
    return path.empty() ? u"\\" : path;
}

std::string CCompoundFile::GetCurrentDirectoryBytes() const
{
    return FromUtf16(GetCurrentDirectory());
}

CompoundResult CCompoundFile::ListDirectory(std::vector<std::u16string>& names, std::u16string_view path) const
{
    const std::optional<Trail> trail = FindDirectory(path);
    if (!trail)
        return Result::DirectoryNotFound;
    names.clear();
    // FindDirectory has already followed this trail, so Descend cannot give null. Names come in
    // the stored order of the children, and the caller's list is left alone when the directory is
    // not found.
    for (const DirectoryEntry& child : Descend(m_root, *trail)->children)
        names.push_back(child.name);
    return Result::Ok;
}

CompoundResult CCompoundFile::GetStreamSize(const CompoundPath& path, size_t& size) const
{
    const DirectoryEntry* entry = FindReadable(path.text);
    if (!entry)
        return Result::StreamNotFound;
    size = entry->data.size();
    return Result::Ok;
}

CompoundResult CCompoundFile::ReadStream(const CompoundPath& path, Bytes& bytes) const
{
    const DirectoryEntry* entry = FindReadable(path.text);
    if (!entry)
        return Result::StreamNotFound;
    bytes = entry->data;
    return Result::Ok;
}

CompoundResult CCompoundFile::CreateStream(const CompoundPath& path)
{
    return AddEntry(path.text, Type::Stream);
}

CompoundResult CCompoundFile::MakeDirectory(const CompoundPath& path)
{
    return AddEntry(path.text, Type::Storage);
}

CompoundResult CCompoundFile::WriteStream(const CompoundPath& path, ByteSpan bytes)
{
    if (!IsStream(path.text))
        return Result::StreamNotFound;
    DirectoryEntry root = m_root;
    // Replaces the whole content. The copy has the same shape as m_root, where IsStream has just
    // found the entry.
    Descend(root, EntryTrailOf(path.text))->data.assign(bytes.begin(), bytes.end());
    return Commit(std::move(root));
}

CompoundResult CCompoundFile::DeleteStream(const CompoundPath& path)
{
    return IsStream(path.text) ? RemoveEntry(path.text) : Result::StreamNotFound;
}

CompoundResult CCompoundFile::RemoveDirectory(const CompoundPath& path)
{
    const DirectoryEntry* entry = FindEntry(path.text);
    // A missing entry falls through to DeleteTree, which reports it.
    return entry && !entry->children.empty() ? Result::DirectoryNotEmpty : DeleteTree(path);
}

CompoundResult CCompoundFile::DeleteTree(const CompoundPath& path)
{
    return FindEntry(path.text) ? RemoveEntry(path.text) : Result::DirectoryNotFound;
}

CompoundResult CCompoundFile::AddEntry(std::u16string_view path, Type type)
{
    if (path.empty() || path.ends_with(kSeparator))
        return Result::EmptyName;
    if (FindEntry(path))
        return Result::NameTaken;
    // A missing directory part is made as a storage of that path, and such a path cannot end in a separator.
    const size_t last = path.rfind(kSeparator);
    // With two separators before the last name, "a\\b" is accepted if a exists and refused if a
    // would have to be made.
    if (last != path.npos && last > 0 && path.substr(0, last).ends_with(kSeparator) &&
        !FindDirectory(path.substr(0, last)))
        return Result::EmptyName;
    const Trail trail = EntryTrailOf(path);
    // The decoder refuses a storage this deep, so a file holding one could not be opened again.
    if (trail.size() >= DirectoryEntry::kDeepestStorage)
        return Result::WriteFailed;

    // Working on a copy means that an early return drops the storages made so far.
    DirectoryEntry root = m_root;
    DirectoryEntry* entry = &root;
    bool madeStorage = false;
    for (const std::u16string& name : trail) {
        if (name.empty())
            return Result::EmptyName;
        // The storages made above a name that is too long stay made, each being an entry of its own.
        if (name.size() > DirectoryEntry::kLongestName) {
            const Result kept = madeStorage ? Commit(std::move(root)) : Result::Ok;
            return kept == Result::Ok ? Result::NameTooLong : kept;
        }
        if (entry->type == Type::Stream)
            return Result::NameTaken; // the storage would take the stream's name
        // Missing names are made as storages on the way down; after the loop the last one gets the
        // type asked for.
        DirectoryEntry* child = FindRow(entry->children, &DirectoryEntry::name, name);
        madeStorage = madeStorage || !child;
        entry = child ? child : &InsertInNameOrder(*entry, name, Type::Storage);
    }
    entry->type = type;
    return Commit(std::move(root));
}

CompoundResult CCompoundFile::RemoveEntry(std::u16string_view path)
{
    const Trail trail = EntryTrailOf(path);
    DirectoryEntry root = m_root;
    // Callers have checked that the entry exists, so the trail has at least one name and all names
    // but the last lead to its parent. Everything below the entry goes with it.
    std::erase_if(Descend(root, std::span(trail).first(trail.size() - 1))->children,
                  [&](const DirectoryEntry& child) { return child.name == trail.back(); });
    return Commit(std::move(root));
}

CompoundResult CCompoundFile::Commit(DirectoryEntry root)
{
    // Encoding also stores the new mini stream in root, which is why the tree is encoded before it
    // is moved into m_root.
    if (!m_isWritable || !SaveFile(m_fileName, WriteCompoundFile(root)))
        return Result::WriteFailed;
    // From here the change stands. The current directory is then shortened until it exists, at the
    // latest at the root: with a, b, c current, deleting b leaves a.
    m_root = std::move(root);
    // The current directory may have gone with the change.
    while (!Descend(m_root, m_current))
        m_current.pop_back();
    return Result::Ok;
}
