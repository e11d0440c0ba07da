// The textures that are known by file name.
#pragma once

#include "base/Singleton.h"
#include "graphics/CTexture.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

// Safe for the loading thread. A named texture lives as long as the manager, so its pointer may be kept.
class CTexMgr : public Singleton<CTexMgr> {
public:
    // Gives the picture of a name, or nothing after reporting why. It runs on the thread that asked.
    using Loader = std::function<std::optional<Image>(std::string_view name)>;

    CTexMgr();
    void SetLoader(Loader loader) { m_loader = std::move(loader); }

    // Never null: a picture that cannot be loaded gives the default texture.
    const CTexture* GetTexture(std::string_view name);
    // One white pixel.
    const CTexture* DefaultTexture() const { return &m_default; }

    std::unique_ptr<CTexture> CreateTexture(Size size) const; // transparent, to be filled with Update
    std::unique_ptr<CTexture> CreateTextureFromPixels(Image pixels, TextureKind kind) const;

    // 1, 2 or 4: textures made from now on are drawn from a copy that much smaller.
    int Reduction() const { return m_reduction; }
    void SetReduction(int divisor) { m_reduction = divisor; }
    // Applies the reduction to the named textures that exist already.
    void ReloadTextures();

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class Value> using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

    const CTexture* Load(std::string_view name);

    Loader m_loader;
    std::atomic<int> m_reduction = 1;
    CTexture m_default;
    std::mutex m_mutex;
    ByName<std::unique_ptr<CTexture>> m_textures; // by canonical name; null when loading failed
    ByName<const CTexture*> m_spellings;          // as asked for, since effects ask every frame
};

inline CTexMgr& TexMgr()
{
    return CTexMgr::GetInstance();
}
