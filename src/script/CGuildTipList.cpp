// Reading of the guild tips.
#include "script/CGuildTipList.h"

#include "core/ClientInfo.h"
#include "core/File.h"
#include "script/TextTable.h"

bool CGuildTipList::Load()
{
    constexpr std::string_view kFileName = "GuildTip.txt";
    m_loaded = true;
    const auto text = IsService(ServiceType::Korea) ? LoadTextFile(kFileName, FileRoot::Client, FileSource::Disk)
                                                    : LoadTableText(kFileName);
    if (!text)
        return false;
    // A line ends at a line feed; the carriage return before it is not shown.
    Tip tip(1);
    for (char byte : *text) {
        if (byte == '#') {
            m_tips.push_back(std::exchange(tip, Tip(1)));
        } else if (byte == '\n') {
            if (tip.back().ends_with('\r'))
                tip.back().pop_back();
            tip.emplace_back();
        } else {
            tip.back() += byte;
        }
    }
    return true;
}

const std::vector<CGuildTipList::Tip>& CGuildTipList::GetTips()
{
    if (!m_loaded)
        Load();
    return m_tips;
}

CGuildTipList& GuildTips()
{
    static CGuildTipList list;
    return list;
}
