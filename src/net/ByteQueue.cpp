// The byte queue: bytes move only when a write reaches the end of the storage.
#include "net/ByteQueue.h"

#include <algorithm>
#include <cstring>

bool CByteQueue::Read(size_t count, Bytes& destination)
{
    const uint8_t* first = Peek().data();
    if (!Skip(count))
        return false;
    destination.assign(first, first + count);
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
        std::memmove(m_storage.data(), m_storage.data() + m_read, GetSize());
        m_write -= m_read;
        m_read = 0;
        while (m_write + bytes.size() > m_storage.size())
            m_storage.resize(m_storage.size() * 2);
    }
    std::copy(bytes.begin(), bytes.end(), m_storage.data() + m_write);
    m_write += bytes.size();
}

void CByteQueue::Reset()
{
    m_read = 0;
    m_write = 0;
    m_storage.resize(kInitialCapacity);
    m_storage.shrink_to_fit();
}
