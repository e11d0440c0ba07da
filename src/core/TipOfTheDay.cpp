// Finds and reads the service's tip file.
#include "core/TipOfTheDay.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "core/TextUtil.h"

namespace {

// Picks the tip file by service and cuts its text at "#" into tips whose lines are copied, since
// the cut pieces are views into text that dies when Load returns.
std::optional<std::string> LoadTipFile(std::string_view languageFolder, bool rightToLeft)
{
    if (!IsService(ServiceType::Korea, ServiceType::Emirates))
        return LoadTextFile(std::string(languageFolder) + "tipofday.txt");
    // Emirates has an English file for a left-to-right window; for Korea the flag changes nothing.
    const bool inEnglish = IsService(ServiceType::Emirates) && !rightToLeft;
    return LoadTextFile(inEnglish ? "tipOfTheday_Eng.txt" : "tipOfTheday.txt", FileRoot::Client, FileSource::Disk);
}

} // namespace

bool CTipOfTheDay::Load(std::string_view languageFolder, bool rightToLeft)
{
    m_tips.clear();
    const std::optional<std::string> text = LoadTipFile(languageFolder, rightToLeft);
    if (!text)
        return false;

    std::vector<std::string_view> runs = Split(*text, '#');
    // With "A#\nB#" the pieces are "A", "\nB" and an empty one, which goes, leaving two tips; a
    // text without "#" gives none, though the answer is true.
    if (!runs.empty())
        runs.pop_back(); // what follows the last "#"
    for (std::string_view run : runs) {
        // The line break behind a "#" is no empty first line of the next tip.
        run.remove_prefix(std::min(run.find_first_not_of("\r\n"), run.size()));
        const std::vector<std::string_view> lines = SplitLines(run);
        if (!lines.empty())
            m_tips.emplace_back(lines.begin(), lines.end());
    }
    return true;
}

CTipOfTheDay::Tip CTipOfTheDay::GetTip(int index) const
{
    const Tip* tip = ElementAt(m_tips, index);
    return tip ? *tip : Tip();
}
