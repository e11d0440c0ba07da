// Finds the world's objects of one kind by their server id. It owns nothing: an object that is removed drops out.
#pragma once

#include "base/Handle.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class CGameObject;

// T may be incomplete except where an object is added.
template <class T> class IdIndex {
public:
    template <class Derived> void Add(uint32_t id, Derived& object)
    {
        m_inOrder.push_back({id, Handle<T>(&object), &object});
        m_byId[id].push_back(m_inOrder.back());
    }

    // Does nothing for an object that is not in the index.
    void Rekey(const T& object, uint32_t id)
    {
        const auto isIt = [&](const Entry& entry) { return entry.typed == &object; };
        for (Entry& entry : m_inOrder) {
            if (isIt(entry) && entry.id != id) {
                Unfile(std::exchange(entry.id, id), isIt);
                m_byId[id].push_back(entry);
            }
        }
    }

    // Drops the object's first entry without touching the object; false when it has none.
    bool Remove(const T& object)
    {
        const auto isIt = [&](const Entry& entry) { return entry.typed == &object; };
        const auto found = std::find_if(m_inOrder.begin(), m_inOrder.end(), isIt);
        if (found == m_inOrder.end())
            return false;
        std::vector<Entry>& filed = m_byId[found->id];
        if (const auto byId = std::find_if(filed.begin(), filed.end(), isIt); byId != filed.end())
            filed.erase(byId);
        if (filed.empty())
            m_byId.erase(found->id);
        m_inOrder.erase(found);
        return true;
    }

    // Of several with one id, the one that came first.
    T* Find(uint32_t id) const
    {
        const Entry* entry = FindEntry(id);
        return entry ? entry->typed.Get() : nullptr;
    }

    CGameObject* FindObject(uint32_t id) const
    {
        const Entry* entry = FindEntry(id);
        return entry ? entry->object : nullptr;
    }

    // In the order of their arrival.
    std::vector<T*> All() const
    {
        std::vector<T*> all;
        all.reserve(m_inOrder.size());
        for (const Entry& entry : m_inOrder) {
            if (entry.typed)
                all.push_back(entry.typed.Get());
        }
        return all;
    }

    // Frees the entries of the objects that have gone.
    void Prune()
    {
        const auto isGone = [](const Entry& entry) { return !entry.typed; };
        for (const Entry& entry : m_inOrder) {
            if (isGone(entry))
                Unfile(entry.id, isGone);
        }
        std::erase_if(m_inOrder, isGone);
    }

private:
    struct Entry {
        uint32_t id = 0;
        Handle<T> typed;
        CGameObject* object = nullptr;
    };

    template <class Predicate> void Unfile(uint32_t id, Predicate matches)
    {
        std::erase_if(m_byId[id], matches);
        if (m_byId[id].empty())
            m_byId.erase(id);
    }

    const Entry* FindEntry(uint32_t id) const
    {
        const auto found = m_byId.find(id);
        if (found == m_byId.end())
            return nullptr;
        for (const Entry& entry : found->second) {
            if (entry.typed)
                return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> m_inOrder;
    std::unordered_map<uint32_t, std::vector<Entry>> m_byId;
};
