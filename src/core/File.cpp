// Finds game files in the archives and on the disk, in the order that the client information chooses.
#include "core/File.h"

#include "base/CodePage.h"
#include "base/Report.h"
#include "core/Archive.h"
#include "core/ClientInfo.h"
#include "core/FileMgr.h"
#include "core/Paths.h"
#include "platform/Dialogs.h"
#include "platform/DiskFile.h"

#include <algorithm>

namespace {

struct Location {
    std::string path;                  // normalised
    const CArchive* archive = nullptr; // null: on the disk
};

std::optional<Location> Locate(std::string_view name, FileRoot root, FileSource source)
{
    const std::optional<std::string> path = NormalizePath((root == FileRoot::Data ? "data\\" : "") + std::string(name));
    if (!path)
        return std::nullopt;

    const CArchive* archive = source != FileSource::Disk && CFileMgr::Exists() ? FileMgr().FindArchive(*path) : nullptr;
    const bool tryDisk = source != FileSource::Archive && (!archive || Config().readFolder);
    if (tryDisk && IsDiskFile(*path))
        return Location{*path};
    if (archive)
        return Location{*path, archive};
    return std::nullopt;
}

} // namespace

bool IsFileExist(std::string_view name, FileRoot root, FileSource source)
{
    return Locate(name, root, source).has_value();
}

std::optional<Bytes> LoadFile(std::string_view name, FileRoot root, FileSource source)
{
    const std::optional<Location> location = Locate(name, root, source);
    if (!location)
        return std::nullopt;

    std::string error = "it cannot be read";
    std::optional<Bytes> bytes = location->archive ? location->archive->Read(location->path, error)
                                                   : ReadWholeFile(FindOnDisk(location->path).value_or(""));
    if (!bytes)
        ReportOnce(ToUtf8(location->path, CodePage::Korean) + ": " + error);
    return bytes;
}

std::optional<std::string> LoadTextFile(std::string_view name, FileRoot root, FileSource source)
{
    const std::optional<Bytes> bytes = LoadFile(name, root, source);
    return bytes ? std::optional<std::string>(AsText(*bytes)) : std::nullopt;
}

CFile::CFile() = default;

CFile::~CFile()
{
    Close();
}

bool CFile::Open(std::string_view name, FileRoot root, FileSource source)
{
    Close();
    std::optional<Bytes> bytes = LoadFile(name, root, source);
    if (bytes)
        m_content = std::move(*bytes);
    return bytes.has_value();
}

bool CFile::Create(std::string_view name)
{
    Close();
    if (const std::optional<std::string> path = DiskPathForWriting(name))
        m_output = std::make_unique<AtomicFile>(*path);
    if (m_output && m_output->IsOpen()) {
        m_outputName = name;
        return true;
    }
    m_output.reset();
    ErrorMsg("Cannot create the file " + std::string(name));
    return false;
}

bool CFile::Close()
{
    const bool complete = !m_output || m_output->Commit();
    if (!complete)
        ReportUnwritten(m_outputName);
    m_output.reset();
    m_content = Bytes();
    m_position = 0;
    return complete;
}

bool CFile::Read(void* destination, size_t length)
{
    if (!Content().Has(m_position, length))
        return false;
    std::copy_n(m_content.data() + m_position, length, static_cast<uint8_t*>(destination));
    m_position += length;
    return true;
}

bool CFile::Write(ByteView bytes)
{
    return Write(AsText(bytes.Span()));
}

bool CFile::Write(std::string_view text)
{
    return m_output && m_output->Write(text);
}
