// The messages of the window manager itself. Comments read as in WindowMsg.h.
#pragma once

enum class WindowMgrMsg : int {
    AddChatLine = 1,     // (text, colour 0x00BBGGRR or 0 for white, chat kind, text speaker)
    SetChatLines = 2,    // (history lines)
    ShowChat = 3,        // make, show and raise the chat window
    SetProgress = 4,     // (percent) for the loading window
    AddChatRoomLine = 5, // (text, colour)
    SaveChatLogs = 6,
    SaveChatRoomLog = 7,
    OpenCandidates = 8,   // as WindowMsg::SetCandidates
    ChangeCandidates = 9, // as WindowMsg::SetCandidates
    CloseCandidates = 10,
    OpenWhisper = 14,    // (text name, text mark, text code) -> 1 when a window was made
    AddIgnoredLine = 19, // as AddChatLine; the chat window drops it
};
