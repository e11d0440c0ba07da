// The messages of the log-in mode.
//
// Each comment lists the arguments in order, then "-> result". An argument is an integer unless it is marked `text`
// or is a pointer. Quitting and screenshots are in ModeMsg.
#pragma once

#include "base/MsgArg.h"

enum class LoginMsg : int {
    Command = 0, // (LoginCommand)
    ConnectionLost = 1,
    FindCharacter = 8, // (slot) -> CHARACTER_INFO*, or nothing
    MenuSelected = 24, // (entry of the character menu)
    GoToLogin = 28,
    GetLastCharacter = 259, // -> CHARACTER_INFO*, or nothing
    Connect = 10000,
    SelectServer = 10003, // (row, -1 for none)
    ConfirmMakeChar = 10005,
    CancelList = 10006,
    SetPassword = 10007,    // (text)
    SetAccountName = 10008, // (text)
    AdoptCharacter = 10009, // copy the chosen character into the session
    Disconnect = 10011,
    SetDeleteText = 10012,       // (text that confirms a deletion)
    GetDeleteText = 10013,       // -> text
    GetNewCharName = 10014,      // -> text
    SetNewCharName = 10015,      // (text)
    GetMakeCharParams = 10016,   // -> std::array<int, 8>*: six stats, two looks
    SetMakeCharParams = 10017,   // (std::array<int, 8>*)
    AcceptNotice = 10018,        // (unused, ButtonId); Close declines and quits
    SelectConnection = 10019,    // (row)
    GetBillingText = 10020,      // (std::string* to fill)
    AccountTimeout = 10021,      // also the wait window's cancel button
    SelectSubConnection = 10022, // (row)
    CancelReplayList = 10025,
    OpenReplayList = 10026, // nothing is sent to any server afterwards
    StartReplay = 10027,
    SelectMap = 10028, // (row, -1 for none)
};

enum class LoginCommand : int {
    MakeChar = 10001,
    Play = 10002,
    BackToChars = 10004,
    BackToServers = 10006,
    DeleteChar = 10010,
};

// Does nothing unless the log-in mode is current.
MsgArg SendToLogin(LoginMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg, const MsgArg& c = kNoArg,
                   const MsgArg& d = kNoArg);
