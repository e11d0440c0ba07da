/*
 * Copies chat lines to a text file for accounts that hold the admin feature; the name picked at
 * the start is kept in g_logName, which each append reads.
 */
#include "gamemode/ChatLog.h"

#include "base/Format.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "session/CSession.h"

namespace {

std::string g_logName; // outlasts a change of map

} // namespace

bool MayKeepChatLog()
{
    constexpr int kChatLogFeature = 7;
    return Session().IsAdminFeature(kChatLogFeature);
}

void StartChatLog(CGameMode& mode)
{
    if (!MayKeepChatLog())
        return;
    mode.m_chat.logLines = 0;
    if (!MakeDirectoryPath("Chat"))
        return;
    g_logName = "Chat\\Chat.txt";
    // With Chat.txt and Chat001.txt on disk the loop stops at Chat002.txt, so an earlier log is
    // left as it was.
    for (int number = 1; IsDiskFile(g_logName); ++number)
        g_logName = FormatString("Chat\\Chat%03d.txt", number);
}

bool AppendChatLog(CGameMode& mode, std::string_view line)
{
    if (!MayKeepChatLog())
        return false;
    ++mode.m_chat.logLines;
    if (!g_logName.empty())
        AppendToFile(g_logName, std::string(line) + "\r\n");
    return true;
}
