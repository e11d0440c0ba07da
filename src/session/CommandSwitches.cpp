/*
 * Finds the bool behind an on/off chat command, so that a script can read or set it by typing the
 * command's text. The session's chat parser turns the text into a command, and FindCommandFlag
 * turns that into a pointer into the camera, the sound manager or the session options. SetCmdOnOff
 * writes through the pointer and keeps a record of the command and its text.
 */
#include "session/CommandSwitches.h"

#include "resource/SoundMgr.h"
#include "session/CSession.h"

namespace {

using enum ChatCommand;

constexpr ChatCommand kBattleFieldIcon{196}; // has no word

// Member pointers name a field without tying it to an object, so the table can be constant and
// each look-up uses the current session's options.
constexpr std::pair<ChatCommand, bool SessionOptions::*> kOptionFlags[] = {
    {Effect, &SessionOptions::effectOn},
    {SkillSnap, &SessionOptions::monsterSnapSkill},
    {Snap, &SessionOptions::monsterSnapNoSkill},
    {ItemSnap, &SessionOptions::itemSnap},
    {Miss, &SessionOptions::makeMissEffect},
    {Fog, &SessionOptions::fog},
    {NoShift, &SessionOptions::noShift},
    {Aura, &SessionOptions::aura},
    {ShowName, &SessionOptions::showName},
    {NoCtrl, &SessionOptions::noCtrl},
    {SkillFail, &SessionOptions::skillFailMsg},
    {NoTalkMsg, &SessionOptions::noTalkMsg},
    {LightMap, &SessionOptions::lightMap},
    {QuickSpell, &SessionOptions::quickSpell},
    {QuickSpell2, &SessionOptions::quickSpell2},
    {NoTrade, &SessionOptions::noTrade},
    {WindowSnap, &SessionOptions::windowSnap},
    {NoTalkMsg2, &SessionOptions::noTalkMsg2},
    {HomunculusUserAi, &SessionOptions::homunUserAI},
    {LogInOut, &SessionOptions::loginOutMsg},
    {Shopping, &SessionOptions::shopping},
    {MercenaryUserAi, &SessionOptions::merUserAI},
    {kBattleFieldIcon, &SessionOptions::showBattleFieldIcon},
    {StateInfo, &SessionOptions::stateInfo},
    {MonsterHp, &SessionOptions::monsterHp},
};

std::vector<ScriptSwitch> g_scriptSwitches;

} // namespace

bool* FindCommandFlag(ChatCommand command)
{
    if (command == Camera)
        return &Session().m_camera.fixed;
    // Without a sound manager these two fall through to the table, which does not list them, and
    // the answer is null.
    if ((command == Bgm || command == Sound) && CSoundMgr::Exists())
        return command == Bgm ? &SoundMgr().isBgmOn : &SoundMgr().isSoundOn;
    for (const auto& [owner, flag] : kOptionFlags) {
        if (owner == command)
            return &(Session().m_options.*flag);
    }
    return nullptr;
}

CommandSwitch GetCmdOnOffVar(std::string_view text)
{
    const ChatCommand command = Session().ParseChatCommand(text).command;
    return {command, FindCommandFlag(command)};
}

bool SetCmdOnOff(std::string_view text, bool value)
{
    // Text whose command has no flag is neither set nor recorded.
    const CommandSwitch found = GetCmdOnOffVar(text);
    if (!found.flag)
        return false;
    *found.flag = value;
    g_scriptSwitches.push_back({found.command, std::string(text)});
    return true;
}

const std::vector<ScriptSwitch>& ScriptSwitches()
{
    return g_scriptSwitches;
}
