// The search of the town's vending shops: every shop sells a little of whatever is asked for, more than one page of it.
#include "sample/server/MapServer.h"

#include "sample/server/Accounts.h"

#include <algorithm>

namespace sample {
namespace {

// Find fills the visitor's Search with invented offers, and paging, stall lists and purchases all
// work on that one result until the next Find replaces it. Buying lowers the counts in it, so an
// offer that is sold out is missing when the stall is listed again. The number of searches left
// also lives there and goes down with each Find.
constexpr int kSearches = 5;
constexpr size_t kPageSize = 10;
constexpr size_t kRecordSize = 106;
constexpr size_t kShopNameWidth = 80;
constexpr uint32_t kFirstShopId = 5'100;
constexpr uint32_t kFirstSellerId = 2'001'000;
constexpr std::string_view kShops[] = {"Brin's Barrow", "Under the Arch", "Well Corner", "Tarn Goods"};

struct Offer {
    uint32_t shopId;
    uint32_t sellerId;
    std::string_view shop;
    int itemId;
    int price;
    int count;
};

struct Search {
    int left = kSearches;
    std::vector<Offer> found;
    // How many of the found offers have gone out in pages; it is also where the next page starts.
    size_t sent = 0;
};

// The next page of what was found; the first page of a search says so.
void SendPage(Visitor& player, Search& search)
{
    const bool isFirst = search.sent == 0;
    // One item without price limits gives 12 offers, so the pages hold 10 and 2. A search that
    // finds nothing still sends a first page, with no records.
    const size_t count = std::min(kPageSize, search.found.size() - search.sent);
    Reply page = Reply::Variable(0x0836, 7 + kRecordSize * count);
    page.U8(4, isFirst).U8(5, search.sent + count < search.found.size()).U8(6, search.left);
    for (size_t i = 0; i < count; ++i) {
        const Offer& offer = search.found[search.sent + i];
        const size_t at = 7 + kRecordSize * i;
        page.U32(at, offer.shopId).U32(at + 4, offer.sellerId).Text(at + 8, kShopNameWidth, offer.shop);
        page.U16(at + 88, offer.itemId).U32(at + 91, offer.price).U16(at + 95, offer.count);
    }
    search.sent += count;
    player.Send(page);
}

void Find(Visitor& player, ByteView request)
{
    constexpr int kOffersPerItem = 3;
    constexpr uint8_t kNoSearchesLeft = 3;
    Search& search = player.State<Search>();
    if (search.left == 0)
        return player.Send(Reply(0x0837, 3).U8(2, kNoSearchesLeft));
    --search.left;
    // The old result goes before the new one is built, which ends the life of every Offer pointer
    // taken from it.
    search.found.clear();
    search.sent = 0;
    const int highest = static_cast<int>(request.U32(5));
    const int lowest = static_cast<int>(request.U32(9));
    for (size_t item = 0; item < request.U8(13); ++item) {
        const int itemId = request.U16(15 + 2 * item);
        // Twelve offers an item, dealt to the four shops in turn: shop 0 gets n = 0, 4 and 8, at
        // prices 50, 150 and 250 with counts 1, 5 and 9.
        for (int n = 0; n < kOffersPerItem * static_cast<int>(std::size(kShops)); ++n) {
            const int price = 50 + 25 * n;
            // A highest price of 0 means no upper limit. With limits 100 and 200, n = 2 to 6 pass,
            // which is five offers.
            if (price < lowest || (highest != 0 && price > highest))
                continue;
            const auto shop = static_cast<uint32_t>(n % static_cast<int>(std::size(kShops)));
            search.found.push_back({kFirstShopId + shop, kFirstSellerId + shop, kShops[shop], itemId, price, 1 + n});
        }
    }
    SendPage(player, search);
}

void FindMore(Visitor& player, ByteView)
{
    Search& search = player.State<Search>();
    // Silent once everything has been sent, and also before the first search, when both numbers
    // are 0.
    if (search.sent < search.found.size())
        SendPage(player, search);
}

// What a stall of the last search was found to sell, by its index there less one.
std::vector<Offer*> StallGoods(Visitor& player, uint32_t sellerId, uint32_t shopId)
{
    std::vector<Offer*> goods;
    for (Offer& offer : player.State<Search>().found) {
        // Both ids must match. The pointers lead into the search result, so a purchase made
        // through them changes the stock itself.
        if (offer.shopId == shopId && offer.sellerId == sellerId && offer.count > 0)
            goods.push_back(&offer);
    }
    return goods;
}

void OpenFoundStall(Visitor& player, ByteView request)
{
    constexpr size_t kGoodsFrom = 12, kGoodsSize = 22;
    const uint32_t sellerId = request.U32(2), shopId = request.U32(6);
    const std::vector<Offer*> goods = StallGoods(player, sellerId, shopId);
    if (goods.empty())
        return;
    Reply list = Reply::Variable(0x0800, kGoodsFrom + kGoodsSize * goods.size()).U32(4, sellerId).U32(8, shopId);
    for (size_t row = 0; row < goods.size(); ++row) {
        const size_t at = kGoodsFrom + kGoodsSize * row;
        // The row number sent, from 1, is the index that an order gives back.
        list.U32(at, goods[row]->price).U16(at + 4, goods[row]->count).U16(at + 6, row + 1);
        list.U16(at + 9, goods[row]->itemId).U8(at + 11, 1);
    }
    player.Send(list);
}

// Each row of the order is paid on its own; what the stall cannot sell or the player cannot pay is refused.
void BuyFromStall(Visitor& player, ByteView order)
{
    constexpr size_t kOrderFrom = 12, kOrderSize = 4;
    constexpr int kTooPoor = 1, kTooFew = 4;
    // The list of a stall numbers its goods from 1, so it must not change while the player buys.
    const std::vector<Offer*> goods = StallGoods(player, order.U32(4), order.U32(8));
    Character& who = *player.m_character;
    // A last row of fewer than four bytes is not read.
    for (size_t at = kOrderFrom; at + kOrderSize <= order.Size(); at += kOrderSize) {
        const int count = order.U16(at), index = order.U16(at + 2);
        // Such a row is skipped without a refusal; the check also keeps index - 1 inside the
        // goods.
        if (index < 1 || static_cast<size_t>(index) > goods.size() || count < 1)
            continue;
        Offer& offer = *goods[index - 1];
        // The stock is checked first, so the product is worked out for at most the offered count:
        // 12 * 325 = 3900 at the highest.
        const int refusal = count > offer.count ? kTooFew : count * offer.price > who.money ? kTooPoor : 0;
        if (refusal != 0) {
            player.Send(Reply(0x0135, 7).U16(2, index).U16(4, count).U8(6, refusal));
            continue;
        }
        // Money and stock go down at once, so later rows of the same order are checked against
        // what is left.
        who.money -= count * offer.price;
        offer.count -= count;
        PutInBag(player, BagRowFor(player, offer.itemId), {offer.itemId, 0, count});
        Report(player, "buys item " + std::to_string(offer.itemId) + " at a stall");
    }
    // Sent once after all rows, even if none was bought.
    SendStatus(player);
}

const Answers kAnswers{Stage::Map,
                       {{0x0819, Find}, {0x0835, FindMore}, {0x0838, OpenFoundStall}, {0x0801, BuyFromStall}}};

} // namespace

// Opening the search tells the player how many searches are left and does not use one up.
void OpenStallSearch(Visitor& player)
{
    constexpr int kVendingShops = 0;
    player.Send(Reply(0x083a, 5).U16(2, kVendingShops).U8(4, player.State<Search>().left));
}

} // namespace sample
