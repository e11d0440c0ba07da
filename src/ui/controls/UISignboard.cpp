// The signs of shops and chat rooms.
#include "ui/controls/UISignboard.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "gamemode/GameMsg.h"
#include "session/CSession.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

constexpr int kTailHeight = 6;
constexpr int kPrivateRoom = 0;
constexpr int kNoticeRoom = 3; // only a sign; nobody can join

} // namespace

void UISignboard::OnCreate(int width, int)
{
    m_title = AddChild<UIStaticText>({31, 8, width - 34, 15});
}

// The row just under the sign counts as on it.
void UISignboard::OnMouseShape(Point at)
{
    const bool isOver = InRange(at.x, 0, Width() - 1) && InRange(at.y, 0, Height());
    SetCursorAction(isOver ? CursorAction::Hand : CursorAction::Normal);
}

void UISignboard::SetTitle(std::string_view title, int fontStyle)
{
    m_titleText = title;
    if (!m_title)
        return;
    m_title->SetFont(FontOfStyle(fontStyle), 12);
    m_title->SetTextWithEllipsis(title);
}

UIMerchantShopTitle::UIMerchantShopTitle(bool isBuyingStore) : m_isBuyingStore(isBuyingStore)
{
    SetId(WindowId{189});
}

void UIMerchantShopTitle::OnDraw()
{
    const bool isSought = m_ownerId == Session().m_storeSearch.storeOwner;
    ClearDC();
    DrawFilledRoundBox({0, 0, Width(), Height() - kTailHeight}, isSought ? Bgr(0x7DFAFF) : kWhite);
    DrawRoundBox({2, 2, Width() - 4, Height() - kTailHeight - 4}, Bgr(0xC3C3C3));
    DrawPicture({3, 3}, m_isBuyingStore ? "buyingshop.bmp" : "shop.bmp", Blit::Keyed);
}

void UIMerchantShopTitle::EnterShop()
{
    if (!WindowMgr().IsOpen(m_isBuyingStore ? WindowId::VendingPurchase : WindowId::BuyingStoreShop))
        SendToGame(m_isBuyingStore ? GameMsg::EnterBuyingStore : GameMsg::EnterVending, m_ownerId);
}

void UIMerchantShopTitle::OnLBtnDown(Point)
{
    if (Session().m_options.shopping)
        EnterShop();
}

void UIMerchantShopTitle::OnLBtnDblClk(Point)
{
    EnterShop();
}

void UIMerchantShopTitle::OnRBtnDown(Point)
{
    if (!Session().m_options.shopping)
        return;
    SendToGame(GameMsg::CloseShopWnds);
    Session().ClearVendingLists();
}

MsgArg UIMerchantShopTitle::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetNpcId)
        m_ownerId = args[0].UInt();
    else if (msg == WindowMsg::SetShopTitle)
        SetTitle(args[0].Text(), args[1].Int());
    return UISignboard::OnMsg(sender, msg, args);
}

void UIChatRoomTitle::DrawRow(std::string_view side, bool atBottom)
{
    constexpr int kTile = 12;
    const auto name = [&](char column) { return fmt::format("sysbox_{}{}.bmp", column, side); };
    const auto draw = [&](int x, char column) {
        DrawPicture({x, atBottom ? Height() - kTailHeight - PictureSize(name(column)).height : 0}, name(column));
    };
    // The corners first: where the row is not a whole number of tiles, the last tile lies over the right corner.
    draw(0, 'l');
    draw(Width() - PictureSize(name('r')).width, 'r');
    for (int x = kTile; x < Width() - kTile; x += kTile)
        draw(x, 'm');
}

void UIChatRoomTitle::OnDraw()
{
    ClearDC();
    DrawRow("u", false);
    DrawRow("d", true);
    const Size tail = PictureSize("sysbox_arr_l.bmp");
    DrawPicture({Width() / 2 - tail.width / 2, Height() - tail.height}, "sysbox_arr_l.bmp");
    DrawPicture({3, 3}, m_room.type == kPrivateRoom ? "chat_close.bmp" : "chat_open.bmp", Blit::Keyed);
}

void UIChatRoomTitle::OnLBtnDblClk(Point)
{
    if (m_room.type == kPrivateRoom)
        WindowMgr().MakeAndSend(WindowId::Password, WindowMsg::SetRoomId, m_room.roomId);
    else if (m_room.type != kNoticeRoom)
        SendToGame(GameMsg::JoinChatRoom, m_room.roomId);
}

MsgArg UIChatRoomTitle::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetChatRoomInfo) {
        m_room = args[0].Record<CHAT_ROOM_INFO>();
        const std::string count = fmt::format(" ({}/{})", m_room.userCount, m_room.userLimit);
        SetTitle(m_room.type == kNoticeRoom ? m_room.title : m_room.title + count, args[1].Int());
    }
    return UISignboard::OnMsg(sender, msg, args);
}
