// Reaches a window or the window manager by message, for code that needs nothing else of them.
#pragma once

#include "base/MsgArg.h"
#include "ui/framework/WindowId.h"
#include "ui/framework/WindowMgrMsg.h"
#include "ui/framework/WindowMsg.h"

// Sends without a sender. A window that is not open is not made: the result is then empty.
MsgArg SendToWindow(WindowId id, WindowMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg,
                    const MsgArg& c = kNoArg, const MsgArg& d = kNoArg);

MsgArg SendToWindowMgr(WindowMgrMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg, const MsgArg& c = kNoArg,
                       const MsgArg& d = kNoArg);
