// item_windows_idle_uploads: what the inventory, the cart, the storage and a category window upload in ten frames in
// which their full lists do not change. shop_windows_idle_uploads: the same for an NPC's 300 goods with the purchase
// list beside them, and the merge window over 40 stacks. storage_redraw_ms_20 and storage_redraw_ms_600: one redraw of
// the storage window with 20 and with 600 items kept, of which the same eight rows are in view.
#include "benchmarks/Stopwatch.h"
#include "benchmarks/Uploads.h"
#include "graphics/CRenderer.h"
#include "session/CSession.h"
#include "session/MapPropertyMgr.h"
#include "support/Harness.h"
#include "ui/framework/UIWindowMgr.h"

#include <benchmark/benchmark.h>

namespace {

// Three benchmarks share Stack, which makes an item from nothing but an index, and StartInGame,
// which brings up a drawing client in the game mode. Each benchmark fills the session's lists
// before it sends RefreshItems, so that the windows take up complete lists. The two idle ones end
// in IdleUploads, which counts over whole client frames. The storage one instead times an
// invalidated window and the manager's Draw, outside of any frame.
constexpr int kItemIds[] = {501, 512, 901};

// The index becomes both the item's index and its count, so callers start at 1 or above to get
// stacks that are not empty. Index 4 gives id 512 (4 % 3 = 1), a count of 4 and type 0; index 5
// gives id 901 and with it type 3.
ITEM_INFO Stack(int index)
{
    ITEM_INFO item;
    item.SetItemId(kItemIds[index % std::size(kItemIds)]);
    item.m_itemIndex = index;
    item.m_count = index;
    item.m_isIdentified = true;
    item.m_itemType = item.GetItemId() == 901 ? 3 : 0;
    return item;
}

bool StartInGame(Harness& client)
{
    client.m_setup.firstMode = ModeType::Game;
    return StartDrawing(client);
}

// Ten frames in which nothing changes.
int IdleUploads(benchmark::State& state, Harness& client)
{
    // Newly opened windows draw themselves in their first frames; these pass before the counting
    // starts, so that only the idle frames count.
    client.Frames(3);
    int uploads = 0;
    for (auto _ : state)
        uploads += UploadsOfFrames(client);
    return uploads;
}

void IdleItemWindows(benchmark::State& state)
{
    Harness client;
    if (!StartInGame(client))
        return state.SkipWithError("the client did not start");
    for (int index = 2; index < 200; ++index) {
        Session().AddInventoryItem(Stack(index));
        Session().m_items.cart.Append(Stack(index));
    }
    for (int index = 1; index < 600; ++index)
        Session().AddStorageItem(Stack(index));
    constexpr int kCartsAllowed = 40;
    MapPropertyMgr().SetProperty(Session().m_map.type, kCartsAllowed, 1);
    UIWindowMgr& manager = WindowMgr();
    for (const auto& [id, at] : {std::pair{WindowId::Inventory, Point{0, 100}},
                                 {WindowId::Cart, {0, 330}},
                                 {WindowId::Storage, {300, 100}},
                                 {WindowId::StorageSub, {600, 100}}}) {
        UIWindow* window = manager.MakeWindow(id);
        if (!window)
            return state.SkipWithError("an item window did not open");
        window->Move(at);
        window->SendMsg(nullptr, WindowMsg::RefreshItems);
    }
    state.counters["item_windows_idle_uploads"] = IdleUploads(state, client);
}

void IdleShopWindows(benchmark::State& state)
{
    Harness client;
    if (!StartInGame(client))
        return state.SkipWithError("the client did not start");
    std::vector<int> mergeable;
    // Indices 2 to 301 make the 300 goods, priced from 20 to 3010. Those from 2 to 41 also go into
    // the inventory, and their indices into the list for the merge window, which gives its 40
    // stacks.
    for (int index = 2; index < 302; ++index) {
        ITEM_INFO goods = Stack(index);
        goods.m_price = goods.m_listPrice = 10 * index;
        Session().m_items.shop.Append(goods);
        if (index < 42) {
            Session().AddInventoryItem(Stack(index));
            mergeable.push_back(index);
        }
    }
    UIWindowMgr& manager = WindowMgr();
    for (WindowId id : {WindowId::ItemShop, WindowId::ItemPurchase})
        manager.MakeAndSend(id, WindowMsg::RefreshItems);
    // The list is a local passed by its address; it lives until the function returns and so
    // outlasts the frames counted below.
    manager.MakeAndSend(WindowId::MergeItem, WindowMsg::SetMergeItems, &mergeable);
    if (!manager.IsOpen(WindowId::ItemShop) || !manager.IsOpen(WindowId::MergeItem))
        return state.SkipWithError("a shop window did not open");
    state.counters["shop_windows_idle_uploads"] = IdleUploads(state, client);
}

void StorageRedraw(benchmark::State& state)
{
    Harness client;
    if (!StartInGame(client))
        return state.SkipWithError("the client did not start");
    UIWindowMgr& manager = WindowMgr();
    UIWindow* storage = manager.MakeWindow(WindowId::Storage);
    if (!storage)
        return state.SkipWithError("the storage did not open");
    for (auto _ : state) {
        for (const int kept : {20, 600}) {
            // The storage is emptied before each size, as the second pass would otherwise hold 620
            // items instead of 600.
            Session().ClearStorage();
            for (int index = 1; index <= kept; ++index)
                Session().AddStorageItem(Stack(index));
            storage->SendMsg(nullptr, WindowMsg::RefreshItems);
            // The refresh is drawn here, ahead of the timing, so that the first timed run does the
            // same work as the others.
            client.Frames(2);
            state.counters["storage_redraw_ms_" + std::to_string(kept)] = MedianMillisecondsOf(101, [&] {
                // Each run invalidates the window again, so that Draw has it to redraw every time.
                // No frame ends in here, so what was queued is cleared by hand and does not pile
                // up over the 101 runs.
                storage->Invalidate();
                manager.Draw();
                Renderer().ClearRenderLists();
            });
        }
    }
}

// With the iterations fixed at one, the library does not call the function again with growing
// counts to find a stable time, which would repeat the whole setup. The idle counters also rely on
// it: they are sums over the iterations and are not divided by them.
BENCHMARK(IdleItemWindows)->Iterations(1);
BENCHMARK(IdleShopWindows)->Iterations(1);
BENCHMARK(StorageRedraw)->Iterations(1);

} // namespace
