// What the files of this folder share. Each turns a topic's mode messages into requests to the map server.
#pragma once

#include "base/Clock.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameHandlers.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"

constexpr size_t kNameField = 24;
// The longest list that a server takes.
constexpr size_t kMostRequestBytes = 2048;

// True, and the time stamped, when the gap has passed since the last stamp.
inline bool TakeTurn(uint32_t& lastTime, uint32_t gapMs)
{
    if (Now() - lastTime < gapMs)
        return false;
    lastTime = Now();
    return true;
}

inline bool IsEventServer()
{
    return Config().serverType == ServerType::InstantEvent;
}

inline bool IsPlayerAdmin()
{
    return IsAdminAID(Session().m_account.aid);
}
