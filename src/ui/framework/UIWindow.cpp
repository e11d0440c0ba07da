// The window tree: creation, hit testing, messages and the way a surface reaches the screen.
#include "ui/framework/UIWindow.h"

#include "base/Clock.h"
#include "core/ModeMgr.h"
#include "core/ModeMsg.h"
#include "graphics/CDC.h"
#include "graphics/Primitives.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Keeps windows in a tree whose parents own their children, and gives each created window a
// surface of its own. Positions are relative to the parent, so hit testing subtracts them on the
// way down and GetGlobalCoor adds them on the way up. A drawing pass lets dirty windows draw, then
// copies redrawn surfaces onto their parents' surfaces; DrawToScreen shows a surface with the
// current fade. Removed children go to the window manager instead of being destroyed here.
constexpr uint32_t kFadeStepMs = 16;
// Sizes can follow from a server's text or a settings file; no screen is larger.
constexpr int kLargestSide = 8192;

// Serves both directions: with reverse iterators the next element is the previous child. The
// search does not wrap round, and it gives null for a child that is not in the range or cannot
// take the focus.
template <class Iterator> UIWindow* FocusableAfter(Iterator first, Iterator last, const UIWindow* child)
{
    const Iterator found = std::find_if(first, last, [child](const auto& each) { return each.get() == child; });
    if (found == last || !child->CanGetFocus())
        return nullptr;
    const Iterator next = std::find_if(found + 1, last, [](const auto& each) { return each->IsTabStop(); });
    return next == last ? nullptr : next->get();
}

} // namespace

UIWindow::UIWindow() = default;
UIWindow::~UIWindow() = default;

void UIWindow::ReplaceSurface(Size size)
{
    // A negative side becomes 0. The new surface has none of the old picture, which is why the
    // window is invalidated.
    m_size = {std::clamp(size.width, 0, kLargestSide), std::clamp(size.height, 0, kLargestSide)};
    m_surface = std::make_unique<CDCBitmap>(m_size.width, m_size.height);
    Invalidate();
}

void UIWindow::Create(Size size)
{
    const BusyScope busy(*this);
    ReplaceSurface(size);
    // Read back so that the handlers get the clamped size: a width of 10000 reaches them as 8192.
    size = m_size;
    OnCreate(size.width, size.height);
    OnPostCreate(size.width, size.height);
}

void UIWindow::Destroy()
{
    // Runs first, while the surface and the children still exist.
    OnDestroy();
    m_surface.reset();
    DeleteChildren();
}

void UIWindow::Resize(Size size)
{
    ReplaceSurface(size);
}

void UIWindow::Move(Point to)
{
    m_position = to;
}

void UIWindow::SetShow(bool show)
{
    m_isShown = show;
}

Point UIWindow::GetGlobalCoor(Point at) const
{
    // The window's own position is part of the sum: (1, 2) in a window at (10, 20) whose root is
    // at (100, 50) gives (111, 72).
    for (const UIWindow* window = this; window; window = window->m_parent)
        at += window->m_position;
    return at;
}

void UIWindow::Adopt(std::unique_ptr<UIWindow> child)
{
    child->m_parent = this;
    // A late child joins a retired tree in the same state, together with its own children.
    if (IsRetired())
        child->RetireTree();
    m_children.push_back(std::move(child));
}

void UIWindow::SetUpChild(UIWindow& child, const Rect& bounds)
{
    // Bounds without extent keep the size that the child already has. Creation comes before the
    // move, so an override of Move finds the final size.
    child.Create(bounds.Extent() == Size{} ? child.m_size : bounds.Extent());
    child.Move(bounds.Origin());
}

void UIWindow::DeleteChild(UIWindow* child)
{
    const auto found = std::ranges::find(m_children, child, &std::unique_ptr<UIWindow>::get);
    if (found == m_children.end())
        return;
    // Ownership is taken out before the erase, which would otherwise destroy the window at once.
    // Clearing the parent then makes it the root of its own subtree.
    std::unique_ptr<UIWindow> removed = std::move(*found);
    m_children.erase(found);
    removed->m_parent = nullptr;
    WindowMgr().Bury(std::move(removed));
}

void UIWindow::DeleteChildren()
{
    // Children() returns a copy, since DeleteChild erases from m_children during the loop.
    for (UIWindow* child : Children())
        DeleteChild(child);
}

void UIWindow::RetireTree()
{
    Retire();
    for (const auto& child : m_children)
        child->RetireTree();
}

bool UIWindow::IsTreeBusy() const
{
    return IsBusy() || std::ranges::any_of(m_children, [](const auto& child) { return child->IsTreeBusy(); });
}

UIWindow* UIWindow::GetRootWnd()
{
    return m_parent ? m_parent->GetRootWnd() : this;
}

bool UIWindow::ReachesRoot() const
{
    // Only the top left corner is tested, at each level up to the root: a window at (-1, 0) fails
    // even if the rest of it is visible. A root passes at once.
    for (const UIWindow* window = this; window->m_parent; window = window->m_parent) {
        const CDCBitmap* below = window->m_parent->m_surface.get();
        if (!below || !below->Pixels().Bounds().Contains(window->m_position))
            return false;
    }
    return true;
}

std::vector<UIWindow*> UIWindow::Children() const
{
    std::vector<UIWindow*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

UIWindow* UIWindow::FindChild(ButtonId id) const
{
    const auto found = std::ranges::find(m_children, id, &UIWindow::ControlId);
    return found == m_children.end() ? nullptr : found->get();
}

bool UIWindow::HasAncestor(const UIWindow* window) const
{
    // A window is not its own ancestor; IsInSubtree adds that case.
    return m_parent && (m_parent == window || m_parent->HasAncestor(window));
}

bool UIWindow::IsInSubtree(const UIWindow* window) const
{
    return window && (window == this || window->HasAncestor(this));
}

UIWindow* UIWindow::HitTest(Point inParent)
{
    if (!IsHitTarget() || !m_isShown || !Bounds().Contains(inParent))
        return nullptr;
    // Goes backwards because drawing goes forwards: the last child lies on top and must be hit
    // first. A child's part outside this window is never reached.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        if (UIWindow* hit = (*child)->HitTest(inParent - m_position))
            return hit;
    }
    return this;
}

UIWindow* UIWindow::NextFocusableChild(const UIWindow* child) const
{
    return FocusableAfter(m_children.begin(), m_children.end(), child);
}

UIWindow* UIWindow::PrevFocusableChild(const UIWindow* child) const
{
    return FocusableAfter(m_children.rbegin(), m_children.rend(), child);
}

bool UIWindow::IsTabStop() const
{
    if (!CanGetFocus())
        return false;
    if (!m_parent)
        return true;
    const Size room = m_parent->Extent();
    // One pixel inside the parent is enough. A child 50 wide counts at x -49 but not at -50, and
    // in a parent 200 wide not at 200.
    return X() < room.width && Y() < room.height && X() + Width() > 0 && Y() + Height() > 0;
}

MsgArg UIWindow::SendMsg(UIWindow* sender, WindowMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c,
                         const MsgArg& d)
{
    return ForwardMsg(sender, msg, MsgArgs(a, b, c, d));
}

MsgArg UIWindow::ForwardMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    const BusyScope busy(*this);
    return OnMsg(sender, msg, args);
}

MsgArg UIWindow::SendToParent(WindowMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c, const MsgArg& d)
{
    // The sender is held busy too, since the parent's handler may delete it before the call
    // returns. Without a parent the answer is empty.
    const BusyScope busy(*this);
    return m_parent ? m_parent->SendMsg(this, msg, a, b, c, d) : MsgArg();
}

MsgArg UIWindow::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs&)
{
    // By default both climb the tree until an override takes them, as UIFrameWnd does. The
    // parent's answer is dropped.
    if (msg == WindowMsg::Submit || msg == WindowMsg::Cancel)
        SendToParent(msg);
    return {};
}

void UIWindow::PassOn(void (UIWindow::*handler)(Point), Point at)
{
    // Adding the position turns the point into the parent's coordinates.
    if (m_parent)
        (m_parent->*handler)(at + m_position);
}

void UIWindow::OnMouseShape(Point)
{
    SetCursorAction(CursorAction::Normal);
}

void UIWindow::DragAndDrop(Point, const DRAG_INFO&)
{
    SendToMode(ModeMsg::CancelDrag);
}

bool UIWindow::HasCapture() const
{
    return WindowMgr().GetCapture() == this;
}

bool UIWindow::HasFocus() const
{
    return WindowMgr().GetFocusEdit() == this;
}

void UIWindow::ShowTooltip(std::string_view text, Point at, Rgb colour) const
{
    const Point onScreen = GetGlobalCoor(at);
    ::ShowTooltip(text, onScreen.x, onScreen.y, colour);
}

void UIWindow::Invalidate()
{
    m_isDirty = true;
}

void UIWindow::InvalidateParent()
{
    if (m_parent)
        m_parent->Invalidate();
}

void UIWindow::InvalidateAll()
{
    m_isDirty = true;
    OnInvalidateAll();
    // Hidden children are skipped with everything below them.
    for (UIWindow* child : Children()) {
        if (child->GetShow())
            child->InvalidateAll();
    }
}

void UIWindow::DrawToParent(bool parentRedrawn)
{
    const BusyScope busy(*this);
    // A redrawn parent has painted over its children, so they are copied again even when they are
    // clean themselves.
    const bool redrawn = parentRedrawn || m_isDirty;
    if (m_isDirty) {
        OnDraw();
        m_isDirty = false;
    }
    // Drawing adds and deletes children, so the walk is over a copy.
    for (UIWindow* child : Children()) {
        // A sibling's drawing may have removed this child, and DeleteChild then left it without
        // this parent. The test reads the removed window, so it must still be alive at this point.
        if (child->m_parent == this && child->GetShow())
            child->DrawToParent(redrawn);
    }
    // Comes after the children, whose pixels are part of this surface by now.
    if (redrawn && m_surface && m_parent && m_parent->m_surface)
        m_parent->m_surface->BltSurface(m_position, *m_surface);
}

void UIWindow::SetState(State state)
{
    m_state = state;
    Invalidate();
}

void UIWindow::ResetStateAll()
{
    SetState(State::Normal);
    for (UIWindow* child : Children())
        child->ResetStateAll();
}

void UIWindow::DrawToScreen()
{
    DrawSurfaceAt(m_position, GetTransColor());
}

void UIWindow::DrawSurfaceAt(Point onScreen, Argb colour)
{
    if (m_surface)
        m_surface->DrawToScreen(onScreen.x, onScreen.y, m_size.width, m_size.height, colour);
}

Argb UIWindow::GetTransColor()
{
    if (m_fade.alpha != m_fade.target) {
        // The step grows with the time since the start, so a fade speeds up.
        const int step = static_cast<int>(ElapsedSince(m_fade.start) / kFadeStepMs);
        // The clamp stops the fade exactly at its target. Falling from 255 with calls 16, 32 and
        // 48 ms after the start, alpha becomes 254, 252 and 249. Each call takes a step, so the
        // number of calls affects the speed too.
        m_fade.alpha += std::clamp(m_fade.target - m_fade.alpha, -step, step);
    }
    return {m_fade.alpha, 255, 255, 255};
}

void UIWindow::SetFadeTarget(int alpha)
{
    // Alpha itself stays, so a fade that is turned round continues from its present value.
    m_fade.target = alpha;
    m_fade.start = Now();
}
