// The steps of the log-in, and what it keeps from one log-in mode to the next.
#pragma once

#include "base/Singleton.h"
#include "core/CommandLine.h"
#include "net/LoginRecords.h"

enum class LoginState : int {
    Notice = 0,
    Licence = 1,
    ChooseConnection = 2,
    EnterAccount = 3,
    ConnectAccountServer = 4,
    ConnectCharServer = 5,
    ChooseServer = 6,
    ChooseChar = 7,
    MakeChar = 8,
    RequestPlay = 9,
    RequestMakeChar = 10,
    RequestDeleteChar = 11,
    ConnectMapServer = 12,
    ChooseSubConnection = 13,
    ChooseMergedChar = 19,
    OpenReplay = 25,
    ReturnToReplays = 26,
    ChooseReplay = 27,
    StartReplay = 28,
    ReplayNotice = 29,
    ChooseMap = 30,
    RequestMap = 31,
};

struct LoginProgress : Singleton<LoginProgress> {
    // Of the next log-in mode. ConnectCharServer leads from the game back to the characters.
    LoginState startState = LoginState::EnterAccount;
    CHARACTER_INFO chosen; // its slot is the selected one; the rest only matters for a new character
    SERVER_ADDR charServer;
    SERVER_ADDR mapServer;
    std::optional<PreLogin> launcherLogin; // once the log-in has taken it from the session
    bool awaitsAccountEcho = false;        // the character server sends four bytes before its first packet
    int wrongPasswordCount = 0;
};

inline LoginProgress& Login()
{
    return LoginProgress::GetInstance();
}

// By the service and server types.
LoginState FirstLoginState(bool isReplay);
