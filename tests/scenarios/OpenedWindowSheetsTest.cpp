// The windows that show nothing until their opener gives them something, on contact sheets in /tmp, each filled as its
// opener fills it: the server's list, the book that was read, the cart and the pet. Each draws without a missing
// picture or message, each of its buttons does something with a choice made, and what it sends is what was chosen.
#include "actor/CGameActor.h"
#include "core/FrameTimer.h"
#include "gamemode/GameMsg.h"
#include "sample/server/Reply.h"
#include "session/CSession.h"
#include "support/ContactSheet.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIBookWnd.h"
#include "ui/item/UIItemBaseWnd.h"
#include "world/Scene.h"

#include <gmock/gmock.h>

namespace {

using sample::Reply;
using testing::Contains;
using testing::HasSubstr;

// Where the goods lie in the player's bag.
enum Index : int {
    kTonics = 2,
    kApples = 3,
    kEmberStones = 4,
    kStarSplinters = 5,
    kCard = 6,
    kEgg = 7,
    kAlmanac = 8,
    kSword = 10, // not yet appraised
    kRingMail = 11,
    kBuckler = 12, // not yet appraised
};

// A variable packet of 16-bit values, as the server's lists of indices and item ids are.
Reply ListOf(uint16_t id, std::vector<int> values)
{
    Reply list = Reply::Variable(id, 4 + 2 * values.size());
    for (size_t at = 4; int value : values)
        list.U16(at, value), at += 2;
    return list;
}

struct OpenedWindowSheets : Online {
    void Look(std::string_view sheetName, std::initializer_list<SheetWindow> windows)
    {
        WindowSheet(*this, [this](int frames) { Play(frames * kTickMs); }).LookAtAll(sheetName, windows);
    }

    void Arrive(const Reply& packet)
    {
        ServerSide().Send(packet);
        Play(100);
    }

    void GiveGoods()
    {
        struct Stack {
            int index, id, type, count;
        };
        constexpr Stack kStacks[] = {{kTonics, 501, 0, 12},        {kApples, 512, 0, 5}, {kEmberStones, 994, 3, 3},
                                     {kStarSplinters, 1000, 3, 2}, {kCard, 4001, 6, 1},  {kEgg, 9001, 7, 1},
                                     {kAlmanac, 7001, 3, 1}};
        constexpr size_t kStackSize = 10;
        Reply stacks = Reply::Variable(0x00a3, 4 + kStackSize * std::size(kStacks));
        for (size_t at = 4; const Stack& each : kStacks) {
            stacks.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, 1);
            stacks.U16(at + 6, each.count);
            at += kStackSize;
        }
        struct Gear {
            int index, id, type, location;
            bool isIdentified;
        };
        constexpr Gear kGear[] = {
            {kSword, 1101, 4, 2, false}, {kRingMail, 2302, 5, 16, true}, {kBuckler, 2101, 5, 32, false}};
        constexpr size_t kGearSize = 20;
        Reply gear = Reply::Variable(0x00a4, 4 + kGearSize * std::size(kGear));
        for (size_t at = 4; const Gear& each : kGear) {
            gear.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, each.isIdentified);
            gear.U16(at + 6, each.location);
            at += kGearSize;
        }
        Arrive(stacks);
        Arrive(gear);
    }

    // The requests of one kind that the server has had, newest last.
    std::vector<Bytes> Requests(uint16_t id) const
    {
        std::vector<Bytes> found;
        for (const Bytes& request : m_server.Requests())
            if (ByteView(request).U16(0) == id)
                found.push_back(request);
        return found;
    }

    // Clicks the entry in the given row of a choice list.
    void Pick(WindowId id, int row)
    {
        if (const UIWindow* list = WindowMgr().GetWindow(id))
            Click(list->GetGlobalCoor({60, 34 + 32 * row + 10}));
        Play(2 * kTickMs);
    }

    // The middle of the inventory's cell that shows the item of that index.
    Point CellOf(int index)
    {
        const auto* inventory = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::Inventory);
        for (Point at{0, 0}; inventory && at.y < inventory->Height(); at.y += UIItemBaseWnd::kCellSize / 4)
            for (at.x = 0; at.x < inventory->Width(); at.x += UIItemBaseWnd::kCellSize / 4)
                if (inventory->GetItemAt(at).m_itemIndex == index)
                    return inventory->GetGlobalCoor(at);
        ADD_FAILURE() << "the inventory shows no item " << index;
        return {};
    }

    // The server's list arrives, and the player picks a row of it.
    LookOptions Offered(Reply list, WindowId id, int row)
    {
        return {.fill = [this, list, id, row](UIWindow&) {
            Arrive(list);
            Pick(id, row);
        }};
    }
};

TEST_F(OpenedWindowSheets, TheChoiceLists)
{
    EnterWorld();
    GiveGoods();
    Reply spells(0x01cd, 30);
    for (size_t at = 2; int skill : {14, 19, 20, 0, 0, 0, 0})
        spells.U32(at, skill), at += 4;
    // The inventory asks which gear takes the card when the card is used, and the server answers with the list.
    LookOptions composition = Offered(ListOf(0x017b, {kRingMail, kBuckler}), WindowId::ItemComposition, 1);
    composition.fill = [this, offer = composition.fill](UIWindow& window) {
        SendToGame(GameMsg::RequestCardTargets, int{kCard});
        Play(100);
        offer(window);
    };
    Look("choice-lists", {WINDOW(ItemIdentify, Offered(ListOf(0x0177, {kSword, kBuckler}), WindowId::ItemIdentify, 1)),
                          WINDOW(ItemComposition, composition),
                          WINDOW(PetEggList, Offered(ListOf(0x01a6, {kEgg}), WindowId::PetEggList, 0)),
                          WINDOW(MakingArrowList, Offered(ListOf(0x01ad, {1750, 1752}), WindowId::MakingArrowList, 1)),
                          WINDOW(SpellList, Offered(spells, WindowId::SpellList, 2))});

    // What Ok of each list sent, by the row that was picked.
    EXPECT_THAT(Requests(0x0178), Contains(Bytes{0x78, 0x01, kBuckler, 0}));
    EXPECT_THAT(Requests(0x017c), Contains(Bytes{0x7c, 0x01, kCard, 0, kBuckler, 0}));
    EXPECT_THAT(Requests(0x01a7), Contains(Bytes{0xa7, 0x01, kEgg, 0}));
    EXPECT_THAT(Requests(0x01ae), Contains(Bytes{0xae, 0x01, 1752 & 0xff, 1752 >> 8}));
    EXPECT_THAT(Requests(0x01ce), Contains(Bytes{0xce, 0x01, 20, 0, 0, 0}));
}

// The server offers what the player can make; he picks a line, and adds a stone from his bag to the materials.
TEST_F(OpenedWindowSheets, TheMakingWindows)
{
    EnterWorld();
    GiveGoods();
    constexpr int kMilitiaSword = 1101, kSkinningKnife = 1201, kEmberStone = 994;
    constexpr size_t kOfferSize = 8;
    Reply offer = Reply::Variable(0x018d, 4 + 3 * kOfferSize);
    for (size_t at = 4; int id : {kMilitiaSword, kSkinningKnife, 1301})
        offer.U16(at, id), at += kOfferSize;
    const auto chosen = [this, offer](std::string_view line) {
        Arrive(offer);
        ClickText(*this, WindowId::MakeTargetList, line);
        Play(2 * kTickMs);
    };
    const LookOptions list{.fill = [chosen](UIWindow&) { chosen("Skinning Knife"); }};
    const LookOptions process{.fill = [this, chosen](UIWindow&) {
        chosen("Militia Sword");
        Press(Key::Return); // the list's own Ok, since its lines answer to that id too
        Play(2 * kTickMs);
        if (!WindowMgr().IsOpen(WindowId::Inventory))
            Press(Key::E, {Key::Alt});
        Play(2 * kTickMs);
        ClickText(*this, WindowId::Inventory, "E"); // the tab of "Etc", written down the side
        Play(2 * kTickMs);
        const UIWindow* making = WindowMgr().GetWindow(WindowId::MakeTargetProcess);
        ASSERT_NE(making, nullptr);
        Drag(CellOf(kEmberStones), making->GetGlobalCoor({12, making->Height() - 40}));
        Play(2 * kTickMs);
    }};
    const LookOptions result{
        .fill = [](UIWindow& window) { window.SendMsg(nullptr, WindowMsg::SetCraftTarget, kMilitiaSword, false); }};
    Look("making",
         {WINDOW(MakeTargetList, list), WINDOW(MakeTargetProcess, process), WINDOW(MakeTargetResult, result)});
    EXPECT_THAT(Requests(0x018e), Contains(Bytes{0x8e, 0x01, kMilitiaSword & 0xff, kMilitiaSword >> 8,
                                                 kEmberStone & 0xff, kEmberStone >> 8, 0, 0, 0, 0}));
    EXPECT_THAT(Requests(0x018e), Contains(Bytes{0x8e, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Session().GetInventoryItem(kEmberStones).m_count, 2)
        << "one went into the making, and the others came back";
}

// The almanac in the bag is read from its description, and its pages turn from the middle one.
TEST_F(OpenedWindowSheets, TheBook)
{
    constexpr ButtonId kBookmark{319}, kPreviousPage{317}, kNextPage{318};
    EnterWorld();
    GiveGoods();
    const auto book = [] { return WindowMgr().GetWindow<UIBookWnd>(WindowId::Book); };
    // As the inventory's secondary button describes it.
    const auto read = [this] {
        if (!WindowMgr().IsOpen(WindowId::ItemDescription)) {
            const ITEM_INFO almanac = Session().GetInventoryItem(kAlmanac);
            WindowMgr().MakeAndSend(WindowId::ItemDescription, WindowMsg::ShowItem, &almanac);
            Play(2 * kTickMs);
        }
        ClickButton(*this, WindowId::ItemDescription, ButtonId::Read);
        Play(2 * kTickMs);
    };
    const auto turnTo = [this, book](int page) {
        while (book() && book()->Page() != page) {
            ClickButton(*this, WindowId::Book, book()->Page() < page ? kNextPage : kPreviousPage);
            Play(kTickMs);
        }
    };
    // The book mark is kept, and shows when the book is opened again.
    const LookOptions middle{.unclicked = {kBookmark}, .fill = [&](UIWindow&) {
                                 if (!book() || book()->PageCount() == 0)
                                     read();
                                 ASSERT_TRUE(book() && book()->PageCount() >= 3);
                                 turnTo(2);
                             }};
    Look("book", {WINDOW(Book, middle)});

    // The sheet's last press closed the book on the middle page; the next page is kept in the same way.
    read();
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(book()->Page(), 2);
    turnTo(3);
    ClickButton(*this, WindowId::Book, ButtonId::Close);
    Play(kTickMs);
    EXPECT_EQ(book(), nullptr);
    read();
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(book()->Page(), 3);
}

// What sensing a monster tells, as the server answers it for the mossling nearest the player on the field.
TEST_F(OpenedWindowSheets, TheMonsterInformation)
{
    EnterWorld();
    const size_t loaded = RequestCount(0x007d);
    AskGuide(1); // to the field
    Until([&] { return RequestCount(0x007d) > loaded; });
    Play(1000);
    const Point lair = sample::kFieldMonsterSpots[0];
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    // Pointing at it asks its name.
    MoveMouse(FindActor(sample::kFirstMonsterId)->m_screenPos - Point{0, 12});
    Play(500);
    constexpr int kSense = 93; // the skill whose answer the window shows
    SendToGame(GameMsg::UseSkill, kSense, sample::kFirstMonsterId, 1);
    Reply monster(0x018c, 29);
    monster.U16(2, 1002).U16(4, 7).U16(6, 1).U32(8, 55).U16(12, 4).U16(14, 3).U16(16, 1).U16(18, 2);
    for (size_t at = 20; int resistance : {100, 100, 150, 50, 100, 100, 100, 100, 75})
        monster.U8(at++, resistance);
    Look("monster", {WINDOW(MonsterInfo, {.fill = [this, monster](UIWindow&) { Arrive(monster); }})});
    Arrive(monster);
    EXPECT_THAT(TextsOf(WindowId::MonsterInfo), Contains("Wild thing")) << "the name of the one sensed";
}

// The guide's stall gives the player a cart of goods, which the hot key shows, and an egg hatches into a pet.
TEST_F(OpenedWindowSheets, TheCartAndThePet)
{
    EnterWorld();
    GiveGoods();
    AskGuide(6);
    UntilOpen(WindowId::VendingSetup);
    WindowMgr().DeleteWindow(WindowId::VendingSetup);
    Play(2 * kTickMs);
    Press(Key::W, {Key::Alt});
    Play(2 * kTickMs);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Cart));
    EXPECT_THAT(TextsOf(WindowId::Cart), Contains(HasSubstr("3/100")));

    Arrive(ListOf(0x01a6, {kEgg}));
    Pick(WindowId::PetEggList, 0);
    ClickButton(*this, WindowId::PetEggList, ButtonId::Ok);
    Until([] { return Session().m_pet.id != 0 && !Session().m_pet.name.empty(); });
    Press(Key::J, {Key::Alt});
    Play(2 * kTickMs);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::PetInfo));
    // The same keys put them away, so that the sheet sees each alone.
    for (Key key : {Key::W, Key::J})
        Press(key, {Key::Alt});
    Play(2 * kTickMs);
    ASSERT_FALSE(WindowMgr().IsOpen(WindowId::Cart));
    ASSERT_FALSE(WindowMgr().IsOpen(WindowId::PetInfo));
    Look("cart-and-pet", {WINDOW(Cart), WINDOW(PetInfo)});
}

// A notice of two pages, the first longer than the window.
TEST_F(OpenedWindowSheets, TheNotice)
{
    std::string notice = "Welcome to Tarnwick!\n\nThe east gate is open again after the storms.\n";
    for (int line = 1; line <= 24; ++line)
        notice += fmt::format("{}. Mind the geese by the fountain; they have opinions.\n", line);
    notice += "^\nOn the second page: the inn has a new cook.\n";
    m_folder.Write("notice_patch.txt", notice);
    LogIn();
    // Back has nowhere to go from the first page, which the sheet shows.
    Look("notice", {WINDOW(Notice, {.unclicked = {ButtonId::Back}})});

    WindowMgr().MakeWindow(WindowId::Notice);
    ClickButton(*this, WindowId::Notice, ButtonId::Next);
    EXPECT_THAT(TextsOf(WindowId::Notice), Contains("On the second page: the inn has a new cook."));
    ClickButton(*this, WindowId::Notice, ButtonId::Back);
    EXPECT_THAT(TextsOf(WindowId::Notice), Contains("Welcome to Tarnwick!"));
}

} // namespace
