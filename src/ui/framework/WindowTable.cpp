// The row of every window id. The few rules that no column can hold are in WindowCreation.cpp.
#include "ui/framework/WindowTable.h"

#include "base/Numeric.h"
#include "ui/framework/ScreenLayout.h"

namespace {

using Id = WindowId;
using Rule = ScreenCoord::Rule;
using enum MakeKind;
using enum WindowRow::Flag;

// Centres a window by its own size, so a row that uses it needs no new numbers when its size
// changes. MakeChar, 150 by 286, lands at (325, 157) on a screen of 800 by 600: (800 - 150) / 2
// and (600 - 286) / 2.
constexpr ScreenCoord kMiddle{Rule::Middle};
// Puts the window's far edge on the screen's far edge by its own size. Candidate, 292 by 34, lands
// at (508, 566) on a screen of 800 by 600.
constexpr ScreenCoord kEnd{Rule::End};

// clang-format off
constexpr ScreenCoord Centred(int at) { return {Rule::Centred, at}; }
// The value goes through the scaling helper of its axis, ScaleToScreenWidth for x and
// ScaleToScreenHeight for y. An amount taken off afterwards, as in Scaled(300) - 80, is a shift in
// plain pixels that does not grow with the screen. So SelectServer stays 80 pixels above Login at
// any resolution, where Scaled(220) would make the distance depend on the screen.
constexpr ScreenCoord Scaled(int at) { return {Rule::Scaled, at}; }
// Measures from the middle of the screen to the window's left or top edge, without regard to the
// window's size. PetTaming is 196 by 256 and uses -98 and -128, half its size, to sit centred; if
// that size changes, the offsets must change with it. Loading uses -100 and 160, which gives (300,
// 460) on a screen of 800 by 600.
constexpr ScreenCoord FromMiddle(int offset) { return {Rule::FromMiddle, offset}; }
// Like FromMiddle, but the half is kept as a fraction until the offset has been added. Bank uses
// -300 and -225, which gives (100, 75) on a screen of 800 by 600. The two rules can differ by a
// pixel on a screen with an odd size, so they are not interchangeable.
constexpr ScreenCoord FromHalf(int offset) { return {Rule::FromHalf, offset}; }
// Measures from the right or bottom edge of the screen to the window's left or top edge, so an
// offset has to be negative for the window to show. MinimapZoom is 145 wide and uses -145 to touch
// the right edge. A wider window with the same offset would run off the screen; kEnd follows the
// size by itself.
constexpr ScreenCoord FromEnd(int offset) { return {Rule::FromEnd, offset}; }
// Takes x first, then y, and the two may follow different rules: NotifyItemObtain has a centred x
// and a fixed y of 51. Both coordinates give the window's upper left corner.
constexpr ScreenPlace At(ScreenCoord x, ScreenCoord y) { return {x, y}; }
// clang-format on

// Id, kind, size, place, saved layout, flags, the id that it opens and the id that it closes.
constexpr WindowRow kRows[] = {
    {Id::BasicInfo, Single, {220, 55}, At(0, 0), LayoutId::BasicInfo},
    {Id::Chat, AsItIs, {600, 0}},
    {Id::SelectServer, Further, {280, 200}, At(Centred(185), Scaled(300) - 80)},
    {Id::Login, Further, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::MakeChar, Further, {150, 286}, At(kMiddle, kMiddle)},
    {Id::SelectChar, Further, {576, 358}, At(Centred(33), Centred(65))},
    {Id::Wait, Further, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::Loading, Single, {240, 15}, At(FromMiddle(-100), FromMiddle(160))},
    {Id::Inventory, Single, {280, 120}, At(0, 120), LayoutId::Item, Snaps | Reopens},
    {Id::ToolTip, Further, {200, 120}, At(Centred(185), Scaled(300))},
    {Id::Equip, Single, {280, 167}, At(Centred(185), Scaled(300)), LayoutId::Equip, Snaps | Reopens},
    {Id::Status, Single, {280, 103}, {}, LayoutId::Status, Snaps | Reopens, Id::None, Id::NotifyLevelUp},
    {Id::ItemDescription, Single, {280, 120}, At(Centred(185), Scaled(300)), LayoutId::ItemCollection},
    {Id::SoundOption, Single, {250, 60}, At(Centred(185), Scaled(300)), LayoutId::Option, Snaps | Reopens},
    {Id::MinimapZoom, Single, {145, 128}, At(FromEnd(-145), 17)},
    {Id::ItemCount, AsItIs, {182, 46}, At(Centred(200), Scaled(200))},
    {Id::SayDialog, Single, {280, 180}, At(Centred(200), Scaled(100)), LayoutId::SayDialog},
    {Id::Choose, Single, {280, 120}, At(Centred(200), Scaled(300)), LayoutId::Choose},
    {Id::Menu, Single, {4, 4}, At(Centred(200), Scaled(300))},
    {Id::Restart, Single, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::NoticeConfirm, Further, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::NotifyLevelUp, Single, {43, 43}, At(FromEnd(-43), FromEnd(-43))},
    {Id::ItemShop, Single, {280, 120}, At(0, 200), LayoutId::ItemShop},
    {Id::ItemPurchase, Single, {280, 120}, At(300, 200), LayoutId::ItemPurchase, 0, Id::ItemParamChange},
    {Id::ItemSell, Single, {280, 120}, At(300, 200), LayoutId::ItemSell},
    {Id::ChooseSellBuy, Single, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::ComboBox, Single, {16, 16}, At(Centred(200), Scaled(300))},
    {Id::ChatRoomMake, Single, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::ChatRoom, Single, {280, 120}, At(Centred(200), Scaled(300)), LayoutId::ChatRoom},
    {Id::Password, Single, {176, 46}, At(Centred(200), Scaled(200))},
    {Id::ChatRoomChange, Single, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::Exchange, Single, {560, 377}, At(Centred(100), Scaled(100))},
    {Id::ExchangeAccept, Single, {280, 120}, At(Centred(200), Scaled(200)), LayoutId::ExchangeAccept},
    {Id::Storage, Single, {280, 330}, At(Centred(200), Scaled(200)), LayoutId::ItemStore},
    {Id::Messenger, Single, {140, 155}, At(Centred(200), Scaled(200)), LayoutId::MessengerGroup, Reopens},
    {Id::JoinPartyAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::Shortcut, AsItIs, {280, 34}, At(Centred(200), Scaled(200)), LayoutId::Shortcut, Snaps},
    {Id::SkillTree,
     Single,
     {560, 400},
     At(Centred(50), Scaled(50)),
     LayoutId::SkillList,
     Reopens,
     Id::None,
     Id::NotifyJobLevelUp},
    {Id::TipOfTheDay, Single, {280, 180}, At(Centred(200), Scaled(120))},
    {Id::ChooseWarp, Single, {280, 120}, At(Centred(200), Scaled(300))},
    {Id::Cart, Single, {280, 120}, At(Centred(200), Scaled(120)), LayoutId::MerchantItem, Reopens},
    {Id::VendingSetup,
     Single,
     {280, 220},
     At(Centred(185), Scaled(200)),
     LayoutId::MerchantShopMake,
     0,
     Id::VendingMirror},
    {Id::VendingMirror, Single, {280, 120}, At(Centred(0), Scaled(120)), LayoutId::MerchantMirrorItem},
    {Id::VendingShop, Single, {280, 120}, At(0, 200), LayoutId::MerchantItemShop},
    {Id::VendingPurchase, Single, {280, 120}, At(300, 200), LayoutId::MerchantItemPurchase},
    {Id::VendingMyShop, Single, {280, 120}, At(0, 200), LayoutId::MerchantItemMyShop},
    {Id::SkillDescribe, Single, {280, 120}, At(Centred(185), Scaled(300) - 120)},
    {Id::CardIllust, Single, {300, 417}, At(Centred(0), Scaled(0))},
    {Id::Quit, Single, {280, 120}, At(Centred(185), Scaled(300))},
    {Id::NotifyJobLevelUp, Single, {43, 43}, At(0, FromEnd(-43))},
    {Id::ItemParamChange, Single, {280, 34}, At(Centred(185), Scaled(300) - 34), LayoutId::ItemParamChangeDisplay},
    {Id::Candidate, Single, {292, 34}, At(kEnd, kEnd)},
    {Id::Composition, Single, {34, 34}, At(0, 0)},
    {Id::PartySetting, Single, {130, 180}, At(Centred(200), Scaled(120)), LayoutId::PartySetting},
    {Id::SkillNameChange, Single, {280, 48}, At(Centred(185), Centred(180))},
    {Id::NpcNumberInput, Single, {176, 46}, At(Centred(200), Scaled(200))},
    {Id::DetailLevel, Single, {260, 200}, At(Centred(200), Scaled(200)), LayoutId::DetailLevel},
    {Id::NotifyItemObtain, Single, {180, 32}, At(Centred(220), 51)},
    {Id::GuildInfo, Single, {400, 317}, At(0, 147), LayoutId::Guild},
    {Id::GuildMembers, Single, {400, 317}, At(0, 147), LayoutId::Guild},
    {Id::GuildPositions, Single, {400, 317}, At(0, 147), LayoutId::Guild},
    {Id::GuildSkills, Single, {400, 317}, At(0, 147), LayoutId::Guild},
    {Id::GuildBanished, Single, {400, 317}, At(0, 147), LayoutId::Guild},
    {Id::GuildNotice, Single, {400, 317}, At(0, 147), LayoutId::Guild},
    {Id::GuildSummary, Single, {400, 317}, At(0, 147), LayoutId::Guild},
    {Id::FriendOption, Single, {213, 90}, At(Centred(200), Scaled(120)), LayoutId::FriendOption},
    {Id::JoinGuildAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::AllyGuildAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::ItemIdentify, Single, {200, 200}, At(Centred(200), Scaled(200)), LayoutId::ItemIdentify},
    {Id::ItemComposition, Single, {200, 200}, At(Centred(200), Scaled(200)), LayoutId::ItemComposition},
    {Id::GuildLeaveReason, Single, {280, 80}, At(Centred(200), Scaled(120))},
    {Id::GuildBanReason, Single, {280, 80}, At(Centred(200), Scaled(120))},
    {Id::MonsterInfo, Further, {400, 200}, At(0, 0)},
    {Id::Illust, Single, {4, 4}, At(Centred(200), Scaled(120))},
    {Id::MakeTargetList, Single, {280, 150}, At(Centred(185), Scaled(300) - 60)},
    {Id::MakeTargetProcess, Single, {280, 150}, At(Centred(185), Scaled(300) - 60)},
    {Id::MakeTargetResult, Single, {280, 120}, At(Centred(185), Scaled(300) - 60)},
    {Id::CardDescription, Single, {280, 120}, At(Centred(185), Scaled(300)), LayoutId::CombinedCardItemCollection},
    {Id::TalkboxTrapInput, Further, {280, 120}, At(Centred(185), Scaled(300) - 60)},
    {Id::KeyStroke, Single, {60, 18}, At(Centred(185), Scaled(300) - 60)},
    {Id::Emotion, Single, {375, 260}, At(Centred(185), Scaled(300) - 60), LayoutId::Emotion, LayoutFirst},
    {Id::EmotionList, Single, {246, 330}, At(Centred(185), Scaled(400) - 60), LayoutId::EmotionList, LayoutFirst},
    {Id::PetInfo, Single, {280, 160}, At(Centred(185), Scaled(400) - 60), LayoutId::PetInfo, LayoutFirst},
    {Id::PetEggList, Single, {200, 200}, At(Centred(200), Scaled(200))},
    {Id::PetTaming, Single, {196, 256}, At(FromMiddle(-98), FromMiddle(-128))},
    {Id::Notice, Further, {600, 400}, At(Centred(33), Centred(40))},
    {Id::MakingArrowList, Single, {200, 200}, At(Centred(200), Scaled(200))},
    {Id::SelectCart, Single, {385, 98}, At(Centred(200), Scaled(200))},
    {Id::SpellList, Replace, {200, 200}, At(Centred(200), Scaled(200))},
    {Id::NpcTextInput, Single, {346, 46}, At(Centred(200), Scaled(200))},
    {Id::Graffiti, Further, {280, 120}, At(Centred(185), Scaled(300) - 60)},
    {Id::ProhibitList, Single, {500, 400}, At(Centred(100), Scaled(100))},
    {Id::CoupleAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::BabyAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::Book, Single, {600, 420}, At(Centred(0), Scaled(0))},
    {Id::ItemRepair, Single, {280, 150}, At(Centred(185), Scaled(300) - 60)},
    {Id::JoinFriendAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::BabyConfirm, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::WeaponRefine, Single, {280, 150}, At(Centred(185), Scaled(300) - 60)},
    {Id::CommandList, Single, {250, 200}, At(Centred(400), Scaled(200))},
    {Id::HomunInfo, Single, {280, 180}, At(Centred(185), Scaled(400) - 60), LayoutId::HomunInfo, LayoutFirst},
    {Id::HomunSkillList, Single, {280, 120}, At(Centred(200), Scaled(200)), LayoutId::HomunSkillList, Reopens},
    {Id::AutoMessage, Single, {280, 48}, At(Centred(185), Centred(180))},
    {Id::MailList, Single, {300, 400}, At(Centred(100), Scaled(100))},
    {Id::MailView, Single, {300, 400}, At(Centred(400), Scaled(100))},
    {Id::StarPlaceAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::Auction, Single, {550, 300}, At(Centred(200), Scaled(100))},
    {Id::AuctionMsg, Single, {236, 161}, At(Centred(300), Scaled(130))},
    {Id::ImgMenu, Single, {16, 16}, At(Centred(200), Scaled(300))},
    {Id::MerInfo, Single, {280, 180}, At(Centred(185), Scaled(400) - 60), LayoutId::MerInfo, LayoutFirst},
    {Id::MerSkillList, Single, {280, 120}, At(Centred(200), Scaled(200)), LayoutId::MerSkillList, Reopens},
    {Id::SelectCharAfterMerge, Further, {540, 400}, At(kMiddle, kMiddle)},
    {Id::ChangeName, Single, {184, 105}, At(Centred(260), Centred(180))},
    {Id::Rebirth, Single, {280, 143}, At(Centred(185), Scaled(300))},
    {Id::SubChatStatus, Single, {300, 95}, {}, LayoutId::SubChatSt},
    {Id::SubChatBattle, Single, {300, 95}, {}, LayoutId::SubChatBt},
    {Id::BattleMsgOption, Single, {280, 200}, At(Centred(400), Scaled(200))},
    {Id::SubChatMini, Single, {5, 5}},
    {Id::OldQuest, Single, {600, 422}, At(0, 120), LayoutId::Quest, Snaps | Reopens, Id::None, Id::NotifyQuest},
    {Id::QuestDetail, Single, {350, 375}, At(Centred(10), Scaled(50))},
    {Id::MemorialDungeon, Single, {200, 150}, At(0, 310)},
    {Id::WearConfirm, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::OtherEquip, Single, {280, 167}, At(Centred(185), Scaled(300)), LayoutId::None, Snaps},
    {Id::WorldMap, Single, {0, 0}, At(0, 0)},
    {Id::NotifyQuest, Single, {43, 43}, At(FromEnd(-43), FromEnd(-43))},
    {Id::StorageSub, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreSub},
    {Id::StorageSub + 1, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreSub + 1},
    {Id::StorageSub + 2, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreSub + 2},
    {Id::StorageSub + 3, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreSub + 3},
    {Id::StorageSub + 4, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreSub + 4},
    {Id::StorageSub + 5, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreSub + 5},
    {Id::StorageSub + 6, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreSub + 6},
    {Id::StorageFind, Single, {140, 145}, At(Centred(200), Scaled(200)), LayoutId::ItemStoreFind},
    {Id::EscOption, Single, {280, 143}, At(Centred(185), Scaled(300))},
    {Id::HotKey, Scripted},
    {Id::EntryQueue, Single, {350, 350}, {}, LayoutId::Battlefield},
    {Id::ScriptPlaced158, Scripted},
    {Id::QuickSlot, Scripted, {}, {}, LayoutId::QuickSlot},
    {Id::ItemExchangeSource, Single, {280, 120}, At(0, 200), LayoutId::ItemShop},
    {Id::ItemExchangeList, Single, {280, 120}, At(300, 200), LayoutId::ItemSell},
    {Id::MixAccept, Single, {280, 120}, At(Centred(200), Scaled(200))},
    {Id::SeekParty, Single, {152, 199}, At(Centred(200), Scaled(200)), LayoutId::Booking},
    {Id::ScriptPlaced165, Scripted},
    {Id::ScriptPlaced166, Scripted},
    {Id::ScriptPlaced167, Scripted},
    {Id::SeekPartyForm, Toggle, {360, 350}, At(Centred(200), Scaled(200)), LayoutId::BookingMb},
    {Id::SeekPartyList, Toggle, {550, 350}, At(Centred(200), Scaled(200)), LayoutId::BookingList},
    {Id::JobList, Once, {152, 199}, At(Centred(200), Scaled(200)), LayoutId::BookingMbCheck},
    {Id::PartyBookingHelp, Once, {320, 199}, At(Centred(200), Scaled(200))},
    {Id::BuyingStoreSetup,
     Single,
     {330, 249},
     At(Centred(185), Scaled(200)),
     LayoutId::BuyingStoreMake,
     0,
     Id::BuyingStoreMirror},
    {Id::BuyingStoreMirror, Single, {280, 120}, At(Centred(0), Scaled(120)), LayoutId::BuyingStoreMirrorItem},
    {Id::BuyingStoreMyShop, Single, {280, 120}, At(0, 200), LayoutId::BuyingStoreItemMyShop},
    {Id::BuyingStoreShop, Single, {350, 120}, At(0, 200), LayoutId::BuyingStoreItemShop},
    {Id::BuyingStoreSell, Single, {280, 120}, At(300, 200), LayoutId::BuyingStoreItemSell},
    {Id::BuyingStoreSellMirror, Single, {280, 120}, At(300, 0), LayoutId::BuyingStoreMirrorSellList},
    {Id::SearchStore, Scripted},
    {Id::ButtonStrip, Scripted},
    {Id::ScriptPlaced183, Scripted},
    {Id::CashShop, Single, {640, 540}, At(Centred(0), Scaled(30)), LayoutId::NCash, Snaps},
    {Id::SelectReplayData, Further, {280, 311}, At(Centred(320) - 140, Centred(240) - 160)},
    {Id::ReplayControl, Once, {197, 138}, At(FromEnd(-197), FromEnd(-138))},
    {Id::CashShopCall, Single, {43, 43}, At(FromEnd(-187), 16)},
    {Id::ScriptPlaced191, Scripted},
    {Id::CollectionSystem, Single, {196, 256}, At(FromMiddle(-98), FromMiddle(-128))},
    {Id::ReplayRecControl, Once, {194, 34}, At(Centred(259), Centred(230)), LayoutId::ReplayRecControl},
    {Id::SecondPasswordInput, Single, {540, 365}},
    {Id::SecondPasswordEdit, Single, {540, 365}},
    {Id::MonsterDisplay, Single, {100, 150}, At(Centred(0), Scaled(0))},
    {Id::Navigation, Once, {360, 174}, {}, LayoutId::Navigation, LayoutFirst},
    {Id::QuestDisplay, Once, {250, 400}, At(FromEnd(-320), 150), LayoutId::QuestDisp},
    {Id::Quest, Single, {600, 422}, At(0, 120), LayoutId::Quest, Snaps | Reopens, Id::None, Id::NotifyQuest},
    {Id::QuestCall, Single, {43, 43}, At(FromEnd(-187), 59)},
    {Id::PartyCreate, Single, {130, 220}, At(Centred(200), Scaled(120)), LayoutId::PartySetting},
    {Id::PartyInvitation, Single, {150, 100}, At(Centred(200), Scaled(120))},
    {Id::EntryQueueStandBy, Single, {280, 120}, At(Centred(185), Centred(180))},
    {Id::EntryQueueRequest, Single, {300, 250}, At(Centred(185), Centred(180))},
    {Id::EntryQueueHelp, Single, {100, 100}},
    {Id::GuildHelper, Single, {200, 100}, At(Centred(220), Centred(120)), LayoutId::GuildHelper},
    {Id::CreateGuild, Single, {150, 100}, At(Centred(200), Centred(120))},
    {Id::GuildTip, Single, {330, 230}},
    {Id::DisbandGuild, Single, {150, 100}, At(Centred(200), Centred(120))},
    {Id::MergeItem, AsItIs, {1, 1}, At(FromMiddle(0), FromMiddle(0))},
    {Id::NavigationHelp, Once, {310, 200}, At(100, 100)},
    {Id::VendingConfirm, Replace, {300, 150}, At(kMiddle, kMiddle)},
    {Id::ItemComparison, Single, {280, 120}},
    {Id::ClanInfo, Single, {400, 317}, At(0, 147), LayoutId::Clan},
    {Id::CardComparison, Single, {280, 120}, At(Centred(185), Scaled(300)), LayoutId::CombinedCardItemCollection},
    {Id::Bank, Single, {280, 153}, At(FromHalf(-300), FromHalf(-225))},
    {Id::BargainSaleTool, AsItIs, {390, 280}, At(Centred(185), Scaled(300))},
    {Id::GuildStorageLog, Single, {400, 250}, At(FromHalf(-300), FromHalf(-225))},
    {Id::LimitedShop, Single, {280, 120}, At(0, 200), LayoutId::ItemShop},
    {Id::LimitedPurchase, Single, {280, 120}, At(300, 200), LayoutId::ItemPurchase},
    {Id::LimitedResult, Single, {280, 120}, At(300, 200), LayoutId::None, NullLayout},
    {Id::VendingLog, AsItIs, {450, 152}, At(0, 200), LayoutId::None, Hidden},
    {Id::BuyingStoreLog, AsItIs, {450, 152}, At(0, 200), LayoutId::None, Hidden},
};

// Works out one axis. The two helpers come in as pointers so that a single switch serves both
// axes: For passes width and the X helpers for x, height and the Y helpers for y. Mixing them up
// would still compile, since both pairs have the same signature. The coordinate's shift is not
// applied here; For adds it to the result.
int Resolve(const ScreenCoord& coord, int screen, int window, int (*centre)(int), int (*scale)(int))
{
    // There is no default case, so a rule added without a case of its own would end at the last
    // return and be treated as Fixed.
    switch (coord.rule) {
    case Rule::Fixed:
        // Leaves for the return at the end, which gives the value back as it stands: At(0, 120) is
        // the same point on any screen.
        break;
    case Rule::Centred:
        // The helper gets nothing but the value, and the window's size plays no part. Changing the
        // size in a row that uses Centred or Scaled therefore leaves the upper left corner where
        // it was, and the window grows to the right and downwards.
        return centre(coord.value);
    case Rule::Scaled:
        return scale(coord.value);
    case Rule::FromMiddle:
        // Integer division drops the half pixel before the offset is added: a width of 1025 counts
        // as 512, so an offset of -100 gives 412.
        return screen / 2 + coord.value;
    case Rule::FromHalf:
        // The fraction case arises for Bank on a screen 449 high: 224.5 - 225 is -0.5.
        return ToInt(screen * 0.5 + coord.value); // -0.5 gives 0, where screen / 2 would give -1
    case Rule::FromEnd:
        // The offset is added, not subtracted, which is why the rows write it with a minus sign:
        // 800 with -43 gives 757 for NotifyLevelUp.
        return screen + coord.value;
    case Rule::Middle:
        // A window larger than the screen gets a negative position and sticks out equally on both
        // sides: 540 on a screen of 400 gives -70. SelectCharAfterMerge, 540 by 400, gets (130,
        // 100) on a screen of 800 by 600.
        return (screen - window) / 2;
    case Rule::End:
        // If the window is larger than the screen this is negative, so the far edge stays visible
        // and the near one is cut off.
        return screen - window;
    }
    // Reached by Fixed, which breaks out of the switch, and by a rule value that has no case.
    return coord.value;
}

} // namespace

// Turns the two rules into the upper left corner for a window of the given size. The size comes
// from the caller and not from the row, so a window that is made larger or smaller than its row
// says can still be placed by Middle and End. Nothing is clamped: QuestDisplay, at 320 from the
// right edge, would get x = -20 on a screen 300 wide.
Point ScreenPlace::For(Size window) const
{
    // Asked for on each call and not stored, so the same row gives a new position after the
    // resolution has changed. Both axes use this one reading.
    const Size screen = ScreenSize();
    // The shift comes last, after scaling or centring, so it stays a distance in pixels.
    // SelectReplayData relies on this: its x is Centred(320) - 140, and 140 is half of its width
    // of 280.
    return {Resolve(x, screen.width, window.width, CenterToScreenX, ScaleToScreenWidth) + x.shift,
            Resolve(y, screen.height, window.height, CenterToScreenY, ScaleToScreenHeight) + y.shift};
}

// The pointer leads into the constant table, so the row stays valid for the whole run, and the
// caller neither owns nor changes it. A window's settings belong in a single row, since a lookup
// by id yields one row. The columns are filled by position: to name the id that it opens or
// closes, a row must also fill the columns before it, as ItemPurchase does with 0 for the flags
// and Status with Id::None.
const WindowRow* FindWindowRow(WindowId id)
{
    // The member pointer names the column that serves as the key.
    return FindRow(kRows, &WindowRow::id, id);
}

// Gives a view of the table in the order in which it is written, without copying it. Code that
// goes through the rows by saved layout must expect repeats: the seven guild pages from GuildInfo
// to GuildSummary share LayoutId::Guild, and ItemShop, ItemExchangeSource and LimitedShop share
// LayoutId::ItemShop. Rows may also have no layout, as with Login, or leave out size and place, as
// HotKey and the other Scripted rows do.
std::span<const WindowRow> WindowRows()
{
    // The array has static storage, so the view may be kept for as long as the program runs.
    return kRows;
}
