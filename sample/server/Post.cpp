// The post, the auction house and the cash shop: enough of each that their windows can be clicked through.
#include "sample/server/MapServer.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Answers the windows of the post, the auctions and the cash shop from small made-up stocks. The
// mailbox lies with the character and is filled on first use, so letters read or deleted stay that
// way; the wallet lies with the connection and starts anew with each. The auctions keep nothing:
// their lots are written out afresh for each request. Records are laid out by hand, so a record's
// size and the offsets within it must change together.
constexpr uint16_t kApple = 512;
constexpr uint16_t kTonic = 501;
constexpr uint16_t kSword = 1101;
constexpr int kShopPrice = 100;

struct Letter {
    uint32_t id = 0;
    std::string title;
    std::string sender;
    std::string text;
    uint32_t money = 0;
    uint16_t item = 0;
    bool isRead = false;
};

// The letter's box wraps at its width, inside words too, so the text breaks its own lines.
constexpr const char* kLetterText = "The wheel turns again.\r\nCome and see it before the harvest.";

// Eight letters, so that the mailbox has a second page.
struct Mailbox {
    std::vector<Letter> letters;
    bool isFilled = false;
};

struct Wallet {
    int cash = 5000;
    int points = 300;
    bool knowsGoods = false; // the goods are sent once a connection
};

// Every access to the letters goes through here, which is what fills the box. The flag, not an
// empty list, decides: a player who has deleted all eight letters does not get them back.
Mailbox& MailOf(Visitor& player)
{
    Mailbox& mailbox = player.m_character->State<Mailbox>();
    if (!std::exchange(mailbox.isFilled, true)) {
        const char* senders[] = {"Brin", "Corin", "Old Maud"};
        // The senders take turns by id % 3, so letter 1 is from Corin, 2 from Old Maud and 3 from
        // Brin. Letter 1 alone carries something, 250 in money and an apple.
        for (uint32_t id = 1; id <= 8; ++id)
            mailbox.letters.push_back({.id = id,
                                       .title = fmt::format("News from the mill, part {}", id),
                                       .sender = senders[id % 3],
                                       .text = kLetterText,
                                       .money = id == 1 ? 250u : 0u,
                                       .item = id == 1 ? kApple : uint16_t{0}});
    }
    return mailbox;
}

// Null when the id is unknown or the letter is deleted. The pointer goes into the vector, so it
// must not be kept past a deletion.
Letter* FindLetter(Visitor& player, uint32_t id)
{
    auto& letters = MailOf(player).letters;
    const auto found = std::ranges::find(letters, id, &Letter::id);
    return found != letters.end() ? &*found : nullptr;
}

void ListLetters(Visitor& player, ByteView)
{
    constexpr size_t kRecord = 73;
    const auto& letters = MailOf(player).letters;
    // A header of 8 bytes and 73 for each letter: all eight make 8 + 584 = 592.
    Reply list = Reply::Variable(0x0240, 8 + kRecord * letters.size()).U32(4, letters.size());
    size_t at = 8;
    for (const Letter& letter : letters) {
        list.U32(at, letter.id).Text(at + 4, 40, letter.title).U8(at + 44, letter.isRead);
        list.Text(at + 45, 24, letter.sender).U32(at + 69, 1'790'000'000 + 3600 * letter.id);
        at += kRecord;
    }
    player.Send(list);
}

void ReadLetter(Visitor& player, ByteView request)
{
    Letter* letter = FindLetter(player, request.U32(2));
    if (!letter)
        return;
    // Kept in the mailbox, so the next list shows the letter as read.
    letter->isRead = true;
    // The text goes whole behind its length byte.
    const std::string text = static_cast<char>(letter->text.size()) + letter->text;
    // The text begins at 99 and one more byte follows it. The 59 characters of kLetterText with
    // their length byte are 60, which makes 99 + 60 + 1 = 160. As the length has a single byte, a
    // text may not exceed 255.
    Reply shown = Reply::Variable(0x0242, 99 + text.size() + 1);
    shown.U32(4, letter->id).Text(8, 40, letter->title).Text(48, 24, letter->sender).U32(72, 0);
    shown.U32(76, letter->money).U32(80, letter->item != 0).U16(84, letter->item).U16(86, 0).U8(88, 1);
    for (size_t i = 0; i < text.size(); ++i)
        shown.U8(99 + i, static_cast<uint8_t>(text[i]));
    player.Send(shown);
}

void TakeAttachment(Visitor& player, ByteView request)
{
    Letter* letter = FindLetter(player, request.U32(2));
    if (!letter)
        return;
    // The money leaves the letter as it is added, so asking twice gives 250 and then 0.
    player.m_character->money += static_cast<int>(std::exchange(letter->money, 0));
    letter->item = 0;
    player.Send(Reply(0x0245, 3).U8(2, 0));
    SendStatus(player);
}

void DeleteLetter(Visitor& player, ByteView request)
{
    std::erase_if(MailOf(player).letters, [&](const Letter& letter) { return letter.id == request.U32(2); });
    player.Send(Reply(0x0257, 8).U32(2, request.U32(2)).U16(6, 0));
}

void Attach(Visitor& player, ByteView request)
{
    player.Send(Reply(0x0255, 5).U16(2, request.U16(2)).U8(4, 0));
}

void SendLetter(Visitor& player, ByteView)
{
    player.Send(Reply(0x0249, 3).U8(2, 0));
}

// Two lots, whatever was asked for.
void ListLots(Visitor& player, ByteView)
{
    constexpr size_t kRecord = 83;
    const struct {
        uint32_t id;
        const char* seller;
        uint16_t item;
        int type;
        uint32_t price;
    } lots[] = {{901, "Brin", kSword, 5, 12'000}, {902, "Old Maud", kTonic, 0, 300}};
    // Two records of 83 bytes after a header of 12 make 178.
    Reply list = Reply::Variable(0x0252, 12 + kRecord * std::size(lots)).U32(4, 1).U32(8, std::size(lots));
    size_t at = 12;
    for (const auto& lot : lots) {
        list.U32(at, lot.id).Text(at + 4, 24, lot.seller).U16(at + 28, lot.item).U32(at + 30, lot.type);
        // The second price is twice the first: the sword stands at 12'000 and 24'000.
        list.U16(at + 34, 1).U8(at + 36, 1).U32(at + 47, lot.price).U32(at + 51, 2 * lot.price);
        list.U32(at + 79, 1'790'000'000);
        at += kRecord;
    }
    player.Send(list);
}

// The same packet as for the two lots, but with the header alone and a count of 0.
void ListNoLots(Visitor& player, ByteView)
{
    player.Send(Reply::Variable(0x0252, 12).U32(4, 0).U32(8, 0));
}

void Bid(Visitor& player, ByteView)
{
    constexpr int kBidPlaced = 1;
    player.Send(Reply(0x0250, 3).U8(2, kBidPlaced));
}

void OpenCashShop(Visitor& player, ByteView)
{
    constexpr uint16_t kGoods[][3] = {{0, kApple, kTonic}, {1, kTonic, 502}, {6, 503, 505}};
    Wallet& wallet = player.State<Wallet>();
    if (!std::exchange(wallet.knowsGoods, true)) {
        // One packet for each tab, with 6 bytes for each of its two items: the item's number in 2
        // and its price in 4. They go out ahead of the balance, which is sent at every opening.
        for (const auto& [tab, first, second] : kGoods) {
            Reply goods = Reply::Variable(0x08ca, 8 + 2 * 6).U16(4, 2).U16(6, tab);
            goods.U16(8, first).U32(10, kShopPrice).U16(14, second).U32(16, kShopPrice);
            player.Send(goods);
        }
    }
    player.Send(Reply(0x0845, 10).U32(2, wallet.cash).U32(6, wallet.points));
}

void BuyCashItems(Visitor& player, ByteView request)
{
    Wallet& wallet = player.State<Wallet>();
    const int points = static_cast<int>(request.U32(6));
    int cost = 0;
    // The entries are 10 bytes apart, and the number of pieces of the first is at 14. Three pieces
    // cost 300; with 100 paid in points, the cash goes from 5000 to 4800 and the points from 300
    // to 200.
    for (size_t entry = 0, count = request.U16(4); entry < count; ++entry)
        cost += kShopPrice * static_cast<int>(request.U32(14 + 10 * entry));
    const bool canPay = points <= wallet.points && cost - points <= wallet.cash;
    if (canPay) {
        wallet.points -= points;
        wallet.cash -= cost - points;
    }
    constexpr int kTooPoor = 9;
    // Sent after a refusal too, with 9 in place of 0 and the balances as they were.
    player.Send(Reply(0x0849, 16).U16(6, canPay ? 0 : kTooPoor).U32(8, wallet.cash).U32(12, wallet.points));
}

const Answers kAnswers{Stage::Map,
                       {
                           {0x023f, ListLetters},
                           {0x0241, ReadLetter},
                           {0x0244, TakeAttachment},
                           {0x0243, DeleteLetter},
                           {0x0247, Attach},
                           {0x0248, SendLetter},
                           {0x0251, ListLots},
                           {0x025c, ListNoLots},
                           {0x024f, Bid},
                           {0x0844, OpenCashShop},
                           {0x0848, BuyCashItems},
                       }};

} // namespace
} // namespace sample
