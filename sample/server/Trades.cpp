// A trade with Brin, the trader whom the guide finds: he offers two apples, locks his side as soon as the player
// locks, and takes whatever the player puts in.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr int kAccept = 3;
constexpr int kApple = 512;
constexpr int kApples = 2;
constexpr int kItemType = 0;

struct Trade {
    bool isOpen = false;
    bool isLocked = false;
    std::map<int, int> items; // counts by inventory index
    int money = 0;
};

Trade& TradeOf(Visitor& player)
{
    return player.State<Trade>();
}

void Respond(Visitor& player, ByteView request)
{
    Trade& trade = TradeOf(player);
    if (request.U8(2) != kAccept || trade.isOpen)
        return;
    trade = {.isOpen = true};
    player.Send(Reply(0x00e7, 3).U8(2, kAccept));
    player.Send(Reply(0x080f, 20).U16(2, kApple).U8(4, kItemType).U32(5, kApples).U8(9, 1));
    Report(player, "trades with Brin");
}

void Add(Visitor& player, ByteView request)
{
    constexpr int kAdded = 0, kRefused = 1;
    Trade& trade = TradeOf(player);
    if (!trade.isOpen || trade.isLocked)
        return;
    const int index = request.U16(2);
    const int64_t count = request.U32(4);
    Character& who = *player.m_character;
    // The money comes as all that the player offers, a stack as the pieces added to it.
    bool fits = false;
    if (index == 0) // nothing typed sends 0, which is no refusal
        fits = count <= who.money;
    else
        fits = count > 0 && !WornLocation(who, index) && trade.items[index] + count <= InBag(player, index).count;
    if (fits && index == 0)
        trade.money = static_cast<int>(count);
    else if (fits)
        trade.items[index] += static_cast<int>(count);
    player.Send(Reply(0x00ea, 5).U16(2, index).U8(4, fits ? kAdded : kRefused));
}

void Lock(Visitor& player, ByteView)
{
    constexpr int kPlayerSide = 0, kPartnerSide = 1;
    Trade& trade = TradeOf(player);
    if (!trade.isOpen || std::exchange(trade.isLocked, true))
        return;
    player.Send(Reply(0x00ec, 3).U8(2, kPlayerSide));
    player.Send(Reply(0x00ec, 3).U8(2, kPartnerSide));
}

void Cancel(Visitor& player, ByteView)
{
    if (!std::exchange(TradeOf(player), {}).isOpen)
        return;
    player.Send(Reply(0x00ee, 2));
    SendStatus(player); // the client took the money offered off its purse
    Report(player, "cancels the trade");
}

void Commit(Visitor& player, ByteView)
{
    constexpr int kDone = 0;
    Trade& trade = TradeOf(player);
    if (!trade.isOpen || !trade.isLocked)
        return;
    const Trade done = std::exchange(trade, {});
    for (const auto& [index, count] : done.items)
        TakeFromBag(player, index, count, false);
    player.m_character->money -= done.money;
    PutInBag(player, BagRowFor(player, kApple), {.itemId = kApple, .type = kItemType, .count = kApples});
    player.Send(Reply(0x00f0, 3).U8(2, kDone));
    player.Send(Reply(0x00f1, 2));
    SendStatus(player);
    Report(player, "completes the trade");
}

const Answers kAnswers{Stage::Map,
                       {{0x00e6, Respond}, {0x00e8, Add}, {0x00eb, Lock}, {0x00ed, Cancel}, {0x00ef, Commit}}};

} // namespace
} // namespace sample
