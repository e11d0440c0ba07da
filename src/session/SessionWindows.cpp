// Tells the windows that what they show has changed. The session exists before any window does.
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIBasicInfoWnd.h"

namespace {

// Turns a session change into either a redraw of an existing window or a message to a window id.
// Redraws go through this lookup, which gives null until the window manager exists, so a change
// that comes earlier is dropped quietly. Messages go straight to SendToWindow, and a caller sees
// the reply only where a method returns it.
UIWindow* FindWindow(WindowId id)
{
    return UIWindowMgr::Exists() ? WindowMgr().GetWindow(id) : nullptr;
}

void Redraw(WindowId id)
{
    if (UIWindow* window = FindWindow(id))
        window->InvalidateAll();
}

// Sends in the order of the list and drops the replies; a method that needs the reply calls
// SendToWindow itself.
void Reload(std::initializer_list<WindowId> ids)
{
    for (WindowId id : ids)
        SendToWindow(id, WindowMsg::RefreshItems);
}

} // namespace

void CSession::RefreshAllWindows()
{
    if (UIWindowMgr::Exists())
        WindowMgr().InvalidateStatusWnds();
}

void CSession::RefreshItemWnds()
{
    if (UIWindowMgr::Exists())
        WindowMgr().RefreshItemWnds();
}

void CSession::RefreshHpSpDisplay()
{
    if (!IsInGame())
        return;
    // A value and its maximum come in separate packets; between the two there is nothing sensible to show.
    const bool consistent = m_status.hp <= m_status.maxHp && m_status.sp <= m_status.maxSp;
    // With hp 500 and maxHp 400 both displays keep their old values until the other packet
    // arrives. Without the basic info window the gauge is still refreshed, even from such a pair.
    if (!consistent && FindWindow(WindowId::BasicInfo))
        return;
    Redraw(WindowId::BasicInfo);
    if (CGameMode* mode = GameMode())
        mode->RefreshPlayerGauge();
}

void CSession::RefreshSkillWnds()
{
    Reload({WindowId::SkillTree, WindowId::Shortcut, WindowId::QuickSlot});
}

// Both windows are told, but only the reply of the shortcut window goes back to the caller.
MsgArg CSession::RefreshHomunSkillWnds()
{
    SendToWindow(WindowId::HomunSkillList, WindowMsg::RefreshItems);
    return SendToWindow(WindowId::Shortcut, WindowMsg::RefreshItems);
}

MsgArg CSession::RefreshMerSkillWnds()
{
    SendToWindow(WindowId::MerSkillList, WindowMsg::RefreshItems);
    return SendToWindow(WindowId::Shortcut, WindowMsg::RefreshItems);
}

void CSession::RefreshSkillTree()
{
    // The view is set up before the message goes out, so the window does not refresh from the old
    // one.
    InitSkillTreeView();
    SendToWindow(WindowId::SkillTree, WindowMsg::Refresh);
    UIBasicInfoWnd::RefreshLayout();
}

void CSession::RefreshHomunInfoWnd()
{
    if (IsInGame())
        Redraw(WindowId::HomunInfo);
}

void CSession::RefreshMerInfoWnd()
{
    if (IsInGame())
        Redraw(WindowId::MerInfo);
}

// The two quest windows get a message, while the quest display is only invalidated.
void CSession::RefreshQuestWnds()
{
    Reload({WindowId::OldQuest, WindowId::Quest});
    RefreshQuestDisplay();
}

void CSession::RefreshQuestListWnd()
{
    Reload({WindowId::QuestDetail});
}

void CSession::RefreshQuestDisplay()
{
    Redraw(WindowId::QuestDisplay);
}

void CSession::RefreshMessengerGroupWnd()
{
    Reload({WindowId::Messenger});
}

void CSession::RefreshItemStoreWnd()
{
    Reload({WindowId::Storage});
}

void CSession::RefreshMerchantItemWnd()
{
    Reload({WindowId::Cart});
}

void CSession::RefreshShopMakeWnd(bool buyingStore, int removedRow)
{
    SendToWindow(buyingStore ? WindowId::BuyingStoreSetup : WindowId::VendingSetup, WindowMsg::RefreshItems,
                 removedRow);
}

// Any kind other than Buying and Selling ends at the vending mirror.
void CSession::RefreshMerchantMirrorWnd(MirrorKind kind)
{
    if (kind == MirrorKind::Buying)
        Reload({WindowId::BuyingStoreMirror});
    else
        Reload({kind == MirrorKind::Selling ? WindowId::BuyingStoreSellMirror : WindowId::VendingMirror});
}
