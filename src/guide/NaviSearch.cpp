// The search text: words typed into the navigation window, turned into one result for each matching map, NPC or
// monster.
#include "guide/CNaviMgr.h"

#include "base/CodePage.h"
#include "base/Text.h"
#include "script/Messages.h"

#include <algorithm>
#include <locale.h>
#include <wctype.h>

namespace {

constexpr int kMsgCommandPrefix = 2322; // every search command begins with it
constexpr int kMsgLevelCommand = 2323;
constexpr int kMsgLevelSeparator = 2324;
constexpr int kMsgListAll = 2325;
constexpr std::string_view kDbNameCommand = "$$DB";
constexpr std::string_view kInterior = "_in"; // maps that are never results themselves
constexpr std::string_view kHighestLevel = "199";
constexpr int kLeastLevel = 1;
constexpr int kMostLevel = 200;
constexpr size_t kMostWideUnits = 99; // a converted text keeps its first 99 units

enum WordClass { kUnknownCommand = 0, kPlainWords = 1, kListAll = 2, kLevelRange = 3, kDbName = 4 };

bool KindTakes(int searchKind, int kind)
{
    return searchKind == 0 || searchKind == kind;
}

// Every letter that has a case, as the Unicode tables give it: the search ignores case in whatever script the
// service's code page holds (full-width Latin, Vietnamese, Central European, Greek, Cyrillic and the rest).
char16_t FoldCase(char16_t unit)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    const wint_t lower = unicode ? towlower_l(unit, unicode) : towlower(unit);
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : unit;
}

// A text as the search compares it: UTF-16 in one case, cut to the conversion buffer without splitting a pair.
std::u16string SearchForm(std::string_view text)
{
    std::u16string wide = ToUtf16(text);
    if (wide.size() > kMostWideUnits) {
        size_t cut = kMostWideUnits;
        if (cut > 0 && wide[cut - 1] >= 0xD800 && wide[cut - 1] < 0xDC00)
            --cut;
        wide.resize(cut);
    }
    std::ranges::transform(wide, wide.begin(), FoldCase);
    return wide;
}

bool HoldsEveryWord(std::u16string_view text, const std::vector<std::u16string>& words)
{
    return std::ranges::all_of(words, [text](const std::u16string& word) { return text.find(word) != text.npos; });
}

// Every space byte parts words, even one that follows a lead byte: no second byte is a space.
std::vector<std::string> SplitAtSpaces(std::string_view text)
{
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

NAVI_STEP Result(int kind, NaviTarget target)
{
    return {.kind = kind, .target = target};
}

bool IsInterior(std::string_view mapName)
{
    return mapName.find(kInterior) != std::string_view::npos;
}

} // namespace

void CNavi_Map::SearchAll(int searchKind, std::vector<NAVI_STEP>& results)
{
    if ((searchKind == 0 || searchKind == navi_step::kMap) && !IsInterior(m_name))
        results.push_back(Result(navi_step::kMap, this));
    if (KindTakes(searchKind, navi_step::kNpc))
        for (const auto& npc : m_npcs)
            results.push_back(Result(navi_step::kNpc, npc.get()));
    if (KindTakes(searchKind, navi_step::kMonster))
        for (const auto& mob : m_mobs)
            results.push_back(Result(navi_step::kMonster, mob.get()));
}

void CNavi_Map::SearchMobLevel(int least, int most, std::vector<NAVI_STEP>& results)
{
    for (const auto& mob : m_mobs)
        if (const int level = mob->GetPos().x; level >= least && level <= most)
            results.push_back(Result(navi_step::kMonster, mob.get()));
}

void CNavi_Map::SearchMobDbName(std::string_view word, std::vector<NAVI_STEP>& results)
{
    for (const auto& mob : m_mobs)
        if (mob->GetSubName() == word)
            results.push_back(Result(navi_step::kMonster, mob.get()));
}

void CNavi_Map::SearchWords(int searchKind, const std::vector<std::u16string>& words, std::vector<NAVI_STEP>& results)
{
    const std::u16string mapText = SearchForm(m_name + ' ' + m_subName + ' ');
    if ((searchKind == 0 || searchKind == navi_step::kMap) && !IsInterior(m_name) && HoldsEveryWord(mapText, words))
        results.push_back(Result(navi_step::kMap, this));
    const auto searchObjects = [&](const std::vector<std::unique_ptr<CNavi_Object>>& objects, int kind) {
        if (!KindTakes(searchKind, kind))
            return;
        for (const auto& object : objects)
            if (HoldsEveryWord(mapText + u' ' + SearchForm(object->GetName()), words))
                results.push_back(Result(kind, object.get()));
    };
    searchObjects(m_npcs, navi_step::kNpc);
    searchObjects(m_mobs, navi_step::kMonster);
}

int CNaviMgr::ClassifySearchWords(std::vector<std::string>& words)
{
    if (words.empty())
        return kPlainWords;
    const std::string& first = words.front();
    if (!first.starts_with(GetMsgString(kMsgCommandPrefix)))
        return kPlainWords;

    const std::string& levelCommand = GetMsgString(kMsgLevelCommand);
    if (first.size() > levelCommand.size() && first.starts_with(levelCommand)) {
        const std::string& separator = GetMsgString(kMsgLevelSeparator);
        // A separator inside the command itself is not the one that parts the levels.
        const size_t at = separator.empty() ? std::string::npos : FindText(first, separator, levelCommand.size());
        std::string least =
            first.substr(levelCommand.size(), at == std::string::npos ? std::string::npos : at - levelCommand.size());
        std::string most = at == std::string::npos ? least : first.substr(at + separator.size());
        if (most.empty())
            most = kHighestLevel;
        const int lowest = ParseInt(least);
        const int highest = ParseInt(most);
        if (lowest < kLeastLevel || lowest > kMostLevel || highest < kLeastLevel || highest > kMostLevel ||
            lowest > highest)
            return kUnknownCommand;
        words = {std::move(least), std::move(most)};
        return kLevelRange;
    }
    if (first.starts_with(GetMsgString(kMsgListAll)))
        return kListAll;
    if (first.starts_with(kDbNameCommand))
        return kDbName;
    return kUnknownCommand;
}

bool CNaviMgr::SearchText(std::string_view text, int searchKind, std::vector<NAVI_STEP>& results) const
{
    std::vector<std::string> words = SplitAtSpaces(text);
    if (words.empty())
        return false;
    const int wordClass = ClassifySearchWords(words);
    results.clear();

    std::vector<std::u16string> wideWords;
    if (wordClass == kUnknownCommand || wordClass == kPlainWords)
        for (const std::string& word : words)
            wideWords.push_back(SearchForm(word));
    for (const auto& map : m_maps) {
        switch (wordClass) {
        case kListAll:
            map->SearchAll(searchKind, results);
            break;
        case kLevelRange:
            map->SearchMobLevel(ParseInt(words[0]), ParseInt(words[1]), results);
            break;
        case kDbName:
            if (words.size() == 2)
                map->SearchMobDbName(words[1], results);
            break;
        default:
            map->SearchWords(searchKind, wideWords, results);
            break;
        }
    }
    return true;
}
