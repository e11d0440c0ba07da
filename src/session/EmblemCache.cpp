// Naming and storing of cached emblems.
#include "session/EmblemCache.h"

#include "base/Text.h"
#include "core/Paths.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"

namespace {

constexpr std::string_view kExtension = ".ebm";

std::string GuildPrefix(int guildId)
{
    // The underscore after the id keeps guild 12 from matching the files of guild 123.
    return fmt::format("{}_{}_", SanitizeFileName(Session().m_account.serverName), guildId);
}

// Only a version may follow the prefix: another server's name could begin with it.
bool IsVersionOf(std::string_view fileName, std::string_view prefix)
{
    // With the prefix "Srv_12_", the name "Srv_12_7.ebm" passes: the first character after the
    // prefix that is no digit or minus is at 8, which is also 12 - 4, where the extension starts.
    return EqualsNoCase(fileName.substr(0, prefix.size()), prefix) &&
           fileName.find_first_not_of("-0123456789", prefix.size()) == fileName.size() - kExtension.size();
}

} // namespace

std::string EmblemFileName(int guildId, int version)
{
    return fmt::format("{}{}{}", GuildPrefix(guildId), version, kExtension);
}

void SaveEmblemFile(ByteView emblem, int guildId, int version)
{
    // The player's own guild takes the new version even when the folder cannot be made and nothing
    // is stored.
    if (guildId == g_guildInfo.m_guildId)
        g_guildInfo.m_emblemVersion = version;
    if (!MakeDirectoryPath(kEmblemFolder))
        return;
    const auto inFolder = [](const std::string& name) { return fmt::format("{}\\{}", kEmblemFolder, name); };
    const std::string prefix = GuildPrefix(guildId);
    // Old versions go before the new file is written, so the sweep cannot delete it.
    for (const std::string& name : ListFiles(kEmblemFolder, fmt::format("*{}", kExtension))) {
        if (IsVersionOf(name, prefix))
            DeleteDiskFile(inFolder(name));
    }
    SaveFile(inFolder(EmblemFileName(guildId, version)), emblem);
}
