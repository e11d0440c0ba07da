// The windows of the later ids on contact sheets in /tmp, each opened by its id in a session on the sample world with
// what its opener would give it: each draws without a missing picture or message, and each of its buttons does
// something.
#include "core/FrameTimer.h"
#include "net/Packet.h"
#include "script/ItemInfo.h"
#include "session/CSession.h"
#include "support/ContactSheet.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowMsg.h"

#include <gmock/gmock.h>

namespace {

// The message that the window's opener sends it, once it is made and again before each press.
template <typename... Args> LookOptions Filled(WindowMsg msg, Args... args)
{
    return {.fill = [=](UIWindow& window) { window.SendMsg(nullptr, msg, args...); }};
}

ITEM_INFO Item(int id, int count, int price)
{
    ITEM_INFO item;
    item.SetItemId(id);
    item.m_itemIndex = 2;
    item.m_count = count;
    item.m_price = item.m_listPrice = price;
    item.m_isIdentified = true;
    return item;
}

// Types into the window's edit boxes, in the order of its children, as a player would before pressing a button.
LookOptions Typed(std::vector<std::string> texts)
{
    return {.fill = [texts](UIWindow& window) {
        size_t next = 0;
        for (UIWindow* child : window.Children())
            if (UIEditable* edit = child->AsEditable(); edit && next < texts.size())
                edit->SetText(texts[next++]);
    }};
}

// Buttons that act only on what the sheet cannot give the window; each list says why.
LookOptions Unclicked(std::vector<ButtonId> buttons, LookOptions options = {})
{
    options.unclicked = std::move(buttons);
    return options;
}

struct LaterWindowSheets : Online {
    void Look(std::string_view sheetName, std::initializer_list<SheetWindow> windows)
    {
        WindowSheet(*this, [this](int frames) { Play(frames * kTickMs); }).LookAtAll(sheetName, windows);
    }

    void Arrive(const Packet& packet)
    {
        ServerSide().Send(packet.Build());
        Play(4 * kTickMs);
    }

    void HaveCompanions()
    {
        Arrive(Packet(0x0230).U8(0).U8(0).U32(3'000'002).U32(0));
        Packet homunculus(0x022e);
        homunculus.Text("Bramble", 24).U8(0).U16(12).U16(60).U16(500).U16(0);
        for (int value : {31, 32, 33, 34, 35, 36, 37, 600, 410, 500, 40, 90})
            homunculus.U16(value);
        Arrive(homunculus.U32(50).U32(200).U16(0).U16(1));
        // A mercenary's combat column and attack delay, name and level, gauges and contract, faith, calls and kills.
        Packet mercenary(0x029b);
        mercenary.U32(3'000'003);
        for (int value : {51, 52, 53, 54, 55, 56, 57, 1000})
            mercenary.U16(value);
        mercenary.Text("Halvard", 24).U16(9);
        for (uint32_t value : {700u, 800u, 20u, 30u, 1'798'761'600u}) // the contract ends in 2027
            mercenary.U32(value);
        Arrive(mercenary.U16(4).U32(2).U32(17).U16(1));
        Packet skills(0x0235);
        for (auto [id, level] : {std::pair{8001, 3}, {8002, 0}})
            skills.U16(id).U32(4).U16(level).U16(15).U16(9).Text("", 24).U8(1);
        Arrive(skills);
    }

    // Goods at 100 cash each, in the first two tabs, more than one page of the first.
    void StockCashShop()
    {
        for (auto [tab, count] : {std::pair{0, 10}, {1, 2}}) {
            Packet goods(0x08ca);
            goods.U16(count).U16(tab);
            for (int good = 0; good < count; ++good)
                goods.U16(good % 2 ? 512 : 501).U32(100);
            Arrive(goods);
        }
    }
};

TEST_F(LaterWindowSheets, TheCompanionsAndTheAnswers)
{
    EnterWorld();
    HaveCompanions();
    // "Use" uses the chosen skill, and none is chosen.
    Look("companions", {WINDOW(HomunInfo), WINDOW(HomunSkillList, Unclicked({ButtonId::Ok})), WINDOW(MerInfo),
                        WINDOW(MerSkillList, Unclicked({ButtonId::Ok}))});
    Look("answers",
         {WINDOW(JoinFriendAccept, Filled(WindowMsg::SetFriendRequest, 2'000'010u, 150'010u, std::string("Wren"))),
          WINDOW(BabyConfirm, Filled(WindowMsg::SetAdoptionRequest)),
          WINDOW(StarPlaceAccept, Filled(WindowMsg::SetStarPlaceKind, 1)),
          WINDOW(WearConfirm, Filled(WindowMsg::SetWearRequest, 2, 16u)),
          WINDOW(MixAccept, Filled(WindowMsg::SetAdoptionRequest)), WINDOW(AutoMessage),
          WINDOW(ImgMenu, {.fill = [](UIWindow& menu) {
                     menu.SendMsg(nullptr, WindowMsg::SetUpImageMenu, false, 2, "basic_interface\\auction_menu");
                     menu.Resize({55, 40});
                 }})});
}

TEST_F(LaterWindowSheets, TheItemWindows)
{
    EnterWorld();
    const ITEM_INFO shield = Item(2101, 1, 400);
    const ITEM_INFO card = Item(4001, 1, 0);
    const auto comparing = [](const ITEM_INFO& item) {
        return LookOptions{
            .fill = [&item](UIWindow& window) { window.SendMsg(nullptr, WindowMsg::ShowItem, &item, true); }};
    };
    Look("storage", {WINDOW(ItemRepair),
                     WINDOW(WeaponRefine),
                     WINDOW(StorageSub),
                     {WindowId::StorageSub + 1, "StorageSub+1"},
                     {WindowId::StorageSub + 2, "StorageSub+2"},
                     {WindowId::StorageSub + 3, "StorageSub+3"},
                     {WindowId::StorageSub + 4, "StorageSub+4"},
                     {WindowId::StorageSub + 5, "StorageSub+5"},
                     WINDOW(StorageSubLast),
                     WINDOW(StorageFind),
                     WINDOW(MergeItem),
                     WINDOW(ItemComparison, comparing(shield)),
                     WINDOW(CardComparison, comparing(card)),
                     WINDOW(Bank, Typed({"", "100", "100"})),
                     WINDOW(BargainSaleTool)});
    // A sale fills the log, which is made hidden and shown when the shop closes.
    const ITEM_INFO tonics = Item(501, 3, 150);
    const LookOptions log{.fill = [&tonics](UIWindow& window) {
        window.SendMsg(nullptr, WindowMsg::AddSale, &tonics, 150'010u, int64_t{0});
        window.SetShow(true);
    }};
    // "Trade" trades what was moved into the list, and nothing was.
    Look("shops",
         {WINDOW(ItemExchangeSource), WINDOW(ItemExchangeList, Unclicked({ButtonId::Ok})), WINDOW(VendingConfirm),
          WINDOW(LimitedShop), WINDOW(LimitedPurchase), WINDOW(LimitedResult), WINDOW(BuyingStoreSetup),
          WINDOW(BuyingStoreMirror), WINDOW(BuyingStoreMyShop), WINDOW(BuyingStoreShop), WINDOW(BuyingStoreSell),
          WINDOW(BuyingStoreSellMirror), WINDOW(VendingLog, log), WINDOW(BuyingStoreLog, log), WINDOW(SearchStore)});
    StockCashShop();
    // Buying and emptying the cart need goods dragged into it, and the tabs, pressed first, leave the empty tab of
    // search results in front for the page buttons.
    LookOptions cashShop = Unclicked(
        {ButtonId::Buy, ButtonId{349}, ButtonId{350}, ButtonId::PreviousPage, ButtonId::NextPage, ButtonId{351}},
        Typed({"Apple"}));
    cashShop.fill = [typed = cashShop.fill](UIWindow& shop) {
        typed(shop);
        shop.SendMsg(nullptr, WindowMsg::OpenCashShop, 1000, 50);
    };
    Look("cash-shop", {WINDOW(CashShop, cashShop), WINDOW(CashShopCall)});
}

TEST_F(LaterWindowSheets, TheChatAndTheControls)
{
    EnterWorld();
    // Choosing another character and leaving the game end the session that the sheet plays in.
    Look("chat-and-controls",
         {WINDOW(CommandList), WINDOW(SubChatStatus), WINDOW(SubChatBattle), WINDOW(BattleMsgOption),
          WINDOW(SubChatMini), WINDOW(EscOption, Unclicked({ButtonId{334}, ButtonId::Quit})),
          // Cancel drops the changes not yet applied, and there are none.
          WINDOW(HotKey, Unclicked({ButtonId::Cancel})), WINDOW(QuickSlot), WINDOW(ButtonStrip)});
    // Without a replay playing, its controls have nothing to stop or to speed.
    Look("replays-and-pins",
         {WINDOW(SelectReplayData),
          WINDOW(ReplayControl, Unclicked({ButtonId::ReplayStop, ButtonId::ReplayFaster, ButtonId::ReplaySlower})),
          WINDOW(ReplayRecControl), WINDOW(SecondPasswordInput), WINDOW(SecondPasswordEdit)});
}

TEST_F(LaterWindowSheets, TheQuestsAndTheMaps)
{
    EnterWorld();
    Look("quests", {WINDOW(OldQuest), WINDOW(QuestDetail, Filled(WindowMsg::ShowQuest, 7011u)), WINDOW(NotifyQuest),
                    WINDOW(QuestDisplay), WINDOW(Quest), WINDOW(QuestCall)});
    // The world map draws what a search found straight onto the screen, where the sheet does not look; the folder
    // button lists the routes saved on disk, and none are.
    Look("maps", {WINDOW(WorldMap, Unclicked({ButtonId::Search})),
                  WINDOW(Navigation, Unclicked({ButtonId{154}}, Typed({"Guide"}))), WINDOW(NavigationHelp),
                  WINDOW(MonsterDisplay)});
}

// The guide opens the mailbox and the auction house, and the server fills them.
TEST_F(LaterWindowSheets, ThePost)
{
    EnterWorld();
    AskGuide(3);
    UntilOpen(WindowId::MailList);
    Until([] { return !Session().m_mail.list.empty(); });
    ClickText(*this, WindowId::MailList, "News from the mill, part 1");
    UntilOpen(WindowId::MailView);
    Look("post", {WINDOW(MailView), WINDOW(MailList)});
}

TEST_F(LaterWindowSheets, TheAuctions)
{
    EnterWorld();
    AskGuide(4);
    UntilOpen(WindowId::Auction);
    Until([] { return !Session().m_auction.list.empty(); });
    Look("auctions", {WINDOW(Auction), WINDOW(AuctionMsg)});
}

TEST_F(LaterWindowSheets, TheCompanyOfOthers)
{
    EnterWorld();
    Session().m_dungeon.name = "Sunken Vault";
    Session().m_dungeon.queueRank = 3;
    Session().m_viewPlayer.name = "Wren";
    Look("parties",
         {WINDOW(SeekParty), WINDOW(SeekPartyForm), WINDOW(SeekPartyList), WINDOW(JobList), WINDOW(PartyBookingHelp),
          WINDOW(PartyCreate), WINDOW(PartyInvitation), WINDOW(EntryQueue),
          // The call to battle must be answered: its title bar's close button does nothing.
          WINDOW(EntryQueueStandBy, Filled(WindowMsg::ShowQueueState, std::string("Meadow Skirmish"), 10, 3)),
          WINDOW(EntryQueueRequest, Unclicked({ButtonId::Close})), WINDOW(EntryQueueHelp), WINDOW(MemorialDungeon),
          WINDOW(CollectionSystem)});
    Look("guilds", {WINDOW(GuildHelper), WINDOW(CreateGuild), WINDOW(GuildTip), WINDOW(DisbandGuild),
                    WINDOW(GuildStorageLog, Unclicked({ButtonId::Back, ButtonId::Next})), // an empty log has one page
                    WINDOW(ClanInfo), WINDOW(OtherEquip)});
    // The guide opens the mailbox and the auction house, and the server fills them.
    // Waking at the save point, choosing another character and leaving the game end the session.
    Look("services", {WINDOW(Auction), WINDOW(AuctionMsg), WINDOW(SelectCharAfterMerge), WINDOW(ChangeName),
                      WINDOW(Rebirth, Unclicked({ButtonId::Restart, ButtonId::SelectChar, ButtonId::Quit}))});
}

} // namespace
