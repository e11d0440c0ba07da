// A market stall for the player: goods in a cart, a vending shop to set up with them, and a first customer.
#include "sample/server/MapServer.h"

#include <ctime>

namespace sample {
namespace {

struct Goods {
    int index;
    int itemId;
    int type;
    int count;
};

constexpr Goods kCartGoods[] = {{2, 501, 0, 40}, {3, 512, 0, 12}, {4, 901, 3, 25}};
constexpr int kVendingSlots = 3;
constexpr int kCartCapacity = 100;
constexpr int kCartMostWeight = 8000;
constexpr uint32_t kFirstCustomer = 2'000'900;

constexpr size_t kTitleWidth = 80;
constexpr size_t kOfferedSize = 8;
constexpr size_t kOfferedFrom = 85;
constexpr size_t kListedSize = 22;
constexpr size_t kListedFrom = 8;

const Goods* FindGoods(int index)
{
    for (const Goods& goods : kCartGoods) {
        if (goods.index == index)
            return &goods;
    }
    return nullptr;
}

// The shop opens with what was offered of the cart, and somebody buys one piece of the first row at once.
void OpenShop(Visitor& player, ByteView request)
{
    if (request.Size() < kOfferedFrom || request.U8(kOfferedFrom - 1) != 1)
        return;
    const size_t rows = (request.Size() - kOfferedFrom) / kOfferedSize;
    Reply list = Reply::Variable(0x0136, kListedFrom + kListedSize * rows).U32(4, player.m_account->id);
    for (size_t row = 0; row < rows; ++row) {
        const size_t from = kOfferedFrom + kOfferedSize * row;
        const Goods* goods = FindGoods(request.U16(from));
        const size_t at = kListedFrom + kListedSize * row;
        list.U32(at, request.U32(from + 4)).U16(at + 4, request.U16(from)).U16(at + 6, request.U16(from + 2));
        list.U8(at + 8, goods ? goods->type : 0).U16(at + 9, goods ? goods->itemId : 0).U8(at + 11, 1);
    }
    player.Send(list);
    if (rows == 0)
        return;
    Reply sale(0x09e5, 18);
    sale.U16(2, request.U16(kOfferedFrom)).U16(4, 1).U32(6, kFirstCustomer);
    player.Send(sale.U32(10, static_cast<uint32_t>(std::time(nullptr))).U32(14, request.U32(kOfferedFrom + 4)));
}

const Answers kAnswers{Stage::Map, {{0x01b2, OpenShop}}};

} // namespace

void OpenStall(Visitor& player)
{
    constexpr size_t kRecordSize = 10;
    int count = 0;
    Reply cart = Reply::Variable(0x0123, 4 + kRecordSize * std::size(kCartGoods));
    size_t at = 4;
    for (const Goods& goods : kCartGoods) {
        cart.U16(at, goods.index)
            .U16(at + 2, goods.itemId)
            .U8(at + 4, goods.type)
            .U8(at + 5, 1)
            .U16(at + 6, goods.count);
        count += goods.count;
        at += kRecordSize;
    }
    player.Send(Reply(0x0121, 14)
                    .U16(2, std::size(kCartGoods))
                    .U16(4, kCartCapacity)
                    .U32(6, count * 10)
                    .U32(10, kCartMostWeight * 10));
    player.Send(cart);
    player.Send(Reply(0x012d, 4).U16(2, kVendingSlots));
}

} // namespace sample
