// A function that answers 1 without pushing anything hands the script its own last argument.
#include "script/ClientFunctions.h"

#include "base/Colour.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "core/Paths.h"
#include "effect/EffectTuning.h"
#include "gamemode/GameMsg.h"
#include "guide/CEntryQueueMgr.h"
#include "platform/Dialogs.h"
#include "script/LuaFiles.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/CommandSwitches.h"

namespace {

// Implements functions that data scripts call by the names in kClientFunctions, which
// ClientFunctions hands out for registration. Those defined here read their arguments by position,
// act on the session, the command switches, the game mode or the disk, and return how many values
// Lua should take from the stack. The skill functions depend on order: c_AddSkillList creates the
// tree entry that c_AddNeedSkillList later looks up.
int ReturnNumber(lua_State* lua, double number)
{
    lua_pushnumber(lua, number);
    return 1;
}

int TraceValue(lua_State* lua)
{
    ShowErrorBox("Lua error", CheckText(lua, 1));
    return 1;
}

int GetMessage(lua_State* lua)
{
    const int id = CheckInt(lua, 1);
    // A negative id is answered with an empty text, without asking for a message.
    PushText(lua, id < 0 ? "" : GetMsgString(id));
    return 1;
}

// The tab state "On" means a tab of the chat window, any other a window of its own.
std::map<int, CHAT_TAB_INFO>& ChatTabsOf(lua_State* lua)
{
    return CheckText(lua, 1) == "On" ? Session().m_chat.chatWndOption : Session().m_chat.chatWndList;
}

int SetSubChatWndList(lua_State* lua)
{
    constexpr size_t kMostChatTabs = 10;
    auto& tabs = ChatTabsOf(lua);
    const CHAT_TAB_INFO tab{.name = CheckText(lua, 2),
                            .x = CheckInt(lua, 3),
                            .y = CheckInt(lua, 4),
                            .width = CheckInt(lua, 5),
                            .height = CheckInt(lua, 6)};
    // The limit covers both maps together, whichever one the new tab is meant for: 4 tabs in one
    // and 6 in the other leave no room. The script then gets its last argument back instead of a
    // key.
    if (Session().m_chat.chatWndOption.size() + Session().m_chat.chatWndList.size() >= kMostChatTabs)
        return 1;
    // The key is the number of tabs already in this map, so the first gets 0 and the next 1. It is
    // unused only while the keys run from 0 without gaps; otherwise the assignment below replaces
    // a tab.
    const int key = CountOf(tabs);
    tabs[key] = tab;
    return ReturnNumber(lua, key);
}

int SetSubChatWndOption(lua_State* lua)
{
    auto& tabs = ChatTabsOf(lua);
    CHAT_TAB_INFO* tab = FindValue(tabs, CheckInt(lua, 2));
    const int number = CheckInt(lua, 3);
    const bool value = CheckInt(lua, 4) != 0;
    // Scripts number the options from 1, the array from 0. An unknown tab or option number changes
    // nothing.
    if (bool* option = tab ? ElementAt(tab->options, number - 1) : nullptr)
        *option = value;
    return 1;
}

int ReqEmotion(lua_State* lua)
{
    // Asking for the first face of a die throws it.
    constexpr struct {
        int first;
        int faces;
    } kDice[] = {{58, 6}, {81, 7}};

    int emotion = CheckInt(lua, 1);
    for (const auto& die : kDice) {
        // Asking for 58 gives 58 to 63, and 81 gives 81 to 87. No face of the first die equals 81,
        // so one call throws at most one die.
        if (emotion == die.first)
            emotion += RandBelow(die.faces);
    }
    // A negative number is not sent but still returned. After a throw the script receives the face
    // that was sent, not the one it asked for.
    if (emotion >= 0)
        SendToGame(GameMsg::Emotion, emotion);
    return ReturnNumber(lua, emotion);
}

int SetCmdOnOffList(lua_State* lua)
{
    const int value = CheckInt(lua, 2);
    SetCmdOnOff(CheckText(lua, 1), value != 0);
    return 0;
}

int GetCmdOnOffValue(lua_State* lua)
{
    const bool* flag = GetCmdOnOffVar(CheckText(lua, 1)).flag;
    // An unknown name answers -1, which a script can tell from the 0 or 1 of a real switch.
    return ReturnNumber(lua, flag ? *flag : -1);
}

bool BelongsOnLastTab(int skillId)
{
    return InRange(skillId, 2000, 2532) || InRange(skillId, 5000, 5300);
}

int AddSkillList(lua_State* lua)
{
    const int kind = CheckInt(lua, 1);
    const SKILL_INFO skill{.m_isValid = true,
                           .m_skillId = CheckInt(lua, 2),
                           .m_name = CheckText(lua, 3),
                           .m_treePosition = CheckInt(lua, 4),
                           .m_maxLevel = CheckInt(lua, 5),
                           .m_raiseFlag = CheckInt(lua, 6) != 0};
    // The skill id outranks the kind that the script passes: skill 2100 with kind 0 still goes to
    // the last tab.
    SkillList* tab =
        ElementAt(Session().m_skills.skillTreeList, BelongsOnLastTab(skill.m_skillId) ? kSkillTreeTabCount - 1 : kind);
    // The record is dropped without a message when the kind has no tab, the name is empty, or the
    // position or the maximum level is -1.
    if (tab && !skill.m_name.empty() && skill.m_treePosition != -1 && skill.m_maxLevel != -1)
        tab->Append(skill);
    return 1;
}

int AddNeedSkillList(lua_State* lua)
{
    const int skillId = CheckInt(lua, 1);
    const NeededSkill need{CheckInt(lua, 2), CheckInt(lua, 3)};
    // The skill must be in the tree already; a requirement for one that is not yet there is lost,
    // not kept for later.
    SKILL_INFO* skill = Session().FindSkillTreeEntry(skillId);
    // The value looked for is -1, and the three numbers are the candidates, so a single -1 among
    // them drops the requirement.
    if (skill && skill->m_isValid && !IsOneOf(-1, skillId, need.skillId, need.level))
        skill->m_neededSkills.push_back(need);
    return 1;
}

int MakeColour(lua_State* lua)
{
    const int red = CheckInt(lua, 1);
    const int green = CheckInt(lua, 2);
    const int blue = CheckInt(lua, 3);
    return ReturnNumber(lua, Bgr::Of(red, green, blue).value);
}

int ChangeDirectoryOfDatas(lua_State* lua)
{
    const std::string file = CheckText(lua, 1);
    const std::string oldPath = CheckText(lua, 2) + '\\' + file;
    const std::string newFolder = CheckText(lua, 3);
    const std::string newPath = newFolder + '\\' + file;
    // An existing target is left alone, so a second call for the same file does nothing. The
    // script supplies both paths, and both must pass the reach check before the folder is created,
    // which is why MakeDirectoryPath stands last in the chain.
    if (!FindOnDisk(newPath) && FindOnDisk(oldPath) && IsWithinScriptsReach(oldPath) && IsWithinScriptsReach(newPath) &&
        MakeDirectoryPath(newFolder))
        RenameDiskFile(oldPath, newPath);
    return 0;
}

// Scripts find the functions by these exact names, so renaming one here breaks the scripts that
// call it.
constexpr LuaFunction kClientFunctions[] = {
    {"TraceValue", TraceValue},
    {"c_GetMsgString", GetMessage},
    {"SetSubChatWndList", SetSubChatWndList},
    {"SetSubChatWndOption", SetSubChatWndOption},
    {"c_ReqEmotion", ReqEmotion},
    {"c_SetCmdOnOffList", SetCmdOnOffList},
    {"c_GetCmdOnOffValue", GetCmdOnOffValue},
    {"c_AddSkillList", AddSkillList},
    {"c_AddNeedSkillList", AddNeedSkillList},
    {"RGB", MakeColour},
    {"c_ChangeDirectoryOfDatas", ChangeDirectoryOfDatas},
    {"SetEmitterInfo", SetEmitterInfo},
    {"SetMagicFloorInfo", SetMagicFloorInfo},
    {"SetEvilsPawInfo", SetEvilsPawInfo},
    {"SetOtherEffectInfo", SetOtherEffectInfo},
    {"SetAnimatedEmitterInfo", SetAnimatedEmitterInfo},
    {"AddEntryQueue", AddEntryQueue},
};

} // namespace

std::span<const LuaFunction> ClientFunctions()
{
    return kClientFunctions;
}
