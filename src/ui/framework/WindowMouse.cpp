// Hands each frame's mouse state to the window that holds the capture or lies under the pointer.
#include "core/Mouse.h"
#include "gamemode/DragInfo.h"
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"

// A copy of the mouse's state: a handler that opens a message box runs frames that read the device again.
struct MouseFrame {
    Point position;
    ButtonState primary = ButtonState::Up;
    ButtonState secondary = ButtonState::Up;
    int wheel = 0;
};

namespace {

// They show animated figures, so they are redrawn every frame unless they tell that their figure stands still.
constexpr WindowId kAnimatedWindows[] = {WindowId::SelectChar, WindowId::SelectCharAfterMerge, WindowId::Equip,
                                         WindowId::OtherEquip, WindowId::CashShop};

// One event, unless an earlier one has removed the window.
void Deliver(UIWindow& window, void (UIWindow::*handler)(Point), Point onScreen)
{
    const BusyScope busy(window);
    if (!window.IsRetired())
        (window.*handler)(window.ToLocal(onScreen));
}

void InvalidateAnimatedWindows(const UIWindowMgr& manager)
{
    for (WindowId id : kAnimatedWindows) {
        if (UIWindow* window = manager.GetWindow(id))
            window->OnAnimationFrame();
    }
    UIWindow* skillTree = manager.GetWindow(WindowId::SkillTree);
    if (skillTree && !Session().m_options.simpleSkillWnd)
        skillTree->OnAnimationFrame();
}

} // namespace

MouseTaker UIWindowMgr::ProcessMouse()
{
    if (!m_inModalLoop) {
        FlushDeleteQueue();
        FreeBuried();
    }

    MouseFrame mouse{Mouse().Position(), Mouse().Left(), Mouse().Right(), Mouse().Wheel()};
    if (mouse.primary == ButtonState::DoubleClick && g_replayPlaying && Replay().IsInputSuppressed())
        mouse.primary = ButtonState::Held;
    const MouseTaker taker = m_capture ? DispatchToCapture(mouse) : DispatchToHit(mouse);

    m_isFocusFrameDue = m_focus != nullptr;
    m_lastPointer = mouse.position;

    const std::vector<UIWindow*> windows = TopLevelWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        (*window)->TrackMouseLeave(mouse.position);
    return m_modal || IsBrowserActive() ? MouseTaker::Window : taker;
}

MouseTaker UIWindowMgr::DispatchToCapture(const MouseFrame& mouse)
{
    UIWindow& window = *m_capture;
    const BusyScope busy(window);
    if (mouse.primary == ButtonState::Pressed)
        RaiseRootOf(window);
    if (mouse.primary == ButtonState::Pressed || mouse.primary == ButtonState::DoubleClick)
        Deliver(window, &UIWindow::OnLBtnDown, mouse.position);
    if (mouse.primary == ButtonState::DoubleClick)
        Deliver(window, &UIWindow::OnLBtnDblClk, mouse.position);
    DispatchPointer(window, mouse);
    if (mouse.primary == ButtonState::Released)
        Deliver(window, &UIWindow::OnLBtnUp, mouse.position);
    return MouseTaker::Window;
}

MouseTaker UIWindowMgr::DispatchToHit(const MouseFrame& mouse)
{
    UIWindow* hit = HitTest(mouse.position);
    if (m_modal && !m_modal->IsInSubtree(hit))
        hit = nullptr;
    // Taken now: a drop-down that this very press opens is not one that the press missed.
    const Handle<UIWindow> dropDown = GetWindow(WindowId::ComboBox);

    MouseTaker taker = MouseTaker::Nobody;
    if (hit) {
        taker = hit->IsClickThrough() ? MouseTaker::ClickThroughWindow : MouseTaker::Window;
        DispatchButtons(*hit, mouse);
    }
    if (mouse.primary == ButtonState::Pressed && dropDown && dropDown == GetWindow(WindowId::ComboBox) &&
        !dropDown->IsInSubtree(hit))
        DeleteWindow(WindowId::ComboBox);
    InvalidateAnimatedWindows(*this);
    if (m_hover != hit)
        ChangeHover(hit, mouse.position);
    return taker;
}

void UIWindowMgr::DispatchButtons(UIWindow& window, const MouseFrame& mouse)
{
    const BusyScope busy(window);
    if (mouse.primary == ButtonState::DoubleClick)
        Deliver(window, &UIWindow::OnLBtnDblClk, mouse.position);
    if (mouse.secondary == ButtonState::DoubleClick)
        Deliver(window, &UIWindow::OnRBtnDblClk, mouse.position);
    if (mouse.primary == ButtonState::Pressed) {
        RaiseRootOf(window);
        Deliver(window, &UIWindow::OnLBtnDown, mouse.position);
    }
    if (mouse.secondary == ButtonState::Pressed) {
        RaiseRootOf(window);
        Deliver(window, &UIWindow::OnRBtnDown, mouse.position);
    }
    DispatchPointer(window, mouse);
    if (mouse.secondary == ButtonState::Released)
        Deliver(window, &UIWindow::OnRBtnUp, mouse.position);
    if (mouse.primary == ButtonState::Released)
        Deliver(window, &UIWindow::OnLBtnUp, mouse.position);
}

void UIWindowMgr::DispatchPointer(UIWindow& window, const MouseFrame& mouse)
{
    Deliver(window, &UIWindow::OnMouseShape, mouse.position);
    Deliver(window, mouse.position == m_lastPointer ? &UIWindow::OnMouseHover : &UIWindow::OnMouseMove, mouse.position);
    if (mouse.wheel != 0 && !window.IsRetired())
        window.OnWheel(mouse.wheel);
}

void UIWindowMgr::RaiseRootOf(UIWindow& window)
{
    UIWindow* root = window.GetRootWnd();
    if (root->IsFrameWnd())
        BringToTop(root);
}

// The window left behind gets one last move, so that it can drop its hover look. The pointer may still lie over it
// while a window that has just opened covers it, and then it hears of a point just outside itself. A window left for
// the world gets the move alone, so that the world's cursor stays.
void UIWindowMgr::ChangeHover(UIWindow* window, Point pointer)
{
    const Handle<UIWindow> entered = window;
    if (UIWindow* left = m_hover.Get()) {
        const bool isCovered = !window || !left->IsInSubtree(window);
        const bool isUnder = Rect{0, 0, left->Width(), left->Height()}.Contains(left->ToLocal(pointer));
        const Point at = isCovered && isUnder ? left->GetGlobalCoor({-1, -1}) : pointer;
        Deliver(*left, &UIWindow::OnMouseMove, at);
        if (window)
            Deliver(*left, &UIWindow::OnMouseShape, at);
    }
    m_hover = entered;
}

bool UIWindowMgr::DropOnWindow(Point onScreen, DRAG_INFO& drag)
{
    UIWindow* target = HitTest(onScreen);
    if (!target)
        return false;
    const BusyScope busy(*target);
    const Point at = target->ToLocal(onScreen);
    target->RecordReplayItemMsg(at, drag);
    drag.m_targetWnd = target->GetRootWnd()->Id();
    target->DragAndDrop(at, drag);
    return true;
}
