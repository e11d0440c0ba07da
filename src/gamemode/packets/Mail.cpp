// The post and the auction house.
#include "gamemode/packets/ItemRecords.h"
#include "gamemode/packets/SocialAnswers.h"
#include "ui/framework/ButtonId.h"
#include "ui/game/UIAuctionWnds.h"
#include "ui/game/UIMailWnds.h"

namespace {

constexpr size_t kTitleSize = 40;
// The order gives the values the server sends: 0 opens and 1 closes. Both the mail and the auction
// window packets are compared with them.
enum WindowOrder { kOpen, kClose };

// A mail box opened only to write a letter shows no list, and is left alone.
void RefreshMailList()
{
    auto* mailbox = WindowMgr().GetWindow<UIMailListWnd>(WindowId::MailList);
    if (mailbox && mailbox->IsWriteOnly())
        return;
    // An open mailbox is led back from whatever page it shows to its list before the refresh.
    if (mailbox)
        mailbox->ReturnToList();
    SendToWindow(WindowId::MailList, WindowMsg::Refresh);
}

// Letters and auctions agree from the identified flag on.
ITEM_INFO ReadPostedItem(int id, int type, int count, const ByteView& details)
{
    // The offsets count from the start of details, where the identified flag lies. Id, type and
    // count stand elsewhere in the two packets, so the callers read them and they are filled in
    // afterwards.
    ITEM_INFO item = ReadItem(details, {.identified = 0, .damaged = 1, .refine = 2, .slots = 3});
    item.SetItemId(id);
    // The item lies in a letter or a lot, not in the inventory, so it gets no index there.
    item.m_itemIndex = 0;
    item.m_itemType = type;
    item.m_count = count;
    return item;
}

void Zc_MailWindow(CGameMode& mode, const PacketView& packet)
{
    if (packet.U32(2) == kOpen) {
        mode.SendMsg(GameMsg::RequestMailList);
        WindowMgr().MakeWindow(WindowId::MailList);
    } else if (packet.U32(2) == kClose) {
        WindowMgr().DeleteWindow(WindowId::MailList);
    }
}

void Zc_NewMail(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgNewMail = 1101;
    // Id 0 stands for no letter, and nothing is announced.
    if (packet.U32(2) == 0)
        return;
    // The title takes 40 bytes from 6 on, so the sender starts at 46. The false marks the letter
    // as unread.
    Session().m_mail.newest = {packet.U32(2), packet.Text(6, kTitleSize), false, packet.Text(46, kNameSize)};
    PrintChatMsg(kMsgNewMail, Bgr{0x4FC6FE});
    // The packet describes one letter only, so the whole list is asked for again.
    mode.SendMsg(GameMsg::RequestMailList);
}

void Zc_MailList(CGameMode&, const PacketView& packet)
{
    std::vector<MAIL_LIST_ENTRY>& list = Session().m_mail.list;
    list.clear();
    // The list is already emptied at this point, so a closed window leaves it empty. A packet of 8
    // bytes is a bare header; if it still claims letters, it is dropped. A count of 0 goes on and
    // refreshes the window with an empty list.
    if (!WindowMgr().IsOpen(WindowId::MailList) || (packet.U32(4) != 0 && packet.Size() == 8))
        return;
    // A record has 73 bytes: id at 0, title at 4, read flag at 44, sender at 45 and time at 69.
    for (const ByteView& mail : CountedRecords(packet, 8, 73, packet.I32(4)))
        list.push_back(
            {mail.U32(0), mail.Text(4, kTitleSize), mail.U8(44) != 0, mail.Text(45, kNameSize), mail.U32(69)});
    RefreshMailList();
}

void Zc_MailRead(CGameMode&, const PacketView& packet)
{
    constexpr size_t kLongestText = 599;
    MailState& mail = Session().m_mail;
    // The item is spread over the packet: its count at 80, id at 84, type at 86 and the details
    // from 88 on. The text of the letter starts at 99.
    mail.opened = {.id = packet.U32(4),
                   .title = packet.Text(8, kTitleSize),
                   .sender = packet.Text(48, kNameSize),
                   .time = packet.U32(72),
                   .money = packet.U32(76),
                   .item = ReadPostedItem(packet.U16(84), packet.U16(86), packet.I32(80), packet.Sub(88))};
    // An empty title is replaced by blanks, so that the opened letter always has one.
    if (mail.opened.title.empty())
        mail.opened.title = "     ";
    const std::string text = packet.Text(99, kLongestText);
    WindowMgr().MakeAndSend(WindowId::MailView, WindowMsg::ShowLetter, text.size(), text);
    // The letter is marked as read in the local list, without asking the server for a new one. A
    // letter that is not listed is passed over.
    if (const auto listed = std::ranges::find(mail.list, packet.U32(4), &MAIL_LIST_ENTRY::id);
        listed != mail.list.end())
        listed->isRead = true;
    RefreshMailList();
}

void Zc_MailGetItemAck(CGameMode&, const PacketView& packet)
{
    constexpr int kTaken = 0, kTooHeavy = 2;
    constexpr ResultLine kResults[] = {{kTaken, 1029, kChatWhite}, {1, 1030}, {kTooHeavy, 1127}};
    TellResult(kResults, packet.U8(2));
    // A taken item refreshes the letter, and one that is too heavy sends it the Cancel command.
    // Code 1 is just told.
    if (packet.U8(2) == kTaken)
        SendToWindow(WindowId::MailView, WindowMsg::RefreshItems);
    else if (packet.U8(2) == kTooHeavy)
        SendToWindow(WindowId::MailView, WindowMsg::Command, ButtonId::Cancel);
}

void Zc_MailAttachAck(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgCannotAttach = 1126;
    CSession& session = Session();
    const int index = packet.U16(2), result = packet.U8(4);
    // Index 0 stands for money, and attachCount serves both cases. With a count of 500, index 7
    // takes 500 pieces of that item out of the inventory, while index 0 takes 500 off the money.
    if (result == 0 && index != 0) {
        session.RemoveInventoryItem(index, session.m_mail.attachCount);
    } else if (result == 0) {
        // The difference is taken in 64 bits, so it cannot wrap before Saturate brings it back
        // into range.
        session.m_status.money = Saturate(int64_t{session.m_status.money} - session.m_mail.attachCount);
        session.RefreshAllWindows();
    } else if (result == 1) {
        // On a refusal nothing was taken from the session, so it is enough to detach the item in
        // the window.
        ShowAndPrintChatMsg(kMsgCannotAttach, kChatRed);
        SendToWindow(WindowId::MailList, WindowMsg::DetachMailItem);
    }
}

void Zc_MailSendAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, 1031, kChatWhite}, {1, 1032}};
    // Both flags are cleared whatever the result, so that a failed sending does not leave them
    // pending.
    Session().m_mail.sendPending = Session().m_auction.registrationPending = false;
    TellResult(kResults, packet.U8(2));
    if (packet.U8(2) == 0) {
        SendToWindow(WindowId::MailList, WindowMsg::Refresh);
        WindowMgr().DeleteWindow(WindowId::MailView);
    } else if (auto* mailbox = WindowMgr().GetWindow<UIMailListWnd>(WindowId::MailList); mailbox && packet.U8(2) == 1) {
        mailbox->ClearWriteForm(false);
    }
}

// Says how it went, and closes a letter that is gone.
bool TellLetterGone(const PacketView& packet, int doneMessage, int failedMessage)
{
    // 0 at byte 6 means success. The answer is returned because the callers differ in how they
    // bring the list up to date.
    const bool isGone = packet.U16(6) == 0;
    PrintChatMsg(isGone ? doneMessage : failedMessage, isGone ? kChatWhite : kChatRed);
    if (isGone)
        WindowMgr().DeleteWindow(WindowId::MailView);
    return isGone;
}

void Zc_MailReturnAck(CGameMode& mode, const PacketView& packet)
{
    // A returned letter makes the client ask for the list again, whereas Zc_MailDeleteAck takes
    // the entry out of the local list itself.
    if (TellLetterGone(packet, 1176, 1177))
        mode.SendMsg(GameMsg::RequestMailList);
}

void Zc_MailDeleteAck(CGameMode&, const PacketView& packet)
{
    if (!TellLetterGone(packet, 1038, 1039))
        return;
    std::vector<MAIL_LIST_ENTRY>& list = Session().m_mail.list;
    // The letter may be missing from the list, and erasing at end() is not allowed.
    if (const auto deleted = std::ranges::find(list, packet.U32(2), &MAIL_LIST_ENTRY::id); deleted != list.end())
        list.erase(deleted);
    RefreshMailList();
}

void Zc_AuctionWindow(CGameMode& mode, const PacketView& packet)
{
    if (packet.U32(2) == kOpen) {
        // Opening starts with a search of kind 0 for nothing in particular. The arguments stand in
        // the same order as in Zc_AuctionResult.
        mode.SendMsg(GameMsg::AuctionSearch, 0, 0, 1);
        WindowMgr().MakeWindow(WindowId::Auction);
    } else if (packet.U32(2) == kClose) {
        WindowMgr().DeleteWindow(WindowId::Auction);
    }
}

void Zc_AuctionList(CGameMode&, const PacketView& packet)
{
    std::vector<AUCTION_ITEM>& list = Session().m_auction.list;
    list.clear();
    // As with the mail list, a bare header that still claims lots is dropped, here before the
    // window is told of any results.
    if (packet.U32(8) != 0 && packet.Size() == 12)
        return;
    // A lot has 83 bytes. The item's details run from 36 to 46, between its count and the price at
    // 47.
    for (const ByteView& lot : CountedRecords(packet, 12, 83, packet.I32(8))) {
        list.push_back({.id = lot.U32(0),
                        .seller = lot.Text(4, kNameSize),
                        .item = ReadPostedItem(lot.U16(28), lot.I32(30), lot.I16(34), lot.Sub(36)),
                        .price = lot.U32(47),
                        .buyNowPrice = lot.U32(51),
                        .buyer = lot.Text(55, kNameSize),
                        .endTime = lot.U32(79)});
    }
    SendToWindow(WindowId::Auction, WindowMsg::AuctionResults, true, packet.U32(4));
}

void Zc_AuctionResult(CGameMode& mode, const PacketView& packet)
{
    constexpr int kWon = 6, kByName = 4;
    constexpr ResultLine kResults[] = {{0, 1034}, {1, 1035, kChatWhite},    {2, 1036}, {3, 1037}, {4, 1103},
                                       {5, 1111}, {kWon, 1088, kChatWhite}, {7, 1089}, {8, 1090}, {9, 1104}};
    AuctionState& auction = Session().m_auction;
    auction.registrationPending = false;
    TellResult(kResults, packet.U8(2));
    if (packet.U8(2) == kWon) {
        // A search by name is repeated with its text, the other kinds with their number. Wrapping
        // both in MsgArg gives the two branches one type.
        const MsgArg sought = auction.searchKind == kByName ? MsgArg(auction.searchText) : MsgArg(auction.searchNumber);
        // After a purchase the last search is sent again, so that the list comes fresh from the
        // server.
        mode.SendMsg(GameMsg::AuctionSearch, auction.searchKind, sought, 1);
    }
    SendToWindow(WindowId::Auction, WindowMsg::Refresh);
}

void Zc_AuctionBidAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, 1096, kChatWhite}, {1, 1097}, {2, 1098}};
    // A bid changes nothing in the session here; the answer is only told.
    TellResult(kResults, packet.I16(2));
}

void Zc_AuctionItemAck(CGameMode&, const PacketView& packet)
{
    const int index = packet.U16(2), result = packet.U8(4);
    // A single piece leaves the inventory, and only if the index is still there.
    if (result == 0 && index != 0 && Session().IsInInventory(index))
        Session().RemoveInventoryItem(index, 1);
    // From here on only the refusal, 1, is handled: the item chosen for registration is cleared if
    // the window is open.
    if (result != 1)
        return;
    if (auto* auction = WindowMgr().GetWindow<UIAuctionWnd>(WindowId::Auction))
        auction->ClearRegisterItem();
    SendToWindow(WindowId::Auction, WindowMsg::Refresh);
}

const PacketHandlers kHandlers{
    {0x0260, Zc_MailWindow},     {0x024a, Zc_NewMail},        {0x0240, Zc_MailList},    {0x0242, Zc_MailRead},
    {0x0245, Zc_MailGetItemAck}, {0x0255, Zc_MailAttachAck},  {0x0249, Zc_MailSendAck}, {0x0274, Zc_MailReturnAck},
    {0x0257, Zc_MailDeleteAck},  {0x025f, Zc_AuctionWindow},  {0x0252, Zc_AuctionList}, {0x0250, Zc_AuctionResult},
    {0x025d, Zc_AuctionBidAck},  {0x0256, Zc_AuctionItemAck},
};

} // namespace
