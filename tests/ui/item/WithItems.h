// The fixture of the item windows: in the game, with those windows real and a few items to hand.
#pragma once

#include <algorithm>

#include "script/Messages.h"
#include "session/CSession.h"
#include "session/MapPropertyMgr.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UIItemBaseWnd.h"

// Lists the item windows in m_realWindows when constructed and, once the in-game fixture has
// started, allows a cart on the current map. A derived test makes ITEM_INFO records with Item,
// opens and places windows with Open, aims the mouse with CellOf, and settles a drag that waits
// for a count with AnswerCount.
class WithItems : public InGame {
protected:
    static constexpr int kTonic = 501;
    static constexpr int kApple = 512;
    static constexpr int kMoss = 901;
    static constexpr int kSword = 1101;
    static constexpr int kCard = 4001;

    WithItems()
    {
        using enum WindowId;
        m_realWindows = {
            Inventory,       ItemCount,       Cart,           Storage,       StorageFind,        Equip,
            OtherEquip,      ItemShop,        ItemSell,       ItemPurchase,  ItemExchangeSource, ItemExchangeList,
            ItemDescription, CardDescription, ItemComparison, CardComparison};
        // The ids from StorageSub to StorageSubLast run without a gap, and the last one is
        // included.
        for (WindowId id = StorageSub; id <= StorageSubLast; id = id + 1)
            m_realWindows.push_back(id);
    }

    // The property is set under the type of the session's map, so the base has to put the player
    // on a map first.
    void SetUp() override
    {
        constexpr int kCartsAllowed = 40;
        InGame::SetUp();
        MapPropertyMgr().SetProperty(Session().m_map.type, kCartsAllowed, 1);
    }

    static ITEM_INFO Item(int index, int id, int count = 1)
    {
        ITEM_INFO item;
        item.SetItemId(id);
        item.m_itemIndex = index;
        item.m_count = count;
        item.m_isIdentified = true;
        // The highest bound is tested first: 4001 gives 6, 1101 gives 5, 901 gives 3, and 501 and
        // 512 give 0.
        item.m_itemType = id >= 4000 ? 6 : id >= 2000 ? 4 : id >= 1000 ? 5 : id >= 900 ? 3 : 0;
        item.m_location = item.m_itemType == 5 ? 2 : 0;
        return item;
    }

    template <class T = UIItemBaseWnd> T& Open(WindowId id, Point at)
    {
        T* window = WindowMgr().MakeWindow<T>(id);
        window->Move(at);
        Frames();
        return *window;
    }

    // Cells are 32 apart: column 2 of row 1 is the window's own point {120, 65}, turned into a
    // screen point.
    static Point CellOf(const UIWindow& window, int column, int row = 0)
    {
        return window.GetGlobalCoor({56 + 32 * column, 33 + 32 * row});
    }

    void AnswerCount(std::string_view text)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Mode().IsDragAwaitingCount());
        Type(text);
        Press(Key::Return);
        EXPECT_FALSE(Mode().IsDragAwaitingCount());
        EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
    }

    // Gives the numbered messages of ids the one text, the others keeping theirs.
    void ReplaceMessages(std::initializer_list<int> ids, std::string_view text)
    {
        std::string messages;
        // A message's number is its place in the file, so all kMessageCount are written in order;
        // a "#" inside the new text would shift those after it.
        for (int id = 0; id < kMessageCount; ++id)
            messages += (std::ranges::find(ids, id) != ids.end() ? std::string(text) : GetMsgString(id)) + "#";
        m_folder.Write("data/msgStringTable.txt", messages);
        LoadMsgStringTable();
    }

    // Keeps the window's own order, so a comparison checks the sorting as well as the contents.
    static std::vector<int> Indexes(const UIItemBaseWnd& window)
    {
        std::vector<int> indexes;
        for (const ITEM_INFO& item : window.Items())
            indexes.push_back(item.m_itemIndex);
        return indexes;
    }
};
