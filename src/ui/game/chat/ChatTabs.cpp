// Adding and removing chat tab records, and writing them as a script.
#include "ui/game/chat/ChatTabs.h"

#include "base/Numeric.h"
#include "core/File.h"
#include "core/Paths.h"
#include "session/CSession.h"
#include "session/Options.h"
#include "session/TextRules.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UINewChatWnd.h"

namespace {

// Keeps tab records in two session maps, one for tabs of the chat window and one for detached
// windows; this function picks the map for the others. Within a map the keys must run from 0
// without gaps, because AppendChatTab takes the record count as the next key, and TakeChatTab
// renumbers to keep that true. Moving a tab is therefore a take from one map and an append to the
// other. SaveLayoutFile writes both maps out.
std::map<int, CHAT_TAB_INFO>& Records(bool isAttached)
{
    return isAttached ? Session().m_chat.chatWndOption : Session().m_chat.chatWndList;
}

// The file is run at the next start, so a name must not be able to end its string.
std::string NameLiteral(const std::string& name, bool isAttached)
{
    // A name such as a] would give [[a]]] and close the string one character early, so names with
    // brackets are quoted instead.
    const bool fitsBrackets = name.find_first_of("[]") == std::string::npos && !HasControlCharacter(name);
    return isAttached && fitsBrackets ? "[[" + name + "]]" : LuaQuoted(name);
}

std::string RecordScript(int number, const CHAT_TAB_INFO& tab, bool isAttached)
{
    const Rect place = isAttached ? Rect() : Rect{tab.x, tab.y, tab.width, tab.height};
    std::string text = fmt::format("ChatSubWnd_{} = {{\r\n", number);
    text += fmt::format("\tXPos = {},\r\n\tYPos = {},\r\n", place.x, place.y);
    text += fmt::format("\tWidth = {},\r\n\tHeight = {},\r\n", place.width, place.height);
    text += fmt::format("\tTabState = \"{}\",\r\n", isAttached ? "On" : "Off");
    text += fmt::format("\tTabName = {},\r\n", NameLiteral(tab.name, isAttached));
    for (size_t kind = 0; kind < tab.options.size(); ++kind)
        text += fmt::format("\toption{} = {:d},\r\n", kind + 1, tab.options[kind]);
    return text + "}\r\n\r\n";
}

} // namespace

CHAT_TAB_INFO* FindChatTab(ChatTabKey key)
{
    auto& records = Records(key.isAttached);
    const auto found = records.find(key.index);
    // The pointer leads into the map and dies with the next TakeChatTab on that map, which
    // rebuilds it.
    return found == records.end() ? nullptr : &found->second;
}

ChatTabKey AppendChatTab(CHAT_TAB_INFO record, bool isAttached)
{
    auto& records = Records(isAttached);
    const int index = CountOf(records);
    records[index] = std::move(record);
    return {index, isAttached};
}

CHAT_TAB_INFO TakeChatTab(ChatTabKey key)
{
    CHAT_TAB_INFO taken;
    // The map is emptied first, so appending the rest numbers them afresh from 0: taking key 1 out
    // of 0, 1, 2 leaves 0 and 1. An unknown key yields a default record.
    for (auto& [index, record] : std::exchange(Records(key.isAttached), {})) {
        if (index == key.index)
            taken = std::move(record);
        else
            AppendChatTab(std::move(record), key.isAttached);
    }
    return taken;
}

bool ShowsChatLine(const CHAT_TAB_INFO& tab, ChatKind kind, Bgr colour)
{
    if (kind == ChatKind::Unfiltered || (kind == ChatKind::General && colour == kChatRed))
        return true;
    // A negative kind turns into a huge index here and fails the range test.
    const auto option = static_cast<size_t>(kind);
    return option < tab.options.size() && tab.options[option];
}

void TellChatOptions(ChatTabKey key, ChatOptionRequest request)
{
    if (request == ChatOptionRequest::Toggle)
        WindowMgr().MakeWindow(WindowId::BattleMsgOption);
    SendToWindow(WindowId::BattleMsgOption, WindowMsg::Command, ButtonId::Option, key.index, key.isAttached, request);
}

void UINewChatWnd::SaveLayoutFile()
{
    MakeDirectoryPath("SaveData");
    CFile file;
    if (!file.Create("SaveData\\ChatWndInfo_U.lua"))
        return;
    file.Write(fmt::format("CanDragWnd = {:d}\r\n\r\n", Session().m_chat.canDragWnd));
    // One count runs through both maps: two tabs and one detached window become ChatSubWnd_1 to
    // ChatSubWnd_3.
    int number = 0;
    for (bool isAttached : {true, false}) {
        for (const auto& [index, tab] : Records(isAttached))
            file.Write(RecordScript(++number, tab, isAttached));
    }
    file.Close();
}
