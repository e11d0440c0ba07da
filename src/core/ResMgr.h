// The resource cache: loads files by name into the type registered for their extension. Safe for the loading thread.
//
// A plain pointer from Get is good until the next Unload... call; keep a ResRef to hold on for longer.
#pragma once

#include "base/Singleton.h"
#include "core/File.h"
#include "core/Res.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CResMgr : public Singleton<CResMgr> {
public:
    using Factory = std::unique_ptr<CRes> (*)();

    static constexpr uint32_t kExpiryMs = 15000;

    CResMgr();
    ~CResMgr();

    // Files of the extension ("bmp") are looked for under "data\" and the folder ("texture\", or none). A name that
    // already starts with the folder does not get it again.
    void RegisterType(std::string_view extension, std::string_view folder, Factory factory);
    template <class T> void RegisterType(std::string_view extension, std::string_view folder = {})
    {
        RegisterType(extension, folder, []() -> std::unique_ptr<CRes> { return std::make_unique<T>(); });
    }

    // Reads lines of "name#real name#": the real name's file stands in wherever the name has no file of its own.
    bool ReadNameTable(std::string_view fileName);
    // The map whose ".gat" file stands in for this map's, or the name itself.
    std::string GetRealMapName(std::string_view mapName) const;

    // Null for an empty name and an unknown extension, and for a missing or refused file, which is reported once.
    CRes* Get(std::string_view name) { return Fetch(name, false); }
    template <class T> T* Get(std::string_view name) { return dynamic_cast<T*>(Get(name)); }

    // Get and lock in one step, which the loading thread needs: the main thread may unload between two.
    template <class T> ResRef<T> Acquire(std::string_view name)
    {
        CRes* resource = Fetch(name, true);
        ResRef<T> reference(dynamic_cast<T*>(resource));
        if (resource)
            resource->Unlock();
        return reference;
    }

    // For a resource that is made into something else at once, such as a picture into a texture: the cached one, held,
    // where there is one; else one read for this call alone, which the cache does not keep.
    template <class T> struct Loan {
        ResRef<T> cached;
        std::unique_ptr<CRes> read;

        T* Get() const { return cached ? cached.Get() : dynamic_cast<T*>(read.get()); }
    };
    template <class T> Loan<T> Borrow(std::string_view name)
    {
        Loan<T> loan;
        CRes* resource = Fetch(name, true, &loan.read);
        loan.cached = ResRef<T>(dynamic_cast<T*>(resource));
        if (resource)
            resource->Unlock();
        return loan;
    }

    // Whether it is cached or has a file; reports nothing. With a source named, only whether it has a file there.
    bool IsExist(std::string_view name, FileSource source = FileSource::Any);

    // None of these drops a locked resource.
    void Unload(const CRes* resource);
    // All of the type registered for the extension, whatever their own extensions.
    void UnloadByExt(std::string_view extension);
    void UnloadUnlocked();
    void UnloadExpired();

    size_t CachedCount() const;

private:
    struct State;

    // With `uncached`, a file read for the call is handed over there instead of cached, and null is returned.
    CRes* Fetch(std::string_view name, bool lockIt, std::unique_ptr<CRes>* uncached = nullptr);

    std::unique_ptr<State> m_state;
};

inline CResMgr& ResMgr()
{
    return CResMgr::GetInstance();
}
