// Loading textures once by name.
#include "graphics/CTexMgr.h"

#include "base/Numeric.h"
#include "base/Text.h"

namespace {

// Looks a texture up in two maps guarded by one mutex, first by the exact spelling asked for, then
// by canonical name, and runs the loader only when both miss. Failures are remembered too, as null
// under the canonical name and as the default texture under the spelling, so a missing picture is
// not decoded again.
std::string CanonicalName(std::string_view name)
{
    // "Map/A.bmp" and "map\a.bmp" share the key "map\a.bmp".
    return ReplaceAll(ToLower(name, CodePage::Korean), "/", "\\", CodePage::Korean);
}

} // namespace

CTexMgr::CTexMgr() : m_default(Image({1, 1}, Argb(0xFFFFFFFF))) {}

const CTexture* CTexMgr::GetTexture(std::string_view name)
{
    {
        const std::lock_guard lock(m_mutex);
        if (const auto* known = FindValue(m_spellings, name))
            return *known;
    }
    // The lock must be released by now, since Load takes the same mutex, which is not recursive.
    const CTexture* loaded = Load(name);
    const std::lock_guard lock(m_mutex);
    return m_spellings.emplace(name, loaded ? loaded : &m_default).first->second;
}

const CTexture* CTexMgr::Load(std::string_view name)
{
    const std::string key = CanonicalName(name);
    std::unique_lock lock(m_mutex);
    if (const auto* known = FindValue(m_textures, key))
        return known->get();

    // Decoding must not hold up the other thread. When both load one name, the first to finish is kept.
    lock.unlock();
    std::unique_ptr<CTexture> texture;
    if (std::optional<Image> picture = m_loader ? m_loader(name) : std::nullopt; picture && !picture->IsEmpty()) {
        texture = std::make_unique<CTexture>(std::move(*picture), TextureKind::Picture, std::string(name));
        texture->SetReduction(m_reduction);
    }
    lock.lock();
    // If the key has appeared meanwhile, its entry is returned, even a null one, and the texture
    // made here is deleted on return.
    return m_textures.try_emplace(key, std::move(texture)).first->second.get();
}

std::unique_ptr<CTexture> CTexMgr::CreateTexture(Size size) const
{
    return std::make_unique<CTexture>(size);
}

std::unique_ptr<CTexture> CTexMgr::CreateTextureFromPixels(Image pixels, TextureKind kind) const
{
    auto texture = std::make_unique<CTexture>(std::move(pixels), kind);
    // A reduced lightmap page would mix the lightmaps on it.
    if (kind != TextureKind::Lightmap)
        texture->SetReduction(m_reduction);
    return texture;
}

void CTexMgr::ReloadTextures()
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [name, texture] : m_textures) {
        if (texture)
            texture->SetReduction(m_reduction);
    }
}
