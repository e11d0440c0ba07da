// A first-in, first-out queue of bytes over one buffer that is reused.
#pragma once

#include "base/Bytes.h"

#include <cstddef>

class CByteQueue {
public:
    static constexpr size_t kInitialCapacity = 40960;

    CByteQueue() { Reset(); }

    size_t GetSize() const { return m_write - m_read; }
    // The unread bytes, good until the next Write or Reset.
    ByteSpan Peek() const { return {m_storage.data() + m_read, GetSize()}; }

    // Both answer false, and take nothing, when fewer bytes are unread.
    bool Read(size_t count, Bytes& destination);
    bool Skip(size_t count);

    void Write(ByteSpan bytes);
    // Empties the queue and gives back the room it grew by.
    void Reset();

private:
    Bytes m_storage;
    size_t m_read = 0;
    size_t m_write = 0;
};
