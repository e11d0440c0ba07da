// Byte streams over a file or a memory buffer, with helpers for chunks whose length counts their own header.
//
// These chunks differ from the tagged chunks of base/Chunks.h: a 16-bit or 32-bit tag, then a 32-bit length of the
// whole chunk, header included (6 or 8 bytes plus the body). Fields are little-endian; wide characters are 16-bit.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AtomicFile;
class ReadOnlyFile;

// A header as the helpers read it; the 16-bit form fills only the low half of the tag.
struct StreamChunkHeader {
    uint32_t tag = 0;
    uint32_t length = 0;
};

enum StreamOrigin : int {
    kFromStart = 0,
    kFromHere = 1,
    kFromEnd = 2,
};

class CBaseStream {
public:
    // A path is a game name, resolved under the client folder.
    virtual bool OpenForRead(std::string_view path) = 0;
    // Modes of reading ("r", "rb") and, where the stream can write, of writing ("w", "wb").
    virtual bool Open(std::string_view path, std::string_view mode) = 0;
    virtual void Close() = 0;
    // Both give what was moved, in the stream's own unit: items for a file, bytes for memory. 0 when closed.
    virtual int Read(void* destination, size_t size, size_t count) = 0;
    virtual int Write(const void* source, size_t size, size_t count) = 0;
    // 0, or -1 when closed or when the place would be outside the stream.
    virtual int Seek(int64_t offset, int origin) = 0;
    virtual int64_t Tell() const = 0; // -1 when closed
    // At most capacity - 1 characters, up to the stream's terminator, which is taken.
    virtual std::u16string ReadWideText(size_t capacity) = 0;
    // The characters and a 0.
    virtual void WriteWideText(std::u16string_view text) = 0;

    // Chunks with a 16-bit tag.
    virtual bool ReadChunkHeader16(StreamChunkHeader& header);
    // Reads the header and, when it was whole, comes back to where it was.
    virtual bool ReadChunkHeader16Ex(StreamChunkHeader& header);
    // Writes the tag and a length of 0, and tells where the chunk starts; the result is that of the length's write.
    virtual int BeginChunk16(uint32_t tag, int64_t& start);
    // Writes the length of everything since the start and goes back to the end.
    virtual int EndChunk16(int64_t start);
    // From just after a header to the chunk's end; -1 for a length shorter than a header.
    virtual int SkipChunkBody16(uint32_t length);
    virtual int SkipChunk16();

    // The same with a 32-bit tag.
    virtual bool ReadChunkHeader32(StreamChunkHeader& header);
    virtual bool ReadChunkHeader32Ex(StreamChunkHeader& header);
    virtual int BeginChunk32(uint32_t tag, int64_t& start);
    virtual int EndChunk32(int64_t start);
    virtual int SkipChunkBody32(uint32_t length);
    virtual int SkipChunk32();

    virtual ~CBaseStream() = default;

protected:
    // Characters up to the first of the terminators or the end; the terminator is taken.
    std::u16string ReadWideUntil(std::u16string_view terminators, size_t capacity);
    void WriteWide(std::u16string_view text);

private:
    bool ReadChunkHeader(StreamChunkHeader& header, size_t tagSize);
    bool PeekChunkHeader(StreamChunkHeader& header, size_t tagSize);
    int BeginChunk(uint32_t tag, int64_t& start, size_t tagSize);
    int EndChunk(int64_t start, size_t tagSize);
    int SkipChunkBody(uint32_t length, size_t tagSize);
    int SkipChunk(size_t tagSize);
};

// A file on the disk. One written is kept under its name only once it is closed whole.
class CFileStream : public CBaseStream {
public:
    CFileStream();
    ~CFileStream() override;

    bool OpenForRead(std::string_view path) override;
    bool Open(std::string_view path, std::string_view mode) override;
    void Close() override;
    int Read(void* destination, size_t size, size_t count) override;
    int Write(const void* source, size_t size, size_t count) override;
    int Seek(int64_t offset, int origin) override;
    int64_t Tell() const override;
    std::u16string ReadWideText(size_t capacity) override; // up to a 0
    void WriteWideText(std::u16string_view text) override;

    // False once a file being written could not be kept whole at its closing.
    bool WasKept() const { return m_keptWhole; }

private:
    bool IsOpen() const { return m_reader || m_writer; }
    uint64_t End() const;

    std::unique_ptr<ReadOnlyFile> m_reader;
    std::unique_ptr<AtomicFile> m_writer;
    uint64_t m_position = 0;
    uint64_t m_written = 0; // the end of what has been written
    bool m_keptWhole = true;
};

// A buffer of fixed length, filled from a file or from bytes. Writing never lengthens it.
class CMemStream : public CBaseStream {
public:
    bool OpenForRead(std::string_view path) override;
    // Reads the whole file; only the modes that read a file already there are taken, since nothing is written back.
    bool Open(std::string_view path, std::string_view mode) override;
    void Close() override;
    int Read(void* destination, size_t size, size_t count) override;
    int Write(const void* source, size_t size, size_t count) override;
    int Seek(int64_t offset, int origin) override;
    int64_t Tell() const override;
    std::u16string ReadWideText(size_t capacity) override; // up to a 0, a line end or 0xFFFF
    void WriteWideText(std::u16string_view text) override;

    std::u16string ReadWideLineLF(size_t capacity); // up to a line feed or 0xFFFF
    // False, leaving the stream empty, without bytes; bytes of no length make an empty buffer.
    bool SetData(ByteSpan bytes);

    size_t Length() const { return m_buffer.size(); }

private:
    Bytes m_buffer;
    bool m_hasBuffer = false; // an empty file still gives one
    size_t m_position = 0;
};
