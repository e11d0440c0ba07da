// Mapping of file names to the player's language and skin.
#include "script/Localization.h"

#include "core/ClientInfo.h"
#include "core/File.h"
#include "core/ModeMgr.h"
#include "core/ResMgr.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/CSkinMgr.h"

#include <unordered_map>

namespace {

constexpr size_t kInterfaceFolderLength = 15; // with its backslash, in code page 949

// Skins apply only while a map is being played. `isSettled` turns false while a zip skin still waits for its folder.
std::optional<std::string> CurrentSkinFolder(bool& isSettled)
{
    if (!CSkinMgr::Exists() || SkinMgr().GetCurSkin() == CSkinMgr::kBasicSkin || !CModeMgr::Exists() ||
        !ModeMgr().IsInGame())
        return std::nullopt;
    isSettled = SkinMgr().UnpackZipSkin();
    return SkinMgr().GetCurSkinPath();
}

bool IsKnownResource(std::string_view path)
{
    return CResMgr::Exists() && ResMgr().IsExist(path);
}

std::string FindLocalizedUIPath(std::string_view path, const std::optional<std::string>& skin)
{
    const std::string inFolder(path.substr(kInterfaceFolderLength));
    if (skin && IsKnownResource(*skin + inFolder))
        return *skin + inFolder;
    if (!IsService(ServiceType::Korea)) {
        for (const std::string& candidate : {GetLocalizedPath(path), "UI\\" + inFolder}) {
            if (IsKnownResource(candidate))
                return candidate;
        }
    }
    return std::string(path);
}

// Windows ask for their pictures in every frame, and each miss would search the disk again. An answer holds while
// the skin in use, the language's folder and the service stay what they were when it was found.
struct UIPathCache {
    std::optional<std::string> skin;
    std::string languageFolder;
    ServiceType service{};
    std::unordered_map<std::string, std::string> paths;

    const std::string& Find(std::string_view path, std::optional<std::string> currentSkin)
    {
        std::string currentFolder = Languages::Exists() ? Language().LanguageFolder() : std::string();
        if (currentSkin != skin || currentFolder != languageFolder || Config().serviceType != service) {
            paths.clear();
            skin = std::move(currentSkin);
            languageFolder = std::move(currentFolder);
            service = Config().serviceType;
        }
        const auto [found, isNew] = paths.try_emplace(std::string(path));
        if (isNew)
            found->second = FindLocalizedUIPath(path, skin);
        return found->second;
    }
};

UIPathCache& TheUIPathCache()
{
    static UIPathCache cache;
    return cache;
}

} // namespace

std::string GetLocalizedPath(std::string_view name)
{
    return Languages::Exists() ? Language().GetLocalizedPath(name) : std::string(name);
}

std::string GetMessageCharsetTag()
{
    return Languages::Exists() ? Language().GetCharsetTag() : std::string();
}

std::string GetLocalizedUIPath(std::string_view path)
{
    if (path.size() < kInterfaceFolderLength)
        return std::string(path);
    bool isSettled = true;
    std::optional<std::string> skin = CurrentSkinFolder(isSettled);
    // Without the skin manager there is no client whose skin changes could tell the cache to forget.
    if (!CSkinMgr::Exists() || !isSettled)
        return FindLocalizedUIPath(path, skin);
    return TheUIPathCache().Find(path, std::move(skin));
}

void ForgetLocalizedUIPaths()
{
    TheUIPathCache().paths.clear();
}
