// Loading of the talk documents and the look-up of monster skills.
#include "session/TalkTables.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/File.h"
#include "script/TextTable.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "session/PetTables.h"
#include "ui/framework/MessageBoxStyle.h"

namespace {

// Fills three XML documents kept in the session's tables and answers look-ups by walking down from
// a document's root, one element name at a time. Plain names are put through DescrambleTableText
// to match the stored ones, and found texts go through the same function to become readable, so
// the look-ups rely on it working in both directions. A step that finds nothing gives null, which
// the following steps pass on, so callers need to test only the last one.
const CXmlNode* Child(const CXmlNode* parent, std::string_view name)
{
    return parent ? parent->FindChild(DescrambleTableText(name)) : nullptr;
}

int NumberIn(const CXmlNode& element)
{
    return ParseInt(DescrambleTableText(element.GetText()));
}

} // namespace

void LoadXmlTables()
{
    TalkTables& tables = Session().Tables().talk;
    tables.petTalk.Parse(LoadTableText("PetTalkTable.xml").value_or(""));
    if (const auto text = LoadTextFile("MonsterSkillInfo.xml"))
        tables.monsterSkills.Parse(*text);
    if (const auto text = LoadTextFile("MonsterTalkTable.xml"))
        tables.monsterTalk.Parse(*text);
}

// The path is the table, the monster's name in lower case and the skill id behind an underscore,
// so skill 28 is sought as "_28"; an XML name cannot begin with a digit.
std::optional<MonsterSkillInfo> GetMonsterSkillInfo(std::string_view monsterName, int skillId)
{
    const CXmlNode* monsters = Child(&Session().Tables().talk.monsterSkills, "Monster_Action_Table");
    const CXmlNode* skill = Child(Child(monsters, ToLower(monsterName)), fmt::format("_{}", skillId));
    if (!skill)
        return std::nullopt;

    const CXmlNode* action = Child(skill, "action");
    const CXmlNode* loopType = Child(skill, "loopType");
    if (action && loopType)
        return MonsterSkillInfo{NumberIn(*action), NumberIn(*loopType)};

    constexpr int kDataCheckFeature = 1;
    if (Session().IsAdminFeature(kDataCheckFeature)) {
        TellPlayer(
            "에러발생. 클라이언트 담당자 에게 에러 사실을 통보 하세요. 위치 - CPlayer :: GetMonsterSkillInfo"_kotext);
        TellPlayer("action 또는 loopType 이 존재하지 않음."_kotext);
    }
    // A listed skill that lacks either element still gives a value, with both numbers 0, unlike
    // the nullopt for a skill that is not listed.
    return MonsterSkillInfo{};
}

const char* GetActionStateName(int state)
{
    // The position is the state's number, from 0 for "attack" to 6 for "dead". GetMonsterTalk
    // relies on this order when it takes states 1 to 3 for those about a skill.
    static constexpr const char* kNames[] = {"attack", "castskill", "useskill", "skillattacked",
                                             "hp50",   "hp25",      "dead"};
    const char* const* name = ElementAt(kNames, state);
    return name ? *name : nullptr;
}

namespace {

// The documents hold their names and texts in the scrambled form of the text tables.
std::string PickLine(const CXmlNode& document, std::initializer_list<std::string_view> path, std::string_view lineName)
{
    const CXmlNode* node = &document;
    for (const std::string_view name : path)
        node = node ? node->FindChild(DescrambleTableText(name)) : nullptr;
    if (!node)
        return {};
    const std::vector<const CXmlNode*> lines = node->FindChildren(DescrambleTableText(lineName));
    // Elements of the same name are alternatives: of three, index 0, 1 or 2 is drawn. The test for
    // none comes first because there would be nothing to index.
    return lines.empty() ? std::string() : DescrambleTableText(lines[RandBelow(CountOf(lines))]->GetText());
}

} // namespace

std::string GetPetTalk(int monsterId, int hungerStep, int situation)
{
    return PickLine(Session().Tables().talk.petTalk,
                    {"monster_talk_table", GetPetTalkName(monsterId), GetHungerStateName(hungerStep)},
                    GetPetSituationName(situation));
}

std::string GetMonsterTalk(int job, int state, int skillId, uint32_t actorId)
{
    constexpr std::string_view kRoot = "enemy_monster_talk_table";
    const char* stateName = GetActionStateName(state);
    if (!stateName)
        return {};
    const CXmlNode& document = Session().Tables().talk.monsterTalk;
    const std::string monster = ToLower(GetJobSpriteName(job));
    const bool isAboutSkill = InRange(state, 1, 3);
    // Lines about a skill lie one level deeper and are named by the bare skill id. State 2 with
    // skill 28 looks under the monster's "useskill" for elements named "28", while state 6 looks
    // for "dead" directly under the monster.
    const std::string line = isAboutSkill ? PickLine(document, {kRoot, monster, stateName}, std::to_string(skillId))
                                          : PickLine(document, {kRoot, monster}, stateName);
    // An empty line skips the formatting, which would otherwise put a speaker's name before no
    // words.
    return line.empty() ? line : Session().FormatTalkLine(line, actorId, false);
}
