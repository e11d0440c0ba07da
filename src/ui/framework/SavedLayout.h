// Where the player left the windows, and the interface options kept with that from run to run.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Named like the stored records, less their "WNDINFO".
enum class LayoutId : int {
    SayDialog,
    Choose,
    BasicInfo,
    Item,
    Quest,
    QuestDisp,
    Status,
    Equip,
    Option,
    ShortenItem,
    Shortcut,
    ChatRoom,
    ItemStore,
    ItemStoreSub, // of category 0; the other six follow
    ItemStoreSubLast = ItemStoreSub + 6,
    ItemStoreFind,
    BookingList,
    BookingMb,
    Booking,
    BookingMbCheck,
    ItemShop,
    ItemSell,
    ItemPurchase,
    MessengerGroup,
    ExchangeAccept,
    SkillList,
    MerchantItem,
    MerchantMirrorItem,
    MerchantShopMake,
    MerchantItemShop,
    MerchantItemMyShop,
    MerchantItemPurchase,
    ItemCollection,
    CombinedCardItemCollection,
    ItemParamChangeDisplay,
    PartySetting,
    DetailLevel,
    Guild,
    Whisper,
    FriendOption,
    ItemComposition,
    ItemIdentify,
    Emotion,
    EmotionList,
    PetInfo,
    HomunInfo,
    HomunSkillList,
    MerInfo,
    MerSkillList,
    SubChatSt,
    SubChatBt,
    QuickSlot,
    Battlefield,
    GuildHelper,
    Clan,
    NCash,
    BuyingStoreMake,
    BuyingStoreMirrorItem,
    BuyingStoreItemMyShop,
    BuyingStoreItemShop,
    BuyingStoreItemSell,
    BuyingStoreMirrorSellList,
    ReplayRecControl,
    Navigation,
    None,
};

constexpr LayoutId operator+(LayoutId first, int offset)
{
    return static_cast<LayoutId>(static_cast<int>(first) + offset);
}

// One window's record; each uses only the fields that it needs. WindowMsg::ApplyLayout carries a pointer to it, which
// stays good for the whole run.
struct WNDINFO {
    LayoutId id = LayoutId::None;
    Rect rect;
    int orgHeight = 0; // the height to restore, while `rect` holds the collapsed one
    int curTab = 0;
    std::array<int, 3> curRadio{};
    int radio = 0; // which list the messenger shows
    int show = 0;  // it was open, and opens again with the basic information window
    int questDisplay = 0;
    int subWnd = 0;   // storage: a bit for each open category window
    int findWnd = 0;  // storage: the search window was open
    int isScreen = 0; // navigation: the wide form

    bool IsValid() const; // on the current screen
    void SetDefault();
    void Clamp(); // for the navigation window, in place of the two above
};

struct MinimapOptions {
    static constexpr Argb kTranslucent{0xAAFFFFFF};
    static constexpr Argb kOpaque{0xFFFFFFFF};

    float zoom = 4;
    Argb colour = kTranslucent;
    int32_t drawCompass = 1;    // stored as it is; non-zero draws it
    bool showFacilities = true; // not saved
};

struct ChatPlacement {
    Point position;
    int height = 98;
    int status = 1; // the height level
    // Kept as they are stored, so that a layout read and saved again is written back unchanged.
    int32_t show = 1;
    uint8_t stickOn = 1; // stuck to its sub chat windows
    uint8_t statusSubChatOn = 0;
    uint8_t battleSubChatOn = 0;
};

struct UIRECTINFO {
    std::array<WNDINFO, static_cast<size_t>(LayoutId::None)> records;
    MinimapOptions minimap;
    ChatPlacement chat;
    int dragAll = 0; // non-zero: the shop lists move whole stacks without asking for a count

    UIRECTINFO()
    {
        for (size_t i = 0; i < records.size(); ++i)
            records[i].id = static_cast<LayoutId>(i);
    }

    WNDINFO& operator[](LayoutId id) { return records.at(static_cast<size_t>(id)); }

    void SetDefault(); // for the first run
    void LoadFromReg();
    void SaveToReg() const;
};
