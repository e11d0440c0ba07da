// The base of everything that the resource manager loads and caches, and the reference that keeps one loaded.
#pragma once

#include "base/Bytes.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

class CRes {
public:
    CRes() = default;
    CRes(const CRes&) = delete;
    CRes& operator=(const CRes&) = delete;
    virtual ~CRes() = default;

    // Fills a fresh resource from its file; false refuses the file, and the manager reports its name. The bytes last
    // only for the call. May run on the loading thread, and may ask the manager for other resources.
    virtual bool Load(ByteView bytes) = 0;

    // The lower-cased name under which it was first asked for; already set during Load.
    const std::string& GetName() const { return m_name; }

    // A locked resource stays in the cache. Both answer the new count. ResRef pairs them for you.
    int Lock() { return ++m_lockCount; }
    int Unlock();
    bool IsLocked() const { return m_lockCount > 0; }
    int GetLockCount() const { return m_lockCount; }

private:
    friend class CResMgr;

    void Touch();

    std::string m_name;
    std::atomic<int> m_lockCount = 0;
    std::atomic<uint32_t> m_lastUse = 0;
};

// Holds one lock on a resource. Whatever keeps a resource beyond the current frame keeps it in one of these.
template <class T> class ResRef {
public:
    ResRef() = default;
    ResRef(T* resource) : m_typed(resource), m_locked(resource) { Lock(); }
    ResRef(const ResRef& other) : m_typed(other.m_typed), m_locked(other.m_locked) { Lock(); }
    ResRef(ResRef&& other) noexcept { Swap(other); }
    ~ResRef()
    {
        if (m_locked)
            m_locked->Unlock();
    }

    ResRef& operator=(ResRef other) noexcept
    {
        Swap(other);
        return *this;
    }

    T* Get() const { return m_typed; }
    T* operator->() const { return m_typed; }
    T& operator*() const { return *m_typed; }
    explicit operator bool() const { return m_typed != nullptr; }

private:
    void Lock()
    {
        if (m_locked)
            m_locked->Lock();
    }

    void Swap(ResRef& other)
    {
        std::swap(m_typed, other.m_typed);
        std::swap(m_locked, other.m_locked);
    }

    T* m_typed = nullptr;
    CRes* m_locked = nullptr; // the same object, so that a header holding a ResRef<T> need only declare T
};
