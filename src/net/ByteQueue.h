// A first-in, first-out queue of bytes over one buffer that is reused.
#pragma once

#include "base/Bytes.h"

#include <cstddef>

class CByteQueue {
public:
    // Without a size the queue has no storage until Reset gives it some.
    CByteQueue() = default;
    explicit CByteQueue(size_t size) { Reset(size); }

    size_t GetSize() const { return m_write - m_read; }
    // The size of the storage, unread bytes and room together.
    size_t Capacity() const { return m_storage.size(); }
    // The unread bytes, good until the next Write or Reset.
    ByteSpan Unread() const { return {m_storage.data() + m_read, GetSize()}; }

    // These answer false, and change nothing, when fewer bytes are unread. Peek leaves the bytes in the queue.
    bool Read(size_t count, Bytes& destination);
    bool Peek(size_t count, Bytes& destination) const;
    bool Skip(size_t count);

    // Moves the unread bytes only when the write reaches the end of the storage, and grows it only when that is
    // not enough.
    void Write(ByteSpan bytes);
    // Empties the queue and gives it exactly this much storage.
    void Reset(size_t size);

private:
    Bytes m_storage;
    size_t m_read = 0;
    size_t m_write = 0;
};
