// Loading of the talk documents and the look-up of monster skills.
#include "session/TalkTables.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/File.h"
#include "script/TextTable.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "ui/framework/MessageBoxStyle.h"

namespace {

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
            "에러발생. 클라이언트 담당자 에게 에러 사실을 통보 하세요. 위치 - CPlayer :: GetMonsterSkillInfo"_ko);
        TellPlayer("action 또는 loopType 이 존재하지 않음."_ko);
    }
    return MonsterSkillInfo{};
}

const char* GetActionStateName(int state)
{
    static constexpr const char* kNames[] = {"attack", "castskill", "useskill", "skillattacked",
                                             "hp50",   "hp25",      "dead"};
    const char* const* name = ElementAt(kNames, state);
    return name ? *name : nullptr;
}
