// Every window that has a class, opened by its id in a session on the sample world, on contact sheets in /tmp: each
// draws without a missing picture or message, and each of its buttons does something.
#include "core/FrameTimer.h"
#include "gamemode/GameMsg.h"
#include "sample/server/Reply.h"
#include "session/CSession.h"
#include "support/ContactSheet.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UIItemBaseWnd.h"

#include <gmock/gmock.h>

namespace {

// Buttons that rightly do nothing in these sessions: those that act on a chosen row or a typed text while there is
// none, those that turn pages of a single page, and those whose effect lies in a hidden control.
const LookOptions kUntilChosen{.unclicked = {ButtonId::Ok}};
// Mail, whisper and remove act on the chosen row; the lock would hold every other button still.
const std::vector<ButtonId> kMessengerRowButtons{ButtonId{194}, ButtonId{195}, ButtonId{198}, ButtonId{340}};
constexpr ButtonId kBookmark{319}, kPreviousPage{317}, kNextPage{318};
// A click writes the emotion's word into the chat line, which is hidden while the player is not typing.
constexpr ButtonId kEmotion{246};

constexpr int kSwordIndex = 10, kCardIndex = 6; // as WindowSheets::GiveItems lays them out

// Fillings, as the windows' openers give them.

template <int index> void ShowItem(UIWindow& window)
{
    const ITEM_INFO item = Session().GetInventoryItem(index);
    window.SendMsg(nullptr, WindowMsg::ShowItem, &item);
}

void ShowSkill(UIWindow& window)
{
    const SKILL_INFO skill = Session().GetPlayerSkillByIndex(0);
    window.SendMsg(nullptr, WindowMsg::ShowSkill, skill.m_skillId, 1, skill.m_level, 1);
}

void ShowCard(UIWindow& window)
{
    window.SendMsg(nullptr, WindowMsg::ShowPicture, "4001", 1);
}

// The popups are made anew by the calls that fill them.
void ContextMenu(UIWindow&)
{
    OpenContextMenu(WindowId::NoOwner, {"Whisper", "-", "Leave the party"});
}

void DropDown(UIWindow&)
{
    OpenDropDown(WindowId::NoOwner, {400, 300, 120, 2 * kDropDownRowHeight}, {"Talk", "Trade"});
}

struct WindowSheets : Online {
    void Look(std::string_view sheetName, std::initializer_list<SheetWindow> windows)
    {
        WindowSheet(*this, [this](int frames) { Play(frames * kTickMs); }).LookAtAll(sheetName, windows);
    }

    // Fills a window as the server's packets do, a prompt as its request does.
    std::function<void(UIWindow&)> Asked(const sample::Reply& request) { return Asked(std::vector{request}); }
    std::function<void(UIWindow&)> Asked(std::vector<sample::Reply> packets)
    {
        return [this, packets](UIWindow&) {
            for (const sample::Reply& each : packets)
                ServerSide().Send(each);
            Play(100);
        };
    }

    // Drags rows of the shop's list onto the list of what the player picks, as a player would; a row sold leaves
    // the list.
    std::function<void(UIWindow&)> Picked(const sample::Reply& list, std::vector<int> rows)
    {
        return [this, list, rows](UIWindow& picked) {
            Asked(list)(picked);
            const auto* shop = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemShop);
            ASSERT_NE(shop, nullptr);
            for (const int row : rows) {
                Drag(RowOf(*shop, row), MiddleOf(picked));
                Play(100);
            }
        };
    }

    // The middle of a row's cell.
    static Point RowOf(const UIItemBaseWnd& list, int row)
    {
        constexpr int kCellMiddle = UIItemBaseWnd::kCellSize / 2;
        for (Point at{56, 0}; at.y < list.Height(); ++at.y) {
            if (list.GetItemPosAt(at) == row)
                return list.GetGlobalCoor(at + Point{0, kCellMiddle});
        }
        ADD_FAILURE() << "no row " << row;
        return {};
    }

    // A bag of goods, a party of three and a guild of four, so that the windows have something to show.
    void EnterWithCompany()
    {
        EnterWorld();
        GiveItems();
        JoinParty();
        SendToGame(GameMsg::MakeGuild, "Lanternlight");
        Play(300);
    }

    void GiveItems()
    {
        struct Stack {
            int index, id, type, count;
        };
        constexpr Stack kStacks[] = {{2, 501, 0, 12}, {3, 512, 0, 5}, {4, 602, 2, 2}, {5, 901, 3, 8}, {6, 4001, 6, 1}};
        constexpr size_t kStackSize = 10;
        sample::Reply stacks = sample::Reply::Variable(0x00a3, 4 + kStackSize * std::size(kStacks));
        for (size_t at = 4; const Stack& each : kStacks) {
            stacks.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, 1);
            stacks.U16(at + 6, each.count);
            at += kStackSize;
        }
        struct Gear {
            int index, id, type, location;
        };
        constexpr Gear kGear[] = {{10, 1101, 4, 2}, {11, 2302, 5, 16}, {12, 2101, 5, 32}, {13, 2202, 5, 256}};
        constexpr size_t kGearSize = 20;
        sample::Reply gear = sample::Reply::Variable(0x00a4, 4 + kGearSize * std::size(kGear));
        for (size_t at = 4; const Gear& each : kGear) {
            gear.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, 1);
            gear.U16(at + 6, each.location);
            at += kGearSize;
        }
        ServerSide().Send(stacks);
        ServerSide().Send(gear);
    }

    void JoinParty()
    {
        struct Member {
            uint32_t accountId;
            std::string_view name;
            int role, state;
        };
        const Member members[] = {
            {Session().m_account.aid, "Marrow", 0, 0}, {3'000'201, "Wren", 1, 0}, {3'000'202, "Tamsin", 1, 1}};
        constexpr size_t kMemberSize = 46;
        sample::Reply party = sample::Reply::Variable(0x00fb, 28 + kMemberSize * std::size(members));
        party.Text(4, 24, "Lamplighters");
        for (size_t at = 28; const Member& each : members) {
            party.U32(at, each.accountId).Text(at + 4, 24, each.name).Text(at + 28, 16, "tarnwick.gat");
            party.U8(at + 44, each.role).U8(at + 45, each.state);
            at += kMemberSize;
        }
        ServerSide().Send(party);
    }
};

TEST_F(WindowSheets, TheBasicWindows)
{
    EnterWithCompany();
    Look("basic",
         {WINDOW(BasicInfo), WINDOW(Chat), WINDOW(Inventory), WINDOW(Equip), WINDOW(Status),
          // Plus is the nearest view, which the minimap starts at.
          WINDOW(MinimapZoom, {.unclicked = {ButtonId::Plus}}), WINDOW(Shortcut), WINDOW(SkillTree),
          WINDOW(Menu, {.fill = ContextMenu}), WINDOW(Messenger, {.unclicked = kMessengerRowButtons}),
          WINDOW(SoundOption), WINDOW(DetailLevel), WINDOW(TipOfTheDay), WINDOW(SkillDescribe, {.fill = ShowSkill}),
          WINDOW(CardIllust, {.fill = ShowCard}), WINDOW(ToolTip), WINDOW(Loading),
          // Cancel gives up the connection, Cancel of the question leaves the game.
          WINDOW(Wait, {.unclicked = {ButtonId::Cancel}}),
          WINDOW(NoticeConfirm, {.unclicked = {ButtonId::Ok, ButtonId::Cancel}}),
          WINDOW(Quit, {.unclicked = {ButtonId::Restart, ButtonId::Exit}}),
          WINDOW(Restart, {.unclicked = {ButtonId::SelectChar, ButtonId::Quit}})});
}

TEST_F(WindowSheets, TheNpcAndCraftWindows)
{
    EnterWithCompany();
    Look("npc", {WINDOW(SayDialog),
                 WINDOW(Choose),
                 WINDOW(ChooseWarp, kUntilChosen),
                 WINDOW(NpcNumberInput),
                 WINDOW(NpcTextInput, kUntilChosen),
                 WINDOW(ItemShop),
                 WINDOW(ItemPurchase),
                 WINDOW(ItemSell),
                 WINDOW(ChooseSellBuy),
                 WINDOW(ComboBox, {.fill = DropDown}),
                 WINDOW(Illust),
                 WINDOW(Book, {.unclicked = {kBookmark, kPreviousPage, kNextPage}}),
                 WINDOW(MakeTargetList),
                 WINDOW(MakeTargetProcess),
                 WINDOW(MakeTargetResult),
                 WINDOW(ItemIdentify, kUntilChosen),
                 WINDOW(ItemComposition, kUntilChosen),
                 WINDOW(PetEggList, kUntilChosen),
                 WINDOW(PetTaming),
                 WINDOW(MakingArrowList, kUntilChosen),
                 WINDOW(SelectCart),
                 WINDOW(SpellList, kUntilChosen)});
}

// The NPC windows as the server fills them: the guide's lines and choices, a warp skill's maps, the shop's lists and
// the storage.
TEST_F(WindowSheets, TheNpcWindowsAsTheServerFillsThem)
{
    EnterWithCompany();
    using sample::kGuideId, sample::Reply;
    const auto says = [](std::string_view line) { return Reply::WithText(0x00b4, 8, line).U32(4, kGuideId); };

    constexpr uint16_t kWarpSkill = 27;
    Reply warps(0x011c, 68);
    warps.U16(2, kWarpSkill).Text(4, 16, "tarnwick.gat").Text(20, 16, "tarn_in.gat").Text(36, 16, "tarn_cave.gat");

    struct Ware {
        int id, type, price;
    };
    constexpr Ware kWares[] = {{501, 0, 50}, {512, 0, 15}, {602, 2, 300}, {1101, 4, 400}, {2302, 5, 1200}};
    constexpr size_t kWareSize = 11;
    Reply wares = Reply::Variable(0x00c6, 4 + kWareSize * std::size(kWares));
    for (size_t at = 4; const Ware& each : kWares) {
        wares.U32(at, each.price).U32(at + 4, each.price).U8(at + 8, each.type).U16(at + 9, each.id);
        at += kWareSize;
    }
    // What the guide would pay for the player's goods, by their inventory index.
    constexpr std::pair<int, int> kOffers[] = {{2, 25}, {3, 7}, {4, 150}, {5, 4}, {kSwordIndex, 200}, {kCardIndex, 90}};
    constexpr size_t kOfferSize = 10;
    Reply offers = Reply::Variable(0x00c7, 4 + kOfferSize * std::size(kOffers));
    for (size_t at = 4; auto [index, price] : kOffers) {
        offers.U16(at, index).U32(at + 2, price).U32(at + 6, price);
        at += kOfferSize;
    }

    struct Stored {
        int index, id, type, count;
    };
    constexpr Stored kStored[] = {{1, 501, 0, 30}, {2, 512, 0, 14}, {3, 602, 2, 3}, {4, 901, 3, 20}};
    constexpr size_t kStoredSize = 10;
    Reply stored = Reply::Variable(0x00a5, 4 + kStoredSize * std::size(kStored));
    for (size_t at = 4; const Stored& each : kStored) {
        stored.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, 1).U16(at + 6, each.count);
        at += kStoredSize;
    }
    const Reply storedCount = Reply(0x00f2, 6).U16(2, std::size(kStored)).U16(4, 600);

    Look("npc-filled",
         {// Next asks the guide for the choices that follow.
          WINDOW(SayDialog, {.fill = Asked({says("^0000FF[Guide]^000000"),
                                            says("Welcome to Tarnwick. The field lies past the east gate, and the "
                                                 "inn is the house with the green roof."),
                                            Reply(0x00b5, 6).U32(2, kGuideId)})}),
          WINDOW(Choose, {.fill = Asked(Reply::WithText(0x00b7, 8,
                                                        "Take me to the field:Where is the inn?:Open my storage:Show "
                                                        "me your wares")
                                            .U32(4, kGuideId))}),
          WINDOW(ChooseWarp, {.fill = Asked(warps)}),
          {WindowId::ItemShop, "ItemShop, buying", {.fill = Asked(wares)}},
          WINDOW(ItemPurchase, {.fill = Picked(wares, {3, 4})}),
          {WindowId::ItemShop, "ItemShop, selling", {.fill = Asked(offers)}},
          WINDOW(ItemSell, {.fill = Picked(offers, {4, 4})}),
          WINDOW(Storage, {.fill = Asked({stored, storedCount})})});
}

TEST_F(WindowSheets, TheNoticesAndQuestions)
{
    EnterWithCompany();
    using sample::Reply;
    const auto request = [](uint16_t id, size_t nameAt) {
        return Reply(id, nameAt + 24).U32(2, 3'000'301).U32(6, 3'100'301).Text(nameAt, 24, "Wren");
    };
    Look("notices", {WINDOW(NotifyLevelUp), WINDOW(NotifyJobLevelUp), WINDOW(ItemParamChange), WINDOW(NotifyItemObtain),
                     WINDOW(ExchangeAccept, {.fill = Asked(Reply(0x00e5, 26).Text(2, 24, "Wren"))}),
                     WINDOW(JoinPartyAccept, {.fill = Asked(request(0x00fe, 6))}),
                     WINDOW(JoinGuildAccept, {.fill = Asked(request(0x016a, 6))}),
                     WINDOW(AllyGuildAccept, {.fill = Asked(request(0x0171, 6))}),
                     WINDOW(CoupleAccept, {.fill = Asked(request(0x01e2, 10))}),
                     WINDOW(BabyAccept, {.fill = Asked(request(0x01f6, 10))}), WINDOW(Password), WINDOW(ItemCount),
                     WINDOW(SkillNameChange), WINDOW(TalkboxTrapInput), WINDOW(Graffiti), WINDOW(ProhibitList)});
}

TEST_F(WindowSheets, TheTradeAndCompanyWindows)
{
    EnterWithCompany();
    Look("trade", {WINDOW(ChatRoomMake), WINDOW(ChatRoom), WINDOW(ChatRoomChange), WINDOW(Exchange), WINDOW(Storage),
                   WINDOW(VendingSetup), WINDOW(VendingMirror), WINDOW(VendingShop), WINDOW(VendingPurchase),
                   WINDOW(VendingMyShop), WINDOW(PartySetting), WINDOW(FriendOption), WINDOW(Emotion),
                   WINDOW(EmotionList, {.unclicked = {kEmotion}}), WINDOW(MonsterInfo),
                   WINDOW(ItemDescription, {.fill = ShowItem<kSwordIndex>}),
                   WINDOW(CardDescription, {.fill = ShowItem<kCardIndex>})});
}

TEST_F(WindowSheets, TheGuildPages)
{
    EnterWithCompany();
    // The job column is 39 pixels wide.
    Look("guild", {WINDOW(GuildInfo), WINDOW(GuildMembers, {.clipped = {"Swordman"}}), WINDOW(GuildPositions),
                   WINDOW(GuildSkills, kUntilChosen), WINDOW(GuildBanished), WINDOW(GuildNotice), WINDOW(GuildSummary),
                   WINDOW(GuildLeaveReason), WINDOW(GuildBanReason)});
}

TEST_F(WindowSheets, TheInputMethodWindows)
{
    EnterWorld();
    Look("input", {WINDOW(Candidate), WINDOW(Composition), WINDOW(KeyStroke)});
}

TEST_F(WindowSheets, TheLogInWindows)
{
    LogIn();
    // Exit ends the program, and Cancel of the characters goes back to the title.
    Look("login", {WINDOW(Notice, {.unclicked = {ButtonId::Back, ButtonId::Next}}), WINDOW(MakeChar),
                   WINDOW(SelectServer, kUntilChosen), WINDOW(Login, {.unclicked = {ButtonId::Exit}}),
                   WINDOW(SelectChar, {.unclicked = {ButtonId::Cancel}})});
}

} // namespace
