// The byte queue: bytes move only when a write reaches the end of the storage.
#include "net/ByteQueue.h"

#include <algorithm>
#include <cstring>

bool CByteQueue::Read(size_t count, Bytes& destination)
{
    return Peek(count, destination) && Skip(count);
}

bool CByteQueue::Peek(size_t count, Bytes& destination) const
{
    if (count > GetSize())
        return false;
    const ByteSpan unread = Unread();
    destination.assign(unread.begin(), unread.begin() + static_cast<ptrdiff_t>(count));
    return true;
}

bool CByteQueue::Skip(size_t count)
{
    if (count > GetSize())
        return false;
    m_read += count;
    return true;
}

void CByteQueue::Write(ByteSpan bytes)
{
    if (m_write + bytes.size() > m_storage.size()) {
        size_t size = m_storage.size();
        // A queue without storage starts from what it must hold, since doubling nothing never makes room.
        while (GetSize() + bytes.size() > size)
            size = size == 0 ? GetSize() + bytes.size() : size * 2;
        m_storage.resize(size);
        std::memmove(m_storage.data(), m_storage.data() + m_read, GetSize());
        m_write -= m_read;
        m_read = 0;
    }
    std::copy(bytes.begin(), bytes.end(), m_storage.data() + m_write);
    m_write += bytes.size();
}

void CByteQueue::Reset(size_t size)
{
    m_read = 0;
    m_write = 0;
    m_storage.resize(size);
    m_storage.shrink_to_fit();
}
