// The session's records of chat tabs and detached chat windows, which the chat window saves as a script.
#pragma once

#include "session/SessionOptions.h"
#include "ui/framework/ChatLines.h"

// Where a record is kept. Removing a record lowers the keys after it.
struct ChatTabKey {
    int index = -1;
    bool isAttached = true; // a tab of the chat window, not a window of its own

    bool operator==(const ChatTabKey&) const = default;
};

// The last argument of the option window's Command(Option, index, is attached, request).
enum class ChatOptionRequest { Toggle, Removed, Show };

CHAT_TAB_INFO* FindChatTab(ChatTabKey key);
ChatTabKey AppendChatTab(CHAT_TAB_INFO record, bool isAttached);
CHAT_TAB_INFO TakeChatTab(ChatTabKey key);

bool ShowsChatLine(const CHAT_TAB_INFO& tab, ChatKind kind, Bgr colour);

// Only Toggle opens the option window.
void TellChatOptions(ChatTabKey key, ChatOptionRequest request);
