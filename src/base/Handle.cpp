// The reference counting behind handles.
#include "base/Handle.h"

#include <utility>

namespace {

// Deletes a LifeSign when its last holder, be it the object or a watch, lets go; Retire marks it
// dead first, so the remaining watches read dead.
void Release(LifeSign* sign)
{
    if (sign && --sign->references == 0)
        delete sign;
}

} // namespace

LifeWatch::LifeWatch(LifeSign* sign) : m_sign(sign)
{
    if (m_sign)
        ++m_sign->references;
}

LifeWatch& LifeWatch::operator=(const LifeWatch& other)
{
    // The copy takes its reference before the old sign is released, so self-assignment is
    // harmless.
    LifeWatch copy(other);
    std::swap(m_sign, copy.m_sign);
    return *this;
}

LifeWatch::~LifeWatch()
{
    Release(m_sign);
}

Trackable::~Trackable()
{
    Retire();
}

void Trackable::Retire()
{
    m_retired = true;
    if (m_sign)
        m_sign->alive = false;
    Release(std::exchange(m_sign, nullptr));
}

LifeWatch Trackable::Watch() const
{
    // Made on first demand, but not after retirement, so a late watch is never alive.
    if (!m_sign && !m_retired)
        m_sign = new LifeSign;
    return LifeWatch(m_sign);
}
