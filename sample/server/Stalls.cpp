// A market stall for the player: goods in a cart, moved to and from the bag and the storage, a vending shop to set up
// with them, and a first customer.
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
constexpr int kFromCartFrom = 200; // the bag's index of what was taken out of cart slot n is this + n

struct Cart {
    bool isLoaded = false;
    Stacks stacks; // by cart index
};

Stacks& CartOf(Visitor& player)
{
    Cart& cart = player.m_character->State<Cart>();
    if (!std::exchange(cart.isLoaded, true)) {
        for (const Goods& goods : kCartGoods)
            cart.stacks[goods.index] = {goods.itemId, goods.type, goods.count};
    }
    return cart.stacks;
}

void SendCartTotals(Visitor& player)
{
    const Stacks& cart = CartOf(player);
    int weight = 0;
    for (const auto& [index, stack] : cart)
        weight += stack.count * FactsOf(stack.itemId).weight;
    player.Send(
        Reply(0x0121, 14).U16(2, cart.size()).U16(4, kCartCapacity).U32(6, weight).U32(10, kCartMostWeight * 10));
}

Stack TakeFromCart(Visitor& player, int index, int count)
{
    const Stack taken = TakeStack(CartOf(player), index, count);
    if (taken.count < 1)
        return {};
    player.Send(Reply(0x0125, 8).U16(2, index).U32(4, taken.count));
    SendCartTotals(player);
    return taken;
}

// Into the slot that holds the item already, or a new one.
void PutInCart(Visitor& player, const Stack& stack)
{
    if (stack.count < 1)
        return;
    Stacks& cart = CartOf(player);
    const int index = RowFor(cart, stack.itemId);
    AddStack(cart, index, stack);
    player.Send(Reply(0x01c5, 22).U16(2, index).U32(4, stack.count).U16(8, stack.itemId).U8(10, stack.type).U8(11, 1));
    SendCartTotals(player);
}

void CartFromBag(Visitor& player, ByteView request)
{
    PutInCart(player, TakeFromBag(player, request.U16(2), static_cast<int>(request.U32(4))));
}

void CartToBag(Visitor& player, ByteView request)
{
    const int index = request.U16(2);
    PutInBag(player, kFromCartFrom + index, TakeFromCart(player, index, static_cast<int>(request.U32(4))));
}

void CartFromStorage(Visitor& player, ByteView request)
{
    PutInCart(player, TakeFromStorage(player, request.U16(2), static_cast<int>(request.U32(4))));
}

void CartToStorage(Visitor& player, ByteView request)
{
    PutInStorage(player, TakeFromCart(player, request.U16(2), static_cast<int>(request.U32(4))));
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
        const auto goods = CartOf(player).find(request.U16(from));
        const Stack stack = goods != CartOf(player).end() ? goods->second : Stack{};
        const size_t at = kListedFrom + kListedSize * row;
        list.U32(at, request.U32(from + 4)).U16(at + 4, request.U16(from)).U16(at + 6, request.U16(from + 2));
        list.U8(at + 8, stack.type).U16(at + 9, stack.itemId).U8(at + 11, 1);
    }
    player.Send(list);
    if (rows == 0)
        return;
    Reply sale(0x09e5, 18);
    sale.U16(2, request.U16(kOfferedFrom)).U16(4, 1).U32(6, kFirstCustomer);
    player.Send(sale.U32(10, static_cast<uint32_t>(std::time(nullptr))).U32(14, request.U32(kOfferedFrom + 4)));
}

// Every map of the sample world lets a cart be pulled.
void AllowCarts(Visitor& player)
{
    constexpr int kOrdinaryMap = 0;
    constexpr uint32_t kCartsAllowed = 1u << 9;
    player.Send(Reply(0x099b, 8).U16(2, kOrdinaryMap).U32(4, kCartsAllowed));
}

const Hook kCartsAllowed{Event::MapLoaded, AllowCarts};
const Answers kAnswers{Stage::Map,
                       {{0x01b2, OpenShop},
                        {0x0126, CartFromBag},
                        {0x0127, CartToBag},
                        {0x0128, CartFromStorage},
                        {0x0129, CartToStorage}}};

} // namespace

void OpenStall(Visitor& player)
{
    constexpr size_t kRecordSize = 10;
    const Stacks& stacks = CartOf(player);
    Reply cart = Reply::Variable(0x0123, 4 + kRecordSize * stacks.size());
    size_t at = 4;
    for (const auto& [index, stack] : stacks) {
        cart.U16(at, index).U16(at + 2, stack.itemId).U8(at + 4, stack.type).U8(at + 5, 1).U16(at + 6, stack.count);
        at += kRecordSize;
    }
    constexpr int kHitchedCart = 673, kPlainCart = 1;
    player.Send(Reply(0x043f, 25).U16(2, kHitchedCart).U32(4, player.m_account->id).U8(8, 1).U32(13, kPlainCart));
    SendCartTotals(player);
    player.Send(cart);
    player.Send(Reply(0x012d, 4).U16(2, kVendingSlots));
}

} // namespace sample
