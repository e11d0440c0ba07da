// Mapping of file names to the player's language and skin.
#include "script/Localization.h"

#include "core/ClientInfo.h"
#include "core/File.h"
#include "core/ModeMgr.h"
#include "core/ResMgr.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/CSkinMgr.h"

namespace {

constexpr size_t kInterfaceFolderLength = 15; // with its backslash, in code page 949

// Skins apply only while a map is being played.
std::optional<std::string> CurrentSkinFolder()
{
    if (!CSkinMgr::Exists() || SkinMgr().GetCurSkin() == CSkinMgr::kBasicSkin || !CModeMgr::Exists() ||
        !ModeMgr().IsInGame())
        return std::nullopt;
    SkinMgr().UnpackZipSkin();
    return SkinMgr().GetCurSkinPath();
}

bool IsKnownResource(std::string_view path)
{
    return CResMgr::Exists() && ResMgr().IsExist(path);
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
    const std::string inFolder(path.substr(kInterfaceFolderLength));

    if (const auto skin = CurrentSkinFolder(); skin && IsKnownResource(*skin + inFolder))
        return *skin + inFolder;
    if (!IsService(ServiceType::Korea)) {
        for (const std::string& candidate : {GetLocalizedPath(path), "UI\\" + inFolder}) {
            if (IsKnownResource(candidate))
                return candidate;
        }
    }
    return std::string(path);
}
