// What the handlers of the packets about the player's own affairs share.
#include "gamemode/packets/Answers.h"

#include "base/Clock.h"
#include "gamemode/ChatLog.h"
#include "session/PetTables.h"

// Small helpers that packet handlers call to print lines, open or close windows and change session
// or mode state. Each finishes its work within the call, and chat lines meant for windows go out
// as messages to the window manager.
void PrintInBothViews(std::string_view text, Bgr colour, ChatKind kind, std::string_view speaker)
{
    PrintChat(text, colour, kind, speaker);
    SendToWindowMgr(WindowMgrMsg::AddIgnoredLine, text, colour, kind, speaker);
}

void PrintInChatRoom(std::string_view text, Bgr colour)
{
    SendToWindowMgr(WindowMgrMsg::AddChatRoomLine, text, colour);
}

void LogChatLine(CGameMode& mode, std::string_view line)
{
    if (Session().m_options.autoSaveChat)
        AppendChatLog(mode, line);
}

bool IsPublicChatMuted()
{
    return Session().m_options.noTalkMsg || Session().m_options.noTalkMsg2;
}

void CloseWindows(std::initializer_list<WindowId> ids)
{
    for (WindowId id : ids)
        WindowMgr().DeleteWindow(id);
}

void ReopenWindow(WindowId id)
{
    WindowMgr().DeleteWindow(id);
    WindowMgr().MakeWindow(id);
}

void SettleTrade(CGameMode& mode)
{
    // The exchange clears the flag and returns its old value, so later item or money packets find
    // it false and skip the clearing.
    if (std::exchange(mode.m_isTrading, false))
        Session().ClearExchangeItems();
}

void LiftRequestGap(uint32_t& requestTime)
{
    requestTime = Now() - RequestTimes::kItemGapMs;
}

bool StaysInFolder(std::string_view name)
{
    // Refused are a leading separator, a colon anywhere and two dots in a row, so "a..b" fails
    // too; "sub\x" and an empty name pass.
    return !name.starts_with('\\') && !name.starts_with('/') && name.find(':') == name.npos &&
           name.find("..") == name.npos;
}

void LetPetRemark(CGameMode& mode, PetSituation situation)
{
    const PetState& pet = Session().m_pet;
    const int hunger = GetPetHungerLevel(pet.hunger);
    mode.SendMsg(GameMsg::PetAct, GetPetTalkEntry(pet.job, Raw(situation), hunger));
    mode.SendMsg(GameMsg::PetAct, GetPetEmotion(hunger, GetPetIntimacyLevel(pet.intimacy), Raw(situation)));
}
