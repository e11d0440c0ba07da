// The state of the running client that outlives a mode: who the player is, what the player has, and the options.
//
// State is public, in small records. The operations here are those that keep several facts in step or tell the
// windows. Rules that need no state are free functions in JobRules.h, ItemRules.h, SkillRules.h, TextRules.h and
// ActorOption.h.
#pragma once

#include "base/MsgArg.h"
#include "base/Singleton.h"
#include "core/CommandLine.h"
#include "session/ActorOption.h"
#include "session/CompanionState.h"
#include "session/ItemList.h"
#include "session/PlayerState.h"
#include "session/SessionOptions.h"
#include "session/SkillCooltimes.h"
#include "session/SkillList.h"
#include "session/SocialState.h"

#include <memory>
#include <optional>

class CActRes;
class CGameActor;
class CItemInfoMgr;
class CSprRes;
enum class TrailKind;
struct C3dVector;
enum class EffectId : int;
struct SkillUseInfo;
class CLuaBridge;
class CMapPropertyMgr;
class CPartyBookingData;
struct DataTables;
struct ParsedChatLine;

// The three windows that offer candidates for a player's shop.
enum class MirrorKind { Vending, Buying, Selling };

class CSession : public Singleton<CSession> {
public:
    CSession();
    ~CSession();

    // Tests of single bits of an actor's option word.
    static constexpr bool IsOptionBit0(uint32_t word) { return (word & kOptionSight) != 0; }
    static constexpr bool IsOptionBit1(uint32_t word) { return (word & kOptionHiding) != 0; }
    static constexpr bool IsOptionBit2(uint32_t word) { return (word & kOptionCloaking) != 0; }
    static constexpr bool IsOptionBit4(uint32_t word) { return (word & kOptionFalcon) != 0; }
    static constexpr bool IsOptionBit5(uint32_t word) { return (word & kOptionMount) != 0; }
    static constexpr bool IsOptionBit6(uint32_t word) { return (word & kOptionInvisible) != 0; }
    static constexpr bool IsOptionBit11(uint32_t word) { return (word & kOptionOrcFace) != 0; }
    static constexpr bool IsOptionBit12(uint32_t word) { return (word & kOptionWedding) != 0; }
    static constexpr bool IsOptionBit13(uint32_t word) { return (word & kOptionReveal) != 0; }
    static constexpr bool IsOptionBit14(uint32_t word) { return (word & kOptionFootprints) != 0; }
    static constexpr bool IsOptionBit15(uint32_t word) { return (word & kOptionFlying) != 0; }
    static constexpr bool IsOptionBit16(uint32_t word) { return (word & kOptionWinterCostume) != 0; }
    static constexpr bool IsOptionBit18(uint32_t word) { return (word & kOptionSummerCostume) != 0; }
    static constexpr bool IsOptionBit19(uint32_t word) { return (word & kOptionDragon) != 0; }
    static constexpr bool IsOptionBit20(uint32_t word) { return (word & kOptionWolf) != 0; }
    static constexpr bool IsOptionBit21(uint32_t word) { return (word & kOptionWolfMount) != 0; }
    static constexpr bool IsOptionBit22(uint32_t word) { return (word & kOptionMagicGear) != 0; }
    static constexpr bool IsOptionBit23(uint32_t word) { return (word & kOptionDragon2) != 0; }
    static constexpr bool IsOptionBit24(uint32_t word) { return (word & kOptionDragon3) != 0; }
    static constexpr bool IsOptionBit25(uint32_t word) { return (word & kOptionDragon4) != 0; }
    static constexpr bool IsOptionBit26(uint32_t word) { return (word & kOptionDragon5) != 0; }
    static constexpr bool IsOptionBit27(uint32_t word) { return (word & kOptionHanbok) != 0; }
    static constexpr bool IsOptionBit28(uint32_t word) { return (word & kOptionFestivalCostume) != 0; }
    // Whether the bit differs between the old and the new word.
    static constexpr bool IsOptionBit0Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionSight) != 0;
    }
    static constexpr bool IsOptionBit1Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionHiding) != 0;
    }
    static constexpr bool IsOptionBit2Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionCloaking) != 0;
    }
    static constexpr bool IsOptionBit4Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionFalcon) != 0;
    }
    static constexpr bool IsOptionBit5Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionMount) != 0;
    }
    static constexpr bool IsOptionBit6Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionInvisible) != 0;
    }
    static constexpr bool IsOptionBit11Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionOrcFace) != 0;
    }
    static constexpr bool IsOptionBit13Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionReveal) != 0;
    }
    static constexpr bool IsOptionBit15Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionFlying) != 0;
    }
    static constexpr bool IsOptionBit17Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionBit17) != 0;
    }
    static constexpr bool IsOptionBit19Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionDragon) != 0;
    }
    static constexpr bool IsOptionBit20Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionWolf) != 0;
    }
    static constexpr bool IsOptionBit21Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionWolfMount) != 0;
    }
    static constexpr bool IsOptionBit22Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionMagicGear) != 0;
    }
    static constexpr bool IsOptionBit23Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionDragon2) != 0;
    }
    static constexpr bool IsOptionBit24Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionDragon3) != 0;
    }
    static constexpr bool IsOptionBit25Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionDragon4) != 0;
    }
    static constexpr bool IsOptionBit26Changed(uint32_t oldWord, uint32_t newWord)
    {
        return ((oldWord ^ newWord) & kOptionDragon5) != 0;
    }
    static constexpr uint32_t& SetOptionBit6(uint32_t& word) { return word |= kOptionInvisible; }
    static constexpr uint32_t& ClearOptionBit6(uint32_t& word) { return word &= ~uint32_t{kOptionInvisible}; }

    AccountState m_account;
    std::optional<PreLogin> m_preLogin; // from the command line, until the log-in mode has used it
    PinState m_pin;
    CharacterRoster m_roster;
    PlayerState m_player;
    PlayerStatus m_status;
    std::vector<int> m_statusIconOrder; // status id by icon position, -1 for a gap
    MapState m_map;
    MemorialDungeon m_dungeon;

    PetState m_pet;
    HomunculusState m_homun;
    int m_homunculusAiNotice = 0; // played by the homunculus's AI before anything else: 29 after a feeding
    MercenaryState m_mercenary;
    ElementalState m_elemental;

    ItemLists m_items;
    Equipment m_equipment;
    int m_equipedArrowIndex = 0; // inventory index of the worn ammunition; see SetEquipedArrowIndex
    ViewedPlayer m_viewPlayer;
    Equipment m_viewEquipment;
    TradeState m_trade;
    CartState m_cart;
    OwnShopState m_ownShop;
    StorageState m_storage;
    SkillLists m_skills;
    // By skill id 0..5300, the effect shown when a skill's damage shows: on the struck actor (2) and on the one who
    // used the skill (3); -1 for none. Built once with the other tables.
    std::vector<int> m_skillTable2;
    std::vector<int> m_skillTable3;
    ShortcutState m_shortcuts;

    PartyState m_party;
    std::vector<MEMBER_INFO> m_friends;
    ChatState m_chat;
    MailState m_mail;
    AuctionState m_auction;
    StoreSearchState m_storeSearch;
    std::vector<QUEST_INFO> m_quests;

    SessionOptions m_options;
    CameraOptions m_camera;
    uint32_t m_lastNpcAnswerTick = 0;
    bool m_isLowMemory = false;
    bool m_hasNewLayerScripts = false; // sprite layers are ordered by the newer scripts
    ReplayExtras m_replayExtras;

    // Life cycle (CSession.cpp)

    void Reset(); // once, after the client information is read
    void Init();  // once, after Reset: tables, scripts and options
    bool LoadTables();
    void ReloadLanguageTables();
    void LoadNavigationScripts();
    void InitPlayerDefaults();
    void ResetForLogin();
    void ResetOnMapChange();
    void ClearInventoryAndEquipment();

    DataTables& Tables() { return *m_tables; }
    CPartyBookingData& PartyBooking() { return *m_partyBooking; }
    const CPartyBookingData& PartyBooking() const { return *m_partyBooking; }
    const DataTables& Tables() const { return *m_tables; }

    // Scripts and options (Options.cpp)

    void LoadLuaDataFiles();
    void LoadOptionInfo();
    void SaveOptionInfo();

    // The player (SessionPlayer.cpp)

    std::string GetPlayerName() const;
    void SetPlayerName(std::string_view name); // keeps at most 63 bytes, up to the first NUL
    void SetServerName(std::string_view name) { m_account.serverName = name; }
    int GetSex() const { return m_player.look.sex; }
    void SetSex(int sex) { m_player.look.sex = sex & 1; }
    int GetJobWithMount() const;
    void SetPlayerInfo(int job, int sex, std::string_view name, int speed);
    void SetPlayerPosDir(int x, int y, int direction);
    void SetHp(int value);
    void SetMaxHp(int value);
    void SetSp(int value);
    void SetMaxSp(int value);
    void ClearStatusBonuses() { m_status.statBonus = {}; }
    // The disguise of one kind, 0 to 2; the reset takes the kinds from the last to the first.
    void SetSelection(int job, int kind);
    int ResetSelections(bool third = true, bool second = true, bool first = true); // -1
    bool IsStateActive(int statusId) const;
    bool IsStateActive2(int statusId) const { return IsStateActive(statusId); }
    bool IsState29Active() const { return IsStateActive(29); }
    bool IsState107Active() const { return IsStateActive(107); }
    bool IsScreenEffectActive() const; // the sprites are upside down
    bool IsAdminFeature(int feature) const;
    void UpdateShowFlag(bool aimingSkill); // puts the fitting monster snap option in force

    // The files of a player character's layers (SessionSprites.cpp), as CUIResourceMgr names them: empty when there
    // is nothing to load. A job goes in as its id or its index. Some files do not depend on every argument.

    std::string GetBodyActName(int job, int sex) const;
    std::string GetBodySprName(int job, int sex) const;
    // A style that does not exist becomes 13, in the caller's variable too.
    std::string GetHeadActName(int job, int sex, int& headStyle) const;
    std::string GetHeadSprName(int job, int sex, int& headStyle) const;
    std::string GetAccessoryActName(int job, int sex, int headStyle, int accessory) const;
    std::string GetAccessorySprName(int job, int sex, int headStyle, int accessory) const;
    std::string GetShieldActName(int job, int sex, int shieldClass) const;
    std::string GetShieldSprName(int job, int sex, int shieldClass) const;
    std::string GetRobeActName(int job, int sex, int robe, bool altOutfit) const;
    std::string GetRobeSprName(int job, int sex, int robe, bool altOutfit) const;
    // An item id of -1 (kAnyWeaponItem) takes the picture of the class.
    std::string GetWeaponActName(int job, int sex, int weaponClass, int itemId) const;
    std::string GetWeaponSprName(int job, int sex, int weaponClass, int itemId) const;
    std::string GetWeaponTrailActName(int job, int sex, int weaponClass, int itemId, TrailKind trail) const;
    std::string GetWeaponTrailSprName(int job, int sex, int weaponClass, int itemId, TrailKind trail) const;
    std::string GetImfName(int job, int sex, int headStyle) const;
    std::string GetHairPaletteName(int headStyle, int job, int sex, int palette) const;
    std::string GetBodyPaletteName(int job, int sex, int palette) const;
    // The same three for the player's own look.
    std::string GetPlayerImfName() const;
    std::string GetPlayerHairPaletteName() const;
    std::string GetPlayerBodyPaletteName() const;
    // A headgear part of the newer sprite folder, loaded; null when the file cannot be loaded.
    CActRes* GetNewAccessoryAct(int sex, std::string_view accessoryName) const;
    CSprRes* GetNewAccessorySpr(int sex, std::string_view accessoryName) const;

    // Companions

    bool IsMyPetId(uint32_t id) const { return id != kNoActor && id == m_pet.id; }
    bool IsMyHomunculusId(uint32_t id) const { return id != kNoActor && id == m_homun.id; }
    bool IsMyMercenaryId(uint32_t id) const { return id != kNoActor && id == m_mercenary.id; }
    bool IsMyCompanionId(uint32_t id) const;
    void ClearPetInfo() { m_pet.job = m_pet.eggIndex = -1; }
    void ClearHomunInfo() { m_homun.orders = {}; }
    void ClearMerInfo() { m_mercenary.orders = {}; }

    // The server's clock

    void SetServerTime(uint32_t tick);
    void UpdateServerTime(uint32_t tick);
    uint32_t GetServerTime() const;
    void AddPingSample(int milliseconds);
    int GetPing() const { return m_playerActValue; }

    // The map and who is on it (SessionWorld.cpp)

    int GetMapProperty(int property) const;
    int IsMapProperty7() const { return GetMapProperty(7); } // parties fight each other
    int IsMapProperty8() const { return GetMapProperty(8); } // guilds fight each other
    int IsMapProperty9() const { return GetMapProperty(9); }
    int IsMapProperty15() const { return GetMapProperty(15); }
    int IsMapProperty16() const { return GetMapProperty(16); }
    int IsMapProperty17() const { return GetMapProperty(17); }
    int IsMapProperty18() const { return GetMapProperty(18); }
    int IsMapProperty19() const { return GetMapProperty(19); } // 1 where no queue may be joined
    bool IsGuildWarMap() const;
    bool IsBattlefieldMap() const;
    CGameActor* FindActor(uint32_t id) const; // never the player
    bool IsMonsterActor(const CGameActor* actor) const;
    bool IsMyGuildId(uint32_t guildId) const;
    bool IsGuildMemberName(std::string_view name) const;
    bool IsGuildMemberName2(std::string_view name) const; // also a name that only looks like a member's
    float GetNpcLocationRadius(int job) const;
    // The delay in milliseconds that the server announced for an actor's combo; -1 when it announced none.
    void SetPairValue(uint32_t actorId, int delay) { m_actorDelays[actorId] = delay; }
    int FindPairValue(uint32_t actorId) const;
    // "Name : text", with the forms of address fitted to the listener; empty when the speaker has no name.
    std::string FormatTalkLine(std::string_view text, uint32_t actorId, bool female) const;

    // Inventory, storage and cart (SessionItems.cpp). Look-ups give copies, empty when nothing matches; additions
    // answer true when they made a new entry.

    int GetInventoryCount() const { return m_items.inventory.Size(); }
    ITEM_INFO GetInventoryItemByPos(int position) const { return m_items.inventory.CopyAt(position); }
    ITEM_INFO GetInventoryItem(int index) const { return m_items.inventory.Copy(ItemKey::Index(index)); }
    bool IsInInventory(int index) const { return m_items.inventory.Find(ItemKey::Index(index)); }
    ITEM_INFO FindInventoryItemById(int itemId, bool identifiedOnly = false) const;
    ITEM_INFO FindInventoryItemByDisplayName(std::string_view name) const;
    bool AddInventoryItem(const ITEM_INFO& item);
    bool AddInventoryItem2(const ITEM_INFO& item); // tells the windows only of a merge
    void UpdateInventoryItem(const ITEM_INFO& item);
    void RemoveInventoryItem(int index, int count);
    void RemoveInventoryNormalItems();
    void RemoveInventoryEquipItems();
    void ClearInventory();

    int GetStorageItemCount() const { return m_items.storage.Size(); }
    ITEM_INFO GetStorageItemByPos(int position) const { return m_items.storage.CopyAt(position); }
    ITEM_INFO GetStorageItem(int index) const { return m_items.storage.Copy(ItemKey::Index(index)); }
    int GetStorageItemCountByIndex(int index) const { return m_items.storage.CountOf(ItemKey::Index(index)); }
    bool AddStorageItem(const ITEM_INFO& item);
    bool RemoveStorageItem(const ITEM_INFO& item);
    void ClearStorage() { m_items.storage.Clear(); }

    int GetCartItemCount() const { return m_items.cart.Size(); }
    ITEM_INFO GetCartItemByPos(int position) const { return m_items.cart.CopyAt(position); }
    ITEM_INFO GetCartItem(int index) const { return m_items.cart.Copy(ItemKey::Index(index)); }
    int GetCartItemCountByIndex(int index) const { return m_items.cart.CountOf(ItemKey::Index(index)); }
    bool AddCartItem(const ITEM_INFO& item);
    bool RemoveCartItem(const ITEM_INFO& item);
    void ClearCart() { m_items.cart.Clear(); }

    // A marked item is on its way to another list and cannot be picked up again.
    void MarkInventoryItem(int index) { Mark(m_items.inventory, index); }
    void MarkStorageItem(int index) { Mark(m_items.storage, index); }
    void MarkCartItem(int index) { Mark(m_items.cart, index); }
    void UnmarkInventoryItem(int index) { Unmark(m_items.inventory, index); }
    void UnmarkStorageItem(int index) { Unmark(m_items.storage, index); }
    void UnmarkCartItem(int index) { Unmark(m_items.cart, index); }

    // NPC shops and the cash shop (SessionShops.cpp)

    int GetShopItemCount() const { return m_items.shop.Size(); }
    ITEM_INFO GetShopItemByPos(int position) const { return m_items.shop.CopyAt(position); }
    bool IsInShopList(int index) const { return m_items.shop.Find(ItemKey::Index(index)); }
    int GetShopItemCountByIndex(int index) const { return m_items.shop.CountOf(ItemKey::Index(index)); }
    int GetShopItemCountById(const ITEM_INFO& item) const;
    int GetShopItemSecondPrice(const ITEM_INFO& item) const;
    void AddShopItem(const ShopEntry& entry, bool fromInventory);
    void AddShopItemFromRecord(const ShopEntry& entry, int count, int secondPrice);
    void AddToShopList(const ITEM_INFO& item);
    void AddShopItemByName(const ITEM_INFO& item);
    void RemoveShopItem(const ITEM_INFO& item);
    void RemoveShopItemById(const ITEM_INFO& item);
    void ClearShopItemList() { m_items.shop.Clear(); }
    void ClearShopLists(); // the shop's goods and both lists of picks

    int GetPurchaseItemCount() const { return m_items.purchase.Size(); }
    ITEM_INFO GetPurchaseItemByPos(int position) const { return m_items.purchase.CopyAt(position); }
    ITEM_INFO GetPurchaseItemByName(std::string_view id) const { return m_items.purchase.Copy(ItemKey::IdText(id)); }
    int GetPurchaseAmountById(std::string_view id) const { return m_items.purchase.CountOf(ItemKey::IdText(id)); }
    int64_t GetPurchaseTotal() const { return m_items.purchase.TotalPrice(); }
    int64_t GetPurchaseSecondTotal() const;
    void AddPurchaseItem(const ITEM_INFO& item);
    void RemovePurchaseItem(const ITEM_INFO& item);
    void ClearPurchaseList() { m_items.purchase.Clear(); }

    int GetSellItemCount() const { return m_items.sell.Size(); }
    ITEM_INFO GetSellItemByPos(int position) const { return m_items.sell.CopyAt(position); }
    ITEM_INFO GetSellItem(int index) const { return m_items.sell.Copy(ItemKey::Index(index)); }
    int GetSellItemCountByIndex(int index) const { return m_items.sell.CountOf(ItemKey::Index(index)); }
    bool CanSellAll() const;
    void AddSellItem(const ITEM_INFO& item); // never more than the inventory holds
    void RemoveSellItem(const ITEM_INFO& item);
    void ClearSellList() { m_items.sell.Clear(); }

    int GetSpareItemCount() const { return m_items.spare.Size(); }
    void AddSpareItem(const ITEM_INFO& item);
    void ClearSpareList() { m_items.spare.Clear(); }

    int GetCashShopTabCount(int tab) const;
    ITEM_INFO GetCashShopItemByPos(int tab, int position) const;
    ITEM_INFO* FindCashShopItem(int tab, int itemId);
    bool IsInLastCashShopTab(int itemId) const { return m_items.cashShop.back().Find(ItemKey::Id(itemId)); }
    bool IsCashShopEmpty() const;
    void AddCashShopItem(const ITEM_INFO& item, int tab);
    void ClearCashShopTab(int tab);
    void ClearAllCashShopTabs();

    // Players' shops (SessionShops.cpp)

    int GetStoreListCount() const { return m_items.store.Size(); }
    ITEM_INFO GetStoreListItemByPos(int position) const { return m_items.store.CopyAt(position); }
    ITEM_INFO GetStoreListItem(int index) const { return m_items.store.Copy(ItemKey::Index(index)); }
    int GetStoreListItemCountByIndex(int index) const { return m_items.store.CountOf(ItemKey::Index(index)); }
    int GetStoreListPriceById(int itemId) const; // -1 when the store has no such item
    void AddStoreListItem(const ITEM_INFO& item);
    void RemoveStoreListItem(const ITEM_INFO& item);
    void ClearStoreList() { m_items.store.Clear(); }

    int GetVendingItemCount() const { return m_items.vendingPurchase.Size(); }
    ITEM_INFO GetVendingItemByPos(int position) const { return m_items.vendingPurchase.CopyAt(position); }
    ITEM_INFO GetVendingItem(int index) const { return m_items.vendingPurchase.Copy(ItemKey::Index(index)); }
    ITEM_INFO GetVendingItemById(std::string_view id) const;
    int GetVendingItemCountByIndex(int index) const { return m_items.vendingPurchase.CountOf(ItemKey::Index(index)); }
    int GetVendingItemCountById(std::string_view id) const;
    int64_t GetVendingPurchaseTotal() const { return m_items.vendingPurchase.TotalPrice(); }
    void AddVendingPurchaseItem(const ITEM_INFO& item);
    void RemoveVendingItem(const ITEM_INFO& item);
    void ClearVendingPurchaseList() { m_items.vendingPurchase.Clear(); }
    void ClearVendingLists(); // the visited store's goods and the picks
    void SnapshotVendingPurchase();
    ITEM_INFO GetSnapshotItem(int index) const { return m_items.vendingSnapshot.Copy(ItemKey::Index(index)); }

    int GetMirrorItemCount() const { return m_items.mirror.Size(); }
    ITEM_INFO GetMirrorItemByPos(int position) const { return m_items.mirror.CopyAt(position); }
    ITEM_INFO GetMirrorItem(int index) const { return m_items.mirror.Copy(ItemKey::Index(index)); }
    int GetMirrorItemCountByIndex(int index) const { return m_items.mirror.CountOf(ItemKey::Index(index)); }
    bool AddMirrorItem(const ITEM_INFO& item, MirrorKind kind);
    bool UpdateMirrorItem(const ITEM_INFO& item, MirrorKind kind); // takes the item out of the candidates
    void CopyCartToMirror();
    void BuildBuyingStoreCandidates();
    void PriceBuyingStoreCandidates(); // keeps what the visited buying store wants, at its price
    void ClearMirror() { m_items.mirror.Clear(); }
    bool LoadBuyingStoreItemList();
    bool IsBuyingStoreItem(int itemId) const;

    // A buying store lists each item once and moves whole entries; a vending shop merges and splits counts.
    int GetShopMakeItemCount() const { return m_items.shopMake.Size(); }
    ITEM_INFO GetShopMakeItemByPos(int position) const { return m_items.shopMake.CopyAt(position); }
    ITEM_INFO GetShopMakeItem(int index) const { return m_items.shopMake.Copy(ItemKey::Index(index)); }
    int GetShopMakeItemCountByIndex(int index) const { return m_items.shopMake.CountOf(ItemKey::Index(index)); }
    bool AddShopMakeItem(const ITEM_INFO& item, bool buyingStore);
    bool RemoveShopMakeItem(const ITEM_INFO& item, bool buyingStore);
    void SetShopMakePrice(int position, int price);
    void SetShopMakeCount(int position, int count);
    void ClearShopMake() { m_items.shopMake.Clear(); }

    int GetMyShopItemCount() const { return m_items.myShop.Size(); }
    ITEM_INFO GetMyShopItemByPos(int position) const { return m_items.myShop.CopyAt(position); }
    ITEM_INFO GetMyShopItem(int index) const { return m_items.myShop.Copy(ItemKey::Index(index)); }
    ITEM_INFO GetMyShopItemById(int itemId) const { return m_items.myShop.Copy(ItemKey::Id(itemId)); }
    bool IsInMyShop(int index) const { return m_items.myShop.Find(ItemKey::Index(index)); }
    int GetMyShopItemCountByIndex(int index) const { return m_items.myShop.CountOf(ItemKey::Index(index)); }
    void AddMyShopItem(const ITEM_INFO& item);
    // Both write the entry's item id into the caller's record.
    void RemoveMyShopItem(ITEM_INFO& item);
    void RemoveMyShopItemById(ITEM_INFO& item);
    void ClearMyShop() { m_items.myShop.Clear(); }

    // Equipment (SessionEquipment.cpp). The setters place an item by its wear location.

    ITEM_INFO GetEquipItem(int slot) const; // also kAmmunitionSlot
    ITEM_INFO GetCostumeItem(int slot) const;
    ITEM_INFO GetViewEquipItem(int slot) const;
    ITEM_INFO GetViewCostumeItem(int slot) const;
    const ITEM_INFO* GetEquippedItemFor(const ITEM_INFO& item) const; // what it would replace
    bool IsEquippedIndex(int index) const;
    void SetEquipItem(const ITEM_INFO& item);
    void SetCostumeItem(const ITEM_INFO& item);
    void SetViewEquipItem(const ITEM_INFO& item);
    void SetViewCostumeItem(const ITEM_INFO& item);
    void ClearEquipItems();
    void ClearCostumeItems();
    void ClearViewEquipItems();
    void ClearViewCostumeItems();
    void EquipItem(ITEM_INFO item);
    void UnequipItem(int location);
    void UnequipCostumeItem(int location);
    void SetEquipedArrowIndex(int index);
    void SetEquipWndValue(int cartType);

    // Trading with another player (SessionTrade.cpp)

    ITEM_INFO GetMyExchangeItem(int slot) const;
    ITEM_INFO GetOtherExchangeItem(int slot) const;
    int CountMyExchangeItems() const;
    int CountOtherExchangeItems() const;
    bool IsMyExchangeFull() const { return CountMyExchangeItems() == kEquipSlotCount; }
    bool IsOtherExchangeFull() const { return CountOtherExchangeItems() == kEquipSlotCount; }
    bool IsOfferedItem(int index) const;
    bool MoveItemToExchange(const ITEM_INFO& item);
    void AddMyExchangeItem(const ITEM_INFO& item); // replaces the count of an item already offered
    void AddMyExchangeItemCount(const ITEM_INFO& item);
    void AddOtherExchangeItem(const ITEM_INFO& item); // always takes a new slot
    void AddOtherExchangeItemCount(const ITEM_INFO& item);
    void SetMyExchangeMoney(int money);
    void SetOtherExchangeMoney(int money);
    void ClearMyExchangeItems();
    void ClearOtherExchangeItems();
    // Both end the trade; the second also redraws every window that shows what came back.
    void ClearExchangeItems();
    void ClearExchangeItems2();

    // Skills (SessionSkills.cpp). Look-ups give copies, invalid when nothing matches; additions answer true when they
    // made a new entry.

    SKILL_INFO GetSkillInfo(int skillId) const; // from the list that the id belongs to
    SKILL_INFO GetPlayerSkill(int skillId) const { return m_skills.skillList.Copy(skillId); }
    SKILL_INFO GetPlayerSkillByName(std::string_view name) const { return m_skills.skillList.CopyNamed(name); }
    SKILL_INFO GetPlayerSkillByIndex(int position) const { return m_skills.skillList.CopyAt(position); }
    SKILL_INFO GetHomunSkill(int skillId) const { return m_skills.homunSkillList.Copy(skillId); }
    SKILL_INFO GetHomunSkillByName(std::string_view name) const { return m_skills.homunSkillList.CopyNamed(name); }
    SKILL_INFO GetHomunSkillByIndex(int position) const { return m_skills.homunSkillList.CopyAt(position); }
    SKILL_INFO GetMerSkill(int skillId) const { return m_skills.merSkillList.Copy(skillId); }
    SKILL_INFO GetMerSkillByName(std::string_view name) const { return m_skills.merSkillList.CopyNamed(name); }
    SKILL_INFO GetMerSkillByIndex(int position) const { return m_skills.merSkillList.CopyAt(position); }
    SKILL_INFO GetGuildSkillByIndex(int position) const { return m_skills.guildSkillList.CopyAt(position); }
    SKILL_INFO GetPacketSkill(int skillId) const { return m_skills.granted.Copy(skillId); }
    bool AddPlayerSkill(const SKILL_INFO& skill, bool refresh); // a known skill keeps its target type
    bool AddPlayerSkillWithType(const SKILL_INFO& skill, bool refresh);
    bool AddHomunSkill(const SKILL_INFO& skill, bool refresh);
    bool AddMerSkill(const SKILL_INFO& skill, bool refresh);
    bool AddGuildSkill(const SKILL_INFO& skill);
    bool SetPacketSkill(const SKILL_INFO& skill);
    void RemoveSkill(int skillId);

    void InitSkillTreeView();
    SKILL_INFO* FindSkillTreeEntry(int skillId);
    void UpdateSkillTree(const SKILL_INFO& skill);
    void AddSkillTreeViewEntry(const SKILL_INFO& skill);
    void RefreshSkillTreeEntry(int skillId); // the server took a skill away

    // The ranges are m_skills.idRangeMap.
    void StartIdRange(const SKILL_INFO& granted);
    void UpdateIdRange(SKILL_INFO& reported);
    void GetIdRangeValue(SKILL_INFO& skill); // puts the learnt level in place of a granted one
    void GetIdRangeCurrent(int& level, int plannedId, int neededId);
    void MarkIdRangesUnread();
    void RemoveIdRange(int skillId) { m_skills.idRangeMap.erase(skillId); }
    void RemoveDoneIdRanges();
    void ClearIdRanges();

    // The level at which the player chose to use a skill; 0 when none is chosen. Each pair serves its own ids only.
    int GetSkillUseLevel(int skillId) const; // also reads guild and homunculus skills
    void SetSkillUseLevel(int skillId, int level);
    int GetHomunSkillUseLevel(int skillId) const;
    void SetHomunSkillUseLevel(int skillId, int level);
    int GetMerSkillUseLevel(int skillId) const;
    void SetMerSkillUseLevel(int skillId, int level);
    int GetGuildSkillUseLevel(int skillId) const;
    void SetGuildSkillUseLevel(int skillId, int level);
    int GetAnySkillUseLevel(int skillId) const;

    // The shortcut bar (SessionShortcuts.cpp). Placing something takes it off the other slots of the page shown.

    void SetShortcutSlot(bool isSkill, uint32_t id, int level, int slot);
    void SetQuickSlot(bool isSkill, uint32_t id, int level, int slot);
    void ClearShortcutSlots() { m_shortcuts.slots = {}; }
    void ClearShortcutOptions() { m_shortcuts.quickSlots = {}; }
    std::string GetShortcutLabel(int slot) const;
    void SetShortcutLabel(std::string text, int slot);
    void SetShortcutLabelWithValue(std::string text, int level, int slot);
    void ResetShortcutLabels();
    int GetShortcutValue(int slot) const;
    void SetShortcutValue(int value, int slot);
    void ClearShortcutValues() { m_shortcuts.values = {}; }

    // Chat commands (ChatCommands.cpp).
    // Builds the table of command words, once the messages are loaded.
    void InitChatCommandTable();
    void InitSkillEffectTables();
    // For the commands that take no arguments. The word must be in lower case.
    ChatCommand GetChatCommandId(std::string_view word) const;
    // "/mineffect" and "/str+" with its kin act here already.
    ParsedChatLine ParseChatCommand(std::string_view line);
    // True when a script has taken the line as an emotion.
    bool GetEmotionByMsg(std::string_view line);
    // Fills the ten emotion shortcuts from the messages and the settings.
    void InitEmotionCommands();

    // What a skill looks and sounds like (SkillMotions.cpp, SkillShows.cpp): the skill-effect script first, then the
    // built-in tables.
    // These three show the script's effects and are false when it has none for the skill. The first is for the
    // server's notice and takes null actors; the second is for the caster's motion.
    bool GetSkillEffectInfo(int skillId, CGameActor* caster, CGameActor* target);
    bool LaunchSkillEffect(int skillId, CGameActor* caster, CGameActor* target);
    bool GetGroundSkillEffectInfo(int skillId, const C3dVector& position);
    // The script's effect at the start of a cast or use, or None; the script may give a motion without an effect.
    EffectId GetBeginSkillEffect(int skillId, int& motion);
    SkillUseInfo GetSkillUseInfo(int skillId);
    // A few songs also play their sound here.
    SkillUseInfo GetSkillCastInfo(int skillId, int element, int casterJob);
    // The script's effects or else the built-in ones. Some effects take the count, such as the bolts of a bolt spell.
    void PlaySkillEffectSound(int skillId, int count, CGameActor* caster, CGameActor* target);

    // Party, friends and blocked senders (SessionSocial.cpp). Look-ups give copies, invalid when nothing matches.

    int GetPartyMemberCount() const { return static_cast<int>(m_party.members.size()); }
    MEMBER_INFO GetPartyMemberByIndex(int position) const;
    MEMBER_INFO GetPartyMemberByName(std::string_view name) const;
    MEMBER_INFO GetPartyMemberByAid(uint32_t aid) const;
    uint32_t GetPartyAidByName(std::string_view name) const { return GetPartyMemberByName(name).m_aid; }
    bool IsPartyMember(uint32_t aid, bool onlineOnly) const;
    int CountPartyMembersWithState0() const; // those who are online
    Argb AddPartyMember(MEMBER_INFO member); // replaces a member of the same name; gives the member's colour
    void SetPartyMemberRole(uint32_t aid, int role);
    void RemovePartyMember(std::string_view name);
    void ClearParty();

    int GetFriendCount() const { return static_cast<int>(m_friends.size()); }
    MEMBER_INFO GetFriendByIndex(int position) const;
    bool IsFriendNameExact(std::string_view name) const;
    bool IsFriendName(std::string_view name) const; // also a name that only looks like a friend's
    void AddFriend(MEMBER_INFO member);
    bool SetFriendState(uint32_t aid, uint32_t gid, int state);
    bool RemoveFriend(uint32_t gid);
    void ClearFriends() { m_friends.clear(); }
    void GreetFriends(std::optional<std::string_view> text); // no text at all sends a smile

    int GetBlockedIdCount() const { return static_cast<int>(m_chat.blockedIds.size()); }
    bool IsBlockedId(uint32_t aid) const;
    void AddBlockedId(uint32_t aid) { m_chat.blockedIds.push_back(aid); }
    void RemoveBlockedId(uint32_t aid);
    void ClearBlockedIds() { m_chat.blockedIds.clear(); }
    int GetBlockedNameCount() const { return static_cast<int>(m_chat.blockedNames.size()); }
    const std::vector<std::string>& GetBlockedNameList() const { return m_chat.blockedNames; }
    bool IsBlockedName(std::string_view name) const;
    void AddBlockedName(std::string_view name) { m_chat.blockedNames.emplace_back(name); }
    void RemoveBlockedName(std::string_view name);
    void ClearBlockedNames() { m_chat.blockedNames.clear(); }

    // Quests

    QUEST_INFO* FindQuest(uint32_t questId);
    bool SetNotifyEntry(const QUEST_INFO& quest); // of a known quest only the active flag is taken; true when new
    void ClearQuestList() { m_quests.clear(); }

    // Telling the windows, where they exist, that something changed (SessionWindows.cpp)

    void RefreshAllWindows();
    void RefreshItemWnds();
    void RefreshHpSpDisplay();
    void RefreshSkillWnds();
    // Both answer what the shortcut window, told last, answered.
    MsgArg RefreshHomunSkillWnds();
    MsgArg RefreshMerSkillWnds();
    void RefreshSkillTree(); // after a change of job
    void RefreshHomunInfoWnd();
    void RefreshMerInfoWnd();
    void RefreshQuestWnds();
    void RefreshQuestListWnd();
    void RefreshQuestDisplay();
    void RefreshMessengerGroupWnd();
    void RefreshItemStoreWnd();
    void RefreshMerchantItemWnd();
    void RefreshShopMakeWnd(bool buyingStore, int removedRow = 0); // rows count from 1
    void RefreshMerchantMirrorWnd(MirrorKind kind);

private:
    static bool IsInGame();
    void Mark(ItemList& list, int index);
    void Unmark(ItemList& list, int index);
    void Unequip(ItemSlots& slots, int location);

    // Null where they existed before the session; those are used then.
    std::unique_ptr<CItemInfoMgr> m_itemInfo;
    std::unique_ptr<CMapPropertyMgr> m_mapProperties;
    std::unique_ptr<CLuaBridge> m_luaBridge;
    std::unique_ptr<DataTables> m_tables;
    std::unique_ptr<CPartyBookingData> m_partyBooking;
    // The name never lies in memory as plain text: each byte is XORed with the mask of its position.
    std::array<uint8_t, 64> m_playerNameMasked{};
    std::vector<int> m_buyingStoreItemIds;
    std::map<int, int> m_skillUseLevels;
    std::map<uint32_t, int> m_actorDelays;
    uint32_t m_serverTimeOffset = 0; // our clock minus the server's
    int m_serverTimeDrift = 0;       // samples in a row that found the estimate ahead
    std::vector<int> m_pingSamples;
    int m_playerActValue = 0; // the average of those round trips, in ms
};

inline CSession& Session()
{
    return CSession::GetInstance();
}
