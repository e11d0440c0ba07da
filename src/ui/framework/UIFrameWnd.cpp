// Dragging, snapping, messages and the saved place of a top-level window.
#include "ui/framework/UIFrameWnd.h"

#include "base/Numeric.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/SnapEdges.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Lets the pointer drag a top-level window, snaps it to others, folds it to its title bar and
// keeps its place in an adopted record. A press stores the pointer's screen position and the
// window's position, and later mouse moves are worked out from those two, so no error builds up
// along the way. Messages are offered to the scroller first and only then reach the button and
// layout handling.
constexpr int kDraggedAlpha = 128;

} // namespace

void UIFrameWnd::Move(Point to)
{
    SetPosition(to);
    AdjustPos();
}

void UIFrameWnd::AdjustPos()
{
    SetPosition(Position() + WindowMgr().GetSnapOffset(this));
    WindowMgr().UpdateSnapRect(this);
}

void UIFrameWnd::SaveDragOrigin()
{
    m_dragOrigin = Position();
}

void UIFrameWnd::MoveDelta(Point fromDragOrigin)
{
    SetPosition(m_dragOrigin + fromDragOrigin);
}

void UIFrameWnd::OnLBtnDown(Point at)
{
    WindowMgr().SetClickedFrame(Id());
    WindowMgr().SetCapture(this);
    m_dragPointer = GetGlobalCoor(at);
    SaveDragOrigin();
    SetFadeTarget(kDraggedAlpha);
    SnapMgr().OnBeginDrag(this);
}

void UIFrameWnd::OnMouseMove(Point at)
{
    if (HasCapture())
        DragBy(GetGlobalCoor(at) - m_dragPointer);
}

// A window outside a snapped group simply moves and snaps. In a group it first takes the trial
// position, because GetSnapOffset is given only the window, and the second MoveDelta starts again
// from the origin. With the origin at x 100, a distance of 30 and a correction of -4, it stands at
// 130, then at 126, and the linked windows are given 26.
void UIFrameWnd::DragBy(Point distance)
{
    if (!SnapMgr().IsSnapWnd(this))
        return Move(m_dragOrigin + distance);
    MoveDelta(distance);
    distance += LargerStep(SnapMgr().LimitDrag(this, distance), WindowMgr().GetSnapOffset(this));
    MoveDelta(distance);
    WindowMgr().UpdateSnapRect(this);
    SnapMgr().MoveLinked(this, distance);
}

void UIFrameWnd::OnLBtnUp(Point)
{
    if (!HasCapture())
        return;
    WindowMgr().SetClickedFrame(std::nullopt);
    SetFadeTarget(255);
    WindowMgr().ReleaseCapture();
    SnapMgr().OnEndDrag(this);
}

void UIFrameWnd::Close()
{
    // The id is used only when the manager finds this very window under it; otherwise another
    // window of the same id would be deleted.
    if (WindowMgr().GetWindow(Id()) == this)
        WindowMgr().DeleteWindow(Id());
    else
        WindowMgr().PostDeleteWnd(this);
}

void UIFrameWnd::ToggleCollapsed()
{
    const int before = Height();
    SetCollapsed(!IsCollapsed());
    WindowMgr().BringToTop(this);
    if (Height() != before)
        SnapMgr().OnResizeWnd(this, Height() - before);
}

void UIFrameWnd::SetCollapsed(bool collapsed)
{
    // Must be read before Resize: a window 120 high stores 120 here, while afterwards its height
    // would be 17 and the old value would stay.
    m_fullHeight = FullHeight();
    Resize({Width(), collapsed ? kTitleBarHeight : m_fullHeight});
    WindowMgr().UpdateSnapRect(this);
    InvalidateAll();
}

MsgArg UIFrameWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    // A value means that the scroller took the message, even when it is 0 and no row has moved.
    if (const std::optional<int> moved = m_scroller.OnMsg(msg, args)) {
        if (*moved != 0)
            OnScrolled();
        return *moved;
    }
    if (msg == WindowMsg::Submit || msg == WindowMsg::Cancel) {
        // None is pressed too: the handlers take it for no button, and some record the press for a replay.
        const ButtonId id = msg == WindowMsg::Submit ? m_enterButton : m_cancelButton;
        if (id != ButtonId{0})
            SendMsg(this, WindowMsg::Command, id);
    } else if (msg == WindowMsg::Command) {
        OnCommand(args[0].As<ButtonId>(), args);
    } else if (msg == WindowMsg::ApplyLayout && AdoptLayout(args[0])) {
        Move(m_layout->rect.Origin());
    }
    return {};
}

WNDINFO* UIFrameWnd::AdoptLayout(const MsgArg& record)
{
    m_layout = record.Ptr<WNDINFO>();
    if (m_layout && !m_layout->IsValid())
        m_layout->SetDefault();
    return m_layout;
}

WNDINFO* UIFrameWnd::AdoptLayoutAndSize(const MsgArg& record, ResizeEdge edge)
{
    if (!AdoptLayout(record))
        return nullptr;
    const Rect saved = m_layout->rect;
    const bool wasCollapsed = saved.height == kTitleBarHeight;
    // Size, folding and place go in this order: the full height has to be in force for
    // SetCollapsed to store it, and snapping needs the final size.
    SendMsg(this, WindowMsg::Resize, edge, saved.width, wasCollapsed ? m_layout->orgHeight : saved.height);
    if (wasCollapsed)
        SetCollapsed(true);
    Move(saved.Origin());
    return m_layout;
}

void UIFrameWnd::StoreInfo()
{
    if (!m_layout)
        return;
    // A folded window is saved with the title bar's height here, by which AdoptLayoutAndSize
    // recognises it; orgHeight holds the height to unfold to.
    m_layout->rect = Bounds();
    m_layout->orgHeight = FullHeight();
}

bool UIFrameWnd::ResizeByRule(const ResizeRule& rule, const MsgArgs& request)
{
    // The request holds edge, width and height. A side without a rule keeps its present length.
    const Size size{rule.width ? rule.width->Snap(request[1].Int()) : Width(),
                    rule.height ? rule.height->Snap(request[2].Int()) : Height()};
    if (request[0].As<ResizeEdge>() != rule.edge || size == Extent())
        return false;
    Resize(size);
    PlaceChrome();
    WindowMgr().UpdateSnapRect(this);
    InvalidateAll();
    return true;
}
