// The frame that both real modes have in common.
#include "support/StageMode.h"

#include "core/Input.h"
#include "core/ModeMgr.h"
#include "core/Mouse.h"
#include "graphics/CRenderer.h"
#include "ui/framework/UIWindowMgr.h"

// Runs a frame in a fixed order: messages, mouse and windows first, then drawing from the
// background up to the cursor and fade. OnMsg appends to a list that its creator owns.
void StageMode::OnUpdate()
{
    ProcessMessages();
    Mouse().ReadState();
    m_mouseTaker = WindowMgr().ProcessMouse();
    WindowMgr().OnProcess();
    UpdateTooltip();

    Renderer().SetBackgroundColour(kBackground);
    Renderer().ClearToBackground();
    if (onDraw)
        onDraw();
    WindowMgr().DrawScreenImage();
    WindowMgr().FlushInvalidates();
    WindowMgr().Draw();
    DrawMouseCursor();
    DrawFadeIn();
    if (Renderer().DrawScene())
        Renderer().Flip();
    SaveScreenShot();
}

MsgArg StageMode::OnMsg(int msg, const MsgArgs& args)
{
    m_received.push_back({msg, {args[0], args[1], args[2], args[3]}});
    // The hook runs while pointer arguments are still good. CMode handles the message too, but its
    // result is not returned.
    const MsgArg answer = onMessage ? onMessage(msg, args) : MsgArg();
    CMode::OnMsg(msg, args);
    return answer;
}

StageMode& Stage()
{
    return dynamic_cast<StageMode&>(*ModeMgr().GetCurrentMode());
}
