// The top-level list: order, deferred deletion, and the per-frame passes over it.
#include "ui/framework/UIWindowMgr.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "graphics/CCooltimerMgr.h"
#include "graphics/ScreenDraw.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/CWebBrowser.h"

#include <algorithm>

namespace {

// The comparison windows stay directly under the descriptions that they belong to.
std::optional<WindowId> CompanionOf(WindowId id)
{
    if (id == WindowId::ItemDescription)
        return WindowId::ItemComparison;
    if (id == WindowId::CardDescription)
        return WindowId::CardComparison;
    return {};
}

template <class List> auto FindIn(List& windows, const UIWindow* window)
{
    return std::ranges::find(windows, window, &std::unique_ptr<UIWindow>::get);
}

// This is what makes the caret blink. The root is painted again with the focus, unless no paint of the focus can have
// reached it: it lies off the root's surface now and did so when it was last painted, as a hidden input line does.
void InvalidateFocus(UIWindow& focus, Handle<UIWindow>& offRoot)
{
    focus.Invalidate();
    const bool wasOffRoot = offRoot.Get() == &focus;
    offRoot = focus.ReachesRoot() ? nullptr : &focus;
    UIWindow* root = focus.GetRootWnd();
    if (root != WindowMgr().GetWindow(WindowId::GuildPositions) && !(wasOffRoot && offRoot))
        root->Invalidate();
}

void DrawTopLevel(UIWindow& window)
{
    const BusyScope busy(window);
    if (window.Id() == WindowId::AlwaysRedrawn)
        window.Invalidate();
    window.OnPreDraw();
    window.DrawToParent();
    if (const std::optional<UIWindow::TransBox> box = window.GetTransBoxInfo())
        DrawScreenBox(box->rect.x, box->rect.y, box->rect.width, box->rect.height, box->colour);
    else if (window.HasTransBackground())
        window.DrawTransBackground();
    window.DrawToScreen();
    window.SubmitSpriteQuads();
    // The wipes lie on this window and under the next.
    if (CCooltimerMgr::Exists())
        CoolTimerMgr().FlushQuads();
}

} // namespace

// The Korean service's logo sits higher on the title screen.
UIWindowMgr::UIWindowMgr() : m_titleLogoPos{0, IsService(ServiceType::Korea) ? -25 : 0} {}

UIWindowMgr::~UIWindowMgr()
{
    FreeAllWindows();
}

void UIWindowMgr::FreeAllWindows()
{
    m_screenImage.reset();
    RemoveAllWindows();
    // Destructors may still call the manager, and delete further windows through it.
    while (!m_buried.empty())
        std::exchange(m_buried, {});
}

UIWindow* UIWindowMgr::Insert(std::unique_ptr<UIWindow> window, bool onTop)
{
    if (!window)
        return nullptr;
    return m_windows.insert(onTop ? m_windows.end() : m_windows.begin(), std::move(window))->get();
}

bool UIWindowMgr::IsTopLevel(const UIWindow* window) const
{
    return FindIn(m_windows, window) != m_windows.end();
}

std::vector<UIWindow*> UIWindowMgr::TopLevelWindows() const
{
    std::vector<UIWindow*> windows;
    windows.reserve(m_windows.size());
    for (const auto& window : m_windows)
        windows.push_back(window.get());
    return windows;
}

std::vector<WindowId> UIWindowMgr::GetWindowIds() const
{
    std::vector<WindowId> ids;
    for (const auto& window : m_windows)
        ids.push_back(window->Id());
    return ids;
}

void UIWindowMgr::MoveToEnd(const UIWindow* window)
{
    const auto found = FindIn(m_windows, window);
    if (found != m_windows.end())
        std::rotate(found, found + 1, m_windows.end());
}

void UIWindowMgr::BringToTop(UIWindow* window)
{
    if (!IsTopLevel(window) || IsOpen(WindowId::MakeChar))
        return;
    if (IsOpen(WindowId::WorldMap) && window->Id() != WindowId::Navigation)
        return;
    if (const std::optional<WindowId> companion = CompanionOf(window->Id()))
        MoveToEnd(GetWindow(*companion));
    MoveToEnd(window);
}

void UIWindowMgr::SortByLayer()
{
    std::ranges::stable_sort(m_windows, std::greater{}, &UIWindow::Layer);
}

UIWindow* UIWindowMgr::HitTest(Point onScreen) const
{
    for (auto window = m_windows.rbegin(); window != m_windows.rend(); ++window) {
        UIWindow* hit = (*window)->HitTest(onScreen);
        if (hit && hit->GetShow())
            return hit;
    }
    return nullptr;
}

void UIWindowMgr::PostDeleteWnd(UIWindow* window)
{
    if (!window)
        return;
    // Keys and packets must not reach a character list that is on its way out.
    if (IsOneOf(window->Id(), WindowId::SelectChar, WindowId::SelectCharAfterMerge, WindowId::ChangeName))
        Forget(window);
    if (m_hover == window)
        m_hover = nullptr;
    m_deleteQueue.emplace_back(window);
}

bool UIWindowMgr::IsQueuedForDeletion(const UIWindow* window) const
{
    return std::ranges::find(m_deleteQueue, window, &Handle<UIWindow>::Get) != m_deleteQueue.end();
}

void UIWindowMgr::FlushDeleteQueue()
{
    // Storing a window's state may queue another.
    while (!m_deleteQueue.empty()) {
        for (const Handle<UIWindow>& window : std::exchange(m_deleteQueue, {})) {
            // A queued child stays with its parent, but lets go of the mouse and the keys like a deleted window.
            for (Handle<UIWindow>* role : {&m_capture, &m_focus, &m_modal, &m_hover}) {
                if (window && window->IsInSubtree(role->Get()))
                    *role = nullptr;
            }
            DeleteWndNow(window.Get());
        }
    }
}

void UIWindowMgr::DeleteWndNow(UIWindow* window)
{
    if (!IsTopLevel(window))
        return;
    RemoveSnapRect(window);
    SnapMgr().RemoveSnapWnd(window);
    window->StoreInfo();
    const auto found = FindIn(m_windows, window);
    if (found == m_windows.end())
        return;
    std::unique_ptr<UIWindow> removed = std::move(*found);
    m_windows.erase(found);
    Bury(std::move(removed));
}

// Retiring is what clears the id, capture, focus, hover and modal references, which are all handles.
void UIWindowMgr::Bury(std::unique_ptr<UIWindow> window)
{
    window->RetireTree();
    m_buried.push_back(std::move(window));
}

void UIWindowMgr::FreeBuried()
{
    for (std::unique_ptr<UIWindow>& window : std::exchange(m_buried, {})) {
        if (window->IsTreeBusy())
            m_buried.push_back(std::move(window));
    }
}

void UIWindowMgr::SetScreenSize(Size size)
{
    m_screenSize = size;
    m_layout.chat.position = {0, size.height - m_layout.chat.height};
}

void UIWindowMgr::OnProcess()
{
    for (UIWindow* window : TopLevelWindows()) {
        const BusyScope busy(*window);
        if (!window->IsRetired())
            window->OnProcess();
    }
    RefreshBrowsers();
}

void UIWindowMgr::Draw()
{
    m_statusRefreshed = false;
    // Asked now rather than with the mouse, since the keys and packets of the frame come after it.
    if (std::exchange(m_isFocusFrameDue, false) && m_focus && m_focus->IsFocusPaintDue())
        InvalidateFocus(*m_focus, m_focusOffRoot);
    // A window on its way out is drawn until the queue is flushed, but not while a box holds the queue up: a menu entry
    // or a box that opens a box would otherwise stay on the screen behind it until it is answered.
    for (UIWindow* window : TopLevelWindows()) {
        if (!window->IsRetired() && window->GetShow() && !(m_inModalLoop && IsQueuedForDeletion(window)))
            DrawTopLevel(*window);
    }
}

void UIWindowMgr::InvalidateAllWnds()
{
    for (UIWindow* window : TopLevelWindows())
        window->InvalidateAll();
}

void UIWindowMgr::InvalidateStatusWnds()
{
    if (std::exchange(m_statusRefreshed, true))
        return;
    for (UIWindow* window : TopLevelWindows()) {
        if (window->IsStatusWnd())
            window->InvalidateAll();
    }
}

void UIWindowMgr::PostInvalidate(UIWindow* window)
{
    if (std::ranges::find(m_invalidateQueue, window, &Handle<UIWindow>::Get) == m_invalidateQueue.end())
        m_invalidateQueue.emplace_back(window);
}

void UIWindowMgr::FlushInvalidates()
{
    for (const Handle<UIWindow>& window : std::exchange(m_invalidateQueue, {})) {
        if (window)
            window->Invalidate();
    }
}
