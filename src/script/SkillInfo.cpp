// Skill look-ups through the data scripts, and the two fixed sets of skill ids.
#include "script/SkillInfo.h"

#include "script/CLuaBridge.h"
#include "session/IdSet.h"

namespace {

// clang-format off
constexpr IdSet kShiftTargetSkills = {
    4, {28, 29}, {34, 35}, {53, 54}, {66, 68}, {71, 73}, 108, {138, 139}, 231, {234, 237}, {255, 256}, 262,
    {280, 283}, 361, {445, 458}, {460, 465}, 479, 494, 564, {572, 575}, 577, 593, {621, 622}, 626,
    {636, 637}, {641, 643}, {645, 646}, {688, 691}, 694, 729, 1015, 2001, 2012, 2026, {2041, 2043},
    {2050, 2053}, 2275, 2287, 2322, 2341, 2345, {2347, 2348}, 2383, 2421, 2425, 2451, 2482, 2515,
    2537, {3025, 3027}, {3031, 3034}, 8021, {8226, 8231}, {8238, 8240},
};

constexpr IdSet kSkillsWithoutCasterEffect = {
    {11, 21}, 27, {29, 30}, {32, 33}, 77, 86, 340, 690, 731, 2008, {2533, 2534}, 2536, 5004,
};
// clang-format on

// Texts that the skill tables keep for as long as the tables last.
std::vector<std::string>& SkillTextBuffers()
{
    static std::vector<std::string> buffers;
    return buffers;
}

template <class Answer> Answer Ask(std::string_view function, std::initializer_list<LuaArg> args, Answer answer)
{
    if (CLuaBridge::Exists())
        LuaBridge().Call(function, args, answer);
    return answer;
}

// An empty text is still the script's answer; only a value that is no text gives the fallback.
std::string AskName(std::string_view function, int skillId, std::string_view fallback)
{
    const std::optional<std::string> name = Ask(function, {skillId}, std::optional<std::string>());
    return name.value_or(std::string(fallback));
}

} // namespace

std::string SKILL_INFO::GetIdName() const
{
    return GetSkillIdName(m_skillId);
}

std::string SKILL_INFO::GetName() const
{
    return GetSkillName(m_skillId);
}

int SKILL_INFO::GetLevelUseSpAmount(int level) const
{
    return Ask("GetLevelUseSpAmount", {m_skillId, level}, level);
}

std::string GetSkillIdName(int skillId)
{
    return AskName("GetSkillIdName", skillId, "Zero Skill");
}

std::string GetSkillName(int skillId)
{
    return AskName("GetSkillName", skillId, kUnknownSkillName);
}

bool IsLevelUseSkill(int skillId)
{
    return Ask("IsLevelUseSkill", {skillId}, false);
}

bool IsShiftTargetSkill(int skillId)
{
    return Contains(kShiftTargetSkills, skillId);
}

bool IsCasterEffectSkill(int skillId)
{
    return !Contains(kSkillsWithoutCasterEffect, skillId);
}

void ReleaseSkillTextBuffers()
{
    SkillTextBuffers().clear();
}
