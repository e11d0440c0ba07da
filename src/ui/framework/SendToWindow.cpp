// Reaches a window or the window manager by message.
#include "ui/framework/SendToWindow.h"

MsgArg SendToWindow(WindowId, WindowMsg, const MsgArg&, const MsgArg&, const MsgArg&, const MsgArg&)
{
    // TODO(UIWindowMgr): SendMsg to the window of the id, when the manager and the window exist
    return {};
}

MsgArg SendToWindowMgr(WindowMgrMsg, const MsgArg&, const MsgArg&, const MsgArg&, const MsgArg&)
{
    // TODO(UIWindowMgr): SendMsg, when the manager exists
    return {};
}
