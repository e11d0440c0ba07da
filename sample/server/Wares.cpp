// The guide's wares: a few goods to buy for money, and the player's tonics that she takes back.
#include "sample/server/MapServer.h"

#include "base/Numeric.h"
#include "sample/server/Accounts.h"

#include <algorithm>

namespace sample {
namespace {

struct Ware {
    int itemId;
    int type;
    int price;
    int index; // where a bought piece lies in the inventory
};

constexpr int kTonic = 501;
constexpr Ware kWares[] = {{kTonic, 0, 50, kTonicIndex}, {512, 0, 15, 61}, {1101, 5, 400, 62}};
constexpr int kTonicResale = 25;

constexpr size_t kWareSize = 11;
constexpr size_t kOrderSize = 4;
constexpr size_t kOrderFrom = 4;
constexpr int kMoneyValue = 20;
constexpr int kDone = 0;
constexpr int kTooPoor = 1;

const Ware* FindWare(int itemId)
{
    return FindRow(kWares, &Ware::itemId, itemId);
}

void SendMoney(Visitor& player)
{
    player.Send(Reply(0x00b1, 8).U16(2, kMoneyValue).U32(4, player.m_character->money));
}

void ListWares(Visitor& player)
{
    // Three wares make 4 + 3 * 11 = 37 bytes. Each row carries the price twice, as she gives no
    // discount.
    Reply list = Reply::Variable(0x00c6, 4 + kWareSize * std::size(kWares));
    size_t at = 4;
    for (const Ware& ware : kWares) {
        list.U32(at, ware.price).U32(at + 4, ware.price).U8(at + 8, ware.type).U16(at + 9, ware.itemId);
        at += kWareSize;
    }
    player.Send(list);
}

// The client shows only what its inventory holds.
void ListWhatSheBuys(Visitor& player)
{
    player.Send(Reply::Variable(0x00c7, 14).U16(4, kTonicIndex).U32(6, kTonicResale).U32(10, kTonicResale));
}

void OfferDeal(Visitor& player, ByteView request)
{
    constexpr int kBuying = 0;
    if (request.U32(2) != kGuideId)
        return;
    // Zero asks for her goods; any other value gets the list of what she buys.
    if (request.U8(6) == kBuying)
        ListWares(player);
    else
        ListWhatSheBuys(player);
}

// The player's order of goods, paid at once.
void AnswerPurchase(Visitor& player, ByteView order)
{
    // The whole order is priced before a single piece is handed over, so it succeeds or fails as
    // one. Two tonics and one item 1101 cost 2 * 50 + 400 = 500. An item she doesn't sell adds
    // nothing here and is skipped again below.
    int cost = 0;
    // A row is a count and then an item id, two bytes each; a cut-off row at the end is ignored.
    for (size_t at = kOrderFrom; at + kOrderSize <= order.Size(); at += kOrderSize) {
        const Ware* ware = FindWare(order.U16(at + 2));
        cost += ware ? ware->price * order.U16(at) : 0;
    }
    Character& who = *player.m_character;
    // Having exactly the cost is enough. A refusal leaves money and bag untouched.
    if (cost > who.money) {
        player.Send(Reply(0x00ca, 3).U8(2, kTooPoor));
        return;
    }
    who.money -= cost;
    for (size_t at = kOrderFrom; at + kOrderSize <= order.Size(); at += kOrderSize) {
        if (const Ware* ware = FindWare(order.U16(at + 2))) {
            PutInBag(player, ware->index, {ware->itemId, ware->type, order.U16(at)});
            Report(player, "buys item " + std::to_string(ware->itemId));
        }
    }
    SendMoney(player);
    player.Send(Reply(0x00ca, 3).U8(2, kDone));
}

void AnswerSale(Visitor& player, ByteView order)
{
    for (size_t at = kOrderFrom; at + kOrderSize <= order.Size(); at += kOrderSize) {
        // The stock is read anew for every row, so repeated rows can't sell more than there is:
        // with 5 tonics, two rows of 3 sell 3 and then 2. Rows here hold the inventory index first
        // and the count after it.
        const int sold = std::min<int>(order.U16(at + 2), Tonics(player));
        if (order.U16(at) != kTonicIndex || sold == 0)
            continue;
        Tonics(player) -= sold;
        player.m_character->money += kTonicResale * sold;
        player.Send(Reply(0x07fa, 8).U16(4, kTonicIndex).U16(6, sold));
    }
    // These replies go out even when no row sold anything, so the client always gets its answer.
    SendWeight(player);
    SendMoney(player);
    player.Send(Reply(0x00cb, 3).U8(2, kDone));
}

const Answers kAnswers{Stage::Map, {{0x00c5, OfferDeal}, {0x00c8, AnswerPurchase}, {0x00c9, AnswerSale}}};

} // namespace

void OpenWares(Visitor& player)
{
    player.Send(Reply(0x00c4, 6).U32(2, kGuideId));
}

} // namespace sample
