// The resource cache. Files are read, and resources destroyed, outside its lock: either may call back into it, and
// the main thread must not wait for the loading thread's file.
#include "core/ResMgr.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Report.h"
#include "base/Text.h"
#include "core/File.h"
#include "core/Paths.h"
#include "core/TextUtil.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr size_t kMaxNameLength = 259;

struct ResourceType {
    std::string folder; // lower case, with its closing backslash
    CResMgr::Factory factory = nullptr;
};

// What a name comes to.
struct Request {
    std::string name; // lower case
    std::string path; // normalised, under the client folder; the key of the cache
    ResourceType type;
};

struct Cached {
    std::unique_ptr<CRes> resource;
    CResMgr::Factory type = nullptr;
    uint64_t serial = 0; // the order of loading
};

std::string Lower(std::string_view name)
{
    std::string lower = ToLower(CutToBytes(name, kMaxNameLength, CodePage::Korean), CodePage::Korean);
    std::replace(lower.begin(), lower.end(), '/', '\\');
    return lower;
}

std::string_view ExtensionOf(std::string_view name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

std::string PathOf(const std::string& name, const ResourceType& type)
{
    return NormalizePath("data\\" + (name.starts_with(type.folder) ? name : type.folder + name)).value_or("");
}

void ReportFault(std::string_view fault, const Request& request)
{
    ReportOnce("ResourceError : " + std::string(fault) + ' ' + ToUtf8(request.name, CodePage::Korean));
}

} // namespace

// Finds a std::string key from a string_view without making a string of it.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct CResMgr::State {
    std::mutex mutex;
    std::unordered_map<std::string, ResourceType> types; // by extension
    std::unordered_map<std::string, std::string> realNames;
    std::unordered_map<std::string, Cached> cache;
    // The key of the cache for each name as it was asked for. Figures and effects ask for the same few names every
    // frame, and working a name out (case, folder, path) costs more than the look-up.
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> spellings;
    uint64_t loadCount = 0;
    std::unordered_set<std::string> refused; // not parsed again every frame, but after the next unloading

    std::optional<Request> Understand(std::string_view name)
    {
        std::string lower = Lower(name);
        const std::lock_guard lock(mutex);
        const ResourceType* type = FindValue(types, std::string(ExtensionOf(lower)));
        if (!type)
            return std::nullopt;
        std::string path = PathOf(lower, *type);
        return Request{std::move(lower), std::move(path), *type};
    }

    CResMgr::Factory FactoryOf(std::string_view extension)
    {
        const std::lock_guard lock(mutex);
        const ResourceType* type = FindValue(types, Lower(extension));
        return type ? type->factory : nullptr;
    }

    // The caller holds the mutex.
    CRes* Use(const std::string& path, bool lockIt)
    {
        const Cached* cached = FindValue(cache, path);
        if (!cached)
            return nullptr;
        cached->resource->Touch();
        if (lockIt)
            cached->resource->Lock();
        return cached->resource.get();
    }

    std::optional<std::string> RealName(const std::string& name)
    {
        const std::lock_guard lock(mutex);
        const std::string* real = FindValue(realNames, name);
        return real ? std::optional(*real) : std::nullopt;
    }

    // The request's own file, or the one that stands in for it.
    std::optional<std::string> FindFile(const Request& request, FileSource source = FileSource::Any)
    {
        if (IsFileExist(request.path, FileRoot::Client, source))
            return request.path;
        if (const std::optional<std::string> real = RealName(request.name)) {
            std::string path = PathOf(*real, request.type);
            if (IsFileExist(path, FileRoot::Client, source))
                return path;
        }
        return std::nullopt;
    }

    template <class Predicate> size_t DropUnlocked(Predicate shouldDrop)
    {
        std::vector<std::unique_ptr<CRes>> dropped; // outlives the lock
        const std::lock_guard lock(mutex);
        refused.clear();
        for (auto entry = cache.begin(); entry != cache.end();) {
            std::unique_ptr<CRes>& resource = entry->second.resource;
            if (resource->IsLocked() || !shouldDrop(entry->second)) {
                ++entry;
                continue;
            }
            dropped.push_back(std::move(resource));
            entry = cache.erase(entry);
        }
        return dropped.size();
    }
};

CResMgr::CResMgr() : m_state(std::make_unique<State>()) {}

CResMgr::~CResMgr()
{
    // Whatever holds a lock must go before what it holds. Among resources locked for good that is the later one,
    // since it took its locks while it was loading.
    UnloadUnlocked();
    std::map<uint64_t, std::unique_ptr<CRes>, std::greater<>> latestFirst;
    for (auto& [path, cached] : std::exchange(m_state->cache, {}))
        latestFirst[cached.serial] = std::move(cached.resource);
    for (auto& [serial, resource] : latestFirst)
        resource.reset();
}

void CResMgr::RegisterType(std::string_view extension, std::string_view folder, Factory factory)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->types[Lower(extension)] = {Lower(folder), factory};
    m_state->spellings.clear(); // a name may now lie in another folder
}

bool CResMgr::ReadNameTable(std::string_view fileName)
{
    const std::optional<std::string> text = LoadTextFile(fileName);
    if (!text)
        return false;
    const std::lock_guard lock(m_state->mutex);
    for (std::string_view line : SplitLines(*text)) {
        const std::vector<std::string_view> fields = Split(Trim(line), '#', CodePage::Korean);
        if (fields.size() > 2 && !fields[0].starts_with("//"))
            m_state->realNames[Lower(fields[0])] = Lower(fields[1]);
    }
    return true;
}

std::string CResMgr::GetRealMapName(std::string_view mapName) const
{
    const std::string_view stem = mapName.substr(0, mapName.rfind('.'));
    const std::optional<std::string> real = m_state->RealName(Lower(stem) + ".gat");
    if (!real)
        return std::string(mapName);
    return real->substr(0, real->rfind('.')) + std::string(mapName.substr(stem.size()));
}

CRes* CResMgr::Fetch(std::string_view name, bool lockIt, std::unique_ptr<CRes>* uncached)
{
    {
        const std::lock_guard lock(m_state->mutex);
        if (const std::string* path = FindValue(m_state->spellings, name)) {
            if (CRes* cached = m_state->Use(*path, lockIt))
                return cached;
        }
    }
    const std::optional<Request> request = m_state->Understand(name);
    if (!request)
        return nullptr;
    {
        const std::lock_guard lock(m_state->mutex);
        if (CRes* cached = m_state->Use(request->path, lockIt)) {
            m_state->spellings.try_emplace(std::string(name), request->path);
            return cached;
        }
        if (m_state->refused.contains(request->path))
            return nullptr;
    }

    const std::optional<std::string> file = m_state->FindFile(*request);
    if (!file) {
        ReportFault("Can't find file", *request);
        return nullptr;
    }
    const std::optional<Bytes> bytes = LoadFile(*file, FileRoot::Client);
    std::unique_ptr<CRes> resource = request->type.factory();
    resource->m_name = request->name;
    const bool loaded = bytes && resource->Load(*bytes);
    if (!loaded)
        ReportFault("Can't read file", *request);

    // When both threads loaded the same file, the first copy stays.
    const std::lock_guard lock(m_state->mutex);
    if (loaded && uncached && !m_state->cache.contains(request->path)) {
        *uncached = std::move(resource);
        return nullptr;
    }
    if (!loaded)
        m_state->refused.insert(request->path);
    else if (!m_state->cache.contains(request->path))
        m_state->cache[request->path] = {std::move(resource), request->type.factory, ++m_state->loadCount};
    if (loaded)
        m_state->spellings.try_emplace(std::string(name), request->path);
    return m_state->Use(request->path, lockIt);
}

bool CResMgr::IsExist(std::string_view name, FileSource source)
{
    const std::optional<Request> request = m_state->Understand(name);
    if (!request)
        return IsFileExist(name, FileRoot::Data, source);
    if (source == FileSource::Any) {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->Use(request->path, false))
            return true;
    }
    return m_state->FindFile(*request, source).has_value();
}

void CResMgr::Unload(const CRes* resource)
{
    m_state->DropUnlocked([&](const Cached& cached) { return cached.resource.get() == resource; });
}

void CResMgr::UnloadByExt(std::string_view extension)
{
    // Every extension of the type goes: "bmp" takes the tga and jpg pictures with it.
    if (const Factory type = m_state->FactoryOf(extension))
        m_state->DropUnlocked([&](const Cached& cached) { return cached.type == type; });
}

void CResMgr::UnloadUnlocked()
{
    // Dropping one may unlock another.
    while (m_state->DropUnlocked([](const Cached&) { return true; }) > 0) {
    }
}

void CResMgr::UnloadExpired()
{
    m_state->DropUnlocked([](const Cached& cached) { return HasPassed(cached.resource->m_lastUse + kExpiryMs); });
}

size_t CResMgr::CachedCount() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->cache.size();
}
