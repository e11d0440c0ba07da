// The way to the log-in mode for code that does not know its class.
#include "net/LoginMsg.h"

#include "core/ModeMgr.h"

MsgArg SendToLogin(LoginMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c, const MsgArg& d)
{
    CMode* mode = CModeMgr::Exists() ? ModeMgr().GetMode(ModeType::Login) : nullptr;
    return mode ? mode->SendMsg(msg, a, b, c, d) : MsgArg();
}
