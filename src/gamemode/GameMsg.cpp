// The way to the in-game mode for code that does not know its class.
#include "gamemode/GameMsg.h"

#include "core/ModeMgr.h"

MsgArg SendToGame(GameMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c, const MsgArg& d)
{
    CMode* mode = CModeMgr::Exists() ? ModeMgr().GetMode(ModeType::Game) : nullptr;
    return mode ? mode->SendMsg(msg, a, b, c, d) : MsgArg();
}
