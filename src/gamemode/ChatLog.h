// The file that chat lines are copied to while an administrator has switched that on.
#pragma once

#include <string_view>

class CGameMode;

// Chooses a file that does not exist yet.
void StartChatLog(CGameMode& mode);
// False for an account that may not keep a log.
bool AppendChatLog(CGameMode& mode, std::string_view line);
bool MayKeepChatLog();
