// The formatted chat line of the mode's debug helpers; the log writers are in DebugLog.cpp.
#pragma once

#include "base/Format.h"
#include "base/Text.h"
#include "gamemode/CGameMode.h"
#include "ui/framework/ChatLines.h"

template <class... Args> void CGameMode::PrintChatF(std::string_view format, const Args&... args)
{
    constexpr size_t kMostBytes = 2048;
    PrintChat(CutToBytes(FormatString(format, args...), kMostBytes), kChatSalmon);
}
