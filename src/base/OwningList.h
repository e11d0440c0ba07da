// An ordered list that owns Trackable objects and may be changed while it is walked.
#pragma once

#include "base/Handle.h"

#include <memory>
#include <utility>
#include <vector>

// Remove retires an object at once; Collect, called once a frame, deletes the retired ones that no handler is using.
// A walk skips what is retired and reaches what is added during it.
template <class T> class OwningList {
public:
    struct End {};

    class Walker {
    public:
        explicit Walker(const OwningList& list) : m_list(list)
        {
            ++m_list.m_walkers;
            SkipRetired();
            FetchNext();
        }
        ~Walker() { --m_list.m_walkers; }
        Walker(const Walker&) = delete;

        T& operator*() const { return *m_list.m_objects[m_index]; }
        bool operator!=(End) const { return m_index < m_list.m_objects.size(); }
        void operator++()
        {
            ++m_index;
            SkipRetired();
            FetchNext();
        }

    private:
        void SkipRetired()
        {
            while (m_index < m_list.m_objects.size() && m_list.m_objects[m_index]->IsRetired())
                ++m_index;
        }

        // Asks the memory for the start of the object after this one while this one is handled. A frame's walks come
        // after the thread has waited for the display, with the objects gone from the caches, and each object lies
        // apart on the heap, where the processor cannot guess it.
        void FetchNext() const
        {
            // The first kilobyte holds what a step or a drawing reads first.
            constexpr size_t kLineBytes = 64, kLines = 16;
            if (m_index + 1 >= m_list.m_objects.size())
                return;
            const char* next = reinterpret_cast<const char*>(m_list.m_objects[m_index + 1].get());
            // Without this, GCC finds the prefetches of no use and leaves them out.
            asm volatile("" : "+r"(next));
            for (size_t line = 0; line < kLines; ++line)
                __builtin_prefetch(next + line * kLineBytes);
        }

        const OwningList& m_list;
        size_t m_index = 0;
    };

    OwningList() = default;
    OwningList(const OwningList&) = delete;
    OwningList& operator=(const OwningList&) = delete;
    ~OwningList()
    {
        // Destructors may still look at the list, so it is emptied before the first one runs.
        while (!m_objects.empty())
            std::exchange(m_objects, {});
    }

    Walker begin() const { return Walker(*this); }
    End end() const { return {}; }

    template <class Derived> Derived& Add(std::unique_ptr<Derived> object)
    {
        Derived& added = *object;
        m_objects.push_back(std::move(object));
        return added;
    }

    void Remove(T& object) { object.Retire(); }

    // Whether the object is one of this list's and not yet removed.
    bool Holds(const T& object) const
    {
        for (const std::unique_ptr<T>& owned : m_objects) {
            if (owned.get() == &object)
                return !object.IsRetired();
        }
        return false;
    }

    // Removes everything, and deletes what can be deleted now.
    void Clear()
    {
        for (T& object : *this)
            object.Retire();
        Collect();
    }

    void Collect()
    {
        if (m_walkers > 0)
            return;
        std::vector<std::unique_ptr<T>> dead;
        for (std::unique_ptr<T>& object : m_objects) {
            if (object->IsRetired() && !object->IsBusy())
                dead.push_back(std::move(object));
        }
        if (!dead.empty())
            std::erase(m_objects, nullptr);
    }

    bool IsEmpty() const { return !(begin() != end()); }

    // Walks the list.
    int Count() const
    {
        int count = 0;
        for (Walker walker(*this); walker != end(); ++walker)
            ++count;
        return count;
    }

private:
    std::vector<std::unique_ptr<T>> m_objects;
    mutable int m_walkers = 0;
};
