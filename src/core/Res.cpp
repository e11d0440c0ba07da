// A resource's lock count and time of last use.
#include "core/Res.h"

#include "base/Clock.h"

int CRes::Unlock()
{
    // First, since another thread may drop the resource as soon as the count is 0.
    Touch();
    int count = m_lockCount;
    while (count > 0 && !m_lockCount.compare_exchange_weak(count, count - 1)) {
    }
    return count > 0 ? count - 1 : 0;
}

void CRes::Touch()
{
    m_lastUse = Now();
}
