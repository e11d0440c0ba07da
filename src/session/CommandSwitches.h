// The flags behind the on/off chat commands, which the option scripts read and set by the command's word.
#pragma once

#include "session/ChatCommands.h"

#include <string>
#include <string_view>
#include <vector>

struct CommandSwitch {
    ChatCommand command = ChatCommand::Unknown;
    bool* flag = nullptr;
};

// Its flag is looked up again when read: the list outlives the session and the sound manager that hold the flags.
struct ScriptSwitch {
    ChatCommand command = ChatCommand::Unknown;
    std::string text;
};

// Null for a command that scripts cannot reach.
bool* FindCommandFlag(ChatCommand command);
CommandSwitch GetCmdOnOffVar(std::string_view text);
// Only sets the flag: nothing is printed, started or stopped.
bool SetCmdOnOff(std::string_view text, bool value);
// One record for each SetCmdOnOff, in order; the option windows list them.
const std::vector<ScriptSwitch>& ScriptSwitches();
